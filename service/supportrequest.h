#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

class RequestSpool;

// What the service checks, stores and answers for one support request.

struct ArchiveEntry
{
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
};

// Opens the archive from memory with libzip, checks its directory for consistency and reads
// every entry to its end, so CRC errors surface too. Fills entries, or error on failure.
bool readZipArchive(const std::string &data,
                    std::vector<ArchiveEntry> &entries,
                    std::string &error);

// The tool's own e-mail rule, so the service refuses exactly what the tool would not send.
bool isValidEmailAddress(const std::string &address);

// Routes POST /zp-service/<language>.html to the request handler, answers other paths with
// 404 and every refusal with a body that begins "ERROR".
void installSupportRoutes(httplib::Server &server, const RequestSpool &spool);

// One line for the request log, without the line break.
std::string requestLogLine(const httplib::Request &request, const httplib::Response &response);
