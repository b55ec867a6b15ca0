/*
 * Keeps one JSON record per destination in each request folder of the spool:
 * handed-over-<destination>.json once the request reached that destination, and
 * outbox-<destination>.json for the failed attempts before then. A record that is missing, too
 * large or malformed reads as absent. Writes go to a temporary file that is then renamed.
 * RequestLock takes a shared or exclusive flock on the folder's .lock file. outboxStatus and
 * statusReport add up the records of all requests, in filing order, into one line per destination.
 */
#include "service/outbox.h"

#include "service/filedrequest.h"
#include "service/privatefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

constexpr const char *handOverPrefix = "handed-over-";
constexpr const char *attemptsPrefix = "outbox-";
constexpr const char *lockFile = ".lock";
// A record larger than this reads as absent and is never parsed, which bounds what one file can
// make the reader allocate.
constexpr std::uintmax_t maxRecordBytes = 64 * 1024;

fs::path recordFile(const fs::path &request, const char *prefix, const std::string &destination)
{
    // Request folder R, destination "mail" and the attempts prefix give R/outbox-mail.json.
    return request / (prefix + destination + ".json");
}

std::optional<nlohmann::json> readRecord(const fs::path &file)
{
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(file, failure);
    if (failure || size > maxRecordBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, malformed JSON comes back as a discarded value rather than
    // throwing.
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded() || !record.is_object())
        return std::nullopt;
    return record;
}

// Written under a name of its own and renamed: a reader, or a crash, sees the old record or
// the new one.
bool writeAside(const fs::path &file, const std::string &content, std::string &error)
{
    // The temporary name starts with a dot and ends with the pid. collectDestinations therefore
    // never takes it for a record, and two processes writing the same record use different
    // temporary files.
    const fs::path temporary
        = file.parent_path() / ("." + file.filename().string() + "." + std::to_string(::getpid()));
    return replaceFileAside(file, temporary, content, true, error);
}

