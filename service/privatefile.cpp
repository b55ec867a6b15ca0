/*
 * Writes a file privately through a temporary that is renamed over it, and reads a bounded amount
 * from an open descriptor. replaceFileAside clears a stale temporary, creates it exclusively,
 * writes and flushes it, then renames it into place, unlinking the temporary on any failure.
 */
#include "service/privatefile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace supportservice {

bool replaceFileAside(const std::filesystem::path &file,
                      const std::filesystem::path &temporary,
                      const std::string &content,
                      bool syncFolder,
                      std::string &error)
{
    ::unlink(temporary.c_str());
    // The unlink just before lets a temporary left by an earlier failed attempt not make this
    // exclusive create fail.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // A write that takes fewer bytes than the content counts as a failure, as does a failed flush.
    const bool written
        = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size())
          && ::fsync(fd) == 0;
    // close may overwrite errno, so the write's or flush's errno is kept for the message when
    // written is false.
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        error
            = "cannot write " + file.string() + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Failing to open or flush the folder is ignored; the replacement still counts as done.
    if (syncFolder) {
        const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return true;
}

std::string readAtMostAndClose(int fd, std::size_t limit)
{
    // One byte beyond limit: with limit 32 up to 33 bytes are read, and a 33-byte result tells the
    // caller there was more.
    std::string content(limit + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        // Only an interrupted read is retried; end of file or another error keeps what was read so
        // far.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    content.resize(filled);
    return content;
}

} // namespace supportservice
