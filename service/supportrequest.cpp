#include "supportrequest.h"

#include "jsonwriter.h"
#include "requestspool.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <httplib.h>
#include <memory>
#include <string_view>
#include <zip.h>

namespace {

// The six parts of a request, in the order the tool sends them.
constexpr std::array<const char *, 6> partNames
    = {"email", "ticket", "subject", "problem", "standalone", "zip"};
constexpr std::array<const char *, 5> textPartNames
    = {"email", "ticket", "subject", "problem", "standalone"};

// Query fields the tool always sends; the first three have fixed values.
constexpr std::array<const char *, 7> queryNames
    = {"action", "jp", "os", "version", "email", "name", "appid"};

// Refuse archives that claim to expand beyond this: checking them would only burn time.
constexpr std::uint64_t maxExpandedArchiveBytes = std::uint64_t(4) << 30;

// For the log line of the same request: the logger runs on the handler's thread right after
// it. The answer as written here (the library may compress the body on its way out), and why
// storing failed, which stays out of the answer: clients have no business with local paths.
thread_local std::string t_answer;
thread_local std::string t_internalProblem;

void answer(httplib::Response &response, int status, const std::string &text)
{
    response.status = status;
    response.set_content(text + "\n", "text/plain; charset=utf-8");
    t_answer = text;
}

void refuse(httplib::Response &response, int status, const std::string &reason)
{
    answer(response, status, "ERROR " + reason);
}

std::string utcTimestamp()
{
    char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

struct ZipDiscard
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct ZipFileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// A part the request is known to hold once. The library's own getter returns a copy, which
// for the archive means megabytes per call.
const httplib::MultipartFormData &formPart(const httplib::Request &request, const char *name)
{
    return request.files.find(name)->second;
}

// Checks the request; on a refusal fills the response and returns false.
bool checkRequest(const httplib::Request &request, httplib::Response &response)
{
    if (!request.is_multipart_form_data()) {
        refuse(response, 400, "the body is not multipart/form-data");
        return false;
    }

    for (const char *name : queryNames) {
        const std::size_t count = request.get_param_value_count(name);
        if (count != 1) {
            refuse(response,
                   400,
                   std::string(count == 0 ? "missing" : "repeated") + " query field \"" + name
                       + "\"");
            return false;
        }
        if (!JsonWriter::isValidUtf8(request.get_param_value(name))) {
            refuse(response, 400, std::string("query field \"") + name + "\" is not UTF-8");
            return false;
        }
    }
    if (request.get_param_value("action") != "jump" || request.get_param_value("jp") != "getsupport"
        || request.get_param_value("appid") != "qzc") {
        refuse(response, 400, "unknown page: expected action=jump, jp=getsupport, appid=qzc");
        return false;
    }

    for (const char *name : partNames) {
        const std::size_t count = request.files.count(name);
        if (count != 1) {
            refuse(response,
                   400,
                   std::string(count == 0 ? "missing" : "repeated") + " part \"" + name + "\"");
            return false;
        }
    }
    if (request.files.size() != partNames.size()) {
        for (const auto &part : request.files) {
            if (std::find_if(partNames.begin(),
                             partNames.end(),
                             [&](const char *name) { return part.first == name; })
                == partNames.end()) {
                refuse(response, 400, "unexpected part \"" + part.first + "\"");
                return false;
            }
        }
    }
    for (const char *name : textPartNames) {
        const httplib::MultipartFormData &part = formPart(request, name);
        if (!part.filename.empty()) {
            refuse(response, 400, std::string("part \"") + name + "\" must be text, not a file");
            return false;
        }
        if (!JsonWriter::isValidUtf8(part.content)) {
            refuse(response, 400, std::string("part \"") + name + "\" is not UTF-8 text");
            return false;
        }
    }
    if (formPart(request, "zip").filename.empty()) {
        refuse(response, 400, "part \"zip\" must be a file");
        return false;
    }

    if (!isValidEmailAddress(formPart(request, "email").content)) {
        refuse(response, 422, "the e-mail address is not valid");
        return false;
    }
    return true;
}

std::string requestRecord(const std::string &id,
                          const httplib::Request &request,
                          const std::string &archive,
                          const std::vector<ArchiveEntry> &entries)
{
    JsonWriter json;
    json.beginObject();
    json.key("id");
    json.value(id);
    json.key("received");
    json.value(utcTimestamp());
    json.key("client");
    json.beginObject();
    json.key("address");
    json.value(request.remote_addr);
    json.key("port");
    json.value(request.remote_port);
    json.endObject();
    json.key("language");
    json.value(request.matches.size() > 1 ? request.matches[1].str() : std::string());
    json.key("query");
    json.beginObject();
    for (const char *name : queryNames) {
        json.key(name);
        json.value(request.get_param_value(name));
    }
    json.endObject();
    json.key("form");
    json.beginObject();
    for (const char *name : textPartNames) {
        json.key(name);
        json.value(formPart(request, name).content);
    }
    json.endObject();
    json.key("archive");
    json.beginObject();
    json.key("file");
    json.value("archive.zip");
    json.key("uploadedName");
    json.value(formPart(request, "zip").filename);
    json.key("bytes");
    json.value(static_cast<std::uint64_t>(archive.size()));
    json.key("entries");
    json.beginArray();
    for (const ArchiveEntry &entry : entries) {
        json.beginObject();
        json.key("name");
        json.value(entry.name);
        json.key("size");
        json.value(entry.size);
        json.key("compressedSize");
        json.value(entry.compressedSize);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.endObject();
    return json.text();
}

void handleSupportRequest(const RequestSpool &spool,
                          const httplib::Request &request,
                          httplib::Response &response)
{
    if (!checkRequest(request, response))
        return;

    const std::string &archive = formPart(request, "zip").content;
    std::vector<ArchiveEntry> entries;
    std::string problem;
    if (!readZipArchive(archive, entries, problem)) {
        refuse(response, 422, "the archive is not a readable zip file: " + problem);
        return;
    }
    if (entries.empty()) {
        refuse(response, 422, "the archive holds no files");
        return;
    }

    const std::string id = spool.newRequestId();
    if (!spool.store(id, requestRecord(id, request, archive, entries), archive, problem)) {
        // Not the client's fault: a 5xx, and a body the tool does not take for success.
        answer(response, 500, "ERROR the request could not be stored");
        t_internalProblem = problem;
        return;
    }
    answer(response, 200, "OK " + id);
}

} // namespace

bool readZipArchive(const std::string &data, std::vector<ArchiveEntry> &entries, std::string &error)
{
    entries.clear();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_buffer_create(data.data(), data.size(), 0, &zipError);
    if (!source) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    std::unique_ptr<zip_t, ZipDiscard> archive(
        zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &zipError));
    if (!archive) {
        zip_source_free(source);
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::uint64_t expanded = 0;
    std::vector<char> buffer(64 * 1024);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) {
            error = zip_strerror(archive.get());
            return false;
        }
        expanded += stat.size;
        if (expanded > maxExpandedArchiveBytes) {
            error = "it expands to more than 4 GiB";
            return false;
        }

        std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive.get(), index, 0));
        if (!file) {
            error = zip_strerror(archive.get());
            return false;
        }
        std::uint64_t read = 0;
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer.data(), buffer.size());
            if (got < 0) {
                error = std::string(stat.name ? stat.name : "an entry") + ": "
                        + zip_file_strerror(file.get());
                return false;
            }
            if (got == 0)
                break;
            read += static_cast<std::uint64_t>(got);
        }
        if (read != stat.size) {
            error = std::string(stat.name ? stat.name : "an entry") + ": truncated";
            return false;
        }
        entries.push_back({stat.name ? stat.name : std::string(), stat.size, stat.comp_size});
    }
    return true;
}

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The characters of both sides of the address: [a-zA-Z0-9_\-\.]
bool isAddressCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

} // namespace

