#pragma once

#include <optional>
#include <string>

namespace supportservice {

// Why a request is not filed: the HTTP status and the reason the client reads after "ERROR ".
// internal says more for the service's log only (a local path, an errno text): clients have
// no business with it.
struct Refusal
{
    int status = 400;
    std::string reason;
    std::string internal = {};
};

// A check's outcome: nothing when it passed.
using Verdict = std::optional<Refusal>;

} // namespace supportservice
