#pragma once

// Who may connect, and for how long: the rules that tell a person from a flood, kept beside the
// HTTP engine, which reads and answers (supportserver.h). The engine asks before it takes a
// connection and reports each one's progress; a thread of this class closes the connections
// that overstay:
// - the TLS handshake and the request head together may take long (the tool's handshake waits
//   while its user reads the certificate question), but one address only gets a few
//   connections at a time;
// - a body has to keep arriving: no pause longer than the grace, and after it a minimum rate.
// When all places are taken, a newcomer from an address with fewer connections takes the
// place of a connection still in its head from the address with the most: idle sockets from a
// few addresses cannot lock everyone else out. IPv6 addresses count by their /64 network,
// which one machine may hold whole.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace supportservice {

struct ConnectionLimits
{
    std::size_t maxConnections = 512;
    std::size_t maxPerAddress = 64;
    // From the accepted connection to the end of the request head, TLS handshake included.
    std::chrono::seconds headDeadline{180};
    // From the accepted connection to a complete TLS ClientHello. Once the service has answered
    // it, only the head deadline counts: the tool holds the handshake open while its user reads
    // the certificate question.
    std::chrono::seconds greetingDeadline{10};
    // The body: no silence longer than this, and after it the bytes so far must make up
    // minBodyRate bytes a second, counted from its end.
    std::chrono::seconds bodyGrace{10};
    std::size_t minBodyRate = 1024;
};

class ConnectionWatch final
{
public:
    using Logger = std::function<void(const std::string &)>;

    ConnectionWatch(ConnectionLimits limits, Logger logger);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch &) = delete;
    ConnectionWatch &operator=(const ConnectionWatch &) = delete;

    // Whether a connection from this address may be taken now; may close another to make room.
    bool admit(const sockaddr *address);
    // How far a TLS handshake has come, in order.
    enum class Handshake { Begun, Greeted, Answered, Done };

    // The connection's life, by the engine's handle for it. A TLS connection has to greet
    // (send a complete ClientHello) within the greeting deadline; the service answers it and
    // the client completes the handshake. A plain connection starts as Done.
    void opened(const void *connection, int fd, const sockaddr *address, bool tls);
    void handshakeReached(const void *connection, Handshake step);
    void headReceived(const void *connection);
    void bodyReceived(const void *connection, std::size_t bytes);
    void bodyEnded(const void *connection);
    // A TLS connection that closes before its handshake is done is logged with why.
    void closed(const void *connection);

    std::size_t openConnections() const;
    // Closes every connection still open (the service is stopping).
    void closeAll(const std::string &why);

    const ConnectionLimits &limits() const { return m_limits; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Head, Body, Answer };
    struct Tracked
    {
        int fd = -1;
        std::string key;     // what the per-address limit counts
        std::string address; // for the log
        int port = 0;
        Phase phase = Phase::Head;
        Handshake handshake = Handshake::Done;
        Clock::time_point opened;
        Clock::time_point bodyStart;
        Clock::time_point lastBytes;
        std::uint64_t bodyBytes = 0;
        bool cut = false;
    };

    void watch();
    // Closes the connection and logs why; with a throttle key, once per key and window.
    void cut(Tracked &connection,
             const std::string &why,
             const std::string &throttleKey = std::string(),
             std::chrono::seconds window = std::chrono::seconds(10));
    void logThrottled(const std::string &key,
                      const std::string &line,
                      std::chrono::seconds window = std::chrono::seconds(10));
    Tracked *find(const void *connection);

    ConnectionLimits m_limits;
    Logger m_logger;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ending = false;
    std::map<const void *, Tracked> m_connections;
    std::map<std::string, std::size_t> m_perAddress;
    std::size_t m_counted = 0; // open and not cut
    std::map<std::string, Clock::time_point> m_lastLog;
    std::thread m_thread;
};

} // namespace supportservice
