#pragma once

// The service's HTTP(S) side on libmicrohttpd: one event loop (poll) reads every connection,
// so an idle or slow client costs a few KiB rather than a thread; TLS is the engine's (GnuTLS)
// with the service's certificate. Each request is a SupportRequest: the loop hands it the head
// and the body's pieces, and the archive check that ends it runs on a small pool of worker
// threads while the connection waits suspended, so one big archive never stalls the others.
// ConnectionWatch decides who may connect and for how long.

#include "service/connectionwatch.h"
#include "service/supportrequest.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct MHD_Daemon;
struct MHD_Connection;

namespace supportservice {

// TLS 1.2 and 1.3 only, AEAD suites with forward secrecy: the "intermediate" profile that
// current web server configurations follow. RFC 8996 retired TLS 1.0 and 1.1.
inline const char defaultTlsPriorities[]
    = "SECURE128:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-CIPHER-ALL:+AES-128-GCM:+AES-256-GCM:"
      "+CHACHA20-POLY1305:-MAC-ALL:+AEAD:-KX-ALL:+ECDHE-ECDSA:+ECDHE-RSA:+DHE-RSA";

class RequestSpool;

class SupportServer final
{
public:
    using Logger = std::function<void(const std::string &)>;

    SupportServer(const RequestSpool &spool,
                  SupportLimits supportLimits,
                  ConnectionLimits connectionLimits,
                  Logger logger);
    ~SupportServer();
    SupportServer(const SupportServer &) = delete;
    SupportServer &operator=(const SupportServer &) = delete;

    // TLS with this certificate (chain) and key, both PEM; without a call, plain HTTP. The pair
    // is checked here, so that a pair the engine would not take is reported by name.
    bool useCertificate(const std::string &certificateFile,
                        const std::string &keyFile,
                        std::string &error);

    // The protocol versions and cipher suites TLS offers, as a GnuTLS priority string; checked
    // here. Without a call, defaultTlsPriorities.
    bool setTlsPriorities(const std::string &priorities, std::string &error);

    // Listens and serves on the engine's own thread; port 0 picks a free port. Returns the
    // port, or 0 with error set.
    int start(const std::string &address, int port, std::string &error);

    // Stops listening at once (the port is free again), gives the connections under way up to
    // grace to end, then cuts what is left and ends.
    void stop(std::chrono::seconds grace);

    // Called on a worker thread after each request filed; set before start().
    void setOnFiled(std::function<void()> onFiled) { m_onFiled = std::move(onFiled); }

    const SupportLimits &supportLimits() const { return m_supportLimits; }
    const ConnectionLimits &connectionLimits() const { return m_watch.limits(); }

    // The engine's callbacks.
    struct Callbacks;

private:
    struct Exchange;
    int listenOn(const std::string &address, int port, std::string &error);
    void check(MHD_Connection *connection, Exchange *exchange);
    void checkArchives();
    void keepHouse();
    void sweepKeys();
    bool enqueue(MHD_Connection *connection, Exchange *exchange);

    const RequestSpool &m_spool;
    SupportLimits m_supportLimits;
    Logger m_logger;
    std::function<void()> m_onFiled;
    ConnectionWatch m_watch;
    std::string m_certificatePem;
    std::string m_tlsPriorities = defaultTlsPriorities;
    std::string m_keyPem;
    MHD_Daemon *m_daemon = nullptr;
    int m_listener = -1;

    // Archive checks waiting for a worker, and the workers.
    std::mutex m_mutex;
    std::condition_variable m_queued;
    // Taken round robin by client address, so that one client's many archives cannot keep
    // another's waiting: each address's checks in order, the addresses with checks waiting in
    // turn. m_running: the checks under way, whose clients the housekeeping watches.
    std::map<std::string, std::deque<std::pair<MHD_Connection *, Exchange *>>> m_queues;
    std::deque<std::string> m_turns;
    std::vector<Exchange *> m_running;
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_workers;
    // The housekeeping: checks whose client went away are abandoned, and expired
    // Idempotency-Keys are swept away at the start and then every keySweepInterval.
    std::condition_variable m_houseWake;
    std::thread m_housekeeper;
    std::atomic<std::size_t> m_storedKeys{0};
};

} // namespace supportservice