// The tool's pattern ^([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_\-\.]+)\.[a-zA-Z]{2,63}\z checked in one
// pass: a recursive regular-expression engine overflows its stack on a long pasted text and
// would take the whole service down with it. Like the tool's pattern, the rule holds to the
// true end of the text: a line feed at the end makes the address invalid.
bool isValidEmailAddress(const std::string &address)
{
    const std::string_view text(address);

    // Exactly one '@', since neither side may hold one.
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0)
        return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (!std::all_of(local.begin(), local.end(), isAddressCharacter)
        || !std::all_of(domain.begin(), domain.end(), isAddressCharacter)) {
        return false;
    }

    // The ending holds letters only, so it begins after the last dot, and something of the
    // domain has to stand before that dot.
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view ending = domain.substr(dot + 1);
    return ending.size() >= 2 && ending.size() <= 63
           && std::all_of(ending.begin(), ending.end(), isAsciiLetter);
}

namespace {

// The service serves no documents, so a Range header has nothing to select and has to be
// ignored (RFC 9110, 14.2). Left in place, the library would cut every answer down to the
// requested bytes: "OK <id>" to a 206 with part of it, a refusal to a few letters of
// "ERROR". The library hands the request over as const; the object itself is not.
void ignoreRanges(const httplib::Request &request)
{
    const_cast<httplib::Request &>(request).ranges.clear();
}

} // namespace

