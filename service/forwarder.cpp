/*
 * Runs one thread per destination. Each thread first takes that destination's lock file in the
 * spool's .outbox folder, then lists the spool again and again and hands each request not yet
 * recorded as handed over to the destination, writing successes and failures into the request's
 * outbox record. An unreachable destination ends the pass and delays the thread's next pass by a
 * doubling delay. A request that fails alone gets its own due time, and after holdAfter refusals a
 * held mark. An optional extra thread runs retention on a fixed period. All threads sleep in
 * waitFor on one condition variable, which wake() cuts short and stop() ends before joining them.
 */
#include "service/forwarder.h"

#include "service/outbox.h"
#include "service/requestrecord.h"
#include "service/retention.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// With a firstDelay of 2000 ms and a maxDelay of 600000 ms, one failure (or zero) gives 2000 ms
// and three give 8000 ms. Ten would give 1024000 ms, which is clamped to 600000. The loop stops
// once maxDelay is reached, so a huge failure count neither loops long nor overflows.
std::chrono::milliseconds delayAfter(std::uint64_t failures, const ForwardingLimits &limits)
{
    std::chrono::milliseconds delay = limits.firstDelay;
    for (std::uint64_t i = 1; i < failures && delay < limits.maxDelay; ++i)
        delay *= 2;
    return std::min(delay, limits.maxDelay);
}

// Rounds to tenths of a second: 1250 ms gives (1250+50)/100 = 13, so "1.3 s". 2000 ms gives 20, so
// "2 s" with no ".0".
std::string seconds(std::chrono::milliseconds delay)
{
    const long long tenths = (delay.count() + 50) / 100;
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "")
           + " s";
}

// The lock that makes one service the forwarder of a spool to a destination; -1 while another
// holds it.
int takeForwardingLock(const fs::path &spool, const std::string &destination, std::string &error)
{
    // The lock files live beside the outbox records; a folder that already exists is fine.
    const fs::path folder = spool / ".outbox";
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        error = "cannot create " + folder.string() + ": " + std::strerror(errno);
        return -1;
    }
    const fs::path path = folder / (destination + ".lock");
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return -1;
    }
    // Non-blocking, so a second service gets -1 at once instead of hanging. The lock lasts as long
    // as the returned descriptor stays open, and run() closes it when it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = "another service forwards this spool to it (it holds " + path.string() + ")";
        ::close(fd);
        return -1;
    }
    return fd;
}

// The in-doubt note of one request's hand-off, kept in its outbox record.
class RecordJournal final : public HandOffJournal
{
public:
    RecordJournal(fs::path folder, std::string destination)
        : m_folder(std::move(folder))
        , m_destination(std::move(destination))
    {}

    // Reads the record afresh on each call, so a mark written by markInDoubt earlier in the same
    // hand-off is seen.
    std::optional<std::chrono::system_clock::time_point> inDoubtSince() const override
    {
        const std::optional<FailedAttempts> record = readFailedAttempts(m_folder, m_destination);
        if (!record || record->inDoubtSince.empty())
            return std::nullopt;
        // Written by utcTimestamp(); one that does not read back counts as now.
        std::tm utc{};
        if (!strptime(record->inDoubtSince.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc))
            return std::chrono::system_clock::now();
        // timegm reads the broken-down time as UTC, matching the trailing Z of the format.
        return std::chrono::system_clock::from_time_t(timegm(&utc));
    }

    // Starts from the existing record, so attempts, held and the other fields survive. An earlier
    // in-doubt mark is overwritten with the current time.
    bool markInDoubt(std::string &error) override
    {
        FailedAttempts record
            = readFailedAttempts(m_folder, m_destination).value_or(FailedAttempts());
        record.inDoubtSince = utcTimestamp();
        return recordFailedAttempts(m_folder, m_destination, record, error);
    }

    // Writes only when there is a mark to clear. A failed write is not passed on to the caller.
    void clearInDoubt() override
    {
        std::optional<FailedAttempts> record = readFailedAttempts(m_folder, m_destination);
        if (!record || record->inDoubtSince.empty())
            return;
        record->inDoubtSince.clear();
        std::string ignored;
        recordFailedAttempts(m_folder, m_destination, *record, ignored);
    }

private:
    fs::path m_folder;
    std::string m_destination;
};

} // namespace

