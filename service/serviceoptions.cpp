/*
 * Turns the command line into ServiceOptions and writes the usage text, both from one static table
 * of option rows. parseServiceOptions accepts "--name value" and "--name=value", finds each name
 * in the table and runs its apply function, which stores the value or returns why it was refused.
 * The first refusal ends parsing. After the last argument, completed checks the rules between
 * options and fills defaults that depend on others: the data and spool folders, and the
 * per-address limit under --plain-http. serviceUsage lays out the same table in two columns, so
 * options and their help come from one source.
 */
#include "service/serviceoptions.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace supportservice {

namespace {

// Only plain decimal digits pass, so signs, spaces and hex are refused before strtoull, which
// would accept a leading '-' or whitespace. errno catches values beyond unsigned long long, and
// max bounds the rest. Example: "70000" with max 65535 is refused, while "08" gives 8.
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

// Sets the option from its value; an explanation when the value does not do.
using Apply = std::function<std::string(ServiceOptions &, const std::string &value)>;

// One row of the table. parseServiceOptions finds a row by exact name, and whether valueName is
// set decides if a value is taken.
struct OptionSpec
{
    const char *name;
    const char *valueName; // null: a switch
    const char *help;      // lines of the usage text, the first beside the option
    Apply apply;
};

// A positive number up to most, stored through set.
template<typename Set>
Apply positive(const char *name, unsigned long long most, Set set)
{
    // The setter shared by the numeric options: zero, or anything parseUnsigned refuses, yields
    // one message naming the option and its upper bound. set runs only with a checked value. The
    // captured name is a pointer, and the table passes string literals.
    return [name, most, set](ServiceOptions &options, const std::string &value) {
        unsigned long long number = 0;
        if (!parseUnsigned(value, most, number) || number == 0)
            return std::string(name) + " needs a positive number up to " + std::to_string(most);
        set(options, number);
        return std::string();
    };
}

// Built once on the first call and returned by reference. The row order is the order of the usage
// text. anyCount, the largest uint64_t, leaves only parseUnsigned's own limits in force for
// unbounded counts.
const std::vector<OptionSpec> &optionTable()
{
    constexpr unsigned long long anyCount = std::numeric_limits<std::uint64_t>::max();
    static const std::vector<OptionSpec> table = {
        {"--listen",
         "ADDRESS",
         "address to listen on (default 127.0.0.1)",
         [](ServiceOptions &options, const std::string &value) {
             // The value is stored even when empty, but the returned message still ends parsing.
             options.listenAddress = value;
             return value.empty() ? std::string("--listen needs an address") : std::string();
         }},
        {"--port",
         "N",
         "port to listen on (default 8443; 0 picks a free port)",
         [](ServiceOptions &options, const std::string &value) {
             // Zero is accepted here, unlike in positive(), because port 0 asks for a free port.
             unsigned long long port = 0;
             if (!parseUnsigned(value, 65535, port))
                 return std::string("--port needs a number from 0 to 65535");
             options.port = static_cast<int>(port);
             return std::string();
         }},
        {"--cert",
         "FILE",
         "PEM certificate (chain) of the server",
         [](ServiceOptions &options, const std::string &value) {
             options.certificateFile = value;
             return std::string();
         }},
        {"--key",
         "FILE",
         "PEM private key of the certificate\n"
         "without --cert/--key a self-signed certificate for localhost\n"
         "is generated on first start and kept in the data folder",
         [](ServiceOptions &options, const std::string &value) {
             options.keyFile = value;
             return std::string();
         }},
        {"--data",
         "DIR",
         "data folder (default $XDG_DATA_HOME/supportcourier-service)",
         [](ServiceOptions &options, const std::string &value) {
             options.dataDir = value;
             return std::string();
         }},
        {"--spool",
         "DIR",
         "folder of the received requests (default DATA/spool)",
         [](ServiceOptions &options, const std::string &value) {
             options.spoolDir = value;
             return std::string();
         }},
        {"--max-bytes",
         "N",
         "largest request body, and largest archive of an --import,\n"
         "accepted (default 67108864)",
         [](ServiceOptions &options, const std::string &value) {
             unsigned long long bytes = 0;
             // Bounded by size_t rather than going through positive(), so the cast below cannot
             // truncate where size_t is narrower than unsigned long long.
             if (!parseUnsigned(value, std::numeric_limits<std::size_t>::max(), bytes)
                 || bytes == 0)
                 return std::string("--max-bytes needs a positive number of bytes");
             options.maxBytes = static_cast<std::size_t>(bytes);
             return std::string();
         }},
        {"--max-expanded-bytes",
         "N",
         "most bytes an archive may inflate to (default 1073741824)",
         positive("--max-expanded-bytes",
                  anyCount,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.maxExpandedBytes = number;
                  })},
        {"--max-ratio",
         "N",
         "most an archive may declare to inflate to, as a multiple of\n"
         "its packed size, judged before inflating (default 200)",
         positive("--max-ratio",
                  anyCount,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.maxRatio = number;
                  })},
        {"--max-keys",
         "N",
         "Idempotency-Keys kept at most; beyond them a keyed request\n"
         "is turned away with 503 (default 200000)",
         positive("--max-keys",
                  anyCount,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.maxKeys = static_cast<std::size_t>(number);
                  })},
        {"--max-connections",
         "N",
         "open connections in all (default 512)",
         positive("--max-connections",
                  100000,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.maxConnections = static_cast<std::size_t>(number);
                  })},
        {"--max-per-address",
         "N",
         "open connections from one client address, an IPv6 /64\n"
         "counting as one (default 64)",
         positive("--max-per-address",
                  100000,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.maxPerAddress = static_cast<std::size_t>(number);
                      // Recorded so that completed() leaves a given value alone, instead of
                      // raising it to maxConnections under --plain-http.
                      options.maxPerAddressGiven = true;
                  })},
        {"--head-timeout",
         "S",
         "time from connecting to the end of the request head, TLS\n"
         "handshake included (default 180; the tool's handshake waits\n"
         "while its user answers the certificate question)",
         positive("--head-timeout",
                  86400,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.headTimeoutSeconds = static_cast<unsigned>(number);
                  })},
        {"--greeting-timeout",
         "S",
         "time from connecting to a complete TLS ClientHello (default\n"
         "10); once the service has answered it, --head-timeout counts",
         positive("--greeting-timeout",
                  86400,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.greetingTimeoutSeconds = static_cast<unsigned>(number);
                  })},
        {"--body-timeout",
         "S",
         "longest pause within a request body (default 10)",
         positive("--body-timeout",
                  86400,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.bodyTimeoutSeconds = static_cast<unsigned>(number);
                  })},
        {"--min-body-rate",
         "N",
         "bytes a second a body must average after that (default 1024)",
         positive("--min-body-rate",
                  anyCount,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.minBodyRate = static_cast<std::size_t>(number);
                  })},
        {"--tls-priorities",
         "S",
         "TLS versions and suites as a GnuTLS priority string (default:\n"
         "TLS 1.2 and 1.3, AEAD suites with forward secrecy)",
         [](ServiceOptions &options, const std::string &value) {
             options.tlsPriorities = value;
             return std::string();
         }},
        {"--trusted-proxy",
         "ADDRESS",
         "a reverse proxy whose X-Real-IP header names the client; may be\n"
         "given more than once (default with --plain-http: 127.0.0.1, ::1)",
         [](ServiceOptions &options, const std::string &value) {
             // The value only has to parse as an IPv4 or IPv6 literal, and the 16 bytes hold
             // either. The original text is kept. Each occurrence appends, so repeating the option
             // builds a list.
             unsigned char parsed[16];
             if (::inet_pton(AF_INET, value.c_str(), parsed) != 1
                 && ::inet_pton(AF_INET6, value.c_str(), parsed) != 1)
                 return std::string("--trusted-proxy needs an IPv4 or IPv6 address");
             options.trustedProxies.push_back(value);
             return std::string();
         }},
        {"--max-queued-per-address",
         "N",
         "archive checks waiting for one client address (an IPv6 /64\n"
         "counting as one); beyond them 503 with Retry-After (default 4)",
         positive("--max-queued-per-address",
                  100000,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.maxQueuedPerAddress = static_cast<std::size_t>(number);
                  })},
        {"--plain-http",
         nullptr,
         "no TLS, for a reverse proxy in front; loopback addresses only",
         [](ServiceOptions &options, const std::string &) {
             // Switches ignore their value. A switch written with "=value" is refused before apply
             // is reached.
             options.plainHttp = true;
             return std::string();
         }},
        {"--import",
         "FILE",
         "store a request that the tool saved to a file (\"Save\n"
         "request...\") in the spool as if it had been sent, and end",
         [](ServiceOptions &options, const std::string &value) {
             options.importFile = value;
             return value.empty() ? std::string("--import needs a file") : std::string();
         }},
        {"--rt-url",
         "URL",
         "forward every filed request to the helpdesk's REST 2 interface\n"
         "at URL (https://, or http:// on this machine only): one ticket\n"
         "per request",
         [](ServiceOptions &options, const std::string &value) {
             options.rtUrl = value;
             return std::string();
         }},
        {"--rt-queue",
         "NAME",
         "the helpdesk queue of the tickets (default \"Support requests\")",
         [](ServiceOptions &options, const std::string &value) {
             options.rtQueue = value;
             return value.empty() ? std::string("--rt-queue needs a name") : std::string();
         }},
        {"--rt-token-file",
         "FILE",
         "file holding the helpdesk's access token (the service's user's\n"
         "own, mode 600); read before every hand-off",
         [](ServiceOptions &options, const std::string &value) {
             options.rtTokenFile = value;
             return std::string();
         }},
        {"--rt-ca-file",
         "FILE",
         "PEM authorities to check the helpdesk's certificate against\n"
         "(default: the system's)",
         [](ServiceOptions &options, const std::string &value) {
             options.rtCaFile = value;
             return std::string();
         }},
        {"--smtp-url",
         "URL",
         "forward every filed request by mail through this SMTP server:\n"
         "smtp://HOST[:PORT] (STARTTLS where offered) or smtps://",
         [](ServiceOptions &options, const std::string &value) {
             options.smtpUrl = value;
             return std::string();
         }},
        {"--mail-to",
         "ADDRESS",
         "the helpdesk's intake address the mails go to",
         [](ServiceOptions &options, const std::string &value) {
             options.mailTo = value;
             return std::string();
         }},
        {"--mail-from",
         "ADDRESS",
         "sender of the mails (default supportcourier-service@localhost)",
         [](ServiceOptions &options, const std::string &value) {
             options.mailFrom = value;
             return std::string();
         }},
        {"--mail-max-bytes",
         "N",
         "the largest mail sent (default 25000000); a larger one goes\n"
         "without the archive, then without the screenshot, and says where\n"
         "they are",
         positive("--mail-max-bytes",
                  anyCount,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.mailMaxBytes = number;
                  })},
        {"--smtp-ca-file",
         "FILE",
         "PEM authorities to check the mail server's certificate against\n"
         "(default: the system's)",
         [](ServiceOptions &options, const std::string &value) {
             options.smtpCaFile = value;
             return std::string();
         }},
        {"--smtp-user",
         "NAME",
         "log in to the mail server as NAME (then TLS is required)",
         [](ServiceOptions &options, const std::string &value) {
             options.smtpUser = value;
             return value.empty() ? std::string("--smtp-user needs a name") : std::string();
         }},
        {"--smtp-password-file",
         "FILE",
         "file holding the password of --smtp-user (mode 600)",
         [](ServiceOptions &options, const std::string &value) {
             options.smtpPasswordFile = value;
             return std::string();
         }},
        {"--forward-retry-max",
         "S",
         "longest wait between attempts while a destination fails; the\n"
         "wait doubles from 2 s up to it (default 600)",
         positive("--forward-retry-max",
                  86400,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.forwardRetryMaxSeconds = static_cast<unsigned>(number);
                  })},
        {"--forward-warn-after",
         "S",
         "log a request that no destination has taken this long after it\n"
         "was filed (default 3600)",
         positive("--forward-warn-after",
                  30 * 86400,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.forwardWarnAfterSeconds = static_cast<unsigned>(number);
                  })},
        {"--forward-settle",
         "S",
         "how long a ticket whose creation is in doubt (the service ended\n"
         "or the link broke after it was sent) may take to appear before\n"
         "another is created (default 120)",
         positive("--forward-settle",
                  86400,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.forwardSettleSeconds = static_cast<unsigned>(number);
                  })},
        {"--forward-timeout",
         "S",
         "how long the helpdesk may take over a request (its upload and\n"
         "answer), plus 1 s per 256 KiB, before it is taken to choke on\n"
         "it; the request is then tried alone (default 60)",
         positive("--forward-timeout",
                  3600,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.forwardTimeoutSeconds = static_cast<unsigned>(number);
                  })},
        {"--forward-hold-after",
         "N",
         "hold a request that a destination refused or choked on N times\n"
         "while it took others: it is no longer tried, --status shows it\n"
         "and --retry tries it again (default 5)",
         positive("--forward-hold-after",
                  1000,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.forwardHoldAfter = static_cast<unsigned>(number);
                  })},
        {"--retain-days",
         "N",
         "remove a request's folder N days after every destination has\n"
         "confirmed it (default: keep it)",
         positive("--retain-days",
                  36500,
                  [](ServiceOptions &options, unsigned long long number) {
                      options.retainDays = static_cast<unsigned>(number);
                  })},
        {"--forget",
         "ADDRESS",
         "remove every stored request and key record of this e-mail\n"
         "address, print the helpdesk tickets and mails that hold it; end",
         [](ServiceOptions &options, const std::string &value) {
             options.forgetAddress = value;
             // Only requires an '@' somewhere in the value.
             return value.find('@') == std::string::npos
                        ? std::string("--forget needs an e-mail address")
                        : std::string();
         }},
        {"--status",
         nullptr,
         "print, per destination, the requests waiting, handed over,\n"
         "failing and held, and the oldest one waiting, read from the\n"
         "spool; end",
         [](ServiceOptions &options, const std::string &) {
             options.status = true;
             return std::string();
         }},
        {"--retry",
         "NUMBER",
         "let the held request NUMBER be tried again by the running\n"
         "service; end",
         [](ServiceOptions &options, const std::string &value) {
             options.retryRequest = value;
             return value.empty() ? std::string("--retry needs a request number") : std::string();
         }},
        {"--help",
         nullptr,
         "show this text",
         [](ServiceOptions &options, const std::string &) {
             options.help = true;
             return std::string();
         }},
    };
    return table;
}

