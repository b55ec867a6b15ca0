/*
 * Accepts TCP connections on one listening socket, admits each under a per-address cap and a total
 * cap, and serves each one on a detached thread of its own. That thread does the optional TLS
 * handshake, then wraps the descriptor in ConnectionStream, which enforces the head deadline, the
 * head size and line limits, and the body silence and rate rules while the request handler reads
 * and answers through cpp-httplib. m_mutex guards m_connections, m_perAddress, m_lastRefusalLog
 * and m_stopping. stop writes a byte to the wake pipe to end run's poll, and the destructor waits
 * until every admitted connection has been released.
 */
#include "connectionserver.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Per thread, because each connection has a thread of its own: ConnectionStream sets it and the
// handler reads it back through requestHeadOverLimit on that same thread. serve clears it before
// and after the request.
thread_local bool t_headOverLimit = false;

// stop reads a connection's phase from another thread so it cuts only those still in Handshake or
// Head, which is why Connection holds it as an atomic.
enum class Phase { Handshake, Head, Body, Done };

// Waits until fd is ready for events or the deadline passes.
bool waitUntil(int fd, short events, Clock::time_point deadline)
{
    // Recomputes the time left on every round, so an EINTR never stretches the deadline. A round's
    // timeout is capped at 60 s to fit poll's int argument, and the loop then simply polls again.
    // POLLERR or POLLHUP also count as ready, so the caller's next read or write meets the error
    // itself.
    for (;;) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Under a millisecond left truncates to 0 and counts as reached.
        if (left.count() <= 0)
            return false;
        pollfd watched{fd, events, 0};
        const int ready
            = ::poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), 60000)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Formats IPv4 or IPv6 numerically and takes the port from network order. Any other family leaves
// an empty string and port 0.
std::string addressText(const sockaddr_storage &address, int &port)
{
    char text[INET6_ADDRSTRLEN] = {};
    port = 0;
    if (address.ss_family == AF_INET) {
        const auto &in = reinterpret_cast<const sockaddr_in &>(address);
        ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto &in6 = reinterpret_cast<const sockaddr_in6 &>(address);
        ::inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        port = ntohs(in6.sin6_port);
    }
    return text;
}

// Used only in log lines, e.g. "180 s" for the default head deadline.
std::string secondsText(std::chrono::seconds seconds)
{
    return std::to_string(seconds.count()) + " s";
}

} // namespace

bool requestHeadOverLimit()
{
    return t_headOverLimit;
}

// Shared between the serving thread and m_connections, so stop can reach fd and phase while serve
// runs. id is the map key, and address is the m_perAddress key that release decrements.
struct ConnectionServer::Connection
{
    std::uint64_t id = 0;
    int fd = -1;
    std::string address;
    int port = 0;
    std::string localAddress;
    int localPort = 0;
    Clock::time_point accepted;
    std::atomic<Phase> phase{Phase::Handshake};
};

namespace {

// The connection as cpp-httplib sees it: reads end at the head's deadline and limits, and in
// the body at too long a silence or too low a rate; writes end after the write timeout.
class ConnectionStream final : public httplib::Stream
{
public:
    // Holds the limits by reference to the server's m_limits. The destructor waits for every
    // connection to be released, so these limits outlive the stream.
    ConnectionStream(int fd,
                     SSL *tls,
                     const ConnectionLimits &limits,
                     Clock::time_point headDeadline,
                     std::string remoteAddress,
                     int remotePort,
                     std::string localAddress,
                     int localPort)
        : m_fd(fd)
        , m_tls(tls)
        , m_limits(limits)
        , m_headDeadline(headDeadline)
        , m_remoteAddress(std::move(remoteAddress))
        , m_remotePort(remotePort)
        , m_localAddress(std::move(localAddress))
        , m_localPort(localPort)
    {}

    // Reached through serve's callback once the handler has the head. From here reads no longer
    // count against the head limits, and the rate clock starts now, so time spent on the head is
    // not charged to the body.
    void endOfHead()
    {
        m_inBody = true;
        m_bodyStart = Clock::now();
    }

