#include "service/supportserver.h"

#include "service/idempotencykeys.h"
#include "service/requestspool.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gnutls/gnutls.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace supportservice {

namespace {

// The engine's memory for one connection: the request head (64 KiB at most, answered with 431
// beyond that) must fit in it whole, with room for the engine's own records of the header lines.
constexpr std::size_t connectionMemory = 128 * 1024;
// Connections over the limit that may still be open for a moment after they were cut to make
// room for a newcomer.
constexpr unsigned int evictedHeadroom = 64;
// Answers are a line long; a client that does not take one in this time is gone.
constexpr unsigned int answerTimeoutSeconds = 10;
constexpr unsigned int archiveWorkers = 2;
// How often expired Idempotency-Keys are swept away, and how often the clients of the
// archive checks under way are looked at.
constexpr std::chrono::hours keySweepInterval{1};
constexpr std::chrono::milliseconds housekeepingInterval{250};
// What a client turned away for its address's share is told to wait.
constexpr int busyRetryAfterSeconds = 30;

bool readWholeFile(const std::string &path, std::string &content)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    content = text.str();
    return !file.bad();
}

} // namespace

// What travels with one request through the engine's callbacks.
struct SupportServer::Exchange
{
    std::string uri; // as the request line has it, before the engine decodes it
    std::unique_ptr<SupportRequest> request;
    std::optional<Answer> answer; // once known
    bool queued = false;
    bool sent = false;
    // While its archive check waits or runs: the client's address group and socket, and
    // whether the check is to end early (the client went away, or the service stops).
    std::string group;
    int fd = -1;
    std::atomic<bool> abandon{false};
};

namespace {

// The group a client address counts in for the fair share: an IPv4 address alone (a mapped one
// too), an IPv6 address by its /64.
std::string addressGroup(const std::string &address)
{
    in6_addr v6{};
    if (::inet_pton(AF_INET6, address.c_str(), &v6) != 1)
        return address;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, v6.s6_addr + 12, text, sizeof text);
        return text;
    }
    std::fill(v6.s6_addr + 8, v6.s6_addr + 16, 0);
    char text[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET6, &v6, text, sizeof text);
    return std::string(text) + "/64";
}

// The path and query of a request target: an absolute-form target without its
// "scheme://authority".
std::string withoutSchemeAndAuthority(const std::string &target)
{
    const std::size_t scheme = target.find("://");
    if (target.empty() || target.front() == '/' || scheme == std::string::npos)
        return target;
    const std::string name = target.substr(0, scheme);
    if (::strcasecmp(name.c_str(), "http") != 0 && ::strcasecmp(name.c_str(), "https") != 0)
        return target;
    const std::size_t path = target.find('/', scheme + 3);
    return path == std::string::npos ? std::string("/") : target.substr(path);
}

