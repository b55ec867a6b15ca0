#pragma once

// The service's connections. One thread accepts and does nothing else, so no client can hold
// up the door; it refuses a connection at once when its address, or the service as a whole,
// already has as many open as allowed. Every admitted connection gets a thread of its own, so
// a slow client costs one thread and no one else's time. That thread does the TLS handshake
// and hands the connection, as a stream with deadlines, to cpp-httplib, which reads and answers
// the request: the HTTP itself is never parsed here.
//
// Deadlines tell a person from a flood: the handshake and the request head together may take
// long (the tool's handshake waits while its user reads the certificate question), but one
// address only gets a few such connections; a body has to keep arriving at a minimum rate.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Stream;
}
struct ssl_ctx_st;

struct ConnectionLimits
{
    std::size_t maxConnections = 512;
    std::size_t maxPerAddress = 64;
    // From the accepted connection to the end of the request head, TLS handshake included.
    std::chrono::seconds headDeadline{180};
    std::size_t maxHeadBytes = 64 * 1024;
    std::size_t maxHeaderLines = 100;
    // The body: no silence longer than this, and after it the bytes so far must make up
    // minBodyRate bytes a second, counted from its end.
    std::chrono::seconds bodyGrace{10};
    std::size_t minBodyRate = 1024;
    std::chrono::seconds writeTimeout{10};
};

// Set while a connection's thread serves a request whose head broke the limits above: the
// stream ends the head there, and the answer becomes 431.
bool requestHeadOverLimit();

class ConnectionServer final
{
public:
    using Logger = std::function<void(const std::string &)>;
    // Reads one request from the stream and answers it.
    using RequestHandler
        = std::function<void(httplib::Stream &stream, const std::function<void()> &endOfHead)>;

    ConnectionServer(ConnectionLimits limits, RequestHandler handler, Logger logger);
    ~ConnectionServer();

    // TLS with this certificate (chain) and key; without a call, plain HTTP.
    bool useCertificate(const std::string &certificateFile,
                        const std::string &keyFile,
                        std::string &error);

    // Binds and listens; port 0 picks a free one. Returns the port, or 0 with error set.
    int listen(const std::string &address, int port, std::string &error);

    // Accepts until stop(), then waits a little for the requests under way.
    void run();
    // From any thread, also more than once.
    void stop();

private:
    ConnectionServer(const ConnectionServer &) = delete;
    ConnectionServer &operator=(const ConnectionServer &) = delete;

    struct Connection;
    void admit(int fd, const std::string &address, int port);
    void serve(const std::shared_ptr<Connection> &connection);
    void release(const std::shared_ptr<Connection> &connection);

    ConnectionLimits m_limits;
    RequestHandler m_handler;
    Logger m_logger;
    ssl_ctx_st *m_tls = nullptr;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};

    std::mutex m_mutex;
    std::condition_variable m_allClosed;
    bool m_stopping = false;
    std::map<std::uint64_t, std::shared_ptr<Connection>> m_connections;
    std::map<std::string, std::size_t> m_perAddress;
    std::map<std::string, std::chrono::steady_clock::time_point> m_lastRefusalLog;
    std::uint64_t m_nextId = 1;
};