// Whether host names this machine by itself: "localhost", or a loopback address written out
// (127.0.0.0/8 in dotted form, ::1). A name that merely begins like one may resolve anywhere.
bool isLoopbackHost(const std::string &host)
{
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// Whether the host of url (scheme://host[:port]/...) is this machine.
bool isLoopbackUrl(const std::string &url)
{
    const std::size_t start = url.find("://");
    if (start == std::string::npos)
        return false;
    std::string host = url.substr(start + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    // Any '@' means user info in the authority, and the URL is then judged not local rather than
    // parsed past it.
    if (host.find('@') != std::string::npos)
        return false;
    if (!host.empty() && host.front() == '[') {
        const std::size_t end = host.find(']');
        // The closing bracket must end the authority or be followed by ':' and a port. Otherwise
        // the URL is not taken as local.
        if (end == std::string::npos || (end + 1 < host.size() && host[end + 1] != ':'))
            return false;
        return isLoopbackHost(host.substr(1, end - 1));
    }
    return isLoopbackHost(host.substr(0, host.find(':')));
}

// An rfind starting at position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string &text, const char *start)
{
    return text.rfind(start, 0) == 0;
}

// A bare address only: the parts before and after '@' must be non-empty, with no spaces, line
// ends, angle brackets, commas and the like. For example, "Help <h@x>" and "a@x,b@y" are refused.
bool isPlainAddress(const std::string &address)
{
    const std::size_t at = address.find('@');
    return at != std::string::npos && at > 0 && at + 1 < address.size()
           && address.find_first_of(" \t\r\n<>,;:\"()\\") == std::string::npos;
}

// Returns the first broken rule among the forwarding options, or empty. Each destination's
// companion options are refused without it, so a stray token or CA file is reported rather than
// left unused.
std::string forwardingProblem(const ServiceOptions &options)
{
    if (!options.rtUrl.empty()) {
        if (!startsWith(options.rtUrl, "https://") && !startsWith(options.rtUrl, "http://"))
            return "--rt-url needs an https:// (or, on this machine, http://) address";
        // The token would travel in the clear.
        if (startsWith(options.rtUrl, "http://") && !isLoopbackUrl(options.rtUrl))
            return "--rt-url takes http:// for this machine only (localhost, 127.0.0.1, ::1); "
                   "use https:// for another";
        if (options.rtTokenFile.empty())
            return "--rt-url needs --rt-token-file, the file with the helpdesk's token";
    } else if (!options.rtTokenFile.empty() || !options.rtCaFile.empty()) {
        return "--rt-token-file and --rt-ca-file go with --rt-url";
    }
    if (!options.smtpUrl.empty()) {
        if (!startsWith(options.smtpUrl, "smtp://") && !startsWith(options.smtpUrl, "smtps://"))
            return "--smtp-url needs an smtp:// or smtps:// address";
        // An empty --mail-to fails here as well, which is why the message names that option.
        if (!isPlainAddress(options.mailTo))
            return "--smtp-url needs --mail-to, the helpdesk's intake address";
        if (!isPlainAddress(options.mailFrom))
            return "--mail-from needs an address such as service@example.org";
        // Both or neither: the two emptiness tests differ exactly when one option is given alone.
        if (options.smtpUser.empty() != options.smtpPasswordFile.empty())
            return "--smtp-user and --smtp-password-file go together";
    } else if (!options.mailTo.empty() || !options.smtpUser.empty()
               || !options.smtpPasswordFile.empty() || !options.smtpCaFile.empty()) {
        return "--mail-to, --smtp-user, --smtp-password-file and --smtp-ca-file go with "
               "--smtp-url";
    }
    // Retention counts from destination confirmations, so the option is refused when no
    // destination is configured.
    if (options.retainDays > 0 && options.rtUrl.empty() && options.smtpUrl.empty())
        return "--retain-days removes what the destinations confirmed: give --rt-url or "
               "--smtp-url too";
    return std::string();
}

// The rules between options, and the defaults that follow from others.
std::string completed(ServiceOptions &options, bool spoolGiven)
{
    // Same both-or-neither test as for the SMTP login.
    if (options.certificateFile.empty() != options.keyFile.empty())
        return "--cert and --key go together";
    if (options.plainHttp) {
        // Unencrypted requests carry personal data: they may only come from this machine.
        const std::string &address = options.listenAddress;
        if (!isLoopbackHost(address))
            return "--plain-http listens on a loopback address only (127.0.0.1, ::1)";
        if (!options.certificateFile.empty())
            return "--plain-http takes no certificate: TLS ends at the proxy";
        // Every request comes from the proxy's address; the proxy limits per client.
        if (!options.maxPerAddressGiven)
            options.maxPerAddress = options.maxConnections;
    }
    // Forwarding rules are checked before the data folder default, so a refused command line never
    // reads the environment.
    if (std::string problem = forwardingProblem(options); !problem.empty())
        return problem;
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir();
    // The spool follows the final data folder, so --data alone moves both. An explicit --spool is
    // kept, even one given before --data, because this runs after every argument.
    if (!spoolGiven)
        options.spoolDir = options.dataDir / "spool";
    return std::string();
}

} // namespace

// Uses $XDG_DATA_HOME only when it is set to an absolute path, then $HOME/.local/share, and last
// the current folder. Example: XDG_DATA_HOME=data with HOME=/home/u gives
// /home/u/.local/share/supportcourier-service.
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

const std::string &serviceUsage()
{
    // Built once on first use. Help text starts at column 21. If the option text plus one space
    // passes that column, the option takes its own line and all its help goes below. Example: "
    // --max-expanded-bytes N" is 24 characters, so its help starts on the next line. "  --port N"
    // is 10 characters and is padded to 21.
    static const std::string usage = [] {
        constexpr std::size_t column = 21;
        std::string text = "Usage: supportcourier-service [options]\n"
                           "Receives support requests over HTTPS and stores each one in the "
                           "spool folder.\n\n";
        for (const OptionSpec &option : optionTable()) {
            std::string line = std::string("  ") + option.name;
            if (option.valueName)
                line += std::string(" ") + option.valueName;
            // The help beside the option where it fits, below it where not.
            if (line.size() + 1 > column) {
                text += line + "\n";
                line.clear();
            }
            const std::string help = option.help;
            // Splits help at each '\n'. The first piece follows the padded option text, and later
            // pieces follow only spaces. find gives npos for the last piece, which min turns into
            // the string's end, and start then passes size, ending the loop.
            for (std::size_t start = 0; start < help.size();) {
                const std::size_t end = std::min(help.find('\n', start), help.size());
                line.resize(column, ' ');
                text += line + help.substr(start, end - start) + "\n";
                line.clear();
                start = end + 1;
            }
        }
        return text;
    }();
    return usage;
}

std::optional<ServiceOptions> parseServiceOptions(int argc, char **argv, std::string &error)
{
    ServiceOptions options;
    bool spoolGiven = false;
    // Arguments are handled left to right, so a later value of an option overwrites an earlier
    // one. The exception is --trusted-proxy, which appends.
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        bool hasValue = false;
        const std::size_t equals = name.find('=');
        // Only arguments starting with "--" are split at '=': "--port=0" becomes name "--port" and
        // value "0". A value taken from the next argument is never split, so any '=' in it stays.
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        // The only short form.
        if (name == "-h")
            name = "--help";
        const auto &table = optionTable();
        const auto option = std::find_if(
            table.begin(), table.end(), [&](const OptionSpec &spec) { return name == spec.name; });
        // Unknown covers a name missing from the table, a single-dash form other than -h, and a
        // switch written with "=value".
        if (option == table.end() || (!option->valueName && hasValue)) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (option->valueName && !hasValue) {
            // The next argument is taken as the value whatever it looks like. For example, "--data
            // --port" sets the data folder to "--port".
            if (i + 1 >= argc) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }
        // Empty on success, so error stays empty through a successful loop until completed() sets
        // it.
        error = option->apply(options, value);
        if (!error.empty())
            return std::nullopt;
        // Whether --spool appeared at all decides, in completed(), whether the spool follows the
        // data folder.
        spoolGiven = spoolGiven || name == "--spool";
    }
    error = completed(options, spoolGiven);
    if (!error.empty())
        return std::nullopt;
    return options;
}

} // namespace supportservice