// The client closed its end or the connection broke: nobody waits for the answer any more.
bool clientGone(int fd)
{
    if (fd < 0)
        return false;
    pollfd watched{fd, POLLRDHUP, 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

} // namespace

struct SupportServer::Callbacks
{
    static MHD_Result admit(void *server, const sockaddr *address, socklen_t)
    {
        return static_cast<SupportServer *>(server)->m_watch.admit(address) ? MHD_YES : MHD_NO;
    }

    static gnutls_session_t tlsSession(MHD_Connection *connection)
    {
        const MHD_ConnectionInfo *info
            = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_GNUTLS_SESSION);
        return info ? static_cast<gnutls_session_t>(info->tls_session) : nullptr;
    }

    static void connectionEvent(void *serverPointer,
                                MHD_Connection *connection,
                                void **socketContext,
                                MHD_ConnectionNotificationCode event)
    {
        auto *server = static_cast<SupportServer *>(serverPointer);
        ConnectionWatch &watch = server->m_watch;
        // The engine has freed the TLS session by the time it reports the end.
        if (event == MHD_CONNECTION_NOTIFY_CLOSED) {
            watch.closed(connection);
            return;
        }
        const gnutls_session_t session
            = server->m_certificatePem.empty() ? nullptr : tlsSession(connection);
        const MHD_ConnectionInfo *fd
            = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const MHD_ConnectionInfo *address
            = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        watch.opened(connection,
                     fd ? fd->connect_fd : -1,
                     address ? address->client_addr : nullptr,
                     session != nullptr);
        if (session) {
            // The handshake's steps reach the watch; the engine keeps the session's pointer to
            // the connection, the connection's context leads back to this server.
            *socketContext = server;
            gnutls_handshake_set_hook_function(
                session, GNUTLS_HANDSHAKE_ANY, GNUTLS_HOOK_BOTH, &Callbacks::handshakeStep);
        }
    }

    static ConnectionWatch *watchOf(MHD_Connection *connection)
    {
        const MHD_ConnectionInfo *context
            = connection ? MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)
                         : nullptr;
        return context && context->socket_context
                   ? &static_cast<SupportServer *>(context->socket_context)->m_watch
                   : nullptr;
    }

    // Called by GnuTLS inside the engine's handshake before and after each message is handled
    // (when): before, an incoming one has arrived whole.
    static int handshakeStep(gnutls_session_t session,
                             unsigned int type,
                             unsigned int when,
                             unsigned int incoming,
                             const gnutls_datum_t *)
    {
        using Handshake = ConnectionWatch::Handshake;
        const bool before = when == GNUTLS_HOOK_PRE;
        std::optional<Handshake> step;
        if (before && incoming && type == GNUTLS_HANDSHAKE_CLIENT_HELLO)
            step = Handshake::Greeted;
        else if (before && !incoming && type == GNUTLS_HANDSHAKE_SERVER_HELLO)
            step = Handshake::Answered;
        else if (!before && incoming && type == GNUTLS_HANDSHAKE_FINISHED)
            step = Handshake::Done;
        auto *connection = static_cast<MHD_Connection *>(gnutls_session_get_ptr(session));
        if (ConnectionWatch *watch = step ? watchOf(connection) : nullptr)
            watch->handshakeReached(connection, *step);
        return 0;
    }

    static MHD_Result
    respond(SupportServer &server, MHD_Connection *connection, Exchange &exchange, Answer answer)
    {
        if (answer.status != 200)
            exchange.request->discardUpload();
        const std::string body = answer.text + "\n";
        MHD_Response *response = MHD_create_response_from_buffer(
            body.size(), const_cast<char *>(body.data()), MHD_RESPMEM_MUST_COPY);
        if (!response)
            return MHD_NO;
        MHD_add_response_header(response, "Content-Type", "text/plain; charset=utf-8");
        // One request a connection: the answer ends it, also when a body is left unread.
        MHD_add_response_header(response, "Connection", "close");
        if (answer.status == 405)
            MHD_add_response_header(response, "Allow", "POST");
        if (answer.retryAfterSeconds > 0)
            MHD_add_response_header(
                response, "Retry-After", std::to_string(answer.retryAfterSeconds).c_str());
        const MHD_Result queued
            = MHD_queue_response(connection, static_cast<unsigned int>(answer.status), response);
        MHD_destroy_response(response);
        MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT, answerTimeoutSeconds);
        server.m_watch.bodyEnded(connection);
        exchange.answer = std::move(answer);
        exchange.sent = true;
        return queued;
    }

    // Made for every request the engine starts to read, and freed by completed(): the raw
    // URI is kept because the engine's own reading of the query turns every '+' into a blank,
    // which would change an address such as anna+zephane@example.org.
    static void *uriReceived(void *, const char *uri, MHD_Connection *)
    {
        auto exchange = std::make_unique<Exchange>();
        exchange->uri = uri ? uri : "";
        return exchange.release();
    }

    static RequestHead head(MHD_Connection *connection,
                            const char *url,
                            const std::string &uri,
                            const char *method,
                            const char *version)
    {
        RequestHead head;
        head.method = method;
        head.version = version;
        // An absolute-form target (RFC 9112, 3.2.2) names the same page as its path.
        head.path = withoutSchemeAndAuthority(url);
        const auto collect = [](void *into,
                                MHD_ValueKind,
                                const char *key,
                                size_t keySize,
                                const char *value,
                                size_t valueSize) -> MHD_Result {
            static_cast<NameValues *>(into)->emplace_back(
                std::string(key, keySize), value ? std::string(value, valueSize) : std::string());
            return MHD_YES;
        };
        MHD_get_connection_values_n(connection, MHD_HEADER_KIND, collect, &head.headers);
        const std::string target = withoutSchemeAndAuthority(uri);
        if (const std::size_t query = target.find('?'); query != std::string::npos)
            head.query = parseQuery(std::string_view(target).substr(query + 1));
        // The head's size as sent, near enough: request line, header lines, blank line.
        head.headBytes = head.method.size() + head.path.size() + std::strlen(version) + 4 + 2;
        for (const auto &[name, value] : head.query)
            head.headBytes += name.size() + value.size() + 2;
        for (const auto &[name, value] : head.headers)
            head.headBytes += name.size() + value.size() + 4;
        const MHD_ConnectionInfo *address
            = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        if (address && address->client_addr) {
            char text[INET6_ADDRSTRLEN] = {};
            char port[8] = {};
            const socklen_t length = address->client_addr->sa_family == AF_INET6
                                         ? sizeof(sockaddr_in6)
                                         : sizeof(sockaddr_in);
            if (::getnameinfo(address->client_addr,
                              length,
                              text,
                              sizeof text,
                              port,
                              sizeof port,
                              NI_NUMERICHOST | NI_NUMERICSERV)
                == 0) {
                head.clientAddress = text;
                head.clientPort = std::atoi(port);
            }
        }
        return head;
    }

    static MHD_Result request(void *serverPointer,
                              MHD_Connection *connection,
                              const char *url,
                              const char *method,
                              const char *version,
                              const char *data,
                              size_t *size,
                              void **context)
    {
        SupportServer &server = *static_cast<SupportServer *>(serverPointer);
        auto *exchange = static_cast<Exchange *>(*context);
        if (!exchange)
            return MHD_NO;
        if (!exchange->request) {
            exchange->request = std::make_unique<SupportRequest>(
                server.m_spool,
                server.m_supportLimits,
                head(connection, url, exchange->uri, method, version));
            server.m_watch.headReceived(connection);
            if (std::optional<Answer> refused = exchange->request->begin())
                return respond(server, connection, *exchange, std::move(*refused));
            return MHD_YES;
        }
        if (exchange->sent)
            return MHD_YES;
        if (*size > 0) {
            exchange->request->receive(data, *size);
            server.m_watch.bodyReceived(connection, *size);
            *size = 0;
            return MHD_YES;
        }
        if (exchange->answer)
            return respond(server, connection, *exchange, std::move(*exchange->answer));
        if (!exchange->queued) {
            exchange->queued = true;
            server.m_watch.bodyEnded(connection);
            if (std::optional<Answer> refused = exchange->request->refusalBeforeArchive())
                return respond(server, connection, *exchange, std::move(*refused));
            if (!server.enqueue(connection, exchange)) {
                Answer busy = Answer::refused(
                    {503,
                     "the service is busy with this address's requests, please send again later"});
                busy.internal = "more than "
                                + std::to_string(server.m_supportLimits.maxQueuedPerAddress)
                                + " archive checks waiting for " + exchange->group;
                busy.retryAfterSeconds = busyRetryAfterSeconds;
                return respond(server, connection, *exchange, std::move(busy));
            }
        }
        return MHD_YES;
    }

    static void
    completed(void *serverPointer, MHD_Connection *, void **context, MHD_RequestTerminationCode how)
    {
        SupportServer &server = *static_cast<SupportServer *>(serverPointer);
        std::unique_ptr<Exchange> exchange(static_cast<Exchange *>(*context));
        *context = nullptr;
        // A request the engine refused before its head was complete never reached us.
        if (!exchange || !exchange->request)
            return;
        if (exchange->answer) {
            Answer answer = std::move(*exchange->answer);
            // Its archive check ended, but the client went away before the answer left.
            if (!exchange->sent) {
                answer.internal += std::string(answer.internal.empty() ? "" : "; ")
                                   + "not sent: the connection ended first";
            }
            server.m_logger(exchange->request->logLine(answer));
            return;
        }
        // The client went away, or was cut off, before its answer.
        Answer unanswered{400, "-", std::string()};
        unanswered.internal = "no answer: the connection ended after "
                              + std::to_string(exchange->request->bodyBytes()) + " body bytes";
        if (how == MHD_REQUEST_TERMINATED_DAEMON_SHUTDOWN)
            unanswered.internal += " (the service stopped)";
        server.m_logger(exchange->request->logLine(unanswered));
    }

    static void engineMessage(void *serverPointer, const char *format, va_list arguments)
    {
        // The engine says this of every handshake that did not complete, whatever the cause,
        // without the peer: the connection watch logs each such handshake with both.
        if (std::strstr(format, "handshake message out of context"))
            return;
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        std::string line = text;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        static_cast<SupportServer *>(serverPointer)->m_logger("supportcourier-service: " + line);
    }
};

