#include "supportrequest.h"

#include "connectionserver.h"
#include "idempotencykeys.h"
#include "jsonwriter.h"
#include "requestspool.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <httplib.h>
#include <memory>
#include <optional>
#include <regex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// The six parts of a request, in the order the tool sends them.
constexpr std::array<const char *, 6> partNames
    = {"email", "ticket", "subject", "problem", "standalone", "zip"};
constexpr std::array<const char *, 5> textPartNames
    = {"email", "ticket", "subject", "problem", "standalone"};

// Query fields the tool always sends; the first three have fixed values.
constexpr std::array<const char *, 7> queryNames
    = {"action", "jp", "os", "version", "email", "name", "appid"};

// For the log line of the same request: the logger runs on the handler's thread right after
// it. The answer as written here (the library may compress the body on its way out), and why
// storing failed, which stays out of the answer: clients have no business with local paths.
thread_local std::string t_answer;
thread_local std::string t_internalProblem;

void answer(httplib::Response &response, int status, const std::string &text)
{
    response.status = status;
    response.set_content(text + "\n", "text/plain; charset=utf-8");
    t_answer = text;
}

void refuse(httplib::Response &response, int status, const std::string &reason)
{
    answer(response, status, "ERROR " + reason);
}

std::string utcTimestamp()
{
    char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

struct ZipDiscard
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct ZipFileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// The parts of a multipart body as they arrived: text parts in memory, the archive in a file.
struct ReceivedPart
{
    std::string name;
    std::string filename;
    std::string content; // empty for the archive, which is in the upload file
    bool inFile = false;
};

struct ReceivedForm
{
    std::vector<ReceivedPart> parts;

    std::size_t count(const char *name) const
    {
        return static_cast<std::size_t>(
            std::count_if(parts.begin(), parts.end(), [name](const ReceivedPart &part) {
                return part.name == name;
            }));
    }
    // A part the form is known to hold.
    const ReceivedPart &part(const char *name) const
    {
        return *std::find_if(parts.begin(), parts.end(), [name](const ReceivedPart &part) {
            return part.name == name;
        });
    }
};

// The archive as it is uploaded: written to a private file in the spool's incoming folder,
// removed again unless the spool takes it over.
class UploadFile final
{
public:
    explicit UploadFile(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {}
    ~UploadFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove(m_path, ignored);
        }
    }
    UploadFile(const UploadFile &) = delete;
    UploadFile &operator=(const UploadFile &) = delete;

    bool open(std::string &error)
    {
        std::string pattern = (m_folder / "upload-XXXXXX").string();
        m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (m_fd < 0) {
            error = "cannot create an upload file in " + m_folder.string() + ": "
                    + std::strerror(errno);
            return false;
        }
        m_path = pattern;
        ::fchmod(m_fd, S_IRUSR | S_IWUSR);
        return true;
    }
    bool write(const char *data, std::size_t size, std::string &error)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd, data, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                error = "cannot write " + m_path.string() + ": " + std::strerror(errno);
                return false;
            }
            data += written;
            size -= static_cast<std::size_t>(written);
            m_size += static_cast<std::uint64_t>(written);
        }
        return true;
    }
    // Flushed and closed; the file is complete on disk.
    bool finish(std::string &error)
    {
        const bool flushed = ::fsync(m_fd) == 0;
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        if (!flushed || !closed) {
            error = "cannot flush " + m_path.string() + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    // The spool moved the file away.
    void release() { m_path.clear(); }

    bool isOpen() const { return m_fd >= 0; }
    const std::filesystem::path &path() const { return m_path; }
    std::uint64_t size() const { return m_size; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

bool checkQuery(const httplib::Request &request, httplib::Response &response)
{
    for (const char *name : queryNames) {
        const std::size_t count = request.get_param_value_count(name);
        if (count != 1) {
            refuse(response,
                   400,
                   std::string(count == 0 ? "missing" : "repeated") + " query field \"" + name
                       + "\"");
            return false;
        }
        if (!JsonWriter::isValidUtf8(request.get_param_value(name))) {
            refuse(response, 400, std::string("query field \"") + name + "\" is not UTF-8");
            return false;
        }
    }
    if (request.get_param_value("action") != "jump" || request.get_param_value("jp") != "getsupport"
        || request.get_param_value("appid") != "qzc") {
        refuse(response, 400, "unknown page: expected action=jump, jp=getsupport, appid=qzc");
        return false;
    }
    return true;
}

// Checks the parts; on a refusal fills the response and returns false.
bool checkForm(const ReceivedForm &form, httplib::Response &response)
{
    for (const char *name : partNames) {
        const std::size_t count = form.count(name);
        if (count != 1) {
            refuse(response,
                   400,
                   std::string(count == 0 ? "missing" : "repeated") + " part \"" + name + "\"");
            return false;
        }
    }
    for (const ReceivedPart &part : form.parts) {
        if (std::find_if(partNames.begin(),
                         partNames.end(),
                         [&](const char *name) { return part.name == name; })
            == partNames.end()) {
            refuse(response, 400, "unexpected part \"" + part.name + "\"");
            return false;
        }
    }
    for (const char *name : textPartNames) {
        const ReceivedPart &part = form.part(name);
        if (!part.filename.empty()) {
            refuse(response, 400, std::string("part \"") + name + "\" must be text, not a file");
            return false;
        }
        if (!JsonWriter::isValidUtf8(part.content)) {
            refuse(response, 400, std::string("part \"") + name + "\" is not UTF-8 text");
            return false;
        }
    }
    if (!form.part("zip").inFile) {
        refuse(response, 400, "part \"zip\" must be a file");
        return false;
    }

    if (!isValidEmailAddress(form.part("email").content)) {
        refuse(response, 422, "the e-mail address is not valid");
        return false;
    }
    return true;
}

// importedFrom: the file a saved request came from, or empty for one received over the network.
std::string requestRecord(const std::string &id,
                          const httplib::Request &request,
                          const std::string &language,
                          const ReceivedForm &form,
                          std::uint64_t archiveBytes,
                          const std::vector<ArchiveEntry> &entries,
                          bool behindProxy,
                          const std::string &importedFrom = std::string())
{
    JsonWriter json;
    json.beginObject();
    json.key("id");
    json.value(id);
    json.key("received");
    json.value(utcTimestamp());
    json.key("client");
    json.beginObject();
    const std::string forwardedFor = request.get_header_value("X-Real-IP");
    if (!importedFrom.empty()) {
        json.key("imported");
        json.value(importedFrom);
    } else if (behindProxy && !forwardedFor.empty()) {
        json.key("address");
        json.value(forwardedFor);
        json.key("proxy");
        json.value(request.remote_addr);
    } else {
        json.key("address");
        json.value(request.remote_addr);
        json.key("port");
        json.value(request.remote_port);
    }
    json.endObject();
    json.key("language");
    json.value(language);
    json.key("query");
    json.beginObject();
    for (const char *name : queryNames) {
        json.key(name);
        json.value(request.get_param_value(name));
    }
    json.endObject();
    json.key("form");
    json.beginObject();
    for (const char *name : textPartNames) {
        json.key(name);
        json.value(form.part(name).content);
    }
    json.endObject();
    json.key("archive");
    json.beginObject();
    json.key("file");
    json.value("archive.zip");
    json.key("uploadedName");
    json.value(form.part("zip").filename);
    json.key("bytes");
    json.value(archiveBytes);
    json.key("entries");
    json.beginArray();
    for (const ArchiveEntry &entry : entries) {
        json.beginObject();
        json.key("name");
        json.value(entry.name);
        json.key("size");
        json.value(entry.size);
        json.key("compressedSize");
        json.value(entry.compressedSize);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.endObject();
    return json.text();
}

void handleSupportRequest(const RequestSpool &spool,
                          const SupportLimits &limits,
                          const httplib::Request &request,
                          httplib::Response &response,
                          const httplib::ContentReader &readContent)
{
    if (!request.is_multipart_form_data()) {
        refuse(response, 400, "the body is not multipart/form-data");
        return;
    }
    if (!checkQuery(request, response))
        return;
    // Every copy of one request carries the same key; without one, every copy is a request.
    const bool keyed = request.has_header("Idempotency-Key");
    const std::optional<std::string> key
        = IdempotencyKeys::normalise(request.get_header_value("Idempotency-Key"));

    ReceivedForm form;
    UploadFile upload(spool.incomingFolder());
    std::size_t textBytes = 0;
    bool textTooLarge = false;
    std::string storeProblem;
    const bool read = readContent(
        [&](const httplib::MultipartFormData &header) {
            form.parts.push_back({header.name, header.filename, std::string(), false});
            // The first archive goes to disk; anything else counts as text.
            if (header.name == "zip" && !header.filename.empty() && !upload.isOpen()
                && upload.path().empty()) {
                if (!upload.open(storeProblem))
                    return false;
                form.parts.back().inFile = true;
            }
            return true;
        },
        [&](const char *data, std::size_t size) {
            ReceivedPart &part = form.parts.back();
            if (part.inFile)
                return upload.write(data, size, storeProblem);
            textBytes += size;
            if (textBytes > limits.maxTextBytes) {
                textTooLarge = true;
                return false;
            }
            part.content.append(data, size);
            return true;
        });
    if (!storeProblem.empty()) {
        answer(response, 500, "ERROR the request could not be stored");
        t_internalProblem = storeProblem;
        return;
    }
    if (textTooLarge) {
        refuse(response, 413, "the text parts are larger than this service accepts");
        return;
    }
    if (!read) {
        // The library set 413 for a body over the limit and 400 for a malformed one.
        if (response.status == 413)
            refuse(response, 413, "the request is larger than this service accepts");
        else
            refuse(response, 400, "the body is not a complete multipart/form-data body");
        return;
    }
    if (!checkForm(form, response))
        return;
    // Refused once the body is read, like every other refusal: the client hears the answer.
    if (keyed && (!key || request.get_header_value_count("Idempotency-Key") != 1)) {
        refuse(response, 400, "the Idempotency-Key is not a UUID");
        return;
    }

    if (!upload.finish(storeProblem)) {
        answer(response, 500, "ERROR the request could not be stored");
        t_internalProblem = storeProblem;
        return;
    }
    std::vector<ArchiveEntry> entries;
    std::string problem;
    if (!readZipFile(upload.path(), entries, problem, limits.archive)) {
        refuse(response, 422, "the archive " + problem);
        return;
    }
    if (entries.empty()) {
        refuse(response, 422, "the archive holds no files");
        return;
    }

    // Looked up and filed under one lock, so that of two copies arriving together the one that
    // finishes second finds the first one's id and stores nothing.
    const IdempotencyKeys keys(spool.root() / ".keys");
    std::optional<IdempotencyKeys::Filing> filing;
    if (key) {
        if (!keys.prepare(problem) || !filing.emplace(keys.lock(problem)).locked()) {
            answer(response, 500, "ERROR the request could not be stored");
            t_internalProblem = problem;
            return;
        }
        if (const std::optional<std::string> filed = keys.filedRequest(*key)) {
            answer(response, 200, "OK " + *filed);
            return;
        }
    }
    const std::string id = spool.newRequestId();
    if (!spool.store(
            id,
            requestRecord(id,
                          request,
                          request.matches.size() > 1 ? request.matches[1].str() : std::string(),
                          form,
                          upload.size(),
                          entries,
                          limits.behindProxy),
            upload.path(),
            problem)) {
        // Not the client's fault: a 5xx, and a body the tool does not take for success.
        answer(response, 500, "ERROR the request could not be stored");
        t_internalProblem = problem;
        return;
    }
    upload.release();
    if (key) {
        // Filed already: a key that cannot be kept costs a possible second copy, not this one.
        if (!keys.record(*key, id, problem))
            t_internalProblem = problem;
        keys.expire();
    }
    answer(response, 200, "OK " + id);
}

// Every reason completes "the archive ...".
const std::string unreadable = "is not a readable zip file: ";

std::uint32_t littleEndian32(const unsigned char *bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
           | std::uint32_t(bytes[3]) << 24;
}

std::uint64_t littleEndian64(const unsigned char *bytes)
{
    return std::uint64_t(littleEndian32(bytes)) | std::uint64_t(littleEndian32(bytes + 4)) << 32;
}

// The largest number of entries any end-of-directory record near the end of the archive
// declares, zip64 records included. libzip sets up one structure per declared entry before it
// has read them, so an archive is judged by this first. Every candidate counts: which of them
// libzip settles on is its business.
using ArchiveReader
    = std::function<bool(std::uint64_t offset, std::size_t size, unsigned char *out)>;

std::uint64_t declaredEntryCount(std::uint64_t archiveSize, const ArchiveReader &readAt)
{
    constexpr std::size_t endRecordSize = 22;
    constexpr std::size_t searched = endRecordSize + 0xffff;
    if (archiveSize < endRecordSize)
        return 0;
    const std::size_t tailSize
        = static_cast<std::size_t>(std::min<std::uint64_t>(archiveSize, searched));
    const std::uint64_t tailOffset = archiveSize - tailSize;
    std::vector<unsigned char> tail(tailSize);
    if (!readAt(tailOffset, tailSize, tail.data()))
        return 0;

    std::uint64_t largest = 0;
    for (std::size_t at = tailSize - endRecordSize + 1; at-- > 0;) {
        const unsigned char *record = tail.data() + at;
        if (littleEndian32(record) != 0x06054b50)
            continue;
        const std::uint64_t entries = std::uint64_t(record[10]) | std::uint64_t(record[11]) << 8;
        largest = std::max(largest, entries);
        // A zip64 locator right before the record points at the zip64 record.
        const std::uint64_t recordOffset = tailOffset + at;
        if (recordOffset < 20)
            continue;
        unsigned char locator[20];
        if (!readAt(recordOffset - 20, sizeof locator, locator)
            || littleEndian32(locator) != 0x07064b50) {
            continue;
        }
        const std::uint64_t zip64Offset = littleEndian64(locator + 8);
        unsigned char zip64[56];
        if (zip64Offset <= archiveSize - sizeof zip64 && readAt(zip64Offset, sizeof zip64, zip64)
            && littleEndian32(zip64) == 0x06064b50) {
            largest = std::max({largest, littleEndian64(zip64 + 24), littleEndian64(zip64 + 32)});
        }
    }
    return largest;
}

bool checkZipEntries(zip_t *archive,
                     std::vector<ArchiveEntry> &entries,
                     std::string &error,
                     const ArchiveLimits &limits)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        error = "holds more than " + std::to_string(limits.maxEntries) + " entries";
        return false;
    }
    const std::string expansionLimit
        = "expands to more than " + std::to_string(limits.maxExpandedBytes) + " bytes";

    // Declared sizes first: an archive that admits to too much is refused before anything
    // is inflated.
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            error = unreadable + zip_strerror(archive);
            return false;
        }
        const std::string name = stat.name ? stat.name : "";
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) {
            error = "holds an entry compressed with method " + std::to_string(stat.comp_method)
                    + " (only stored and deflated entries are accepted): " + name;
            return false;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            error = "holds an encrypted entry: " + name;
            return false;
        }
        declared += stat.size;
        if (stat.size > limits.maxExpandedBytes || declared > limits.maxExpandedBytes) {
            error = expansionLimit;
            return false;
        }
    }

    // Then every entry inflated, counting what really comes out: an entry may stop at the
    // size it declares and not a byte later.
    std::uint64_t expanded = 0;
    std::vector<char> buffer(64 * 1024);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0) {
            error = unreadable + zip_strerror(archive);
            return false;
        }
        const std::string name = stat.name ? stat.name : "an entry";
        std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive, index, 0));
        if (!file) {
            error = unreadable + name + ": " + zip_strerror(archive);
            return false;
        }
        std::uint64_t read = 0;
        for (;;) {
            // One byte beyond the declared size is enough to catch a lie.
            const std::uint64_t wanted
                = std::min<std::uint64_t>(buffer.size(), stat.size - read + 1);
            const zip_int64_t got = zip_fread(file.get(), buffer.data(), wanted);
            if (got < 0) {
                error = unreadable + name + ": " + zip_file_strerror(file.get());
                return false;
            }
            if (got == 0)
                break;
            read += static_cast<std::uint64_t>(got);
            expanded += static_cast<std::uint64_t>(got);
            if (read > stat.size) {
                error = "holds an entry that inflates to more than the " + std::to_string(stat.size)
                        + " bytes it declares: " + name;
                return false;
            }
            if (expanded > limits.maxExpandedBytes) {
                error = expansionLimit;
                return false;
            }
        }
        if (read != stat.size) {
            error = unreadable + name + ": truncated";
            return false;
        }
        entries.push_back({stat.name ? stat.name : std::string(), stat.size, stat.comp_size});
    }
    return true;
}