std::string text(const nlohmann::json &record, const char *name)
{
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::uint64_t number(const nlohmann::json &record, const char *name)
{
    const auto found = record.find(name);
    // A missing key, or a value of another type, reads as empty or 0. Only unsigned integers
    // count, so a negative or fractional count reads as 0.
    return found != record.end() && found->is_number_unsigned() ? found->get<std::uint64_t>() : 0;
}

std::string dumped(const nlohmann::ordered_json &record)
{
    // ordered_json keeps keys in the order they were set, and invalid UTF-8 in a string is
    // replaced instead of making dump throw.
    return record.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// The destinations a request folder has records of.
void collectDestinations(const fs::path &request, std::set<std::string> &names)
{
    std::error_code failure;
    for (fs::directory_iterator it(request, failure), end; !failure && it != end;
         it.increment(failure)) {
        const std::string name = it->path().filename().string();
        for (const char *prefix : {handOverPrefix, attemptsPrefix}) {
            const std::string start = prefix;
            // A name counts only if it is the prefix, at least one character, then ".json":
            // "outbox-mail.json" yields "mail", while "outbox-.json" is skipped. A listing error
            // quietly ends the loop.
            if (name.size() > start.size() + 5 && name.compare(0, start.size(), start) == 0
                && name.compare(name.size() - 5, 5, ".json") == 0)
                names.insert(name.substr(start.size(), name.size() - start.size() - 5));
        }
    }
}

std::string duration(std::chrono::seconds age)
{
    const long long s = age.count();
    // Each unit is used until the value reaches two of the next unit, and division truncates: 119
    // s stays "119 s", 7199 s gives "119 min", 7200 s gives "2 h", and 172800 s gives "2 days".
    if (s < 120)
        return std::to_string(s) + " s";
    if (s < 2 * 3600)
        return std::to_string(s / 60) + " min";
    if (s < 2 * 86400)
        return std::to_string(s / 3600) + " h";
    return std::to_string(s / 86400) + " days";
}

} // namespace

std::optional<HandOver> readHandOver(const fs::path &request, const std::string &destination)
{
    const std::optional<nlohmann::json> record
        = readRecord(recordFile(request, handOverPrefix, destination));
    if (!record)
        return std::nullopt;
    return HandOver{
        text(*record, "reference"), text(*record, "handedOver"), number(*record, "attempts")};
}

bool isHandedOver(const fs::path &request, const std::string &destination)
{
    std::error_code failure;
    // Only existence is checked, so a hand-over record that does not parse still counts. An error
    // from exists reads as not handed over.
    return fs::exists(recordFile(request, handOverPrefix, destination), failure);
}

bool recordHandOver(const fs::path &request,
                    const std::string &destination,
                    const HandOver &handOver,
                    std::string &error)
{
    nlohmann::ordered_json record;
    record["destination"] = destination;
    record["reference"] = handOver.reference;
    record["handedOver"] = handOver.at;
    record["attempts"] = handOver.attempts;
    if (!writeAside(recordFile(request, handOverPrefix, destination), dumped(record), error))
        return false;
    std::error_code ignored;
    // The attempts record is removed only after the hand-over has been written. A crash in between
    // leaves both, and outboxStatus counts such a request as handed over because it checks that
    // first.
    fs::remove(recordFile(request, attemptsPrefix, destination), ignored);
    return true;
}

std::optional<FailedAttempts> readFailedAttempts(const fs::path &request,
                                                 const std::string &destination)
{
    const std::optional<nlohmann::json> record
        = readRecord(recordFile(request, attemptsPrefix, destination));
    if (!record)
        return std::nullopt;
    return FailedAttempts{number(*record, "attempts"),
                          text(*record, "firstFailure"),
                          text(*record, "lastAttempt"),
                          text(*record, "lastProblem"),
                          text(*record, "inDoubtSince"),
                          number(*record, "ownFailures"),
                          text(*record, "held")};
}

bool recordFailedAttempts(const fs::path &request,
                          const std::string &destination,
                          const FailedAttempts &attempts,
                          std::string &error)
{
    nlohmann::ordered_json record;
    record["destination"] = destination;
    record["attempts"] = attempts.attempts;
    record["firstFailure"] = attempts.firstFailure;
    record["lastAttempt"] = attempts.lastAttempt;
    record["lastProblem"] = attempts.lastProblem;
    // Optional fields are written only when set. readFailedAttempts reads their absence back as
    // empty or 0, so a round trip keeps the values.
    if (!attempts.inDoubtSince.empty())
        record["inDoubtSince"] = attempts.inDoubtSince;
    if (attempts.ownFailures > 0)
        record["ownFailures"] = attempts.ownFailures;
    if (!attempts.held.empty())
        record["held"] = attempts.held;
    return writeAside(recordFile(request, attemptsPrefix, destination), dumped(record), error);
}

bool releaseHeldRequest(const fs::path &request,
                        std::vector<std::pair<std::string, std::string>> &released,
                        std::string &error)
{
    released.clear();
    std::error_code failure;
    // The folder name must be one filedAt accepts, and it must be a directory.
    if (!filedAt(request.filename().string()) || !fs::is_directory(request, failure)) {
        error = "no request " + request.filename().string() + " in the spool "
                + request.parent_path().string();
        return false;
    }
    std::set<std::string> names;
    collectDestinations(request, names);
    for (const std::string &destination : names) {
        std::optional<FailedAttempts> failed = readFailedAttempts(request, destination);
        if (!failed || failed->held.empty())
            continue;
        const std::string why = failed->held;
        failed->held.clear();
        // The hold and ownFailures are cleared, but the attempt count, first failure and last
        // problem stay. On a write failure the call returns with error set, and released lists
        // only the destinations rewritten before it.
        failed->ownFailures = 0;
        if (!recordFailedAttempts(request, destination, *failed, error))
            return false;
        released.emplace_back(destination, why);
    }
    return true;
}

std::string meantForRecord(const std::vector<std::string> &destinations)
{
    nlohmann::ordered_json record;
    record["destinations"] = destinations;
    return dumped(record);
}

std::optional<std::vector<std::string>> readMeantFor(const fs::path &request)
{
    const std::optional<nlohmann::json> record = readRecord(request / meantForFile);
    if (!record)
        return std::nullopt;
    const auto names = record->find("destinations");
    // An empty list also reads as no record.
    if (names == record->end() || !names->is_array() || names->empty())
        return std::nullopt;
    std::vector<std::string> destinations;
    for (const nlohmann::json &name : *names) {
        // A record that does not read as written must not narrow what is waited for.
        if (!name.is_string() || name.get<std::string>().empty())
            return std::nullopt;
        destinations.push_back(name.get<std::string>());
    }
    return destinations;
}

std::vector<std::string> recordedDestinations(const fs::path &request)
{
    std::set<std::string> names;
    collectDestinations(request, names);
    // The set gives each name once and sorted, whether it has a hand-over record, an attempts
    // record or both.
    return {names.begin(), names.end()};
}

// The moved-from lock is left with -1 and Failed, so its destructor closes nothing.
RequestLock::RequestLock(RequestLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_state(std::exchange(other.m_state, State::Failed))
{}

RequestLock &RequestLock::operator=(RequestLock &&other) noexcept
{
    if (this != &other) {
        // Assigning over a held lock closes that descriptor first, which releases its flock.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_state = std::exchange(other.m_state, State::Failed);
    }
    return *this;
}

RequestLock::~RequestLock()
{
    // Closing the descriptor releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

RequestLock RequestLock::take(const fs::path &request,
                              Kind kind,
                              std::chrono::milliseconds patience,
                              std::string &error)
{
    RequestLock lock;
    const fs::path path = request / lockFile;
    // O_CREAT makes the lock file on first use, and O_NOFOLLOW makes open fail on a symlink, which
    // takes the error branch. A missing request folder counts as Gone rather than as an error, and
    // leaves error untouched.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            lock.m_state = State::Gone;
        } else {
            error = "cannot open " + path.string() + ": " + std::strerror(errno);
        }
        return lock;
    }
    lock.m_fd = fd;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    const int operation = kind == Kind::Shared ? LOCK_SH : LOCK_EX;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(5);
    // Attempts are non-blocking, with a pause that starts at 5 ms, doubles up to 100 ms and is cut
    // to the time left: 5, 10, 20, 40, 80, 100 ms and so on. With zero patience, a held lock gives
    // Busy after one attempt.
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            error = "cannot lock " + path.string() + ": " + std::strerror(errno);
            // Returning another object destroys the local lock, and that closes fd.
            return RequestLock();
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            error = "another process holds " + path.string();
            lock = RequestLock();
            lock.m_state = State::Busy;
            return lock;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(100));
    }
    // The lock of a folder that was renamed away (and its lock file removed with it) while
    // this one waited is no lock of the request.
    struct stat held = {};
    struct stat current = {};
    // lstat also fails once the path is gone. In that case, or when the inode or device differ,
    // the fresh lock assigned below closes the descriptor and drops the flock.
    if (::fstat(fd, &held) != 0 || ::lstat(path.c_str(), &current) != 0
        || held.st_ino != current.st_ino || held.st_dev != current.st_dev) {
        lock = RequestLock();
        lock.m_state = State::Gone;
        return lock;
    }
    lock.m_state = State::Held;
    return lock;
}