    // Why the last read failed, for the log; empty when none did or the client left.
    const std::string &failure() const { return m_failure; }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    // Hands out bytes from m_buffer and refills it when it runs dry. It returns 0 for end of input
    // (the client left, or a head limit was hit) and -1 for a failure recorded in m_failure.
    ssize_t read(char *ptr, std::size_t size) override
    {
        if (size == 0)
            return 0;
        if (!m_inBody) {
            // cpp-httplib reads the head a byte at a time, so what it has been handed so far
            // is exactly the head read so far.
            if (m_headBytes >= m_limits.maxHeadBytes) {
                return headOverLimit();
            }
            // Never hands out more than the head may still take, so m_headBytes stops exactly at
            // maxHeadBytes. E.g. with 65536 allowed and 65535 read, a 100-byte request gets 1 byte
            // and the next read is refused.
            size = std::min(size, m_limits.maxHeadBytes - m_headBytes);
        }
        // fill returns false both for the client's end and for a timeout or rate failure; only the
        // latter sets m_failure and is reported as -1.
        if (m_position == m_filled && !fill())
            return m_failure.empty() ? 0 : -1;

        const std::size_t count = std::min(size, m_filled - m_position);
        std::memcpy(ptr, m_buffer + m_position, count);
        m_position += count;
        if (!m_inBody) {
            m_headBytes += count;
            // With the default 100 header lines, a head may hold 102 newlines: 1 request line, 100
            // headers and the empty line. The 103rd newline ends it.
            m_headLines += static_cast<std::size_t>(std::count(ptr, ptr + count, '\n'));
            // The request line, the header lines and the empty line that ends the head.
            if (m_headLines > m_limits.maxHeaderLines + 2)
                return headOverLimit();
        } else {
            // The running total that fill compares with the bytes owed at minBodyRate.
            m_bodyBytes += count;
        }
        return static_cast<ssize_t>(count);
    }

    // Writes everything or fails. It sends chunks of at most 1 MiB, since SSL_write takes an int,
    // and waits for readiness on the non-blocking socket. One deadline, writeTimeout from the
    // start of the call, covers all chunks, so a client that reads too slowly fails the whole
    // write rather than a single chunk.
    ssize_t write(const char *ptr, std::size_t size) override
    {
        const Clock::time_point deadline = Clock::now() + m_limits.writeTimeout;
        std::size_t done = 0;
        while (done < size) {
            const std::size_t chunk = std::min<std::size_t>(size - done, 1 << 20);
            if (m_tls) {
                const int written = SSL_write(m_tls, ptr + done, static_cast<int>(chunk));
                if (written > 0) {
                    done += static_cast<std::size_t>(written);
                    continue;
                }
                // OpenSSL may need to read before it can write, so the wait is in whichever
                // direction it asks for; any other error ends the write.
                const int error = SSL_get_error(m_tls, written);
                const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                                     : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                                     : 0;
                if (!events || !waitUntil(m_fd, events, deadline))
                    return -1;
            } else {
                // MSG_NOSIGNAL keeps a peer that has gone away from raising SIGPIPE; send fails
                // with EPIPE instead and the write returns -1.
                const ssize_t written = ::send(m_fd, ptr + done, chunk, MSG_NOSIGNAL);
                if (written > 0) {
                    done += static_cast<std::size_t>(written);
                    continue;
                }
                if (written < 0 && errno == EINTR)
                    continue;
                if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)
                    && waitUntil(m_fd, POLLOUT, deadline)) {
                    continue;
                }
                return -1;
            }
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        ip = m_remoteAddress;
        port = m_remotePort;
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        ip = m_localAddress;
        port = m_localPort;
    }
    socket_t socket() const override { return m_fd; }

private:
    ssize_t headOverLimit()
    {
        // An end of input rather than an error: cpp-httplib then still answers, and the
        // answer is made a 431 (requestHeadOverLimit).
        t_headOverLimit = true;
        return 0;
    }

