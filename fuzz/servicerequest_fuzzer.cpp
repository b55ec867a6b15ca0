// The local service's request handling on raw requests: each input is one HTTP request as it
// arrives on the connection. Its head is split here the way the HTTP engine hands it over; the
// body goes to the service's request in small pieces (every split point of its first bytes)
// and, on a second run, whole, storing into a real spool folder. Whatever the bytes:
//  - both runs give the same answer: where the body is cut never matters;
//  - the answer is 200 with "OK <id>", or a refusal: a 4xx status with a body beginning
//    "ERROR" (a 5xx would be the service's own failure);
//  - a 200 stores exactly one complete request, whose record and archive hold what the
//    request carried, checked against a plain reading of the whole body here, and only a
//    request of the rules gets one: the six parts once each, the query fields, an address of
//    the tool's rule;
//  - any other answer leaves the spool as it was, with nothing half-assembled.

#include "fuzz/emailreference.h"
#include "fuzz/fuzzsupport.h"
#include "service/requestspool.h"
#include "service/supportrequest.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

using namespace supportservice;

namespace fs = std::filesystem;

namespace {

constexpr std::size_t maxBytes = 64 * 1024;
// Body bytes fed one at a time before the rest goes in one piece.
constexpr std::size_t bytewisePrefix = 160;

struct Service
{
    fs::path root;
    std::unique_ptr<RequestSpool> spool;
    SupportLimits limits;
};

Service *g_service = nullptr;

fs::path scratchFolder()
{
    // scripts/fuzz hands over a folder it removes afterwards (the fuzzer ends a run on a
    // finding without running exit handlers). Otherwise a memory file system where there is
    // one: accepted requests are flushed to disk.
    if (const char *given = std::getenv("ZP_FUZZ_SCRATCH"); given && *given)
        return given;
    for (const char *candidate : {"/dev/shm", "/tmp"}) {
        if (::access(candidate, W_OK) == 0)
            return candidate;
    }
    return fs::temp_directory_path();
}

std::size_t spoolEntries(const fs::path &folder)
{
    std::size_t count = 0;
    std::error_code ignored;
    for (auto it = fs::directory_iterator(folder, ignored); it != fs::directory_iterator(); ++it)
        ++count;
    return count;
}

QByteArray fileBytes(const fs::path &path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

std::string decoded(const std::string &text, bool plusIsBlank)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(
        plusIsBlank ? QByteArray::fromStdString(text).replace('+', ' ')
                    : QByteArray::fromStdString(text));
    return bytes.toStdString();
}

// The head as the engine hands it over: request line and "Name: value" lines; nothing when it
// would not get that far.
bool splitHead(const std::string &input, RequestHead &head, std::string &body)
{
    const std::size_t end = input.find("\r\n\r\n");
    if (end == std::string::npos)
        return false;
    std::size_t lineEnd = input.find("\r\n");
    const std::string requestLine = input.substr(0, lineEnd);
    const std::size_t firstBlank = requestLine.find(' ');
    const std::size_t lastBlank = requestLine.rfind(' ');
    if (firstBlank == std::string::npos || lastBlank == firstBlank)
        return false;
    head.method = requestLine.substr(0, firstBlank);
    const std::string target = requestLine.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    const std::size_t question = target.find('?');
    head.path = decoded(target.substr(0, question), false);
    if (question != std::string::npos) {
        const std::string query = target.substr(question + 1);
        for (std::size_t at = 0; at <= query.size();) {
            const std::size_t next = std::min(query.find('&', at), query.size());
            const std::string field = query.substr(at, next - at);
            if (!field.empty()) {
                const std::size_t equals = field.find('=');
                head.query.emplace_back(decoded(field.substr(0, equals), true),
                                        equals == std::string::npos
                                            ? std::string()
                                            : decoded(field.substr(equals + 1), true));
            }
            at = next + 1;
        }
    }
    while (lineEnd < end) {
        const std::size_t next = input.find("\r\n", lineEnd + 2);
        const std::string line = input.substr(lineEnd + 2, next - lineEnd - 2);
        lineEnd = next;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return false;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        head.headers.emplace_back(line.substr(0, colon), value);
    }
    head.headBytes = end + 4;
    head.clientAddress = "127.0.0.1";
    head.clientPort = 50000;
    body = input.substr(end + 4);
    const std::string length = headerValue(head.headers, "Content-Length");
    if (headerCount(head.headers, "Content-Length") == 1 && !length.empty() && length.size() < 10
        && length.find_first_not_of("0123456789") == std::string::npos)
        body.resize(std::min<std::size_t>(body.size(), std::stoul(length)));
    return true;
}

// The "name" parameter of the part head's Content-Disposition line, read plainly: header and
// parameter names in any case, blanks around them, the value quoted (up to the next quote) or
// not (up to the next ';').
std::string dispositionName(const std::string &head)
{
    const auto lower = [](std::string text) {
        for (char &c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const auto trim = [](const std::string &text) {
        const std::size_t first = text.find_first_not_of(" \t");
        const std::size_t last = text.find_last_not_of(" \t");
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    std::size_t lineStart = 0;
    while (lineStart <= head.size()) {
        const std::size_t lineEnd = std::min(head.find("\r\n", lineStart), head.size());
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || lower(line.substr(0, colon)) != "content-disposition") {
            continue;
        }
        std::size_t at = line.find(';', colon);
        while (at != std::string::npos && at < line.size()) {
            const std::size_t equals = line.find('=', at + 1);
            if (equals == std::string::npos)
                return std::string();
            const std::string key = lower(trim(line.substr(at + 1, equals - at - 1)));
            std::size_t valueStart = line.find_first_not_of(" \t", equals + 1);
            if (valueStart == std::string::npos)
                valueStart = line.size();
            std::string value;
            std::size_t after;
            if (valueStart < line.size() && line[valueStart] == '"') {
                const std::size_t close = line.find('"', valueStart + 1);
                if (close == std::string::npos)
                    return std::string();
                value = line.substr(valueStart + 1, close - valueStart - 1);
                after = line.find(';', close);
            } else {
                after = line.find(';', valueStart);
                value = trim(line.substr(valueStart, after - valueStart));
            }
            if (key == "name")
                return value;
            at = after;
        }
    }
    return std::string();
}

// The parts of a well-formed body read whole, plainly, for comparison.
std::map<std::string, std::string> wholeParts(const std::string &body, const std::string &boundary)
{
    std::map<std::string, std::string> parts;
    const std::string delimiter = "\r\n--" + boundary;
    const std::string text = "\r\n" + body;
    std::size_t at = text.find(delimiter);
    while (at != std::string::npos) {
        const std::size_t headStart = text.find("\r\n", at + delimiter.size());
        const std::size_t headEnd = text.find("\r\n\r\n", at + delimiter.size());
        const std::size_t next
            = headEnd == std::string::npos ? headEnd : text.find(delimiter, headEnd + 4);
        if (headStart == std::string::npos || next == std::string::npos)
            break;
        const std::string name
            = dispositionName(text.substr(headStart + 2, headEnd - headStart - 2));
        parts.emplace(name, text.substr(headEnd + 4, next - headEnd - 4));
        at = next;
    }
    return parts;
}

Answer run(const RequestHead &head, const std::string &body, bool bytewise)
{
    SupportRequest request(*g_service->spool, g_service->limits, head);
    if (std::optional<Answer> refused = request.begin())
        return *refused;
    std::size_t at = 0;
    if (bytewise) {
        for (; at < std::min(body.size(), bytewisePrefix); ++at)
            request.receive(body.data() + at, 1);
    }
    request.receive(body.data() + at, body.size() - at);
    Answer answer = request.finish();
    if (answer.status != 200)
        request.discardUpload();
    return answer;
}

void checkStored(const std::string &id, const RequestHead &head, const std::string &body)
{
    const fs::path folder = g_service->root / id;
    ZP_FUZZ_CHECK(fs::is_directory(folder), "the accepted request has no folder");
    ZP_FUZZ_CHECK(spoolEntries(folder) == 2, "the request folder does not hold two files");
    const std::map<std::string, std::string> parts
        = wholeParts(body, *MultipartReader::boundaryOf(headerValue(head.headers, "Content-Type")));
    for (const char *name : {"email", "ticket", "subject", "problem", "standalone", "zip"})
        ZP_FUZZ_CHECK(parts.count(name) == 1, "a request without its six parts was accepted");
    ZP_FUZZ_CHECK(zpfuzz::referenceEmail(parts.at("email")),
                  "an address outside the rule was accepted");
    ZP_FUZZ_CHECK(fileBytes(folder / "archive.zip").toStdString() == parts.at("zip"),
                  "the stored archive is not the uploaded one");

    QJsonParseError error;
    const QJsonObject record
        = QJsonDocument::fromJson(fileBytes(folder / "request.json"), &error).object();
    ZP_FUZZ_CHECK(error.error == QJsonParseError::NoError, "the stored record does not parse");
    ZP_FUZZ_CHECK(record.value(QStringLiteral("id")).toString().toStdString() == id,
                  "the record names another id");
    const QJsonObject form = record.value(QStringLiteral("form")).toObject();
    for (const char *name : {"email", "ticket", "subject", "problem", "standalone"}) {
        ZP_FUZZ_CHECK(form.value(QLatin1String(name)).toString().toUtf8().toStdString()
                          == parts.at(name),
                      "a text part was stored otherwise than sent");
    }
    const QJsonObject query = record.value(QStringLiteral("query")).toObject();
    for (const char *name : {"action", "jp", "os", "version", "email", "name", "appid"}) {
        ZP_FUZZ_CHECK(query.value(QLatin1String(name)).toString().toUtf8().toStdString()
                          == valueOf(head.query, name),
                      "a query field was stored otherwise than sent");
    }
    ZP_FUZZ_CHECK(valueOf(head.query, "action") == "jump"
                      && valueOf(head.query, "jp") == "getsupport"
                      && valueOf(head.query, "appid") == "qzc",
                  "a request for another page was accepted");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static Service service;
    char pattern[] = "supportcourier-fuzz-spool-XXXXXX";
    std::string writable = (scratchFolder() / pattern).string();
    if (!::mkdtemp(writable.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    service.root = writable;
    service.spool = std::make_unique<RequestSpool>(service.root);
    service.limits.maxBodyBytes = maxBytes;
    std::string error;
    if (!service.spool->prepare(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    g_service = &service;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(g_service->root, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    RequestHead head;
    std::string body;
    if (!splitHead(input, head, body))
        return 0;
    const fs::path root = g_service->root;
    const std::size_t before = spoolEntries(root);

    const Answer pieces = run(head, body, true);
    if (pieces.status == 200)
        fs::remove_all(root / pieces.text.substr(3));
    const Answer whole = run(head, body, false);
    ZP_FUZZ_CHECK(spoolEntries(root / ".incoming") == 0, "a request was left half-assembled");
    ZP_FUZZ_CHECK(pieces.status == whole.status, "the body's pieces changed the answer");
    if (whole.status != 200) {
        if (std::getenv("ZP_FUZZ_VERBOSE"))
            std::fprintf(stderr, "status %d: %s\n", whole.status, whole.text.c_str());
        ZP_FUZZ_CHECK(pieces.text == whole.text, "the body's pieces changed the refusal");
        ZP_FUZZ_CHECK(spoolEntries(root) == before, "a refused request changed the spool");
        // A refusal is the client's fault (4xx), never the service's (5xx).
        ZP_FUZZ_CHECK(whole.status >= 400 && whole.status < 500, "an answer that is no refusal");
        ZP_FUZZ_CHECK(whole.text.rfind("ERROR ", 0) == 0, "a refusal without an ERROR body");
        return 0;
    }
    ZP_FUZZ_CHECK(spoolEntries(root) == before + 1,
                  "an accepted request did not add exactly one folder");
    ZP_FUZZ_CHECK(whole.text.rfind("OK ", 0) == 0 && whole.text.size() > 3,
                  "an accepted request was not answered OK <id>");
    const std::string id = whole.text.substr(3);
    checkStored(id, head, body);
    std::error_code ignored;
    fs::remove_all(root / id, ignored);
    return 0;
}
