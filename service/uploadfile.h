#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace supportservice {

// An upload as it arrives: a private file (0600) in the spool's incoming folder, named after
// the process that writes it and locked (flock) for as long as that process may still need
// it, even after the spool moved it into a request folder being assembled. Another process
// on the same spool (a second service, an --import) so tells a live upload from a leftover.
// Removed again unless the spool took it over.
class UploadFile final
{
public:
    explicit UploadFile(std::filesystem::path folder);
    ~UploadFile();
    UploadFile(const UploadFile &) = delete;
    UploadFile &operator=(const UploadFile &) = delete;

    bool open(std::string &error);
    bool write(const char *data, std::size_t size, std::string &error);
    // Flushed to disk; still open and locked.
    bool finish(std::string &error);
    // The spool moved the file away: it is no longer this object's to remove.
    void release();

    bool isOpen() const { return m_fd >= 0; }
    const std::filesystem::path &path() const { return m_path; }
    std::uint64_t size() const { return m_size; }

    // The name in the incoming folder under which this process assembles a request: like an
    // upload's, it names the process, so a request killed before its archive was moved in is
    // told from one still being assembled.
    static std::string assemblyFolderName(const std::string &requestId);

    // Removes from folder what no running process holds: uploads whose lock is free and
    // whose writer has ended (or that are old), request folders left half assembled.
    static void removeLeftovers(const std::filesystem::path &folder);

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

} // namespace supportservice
