#pragma once

#include "service/refusal.h"

#include <filesystem>
#include <string>

namespace supportservice {

class RequestSpool;
struct SupportLimits;

// Files a request that the tool saved to a file instead of sending it: a zip holding
// "request.txt" (the request's URL and texts) and "archive.zip". The request is checked as a
// received one is, its archive held to the same --max-bytes, and stored by the same code with
// the client recorded as the imported file. Anything but a regular file is refused before it
// is read. Sets id on success; the refusal's reason otherwise.
Verdict importSavedRequest(const std::filesystem::path &file,
                           const RequestSpool &spool,
                           const SupportLimits &limits,
                           std::string &id);

} // namespace supportservice