zip_t *openZip(zip_source_t *source, std::string &error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_t *archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &zipError);
    if (!archive)
        error = unreadable + zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return archive;
}

// Opens the archive from the source that makeSource gives libzip, and checks its entries.
template<typename MakeSource>
bool checkZipSource(MakeSource makeSource,
                    std::vector<ArchiveEntry> &entries,
                    std::string &error,
                    const ArchiveLimits &limits)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = makeSource(&zipError);
    if (!source) {
        error = unreadable + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    std::unique_ptr<zip_t, ZipDiscard> archive(openZip(source, error));
    if (!archive) {
        zip_source_free(source);
        return false;
    }
    return checkZipEntries(archive.get(), entries, error, limits);
}

} // namespace

bool readZipArchive(const std::string &data,
                    std::vector<ArchiveEntry> &entries,
                    std::string &error,
                    const ArchiveLimits &limits)
{
    entries.clear();
    const std::uint64_t declared = declaredEntryCount(
        data.size(), [&data](std::uint64_t offset, std::size_t size, unsigned char *out) {
            if (offset > data.size() || size > data.size() - offset)
                return false;
            std::memcpy(out, data.data() + offset, size);
            return true;
        });
    if (declared > limits.maxEntries) {
        error = "holds more than " + std::to_string(limits.maxEntries) + " entries";
        return false;
    }

    return checkZipSource(
        [&data](zip_error_t *zipError) {
            return zip_source_buffer_create(data.data(), data.size(), 0, zipError);
        },
        entries,
        error,
        limits);
}

