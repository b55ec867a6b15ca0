#include "serviceoptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

bool parseUnsigned(const std::string &text, unsigned long long max, unsigned long long &value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    char *end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed > max)
        return false;
    value = parsed;
    return true;
}

} // namespace

std::filesystem::path defaultDataDir()
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "supportcourier-service";
    const char *home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "supportcourier-service";
    return std::filesystem::current_path() / "supportcourier-service";
}

const char *serviceUsage()
{
    return "Usage: supportcourier-service [options]\n"
           "Receives support requests over HTTPS and stores each one in the spool folder.\n"
           "\n"
           "  --listen ADDRESS   address to listen on (default 127.0.0.1)\n"
           "  --port N           port to listen on (default 8443; 0 picks a free port)\n"
           "  --cert FILE        PEM certificate (chain) of the server\n"
           "  --key FILE         PEM private key of the certificate\n"
           "                     without --cert/--key a self-signed certificate for localhost\n"
           "                     is generated on first start and kept in the data folder\n"
           "  --data DIR         data folder (default $XDG_DATA_HOME/supportcourier-service)\n"
           "  --spool DIR        folder of the received requests (default DATA/spool)\n"
           "  --max-bytes N      largest request body accepted (default 67108864)\n"
           "  --max-expanded-bytes N\n"
           "                     most bytes an archive may inflate to (default 4294967296)\n"
           "  --max-connections N  open connections in all (default 512)\n"
           "  --max-per-address N  open connections from one client address (default 64)\n"
           "  --head-timeout S   time from connecting to the end of the request head, TLS\n"
           "                     handshake included (default 180; the tool's handshake waits\n"
           "                     while its user answers the certificate question)\n"
           "  --body-timeout S   longest pause within a request body (default 10)\n"
           "  --min-body-rate N  bytes a second a body must average after that (default 1024)\n"
           "  --plain-http       no TLS, for a reverse proxy in front; loopback addresses only\n"
           "  --import FILE      store a request that the tool saved to a file (\"Save\n"
           "                     request...\") in the spool as if it had been sent, and end\n"
           "  --help             show this text\n";
}

std::optional<ServiceOptions> parseServiceOptions(int argc, char **argv, std::string &error)
{
    ServiceOptions options;
    bool spoolGiven = false;

    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        bool hasValue = false;
        const std::size_t equals = name.find('=');
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }

        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--plain-http" && !hasValue) {
            options.plainHttp = true;
            continue;
        }

        const bool takesValue = name == "--listen" || name == "--port" || name == "--cert"
                                || name == "--key" || name == "--data" || name == "--spool"
                                || name == "--max-bytes" || name == "--max-expanded-bytes"
                                || name == "--max-connections" || name == "--max-per-address"
                                || name == "--head-timeout" || name == "--body-timeout"
                                || name == "--min-body-rate" || name == "--import";
        if (!takesValue) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (!hasValue) {
            if (i + 1 >= argc) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }

        if (name == "--listen") {
            if (value.empty()) {
                error = "--listen needs an address";
                return std::nullopt;
            }
            options.listenAddress = value;
        } else if (name == "--port") {
            unsigned long long port = 0;
            if (!parseUnsigned(value, 65535, port)) {
                error = "--port needs a number from 0 to 65535";
                return std::nullopt;
            }
            options.port = static_cast<int>(port);
        } else if (name == "--cert") {
            options.certificateFile = value;
        } else if (name == "--key") {
            options.keyFile = value;
        } else if (name == "--data") {
            options.dataDir = value;
        } else if (name == "--import") {
            if (value.empty()) {
                error = "--import needs a file";
                return std::nullopt;
            }
            options.importFile = value;
        } else if (name == "--spool") {
            options.spoolDir = value;
            spoolGiven = true;
        } else if (name == "--max-bytes") {
            unsigned long long bytes = 0;
            if (!parseUnsigned(value, std::numeric_limits<std::size_t>::max(), bytes)
                || bytes == 0) {
                error = "--max-bytes needs a positive number of bytes";
                return std::nullopt;
            }
            options.maxBytes = static_cast<std::size_t>(bytes);
        } else {
            // The limits: positive numbers within reason.
            const unsigned long long most
                = name == "--head-timeout" || name == "--body-timeout" ? 86400ull
                  : name == "--max-connections" || name == "--max-per-address"
                      ? 100000ull
                      : std::numeric_limits<std::uint64_t>::max();
            unsigned long long number = 0;
            if (!parseUnsigned(value, most, number) || number == 0) {
                error = name + " needs a positive number up to " + std::to_string(most);
                return std::nullopt;
            }
            if (name == "--max-expanded-bytes") {
                options.maxExpandedBytes = number;
            } else if (name == "--max-connections") {
                options.maxConnections = static_cast<std::size_t>(number);
            } else if (name == "--max-per-address") {
                options.maxPerAddress = static_cast<std::size_t>(number);
                options.maxPerAddressGiven = true;
            } else if (name == "--head-timeout") {
                options.headTimeoutSeconds = static_cast<unsigned>(number);
            } else if (name == "--body-timeout") {
                options.bodyTimeoutSeconds = static_cast<unsigned>(number);
            } else {
                options.minBodyRate = static_cast<std::size_t>(number);
            }
        }
    }

    if (options.certificateFile.empty() != options.keyFile.empty()) {
        error = "--cert and --key go together";
        return std::nullopt;
    }
    if (options.plainHttp) {
        // Unencrypted requests carry personal data: they may only come from this machine.
        const std::string &address = options.listenAddress;
        if (address != "::1" && address != "localhost" && address.rfind("127.", 0) != 0) {
            error = "--plain-http listens on a loopback address only (127.0.0.1, ::1)";
            return std::nullopt;
        }
        if (!options.certificateFile.empty()) {
            error = "--plain-http takes no certificate: TLS ends at the proxy";
            return std::nullopt;
        }
        // Every request comes from the proxy's address; the proxy limits per client.
        if (!options.maxPerAddressGiven)
            options.maxPerAddress = options.maxConnections;
    }
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir();
    if (!spoolGiven)
        options.spoolDir = options.dataDir / "spool";
    return options;
}
