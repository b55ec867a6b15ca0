// supportcourier-service: a local stand-in for the maker's support web service. It accepts
// the support tool's HTTPS request, checks it, files it in a spool folder and answers
// "OK <request id>" (or a 4xx status and "ERROR <reason>").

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

    // Signals are taken by one thread with sigwait; the server's threads inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up mid-answer must not end the service.
    std::signal(SIGPIPE, SIG_IGN);

    CertificateFiles certificate;
    if (!ensureCertificate(options, certificate))
        return 1;

    RequestSpool spool(options.spoolDir);
    if (!spool.prepare(error)) {
        logLine("supportcourier-service: " + error);
        return 1;
    }

    auto server = std::make_unique<httplib::SSLServer>(certificate.certificate.c_str(),
                                                       certificate.key.c_str());
    if (!server->is_valid() && options.certificateFile.empty()) {
        // A generated pair that does not load (torn by a crash, edited by hand) is replaced.
        logLine("supportcourier-service: the stored certificate does not load; generating a "
                "new one");
        std::error_code ignored;
        fs::remove(certificate.certificate, ignored);
        fs::remove(certificate.key, ignored);
        if (!ensureCertificate(options, certificate))
            return 1;
        server = std::make_unique<httplib::SSLServer>(certificate.certificate.c_str(),
                                                      certificate.key.c_str());
    }
    if (!server->is_valid()) {
        logLine("supportcourier-service: cannot load the certificate "
                + certificate.certificate.string() + " with the key " + certificate.key.string());
        return 1;
    }

    server->set_payload_max_length(options.maxBytes);
    // The tool sends one request per connection. A connection kept open after its answer
    // would hold one of the few worker threads idle for the keep-alive time while other
    // clients wait in the queue, so every answer closes its connection.
    server->set_keep_alive_max_count(1);
    server->set_logger([](const httplib::Request &request, const httplib::Response &response) {
        logLine(requestLogLine(request, response));
    });
    installSupportRoutes(*server, spool);

    int port = options.port;
    if (port == 0) {
        port = server->bind_to_any_port(options.listenAddress);
        if (port <= 0) {
            logLine("supportcourier-service: cannot listen on " + options.listenAddress);
            return 1;
        }
    } else if (!server->bind_to_port(options.listenAddress, port)) {
        logLine("supportcourier-service: cannot listen on " + options.listenAddress + ":"
                + std::to_string(port) + " (is another service using the port?)");
        return 1;
    }

    const std::string host = options.listenAddress.find(':') != std::string::npos
                                 ? "[" + options.listenAddress + "]"
                                 : options.listenAddress;
    logLine("supportcourier-service: listening on https://" + host + ":" + std::to_string(port)
            + "/zp-service/<language>.html");
    logLine("supportcourier-service: certificate " + certificate.certificate.string() + " (SHA-256 "
            + certificateFingerprint(certificate.certificate) + ")");
    logLine("supportcourier-service: requests are stored in "
            + fs::absolute(spool.root()).string());

    httplib::SSLServer &running = *server;
    std::thread signalWatcher([&running, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        if (running.is_running())
            logLine("supportcourier-service: stopping");
        running.stop();
    });

    const bool served = running.listen_after_bind();

    // Wake the watcher if the server ended on its own.
    pthread_kill(signalWatcher.native_handle(), SIGTERM);
    signalWatcher.join();
    return served ? 0 : 1;
}
