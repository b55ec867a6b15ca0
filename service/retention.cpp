#include "service/retention.h"

#include "service/filedrequest.h"
#include "service/idempotencykeys.h"
#include "service/outbox.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <set>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

constexpr const char *removedPrefix = ".removed-";
// For each keyed request removed by retention, "<id>" holding a digest of its address, so that
// --forget still finds the key records that outlive the folder; kept as long as those.
constexpr const char *retiredFolder = ".retired";

std::string addressDigest(const std::string &lowerAddress)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(
        reinterpret_cast<const unsigned char *>(lowerAddress.data()), lowerAddress.size(), digest);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 0x0f];
    }
    return text;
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
    for (const std::string &id : spoolRequestIds(spool)) {
        const fs::path folder = spool / id;
        std::optional<std::chrono::system_clock::time_point> lastConfirmed;
        bool allConfirmed = true;
        for (const std::string &destination : destinations) {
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

        std::string problem;
        FiledRequest request;
        if (loadFiledRequest(folder, request, problem) && request.identity != request.id) {
            const fs::path retired = spool / retiredFolder;
            std::error_code ignored;
            fs::create_directory(retired, ignored);
            fs::permissions(retired, fs::perms::owner_all, fs::perm_options::replace, ignored);
            std::ofstream(retired / id) << addressDigest(lowered(request.email)) << '\n';
            // The key must keep answering for the request once its folder is gone.
            const IdempotencyKeys::Filing filing = keys.lock(problem);
            if (!filing.locked()) {
                log("supportcourier-service: request " + id + " kept for now: " + problem);
                continue;
            }
            const auto filed = keys.lookup(request.identity);
            if (filed && filed->pending && filed->id == id
                && !keys.record(request.identity, id, problem, now, filed->digest, false)) {
                log("supportcourier-service: request " + id + " kept for now: " + problem);
                continue;
            }
        }
        if (!removeRequestFolder(spool, id, problem)) {
            log("supportcourier-service: " + problem);
            continue;
        }
        removed.push_back(id);
    }
    // The digests go with the keys they were kept for.
    std::error_code failure;
    for (fs::directory_iterator it(spool / retiredFolder, failure), end; !failure && it != end;
         it.increment(failure)) {
        std::error_code ignored;
        const auto written = fs::last_write_time(it->path(), ignored);
        const auto age = fs::file_time_type::clock::now() - written;
        if (!ignored && age > IdempotencyKeys::keepFor + std::chrono::hours(24))
            fs::remove(it->path(), ignored);
    }
    if (!removed.empty()) {
        const auto days = keepFor.count() / 24;
        log("supportcourier-service: removed " + std::to_string(removed.size())
            + (removed.size() == 1 ? " request" : " requests")
            + " that every destination had confirmed more than " + std::to_string(days)
            + (days == 1 ? " day" : " days") + " ago");
    }
    return removed;
}

Forgotten forgetAddress(const fs::path &spool, const std::string &address)
{
    Forgotten forgotten;
    const std::string wanted = lowered(address);
    const IdempotencyKeys keys(spool / ".keys");
    std::string problem;
    // Nothing is filed while the address is forgotten; a request of it filed just before is
    // in the spool by now, and one filed after is the user's new request.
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
    std::set<std::string> removed;
    for (const std::string &id : spoolRequestIds(spool)) {
        const fs::path folder = spool / id;
        const std::vector<std::string> addresses = addressesOf(folder);
        if (std::find(addresses.begin(), addresses.end(), wanted) == addresses.end())
            continue;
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
    // Requests that retention removed earlier, whose keys are still kept.
    std::set<std::string> retired;
    const std::string digest = addressDigest(wanted);
    for (fs::directory_iterator it(spool / retiredFolder, failure), end; !failure && it != end;
         it.increment(failure)) {
        std::ifstream in(it->path());
        std::string line;
        if (std::getline(in, line) && line == digest) {
            retired.insert(it->path().filename().string());
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
    if (haveKeys) {
        for (const auto &[key, filed] : keys.allKeys()) {
            if (retired.count(filed.id)) {
                keys.forget(key);
                ++forgotten.keys;
                continue;
            }
            if (removed.count(filed.id)) {
                keys.forget(key);
                ++forgotten.keys;
            }
        }
    }
    return forgotten;
}

} // namespace supportservice
