#include "service/retention.h"

#include "service/filedrequest.h"
#include "service/idempotencykeys.h"
#include "service/outbox.h"
#include "service/privatefile.h"
#include "service/requestrecord.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

constexpr const char *removedPrefix = ".removed-";
// For each request removed by retention, "<keyed hash of its address>/<id>.json" naming where
// its hand-offs went, so that --forget still names them and finds the key records that outlive
// the folder. Earlier versions kept, per keyed request, "<id>" holding the plain SHA-256 of the
// address; those are still honoured until they expire.
constexpr const char *retiredFolder = ".retired";
// The records name tickets the helpdesk keeps for good, so they outlive the key records by far;
// after a year they go too, so that the spool keeps no trace of an address for ever.
constexpr std::chrono::hours retiredKeepFor{24 * 365};
// The spool's secret for the keyed hashes: 32 random bytes, private, never logged.
constexpr const char *addressKeyFile = ".address-key";
constexpr std::size_t addressKeyBytes = 32;
// Under the key store's lock, filings wait for --forget, a few seconds at most (its
// lockPatience): a hand-off under way of a request filed meanwhile is waited for this long only.
constexpr std::chrono::milliseconds filingPatience{1000};

std::string hexText(const unsigned char *bytes, std::size_t size)
{
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0f];
    }
    return text;
}

// The digest the records of earlier versions were kept under.
std::string unkeyedDigest(const std::string &lowerAddress)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(
        reinterpret_cast<const unsigned char *>(lowerAddress.data()), lowerAddress.size(), digest);
    return hexText(digest, sizeof digest);
}

// Empty when OpenSSL fails.
std::string keyedHash(const std::string &key, const std::string &lowerAddress)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(),
              key.data(),
              static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char *>(lowerAddress.data()),
              lowerAddress.size(),
              digest,
              &length)) {
        return std::string();
    }
    return hexText(digest, length);
}

bool readAddressKey(const fs::path &file, int fd, std::string &key, std::string &error)
{
    std::string content = readAtMostAndClose(fd, addressKeyBytes);
    if (content.size() != addressKeyBytes) {
        error = file.string() + " is not the spool's key (" + std::to_string(addressKeyBytes)
                + " bytes); restore it or, losing what retention kept, remove it";
        return false;
    }
    key = std::move(content);
    return true;
}

// The spool's secret, made on first need when create is set; key stays empty when there is
// none and none is to be made. Made aside and linked into place, so that of two processes
// making it at once both end up with the one that won.
bool addressKey(const fs::path &spool, bool create, std::string &key, std::string &error)
{
    const fs::path file = spool / addressKeyFile;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            return readAddressKey(file, fd, key, error);
        if (errno != ENOENT) {
            error = "cannot read " + file.string() + ": " + std::strerror(errno);
            return false;
        }
        if (!create)
            return true;
        unsigned char bytes[addressKeyBytes];
        if (RAND_bytes(bytes, sizeof bytes) != 1) {
            error = "cannot make the spool's key: no random numbers";
            return false;
        }
        const fs::path temporary
            = spool / ("." + std::string(addressKeyFile + 1) + "." + std::to_string(::getpid()));
        std::string problem;
        if (!replaceFileAside(temporary,
                              temporary.string() + ".new",
                              std::string(reinterpret_cast<const char *>(bytes), sizeof bytes),
                              false,
                              problem)) {
            error = "cannot make the spool's key: " + problem;
            return false;
        }
        const int linked = ::link(temporary.c_str(), file.c_str());
        const int linkErrno = errno;
        ::unlink(temporary.c_str());
        if (linked != 0 && linkErrno != EEXIST) {
            error = "cannot make " + file.string() + ": " + std::strerror(linkErrno);
            return false;
        }
        if (linked == 0) {
            const int folder = ::open(spool.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
        }
    }
    error = "cannot read " + file.string();
    return false;
}

bool makePrivateFolder(const fs::path &path, std::string &error)
{
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    ::chmod(path.c_str(), S_IRWXU);
    return true;
}