SupportServer::SupportServer(const RequestSpool &spool,
                             SupportLimits supportLimits,
                             ConnectionLimits connectionLimits,
                             Logger logger)
    : m_spool(spool)
    , m_supportLimits(supportLimits)
    , m_logger(logger)
    , m_watch(connectionLimits, logger)
{
    m_supportLimits.storedKeys = &m_storedKeys;
}

void SupportServer::sweepKeys()
{
    // Expired keys go here, away from the requests' way; the count taken is what the cap on
    // keys is judged by until the next sweep.
    const IdempotencyKeys keys(m_spool.root() / ".keys");
    std::string problem;
    if (keys.prepare(problem))
        m_storedKeys = keys.expire();
    if (!problem.empty() && m_logger)
        m_logger("supportcourier-service: keys not swept: " + problem);
}

void SupportServer::keepHouse()
{
    auto nextSweep = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        for (Exchange *exchange : m_running) {
            if (!exchange->abandon && clientGone(exchange->fd))
                exchange->abandon = true;
        }
        if (std::chrono::steady_clock::now() >= nextSweep) {
            lock.unlock();
            sweepKeys();
            lock.lock();
            nextSweep = std::chrono::steady_clock::now() + keySweepInterval;
        }
        m_houseWake.wait_for(lock, housekeepingInterval, [this] { return m_stopping.load(); });
    }
}

