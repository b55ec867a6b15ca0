/*
 * Reads a spooled request back from its folder and derives what destinations show of it.
 * loadFiledRequest() checks the size of request.json, parses it without exceptions and fills a
 * FiledRequest. It requires the id to match the folder, an e-mail address, and an archive.zip
 * beside the record, and it asks editionsOf() for the editions whose data the archive lists.
 * readableSystem() and filedAt() turn the tool's operating-system code and the request id into
 * readable text and a time. screenshotOf() finds the first screenshot JPEG in the archive and
 * checks the start of its header.
 */
#include "service/filedrequest.h"

#include "service/mimeparts.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <zip.h>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

// request.json is small: fields of a few KiB and an entry list. More is not ours.
constexpr std::uintmax_t maxRecordBytes = 16 * 1024 * 1024;

std::string stringAt(const nlohmann::json &object, const char *name)
{
    // A missing member, or one that is not a string, gives an empty string, so callers test for
    // emptiness rather than presence.
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool isJpegEntry(const std::string &name)
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    // An entry matches when a folder named screenshot, in any letter case, holds it and its name
    // ends in .jpg or .jpeg. A name that is only ".jpg" does not match, because the name must be
    // longer than the suffix.
    const bool inScreenshotFolder
        = lower.rfind("screenshot/", 0) == 0 || lower.find("/screenshot/") != std::string::npos;
    const auto endsWith = [&](const char *suffix) {
        const std::string tail = suffix;
        return lower.size() > tail.size()
               && lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0;
    };
    return inScreenshotFolder && (endsWith(".jpg") || endsWith(".jpeg"));
}

} // namespace

bool loadFiledRequest(const fs::path &folder, FiledRequest &request, std::string &error)
{
    const fs::path recordFile = folder / "request.json";
    std::error_code failure;
    // The size is checked before reading, so an oversized record is refused without being parsed.
    const std::uintmax_t size = fs::file_size(recordFile, failure);
    if (failure) {
        error = "no request.json in " + folder.string();
        return false;
    }
    if (size > maxRecordBytes) {
        error
            = recordFile.string() + " is larger than " + std::to_string(maxRecordBytes) + " bytes";
        return false;
    }
    std::ifstream in(recordFile, std::ios::binary);
    // With exceptions off, malformed JSON yields a discarded value, which is tested rather than
    // caught.
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        error = recordFile.string() + " is not a JSON object";
        return false;
    }
    // The request is reset first so no field from an earlier load survives. If a later step fails,
    // it is left partly filled and error says why.
    request = FiledRequest();
    request.id = stringAt(record, "id");
    request.folder = folder;
    if (request.id.empty() || request.id != folder.filename().string()) {
        error = recordFile.string() + " does not name its folder's request";
        return false;
    }
    const std::string key = stringAt(record, "idempotencyKey");
    // Without an idempotency key, the request's id serves as its identity.
    request.identity = key.empty() ? request.id : key;
    request.received = stringAt(record, "received");
    request.language = stringAt(record, "language");
    static const nlohmann::json none = nlohmann::json::object();
    const auto query = record.find("query");
    // A missing or non-object query or form falls back to one shared empty object, so the lookups
    // below give empty strings instead of failing.
    const nlohmann::json &fields = query != record.end() && query->is_object() ? *query : none;
    const auto form = record.find("form");
    const nlohmann::json &parts = form != record.end() && form->is_object() ? *form : none;
    request.email = stringAt(parts, "email");
    request.subject = stringAt(parts, "subject");
    request.problem = stringAt(parts, "problem");
    request.ticketNumber = stringAt(parts, "ticket");
    request.name = stringAt(fields, "name");
    request.operatingSystem = stringAt(fields, "os");
    request.version = stringAt(fields, "version");
    if (request.email.empty()) {
        error = recordFile.string() + " records no e-mail address";
        return false;
    }
    std::vector<std::string> entryNames;
    if (const auto archive = record.find("archive");
        archive != record.end() && archive->is_object()) {
        if (const auto entries = archive->find("entries");
            entries != archive->end() && entries->is_array()) {
            for (const nlohmann::json &entry : *entries) {
                // Entries that are not objects are skipped. An object without a string name adds
                // an empty name, which editionsOf() never matches.
                if (entry.is_object())
                    entryNames.push_back(stringAt(entry, "name"));
            }
        }
    }
    request.edition = editionsOf(entryNames);
    request.archive = folder / "archive.zip";
    if (!fs::is_regular_file(request.archive, failure)) {
        error = "no archive.zip in " + folder.string();
        return false;
    }
    return true;
}

std::string editionsOf(const std::vector<std::string> &entryNames)
{
    // The tool's archive folders per edition; the screenshot travels in the first edition's
    // folder whatever data came along.
    static const std::pair<const char *, const char *> editions[]
        = {{"ZP9/", "Zephane 9"}, {"Vivid9/", "Zephane Vivid 9"}};
    std::string found;
    for (const auto &[folder, name] : editions) {
        const std::string prefix = folder;
        const bool holdsData
            = std::any_of(entryNames.begin(), entryNames.end(), [&](const std::string &entry) {
                  // An entry counts as data when it lies strictly below the edition's folder and
                  // outside its Screenshot/ subfolder. "<folder>Screenshot/a.jpg" alone names no
                  // edition, while "<folder>log.txt" names that folder's edition.
                  return entry.size() > prefix.size() && entry.rfind(prefix, 0) == 0
                         && entry.rfind(prefix + "Screenshot/", 0) != 0;
              });
        // Names are joined with ", " in the table's order, and finding none gives an empty string.
        if (holdsData)
            found += (found.empty() ? "" : ", ") + std::string(name);
    }
    return found;
}

