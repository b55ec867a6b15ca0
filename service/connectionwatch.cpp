/*
 * Decides which incoming connections the service takes, and closes those that stall, using the
 * engine's reports about each connection. admit() is asked before a socket is taken and may cut
 * another connection to make room. opened() then starts tracking the connection under the engine's
 * handle, the progress calls move it through head, body and answer, and closed() forgets it. A
 * background thread started by the constructor checks the deadlines every 100 ms. One mutex guards
 * all state, including the per-address counts and the throttled log times, and every cut only
 * shuts the socket down, leaving the engine to close it.
 */
#include "service/connectionwatch.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace supportservice {

namespace {

// The address as text and its port; the key the limit counts: IPv4 addresses alone (mapped
// ones too), IPv6 addresses by their /64.
void describe(const sockaddr *address, std::string &text, std::string &key, int &port)
{
    char buffer[INET6_ADDRSTRLEN] = {};
    port = 0;
    // Every path assigns text, key and port, so a null address or an unknown family still leaves
    // defined values. Families other than IPv4 and IPv6 all share the key "unknown", and with it
    // one per-address count.
    if (address && address->sa_family == AF_INET) {
        const auto *in = reinterpret_cast<const sockaddr_in *>(address);
        ::inet_ntop(AF_INET, &in->sin_addr, buffer, sizeof buffer);
        port = ntohs(in->sin_port);
        text = key = buffer;
        return;
    }
    if (address && address->sa_family == AF_INET6) {
        const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(address);
        port = ntohs(in6->sin6_port);
        if (IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr)) {
            ::inet_ntop(AF_INET, in6->sin6_addr.s6_addr + 12, buffer, sizeof buffer);
            text = key = buffer;
            return;
        }
        ::inet_ntop(AF_INET6, &in6->sin6_addr, buffer, sizeof buffer);
        text = buffer;
        // The key keeps the first eight bytes and zeroes the rest. For example,
        // 2001:db8:1:2:aaaa::1 becomes "2001:db8:1:2::/64", so every address in one /64 counts as
        // one.
        in6_addr network{};
        std::copy(in6->sin6_addr.s6_addr, in6->sin6_addr.s6_addr + 8, network.s6_addr);
        ::inet_ntop(AF_INET6, &network, buffer, sizeof buffer);
        key = std::string(buffer) + "/64";
        return;
    }
    text = key = "unknown";
}

std::string seconds(std::chrono::seconds value)
{
    return std::to_string(value.count()) + " s";
}

} // namespace

// m_thread is the last member declared, so it is built after the limits, logger, mutex and maps
// that watch() reads, and the thread never starts on uninitialised state.
ConnectionWatch::ConnectionWatch(ConnectionLimits limits, Logger logger)
    : m_limits(limits)
    , m_logger(std::move(logger))
    , m_thread([this] { watch(); })
{}

// m_ending is set under the mutex before the notify, so watch() cannot miss it between its loop
// test and its wait. The join lets the thread's current pass finish before the members are
// destroyed.
ConnectionWatch::~ConnectionWatch()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

// admit() only checks and reserves nothing: counts rise in opened(), so an admitted address is not
// counted until the engine reports the connection. describe() runs before the lock because it
// touches no shared state.
bool ConnectionWatch::admit(const sockaddr *address)
{
    std::string text;
    std::string key;
    int port = 0;
    describe(address, text, key, port);
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto known = m_perAddress.find(key);
    const std::size_t fromAddress = known == m_perAddress.end() ? 0 : known->second;
    if (fromAddress >= m_limits.maxPerAddress) {
        logThrottled(key,
                     "supportcourier-service: refusing connections from " + text + ": "
                         + std::to_string(m_limits.maxPerAddress) + " open from that address");
        return false;
    }
    // m_counted leaves out cut connections, so a socket already shut down but not yet closed by
    // the engine does not hold a place.
    if (m_counted < m_limits.maxConnections)
        return true;

    // Full: the oldest connection still in its head from the address with the most.
    Tracked *victim = nullptr;
    std::size_t victimCount = 0;
    // Only live connections still in their head are candidates, so those sending a body or being
    // answered are never cut for room. Among equal counts the oldest opened wins.
    for (auto &[handle, connection] : m_connections) {
        if (connection.cut || connection.phase != Phase::Head)
            continue;
        const std::size_t count = m_perAddress[connection.key];
        if (!victim || count > victimCount
            || (count == victimCount && connection.opened < victim->opened)) {
            victim = &connection;
            victimCount = count;
        }
    }
    // Room is made only when the victim's address holds at least two more connections than the
    // newcomer's. With the newcomer's address at 2 and the victim's at 3, 3 <= 3 refuses. At 4 the
    // cut leaves both addresses at 3, so a swap never leaves the newcomer's address above the
    // victim's.
    if (!victim || victimCount <= fromAddress + 1) {
        logThrottled(key,
                     "supportcourier-service: refusing connections from " + text + ": "
                         + std::to_string(m_limits.maxConnections) + " open in all");
        return false;
    }
    // This cut is logged throttled by the victim's key, so trimming a flood writes one line per
    // address every ten seconds.
    cut(*victim,
        "making room for " + text + ": " + std::to_string(m_limits.maxConnections)
            + " open in all, " + std::to_string(victimCount) + " of them from " + victim->key,
        victim->key);
    return true;
}