SupportServer::~SupportServer()
{
    if (m_daemon)
        stop(std::chrono::seconds(0));
}

bool SupportServer::useCertificate(const std::string &certificateFile,
                                   const std::string &keyFile,
                                   std::string &error)
{
    std::string certificate;
    std::string key;
    if (!readWholeFile(certificateFile, certificate)) {
        error = "cannot load the certificate " + certificateFile;
        return false;
    }
    if (!readWholeFile(keyFile, key)) {
        error = "cannot load the key " + keyFile;
        return false;
    }
    gnutls_certificate_credentials_t credentials = nullptr;
    if (gnutls_certificate_allocate_credentials(&credentials) != GNUTLS_E_SUCCESS) {
        error = "cannot set up TLS";
        return false;
    }
    const gnutls_datum_t certificateData{reinterpret_cast<unsigned char *>(certificate.data()),
                                         static_cast<unsigned int>(certificate.size())};
    const gnutls_datum_t keyData{reinterpret_cast<unsigned char *>(key.data()),
                                 static_cast<unsigned int>(key.size())};
    const int loaded = gnutls_certificate_set_x509_key_mem(
        credentials, &certificateData, &keyData, GNUTLS_X509_FMT_PEM);
    gnutls_certificate_free_credentials(credentials);
    if (loaded < 0) {
        error = "cannot load the certificate " + certificateFile + " with the key " + keyFile + ": "
                + gnutls_strerror(loaded);
        return false;
    }
    m_certificatePem = std::move(certificate);
    m_keyPem = std::move(key);
    return true;
}

