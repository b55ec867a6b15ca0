#pragma once

#include "service/filedrequest.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace supportservice {

// What became of one hand-off.
struct HandOffResult
{
    enum class Outcome {
        HandedOver,  // the destination has the request: reference names it there
        Refused,     // this request failed on its own (refused, or choked on); others go on
        Unreachable, // the destination is down, refuses us or answers nonsense: try later
        Waiting,     // nothing was tried: an earlier copy may still arrive; look at retryAt
    };
    Outcome outcome = Outcome::Unreachable;
    std::string reference;
    std::string problem; // what went wrong and what to check; never a secret
    // For Waiting: when to look at this request again.
    std::optional<std::chrono::system_clock::time_point> retryAt;

    static HandOffResult handedOver(std::string reference)
    {
        HandOffResult result;
        result.outcome = Outcome::HandedOver;
        result.reference = std::move(reference);
        return result;
    }
    static HandOffResult refused(std::string problem)
    {
        HandOffResult result;
        result.outcome = Outcome::Refused;
        result.problem = std::move(problem);
        return result;
    }
    static HandOffResult unreachable(std::string problem)
    {
        HandOffResult result;
        result.problem = std::move(problem);
        return result;
    }
    static HandOffResult waiting(std::string problem, std::chrono::system_clock::time_point retryAt)
    {
        HandOffResult result;
        result.outcome = Outcome::Waiting;
        result.problem = std::move(problem);
        result.retryAt = retryAt;
        return result;
    }
};

// Where a destination notes, in the request's records, that a hand-off is in doubt: sent, or
// partly sent, with no answer yet. A request whose last hand-off is in doubt may still arrive
// (a proxy, the kernel or the destination itself may hold it), so before another copy goes,
// the destination looks for it there, and waits a while for it to settle.
class HandOffJournal
{
public:
    virtual ~HandOffJournal() = default;
    virtual std::optional<std::chrono::system_clock::time_point> inDoubtSince() const = 0;
    // Recorded on disk before the copy leaves; false (error set) when it cannot be.
    virtual bool markInDoubt(std::string &error) = 0;
    virtual void clearInDoubt() = 0;
};

// A place filed requests are handed over to.
class Destination
{
public:
    virtual ~Destination() = default;
    // "rt", "mail": the name in the records of the spool and in --status.
    virtual std::string name() const = 0;
    // For the log: where, as the options gave it.
    virtual std::string where() const = 0;
    // Hands the request over, once: a request the destination has already (from an earlier
    // attempt whose answer was lost) is found there and not handed over again, where the
    // destination lets it be found. A transfer under way is cut when stop is set.
    virtual HandOffResult
    handOver(const FiledRequest &request, HandOffJournal &journal, const std::atomic<bool> &stop)
        = 0;
};

} // namespace supportservice
