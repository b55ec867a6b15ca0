#include "service/supportrequest.h"

#include "service/idempotencykeys.h"
#include "service/requestspool.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <filesystem>
#include <limits>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <strings.h>

namespace supportservice {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const Refusal storeFailed{500, "the request could not be stored"};

const Refusal keyStoreBusy{503, "the service is busy, please send again later"};
const Refusal keyUsedElsewhere{422, "the Idempotency-Key was used for another request"};

// What the user sent, as far as every copy of one request carries it alike: the page, the
// query and the text parts, each name and value ended by a NUL. Not the archive: every attempt
// builds it afresh, with new entry times and logs that have grown.
std::string requestDigest(const RequestHead &head, const ReceivedForm &form)
{
    std::string text = head.path;
    text += '\0';
    for (const auto &[name, value] : head.query) {
        text.append(name).append(1, '\0').append(value).append(1, '\0');
    }
    text += '\0';
    for (const ReceivedPart &part : form.parts) {
        if (!part.inFile)
            text.append(part.name).append(1, '\0').append(part.content).append(1, '\0');
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string result;
    for (unsigned int i = 0; i < size; ++i) {
        result += hex[digest[i] >> 4];
        result += hex[digest[i] & 0xf];
    }
    return result;
}

// The longest declared body that is still read (and dropped) before it is refused as too large,
// so that an honest sender hears why: an HTTP client that is still sending does not read an
// answer, and sends the whole body again on a new connection when the first is closed on it.
// At least 16 MiB over the limit, and bodies up to 1 GiB; a longer one is answered from its
// head and the connection closed.
constexpr std::uint64_t drainedExcessBytes = 16 * 1024 * 1024;
constexpr std::uint64_t drainedBodyBytes = std::uint64_t(1) << 30;

} // namespace

Answer Answer::refused(const Refusal &refusal)
{
    return {refusal.status, "ERROR " + refusal.reason, refusal.internal};
}

std::size_t headerCount(const NameValues &headers, const char *name)
{
    return std::size_t(std::count_if(headers.begin(), headers.end(), [name](const auto &header) {
        return ::strcasecmp(header.first.c_str(), name) == 0;
    }));
}

std::string headerValue(const NameValues &headers, const char *name)
{
    const auto found = std::find_if(headers.begin(), headers.end(), [name](const auto &header) {
        return ::strcasecmp(header.first.c_str(), name) == 0;
    });
    return found == headers.end() ? std::string() : found->second;
}

std::string servicePageLanguage(const std::string &path)
{
    static const std::string prefix = "/zp-service/";
    static const std::string suffix = ".html";
    if (path.size() != prefix.size() + 2 + suffix.size() || path.rfind(prefix, 0) != 0
        || path.compare(prefix.size() + 2, suffix.size(), suffix) != 0
        || !isAsciiLetter(path[prefix.size()]) || !isAsciiLetter(path[prefix.size() + 1])) {
        return std::string();
    }
    return path.substr(prefix.size(), 2);
}

SupportRequest::SupportRequest(const RequestSpool &spool,
                               const SupportLimits &limits,
                               RequestHead head)
    : m_spool(spool)
    , m_limits(limits)
    , m_head(std::move(head))
    , m_upload(std::make_unique<UploadFile>(spool.incomingFolder()))
{}

SupportRequest::~SupportRequest() = default;

Verdict SupportRequest::checkHead() const
{
    if (m_head.headers.size() > m_limits.maxHeaderLines || m_head.headBytes > m_limits.maxHeadBytes)
        return Refusal{431, "the request head is larger than this service accepts"};
    // RFC 9112, 3.2: one Host header in an HTTP/1.1 request, and never two.
    const std::size_t hosts = headerCount(m_head.headers, "Host");
    if (hosts > 1 || (hosts == 0 && m_head.version == "HTTP/1.1"))
        return Refusal{400, "the request needs exactly one Host header"};
    if (servicePageLanguage(m_head.path).empty())
        return Refusal{404, "no such page"};
    if (m_head.method != "POST")
        return Refusal{405, "send the request with POST"};

    // The tool always sends the length up front: a body without one could only be measured by
    // reading on, so it is refused before anything of it is read (411 Length Required).
    if (headerCount(m_head.headers, "Transfer-Encoding") > 0)
        return Refusal{411, "send the request with a Content-Length, not in chunks"};
    // A repeated Content-Length, or one that is not a plain number, leaves the end of the body
    // open to interpretation (RFC 9112, 6.3): the engine would take the first and a proxy in
    // front perhaps another.
    const std::size_t lengths = headerCount(m_head.headers, "Content-Length");
    const std::string length = headerValue(m_head.headers, "Content-Length");
    if (lengths > 1
        || (lengths == 1
            && (length.empty() || length.find_first_not_of("0123456789") != std::string::npos))) {
        return Refusal{400, "a repeated or malformed Content-Length"};
    }
    // Too large however many digits it has.
    if (lengths == 1
        && (length.find_first_not_of('0') != std::string::npos
            && (length.size() - length.find_first_not_of('0') > 19
                || std::stoull(length) > m_limits.maxBodyBytes)))
        return Refusal{413,
                       "the request (" + length.substr(length.find_first_not_of('0'))
                           + " bytes) is larger than this service accepts (at most "
                           + std::to_string(m_limits.maxBodyBytes) + " bytes)"};

    const std::string contentType = headerValue(m_head.headers, "Content-Type");
    if (!MultipartReader::boundaryOf(contentType)) {
        return Refusal{400,
                       contentType.rfind("multipart/form-data", 0) == 0
                           ? "the body is multipart/form-data without a valid boundary"
                           : "the body is not multipart/form-data"};
    }
    return checkQuery(m_head.query);
}

std::optional<Answer> SupportRequest::begin()
{
    if (Verdict refused = checkHead()) {
        // A body over the limit is refused all the same, once it has been read and dropped:
        // its sender is still sending when an answer from the head comes, and a connection
        // closed on unread bytes is reset, so it would never hear why (and might send it all
        // again). Nothing of it is kept; a length beyond drainedBodyBytes is answered at once.
        const std::string length = headerValue(m_head.headers, "Content-Length");
        if (refused->status == 413 && !length.empty() && length.size() <= 19
            && std::stoull(length)
                   <= std::max(m_limits.maxBodyBytes + drainedExcessBytes, drainedBodyBytes)) {
            m_refusal = std::move(refused);
            return std::nullopt;
        }
        return Answer::refused(*refused);
    }
    MultipartReader::Sink sink;
    sink.partBegins = [this](const std::string &name, const std::string &filename) {
        return partBegins(name, filename);
    };
    sink.partData = [this](const char *data, std::size_t size) { return partData(data, size); };
    m_reader = std::make_unique<MultipartReader>(
        *MultipartReader::boundaryOf(headerValue(m_head.headers, "Content-Type")), std::move(sink));
    return std::nullopt;
}

Verdict SupportRequest::partBegins(const std::string &name, const std::string &filename)
{
    ReceivedPart part{name, filename, std::string(), false};
    // The first archive goes to disk; anything else counts as text.
    if (name == "zip" && !filename.empty() && !m_uploadTaken) {
        m_uploadTaken = true;
        std::string problem;
        if (!m_upload->open(problem))
            return Refusal{storeFailed.status, storeFailed.reason, problem};
        part.inFile = true;
    }
    m_form.parts.push_back(std::move(part));
    return std::nullopt;
}

Verdict SupportRequest::partData(const char *data, std::size_t size)
{
    ReceivedPart &part = m_form.parts.back();
    if (part.inFile) {
        std::string problem;
        if (!m_upload->write(data, size, problem))
            return Refusal{storeFailed.status, storeFailed.reason, problem};
        return std::nullopt;
    }
    // Whichever bound the bytes cross first, wherever the pieces of the body happen to end.
    const std::size_t textRoom
        = m_limits.maxTextBytes - std::min(m_textBytes, m_limits.maxTextBytes);
    const std::size_t partBound = maxPartBytes(part.name);
    const std::size_t partRoom = partBound == 0
                                     ? std::numeric_limits<std::size_t>::max()
                                     : partBound - std::min(part.content.size(), partBound);
    if (size > textRoom || size > partRoom) {
        if (textRoom <= partRoom)
            return Refusal{413, "the text parts are larger than this service accepts"};
        return partTooLong(part.name);
    }
    m_textBytes += size;
    part.content.append(data, size);
    return std::nullopt;
}

void SupportRequest::discardUpload()
{
    m_upload = std::make_unique<UploadFile>(m_spool.incomingFolder());
}

void SupportRequest::receive(const char *data, std::size_t size)
{
    m_bodyBytes += size;
    if (m_refusal || !m_reader)
        return;
    if (Verdict refused = m_reader->feed(data, size)) {
        m_refusal = std::move(refused);
        // Nothing more is read into it: the text parts go now, the upload file at the end.
        m_form.parts.clear();
    }
}

std::optional<Answer> SupportRequest::refusalBeforeArchive() const
{
    if (m_refusal)
        return Answer::refused(*m_refusal);
    if (!m_reader)
        return Answer::refused({500, "the request was not read"});
    if (Verdict refused = m_reader->finish())
        return Answer::refused(*refused);
    if (Verdict refused = checkForm(m_form))
        return Answer::refused(*refused);
    if (Verdict refused = checkSameAddress(m_head.query, m_form))
        return Answer::refused(*refused);
    // Every copy of one request carries the same key; without one, every copy is a request.
    const std::size_t keys = headerCount(m_head.headers, "Idempotency-Key");
    if (keys > 1
        || (keys == 1
            && !IdempotencyKeys::normalise(headerValue(m_head.headers, "Idempotency-Key"))))
        return Answer::refused({400, "the Idempotency-Key is not a UUID"});
    return std::nullopt;
}

std::optional<Answer> SupportRequest::answerOfKey(const IdempotencyKeys &filedKeys,
                                                  const std::string &key,
                                                  const std::string &digest) const
{
    const std::optional<IdempotencyKeys::Filed> filed = filedKeys.lookup(key);
    if (!filed)
        return std::nullopt;
    std::error_code error;
    if (filed->pending && !std::filesystem::exists(m_spool.root() / filed->id, error)) {
        // Its writer died holding the lock, before the request reached the spool.
        filedKeys.forget(key);
        return std::nullopt;
    }
    if (!filed->digest.empty() && filed->digest != digest)
        return Answer::refused(keyUsedElsewhere);
    return Answer{200, "OK " + filed->id, std::string()};
}

std::string SupportRequest::clientAddress() const
{
    const auto &proxies = m_limits.trustedProxies;
    if (std::find(proxies.begin(), proxies.end(), m_head.clientAddress) == proxies.end())
        return m_head.clientAddress;
    const std::string named = headerValue(m_head.headers, "X-Real-IP");
    // One address, as the proxy writes it; anything else names nobody.
    unsigned char parsed[sizeof(in6_addr)];
    if (headerCount(m_head.headers, "X-Real-IP") != 1
        || (::inet_pton(AF_INET, named.c_str(), parsed) != 1
            && ::inet_pton(AF_INET6, named.c_str(), parsed) != 1))
        return m_head.clientAddress;
    return named;
}

Answer SupportRequest::finish(const std::atomic<bool> *stop)
{
    if (std::optional<Answer> refused = refusalBeforeArchive())
        return *refused;

    // A copy of a request filed already is answered before its archive is looked at.
    const std::optional<std::string> key
        = IdempotencyKeys::normalise(headerValue(m_head.headers, "Idempotency-Key"));
    const IdempotencyKeys filedKeys(m_spool.root() / ".keys");
    const std::string digest = key ? requestDigest(m_head, m_form) : std::string();
    std::string problem;
    if (key) {
        if (digest.empty())
            return Answer::refused({storeFailed.status, storeFailed.reason, "no digest"});
        if (!filedKeys.prepare(problem))
            return Answer::refused({storeFailed.status, storeFailed.reason, problem});
        const IdempotencyKeys::Filing filing = filedKeys.lock(problem);
        if (!filing.locked())
            return Answer::refused({keyStoreBusy.status, keyStoreBusy.reason, problem});
        if (std::optional<Answer> answered = answerOfKey(filedKeys, *key, digest))
            return *answered;
    }

    if (!m_upload->finish(problem))
        return Answer::refused({storeFailed.status, storeFailed.reason, problem});
    const ArchiveCheck archive = checkArchiveFile(m_upload->path(), m_limits.archive, stop);
    if (!archive.passed())
        return Answer::refused({422, "the archive " + archive.problem});

    // Looked up again and filed under one lock, so that of two copies arriving together the
    // one that finishes second finds the first one's id and stores nothing.
    std::optional<IdempotencyKeys::Filing> filing;
    if (key) {
        filing.emplace(filedKeys.lock(problem));
        if (!filing->locked())
            return Answer::refused({keyStoreBusy.status, keyStoreBusy.reason, problem});
        if (std::optional<Answer> answered = answerOfKey(filedKeys, *key, digest))
            return *answered;
        if (m_limits.storedKeys && m_limits.storedKeys->load() >= m_limits.maxKeys)
            return Answer::refused(
                {keyStoreBusy.status,
                 keyStoreBusy.reason,
                 "the key store holds its most keys (" + std::to_string(m_limits.maxKeys) + ")"});
    }

    RequestRecord record;
    record.id = m_spool.newRequestId();
    if (clientAddress() != m_head.clientAddress)
        record.client = {clientAddress(), 0, m_head.clientAddress, std::string()};
    else
        record.client = {m_head.clientAddress, m_head.clientPort, std::string(), std::string()};
    record.language = servicePageLanguage(m_head.path);
    record.query = m_head.query;
    record.form = &m_form;
    record.archiveBytes = m_upload->size();
    record.entries = &archive.entries;
    if (key)
        record.idempotencyKey = *key;
    const auto now = std::chrono::system_clock::now();
    // The key first, as pending: a crash before the request reaches the spool leaves a key
    // that the next filing finds without its request and discards.
    if (key && !filedKeys.record(*key, record.id, problem, now, digest, true))
        return Answer::refused({storeFailed.status, storeFailed.reason, problem});
    if (!m_spool.store(record.id, requestRecordJson(record), m_upload->path(), problem)) {
        if (key)
            filedKeys.forget(*key);
        return Answer::refused({storeFailed.status, storeFailed.reason, problem});
    }
    m_upload->release();
    std::string keyProblem;
    if (key) {
        // Filed already: a pending key whose request is in the spool counts as complete.
        if (!filedKeys.record(*key, record.id, keyProblem, now, digest, false))
            keyProblem = "the Idempotency-Key was not completed: " + keyProblem;
        if (m_limits.storedKeys)
            ++*m_limits.storedKeys;
    }
    return {200, "OK " + record.id, keyProblem};
}

std::string SupportRequest::logLine(const Answer &answer) const
{
    std::string outcome = answer.text.empty() ? std::string("-") : answer.text;
    if (outcome.size() > 160)
        outcome = outcome.substr(0, 160) + "...";
    if (!answer.internal.empty())
        outcome += " (" + answer.internal + ")";
    const std::string length = headerValue(m_head.headers, "Content-Length");
    return utcTimestamp() + ' ' + m_head.clientAddress + ':' + std::to_string(m_head.clientPort)
           + " \"" + m_head.method + ' ' + m_head.path + "\" " + std::to_string(answer.status) + ' '
           + (length.empty() ? std::string("-") : length) + ' ' + outcome;
}

} // namespace supportservice
