#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace supportservice {

// Command line of the service. Everything has a default, so the service starts without any.
struct ServiceOptions
{
    std::string listenAddress = "127.0.0.1";
    int port = 8443; // 0: any free port, reported on standard error
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    std::filesystem::path dataDir;  // generated certificate; default below
    std::filesystem::path spoolDir; // received requests; default <dataDir>/spool
    std::size_t maxBytes = 64 * 1024 * 1024;
    // Plain HTTP on a loopback address, for a TLS reverse proxy in front (packaging/nginx).
    bool plainHttp = false;
    std::string tlsPriorities; // empty: the service's default
    // Reverse proxies whose X-Real-IP names the client; with --plain-http and none given, the
    // loopback addresses.
    std::vector<std::string> trustedProxies;
    std::size_t maxQueuedPerAddress = 4; // archive checks waiting for one client
    std::size_t maxConnections = 512;
    std::size_t maxPerAddress = 64; // in plain HTTP behind a proxy: maxConnections
    bool maxPerAddressGiven = false;
    unsigned headTimeoutSeconds = 180;    // TLS handshake and request head
    unsigned greetingTimeoutSeconds = 10; // until a complete TLS ClientHello
    unsigned bodyTimeoutSeconds = 10;     // longest pause in a body, and the rate's grace
    std::size_t minBodyRate = 1024;       // bytes a second
    std::uint64_t maxExpandedBytes = std::uint64_t(1) << 30;
    std::uint64_t maxRatio = 200; // inflated to packed
    std::size_t maxKeys = 200000; // Idempotency-Keys kept
    // Forwarding of filed requests (forwarder.h): to the helpdesk's REST interface and/or by
    // mail. Off unless --rt-url or --smtp-url is given. Secrets come from files only.
    std::string rtUrl;
    std::string rtQueue = "Support requests";
    std::filesystem::path rtTokenFile;
    std::filesystem::path rtCaFile;
    std::string smtpUrl;
    std::filesystem::path smtpCaFile;
    std::string smtpUser;
    std::filesystem::path smtpPasswordFile;
    std::string mailTo;
    std::string mailFrom = "supportcourier-service@localhost";
    // The largest mail the service sends; beyond it the archive, then the screenshot, stay out.
    std::uint64_t mailMaxBytes = 25000000;
    unsigned forwardRetryMaxSeconds = 600;
    unsigned forwardWarnAfterSeconds = 3600;
    unsigned forwardSettleSeconds = 120;
    unsigned forwardTimeoutSeconds = 60; // a call that carries a request, growing with its size
    unsigned forwardHoldAfter = 5;       // failures of a request's own before it is held
    unsigned retainDays = 0;             // 0: requests stay in the spool
    // Removes every stored request and key record of this address, names the tickets and
    // mails that hold it, and ends.
    std::string forgetAddress;
    // Prints how the spool's requests stand with each destination, and ends.
    bool status = false;
    // Lets a held request be tried again, and ends.
    std::string retryRequest;
    bool help = false;
    // Files a request saved by the tool ("Save request…") into the spool and ends.
    std::filesystem::path importFile;
};

// The per-user data folder of the service: $XDG_DATA_HOME/supportcourier-service, or
// ~/.local/share/supportcourier-service without it.
std::filesystem::path defaultDataDir();

// Parses argv; on a mistake returns nothing and sets error to a one-line explanation.
std::optional<ServiceOptions> parseServiceOptions(int argc, char **argv, std::string &error);

const std::string &serviceUsage();

} // namespace supportservice