    // Refills m_buffer with a single successful read. In the head, the deadline is the fixed one
    // counted from accept. In the body, each round first checks the rate owed so far and then
    // allows at most bodyGrace of silence from now.
    bool fill()
    {
        m_position = m_filled = 0;
        for (;;) {
            Clock::time_point deadline = m_headDeadline;
            if (m_inBody) {
                const Clock::time_point now = Clock::now();
                const auto elapsed
                    = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_bodyStart);
                const auto grace
                    = std::chrono::duration_cast<std::chrono::milliseconds>(m_limits.bodyGrace);
                // E.g. with 10 s grace and 1024 bytes a second, 25 s into the body the client owes
                // 15000 ms × 1024 / 1000 = 15360 bytes. Any fewer received ends the read with a
                // failure.
                if (elapsed > grace) {
                    const auto owed = static_cast<std::uint64_t>((elapsed - grace).count())
                                      * m_limits.minBodyRate / 1000;
                    if (m_bodyBytes < owed) {
                        m_failure = "the body came slower than "
                                    + std::to_string(m_limits.minBodyRate) + " bytes a second";
                        return false;
                    }
                }
                // The silence window restarts on every round, so each wait is bounded by bodyGrace
                // rather than by one fixed end.
                deadline = now + m_limits.bodyGrace;
            }

            short events = POLLIN;
            if (m_tls) {
                const int got = SSL_read(m_tls, m_buffer, sizeof m_buffer);
                if (got > 0) {
                    m_filled = static_cast<std::size_t>(got);
                    return true;
                }
                const int error = SSL_get_error(m_tls, got);
                // A clean TLS close is end of input. Other fatal TLS errors also leave m_failure
                // empty, so read reports them as end of input too.
                if (error == SSL_ERROR_ZERO_RETURN)
                    return false;
                if (error == SSL_ERROR_WANT_WRITE)
                    events = POLLOUT;
                else if (error != SSL_ERROR_WANT_READ)
                    return false;
            } else {
                const ssize_t got = ::recv(m_fd, m_buffer, sizeof m_buffer, 0);
                if (got > 0) {
                    m_filled = static_cast<std::size_t>(got);
                    return true;
                }
                if (got == 0)
                    return false;
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    return false;
            }
            // A timeout is the only outcome that leaves a failure message. In the head it shares
            // headDeadline with the TLS handshake, because both count from accept.
            if (!waitUntil(m_fd, events, deadline)) {
                m_failure
                    = m_inBody
                          ? "the body paused longer than " + secondsText(m_limits.bodyGrace)
                          : "no complete request head within " + secondsText(m_limits.headDeadline);
                return false;
            }
        }
    }

    int m_fd;
    SSL *m_tls;
    // A reference to the server's limits.
    const ConnectionLimits &m_limits;
    Clock::time_point m_headDeadline;
    std::string m_remoteAddress;
    int m_remotePort;
    std::string m_localAddress;
    int m_localPort;

    bool m_inBody = false;
    Clock::time_point m_bodyStart;
    std::size_t m_headBytes = 0;
    std::size_t m_headLines = 0;
    std::uint64_t m_bodyBytes = 0;
    std::string m_failure;

    // One read's worth of input; the bytes from m_position to m_filled have not yet been handed
    // out.
    char m_buffer[16 * 1024];
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
};

} // namespace

// The wake pipe lets stop interrupt run's poll. If it cannot be made, both ends are -1 and stop
// writes nothing.
ConnectionServer::ConnectionServer(ConnectionLimits limits, RequestHandler handler, Logger logger)
    : m_limits(limits)
    , m_handler(std::move(handler))
    , m_logger(std::move(logger))
{
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        m_wake[0] = m_wake[1] = -1;
}

// Waits with no time limit for every connection thread to release its connection. Those threads
// use m_tls, m_limits, m_logger and m_mutex, so the listener, pipe and TLS context are freed only
// after that.
ConnectionServer::~ConnectionServer()
{
    stop();
    {
        // Threads still at work hold the TLS context; they all end within their deadlines.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_allClosed.wait(lock, [this] { return m_connections.empty(); });
    }
    if (m_listener >= 0)
        ::close(m_listener);
    for (int fd : m_wake) {
        if (fd >= 0)
            ::close(fd);
    }
    SSL_CTX_free(m_tls);
}

// Builds a fresh context and replaces m_tls only once the chain, the key and their match all load,
// so a failed call leaves the previous setting in force. Only TLS 1.2 and later is offered,
// renegotiation is refused, and the server's cipher order wins. serve reads m_tls without the
// lock, so this is meant to be called before run.
bool ConnectionServer::useCertificate(const std::string &certificateFile,
                                      const std::string &keyFile,
                                      std::string &error)
{
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    // Takes the first queued OpenSSL error for the message and clears the rest, so they don't
    // surface in later calls on this thread. It also frees the half-built context; SSL_CTX_free
    // accepts null.
    const auto failed = [&](const std::string &what) {
        const unsigned long code = ERR_get_error();
        char reason[256] = {};
        ERR_error_string_n(code, reason, sizeof reason);
        ERR_clear_error();
        error = what + (code ? std::string(": ") + reason : std::string());
        SSL_CTX_free(context);
        return false;
    };
    if (!context)
        return failed("cannot create the TLS context");
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    if (SSL_CTX_use_certificate_chain_file(context, certificateFile.c_str()) != 1)
        return failed("cannot load the certificate " + certificateFile);
    if (SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        return failed("cannot load the key " + keyFile);
    if (SSL_CTX_check_private_key(context) != 1)
        return failed("the key " + keyFile + " does not belong to the certificate");
    SSL_CTX_free(m_tls);
    m_tls = context;
    return true;
}

int ConnectionServer::listen(const std::string &address, int port, std::string &error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_NUMERICSERV because the service is always a port number, so no service lookup is done.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    if (const int failure = ::getaddrinfo(address.c_str(), service.c_str(), &hints, &found)) {
        error = "cannot resolve " + address + ": " + ::gai_strerror(failure);
        return 0;
    }
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);

    // Keeps the first resolved address that binds and listens. If none does, error holds the last
    // bind or listen failure.
    for (addrinfo *candidate = found; candidate; candidate = candidate->ai_next) {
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
        // The port is read back from the socket, so a request for port 0 returns the port the
        // kernel chose.
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &length);
        int boundPort = 0;
        addressText(bound, boundPort);
        m_listener = fd;
        return boundPort;
    }
    if (error.empty())
        error = "no address to listen on";
    return 0;
}

