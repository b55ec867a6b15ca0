#pragma once

// One support request, from the end of its head to its answer: the head's checks, the body
// read as it arrives (text parts in memory, the archive straight into an upload file), then
// the form's and the archive's checks and the filing in the spool. The HTTP engine around it
// (supportserver.h) only hands over the head and the body's pieces and sends the answer; the
// import of a saved request (savedrequest.h) uses the same checks and record.

#include "service/archivecheck.h"
#include "service/multipartreader.h"
#include "service/refusal.h"
#include "service/requestrecord.h"
#include "service/supportform.h"
#include "service/uploadfile.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace supportservice {

class IdempotencyKeys;
class RequestSpool;

struct SupportLimits
{
    ArchiveLimits archive;
    std::uint64_t maxBodyBytes = 64 * 1024 * 1024;
    // All parts but the archive together; they are kept in memory.
    std::size_t maxTextBytes = 4 * 1024 * 1024;
    std::size_t maxHeaderLines = 100;
    std::size_t maxHeadBytes = 64 * 1024;
    // The reverse proxies in front whose X-Real-IP names the client (addresses as text); the
    // header of anyone else is ignored.
    std::vector<std::string> trustedProxies;
    // Archive checks that may wait for one client address (an IPv6 /64 counting as one);
    // beyond them the request is turned away with 503 and Retry-After.
    std::size_t maxQueuedPerAddress = 4;
    // The most Idempotency-Keys kept; at it, a keyed request is turned away (503) rather than
    // filed without its key. storedKeys, when given, is the count the service keeps of them.
    std::size_t maxKeys = 200000;
    std::atomic<std::size_t> *storedKeys = nullptr;
};

// The request head as the engine parsed it.
struct RequestHead
{
    std::string method;
    std::string version; // "HTTP/1.1", "HTTP/1.0"
    std::string path;    // decoded
    NameValues query;    // decoded
    NameValues headers;
    std::size_t headBytes = 0;
    std::string clientAddress;
    int clientPort = 0;
};

// What the client is told: 200 and "OK <id>", or a refusal's status and "ERROR <reason>".
struct Answer
{
    int status = 200;
    std::string text;
    std::string internal;      // for the log only
    int retryAfterSeconds = 0; // sent as Retry-After when not 0

    static Answer refused(const Refusal &refusal);
};

class SupportRequest final
{
public:
    SupportRequest(const RequestSpool &spool, const SupportLimits &limits, RequestHead head);
    ~SupportRequest();
    SupportRequest(const SupportRequest &) = delete;
    SupportRequest &operator=(const SupportRequest &) = delete;

    // Judged on the head alone: an answer now, before any of the body is read, or nothing to
    // go on with the body.
    std::optional<Answer> begin();

    // Who sent the request: the address in X-Real-IP when the peer is a trusted proxy, the
    // peer's otherwise.
    std::string clientAddress() const;
    // A piece of the body. A refusal found on the way is kept for the answer; the rest of the
    // body is then only counted, neither parsed nor kept.
    void receive(const char *data, std::size_t size);
    // The body ended: a refusal that needs no look into the archive (the body's form, its
    // parts), or nothing when only the archive check is left.
    std::optional<Answer> refusalBeforeArchive() const;
    // The answer a request with key and digest gets from the keys filed already, if any.
    std::optional<Answer> answerOfKey(const IdempotencyKeys &filedKeys,
                                      const std::string &key,
                                      const std::string &digest) const;
    // The body ended: the form's checks, the archive's (which inflate it: keep this off the
    // event loop) and the filing. stop ends the archive check early.
    Answer finish(const std::atomic<bool> *stop = nullptr);

    // The answer is a refusal: the upload file goes before the client hears of it.
    void discardUpload();

    const RequestHead &head() const { return m_head; }
    std::uint64_t bodyBytes() const { return m_bodyBytes; }
    // One line for the service's log, without the line break.
    std::string logLine(const Answer &answer) const;

private:
    Verdict checkHead() const;
    Verdict partBegins(const std::string &name, const std::string &filename);
    Verdict partData(const char *data, std::size_t size);

    const RequestSpool &m_spool;
    const SupportLimits &m_limits;
    RequestHead m_head;
    std::unique_ptr<MultipartReader> m_reader;
    std::optional<Refusal> m_refusal;
    ReceivedForm m_form;
    std::unique_ptr<UploadFile> m_upload;
    bool m_uploadTaken = false;
    std::size_t m_textBytes = 0;
    std::uint64_t m_bodyBytes = 0;
};

// The value of a request header (case-insensitive), and how many it has.
std::size_t headerCount(const NameValues &headers, const char *name);
std::string headerValue(const NameValues &headers, const char *name);

// The service's page, /zp-service/<two letters>.html; its language, or empty for another path.
std::string servicePageLanguage(const std::string &path);

} // namespace supportservice
