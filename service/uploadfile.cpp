#include "service/uploadfile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

// Left alone for this long whatever its lock says: a file between its creation and its lock,
// a folder between its creation and the archive moved into it.
constexpr auto leftoverAge = std::chrono::minutes(10);

const std::string uploadPrefix = "upload-";
const std::string assemblyPrefix = "request-";

bool isOld(const fs::path &path)
{
    std::error_code failure;
    const auto written = fs::last_write_time(path, failure);
    return !failure && fs::file_time_type::clock::now() - written > leftoverAge;
}

// Nobody holds the file's lock (its writer ended, or the spool is done with it).
bool lockIsFree(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

bool hasPrefix(const std::string &name, const std::string &prefix)
{
    return name.compare(0, prefix.size(), prefix) == 0;
}

// The process named after the prefix ("upload-1234-…") is gone; a name without a process id
// counts as ended.
bool processHasEnded(const std::string &name, const std::string &prefix)
{
    const std::size_t end = name.find('-', prefix.size());
    const std::string digits = name.substr(prefix.size(), end - prefix.size());
    if (digits.empty() || digits.size() > 9
        || digits.find_first_not_of("0123456789") != std::string::npos)
        return true;
    const auto pid = static_cast<pid_t>(std::stol(digits));
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

UploadFile::UploadFile(fs::path folder)
    : m_folder(std::move(folder))
{}

UploadFile::~UploadFile()
{
    // Removed while still locked, so no other process ever sees it as a free leftover.
    if (!m_path.empty()) {
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

bool UploadFile::open(std::string &error)
{
    std::string pattern
        = (m_folder / (uploadPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        error
            = "cannot create an upload file in " + m_folder.string() + ": " + std::strerror(errno);
        return false;
    }
    m_path = pattern;
    ::fchmod(m_fd, S_IRUSR | S_IWUSR);
    ::flock(m_fd, LOCK_EX);
    return true;
}

bool UploadFile::write(const char *data, std::size_t size, std::string &error)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = "cannot write " + m_path.string() + ": " + std::strerror(errno);
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
        m_size += static_cast<std::uint64_t>(written);
    }
    return true;
}

bool UploadFile::finish(std::string &error)
{
    if (::fsync(m_fd) != 0) {
        error = "cannot flush " + m_path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void UploadFile::release()
{
    m_path.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::string UploadFile::assemblyFolderName(const std::string &requestId)
{
    return assemblyPrefix + std::to_string(::getpid()) + '-' + requestId;
}

void UploadFile::removeLeftovers(const fs::path &folder)
{
    std::error_code failure;
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            // A request being assembled holds its archive, still locked by its writer; before
            // the archive is moved in, only its name tells whether its writer still runs.
            const fs::path archive = path / "archive.zip";
            const bool writerEnded
                = (hasPrefix(name, assemblyPrefix) && processHasEnded(name, assemblyPrefix))
                  || isOld(path);
            if (fs::exists(archive, ignored) ? lockIsFree(archive) : writerEnded)
                fs::remove_all(path, ignored);
        } else if (hasPrefix(name, uploadPrefix) && it->is_regular_file(ignored)) {
            if (lockIsFree(path) && (processHasEnded(name, uploadPrefix) || isOld(path)))
                fs::remove(path, ignored);
        } else if (isOld(path)) {
            fs::remove_all(path, ignored);
        }
    }
}

} // namespace supportservice
