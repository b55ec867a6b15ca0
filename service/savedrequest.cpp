/*
 * Imports a request that the tool saved as a zip file, as if it had just arrived. The outer file
 * is checked against tightened limits. Its request.txt is then read into memory and its
 * archive.zip is streamed into an upload file in the spool's incoming folder. The header is
 * parsed, and the URL and form are rebuilt as the service would have received them, then run
 * through the same query, form and same-address checks. The inner archive is checked last, and a
 * record is stored with it; the upload is released only after the store succeeds.
 */
#include "service/savedrequest.h"

#include "service/archivecheck.h"
#include "service/requestrecord.h"
#include "service/requestspool.h"
#include "service/supportrequest.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <zip.h>

namespace supportservice {

namespace {

// The first line of a request.txt, and its version.
const std::string savedRequestMarker = "SupportCourier saved request 1";
// The keys the tool writes before "problem:"; time, page and name repeat what the URL says.
constexpr std::array<const char *, 8> savedKeys
    = {"time", "page", "url", "email", "name", "ticket", "subject", "standalone"};
// Far beyond any URL the tool makes (its fields are capped well below this).
constexpr std::size_t maxUrlBytes = 64 * 1024;

// Deleter that lets a unique_ptr close a zip entry, so every early return in readSavedEntry closes
// it.
struct ZipFileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// Status 400 marks a fault in the file's own content; size, archive and storage failures use 413,
// 422 and 500 instead.
Refusal refusal(const std::string &reason)
{
    return {400, reason};
}

// The header of request.txt: "key: value" lines, the values with backslash, line feed and
// carriage return written as \\, \n and \r; then a line "problem:" and the description as it
// is, to the end of the file.
Verdict parseRequestText(const std::string &text, NameValues &values, std::string &problem)
{
    // Lines are taken up to each line feed. A last line without one ends the loop, so a file whose
    // "problem:" line lacks its line feed is refused as having no description.
    std::size_t position = 0;
    bool first = true;
    while (position < text.size()) {
        const std::size_t end = text.find('\n', position);
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(position, end - position);
        position = end + 1;
        if (first) {
            if (line != savedRequestMarker)
                return refusal("request.txt is not a saved request of the tool");
            first = false;
            continue;
        }
        // Everything after the "problem:" line is the description, kept unescaped with its own
        // line feeds; any text after it is never parsed as fields.
        if (line == "problem:") {
            problem = text.substr(position);
            return std::nullopt;
        }
        // The first ": " splits key from value, so a value may itself hold ": "; an empty key is
        // refused.
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || colon == 0)
            return refusal("request.txt holds a line that is not \"name: value\"");
        const std::string key = line.substr(0, colon);
        if (std::find(savedKeys.begin(), savedKeys.end(), key) == savedKeys.end())
            return refusal("request.txt holds an unknown field \"" + key.substr(0, 40) + "\"");
        std::string value;
        const std::string escaped = line.substr(colon + 2);
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] != '\\') {
                value += escaped[i];
                continue;
            }
            // A backslash at the very end reads as '\0' and is refused as an unknown escape;
            // "a\\nb" in the file becomes "a", a line feed and "b".
            const char next = i + 1 < escaped.size() ? escaped[++i] : '\0';
            if (next == '\\')
                value += '\\';
            else if (next == 'n')
                value += '\n';
            else if (next == 'r')
                value += '\r';
            else
                return refusal("request.txt holds an unknown escape");
        }
        values.emplace_back(key, value);
    }
    return refusal("request.txt has no problem description");
}

// Returns null both when the name is absent and when it occurs more than once. Callers therefore
// treat a repeated field exactly like a missing one.
const std::string *findValue(const NameValues &values, const std::string &name)
{
    const std::string *found = nullptr;
    for (const auto &[key, value] : values) {
        if (key != name)
            continue;
        if (found)
            return nullptr; // repeated: which one was meant?
        found = &value;
    }
    return found;
}

