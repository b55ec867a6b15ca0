#pragma once

#include <filesystem>
#include <string>

// The folder of received requests. Each request is one sub-folder named by its id, holding
// request.json and archive.zip. A request is assembled in the hidden ".incoming" folder and
// moved into place by one rename, so a reader (or a crash) never sees half a request.
class RequestSpool final
{
public:
    explicit RequestSpool(std::filesystem::path root);

    // Creates the folders and removes what an interrupted earlier run left in ".incoming".
    bool prepare(std::string &error);

    // A new id, unique within this spool: UTC time to the second plus random hex digits.
    std::string newRequestId() const;

    bool store(const std::string &id,
               const std::string &requestJson,
               const std::string &archive,
               std::string &error) const;

    const std::filesystem::path &root() const { return m_root; }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_incoming;
};
