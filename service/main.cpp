// supportcourier-service: a local stand-in for the maker's support web service. It accepts
// the support tool's HTTPS request, checks it, files it in a spool folder and answers
// "OK <request id>" (or a 4xx status and "ERROR <reason>"). supportserver.h is the HTTP side
// (libmicrohttpd), connectionwatch.h its limits, supportrequest.h the judging and filing.

#include "service/forwarder.h"
#include "service/maildestination.h"
#include "service/outbox.h"
#include "service/requestspool.h"
#include "service/retention.h"
#include "service/rtdestination.h"
#include "service/savedrequest.h"
#include "service/secretfile.h"
#include "service/selfsignedcertificate.h"
#include "service/serviceoptions.h"
#include "service/supportserver.h"

#include <csignal>
#include <curl/curl.h>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace supportservice;

namespace fs = std::filesystem;

namespace {

// What connections under way get once the service is told to stop; after that they are cut.
constexpr std::chrono::seconds stopGrace{10};
// The process ends by this time after the stop, whatever hangs.
constexpr unsigned int stopLimitSeconds = 14;

// Serialises whole lines on stderr, because the server's threads, the forwarder and the main
// thread all log through logLine at the same time.
std::mutex g_logMutex;

// Handed to the Forwarder and the SupportServer as their log callback; each line is written and
// flushed under the lock, so lines from concurrent threads never interleave.
void logLine(const std::string &line)
{
    const std::lock_guard<std::mutex> lock(g_logMutex);
    std::cerr << line << '\n' << std::flush;
}

// Used both by serve and by importRequest, so an imported request is judged by the same limits as
// one received over HTTPS; fields not set here (header lines, head bytes, archive entries) keep
// the SupportLimits defaults that logStart reports.
SupportLimits supportLimits(const ServiceOptions &options)
{
    SupportLimits limits;
    limits.archive.maxExpandedBytes = options.maxExpandedBytes;
    limits.archive.maxRatio = options.maxRatio;
    limits.maxKeys = options.maxKeys;
    limits.maxBodyBytes = options.maxBytes;
    limits.trustedProxies = options.trustedProxies;
    limits.maxQueuedPerAddress = options.maxQueuedPerAddress;
    // The shipped set-up: nginx on the same machine, in front of a service on loopback.
    if (limits.trustedProxies.empty() && options.plainHttp)
        limits.trustedProxies = {"127.0.0.1", "::1"};
    return limits;
}

// Turns the options' whole seconds into the durations ConnectionLimits holds; the rest are copied
// as they are.
ConnectionLimits connectionLimits(const ServiceOptions &options)
{
    ConnectionLimits limits;
    limits.maxConnections = options.maxConnections;
    limits.maxPerAddress = options.maxPerAddress;
    limits.headDeadline = std::chrono::seconds(options.headTimeoutSeconds);
    limits.greetingDeadline = std::chrono::seconds(options.greetingTimeoutSeconds);
    limits.bodyGrace = std::chrono::seconds(options.bodyTimeoutSeconds);
    limits.minBodyRate = options.minBodyRate;
    return limits;
}

// Declared ahead because importRequest needs the names, while the definition builds on
// destinations below it.
std::vector<std::string> destinationNames(const ServiceOptions &options);

// Files a saved request into the spool without the HTTP side; stdout gets only "OK <id>", as the
// service answers, and stderr the log; 1 on a spool that cannot be prepared or a refused request,
// 0 otherwise.
int importRequest(const ServiceOptions &options)
{
    RequestSpool spool(options.spoolDir);
    // The spool learns the configured destinations before prepare, in the same order serve uses.
    spool.setDestinations(destinationNames(options));
    std::string error;
    if (!spool.prepare(error)) {
        logLine("supportcourier-service: " + error);
        return 1;
    }
    std::string id;
    // A Verdict that holds a value is a refusal; its internal detail is appended in parentheses
    // only when it is not empty.
    if (const Verdict refused
        = importSavedRequest(options.importFile, spool, supportLimits(options), id)) {
        logLine("supportcourier-service: " + options.importFile.string()
                + " was not imported: " + refused->reason
                + (refused->internal.empty() ? "" : " (" + refused->internal + ")"));
        return 1;
    }
    std::cout << "OK " << id << '\n';
    logLine("supportcourier-service: " + options.importFile.string() + " stored as "
            + (spool.root() / id).string());
    return 0;
}

// One destination per configured URL, the helpdesk's (rtUrl) first and then mail (smtpUrl); none,
// either or both may be made.
std::vector<std::unique_ptr<Destination>> destinations(const ServiceOptions &options)
{
    std::vector<std::unique_ptr<Destination>> made;
    if (!options.rtUrl.empty()) {
        made.push_back(std::make_unique<RtDestination>(
            RtSettings{options.rtUrl,
                       options.rtQueue,
                       options.rtTokenFile,
                       options.rtCaFile,
                       std::chrono::seconds(options.forwardSettleSeconds),
                       std::chrono::seconds(options.forwardTimeoutSeconds)}));
    }
    if (!options.smtpUrl.empty()) {
        made.push_back(std::make_unique<MailDestination>(MailSettings{options.smtpUrl,
                                                                      options.mailTo,
                                                                      options.mailFrom,
                                                                      options.smtpUser,
                                                                      options.smtpPasswordFile,
                                                                      options.smtpCaFile,
                                                                      options.mailMaxBytes}));
    }
    return made;
}

// The names of the destinations the options configure: what a request filed now is meant for.
std::vector<std::string> destinationNames(const ServiceOptions &options)
{
    std::vector<std::string> names;
    // Builds the destinations only to ask their names, so the names filed with a request come from
    // the same objects the Forwarder gets in serve.
    for (const std::unique_ptr<Destination> &destination : destinations(options))
        names.push_back(destination->name());
    return names;
}

// The secret files are checked at the start, so that a wrong path or mode is told at once;
// a wrong secret is the destination's to refuse, and is retried.
bool secretsReadable(const ServiceOptions &options)
{
    // Both secret paths are tried in turn and an empty path is skipped; the secret read is dropped
    // at the end of each pass.
    for (const fs::path &file : {options.rtTokenFile, options.smtpPasswordFile}) {
        std::string secret;
        std::string error;
        if (!file.empty() && !readSecretFile(file, secret, error)) {
            logLine("supportcourier-service: " + error);
            return false;
        }
    }
    return true;
}

// For the modes that read a spool: one that is not there is a mistake, not an empty spool.
bool spoolExists(const ServiceOptions &options)
{
    // The error_code overload: a folder that cannot be examined counts as absent instead of
    // throwing.
    std::error_code failure;
    if (fs::is_directory(options.spoolDir, failure))
        return true;
    std::cerr << "supportcourier-service: no spool folder " << options.spoolDir.string() << '\n';
    return false;
}

// Reports the number of stored requests and the outbox state of each configured destination.
int printStatus(const ServiceOptions &options)
{
    if (!spoolExists(options))
        return 1;
    std::cout << statusReport(options.spoolDir,
                              spoolRequestIds(options.spoolDir).size(),
                              outboxStatus(options.spoolDir, destinationNames(options)));
    return 0;
}

// Items separated by ", ": {"a", "b"} gives "a, b"; an empty list gives an empty string.
std::string joined(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Exits with 1 if any problem was reported, even though part of the removal may have been done by
// then.
int forget(const ServiceOptions &options)
{
    if (!spoolExists(options))
        return 1;
    const Forgotten forgotten = forgetAddress(options.spoolDir, options.forgetAddress);
    std::cout << "removed " << forgotten.requests.size() << " stored requests of "
              << options.forgetAddress
              << (forgotten.requests.empty() ? "" : ": " + joined(forgotten.requests)) << '\n'
              << "removed " << forgotten.keys << " Idempotency-Key records\n";
    if (!forgotten.retired.empty()) {
        std::cout << "removed the records of " << forgotten.retired.size()
                  << " requests that the retention removed earlier: " << joined(forgotten.retired)
                  << '\n';
    }
    if (!forgotten.tickets.empty()) {
        std::string query;
        for (const std::string &ticket : forgotten.tickets)
            query += (query.empty() ? "id = " : " OR id = ") + ticket.substr(ticket.find(' ') + 1);
        std::cout << "the helpdesk holds the address in: " << joined(forgotten.tickets) << '\n'
                  << "  remove them there with: rt-shredder --plugin 'Tickets=query," << query
                  << "' --force   (docs/helpdesk.md)\n";
    }
    if (!forgotten.mails.empty()) {
        std::cout << "mails sent to the intake address: " << joined(forgotten.mails) << '\n';
    }
    for (const std::string &problem : forgotten.problems)
        std::cerr << "supportcourier-service: " << problem << '\n';
    // The tickets and mails are only listed for the operator to act on; only problems change the
    // exit code.
    return forgotten.problems.empty() ? 0 : 1;
}

// The argument is checked to be a request number with filedAt before it is joined to the spool
// path.
int retry(const ServiceOptions &options)
{
    if (!spoolExists(options))
        return 1;
    std::vector<std::pair<std::string, std::string>> released;
    std::string problem;
    if (!filedAt(options.retryRequest)) {
        std::cerr << "supportcourier-service: \"" << options.retryRequest
                  << "\" is no request number (such as 20261214T141232Z-a9d4b61c87b8)\n";
        return 1;
    }
    if (!releaseHeldRequest(options.spoolDir / options.retryRequest, released, problem)) {
        std::cerr << "supportcourier-service: " << problem << '\n';
        return 1;
    }
    // A request that no destination holds is no error: exit 0 with a note.
    if (released.empty()) {
        std::cout << "request " << options.retryRequest
                  << " is held by no destination: nothing to do\n";
        return 0;
    }
    // One line per destination that released the request, with the reason it had been held.
    for (const auto &[destination, why] : released) {
        std::cout << destination << ": request " << options.retryRequest
                  << " is tried again (it was held: " << why << ")\n";
    }
    return 0;
}

// A given certificate pair is taken as it is, without checking the files exist; otherwise the pair
// lives in dataDir, which is created and set to owner-only access, and it is generated only when
// either file is missing.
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
    // The permission change's result is not checked; the directory was already created
    // successfully.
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

// The given pair, or the generated one; a generated pair that does not load (torn by a crash,
// edited by hand) is replaced.
bool setUpTls(const ServiceOptions &options, SupportServer &server, CertificateFiles &certificate)
{
    // Two attempts at most: the pair as found, then, for a generated pair only, a freshly
    // generated one.
    std::string error;
    if (!ensureCertificate(options, certificate))
        return false;
    if (server.useCertificate(certificate.certificate.string(), certificate.key.string(), error))
        return true;
    // A pair the operator named is never replaced: its load error ends the start.
    if (!options.certificateFile.empty()) {
        logLine("supportcourier-service: " + error);
        return false;
    }
    logLine("supportcourier-service: the stored certificate does not load (" + error
            + "); generating a new one");
    std::error_code ignored;
    // Both files go, so the exists check in ensureCertificate fails and a new pair is generated.
    fs::remove(certificate.certificate, ignored);
    fs::remove(certificate.key, ignored);
    if (!ensureCertificate(options, certificate))
        return false;
    if (!server.useCertificate(certificate.certificate.string(), certificate.key.string(), error)) {
        logLine("supportcourier-service: " + error);
        return false;
    }
    return true;
}

// Logs the address actually served, the certificate's fingerprint under TLS and every limit in
// force, so the log shows what a client will meet.
void logStart(const ServiceOptions &options,
              const SupportServer &server,
              const RequestSpool &spool,
              const CertificateFiles &certificate,
              int port)
{
    // An IPv6 listen address is bracketed in the URL: "::1" with port 8443 gives "[::1]:8443".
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
    const ConnectionLimits &connections = server.connectionLimits();
    const SupportLimits &requests = server.supportLimits();
    logLine("supportcourier-service: limits: " + std::to_string(connections.maxConnections)
            + " connections, " + std::to_string(connections.maxPerAddress)
            + " per address; TLS ClientHello within "
            + std::to_string(connections.greetingDeadline.count()) + " s and request head within "
            + std::to_string(connections.headDeadline.count()) + " s of connecting (at most "
            + std::to_string(requests.maxHeaderLines) + " header lines, "
            + std::to_string(requests.maxHeadBytes) + " bytes); body pauses up to "
            + std::to_string(connections.bodyGrace.count()) + " s, at least "
            + std::to_string(connections.minBodyRate) + " bytes/s; body up to "
            + std::to_string(requests.maxBodyBytes) + " bytes; archive up to "
            + std::to_string(requests.archive.maxEntries) + " entries, "
            + std::to_string(requests.archive.maxExpandedBytes) + " bytes inflated, "
            + std::to_string(requests.archive.maxRatio) + " times its packed size; "
            + std::to_string(requests.maxKeys) + " Idempotency-Keys kept");
}

// Order matters: signals blocked before any thread exists, spool and secrets checked, server
// listening, then forwarder started; the main thread then waits for a stop signal.
int serve(const ServiceOptions &options)
{
    // The stop signals are taken here with sigwait; the engine's threads inherit the mask.
    sigset_t stopSignals;
    // Blocking SIGINT and SIGTERM before the engine's and the forwarder's threads start keeps any
    // of them from receiving the signal and ending the process without the grace period.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up mid-answer must not end the service.
    std::signal(SIGPIPE, SIG_IGN);

    RequestSpool spool(options.spoolDir);
    spool.setDestinations(destinationNames(options));
    std::string error;
    if (!spool.prepare(error)) {
        logLine("supportcourier-service: " + error);
        return 1;
    }
    if (!secretsReadable(options))
        return 1;
    // The first retry delay is clamped so it never exceeds the configured maximum, e.g. a maximum
    // set below the default first delay becomes the first delay too.
    ForwardingLimits forwarding;
    forwarding.maxDelay = std::chrono::seconds(options.forwardRetryMaxSeconds);
    forwarding.holdAfter = options.forwardHoldAfter;
    forwarding.firstDelay = std::min(forwarding.firstDelay, forwarding.maxDelay);
    forwarding.warnAfter = std::chrono::seconds(options.forwardWarnAfterSeconds);
    // retainDays is counted in whole days of 24 hours.
    forwarding.retainFor = std::chrono::hours(24 * options.retainDays);
    Forwarder forwarder(options.spoolDir, destinations(options), forwarding, logLine);
    SupportServer server(spool, supportLimits(options), connectionLimits(options), logLine);
    // A freshly filed request wakes the forwarder at once rather than at its next timer; the
    // forwarder is declared before the server, so it is destroyed after it and the captured
    // reference outlives the callback.
    server.setOnFiled([&forwarder] { forwarder.wake(); });
    CertificateFiles certificate;
    if (!options.tlsPriorities.empty() && !server.setTlsPriorities(options.tlsPriorities, error)) {
        logLine("supportcourier-service: " + error);
        return 1;
    }
    // Under plain HTTP no certificate is set up and the empty CertificateFiles is never printed,
    // since logStart skips it then.
    if (!options.plainHttp && !setUpTls(options, server, certificate))
        return 1;
    // start returns the bound port, or 0 or less on failure.
    const int port = server.start(options.listenAddress, options.port, error);
    if (port <= 0) {
        logLine("supportcourier-service: cannot listen on " + options.listenAddress + ":"
                + std::to_string(options.port) + " (" + error
                + "; is another service using the port?)");
        return 1;
    }
    logStart(options, server, spool, certificate, port);
    // On a forwarder that cannot start, the already listening server is shut down with no grace
    // before the exit.
    if (!forwarder.start(error)) {
        logLine("supportcourier-service: " + error);
        server.stop(std::chrono::seconds(0));
        return 1;
    }

    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives, since both are masked.
    sigwait(&stopSignals, &received);
    logLine("supportcourier-service: stopping");
    ::alarm(stopLimitSeconds);
    // The server stops first, so no newly filed request wakes a forwarder that is stopping; the
    // alarm above ends the process if these two hang past the limit.
    server.stop(stopGrace);
    forwarder.stop();
    return 0;
}

} // namespace

// Bad options exit with 2, help with 0; status, forget and retry need no libcurl and return before
// it is set up, while import and serve run between curl_global_init and curl_global_cleanup.
int main(int argc, char **argv)
{
    // The helpdesk's token and the mail server's password are in this process's memory: a
    // crash must not write them to a core file, nor may another process of the user read them
    // through ptrace or /proc/<pid>/mem.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    // A core size limit of zero on both soft and hard limits, so no core file can be written even
    // if the process becomes dumpable again.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    std::string error;
    const std::optional<ServiceOptions> options = parseServiceOptions(argc, argv, error);
    if (!options) {
        std::cerr << "supportcourier-service: " << error << "\n\n" << serviceUsage();
        return 2;
    }
    if (options->help) {
        std::cout << serviceUsage();
        return 0;
    }
    if (options->status)
        return printStatus(*options);
    if (!options->forgetAddress.empty())
        return forget(*options);
    if (!options->retryRequest.empty())
        return retry(*options);
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::cerr << "supportcourier-service: libcurl could not be set up\n";
        return 1;
    }
    // A file to import selects the one-off import; otherwise the service runs until stopped.
    const int result = options->importFile.empty() ? serve(*options) : importRequest(*options);
    curl_global_cleanup();
    return result;
}