// Fails rather than reading past the end when the text is shorter than at + count.
bool isDigits(const std::string &text, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// "2026-12-13T00:59:27Z", and not later than a day from now (clocks differ a little).
bool isPlausibleTime(const std::string &text)
{
    // The exact layout is checked first, so every stoi below sees only two or four digits and
    // cannot throw.
    if (text.size() != 20 || !isDigits(text, 0, 4) || text[4] != '-' || !isDigits(text, 5, 2)
        || text[7] != '-' || !isDigits(text, 8, 2) || text[10] != 'T' || !isDigits(text, 11, 2)
        || text[13] != ':' || !isDigits(text, 14, 2) || text[16] != ':' || !isDigits(text, 17, 2)
        || text[19] != 'Z') {
        return false;
    }
    std::tm time{};
    time.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    time.tm_mon = std::stoi(text.substr(5, 2)) - 1;
    time.tm_mday = std::stoi(text.substr(8, 2));
    time.tm_hour = std::stoi(text.substr(11, 2));
    time.tm_min = std::stoi(text.substr(14, 2));
    time.tm_sec = std::stoi(text.substr(17, 2));
    // A seconds value of 60 passes, which allows a leap second.
    if (time.tm_mon > 11 || time.tm_mday < 1 || time.tm_mday > 31 || time.tm_hour > 23
        || time.tm_min > 59 || time.tm_sec > 60) {
        return false;
    }
    // timegm reads the fields as UTC. A time up to 24 hours ahead of this machine's clock is
    // accepted.
    return ::timegm(&time) <= std::time(nullptr) + 24 * 3600;
}

// One entry of the saved file, read whole into text or streamed into upload; at most limit
// bytes, counted as they really come out.
Verdict readSavedEntry(
    zip_t *archive, const char *name, std::uint64_t limit, std::string *text, UploadFile *upload)
{
    // Exactly one of text and upload is expected to be non-null: text gets the whole entry, upload
    // gets it streamed.
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    if (index < 0)
        return refusal(std::string("the file holds no ") + name);
    std::unique_ptr<zip_file_t, ZipFileClose> entry(
        zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry)
        return refusal(std::string("cannot read ") + name + ": " + zip_strerror(archive));
    std::array<char, 64 * 1024> buffer;
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (read < 0)
            return refusal(std::string("cannot read ") + name + ": "
                           + zip_file_strerror(entry.get()));
        if (read == 0)
            return std::nullopt;
        // The limit is counted on the bytes actually decompressed, not on the size the zip
        // declares. With a 100 KiB limit, the second 64 KiB chunk brings the total to 128 KiB and
        // is refused with 413 before it is kept.
        total += static_cast<std::uint64_t>(read);
        if (total > limit)
            return Refusal{413, std::string(name) + " is larger than this service accepts"};
        const auto size = static_cast<std::size_t>(read);
        std::string problem;
        if (text)
            text->append(buffer.data(), size);
        else if (!upload->write(buffer.data(), size, problem))
            return Refusal{500, "the request could not be stored", problem};
    }
}

// The request's address as request.txt names it, as the service would have received it: its
// target split and decoded as the engine does, and checked as a request's; what request.txt
// repeats for its human readers has to agree with it.
Verdict readRequestAddress(const NameValues &values, NameValues &query, std::string &language)
{
    const std::string *url = findValue(values, "url");
    if (url && url->size() > maxUrlBytes)
        return refusal("request.txt holds a URL longer than " + std::to_string(maxUrlBytes)
                       + " bytes");
    const std::size_t scheme = url ? url->find("://") : std::string::npos;
    const std::size_t pathStart = scheme == std::string::npos ? scheme : url->find('/', scheme + 3);
    const std::size_t queryStart
        = pathStart == std::string::npos ? pathStart : url->find('?', pathStart);
    // Refused unless the URL is http or https, has a non-empty host, has a path and a query, and
    // has no fragment.
    if (!url || (url->rfind("https://", 0) != 0 && url->rfind("http://", 0) != 0)
        || pathStart == std::string::npos || queryStart == std::string::npos
        || url->find('#') != std::string::npos || pathStart == scheme + 3) {
        return refusal("request.txt names no request URL");
    }
    const std::string path
        = percentDecoded(std::string_view(*url).substr(pathStart, queryStart - pathStart), false);
    // An empty language means the decoded path is not one of the service's pages.
    language = servicePageLanguage(path);
    if (language.empty())
        return refusal("request.txt names another page than the service's");
    query = parseQuery(std::string_view(*url).substr(queryStart + 1));
    if (Verdict refused = checkQuery(query))
        return refused;

    // The page must be exactly the URL up to its '?', and the name must match the URL's name
    // parameter; neither is checked when it is absent.
    if (const std::string *page = findValue(values, "page");
        page && *page != url->substr(0, queryStart))
        return refusal("request.txt names a page that is not its URL's");
    if (const std::string *name = findValue(values, "name");
        name && *name != valueOf(query, "name"))
        return refusal("request.txt names another sender than its URL");
    if (const std::string *time = findValue(values, "time"); time && !isPlausibleTime(*time))
        return refusal("request.txt holds a time that is not a plausible UTC time");

    return std::nullopt;
}