bool SupportServer::setTlsPriorities(const std::string &priorities, std::string &error)
{
    gnutls_priority_t checked = nullptr;
    const char *wrong = nullptr;
    const int result = gnutls_priority_init(&checked, priorities.c_str(), &wrong);
    if (result < 0) {
        error = "the TLS priorities are not valid"
                + (wrong ? " at \"" + std::string(wrong) + "\"" : std::string()) + ": "
                + gnutls_strerror(result);
        return false;
    }
    gnutls_priority_deinit(checked);
    m_tlsPriorities = priorities;
    return true;
}

// The listening socket on the first of address's addresses that takes it; the port it is
// bound to, or 0 with error set.
int SupportServer::listenOn(const std::string &address, int port, std::string &error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    if (const int failure = ::getaddrinfo(address.c_str(), service.c_str(), &hints, &found)) {
        error = "cannot resolve " + address + ": " + ::gai_strerror(failure);
        return 0;
    }
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    int boundPort = 0;
    for (addrinfo *candidate = found; candidate && m_listener < 0; candidate = candidate->ai_next) {
        const int fd = ::socket(candidate->ai_family,
                                candidate->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                candidate->ai_protocol);
        if (fd < 0)
            continue;
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, candidate->ai_addr, candidate->ai_addrlen) != 0
            || ::listen(fd, SOMAXCONN) != 0) {
            error = std::strerror(errno);
            ::close(fd);
            continue;
        }
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &length);
        boundPort = bound.ss_family == AF_INET6
                        ? ntohs(reinterpret_cast<const sockaddr_in6 &>(bound).sin6_port)
                        : ntohs(reinterpret_cast<const sockaddr_in &>(bound).sin_port);
        m_listener = fd;
    }
    if (m_listener < 0) {
        if (error.empty())
            error = "no address to listen on";
        return 0;
    }
    return boundPort;
}

int SupportServer::start(const std::string &address, int port, std::string &error)
{
    const int boundPort = listenOn(address, port, error);
    if (boundPort == 0)
        return 0;

    // poll(), not epoll: with epoll, libmicrohttpd 0.9.75 keeps a connection whose TLS handshake
    // waits for the client's next bytes in its list of ready connections (only its own reads
    // clear the mark, and the handshake's reads are GnuTLS's), so its loop runs without
    // waiting for as long as such a connection lives, a processor core for each. With poll()
    // each pass asks the kernel anew and sleeps until a socket is ready.
    unsigned int flags
        = MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    const bool tls = !m_certificatePem.empty();
    if (tls)
        flags |= MHD_USE_TLS;
    const ConnectionLimits &limits = m_watch.limits();
    MHD_OptionItem options[] = {
        // First, so that the engine says nothing on its own before it.
        {MHD_OPTION_EXTERNAL_LOGGER, reinterpret_cast<intptr_t>(&Callbacks::engineMessage), this},
        {MHD_OPTION_LISTEN_SOCKET, m_listener, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT,
         static_cast<intptr_t>(limits.maxConnections + evictedHeadroom),
         nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(connectionMemory), nullptr},
        // A backstop only: the watch keeps the deadlines, to the tenth of a second.
        {MHD_OPTION_CONNECTION_TIMEOUT,
         static_cast<intptr_t>(limits.headDeadline.count() + 1),
         nullptr},
        {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&Callbacks::uriReceived), this},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Callbacks::completed), this},
        {MHD_OPTION_NOTIFY_CONNECTION,
         reinterpret_cast<intptr_t>(&Callbacks::connectionEvent),
         this},
        {tls ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END,
         0,
         const_cast<char *>(m_certificatePem.c_str())},
        {MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char *>(m_keyPem.c_str())},
        {MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char *>(m_tlsPriorities.c_str())},
        {MHD_OPTION_END, 0, nullptr},
    };
    for (unsigned int i = 0; i < archiveWorkers; ++i)
        m_workers.emplace_back([this] { checkArchives(); });
    m_housekeeper = std::thread([this] { keepHouse(); });
    m_daemon = MHD_start_daemon(flags,
                                0,
                                &Callbacks::admit,
                                this,
                                &Callbacks::request,
                                this,
                                MHD_OPTION_ARRAY,
                                options,
                                MHD_OPTION_END);
    if (!m_daemon) {
        error = "the HTTP engine did not start";
        stop(std::chrono::seconds(0));
        return 0;
    }
    return boundPort;
}