std::string readableSystem(const std::string &os)
{
    // <platform><major>.<minor>_<_64 or _32>
    static const std::pair<const char *, const char *> platforms[]
        = {{"Win", "Windows"}, {"Linux", "Linux"}, {"Mac", "macOS"}};
    for (const auto &[code, name] : platforms) {
        const std::string prefix = code;
        if (os.rfind(prefix, 0) != 0)
            continue;
        // The last "__" splits the release from the width. "Win10.0__64" gives release "10.0" and
        // width "64", which becomes "Windows 10 64-bit"; "Linux5.15__32" becomes "Linux 5.15
        // 32-bit". Any part out of shape returns the code unchanged.
        const std::size_t bits = os.rfind("__");
        // Requiring the split to lie past the prefix keeps release non-empty, which
        // release.front() below relies on.
        if (bits == std::string::npos || bits <= prefix.size())
            return os;
        const std::string width = os.substr(bits + 2);
        std::string release = os.substr(prefix.size(), bits - prefix.size());
        if ((width != "64" && width != "32")
            || release.find_first_not_of("0123456789.") != std::string::npos
            || release.front() == '.')
            return os;
        // Windows is known by its major version alone ("Windows 10").
        if (prefix == "Win" && release.size() > 2
            && release.compare(release.size() - 2, 2, ".0") == 0)
            release.resize(release.size() - 2);
        return std::string(name) + " " + release + " " + width + "-bit";
    }
    return os;
}

bool jpegHeaderParses(std::string_view start)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(start[at]); };
    const auto word = [&](std::size_t at) { return std::size_t(byte(at)) << 8 | byte(at + 1); };
    if (start.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    // Walks the segments after the first two bytes. Each segment is 0xFF, optional fill bytes, a
    // marker and a two-byte big-endian length that counts itself, and the next segment begins 2 +
    // length bytes on. The result is true only if a frame header is reached within the given bytes
    // and its fields are plausible; running out of bytes first gives false.
    std::size_t at = 2;
    while (at + 4 <= start.size()) {
        if (byte(at) != 0xFF)
            return false;
        // Fill bytes before a marker.
        while (at + 1 < start.size() && byte(at + 1) == 0xFF)
            ++at;
        if (at + 4 > start.size())
            return false;
        const unsigned char marker = byte(at + 1);
        const std::size_t length = word(at + 2);
        // Before the frame header nothing may start the picture's data, end it or stand
        // without a length.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xDA) || length < 2)
            return false;
        // These three markers lie inside the range but are not counted as frames, so they are
        // stepped over like any other segment.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                           && marker != 0xCC;
        if (frame) {
            // Length, precision, height, width, components, then three bytes a component.
            if (at + 2 + 8 > start.size() || length < 8)
                return false;
            const std::size_t height = word(at + 5);
            const std::size_t width = word(at + 7);
            const std::size_t components = byte(at + 9);
            // Height and width must be nonzero, there must be one to four components, and the
            // length must cover three bytes per component: with 3 components it must be at least
            // 17.
            return height >= 1 && width >= 1 && components >= 1 && components <= 4
                   && length >= 8 + 3 * components;
        }
        at += 2 + length;
    }
    return false;
}

std::optional<ArchivePicture>
screenshotOf(const fs::path &archive, std::uint64_t maxBytes, std::string &error)
{
    int code = 0;
    zip_t *zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        error = "cannot open " + archive.string();
        return std::nullopt;
    }
    std::optional<ArchivePicture> picture;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    // The loop stops at the first picture found. An oversized match sets error and the search goes
    // on, so error can be set even when a later entry is returned. Entries without a name or a
    // known size are skipped.
    for (zip_int64_t index = 0; index < count && !picture; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !stat.name
            || !(stat.valid & ZIP_STAT_SIZE) || !isJpegEntry(stat.name))
            continue;
        if (stat.size > maxBytes) {
            error = std::string("the screenshot ") + stat.name + " is larger than "
                    + std::to_string(maxBytes) + " bytes";
            continue;
        }
        zip_file_t *file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
        if (!file)
            continue;
        // Only the first jpegHeaderWindow bytes are read, or the whole entry if it is smaller. A
        // short read skips the entry.
        std::string start(
            static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, jpegHeaderWindow)), '\0');
        const zip_int64_t read = zip_fread(file, start.data(), start.size());
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(start.size()))
            continue;
        const std::string path = stat.name;
        const std::string name = path.substr(path.find_last_of('/') + 1);
        // The picture is returned even when its header does not parse; the last field records that
        // so the caller can decide.
        picture = ArchivePicture{name,
                                 safeFileName(name, "screenshot"),
                                 static_cast<std::uint64_t>(index),
                                 stat.size,
                                 jpegHeaderParses(start)};
    }
    // zip_discard closes the archive, opened read-only, without writing anything back.
    zip_discard(zip);
    return picture;
}

std::optional<std::chrono::system_clock::time_point> filedAt(const std::string &id)
{
    // 20261213T005927Z-...
    std::tm utc{};
    // The id must begin with YYYYMMDD, 'T', HHMMSS and 'Z'. Anything shorter or out of that shape
    // gives no time.
    if (id.size() < 16 || id[8] != 'T' || id[15] != 'Z')
        return std::nullopt;
    const auto digits = [&](std::size_t from, std::size_t count, int &value) {
        value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(id[i])))
                return false;
            value = value * 10 + (id[i] - '0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(0, 4, year) || !digits(4, 2, month) || !digits(6, 2, day) || !digits(9, 2, hour)
        || !digits(11, 2, minute) || !digits(13, 2, second))
        return std::nullopt;
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    // timegm reads the fields as UTC, whereas mktime would apply the local time zone.
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

} // namespace supportservice
