// supportcourier-service: a local stand-in for the maker's support web service. It accepts
// the support tool's HTTPS request, checks it, files it in a spool folder and answers
// "OK <request id>" (or a 4xx status and "ERROR <reason>"). Connections, TLS and their limits
// are ConnectionServer's; cpp-httplib reads each request; supportrequest.cpp judges it.

#include "connectionserver.h"
#include "requestspool.h"
#include "selfsignedcertificate.h"
#include "serviceoptions.h"
#include "supportrequest.h"

#include <csignal>
#include <cstdio>
#include <httplib.h>
#include <iostream>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::mutex g_logMutex;

void logLine(const std::string &line)
{
    const std::lock_guard<std::mutex> lock(g_logMutex);
    std::cerr << line << '\n' << std::flush;
}

bool ensureCertificate(const ServiceOptions &options, CertificateFiles &files)
{
    if (!options.certificateFile.empty()) {
        files = {options.certificateFile, options.keyFile};
        return true;
    }

    files = selfSignedCertificateFiles(options.dataDir);
    std::error_code failure;
    fs::create_directories(options.dataDir, failure);
    if (failure) {
        logLine("supportcourier-service: cannot create " + options.dataDir.string() + ": "
                + failure.message());
        return false;
    }
    fs::permissions(options.dataDir, fs::perms::owner_all, fs::perm_options::replace, failure);

    if (fs::exists(files.certificate) && fs::exists(files.key))
        return true;

    std::string error;
    if (!generateSelfSignedCertificate(files, error)) {
        logLine("supportcourier-service: " + error);
        return false;
    }
    logLine("supportcourier-service: generated a self-signed certificate for localhost in "
            + files.certificate.string());
    return true;
}

// The library's request handling over a connection the service accepted itself: one request
// per connection, closed after the answer.
class SupportHttp final : public httplib::Server
{
public:
    void serve(httplib::Stream &stream, const std::function<void()> &endOfHead)
    {
        bool closed = false;
        process_request(stream, true, closed, [&endOfHead](httplib::Request &) { endOfHead(); });
    }
};

} // namespace

int main(int argc, char **argv)
{
    std::string error;
    const std::optional<ServiceOptions> parsed = parseServiceOptions(argc, argv, error);
    if (!parsed) {
        std::cerr << "supportcourier-service: " << error << "\n\n" << serviceUsage();
        return 2;
    }
    const ServiceOptions &options = *parsed;
    if (options.help) {
        std::cout << serviceUsage();
        return 0;
    }

    if (!options.importFile.empty()) {
        RequestSpool spool(options.spoolDir);
        if (!spool.prepare(error)) {
            logLine("supportcourier-service: " + error);
            return 1;
        }
        SupportLimits importLimits;
        importLimits.archive.maxExpandedBytes = options.maxExpandedBytes;
        const std::string id = importSavedRequest(options.importFile, spool, importLimits, error);
        if (id.empty()) {
            logLine("supportcourier-service: " + options.importFile.string()
                    + " was not imported: " + error);
            return 1;
        }
        std::cout << "OK " << id << '\n';
        logLine("supportcourier-service: " + options.importFile.string() + " stored as "
                + (spool.root() / id).string());
        return 0;
    }

    // Signals are taken by one thread with sigwait; the server's threads inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up mid-answer must not end the service.
    std::signal(SIGPIPE, SIG_IGN);

    CertificateFiles certificate;
    if (!options.plainHttp && !ensureCertificate(options, certificate))
        return 1;

    RequestSpool spool(options.spoolDir);
    if (!spool.prepare(error)) {
        logLine("supportcourier-service: " + error);
        return 1;
    }

    ConnectionLimits limits;
    limits.maxConnections = options.maxConnections;
    limits.maxPerAddress = options.maxPerAddress;
    limits.headDeadline = std::chrono::seconds(options.headTimeoutSeconds);
    limits.bodyGrace = std::chrono::seconds(options.bodyTimeoutSeconds);
    limits.minBodyRate = options.minBodyRate;

    SupportHttp http;
    http.set_payload_max_length(options.maxBytes);
    http.set_logger([](const httplib::Request &request, const httplib::Response &response) {
        logLine(requestLogLine(request, response));
    });
    SupportLimits supportLimits;
    supportLimits.archive.maxExpandedBytes = options.maxExpandedBytes;
    supportLimits.behindProxy = options.plainHttp;
    installSupportRoutes(http, spool, supportLimits);

    ConnectionServer server(
        limits,
        [&http](httplib::Stream &stream, const std::function<void()> &endOfHead) {
            http.serve(stream, endOfHead);
        },
        logLine);

    if (!options.plainHttp
        && !server.useCertificate(
            certificate.certificate.string(), certificate.key.string(), error)) {
        if (!options.certificateFile.empty()) {
            logLine("supportcourier-service: " + error);
            return 1;
        }
        // A generated pair that does not load (torn by a crash, edited by hand) is replaced.
        logLine("supportcourier-service: the stored certificate does not load (" + error
                + "); generating a new one");
        std::error_code ignored;
        fs::remove(certificate.certificate, ignored);
        fs::remove(certificate.key, ignored);
        if (!ensureCertificate(options, certificate))
            return 1;
        if (!server.useCertificate(
                certificate.certificate.string(), certificate.key.string(), error)) {
            logLine("supportcourier-service: " + error);
            return 1;
        }
    }

    const int port = server.listen(options.listenAddress, options.port, error);
    if (port <= 0) {
        logLine("supportcourier-service: cannot listen on " + options.listenAddress + ":"
                + std::to_string(options.port) + " (" + error
                + "; is another service using the port?)");
        return 1;
    }

    const std::string host = options.listenAddress.find(':') != std::string::npos
                                 ? "[" + options.listenAddress + "]"
                                 : options.listenAddress;
    logLine(std::string("supportcourier-service: listening on ")
            + (options.plainHttp ? "http://" : "https://") + host + ":" + std::to_string(port)
            + "/zp-service/<language>.html");
    if (!options.plainHttp) {
        logLine("supportcourier-service: certificate " + certificate.certificate.string()
                + " (SHA-256 " + certificateFingerprint(certificate.certificate) + ")");
    }
    logLine("supportcourier-service: requests are stored in "
            + fs::absolute(spool.root()).string());
    logLine("supportcourier-service: limits: " + std::to_string(limits.maxConnections)
            + " connections, " + std::to_string(limits.maxPerAddress)
            + " per address; request head within " + std::to_string(limits.headDeadline.count())
            + " s of connecting (at most " + std::to_string(limits.maxHeaderLines)
            + " header lines, " + std::to_string(limits.maxHeadBytes)
            + " bytes); body pauses up to " + std::to_string(limits.bodyGrace.count())
            + " s, at least " + std::to_string(limits.minBodyRate) + " bytes/s; body up to "
            + std::to_string(options.maxBytes) + " bytes; archive up to "
            + std::to_string(supportLimits.archive.maxEntries) + " entries, "
            + std::to_string(supportLimits.archive.maxExpandedBytes) + " bytes inflated");

    std::thread signalWatcher([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        if (received != SIGUSR1)
            logLine("supportcourier-service: stopping");
        server.stop();
    });

    server.run();

    // Wake the watcher if the server ended on its own.
    pthread_kill(signalWatcher.native_handle(), SIGUSR1);
    signalWatcher.join();
    return 0;
}
