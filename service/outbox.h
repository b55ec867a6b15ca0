#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace supportservice {

// Where each filed request stands with each destination (the helpdesk's REST interface "rt",
// the intake mailbox "mail"), kept in the request's own folder so that it lives and goes with
// the request:
//   handed-over-<destination>.json  written once the destination has the request: what names
//                                   it there (the ticket, the Message-ID) and when
//   outbox-<destination>.json       the failed attempts so far: how many, since when, the
//                                   last problem, how many failed on the request's own
//                                   account, whether it is held for that; and when a
//                                   hand-off in doubt was sent
// Both are written aside and renamed, private (0600). A request without the first file is
// waiting for that destination. Beside them:
//   destinations.json               the destinations configured when the request was filed,
//                                   the ones it is meant for (retention.h)
//   .lock                           the request's lock (RequestLock)
struct HandOver
{
    std::string reference; // "ticket 12", "<...@...>"
    std::string at;        // UTC
    std::uint64_t attempts = 1;
};

struct FailedAttempts
{
    std::uint64_t attempts = 0;
    std::string firstFailure; // UTC
    std::string lastAttempt;  // UTC
    std::string lastProblem;
    std::string inDoubtSince; // UTC; empty when no hand-off is in doubt
    // Attempts the destination refused or choked on while it served others.
    std::uint64_t ownFailures = 0;
    // Why the request is no longer tried (after too many failures of its own); empty while
    // it is tried. --retry clears it.
    std::string held;
};

std::optional<HandOver> readHandOver(const std::filesystem::path &request,
                                     const std::string &destination);
bool isHandedOver(const std::filesystem::path &request, const std::string &destination);
// Records the hand-over and drops the failed attempts.
bool recordHandOver(const std::filesystem::path &request,
                    const std::string &destination,
                    const HandOver &handOver,
                    std::string &error);

std::optional<FailedAttempts> readFailedAttempts(const std::filesystem::path &request,
                                                 const std::string &destination);
bool recordFailedAttempts(const std::filesystem::path &request,
                          const std::string &destination,
                          const FailedAttempts &attempts,
                          std::string &error);

// Lets a held request be tried again by every destination that holds it: the destinations whose
// hold was released, and why each held it. False (error set) when the folder is no request of
// the spool or a record cannot be written.
bool releaseHeldRequest(const std::filesystem::path &request,
                        std::vector<std::pair<std::string, std::string>> &released,
                        std::string &error);

// The content of meantForFile for a request filed for these destinations.
inline constexpr char meantForFile[] = "destinations.json";
std::string meantForRecord(const std::vector<std::string> &destinations);
// The destinations a request was filed for; nothing for a request filed before they were
// recorded (or without destinations).
std::optional<std::vector<std::string>> readMeantFor(const std::filesystem::path &request);
// The destinations a request folder has a record of (handed-over-*, outbox-*).
std::vector<std::string> recordedDestinations(const std::filesystem::path &request);

// The lock of one request: held, shared, by a forwarder from loading the request through its
// hand-off and the writing of its record, and, exclusive, by --forget and retention while they
// read the records and remove the folder. So nothing is removed while a destination takes it,
// and whoever removes it reads what the hand-off made. The lock is the file ".lock" in the
// request's folder (flock), opened for writing so that the lock holds on NFS as well; it goes
// with the folder. Released when the object goes.
class RequestLock final
{
public:
    enum class Kind { Shared, Exclusive };
    enum class State {
        Held,
        Gone,   // the folder is not there (any more): removed, or on its way out
        Busy,   // another holds the lock, beyond the patience given
        Failed, // the lock file cannot be opened or locked (error says why)
    };

    RequestLock() = default;
    RequestLock(RequestLock &&other) noexcept;
    RequestLock &operator=(RequestLock &&other) noexcept;
    RequestLock(const RequestLock &) = delete;
    RequestLock &operator=(const RequestLock &) = delete;
    ~RequestLock();

    // Waits at most patience for the lock on the request folder. Once it is held, the folder
    // is checked to still be there: a remover renames it away under the lock, so a lock
    // waited for may turn out to be the lock of a folder that went meanwhile.
    static RequestLock take(const std::filesystem::path &request,
                            Kind kind,
                            std::chrono::milliseconds patience,
                            std::string &error);

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }

private:
    int m_fd = -1;
    State m_state = State::Failed;
};

// The requests of the spool, oldest first: its folders whose names are request ids.
std::vector<std::string> spoolRequestIds(const std::filesystem::path &spool);

// How one destination stands, read from the spool on disk.
struct DestinationStatus
{
    std::string destination;
    std::size_t waiting = 0;
    std::size_t handedOver = 0;
    std::size_t failing = 0; // waiting, with at least one failed attempt
    // Waiting and no longer tried: the request id and why.
    std::vector<std::pair<std::string, std::string>> held;
    std::optional<std::chrono::seconds> oldestWaiting;
    std::string lastProblem; // of the most recent failed attempt
};
// For the destinations named and those the spool has records of.
std::vector<DestinationStatus> outboxStatus(const std::filesystem::path &spool,
                                            std::vector<std::string> destinations,
                                            std::chrono::system_clock::time_point now
                                            = std::chrono::system_clock::now());

// The status as --status prints it: a line for the spool, then one per destination.
std::string statusReport(const std::filesystem::path &spool,
                         std::size_t requests,
                         const std::vector<DestinationStatus> &status);

} // namespace supportservice
