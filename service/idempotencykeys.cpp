#include "service/idempotencykeys.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

const char lockName[] = ".lock";
const char temporaryPrefix[] = ".new-";
// A record is one short line; anything longer is not one of ours.
constexpr std::size_t maximumRecordBytes = 256;

bool isRequestId(const std::string &id)
{
    if (id.empty() || id.size() > 128)
        return false;
    for (const char c : id) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return false;
    }
    return true;
}

struct Record
{
    std::string id;
    long long filedAt = 0; // seconds since the epoch
};

std::optional<Record> readRecord(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    char buffer[maximumRecordBytes + 1];
    ssize_t size = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
        size = ::read(fd, buffer, maximumRecordBytes);
    ::close(fd);
    if (size <= 0 || std::size_t(size) >= maximumRecordBytes)
        return std::nullopt;
    const std::string text(buffer, std::size_t(size));
    const std::size_t space = text.find(' ');
    if (space == std::string::npos || text.back() != '\n')
        return std::nullopt;
    Record record;
    record.id = text.substr(0, space);
    const std::string seconds = text.substr(space + 1, text.size() - space - 2);
    if (!isRequestId(record.id) || seconds.empty()
        || seconds.find_first_not_of("0123456789") != std::string::npos || seconds.size() > 18)
        return std::nullopt;
    record.filedAt = std::stoll(seconds);
    return record;
}

long long secondsOf(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace

IdempotencyKeys::IdempotencyKeys(fs::path folder)
    : m_folder(std::move(folder))
{}

std::optional<std::string> IdempotencyKeys::normalise(const std::string &key)
{
    static constexpr std::size_t dashes[] = {8, 13, 18, 23};
    if (key.size() != 36)
        return std::nullopt;
    std::string lower = key;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const bool dash = i == dashes[0] || i == dashes[1] || i == dashes[2] || i == dashes[3];
        const unsigned char c = static_cast<unsigned char>(lower[i]);
        if (dash ? c != '-' : !std::isxdigit(c))
            return std::nullopt;
        lower[i] = char(std::tolower(c));
    }
    return lower;
}

bool IdempotencyKeys::prepare(std::string &error) const
{
    struct stat info;
    if (::lstat(m_folder.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
            error = m_folder.string() + " is not a folder of the service's own";
            return false;
        }
        return true;
    }
    if (::mkdir(m_folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        error = "cannot create " + m_folder.string() + ": " + std::strerror(errno);
        return false;
    }
    ::chmod(m_folder.c_str(), S_IRWXU);
    return true;
}

std::optional<std::string> IdempotencyKeys::filedRequest(const std::string &key) const
{
    const std::optional<std::string> name = normalise(key);
    if (!name)
        return std::nullopt;
    const std::optional<Record> record = readRecord(m_folder / *name);
    if (!record)
        return std::nullopt;
    return record->id;
}

IdempotencyKeys::Filing::Filing(Filing &&other) noexcept
    : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

IdempotencyKeys::Filing::~Filing()
{
    // Closing the descriptor releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

IdempotencyKeys::Filing IdempotencyKeys::lock(std::string &error) const
{
    const fs::path path = m_folder / lockName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return Filing(-1);
    }
    // flock belongs to the open file description: two threads of one process, each with its
    // own open(), exclude each other as two processes do.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = "cannot lock " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return Filing(-1);
        }
    }
    return Filing(fd);
}

bool IdempotencyKeys::record(const std::string &key,
                             const std::string &id,
                             std::string &error,
                             std::chrono::system_clock::time_point now) const
{
    const std::optional<std::string> name = normalise(key);
    if (!name || !isRequestId(id)) {
        error = "not a key and request id";
        return false;
    }
    const std::string line = id + ' ' + std::to_string(secondsOf(now)) + '\n';
    const fs::path temporary = m_folder / (temporaryPrefix + *name);
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    const bool written
        = ::write(fd, line.data(), line.size()) == ssize_t(line.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written
        || ::rename(temporary.c_str(), (m_folder / *name).c_str()) != 0) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void IdempotencyKeys::expire(std::chrono::system_clock::time_point now) const
{
    const long long oldest = secondsOf(now - keepFor);
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name == lockName)
            continue;
        // Only the lock is held, so a half-written record of another filing cannot exist now.
        if (name.rfind(temporaryPrefix, 0) == 0) {
            ::unlink(it->path().c_str());
            continue;
        }
        if (!normalise(name) || *normalise(name) != name)
            continue;
        const std::optional<Record> record = readRecord(it->path());
        if (!record || record->filedAt < oldest)
            ::unlink(it->path().c_str());
    }
}

} // namespace supportservice
