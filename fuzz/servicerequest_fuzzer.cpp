// The local service's request handling on raw requests: each input is one HTTP request as
// it arrives on the connection, read by the HTTP library's own parser and answered by the
// service's routes, storing into a real spool folder. Whatever the bytes:
//  - the answer is 200 with the body "OK <id>", or a refusal: a 4xx status with a body
//    beginning "ERROR" (a 5xx would be the service's own failure);
//  - a 200 stores exactly one complete request, whose record and archive hold what the
//    request carried, and only a request of the rules gets one: the six parts once each, the
//    query fields, an address of the tool's rule. The service reads the body as it arrives;
//    the parts are checked against the library's reading of the whole body at once;
//  - any other answer leaves the spool as it was, with nothing half-assembled.

#include "fuzz/emailreference.h"
#include "fuzz/fuzzsupport.h"
#include "requestspool.h"
#include "supportrequest.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstring>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The request's bytes as the connection would deliver them; the answer is collected.
class BufferStream final : public httplib::Stream
{
public:
    BufferStream(const std::uint8_t *data, std::size_t size)
        : m_data(reinterpret_cast<const char *>(data))
        , m_size(size)
    {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char *ptr, std::size_t size) override
    {
        const std::size_t count = std::min(size, m_size - m_position);
        std::memcpy(ptr, m_data + m_position, count);
        m_position += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char *ptr, std::size_t size) override
    {
        m_written.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        ip = "127.0.0.1";
        port = 50000;
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        ip = "127.0.0.1";
        port = 8443;
    }
    socket_t socket() const override { return 0; }

    const std::string &written() const { return m_written; }

private:
    const char *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
    std::string m_written;
};

class FuzzServer final : public httplib::Server
{
public:
    bool handle(httplib::Stream &stream)
    {
        bool closed = false;
        return process_request(stream, true, closed, nullptr);
    }
};

// The service reads the body part by part as it arrives. What it accepted is held against
// the library's other reading, the whole body at once into Request::files.
class WholeBodyReader final : public httplib::Server
{
public:
    WholeBodyReader()
    {
        set_payload_max_length(64 * 1024);
        Post(".*", [this](const httplib::Request &request, httplib::Response &response) {
            m_request = request;
            m_read = true;
            response.set_content("read", "text/plain");
        });
    }
    // The request as read whole, or nothing when the library could not read it so.
    const httplib::Request *read(const std::uint8_t *data, std::size_t size)
    {
        m_read = false;
        m_request = httplib::Request();
        BufferStream stream(data, size);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        return m_read ? &m_request : nullptr;
    }

private:
    httplib::Request m_request;
    bool m_read = false;
};

struct Logged
{
    bool called = false;
    int status = 0;
    std::string body;
    bool encoded = false;
    httplib::Request request;
};

constexpr std::size_t maxBytes = 64 * 1024;