// No threads run until start().
Forwarder::Forwarder(fs::path spool,
                     std::vector<std::unique_ptr<Destination>> destinations,
                     ForwardingLimits limits,
                     Log log)
    : m_spool(std::move(spool))
    , m_destinations(std::move(destinations))
    , m_limits(limits)
    , m_log(std::move(log))
{}

// Joining here ensures no thread still uses the destinations, limits or log while the members are
// destroyed.
Forwarder::~Forwarder()
{
    stop();
}

// Each lambda holds a reference to an element of m_destinations; the vector is not changed after
// this, so those references stay valid. The retention thread starts only when retainFor is
// positive and there is a destination. If thread creation fails, stop() joins the threads already
// started and leaves m_stop set.
bool Forwarder::start(std::string &error)
{
    try {
        for (const std::unique_ptr<Destination> &destination : m_destinations)
            m_threads.emplace_back([this, &destination] { run(*destination); });
        if (m_limits.retainFor.count() > 0 && !m_destinations.empty())
            m_threads.emplace_back([this] { retain(); });
    } catch (const std::system_error &failure) {
        error = std::string("cannot start a forwarding thread: ") + failure.what();
        stop();
        return false;
    }
    return true;
}

// A counter rather than a flag lets each waiter compare it with the value it saw on entering
// waitFor. notify_all reaches every destination thread and the retention thread, which all share
// m_wake.
void Forwarder::wake()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_wakes;
    }
    m_wake.notify_all();
}

// Setting m_stop under the mutex keeps a waiter from missing it between its predicate check and
// its sleep. Clearing m_threads makes a second call, such as the destructor after an explicit
// stop, do nothing.
void Forwarder::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
    m_threads.clear();
}

// Returns on timeout, on stop, or on any wake() since entry. The predicate absorbs spurious
// wake-ups.
void Forwarder::waitFor(Clock::duration pause)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const unsigned long seen = m_wakes;
    m_wake.wait_for(lock, pause, [&] { return m_stop.load() || m_wakes != seen; });
}

// All destination names are passed, so removal depends on every destination's confirmation. The
// first sweep happens as soon as the thread starts.
void Forwarder::retain()
{
    std::vector<std::string> names;
    for (const std::unique_ptr<Destination> &destination : m_destinations)
        names.push_back(destination->name());
    while (!m_stop) {
        removeConfirmedRequests(
            m_spool, names, m_limits.retainFor, std::chrono::system_clock::now(), m_log);
        const auto next = Clock::now() + m_limits.retentionEvery;
        // waitFor also returns on wake(), so the inner loop keeps waiting until the period is
        // over; new requests do not bring retention forward.
        while (!m_stop && Clock::now() < next)
            waitFor(next - Clock::now());
    }
}