// What a request's hand-offs made, kept when retention removes it: "request", "retired" and
// "handedOver" (per destination, its reference there).
bool writeRetiredRecord(const fs::path &spool,
                        const std::string &hash,
                        const std::string &id,
                        std::string &error)
{
    const fs::path folder = spool / retiredFolder / hash;
    if (!makePrivateFolder(spool / retiredFolder, error) || !makePrivateFolder(folder, error))
        return false;
    nlohmann::ordered_json handedOver = nlohmann::ordered_json::object();
    for (const std::string &destination : recordedDestinations(spool / id)) {
        if (const std::optional<HandOver> handOver = readHandOver(spool / id, destination))
            handedOver[destination] = handOver->reference;
    }
    nlohmann::ordered_json record;
    record["request"] = id;
    record["retired"] = utcTimestamp();
    record["handedOver"] = handedOver;
    return replaceFileAside(
        folder / (id + ".json"),
        folder / ("." + id + ".json." + std::to_string(::getpid())),
        record.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n',
        true,
        error);
}

// The destinations a request waits for before it may go (see removeConfirmedRequests).
std::vector<std::string> meantFor(const fs::path &folder, const std::vector<std::string> &started)
{
    if (std::optional<std::vector<std::string>> filedFor = readMeantFor(folder))
        return *filedFor;
    std::set<std::string> names(started.begin(), started.end());
    for (const std::string &name : recordedDestinations(folder))
        names.insert(name);
    return {names.begin(), names.end()};
}

void sweepRetired(const fs::path &spool)
{
    const auto expired = [](const fs::path &file, std::chrono::hours keepFor) {
        std::error_code failure;
        const auto written = fs::last_write_time(file, failure);
        return !failure && fs::file_time_type::clock::now() - written > keepFor;
    };
    std::error_code failure;
    for (fs::directory_iterator it(spool / retiredFolder, failure), end; !failure && it != end;
         it.increment(failure)) {
        std::error_code ignored;
        if (!it->is_directory(ignored)) {
            // Of an earlier version: it goes with the key it was kept for.
            if (expired(it->path(), IdempotencyKeys::keepFor + std::chrono::hours(24)))
                fs::remove(it->path(), ignored);
            continue;
        }
        for (fs::directory_iterator record(it->path(), ignored), last; !ignored && record != last;
             record.increment(ignored)) {
            std::error_code kept;
            if (expired(record->path(), retiredKeepFor))
                fs::remove(record->path(), kept);
        }
        // Only when empty.
        fs::remove(it->path(), ignored);
    }
}

