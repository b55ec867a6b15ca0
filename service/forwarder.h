#pragma once

#include "service/destination.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace supportservice {

struct ForwardingLimits
{
    // The delay after a failed attempt doubles from firstDelay up to maxDelay.
    std::chrono::milliseconds firstDelay{2000};
    std::chrono::milliseconds maxDelay{600000};
    // A request that failed this many times on its own account (refused, or choked on) is
    // held: no longer tried until --retry releases it.
    std::uint64_t holdAfter = 5;
    // A request still waiting for a destination this long after it was filed is logged.
    std::chrono::seconds warnAfter{3600};
    // How often the spool is looked at for requests filed by others (an --import, another
    // service); requests this service files wake the forwarders at once.
    std::chrono::milliseconds pollEvery{1000};
    // Requests every destination confirmed this long ago leave the spool (retention.h); zero
    // keeps them. Looked at when the forwarder starts and every retentionEvery.
    std::chrono::hours retainFor{0};
    std::chrono::minutes retentionEvery{60};
};

// Hands the spool's requests over to the destinations: one thread per destination works
// through the requests oldest first and records each hand-over in the request's folder
// (outbox.h). The intake never waits for it: a request is answered once filed.
//
// While a destination is unreachable (down, refusing our credentials, answering nonsense),
// its thread waits firstDelay, then twice as long each time, up to maxDelay, and tries the
// oldest waiting request again. A request that fails on its own (the destination refuses it,
// or chokes on it while it serves others) waits likewise, alone, while the others go on, and
// is held after holdAfter such failures (outbox.h). A restart resumes from the records. Only one
// service forwards a spool to a destination at a time: it holds the lock
// "<spool>/.outbox/<destination>.lock".
class Forwarder final
{
public:
    using Log = std::function<void(const std::string &)>;

    Forwarder(std::filesystem::path spool,
              std::vector<std::unique_ptr<Destination>> destinations,
              ForwardingLimits limits,
              Log log);
    ~Forwarder();
    Forwarder(const Forwarder &) = delete;
    Forwarder &operator=(const Forwarder &) = delete;

    bool start(std::string &error);
    // A request was filed: look now.
    void wake();
    // Ends the threads; a transfer under way is cut and tried again at the next start.
    void stop();

private:
    void run(Destination &destination);
    void retain();
    void waitFor(std::chrono::steady_clock::duration pause);

    std::filesystem::path m_spool;
    std::vector<std::unique_ptr<Destination>> m_destinations;
    ForwardingLimits m_limits;
    Log m_log;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    unsigned long m_wakes = 0;
};

} // namespace supportservice