void ConnectionWatch::opened(const void *connection, int fd, const sockaddr *address, bool tls)
{
    Tracked tracked;
    tracked.fd = fd;
    // A TLS connection starts at Begun, so the greeting deadline applies to it. A plain connection
    // starts at Done, so only the head deadline does.
    tracked.handshake = tls ? Handshake::Begun : Handshake::Done;
    describe(address, tracked.address, tracked.key, tracked.port);
    tracked.opened = Clock::now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_perAddress[tracked.key];
    ++m_counted;
    m_connections[connection] = std::move(tracked);
}

ConnectionWatch::Tracked *ConnectionWatch::find(const void *connection)
{
    const auto found = m_connections.find(connection);
    return found == m_connections.end() ? nullptr : &found->second;
}

void ConnectionWatch::handshakeReached(const void *connection, Handshake step)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // std::max keeps the handshake from moving backwards, relying on the enumerators' declared
    // order Begun < Greeted < Answered < Done. A report for an unknown handle is ignored.
    if (Tracked *tracked = find(connection))
        tracked->handshake = std::max(tracked->handshake, step);
}

void ConnectionWatch::headReceived(const void *connection)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Tracked *tracked = find(connection);
    if (!tracked)
        return;
    // A complete head means the handshake is done, so closed() will not log this connection as a
    // failed handshake. bodyStart and lastBytes start together, so the pause check and the rate
    // check both count from here.
    tracked->handshake = Handshake::Done;
    tracked->phase = Phase::Body;
    tracked->bodyStart = tracked->lastBytes = Clock::now();
    tracked->bodyBytes = 0;
}

void ConnectionWatch::bodyReceived(const void *connection, std::size_t bytes)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    found->second.bodyBytes += bytes;
    // Every call resets the pause timer, even one reporting zero bytes.
    found->second.lastBytes = Clock::now();
}

void ConnectionWatch::bodyEnded(const void *connection)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found != m_connections.end())
        found->second.phase = Phase::Answer;
}

void ConnectionWatch::closed(const void *connection)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    const Tracked &tracked = found->second;
    // A connection that ended before its ClientHello was whole never began a handshake: a
    // probe of the port, or a client that gave up at once. The greeting deadline logs those it
    // closes.
    if (!tracked.cut && tracked.handshake != Handshake::Begun
        && tracked.handshake != Handshake::Done) {
        // One line per address, reason and minute: a scanner's failing handshakes would
        // otherwise fill the log.
        std::string why;
        // Greeted means the ClientHello arrived but was never answered. Answered means the client
        // left after the service's reply. Cut connections are skipped because cut() already logged
        // them.
        if (tracked.handshake == Handshake::Greeted)
            why = "its ClientHello was refused (not TLS 1.2 or 1.3, or no cipher suite in common)";
        else
            why = "the client closed the connection after the service's certificate (as a "
                  "client that does not trust it does)";
        logThrottled(why + ' ' + tracked.key,
                     "supportcourier-service: " + tracked.address + ":"
                         + std::to_string(tracked.port) + " TLS handshake failed: " + why,
                     std::chrono::minutes(1));
    }
    // A cut connection's counts were already taken back in cut(). Subtracting only for uncut ones
    // removes each connection from m_counted and m_perAddress exactly once. An address's entry is
    // erased at zero, so the map holds only addresses with open connections.
    if (!tracked.cut) {
        --m_counted;
        if (--m_perAddress[tracked.key] == 0)
            m_perAddress.erase(tracked.key);
    }
    m_connections.erase(found);
}