std::optional<std::chrono::system_clock::time_point> utcTime(const std::string &text)
{
    std::tm utc{};
    const char *end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    if (!end || *end != '\0')
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

// Out of the readers' sight in one rename, then away.
bool removeRequestFolder(const fs::path &spool, const std::string &id, std::string &error)
{
    const fs::path hidden = spool / (removedPrefix + id);
    std::error_code failure;
    fs::rename(spool / id, hidden, failure);
    if (failure) {
        error = "cannot remove " + (spool / id).string() + ": " + failure.message();
        return false;
    }
    fs::remove_all(hidden, failure);
    return true;
}

void removeLeftovers(const fs::path &spool)
{
    std::error_code failure;
    for (fs::directory_iterator it(spool, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->path().filename().string().rfind(removedPrefix, 0) == 0) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    return text;
}

// The addresses a request.json names: the form's and the query's.
std::vector<std::string> addressesOf(const fs::path &folder)
{
    std::ifstream in(folder / "request.json", std::ios::binary);
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> addresses;
    if (!record.is_object())
        return addresses;
    for (const char *part : {"form", "query"}) {
        const auto section = record.find(part);
        if (section == record.end() || !section->is_object())
            continue;
        const auto email = section->find("email");
        if (email != section->end() && email->is_string())
            addresses.push_back(lowered(email->get<std::string>()));
    }
    return addresses;
}

} // namespace

std::vector<std::string>
removeConfirmedRequests(const fs::path &spool,
                        const std::vector<std::string> &destinations,
                        std::chrono::hours keepFor,
                        std::chrono::system_clock::time_point now,
                        const std::function<void(const std::string &)> &log)
{
    std::vector<std::string> removed;
    removeLeftovers(spool);
    if (destinations.empty())
        return removed;
    const IdempotencyKeys keys(spool / ".keys");
    std::string secret;
    for (const std::string &id : spoolRequestIds(spool)) {
        const fs::path folder = spool / id;
        const std::vector<std::string> waitedFor = meantFor(folder, destinations);
        std::optional<std::chrono::system_clock::time_point> lastConfirmed;
        bool allConfirmed = !waitedFor.empty();
        for (const std::string &destination : waitedFor) {
            const std::optional<HandOver> handOver = readHandOver(folder, destination);
            const auto at = handOver ? utcTime(handOver->at) : std::nullopt;
            if (!at) {
                allConfirmed = false;
                break;
            }
            lastConfirmed = std::max(lastConfirmed.value_or(*at), *at);
        }
        if (!allConfirmed || now - *lastConfirmed < keepFor)
            continue;

        const auto keep = [&](const std::string &why) {
            log("supportcourier-service: request " + id + " kept for now: " + why);
        };
        std::string problem;
        FiledRequest request;
        const bool loaded = loadFiledRequest(folder, request, problem);
        // The key store's lock before the request's, as --forget takes them.
        std::optional<IdempotencyKeys::Filing> filing;
        if (loaded && request.identity != request.id) {
            filing.emplace(keys.lock(problem));
            if (!filing->locked()) {
                keep(problem);
                continue;
            }
        }
        const RequestLock lock
            = RequestLock::take(folder, RequestLock::Kind::Exclusive, {}, problem);
        if (lock.state() == RequestLock::State::Gone)
            continue;
        if (!lock.held()) {
            keep(lock.state() == RequestLock::State::Busy ? "a hand-off of it is under way"
                                                          : problem);
            continue;
        }
        if (loaded) {
            std::string hash;
            if (secret.empty() && !addressKey(spool, true, secret, problem)) {
                keep(problem);
                continue;
            }
            if ((hash = keyedHash(secret, lowered(request.email))).empty()) {
                keep("cannot hash its address");
                continue;
            }
            if (!writeRetiredRecord(spool, hash, id, problem)) {
                keep(problem);
                continue;
            }
        }
        if (filing) {
            // The key must keep answering for the request once its folder is gone.
            const auto filed = keys.lookup(request.identity);
            if (filed && filed->pending && filed->id == id
                && !keys.record(request.identity, id, problem, now, filed->digest, false)) {
                keep(problem);
                continue;
            }
        }
        if (!removeRequestFolder(spool, id, problem)) {
            log("supportcourier-service: " + problem);
            continue;
        }
        removed.push_back(id);
    }
    sweepRetired(spool);
    if (!removed.empty()) {
        const auto days = keepFor.count() / 24;
        log("supportcourier-service: removed " + std::to_string(removed.size())
            + (removed.size() == 1 ? " request" : " requests")
            + " that every destination had confirmed more than " + std::to_string(days)
            + (days == 1 ? " day" : " days") + " ago");
    }
    return removed;
}

namespace {

std::string spoken(std::chrono::milliseconds patience)
{
    return patience < std::chrono::seconds(1)
               ? std::to_string(patience.count()) + " ms"
               : std::to_string(std::chrono::duration_cast<std::chrono::seconds>(patience).count())
                     + " s";
}

// Removes the stored requests of the address not seen before, each under its lock once the
// hand-offs under way have ended, naming what those made.
void removeRequestsOf(const fs::path &spool,
                      const std::string &wanted,
                      std::chrono::milliseconds patience,
                      Forgotten &forgotten,
                      std::set<std::string> &seen,
                      std::set<std::string> &removed)
{
    for (const std::string &id : spoolRequestIds(spool)) {
        const fs::path folder = spool / id;
        const std::vector<std::string> addresses = addressesOf(folder);
        if (std::find(addresses.begin(), addresses.end(), wanted) == addresses.end()
            || !seen.insert(id).second)
            continue;
        std::string problem;
        const RequestLock lock
            = RequestLock::take(folder, RequestLock::Kind::Exclusive, patience, problem);
        if (lock.state() == RequestLock::State::Gone)
            continue; // retention took it meanwhile, and kept its record
        if (lock.state() == RequestLock::State::Busy) {
            forgotten.problems.push_back("request " + id
                                         + " was left in the spool: its hand-off did not end "
                                           "within "
                                         + spoken(patience) + "; run --forget again once it has");
            continue;
        }
        if (!lock.held()) {
            forgotten.problems.push_back(problem);
            continue;
        }
        if (const auto ticket = readHandOver(folder, "rt"))
            forgotten.tickets.push_back(ticket->reference);
        if (const auto mail = readHandOver(folder, "mail"))
            forgotten.mails.push_back(mail->reference);
        if (!removeRequestFolder(spool, id, problem)) {
            forgotten.problems.push_back(problem);
            continue;
        }
        removed.insert(id);
        forgotten.requests.push_back(id);
    }
}

// Reads and removes what retention kept of the address's requests; the ids they were.
std::set<std::string>
forgetRetired(const fs::path &spool, const std::string &wanted, Forgotten &forgotten)
{
    std::set<std::string> retired;
    std::string secret;
    std::string problem;
    if (!addressKey(spool, false, secret, problem)) {
        forgotten.problems.push_back(problem);
    } else if (!secret.empty()) {
        const std::string hash = keyedHash(secret, wanted);
        const fs::path records = spool / retiredFolder / hash;
        std::error_code failure;
        if (hash.empty())
            forgotten.problems.push_back("cannot hash the address to find what retention kept");
        for (fs::directory_iterator it(records, failure), end;
             !hash.empty() && !failure && it != end;
             it.increment(failure)) {
            const std::optional<nlohmann::json> record = [&]() -> std::optional<nlohmann::json> {
                std::ifstream in(it->path(), std::ios::binary);
                nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
                if (!parsed.is_object())
                    return std::nullopt;
                return parsed;
            }();
            if (!record)
                continue;
            const auto id = record->find("request");
            if (id != record->end() && id->is_string())
                retired.insert(id->get<std::string>());
            const auto handedOver = record->find("handedOver");
            if (handedOver == record->end() || !handedOver->is_object())
                continue;
            for (const auto &[destination, reference] : handedOver->items()) {
                if (!reference.is_string())
                    continue;
                if (destination == "rt")
                    forgotten.tickets.push_back(reference.get<std::string>());
                else if (destination == "mail")
                    forgotten.mails.push_back(reference.get<std::string>());
            }
        }
        if (!hash.empty())
            fs::remove_all(records, failure);
    }
    // Of earlier versions: "<id>" holding the plain digest.
    const std::string digest = unkeyedDigest(wanted);
    std::error_code failure;
    for (fs::directory_iterator it(spool / retiredFolder, failure), end; !failure && it != end;
         it.increment(failure)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored))
            continue;
        std::ifstream in(it->path());
        std::string line;
        if (std::getline(in, line) && line == digest) {
            retired.insert(it->path().filename().string());
            fs::remove(it->path(), ignored);
        }
    }
    return retired;
}

} // namespace

