/*
 * Keeps one small file per idempotency key, named by the key in lowercase UUID form. Each file
 * holds the request id the key filed, the time of recording in whole seconds, and optionally a
 * digest and a pending mark. Lookups and listings read these files without locking. lock() hands
 * out a Filing, the movable owner of a flock on the folder's .lock file, with bounded waiting.
 * record writes a key's file aside and then replaces it, and expire removes stale records and
 * leftover temporary files, taking the lock for each removal only.
 */
#include "service/idempotencykeys.h"

#include "service/privatefile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

const char lockName[] = ".lock";
// record writes a key's line to "<prefix><key>" before replacing the key's file. expire deletes
// such files when it can take the lock.
const char temporaryPrefix[] = ".new-";
// A record is one short line; anything longer is not one of ours.
constexpr std::size_t maximumRecordBytes = 256;

// Only letters, digits, '-' and '_', from 1 to 128 of them, so an id can never carry the space or
// newline that separate a record's fields.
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
    std::string digest;
    bool pending = false;
};

// Exactly 64 lowercase hexadecimal characters; uppercase is refused.
bool isDigest(const std::string &text)
{
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// O_NOFOLLOW refuses a symbolic link, and the file must be a regular file owned by the effective
// user. A single read of up to 256 bytes is done, and a result of 256 or more is refused because
// the line may be cut short.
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
    // "<id> <seconds>[ <digest>[ pending]]\n"; earlier versions wrote the first two only.
    const std::string text(buffer, std::size_t(size));
    if (text.back() != '\n')
        return std::nullopt;
    std::vector<std::string> fields;
    std::size_t start = 0;
    const std::size_t end = text.size() - 1;
    // end is the index of the newline. "id 12\n" splits into "id" and "12". "id 12 \n" yields an
    // empty third field, which isDigest then refuses. Collecting up to five fields lets a line
    // with too many be detected.
    while (start <= end && fields.size() < 5) {
        const std::size_t space = std::min(text.find(' ', start), end);
        fields.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    if (fields.size() < 2 || fields.size() > 4)
        return std::nullopt;
    Record record;
    record.id = fields[0];
    const std::string &seconds = fields[1];
    // At most 18 digits, so std::stoll cannot overflow.
    if (!isRequestId(record.id) || seconds.empty()
        || seconds.find_first_not_of("0123456789") != std::string::npos || seconds.size() > 18)
        return std::nullopt;
    record.filedAt = std::stoll(seconds);
    if (fields.size() >= 3) {
        if (!isDigest(fields[2]))
            return std::nullopt;
        record.digest = fields[2];
    }
    if (fields.size() == 4) {
        if (fields[3] != "pending")
            return std::nullopt;
        record.pending = true;
    }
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

// Accepts 36 characters with '-' at 8, 13, 18 and 23 and hex digits elsewhere, and lowercases
// them. A key's uppercase and lowercase forms therefore name the same file.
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

// lstat makes a symbolic link at the path fail the folder check. A new folder is made for the
// owner only; chmod repeats the mode in case the umask narrowed it, and its result is not checked.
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

// An invalid key and a missing or malformed record both give nothing.
std::optional<IdempotencyKeys::Filed> IdempotencyKeys::lookup(const std::string &key) const
{
    const std::optional<std::string> name = normalise(key);
    if (!name)
        return std::nullopt;
    const std::optional<Record> record = readRecord(m_folder / *name);
    if (!record)
        return std::nullopt;
    return Filed{record->id, record->digest, record->pending};
}

// Only names already in normal form are listed, which leaves out the lock and temporary files. An
// iteration error ends the listing with what was gathered so far.
std::vector<std::pair<std::string, IdempotencyKeys::Filed>> IdempotencyKeys::allKeys() const
{
    std::vector<std::pair<std::string, Filed>> keys;
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (const std::optional<Filed> filed
            = normalise(name) == name ? lookup(name) : std::nullopt)
            keys.emplace_back(name, *filed);
    }
    return keys;
}

// A pending record does not count as filed.
std::optional<std::string> IdempotencyKeys::filedRequest(const std::string &key) const
{
    const std::optional<Filed> filed = lookup(key);
    if (!filed || filed->pending)
        return std::nullopt;
    return filed->id;
}

// Takes no lock, and a missing file is not reported.
void IdempotencyKeys::forget(const std::string &key) const
{
    if (const std::optional<std::string> name = normalise(key))
        ::unlink((m_folder / *name).c_str());
}

// The source gives up its descriptor so that only one destructor closes it.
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

IdempotencyKeys::Filing IdempotencyKeys::lock(std::string &error,
                                              std::chrono::milliseconds patience) const
{
    const fs::path path = m_folder / lockName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return Filing(-1);
    }
    // flock belongs to the open file description: two threads of one process, each with its
    // own open(), exclude each other as two processes do. Whoever holds it (another program
    // too) makes the request wait for patience at most.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(1);
    // Retries after pauses of 1, 2, 4, 8 and 16 ms, then 20 ms each, until the lock is free or the
    // deadline passes. EINTR counts as busy.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = "cannot lock " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return Filing(-1);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error = "the lock " + path.string() + " was not free within "
                    + std::to_string(patience.count()) + " ms";
            ::close(fd);
            return Filing(-1);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return Filing(fd);
}

bool IdempotencyKeys::record(const std::string &key,
                             const std::string &id,
                             std::string &error,
                             std::chrono::system_clock::time_point now,
                             const std::string &digest,
                             bool pending) const
{
    const std::optional<std::string> name = normalise(key);
    if (!name || !isRequestId(id) || (!digest.empty() && !isDigest(digest))) {
        error = "not a key, request id and digest";
        return false;
    }
    std::string line = id + ' ' + std::to_string(secondsOf(now));
    if (!digest.empty())
        line += ' ' + digest;
    // "pending" is written only together with a digest, giving "<id> <seconds> <digest>
    // pending\n".
    if (!digest.empty() && pending)
        line += " pending";
    line += '\n';
    return replaceFileAside(
        m_folder / *name, m_folder / (temporaryPrefix + *name), line, false, error);
}

// Returns the number of valid key records left. A record filed exactly at oldest is kept, and a
// record that does not read back as a record is removed like an expired one.
std::size_t IdempotencyKeys::expire(std::chrono::system_clock::time_point now) const
{
    // Read without the lock, so that filings go on while thousands of keys are looked at; the
    // lock is taken for each removal only, and what is removed is read again under it: a
    // filing may just have written the key anew.
    const long long oldest = secondsOf(now - keepFor);
    constexpr std::chrono::milliseconds removalPatience{1000};
    std::size_t kept = 0;
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        if (name == lockName)
            continue;
        std::string problem;
        if (name.rfind(temporaryPrefix, 0) == 0) {
            // Under the lock no filing is half way through writing its record.
            const Filing filing = lock(problem, removalPatience);
            if (filing.locked())
                ::unlink(path.c_str());
            continue;
        }
        // Names not in normal form are neither removed nor counted.
        if (!normalise(name) || *normalise(name) != name)
            continue;
        const std::optional<Record> record = readRecord(path);
        if (record && record->filedAt >= oldest) {
            ++kept;
            continue;
        }
        const Filing filing = lock(problem, removalPatience);
        const std::optional<Record> again = readRecord(path);
        // If the lock was not had within a second, or the key was filed again meanwhile, the
        // record stays and is counted.
        if (filing.locked() && (!again || again->filedAt < oldest))
            ::unlink(path.c_str());
        else
            ++kept;
    }
    return kept;
}

} // namespace supportservice