bool readZipFile(const std::filesystem::path &path,
                 std::vector<ArchiveEntry> &entries,
                 std::string &error,
                 const ArchiveLimits &limits)
{
    entries.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        error = unreadable + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const std::uint64_t declared = declaredEntryCount(
        static_cast<std::uint64_t>(info.st_size),
        [fd](std::uint64_t offset, std::size_t size, unsigned char *out) {
            return ::pread(fd, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
        });
    ::close(fd);
    if (declared > limits.maxEntries) {
        error = "holds more than " + std::to_string(limits.maxEntries) + " entries";
        return false;
    }

    return checkZipSource(
        [&path](zip_error_t *zipError) {
            return zip_source_file_create(path.c_str(), 0, -1, zipError);
        },
        entries,
        error,
        limits);
}

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The characters of both sides of the address: [a-zA-Z0-9_\-\.]
bool isAddressCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

} // namespace

// The tool's pattern ^([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_\-\.]+)\.[a-zA-Z]{2,63}\z checked in one
// pass: a recursive regular-expression engine overflows its stack on a long pasted text and
// would take the whole service down with it. Like the tool's pattern, the rule holds to the
// true end of the text: a line feed at the end makes the address invalid.
bool isValidEmailAddress(const std::string &address)
{
    const std::string_view text(address);

    // Exactly one '@', since neither side may hold one.
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0)
        return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (!std::all_of(local.begin(), local.end(), isAddressCharacter)
        || !std::all_of(domain.begin(), domain.end(), isAddressCharacter)) {
        return false;
    }

    // The ending holds letters only, so it begins after the last dot, and something of the
    // domain has to stand before that dot.
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view ending = domain.substr(dot + 1);
    return ending.size() >= 2 && ending.size() <= 63
           && std::all_of(ending.begin(), ending.end(), isAsciiLetter);
}