bool SupportServer::enqueue(MHD_Connection *connection, Exchange *exchange)
{
    exchange->group = addressGroup(exchange->request->clientAddress());
    const MHD_ConnectionInfo *fd
        = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    exchange->fd = fd ? fd->connect_fd : -1;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        auto &queue = m_queues[exchange->group];
        if (queue.size() >= m_supportLimits.maxQueuedPerAddress)
            return false;
        if (queue.empty())
            m_turns.push_back(exchange->group);
        // Suspended under the lock, before a worker can take it and resume it.
        MHD_suspend_connection(connection);
        queue.emplace_back(connection, exchange);
    }
    m_queued.notify_one();
    return true;
}

void SupportServer::checkArchives()
{
    for (;;) {
        std::pair<MHD_Connection *, Exchange *> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_queued.wait(lock, [this] { return m_stopping || !m_turns.empty(); });
            if (m_turns.empty())
                return;
            const std::string group = m_turns.front();
            m_turns.pop_front();
            auto waiting = m_queues.find(group);
            job = waiting->second.front();
            waiting->second.pop_front();
            if (waiting->second.empty())
                m_queues.erase(waiting);
            else
                m_turns.push_back(group);
            m_running.push_back(job.second);
        }
        Exchange &exchange = *job.second;
        if (m_stopping)
            exchange.abandon = true;
        Answer answer;
        if (clientGone(exchange.fd)) {
            answer = Answer::refused({400, "-"});
            answer.internal = "abandoned: the client went away before its archive was checked";
        } else {
            answer = exchange.request->finish(&exchange.abandon);
            if (answer.status == 200 && m_onFiled)
                m_onFiled();
            if (exchange.abandon && !m_stopping && answer.status != 200)
                answer.internal = "abandoned: the client went away while its archive was checked";
        }
        if (m_stopping && answer.status != 200)
            answer = Answer::refused({503, "the service is stopping; send the request again"});
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_running.erase(std::find(m_running.begin(), m_running.end(), job.second));
        }
        exchange.answer = std::move(answer);
        MHD_resume_connection(job.first);
    }
}

void SupportServer::stop(std::chrono::seconds grace)
{
    if (m_daemon) {
        // The port is free at once; the connections under way may still end well.
        const MHD_socket listener = MHD_quiesce_daemon(m_daemon);
        if (listener != MHD_INVALID_SOCKET)
            ::close(listener);
        m_listener = -1;
        const auto end = std::chrono::steady_clock::now() + grace;
        while (m_watch.openConnections() > 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (Exchange *exchange : m_running)
            exchange->abandon = true;
    }
    m_queued.notify_all();
    m_houseWake.notify_all();
    if (m_housekeeper.joinable())
        m_housekeeper.join();
    // Every suspended connection is resumed with its answer before the engine stops.
    for (std::thread &worker : m_workers)
        worker.join();
    m_workers.clear();
    if (m_daemon) {
        m_watch.closeAll("the service is stopping");
        MHD_stop_daemon(m_daemon);
        m_daemon = nullptr;
    }
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
}

} // namespace supportservice