void Forwarder::run(Destination &destination)
{
    const std::string name = destination.name();
    const std::string prefix = "supportcourier-service: " + name + ": ";

    // Wait for the spool to be ours to forward.
    int lock = -1;
    std::string lockProblem;
    bool told = false;
    // Tries again every five poll periods and logs only the first refusal.
    while (!m_stop && (lock = takeForwardingLock(m_spool, name, lockProblem)) < 0) {
        if (!told)
            m_log(prefix + "not forwarding for now: " + lockProblem);
        told = true;
        waitFor(5 * m_limits.pollEvery);
    }
    // Stopped before the lock was taken: there is nothing to close.
    if (lock < 0)
        return;
    m_log(prefix + "forwarding the spool's requests to " + destination.where());

    // These sets and maps last for this run only; after a restart the on-disk records take their
    // place.
    std::set<std::string> handedOver;             // found or made in this run
    std::set<std::string> unreadable;             // told once
    std::set<std::string> warned;                 // waiting too long, told once
    std::set<std::string> held;                   // failed too often on their own
    std::map<std::string, HandOver> unrecorded;   // handed over, the record not yet written
    std::map<std::string, Clock::time_point> due; // next attempt of a request failing alone
    std::uint64_t outage = 0;                     // unreachable in a row
    // The time before which no pass is made, pushed back by an outage of the whole destination.
    Clock::time_point resume = Clock::now();

    while (!m_stop) {
        const Clock::time_point passStart = Clock::now();
        // Never later than one poll period after this pass began; due requests can pull it
        // earlier.
        Clock::time_point nextDue = passStart + m_limits.pollEvery;
        // One listing of the spool serves the pass and the warnings.
        const std::vector<std::string> ids = spoolRequestIds(m_spool);
        // During an outage back-off the pass is skipped, but the warnings below still run.
        if (passStart >= resume) {
            bool unreachable = false;
            for (const std::string &id : ids) {
                if (m_stop || handedOver.count(id))
                    continue;
                const fs::path folder = m_spool / id;
                // The disk record catches hand-overs by an earlier run.
                if (isHandedOver(folder, name)) {
                    handedOver.insert(id);
                    continue;
                }
                // Handed over, but its record could not be written (a full disk): only the
                // record is tried again, never the hand-off.
                if (const auto taken = unrecorded.find(id); taken != unrecorded.end()) {
                    std::string recordProblem;
                    const RequestLock recording
                        = RequestLock::take(folder, RequestLock::Kind::Shared, {}, recordProblem);
                    // The folder was removed, for example by retention or --forget, so there is
                    // nothing left to record into.
                    if (recording.state() == RequestLock::State::Gone) {
                        m_log(prefix + "request " + id + " was removed before its hand-over as "
                              + taken->second.reference + " could be recorded");
                        unrecorded.erase(taken);
                        continue;
                    }
                    // If the lock cannot be held or the write fails again, the entry stays in
                    // unrecorded and is tried on the next pass.
                    if (!recording.held()
                        || !recordHandOver(folder, name, taken->second, recordProblem))
                        continue;
                    m_log(prefix + "request " + id + " recorded as handed over as "
                          + taken->second.reference);
                    handedOver.insert(id);
                    unrecorded.erase(taken);
                    continue;
                }
                // Skipped until its due time, and the thread wakes no later than that time.
                if (const auto when = due.find(id); when != due.end() && when->second > passStart) {
                    nextDue = std::min(nextDue, when->second);
                    continue;
                }
                std::optional<FailedAttempts> failed = readFailedAttempts(folder, name);
                // Held until --retry clears the mark in its record.
                if (failed && !failed->held.empty()) {
                    held.insert(id);
                    continue;
                }
                // Erasing succeeds only when a mark this run had seen is gone. The request is then
                // tried in this very pass, with its earlier due time dropped.
                if (held.erase(id)) {
                    due.erase(id);
                    m_log(prefix + "request " + id + " is tried again");
                }
                FiledRequest request;
                std::string problem;
                // Held through the hand-off and its record: --forget and retention wait for it,
                // and take the folder away under it, so a request found gone here is left.
                const RequestLock handingOver
                    = RequestLock::take(folder, RequestLock::Kind::Shared, {}, problem);
                // A request found Gone is skipped quietly; a Failed lock is logged once per run.
                if (!handingOver.held()) {
                    if (handingOver.state() == RequestLock::State::Failed
                        && unreadable.insert(id).second)
                        m_log(prefix + "request " + id + " is not forwarded: " + problem);
                    continue;
                }
                // Logged once per run; a later success removes it from unreadable, so a new
                // failure would be logged again.
                if (!loadFiledRequest(folder, request, problem)) {
                    if (unreadable.insert(id).second)
                        m_log(prefix + "request " + id + " is not forwarded: " + problem);
                    continue;
                }
                unreadable.erase(id);

                RecordJournal journal(folder, name);
                // m_stop is passed so that the destination can give up a transfer when the service
                // stops.
                const HandOffResult result = destination.handOver(request, journal, m_stop);
                // What the destination took is recorded, stopping or not.
                if (m_stop && result.outcome != HandOffResult::Outcome::HandedOver)
                    break;
                // The journal may have written to the record meanwhile.
                failed = readFailedAttempts(folder, name);
                // The attempts before this one, for example 2, so the hand-over below is recorded
                // as attempt 3 and logged "after 3 attempts".
                const std::uint64_t earlier = failed ? failed->attempts : 0;
                if (result.outcome == HandOffResult::Outcome::HandedOver) {
                    std::string recordProblem;
                    const HandOver handOver{result.reference, utcTimestamp(), earlier + 1};
                    if (!recordHandOver(folder, name, handOver, recordProblem)) {
                        // Kept in mind instead, so that this service does not hand it over
                        // again while the record cannot be written; a restart before that
                        // finds the ticket by its identity (and sends the mail once more).
                        m_log(prefix + "request " + id + " was handed over as " + result.reference
                              + " but not recorded: " + recordProblem
                              + "; the record is tried again");
                        unrecorded.emplace(id, handOver);
                        continue;
                    }
                    handedOver.insert(id);
                    due.erase(id);
                    // A hand-off that left something out says what and why.
                    m_log(prefix + "request " + id + " handed over as " + result.reference
                          + (earlier ? " after " + std::to_string(earlier + 1) + " attempts"
                                     : std::string())
                          + (result.problem.empty() ? std::string() : ", " + result.problem));
                    continue;
                }
                // retryAt is a system_clock time. Its distance from now is moved onto the steady
                // clock, and a time already past gives a delay of zero, so the request is tried on
                // the next pass.
                if (result.outcome == HandOffResult::Outcome::Waiting) {
                    // Nothing was tried: no attempt to record.
                    const auto at = result.retryAt.value_or(std::chrono::system_clock::now()
                                                            + m_limits.pollEvery);
                    due[id] = Clock::now()
                              + std::max(std::chrono::system_clock::duration::zero(),
                                         at - std::chrono::system_clock::now());
                    m_log(prefix + "request " + id + " waits: " + result.problem);
                    continue;
                }

                // firstFailure is set only once, on the first failed attempt.
                if (!failed)
                    failed = FailedAttempts();
                if (failed->firstFailure.empty())
                    failed->firstFailure = utcTimestamp();
                ++failed->attempts;
                failed->lastAttempt = utcTimestamp();
                failed->lastProblem = result.problem;
                // Only refusals count towards holding: with a holdAfter of 5, the fifth refusal
                // stores the problem as the held mark.
                if (result.outcome == HandOffResult::Outcome::Refused) {
                    ++failed->ownFailures;
                    if (failed->ownFailures >= m_limits.holdAfter)
                        failed->held = result.problem;
                }
                std::string recordProblem;
                // A failed write is logged, and the attempt is still acted on below.
                if (!recordFailedAttempts(folder, name, *failed, recordProblem))
                    m_log(prefix + "cannot record the attempt: " + recordProblem);
                // Ends the pass, so the remaining requests wait with the destination. outage
                // counts passes in a row that ended this way: the third gives 8 s with the default
                // limits.
                if (result.outcome == HandOffResult::Outcome::Unreachable) {
                    unreachable = true;
                    ++outage;
                    const auto delay = delayAfter(outage, m_limits);
                    resume = Clock::now() + delay;
                    m_log(prefix + "request " + id + " not handed over (attempt "
                          + std::to_string(failed->attempts) + "): " + result.problem
                          + "; trying again in " + seconds(delay));
                    break;
                }
                if (!failed->held.empty()) {
                    held.insert(id);
                    due.erase(id);
                    m_log(prefix + "request " + id + " is held after "
                          + std::to_string(failed->ownFailures)
                          + " failed attempts of its own: " + result.problem
                          + "; supportcourier-service --retry " + id + " tries it again");
                    continue;
                }
                // The delay grows with failures of the request's own. A failure that is neither a
                // refusal nor an outage leaves ownFailures unchanged, possibly at zero, which
                // gives firstDelay.
                const auto delay = delayAfter(failed->ownFailures, m_limits);
                due[id] = Clock::now() + delay;
                m_log(prefix + "request " + id + " failed on its own (attempt "
                      + std::to_string(failed->attempts) + "): " + result.problem
                      + "; the others go on, it is tried again in " + seconds(delay));
            }
            // Any pass that did not end unreachable ends the outage count.
            if (!unreachable)
                outage = 0;
        }

        // Requests that have waited too long are told once.
        const auto now = std::chrono::system_clock::now();
        for (const std::string &id : ids) {
            if (handedOver.count(id) || warned.count(id))
                continue;
            const auto filed = filedAt(id);
            // filedAt gives nothing for names that are not request ids, so such names are never
            // warned about.
            if (filed && now - *filed >= m_limits.warnAfter && !isHandedOver(m_spool / id, name)) {
                warned.insert(id);
                const auto failed = readFailedAttempts(m_spool / id, name);
                m_log(prefix + "request " + id + " has waited more than "
                      + std::to_string(m_limits.warnAfter.count()) + " s"
                      + (failed && !failed->lastProblem.empty()
                             ? " (last problem: " + failed->lastProblem + ")"
                             : std::string()));
            }
        }

        // The delay is clamped at zero because handing over a request can take longer than a poll
        // period.
        waitFor(std::max(nextDue - Clock::now(), Clock::duration::zero()));
    }
    ::close(lock);
}

} // namespace supportservice