namespace {

// The service serves no documents, so a Range header has nothing to select and has to be
// ignored (RFC 9110, 14.2). Left in place, the library would cut every answer down to the
// requested bytes: "OK <id>" to a 206 with part of it, a refusal to a few letters of
// "ERROR". The library hands the request over as const; the object itself is not.
void ignoreRanges(const httplib::Request &request)
{
    const_cast<httplib::Request &>(request).ranges.clear();
}

} // namespace

void installSupportRoutes(httplib::Server &server,
                          const RequestSpool &spool,
                          const SupportLimits &limits)
{
    const char *servicePath = R"(/zp-service/([A-Za-z]{2})\.html)";
    server.Post(servicePath,
                [&spool, limits](const httplib::Request &request,
                                 httplib::Response &response,
                                 const httplib::ContentReader &readContent) {
                    t_answer.clear();
                    t_internalProblem.clear();
                    ignoreRanges(request);
                    try {
                        handleSupportRequest(spool, limits, request, response, readContent);
                    } catch (const std::exception &failure) {
                        answer(response, 500, "ERROR internal failure");
                        t_internalProblem = failure.what();
                    }
                });
    server.Get(servicePath, [](const httplib::Request &request, httplib::Response &response) {
        ignoreRanges(request);
        refuse(response, 405, "send the request with POST");
        response.set_header("Allow", "POST");
    });

    // The library checks the body limit against Content-Length only: a chunked body is read
    // to its end however large it grows. The tool always sends the length up front, so a
    // body without one is refused before anything of it is read (411 Length Required), and
    // the connection is closed rather than reading on into the unread body.
    // A repeated Content-Length, or one that is not a plain number, leaves the end of the body
    // open to interpretation (RFC 9112, 6.3): the library would take the first and a proxy in
    // front perhaps another. Refused before the body is read.
    server.set_pre_routing_handler(
        [](const httplib::Request &request, httplib::Response &response) {
            // Nothing but the service's page takes a body: anything else is answered before
            // a byte of it is read, let alone kept.
            static const std::regex servicePage(R"(/zp-service/[A-Za-z]{2}\.html)");
            if (!std::regex_match(request.path, servicePage)) {
                ignoreRanges(request);
                refuse(response, 404, "no such page");
                response.set_header("Connection", "close");
                return httplib::Server::HandlerResponse::Handled;
            }
            if (request.has_header("Transfer-Encoding")) {
                ignoreRanges(request);
                refuse(response, 411, "send the request with a Content-Length, not in chunks");
                response.set_header("Connection", "close");
                return httplib::Server::HandlerResponse::Handled;
            }
            const std::size_t lengths = request.get_header_value_count("Content-Length");
            const std::string length = request.get_header_value("Content-Length");
            if (lengths > 1
                || (lengths == 1
                    && (length.empty() || length.size() > 19
                        || length.find_first_not_of("0123456789") != std::string::npos))) {
                ignoreRanges(request);
                refuse(response, 400, "a repeated or malformed Content-Length");
                response.set_header("Connection", "close");
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });

    // Every other refusal (unknown path, body too large, malformed request) still gets a
    // body that begins "ERROR"; the answers made above keep theirs.
    const httplib::Server::HandlerWithResponse errorPage
        = [](const httplib::Request &request, httplib::Response &response) {
              ignoreRanges(request);
              if (requestHeadOverLimit()) {
                  // The head was cut at the limit; whatever the library made of the rest.
                  response.body.clear();
                  refuse(response, 431, "the request head is larger than this service accepts");
                  response.set_header("Connection", "close");
                  return httplib::Server::HandlerResponse::Handled;
              }
              if (!response.body.empty())
                  return httplib::Server::HandlerResponse::Unhandled;
              switch (response.status) {
              case 404:
                  refuse(response, 404, "no such page");
                  break;
              case 413:
                  refuse(response, 413, "the request is larger than this service accepts");
                  break;
              default:
                  refuse(response, response.status, "the request was refused");
                  break;
              }
              return httplib::Server::HandlerResponse::Handled;
          };
    server.set_error_handler(errorPage);
}

std::string requestLogLine(const httplib::Request &request, const httplib::Response &response)
{
    std::string outcome = t_answer.empty() ? std::string("-") : t_answer;
    t_answer.clear();
    if (outcome.size() > 160)
        outcome = outcome.substr(0, 160) + "...";
    if (!t_internalProblem.empty()) {
        outcome += " (" + t_internalProblem + ")";
        t_internalProblem.clear();
    }
    const std::string length = request.get_header_value("Content-Length");

    std::string line = utcTimestamp();
    line += ' ';
    line += request.remote_addr;
    line += ':';
    line += std::to_string(request.remote_port);
    line += " \"";
    line += request.method;
    line += ' ';
    line += request.path;
    line += "\" ";
    line += std::to_string(response.status);
    line += ' ';
    line += length.empty() ? std::string("-") : length;
    line += ' ';
    line += outcome;
    return line;
}

namespace {

// The first line of a request.txt, and its version.
const std::string savedRequestMarker = "SupportCourier saved request 1";

// The header of request.txt: "key: value" lines, the values with backslash, line feed and
// carriage return written as \\, \n and \r; then a line "problem:" and the description as it
// is, to the end of the file.
bool parseRequestText(const std::string &text,
                      std::vector<std::pair<std::string, std::string>> &values,
                      std::string &problem,
                      std::string &error)
{
    std::size_t position = 0;
    bool first = true;
    while (position < text.size()) {
        const std::size_t end = text.find('\n', position);
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(position, end - position);
        position = end + 1;
        if (first) {
            if (line != savedRequestMarker) {
                error = "request.txt is not a saved request of the tool";
                return false;
            }
            first = false;
            continue;
        }
        if (line == "problem:") {
            problem = text.substr(position);
            return true;
        }
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || colon == 0) {
            error = "request.txt holds a line that is not \"name: value\"";
            return false;
        }
        std::string value;
        const std::string escaped = line.substr(colon + 2);
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] != '\\') {
                value += escaped[i];
                continue;
            }
            const char next = i + 1 < escaped.size() ? escaped[++i] : '\0';
            if (next == '\\')
                value += '\\';
            else if (next == 'n')
                value += '\n';
            else if (next == 'r')
                value += '\r';
            else {
                error = "request.txt holds an unknown escape";
                return false;
            }
        }
        values.emplace_back(line.substr(0, colon), value);
    }
    error = "request.txt has no problem description";
    return false;
}