std::vector<std::string> spoolRequestIds(const fs::path &spool)
{
    std::vector<std::string> ids;
    std::error_code failure;
    for (fs::directory_iterator it(spool, failure), end; !failure && it != end;
         it.increment(failure)) {
        std::string name = it->path().filename().string();
        std::error_code notFolder;
        // Entries that filedAt rejects, and entries that are not directories, are skipped; a
        // listing error quietly ends the loop.
        if (filedAt(name) && it->is_directory(notFolder))
            ids.push_back(std::move(name));
    }
    // The id starts with the time filed, to the second: name order is filing order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<DestinationStatus> outboxStatus(const fs::path &spool,
                                            std::vector<std::string> destinations,
                                            std::chrono::system_clock::time_point now)
{
    const std::vector<std::string> ids = spoolRequestIds(spool);
    // The destinations passed in come first, in their given order. Names found only in records
    // follow in sorted order, so a destination that is no longer passed in still shows while
    // records of it remain.
    std::set<std::string> names(destinations.begin(), destinations.end());
    for (const std::string &id : ids)
        collectDestinations(spool / id, names);
    for (const std::string &name : names) {
        if (std::find(destinations.begin(), destinations.end(), name) == destinations.end())
            destinations.push_back(name);
    }

    std::vector<DestinationStatus> status;
    for (const std::string &destination : destinations) {
        DestinationStatus line;
        line.destination = destination;
        std::string lastAttempt;
        for (const std::string &id : ids) {
            const fs::path request = spool / id;
            if (isHandedOver(request, destination)) {
                ++line.handedOver;
                continue;
            }
            ++line.waiting;
            if (!line.oldestWaiting) {
                const auto filed = filedAt(id);
                // ids are in filing order, so the first waiting request sets oldestWaiting. If
                // filedAt cannot read an id, value_or(now) gives 0.
                line.oldestWaiting
                    = std::chrono::duration_cast<std::chrono::seconds>(now - filed.value_or(now));
            }
            if (const auto failed = readFailedAttempts(request, destination);
                failed && failed->attempts > 0) {
                ++line.failing;
                if (!failed->held.empty())
                    line.held.emplace_back(id, failed->held);
                // lastProblem comes from the record whose lastAttempt is greatest as a string.
                // With >=, a later request wins a tie, and the first failing record always beats
                // the initial empty string.
                if (failed->lastAttempt >= lastAttempt) {
                    lastAttempt = failed->lastAttempt;
                    line.lastProblem = failed->lastProblem;
                }
            }
        }
        status.push_back(std::move(line));
    }
    return status;
}

std::string statusReport(const fs::path &spool,
                         std::size_t requests,
                         const std::vector<DestinationStatus> &status)
{
    // A destination line reads like "mail: waiting 3, handed over 10, failing 1, held 0, oldest
    // waiting 5 min". It is followed by its last problem, if any, and then one line per held
    // request.
    std::string report = "spool " + spool.string() + ": " + std::to_string(requests)
                         + (requests == 1 ? " request\n" : " requests\n");
    if (status.empty())
        report += "no destinations: the service forwards nothing\n";
    for (const DestinationStatus &line : status) {
        report += line.destination + ": waiting " + std::to_string(line.waiting) + ", handed over "
                  + std::to_string(line.handedOver) + ", failing " + std::to_string(line.failing)
                  + ", held " + std::to_string(line.held.size()) + ", oldest waiting "
                  + (line.oldestWaiting ? duration(*line.oldestWaiting) : std::string("-")) + "\n";
        if (!line.lastProblem.empty())
            report += "  last problem: " + line.lastProblem + "\n";
        for (const auto &[id, why] : line.held)
            report += "  held: " + id + ": " + why + " (--retry " + id + " tries it again)\n";
    }
    return report;
}

} // namespace supportservice