// The parts of the request as they would have arrived.
Verdict
readRequestForm(const NameValues &values, const std::string &description, ReceivedForm &form)
{
    // Every text part must be present. "problem" comes from the description and the rest from
    // request.txt's fields, in textPartNames order. The archive part is added last with the file
    // name archive.zip and no inline contents.
    for (const char *name : textPartNames) {
        const std::string *value
            = std::string(name) == "problem" ? &description : findValue(values, name);
        if (!value)
            return refusal(std::string("request.txt lacks the field \"") + name + "\"");
        form.parts.push_back({name, std::string(), *value, false});
    }
    form.parts.push_back({"zip", "archive.zip", std::string(), true});
    return std::nullopt;
}

} // namespace

Verdict importSavedRequest(const std::filesystem::path &file,
                           const RequestSpool &spool,
                           const SupportLimits &limits,
                           std::string &id)
{
    // The saved file holds a request.txt and an archive within --max-bytes, and not more.
    ArchiveLimits outerLimits = limits.archive;
    // The saved file may hold at most 16 entries, and its expanded size may not exceed the body
    // and text limits together, even when the general archive limit is larger.
    outerLimits.maxEntries = 16;
    outerLimits.maxExpandedBytes = std::min<std::uint64_t>(
        outerLimits.maxExpandedBytes, limits.maxBodyBytes + limits.maxTextBytes);
    const ArchiveCheck outer = checkArchiveFile(file, outerLimits);
    if (!outer.passed())
        return refusal("the file " + outer.problem);

    std::string problem;
    // The file is opened only after the outer check has passed.
    std::unique_ptr<zip_t, ZipDiscard> saved(openZipFile(file, problem));
    if (!saved)
        return refusal("the file " + problem);

    // request.txt is read before archive.zip, each against its own limit, and both are read before
    // any parsing.
    std::string text;
    if (Verdict refused
        = readSavedEntry(saved.get(), "request.txt", limits.maxTextBytes, &text, nullptr)) {
        return refused;
    }
    UploadFile upload(spool.incomingFolder());
    if (!upload.open(problem))
        return Refusal{500, "the request could not be stored", problem};
    if (Verdict refused
        = readSavedEntry(saved.get(), "archive.zip", limits.maxBodyBytes, nullptr, &upload)) {
        return refused;
    }
    if (!upload.finish(problem))
        return Refusal{500, "the request could not be stored", problem};

    NameValues values;
    std::string description;
    // Parsing and the address and form checks run only after both entries have been read, so a
    // malformed request.txt is refused after the archive has already been copied.
    if (Verdict refused = parseRequestText(text, values, description))
        return refused;

    NameValues query;
    std::string language;
    if (Verdict refused = readRequestAddress(values, query, language))
        return refused;
    ReceivedForm form;
    if (Verdict refused = readRequestForm(values, description, form))
        return refused;
    if (Verdict refused = checkForm(form))
        return refused;
    if (Verdict refused = checkSameAddress(query, form))
        return refused;

    // The inner archive gets the full archive limits, and a failure is refused with 422.
    const ArchiveCheck archive = checkArchiveFile(upload.path(), limits.archive);
    if (!archive.passed())
        return Refusal{422, "the archive " + archive.problem};

    RequestRecord record;
    record.id = spool.newRequestId();
    record.client.importedFrom = file.filename().string();
    record.language = language;
    record.query = query;
    // form and entries point to locals that outlive the store call below.
    record.form = &form;
    record.archiveBytes = upload.size();
    record.entries = &archive.entries;
    if (!spool.store(record.id, requestRecordJson(record), upload.path(), problem))
        return Refusal{500, "the request could not be stored", problem};
    // release runs only after a successful store; every earlier return leaves the upload object in
    // charge of its file.
    upload.release();
    id = record.id;
    return std::nullopt;
}

} // namespace supportservice