const std::string *findValue(const std::vector<std::pair<std::string, std::string>> &values,
                             const std::string &name)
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

// One entry of the saved file, read whole into text or streamed into upload; at most limit
// bytes, counted as they really come out.
bool readSavedEntry(zip_t *archive,
                    const char *name,
                    std::uint64_t limit,
                    std::string *text,
                    UploadFile *upload,
                    std::string &error)
{
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    if (index < 0) {
        error = std::string("the file holds no ") + name;
        return false;
    }
    std::unique_ptr<zip_file_t, ZipFileClose> entry(
        zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry) {
        error = std::string("cannot read ") + name + ": " + zip_strerror(archive);
        return false;
    }
    std::array<char, 64 * 1024> buffer;
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (read < 0) {
            error = std::string("cannot read ") + name + ": " + zip_file_strerror(entry.get());
            return false;
        }
        if (read == 0)
            return true;
        total += static_cast<std::uint64_t>(read);
        if (total > limit) {
            error = std::string(name) + " is larger than this service accepts";
            return false;
        }
        const auto size = static_cast<std::size_t>(read);
        if (text)
            text->append(buffer.data(), size);
        else if (!upload->write(buffer.data(), size, error))
            return false;
    }
}

} // namespace

std::string importSavedRequest(const std::filesystem::path &file,
                               const RequestSpool &spool,
                               const SupportLimits &limits,
                               std::string &error)
{
    std::vector<ArchiveEntry> outer;
    ArchiveLimits outerLimits = limits.archive;
    outerLimits.maxEntries = 16;
    if (!readZipFile(file, outer, error, outerLimits)) {
        error = "the file " + error;
        return std::string();
    }

    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_file_create(file.c_str(), 0, -1, &zipError);
    zip_error_fini(&zipError);
    if (!source) {
        error = "the file cannot be opened";
        return std::string();
    }
    std::unique_ptr<zip_t, ZipDiscard> saved(openZip(source, error));
    if (!saved) {
        zip_source_free(source);
        error = "the file " + error;
        return std::string();
    }

    std::string text;
    if (!readSavedEntry(saved.get(), "request.txt", limits.maxTextBytes, &text, nullptr, error))
        return std::string();
    UploadFile upload(spool.incomingFolder());
    if (!upload.open(error)
        || !readSavedEntry(
            saved.get(), "archive.zip", limits.archive.maxExpandedBytes, nullptr, &upload, error)
        || !upload.finish(error))
        return std::string();

    std::vector<std::pair<std::string, std::string>> values;
    std::string problem;
    if (!parseRequestText(text, values, problem, error))
        return std::string();

    // The request as the service would have received it: its target split and decoded as the
    // HTTP library does, its parts as they would have arrived. The same checks then apply.
    const std::string *url = findValue(values, "url");
    static const std::regex target(R"(^https?://[^/?#]+(/[^?#]*)\?([^#]*)$)");
    std::smatch urlParts;
    if (!url || !std::regex_match(*url, urlParts, target)) {
        error = "request.txt names no request URL";
        return std::string();
    }
    httplib::Request request;
    request.path = httplib::detail::decode_url(urlParts[1].str(), false);
    httplib::detail::parse_query_text(urlParts[2].str(), request.params);
    static const std::regex servicePage(R"(/zp-service/([A-Za-z]{2})\.html)");
    std::smatch page;
    if (!std::regex_match(request.path, page, servicePage)) {
        error = "request.txt names another page than the service's";
        return std::string();
    }

    ReceivedForm form;
    for (const char *name : textPartNames) {
        const std::string *value
            = std::string(name) == "problem" ? &problem : findValue(values, name);
        if (!value) {
            error = std::string("request.txt lacks the field \"") + name + "\"";
            return std::string();
        }
        form.parts.push_back({name, std::string(), *value, false});
    }
    form.parts.push_back({"zip", "archive.zip", std::string(), true});

    httplib::Response response;
    if (!checkQuery(request, response) || !checkForm(form, response)) {
        const std::string refusal = "ERROR ";
        error = t_answer.rfind(refusal, 0) == 0 ? t_answer.substr(refusal.size()) : t_answer;
        t_answer.clear();
        return std::string();
    }

    std::vector<ArchiveEntry> entries;
    std::string problemText;
    if (!readZipFile(upload.path(), entries, problemText, limits.archive)) {
        error = "the archive " + problemText;
        return std::string();
    }
    if (entries.empty()) {
        error = "the archive holds no files";
        return std::string();
    }

    const std::string id = spool.newRequestId();
    if (!spool.store(id,
                     requestRecord(id,
                                   request,
                                   page[1].str(),
                                   form,
                                   upload.size(),
                                   entries,
                                   false,
                                   file.filename().string()),
                     upload.path(),
                     error))
        return std::string();
    upload.release();
    return id;
}