// The only accepting thread. It wakes for either a new connection or the wake pipe, checks
// m_stopping under the lock on each round, and passes every accepted descriptor to admit.
void ConnectionServer::run()
{
    pollfd watched[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    for (;;) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                break;
        }
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            m_logger("supportcourier-service: waiting for connections failed: "
                     + std::string(std::strerror(errno)));
            break;
        }
        // Any event on the wake pipe means stop was called. The byte is never read, because run
        // ends here.
        if (watched[1].revents)
            break;
        // Take everything that is waiting before polling again.
        for (;;) {
            sockaddr_storage peer{};
            socklen_t length = sizeof peer;
            // The listener is non-blocking, so this inner loop ends with EAGAIN once the queue is
            // empty. Connections get SOCK_NONBLOCK so the stream can bound every read and write
            // with poll.
            const int fd = ::accept4(m_listener,
                                     reinterpret_cast<sockaddr *>(&peer),
                                     &length,
                                     SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                // Out of descriptors: the pending connection stays queued; the open ones
                // end within their deadlines and free some.
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                break;
            }
            int port = 0;
            const std::string address = addressText(peer, port);
            admit(fd, address, port);
        }
    }

    // Calls stop again for the case where run ended on a poll error, so connections still in the
    // handshake or head are cut.
    stop();
    // Requests in their body or being stored get a little time to finish; the rest were cut.
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits at most writeTimeout; any connection still open after that is left for the destructor,
    // which waits without a limit.
    m_allClosed.wait_for(lock, m_limits.writeTimeout, [this] { return m_connections.empty(); });
}

// Safe to call repeatedly: the wake byte is written only the first time, while the cut of
// early-phase connections runs on every call.
void ConnectionServer::stop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_stopping) {
        m_stopping = true;
        if (m_wake[1] >= 0) {
            const char byte = 0;
            [[maybe_unused]] const ssize_t ignored = ::write(m_wake[1], &byte, 1);
        }
    }
    // Connections that have not yet sent their request are cut now; their threads see the
    // end of input. The descriptor is still theirs: it is closed only after it has left
    // m_connections, under this lock.
    for (const auto &entry : m_connections) {
        const Phase phase = entry.second->phase.load();
        // Connections in Body or Done are left alone, so a request under way can still be
        // answered.
        if (phase == Phase::Handshake || phase == Phase::Head)
            ::shutdown(entry.second->fd, SHUT_RDWR);
    }
}

// Counts and registers the connection under the lock, refusing it when stopping, at maxConnections
// in total, or at maxPerAddress from this address. operator[] creates a zero count for an unseen
// address, so a refusal erases it again and the map holds only addresses with open connections.
void ConnectionServer::admit(int fd, const std::string &address, int port)
{
    auto connection = std::make_shared<Connection>();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::size_t &fromAddress = m_perAddress[address];
        const bool full = m_connections.size() >= m_limits.maxConnections;
        if (m_stopping || full || fromAddress >= m_limits.maxPerAddress) {
            if (fromAddress == 0)
                m_perAddress.erase(address);
            ::close(fd);
            if (m_stopping)
                return;
            // One line per address and ten seconds is enough to see a flood in the log.
            const Clock::time_point now = Clock::now();
            auto &last = m_lastRefusalLog[address];
            // A default time_point means nothing has been logged for this address yet.
            if (last == Clock::time_point() || now - last > std::chrono::seconds(10)) {
                last = now;
                m_logger(
                    "supportcourier-service: refusing connections from " + address + ": "
                    + (full ? std::to_string(m_limits.maxConnections) + " open in all"
                            : std::to_string(m_limits.maxPerAddress) + " open from that address"));
            }
            // Bounds the map of log times; clearing it only lets some addresses be logged again
            // sooner.
            if (m_lastRefusalLog.size() > 4096)
                m_lastRefusalLog.clear();
            return;
        }
        // Matched by the decrement in release.
        ++fromAddress;
        connection->id = m_nextId++;
        connection->fd = fd;
        connection->address = address;
        connection->port = port;
        connection->accepted = Clock::now();
        m_connections.emplace(connection->id, connection);
    }

    sockaddr_storage local{};
    socklen_t length = sizeof local;
    // Looked up outside the lock; if it fails, the local address stays empty and its port 0.
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) == 0)
        connection->localAddress = addressText(local, connection->localPort);

    try {
        // The thread holds its own shared_ptr, so the Connection lives until serve returns even
        // after release has removed it from m_connections.
        std::thread([this, connection] { serve(connection); }).detach();
    } catch (const std::system_error &failure) {
        m_logger("supportcourier-service: no thread for a connection from " + address + ": "
                 + failure.what());
        // release closes the descriptor and undoes the counts, just as after a served request.
        release(connection);
    }
}