struct Service
{
    fs::path root;
    std::unique_ptr<RequestSpool> spool;
    FuzzServer server;
    WholeBodyReader wholeBody;
    Logged logged;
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

bool holdsOnce(const httplib::Request &request, const char *name)
{
    return request.files.count(name) == 1;
}

void checkStored(const std::string &id,
                 const httplib::Request &request,
                 const httplib::Request &whole)
{
    const fs::path folder = g_service->root / id;
    ZP_FUZZ_CHECK(fs::is_directory(folder), "the accepted request has no folder");
    ZP_FUZZ_CHECK(spoolEntries(folder) == 2, "the request folder does not hold two files");

    const auto part = [&](const char *name) -> const httplib::MultipartFormData & {
        return whole.files.find(name)->second;
    };
    const QByteArray archive = fileBytes(folder / "archive.zip");
    ZP_FUZZ_CHECK(archive.toStdString() == part("zip").content,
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
                          == part(name).content,
                      "a text part was stored otherwise than sent");
    }
    const QJsonObject query = record.value(QStringLiteral("query")).toObject();
    for (const char *name : {"action", "jp", "os", "version", "email", "name", "appid"}) {
        ZP_FUZZ_CHECK(query.value(QLatin1String(name)).toString().toUtf8().toStdString()
                          == request.get_param_value(name),
                      "a query field was stored otherwise than sent");
    }
    ZP_FUZZ_CHECK(record.value(QStringLiteral("archive"))
                          .toObject()
                          .value(QStringLiteral("bytes"))
                          .toInteger()
                      == static_cast<qint64>(part("zip").content.size()),
                  "the record gives another archive size");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static Service service;
    char pattern[] = "supportcourier-fuzz-spool-XXXXXX";
    const std::string base = (scratchFolder() / pattern).string();
    std::string writable = base;
    if (!::mkdtemp(writable.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    service.root = writable;
    service.spool = std::make_unique<RequestSpool>(service.root);
    std::string error;
    if (!service.spool->prepare(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    service.server.set_payload_max_length(maxBytes);
    installSupportRoutes(service.server, *service.spool);
    service.server.set_logger(
        [](const httplib::Request &request, const httplib::Response &response) {
            Logged &logged = g_service->logged;
            ZP_FUZZ_CHECK(!logged.called, "one request was logged twice");
            logged.called = true;
            logged.status = response.status;
            logged.body = response.body;
            logged.encoded = response.has_header("Content-Encoding");
            logged.request = request;
        });
    g_service = &service;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(g_service->root, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Service &service = *g_service;
    service.logged = Logged();
    const std::size_t before = spoolEntries(service.root);

    BufferStream stream(data, size);
    service.server.handle(stream);

    const Logged &logged = service.logged;
    const std::size_t after = spoolEntries(service.root);
    ZP_FUZZ_CHECK(spoolEntries(service.root / ".incoming") == 0,
                  "a request was left half-assembled");
    if (!logged.called) {
        // Nothing to answer (no request line): nothing may have been stored either.
        ZP_FUZZ_CHECK(after == before, "a request without an answer was stored");
        return 0;
    }

    // An interim "100 Continue" (the request asked for it) may come before the answer.
    std::string written = stream.written();
    while (written.rfind("HTTP/1.1 1", 0) == 0 && written.find("\r\n\r\n") != std::string::npos)
        written.erase(0, written.find("\r\n\r\n") + 4);
    ZP_FUZZ_CHECK(written.rfind("HTTP/1.1 " + std::to_string(logged.status) + " ", 0) == 0,
                  "the status line differs from the logged status");

    if (logged.status != 200) {
        if (std::getenv("ZP_FUZZ_VERBOSE"))
            std::fprintf(stderr, "status %d: %s\n", logged.status, logged.body.c_str());
        ZP_FUZZ_CHECK(after == before, "a refused request changed the spool");
        // A refusal is the client's fault (4xx), never the service's (5xx) and never a
        // success of another kind.
        ZP_FUZZ_CHECK(logged.status >= 400 && logged.status < 500, "an answer that is no refusal");
        ZP_FUZZ_CHECK(logged.encoded || logged.body.rfind("ERROR ", 0) == 0,
                      "a refusal without an ERROR body");
        return 0;
    }

    ZP_FUZZ_CHECK(after == before + 1, "an accepted request did not add exactly one folder");
    const httplib::Request &request = logged.request;
    const httplib::Request *whole = service.wholeBody.read(data, size);
    ZP_FUZZ_CHECK(whole, "an accepted request does not read as a whole body");
    for (const char *name : {"email", "ticket", "subject", "problem", "standalone", "zip"})
        ZP_FUZZ_CHECK(holdsOnce(*whole, name), "a request without its six parts was accepted");
    ZP_FUZZ_CHECK(whole->files.size() == 6, "a request with more parts was accepted");
    ZP_FUZZ_CHECK(request.get_param_value("action") == "jump"
                      && request.get_param_value("jp") == "getsupport"
                      && request.get_param_value("appid") == "qzc",
                  "a request for another page was accepted");
    ZP_FUZZ_CHECK(zpfuzz::referenceEmail(whole->files.find("email")->second.content),
                  "an address outside the rule was accepted");

    std::string id;
    if (!logged.encoded) {
        ZP_FUZZ_CHECK(logged.body.rfind("OK ", 0) == 0 && logged.body.size() > 4
                          && logged.body.back() == '\n',
                      "an accepted request was not answered OK <id>");
        id = logged.body.substr(3, logged.body.size() - 4);
    } else {
        // The answer was compressed for the client: find the new folder instead.
        std::error_code ignored;
        for (const auto &entry : fs::directory_iterator(service.root, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name != ".incoming")
                id = name;
        }
    }
    checkStored(id, request, *whole);
    std::error_code ignored;
    fs::remove_all(service.root / id, ignored);
    return 0;
}