std::size_t ConnectionWatch::openConnections() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // This counts cut connections too, because they stay tracked until the engine reports them
    // closed. It can therefore exceed the count that admit() weighs against maxConnections.
    return m_connections.size();
}

void ConnectionWatch::closeAll(const std::string &why)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (auto &[handle, connection] : m_connections) {
        // Connections already cut are skipped so their counts are not taken back twice. These cuts
        // are logged without throttling.
        if (!connection.cut)
            cut(connection, why);
    }
}

// Under the mutex. The engine still owns the socket: a shutdown makes it see the end and close
// it, and it cannot close the descriptor before closed() has taken the mutex.
void ConnectionWatch::cut(Tracked &connection,
                          const std::string &why,
                          const std::string &throttleKey,
                          std::chrono::seconds window)
{
    ::shutdown(connection.fd, SHUT_RDWR);
    // The entry stays in m_connections, so watch() and admit() skip it by this flag until closed()
    // erases it.
    connection.cut = true;
    --m_counted;
    if (--m_perAddress[connection.key] == 0)
        m_perAddress.erase(connection.key);
    const std::string line = "supportcourier-service: " + connection.address + ":"
                             + std::to_string(connection.port) + " closed: " + why;
    if (throttleKey.empty())
        m_logger(line);
    else
        logThrottled(throttleKey, line, window);
}

void ConnectionWatch::logThrottled(const std::string &key,
                                   const std::string &line,
                                   std::chrono::seconds window)
{
    // One line per address and window (ten seconds unless said) is enough to see a flood in
    // the log.
    const Clock::time_point now = Clock::now();
    // operator[] creates a default time_point for a new key, which the check below reads as never
    // logged.
    auto &last = m_lastLog[key];
    if (last != Clock::time_point() && now - last < window)
        return;
    last = now;
    // Emptying the map past 4096 keys bounds memory under a flood of addresses, at the cost of
    // letting every key log again at once.
    if (m_lastLog.size() > 4096)
        m_lastLog.clear();
    m_logger(line);
}

void ConnectionWatch::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_ending) {
        // wait_for releases the mutex while it waits, so the engine's calls run between passes. A
        // pass runs every 100 ms, or at once on a notify, so a deadline may be acted on up to that
        // late.
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
        const Clock::time_point now = Clock::now();
        for (auto &[handle, connection] : m_connections) {
            if (connection.cut)
                continue;
            if (connection.phase == Phase::Head) {
                // A connection still at Begun past greetingDeadline is cut, and logged once a
                // minute per address. Any other connection still in its head is cut only after
                // headDeadline.
                if (connection.handshake == Handshake::Begun
                    && now - connection.opened > m_limits.greetingDeadline) {
                    cut(connection,
                        "no TLS ClientHello within " + seconds(m_limits.greetingDeadline),
                        "greeting " + connection.key,
                        std::chrono::minutes(1));
                } else if (now - connection.opened > m_limits.headDeadline) {
                    cut(connection,
                        "no complete request head within " + seconds(m_limits.headDeadline));
                }
                continue;
            }
            if (connection.phase != Phase::Body)
                continue;
            // A pause longer than bodyGrace ends the body, however much has arrived.
            if (now - connection.lastBytes > m_limits.bodyGrace) {
                cut(connection, "the body paused longer than " + seconds(m_limits.bodyGrace));
                continue;
            }
            const auto elapsed
                = std::chrono::duration_cast<std::chrono::milliseconds>(now - connection.bodyStart);
            const auto grace
                = std::chrono::duration_cast<std::chrono::milliseconds>(m_limits.bodyGrace);
            if (elapsed > grace) {
                // After the grace, the bytes owed grow at minBodyRate from the grace's end. With a
                // 10 s grace and 1024 bytes a second, at 15 s elapsed the owed amount is 5000 ms ×
                // 1024 / 1000 = 5120 bytes, and a body with fewer is cut. Working in milliseconds
                // keeps the check smooth between whole seconds.
                const auto owed = static_cast<std::uint64_t>((elapsed - grace).count())
                                  * m_limits.minBodyRate / 1000;
                if (connection.bodyBytes < owed) {
                    cut(connection,
                        "the body came slower than " + std::to_string(m_limits.minBodyRate)
                            + " bytes a second");
                }
            }
        }
    }
}

} // namespace supportservice