// Runs on the connection's own thread: the TLS handshake if one is configured, then the handler
// over a ConnectionStream, then a graceful close, and release at the end on every path.
void ConnectionServer::serve(const std::shared_ptr<Connection> &connection)
{
    t_headOverLimit = false;
    // One deadline from accept covers both the handshake and the head. E.g. accepted at t with the
    // default 180 s, the head must be complete by t+180 s however long the handshake took.
    const Clock::time_point headDeadline = connection->accepted + m_limits.headDeadline;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(nullptr, SSL_free);

    bool ready = true;
    if (m_tls) {
        tls.reset(SSL_new(m_tls));
        ready = tls && SSL_set_fd(tls.get(), connection->fd) == 1;
        while (ready) {
            const int result = SSL_accept(tls.get());
            if (result == 1)
                break;
            const int error = SSL_get_error(tls.get(), result);
            const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                                 : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                                 : 0;
            // A fatal handshake error ends the connection without a log line; only a timeout is
            // logged.
            if (!events) {
                ready = false;
            } else if (!waitUntil(connection->fd, events, headDeadline)) {
                ready = false;
                m_logger("supportcourier-service: " + connection->address + ":"
                         + std::to_string(connection->port) + " closed: no TLS handshake within "
                         + secondsText(m_limits.headDeadline));
            }
        }
        // Clears this thread's OpenSSL error queue so a failed handshake leaves nothing behind for
        // later calls.
        ERR_clear_error();
    }

    if (ready) {
        connection->phase = Phase::Head;
        ConnectionStream stream(connection->fd,
                                tls.get(),
                                m_limits,
                                headDeadline,
                                connection->address,
                                connection->port,
                                connection->localAddress,
                                connection->localPort);
        // The callback is how the handler marks the end of the head. From then on stop no longer
        // cuts the connection, and the stream switches to the body rules.
        m_handler(stream, [&] {
            connection->phase = Phase::Body;
            stream.endOfHead();
        });
        if (!stream.failure().empty()) {
            m_logger("supportcourier-service: " + connection->address + ":"
                     + std::to_string(connection->port) + " closed: " + stream.failure());
        }
        connection->phase = Phase::Done;

        // Say goodbye without waiting for the client's; then read what it still sends for a
        // moment, so that an answer given before the end of a body is not lost to a reset.
        if (tls)
            SSL_shutdown(tls.get());
        ::shutdown(connection->fd, SHUT_WR);
        // The linger is bounded by one second and by 4 MiB of discarded data, so a client that
        // keeps sending cannot hold the thread.
        const Clock::time_point lingerEnd = Clock::now() + std::chrono::seconds(1);
        char discard[16 * 1024];
        std::size_t drained = 0;
        while (drained < (4u << 20) && waitUntil(connection->fd, POLLIN, lingerEnd)) {
            const ssize_t got = ::recv(connection->fd, discard, sizeof discard, 0);
            if (got <= 0 && !(got < 0 && errno == EINTR))
                break;
            if (got > 0)
                drained += static_cast<std::size_t>(got);
        }
        ERR_clear_error();
    }
    // The SSL object is freed before release closes the descriptor it was set on.
    tls.reset();
    t_headOverLimit = false;
    release(connection);
}

// Closes the descriptor under m_mutex as it leaves m_connections, so stop, which walks that map
// under the same lock, never shuts down a number that is already closed. The last release wakes
// both run's bounded wait and the destructor.
void ConnectionServer::release(const std::shared_ptr<Connection> &connection)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ::close(connection->fd);
    m_connections.erase(connection->id);
    const auto count = m_perAddress.find(connection->address);
    if (count != m_perAddress.end() && --count->second == 0)
        m_perAddress.erase(count);
    if (m_connections.empty())
        m_allClosed.notify_all();
}
