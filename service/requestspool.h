#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace supportservice {

// The folder of received requests. Each request is one sub-folder named by its id, holding
// request.json and archive.zip. A request is assembled in the hidden ".incoming" folder and
// moved into place by one rename, so a reader (or a crash) never sees half a request.
// Requests hold personal data: every folder is private to the service's user (0700) and every
// file too (0600), whatever the file-creation mask and wherever the spool lies.
class RequestSpool final
{
public:
    explicit RequestSpool(std::filesystem::path root);

    // Creates the folders and removes what no running process holds in ".incoming": another
    // service or an --import may be receiving into the same spool.
    bool prepare(std::string &error);

    // The destinations ("rt", "mail") each request filed from now on is meant for, recorded in
    // its folder as destinations.json (outbox.h); retention waits for every one of them. None:
    // no record, and retention judges the request by the destinations of its own start.
    void setDestinations(std::vector<std::string> destinations)
    {
        m_destinations = std::move(destinations);
    }

    // A new id, unique within this spool: UTC time to the second plus random hex digits.
    std::string newRequestId() const;

    // Files the request: its record, and the archive file, which must lie in incomingFolder()
    // and is moved, not copied (an UploadFile, whose lock marks the assembly as live).
    bool store(const std::string &id,
               const std::string &requestJson,
               const std::filesystem::path &archiveFile,
               std::string &error) const;

    const std::filesystem::path &root() const { return m_root; }
    // Where uploads are written while they arrive; on the spool's file system.
    const std::filesystem::path &incomingFolder() const { return m_incoming; }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_incoming;
    std::vector<std::string> m_destinations;
};

} // namespace supportservice