void installSupportRoutes(httplib::Server &server, const RequestSpool &spool)
{
    const char *servicePath = R"(/zp-service/([A-Za-z]{2})\.html)";
    server.Post(servicePath,
                [&spool](const httplib::Request &request, httplib::Response &response) {
                    t_answer.clear();
                    t_internalProblem.clear();
                    ignoreRanges(request);
                    try {
                        handleSupportRequest(spool, request, response);
                    } catch (const std::exception &failure) {
                        answer(response, 500, "ERROR internal failure");
                        t_internalProblem = failure.what();
                    }
                });
    server.Get(servicePath, [](const httplib::Request &request, httplib::Response &response) {
        ignoreRanges(request);
        refuse(response, 405, "send the request with POST");
        response.set_header("Allow", "POST");
    });

    // The library checks the body limit against Content-Length only: a chunked body is read
    // to its end however large it grows. The tool always sends the length up front, so a
    // body without one is refused before anything of it is read (411 Length Required), and
    // the connection is closed rather than reading on into the unread body.
    server.set_pre_routing_handler(
        [](const httplib::Request &request, httplib::Response &response) {
            if (!request.has_header("Transfer-Encoding"))
                return httplib::Server::HandlerResponse::Unhandled;
            ignoreRanges(request);
            refuse(response, 411, "send the request with a Content-Length, not in chunks");
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        });

    // Every other refusal (unknown path, body too large, malformed request) still gets a
    // body that begins "ERROR"; the answers made above keep theirs.
    const httplib::Server::HandlerWithResponse errorPage
        = [](const httplib::Request &request, httplib::Response &response) {
              ignoreRanges(request);
              if (!response.body.empty())
                  return httplib::Server::HandlerResponse::Unhandled;
              switch (response.status) {
              case 404:
                  refuse(response, 404, "no such page");
                  break;
              case 413:
                  refuse(response, 413, "the request is larger than this service accepts");
                  break;
              default:
                  refuse(response, response.status, "the request was refused");
                  break;
              }
              return httplib::Server::HandlerResponse::Handled;
          };
    server.set_error_handler(errorPage);
}

std::string requestLogLine(const httplib::Request &request, const httplib::Response &response)
{
    std::string outcome = t_answer.empty() ? std::string("-") : t_answer;
    t_answer.clear();
    if (outcome.size() > 160)
        outcome = outcome.substr(0, 160) + "...";
    if (!t_internalProblem.empty()) {
        outcome += " (" + t_internalProblem + ")";
        t_internalProblem.clear();
    }
    const std::string length = request.get_header_value("Content-Length");

    std::string line = utcTimestamp();
    line += ' ';
    line += request.remote_addr;
    line += ':';
    line += std::to_string(request.remote_port);
    line += " \"";
    line += request.method;
    line += ' ';
    line += request.path;
    line += "\" ";
    line += std::to_string(response.status);
    line += ' ';
    line += length.empty() ? std::string("-") : length;
    line += ' ';
    line += outcome;
    return line;
}