Forgotten
forgetAddress(const fs::path &spool, const std::string &address, std::chrono::milliseconds patience)
{
    Forgotten forgotten;
    const std::string wanted = lowered(address);
    std::set<std::string> seen;
    std::set<std::string> removed;
    // First without the key store's lock: a filing waits for that lock a few seconds only, and
    // a hand-off under way may take minutes to end.
    removeRequestsOf(spool, wanted, patience, forgotten, seen, removed);

    const IdempotencyKeys keys(spool / ".keys");
    std::string problem;
    // Nothing is filed while the address is forgotten; a request of it filed before the lock
    // is in the spool by now, and one filed after is the user's new request.
    std::error_code failure;
    const bool haveKeys = fs::is_directory(keys.folder(), failure);
    std::optional<IdempotencyKeys::Filing> filing;
    if (haveKeys) {
        filing.emplace(keys.lock(problem));
        if (!filing->locked()) {
            forgotten.problems.push_back(problem);
            return forgotten;
        }
    }
    // Those filed meanwhile.
    removeRequestsOf(spool, wanted, filingPatience, forgotten, seen, removed);

    // Requests that retention removed earlier, whose keys may still be kept.
    const std::set<std::string> retired = forgetRetired(spool, wanted, forgotten);
    forgotten.retired.assign(retired.begin(), retired.end());
    if (haveKeys) {
        for (const auto &[key, filed] : keys.allKeys()) {
            if (retired.count(filed.id) || removed.count(filed.id)) {
                keys.forget(key);
                ++forgotten.keys;
            }
        }
    }
    return forgotten;
}

} // namespace supportservice
