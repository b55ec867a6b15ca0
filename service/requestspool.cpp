/*
 * Prepares the private spool folders and files each request by assembling it in ".incoming" and
 * renaming the finished folder into the spool root. prepare must succeed before store, since store
 * creates its assembly folder inside ".incoming". newRequestId names the request. store then moves
 * the archive in, writes request.json and destinations.json, flushes the files and folders, and
 * renames the assembly into place. On failure after the assembly folder exists, that folder is
 * removed.
 */
#include "service/requestspool.h"

#include "service/outbox.h"
#include "service/uploadfile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

// Exclusive create, so an existing file is never overwritten; partial writes are continued and
// interrupted ones retried.
bool writeWholeFile(const fs::path &path, const std::string &content, std::string &error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    // The mask may have taken away more than group and others' bits.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    const char *data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = "cannot write " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The rename that publishes the request must not overtake the data on its way to disk.
    if (::fsync(fd) != 0) {
        error = "cannot flush " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot close " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// One private folder: created 0700 and set so, as the mask may have left it otherwise.
bool makePrivateFolder(const fs::path &path, std::string &error)
{
    if (::mkdir(path.c_str(), S_IRWXU) != 0) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::chmod(path.c_str(), S_IRWXU) != 0) {
        error = "cannot protect " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// The folder and its missing parents, each private; an existing spool is made private too,
// unless it is not the user's own or a shared folder (one with the sticky bit, like /tmp),
// which must not be taken over.
bool preparePrivateFolder(const fs::path &path, std::string &error)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            error = path.string() + " is not a folder";
            return false;
        }
        // A folder of another user or one with the sticky bit is refused rather than taken over.
        if (info.st_uid != ::geteuid() || (info.st_mode & S_ISVTX)) {
            error = path.string()
                    + " is shared or belongs to another user; choose a folder of "
                      "your own";
            return false;
        }
        // The mask 07777 includes the set-id and sticky bits, so anything but exactly 0700 is
        // reset; chmod runs only when the mode differs.
        if ((info.st_mode & 07777) != S_IRWXU && ::chmod(path.c_str(), S_IRWXU) != 0) {
            error = "cannot protect " + path.string() + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    // Missing parents are made first, from the top down; parent != path stops the recursion at the
    // root, where parent_path returns the path itself.
    const fs::path parent = path.parent_path();
    std::error_code ignored;
    if (!parent.empty() && parent != path && !fs::exists(parent, ignored)
        && !preparePrivateFolder(parent, error)) {
        return false;
    }
    return makePrivateFolder(path, error);
}

// Failures to open or flush the folder are ignored.
void syncDirectory(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

RequestSpool::RequestSpool(fs::path root)
    : m_root(std::move(root))
    , m_incoming(m_root / ".incoming")
{}

bool RequestSpool::prepare(std::string &error)
{
    // The root comes first because ".incoming" lies inside it.
    if (!preparePrivateFolder(m_root, error) || !preparePrivateFolder(m_incoming, error)) {
        error = "cannot prepare the spool folder: " + error;
        return false;
    }
    UploadFile::removeLeftovers(m_incoming);
    return true;
}

std::string RequestSpool::newRequestId() const
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp is 16 characters; with '-' and 12 hex digits the id has 29.
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    unsigned char random[6];
    if (RAND_bytes(random, sizeof random) != 1) {
        // Without the generator fall back to something that still differs between threads.
        const auto fallback = static_cast<unsigned long long>(std::clock())
                              ^ reinterpret_cast<std::uintptr_t>(&stamp);
        for (std::size_t i = 0; i < sizeof random; ++i)
            random[i] = static_cast<unsigned char>(fallback >> (8 * i));
    }
    static const char hex[] = "0123456789abcdef";
    std::string id = stamp;
    id += '-';
    // High nibble first: the byte 0xa5 becomes "a5".
    for (unsigned char byte : random) {
        id += hex[byte >> 4];
        id += hex[byte & 0x0f];
    }
    return id;
}

bool RequestSpool::store(const std::string &id,
                         const std::string &requestJson,
                         const fs::path &archiveFile,
                         std::string &error) const
{
    const fs::path assembling = m_incoming / UploadFile::assemblyFolderName(id);
    const fs::path finished = m_root / id;

    std::error_code failure;
    // A taken id is refused before anything is assembled.
    if (fs::exists(finished, failure)) {
        error = "request id " + id + " is taken";
        return false;
    }
    if (!makePrivateFolder(assembling, error))
        return false;

    bool written = true;
    // A rename, not a copy, so the archive must lie on the spool's file system; it is then set to
    // 0600, ignoring the result.
    fs::rename(archiveFile, assembling / "archive.zip", failure);
    if (failure) {
        error = "cannot move the archive into " + assembling.string() + ": " + failure.message();
        written = false;
    } else {
        ::chmod((assembling / "archive.zip").c_str(), S_IRUSR | S_IWUSR);
        // request.json comes first; destinations.json is written only when destinations were set.
        written = writeWholeFile(assembling / "request.json", requestJson, error)
                  && (m_destinations.empty()
                      || writeWholeFile(
                          assembling / meantForFile, meantForRecord(m_destinations), error));
    }
    if (written) {
        // The assembly is flushed before the rename so the request's files are on disk before it
        // appears; the root is flushed after so the rename itself lasts.
        syncDirectory(assembling);
        fs::rename(assembling, finished, failure);
        if (!failure) {
            syncDirectory(m_root);
            return true;
        }
        error = "cannot move the request into the spool: " + failure.message();
    }
    // This removes the archive too once it was moved in, so after a failure the caller's archive
    // file may no longer exist; a failure to create the assembly folder returns earlier and leaves
    // the archive where it was.
    fs::remove_all(assembling, failure);
    return false;
}

} // namespace supportservice
