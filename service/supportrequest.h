#pragma once

#include <cstdint>
#include <filesystem>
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

// What an archive may hold. The tool writes stored and deflated entries only, so nothing else
// is inflated here; expansion is counted in the bytes really inflated, not the sizes an
// archive declares.
struct ArchiveLimits
{
    std::uint64_t maxExpandedBytes = std::uint64_t(4) << 30;
    std::uint64_t maxEntries = 65536;
};

struct SupportLimits
{
    ArchiveLimits archive;
    // All parts but the archive together; they are kept in memory.
    std::size_t maxTextBytes = 4 * 1024 * 1024;
    // Requests come through a reverse proxy, which names the client in X-Real-IP.
    bool behindProxy = false;
};

// Opens the archive with libzip, checks its directory for consistency and reads every entry to
// its end, so CRC errors surface too. Fills entries, or error on failure. The number of entries
// is checked before libzip reads the directory, whose every entry costs memory.
bool readZipArchive(const std::string &data,
                    std::vector<ArchiveEntry> &entries,
                    std::string &error,
                    const ArchiveLimits &limits = {});
bool readZipFile(const std::filesystem::path &path,
                 std::vector<ArchiveEntry> &entries,
                 std::string &error,
                 const ArchiveLimits &limits = {});

// The tool's own e-mail rule, so the service refuses exactly what the tool would not send.
bool isValidEmailAddress(const std::string &address);

// Routes POST /zp-service/<language>.html to the request handler, answers other paths with
// 404 and every refusal with a body that begins "ERROR". The body is read as it arrives: the
// archive goes straight to a file in the spool, so a request costs little memory however
// large it is.
void installSupportRoutes(httplib::Server &server,
                          const RequestSpool &spool,
                          const SupportLimits &limits = {});

// Files a request that the tool saved to a file instead of sending it: a zip holding
// "request.txt" (the request's URL and texts) and "archive.zip". The request is checked as a
// received one is and stored by the same code, with the client recorded as the imported
// file. Returns the new request id, or an empty string and the reason in error.
std::string importSavedRequest(const std::filesystem::path &file,
                               const RequestSpool &spool,
                               const SupportLimits &limits,
                               std::string &error);

// One line for the request log, without the line break.
std::string requestLogLine(const httplib::Request &request, const httplib::Response &response);
