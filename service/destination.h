#pragma once

#include "service/filedrequest.h"

#include <atomic>
#include <string>

namespace supportservice {

// What became of one hand-off.
struct HandOffResult
{
    enum class Outcome {
        HandedOver,  // the destination has the request: reference names it there
        Refused,     // this request was refused; others may still go
        Unreachable, // the destination is down, refuses us or answers nonsense: try later
    };
    Outcome outcome = Outcome::Unreachable;
    std::string reference;
    std::string problem; // what went wrong and what to check; never a secret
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
    virtual HandOffResult handOver(const FiledRequest &request, const std::atomic<bool> &stop) = 0;
};

} // namespace supportservice
