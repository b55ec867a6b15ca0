#pragma once

#include "service/supportform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace supportservice {

struct ArchiveEntry;

// Who sent a request: an address and port; behind the reverse proxy the address the proxy
// names, with the proxy's own; or, for an imported request, the file it came from.
struct RequestClient
{
    std::string address;
    int port = 0;
    std::string proxy;
    std::string importedFrom;
};

// Everything request.json records of one filed request.
struct RequestRecord
{
    std::string id;
    RequestClient client;
    std::string language;
    NameValues query;
    const ReceivedForm *form = nullptr;
    std::uint64_t archiveBytes = 0;
    const std::vector<ArchiveEntry> *entries = nullptr;
    std::string idempotencyKey; // normalised; empty when the request came without one
};

// request.json: the id, the time received (UTC), the client, the language, the query fields,
// the form's text parts, the archive's size and entries and, where one came, the request's
// Idempotency-Key; in this order, indented two spaces.
std::string requestRecordJson(const RequestRecord &record);

// The time now as 2026-12-13T00:59:27Z.
std::string utcTimestamp();

} // namespace supportservice
