/*
 * Judges whether a zip archive, given as bytes in memory or as a file, is safe to accept, and
 * lists its entries when it is. check() first reads the end-of-directory records itself through an
 * ArchiveReader, so an archive whose records claim or hold too many entries is refused before
 * libzip opens it. Only then is a libzip source made and opened, and checkEntries() makes two
 * passes: names, methods, encryption and declared sizes, then every entry inflated and counted.
 * The result carries a reason completing "the archive ...", or passes with the list of entries.
 */
#include "service/archivecheck.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace supportservice {

namespace {

// Every reason completes "the archive ...".
const std::string unreadable = "is not a readable zip file: ";

// Deleter for std::unique_ptr, so every early return in the inflating loop closes the entry it
// opened.
struct ZipFileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// Least significant byte first: the bytes {0x34, 0x12} give 0x1234.
std::uint32_t littleEndian16(const unsigned char *bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8;
}

std::uint32_t littleEndian32(const unsigned char *bytes)
{
    // Built from two 16-bit halves; littleEndian64 builds the same way from two 32-bit halves.
    return littleEndian16(bytes) | littleEndian16(bytes + 2) << 16;
}

std::uint64_t littleEndian64(const unsigned char *bytes)
{
    return std::uint64_t(littleEndian32(bytes)) | std::uint64_t(littleEndian32(bytes + 4)) << 32;
}

using ArchiveReader
    = std::function<bool(std::uint64_t offset, std::size_t size, unsigned char *out)>;

// Central directory headers found one after the other from offset, within size bytes; stops
// counting past limit. libzip reads on past an end record's count as long as the directory's
// declared size allows, so the count an end record states bounds nothing by itself.
std::uint64_t walkedEntryCount(std::uint64_t offset,
                               std::uint64_t size,
                               std::uint64_t archiveSize,
                               std::uint64_t limit,
                               const ArchiveReader &readAt)
{
    // The walk never passes the archive's end, whatever the record declares: offset 100, size 50
    // in a 120-byte archive give end 120.
    const std::uint64_t end = std::min(archiveSize, offset + std::min(size, archiveSize));
    std::uint64_t count = 0;
    unsigned char header[46];
    // Stops once count exceeds limit, so the result is at most limit + 1, which is enough for the
    // caller to see the limit passed without walking a huge directory.
    while (offset < end && end - offset >= sizeof header && count <= limit) {
        if (!readAt(offset, sizeof header, header) || littleEndian32(header) != 0x02014b50)
            break;
        ++count;
        // The next header follows the 46 fixed bytes and the three variable lengths the header
        // states.
        offset += sizeof header + littleEndian16(header + 28) + littleEndian16(header + 30)
                  + littleEndian16(header + 32);
    }
    return count;
}

// The largest number of entries any end-of-directory record near the end of the archive
// declares or its directory holds, zip64 records included. Every candidate counts: which of
// them libzip settles on is its business.
std::uint64_t
entryCountBound(std::uint64_t archiveSize, std::uint64_t limit, const ArchiveReader &readAt)
{
    constexpr std::size_t endRecordSize = 22;
    // Every place an end record could start within its fixed size plus the largest comment a
    // 16-bit length allows.
    constexpr std::size_t searched = endRecordSize + 0xffff;
    // Too short to hold any end record, so nothing bounds the count here and libzip's own open
    // decides.
    if (archiveSize < endRecordSize)
        return 0;
    const std::size_t tailSize
        = static_cast<std::size_t>(std::min<std::uint64_t>(archiveSize, searched));
    const std::uint64_t tailOffset = archiveSize - tailSize;
    std::vector<unsigned char> tail(tailSize);
    if (!readAt(tailOffset, tailSize, tail.data()))
        return 0;

    std::uint64_t largest = 0;
    // Scans backwards from the last place a whole record fits: in a 100-byte archive, at runs from
    // 78 down to 0. It stops early once one candidate is already past limit.
    for (std::size_t at = tailSize - endRecordSize + 1; at-- > 0 && largest <= limit;) {
        const unsigned char *record = tail.data() + at;
        if (littleEndian32(record) != 0x06054b50)
            continue;
        // The count this record declares, taken as well as the count its directory walk finds,
        // since either could be the one libzip uses.
        largest = std::max<std::uint64_t>(largest, littleEndian16(record + 10));
        largest = std::max(largest,
                           walkedEntryCount(littleEndian32(record + 16),
                                            littleEndian32(record + 12),
                                            archiveSize,
                                            limit,
                                            readAt));
        // A zip64 locator right before the record points at the zip64 record.
        const std::uint64_t recordOffset = tailOffset + at;
        // No room for a locator before a record this near the start.
        if (recordOffset < 20)
            continue;
        unsigned char locator[20];
        if (!readAt(recordOffset - 20, sizeof locator, locator)
            || littleEndian32(locator) != 0x07064b50) {
            continue;
        }
        const std::uint64_t zip64Offset = littleEndian64(locator + 8);
        unsigned char zip64[56];
        // Compared as zip64Offset <= archiveSize - 56 rather than by adding, so a huge offset from
        // the locator cannot wrap around.
        if (archiveSize >= sizeof zip64 && zip64Offset <= archiveSize - sizeof zip64
            && readAt(zip64Offset, sizeof zip64, zip64) && littleEndian32(zip64) == 0x06064b50) {
            // Both declared counts of the zip64 record count toward the bound.
            largest = std::max({largest, littleEndian64(zip64 + 24), littleEndian64(zip64 + 32)});
            largest = std::max(largest,
                               walkedEntryCount(littleEndian64(zip64 + 48),
                                                littleEndian64(zip64 + 40),
                                                archiveSize,
                                                limit,
                                                readAt));
        }
    }
    return largest;
}

std::string printableName(const std::string &name)
{
    std::string text;
    // Only the first 200 bytes are shown, so a reason stays short however long the name is.
    for (const char c : name.substr(0, 200)) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes and DEL are written as escapes: byte 0x1b becomes the four characters
        // \x1b.
        if (byte < 0x20 || byte == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            text += "\\x";
            text += hex[byte >> 4];
            text += hex[byte & 0x0f];
        } else {
            text += c;
        }
    }
    // A name cut short is marked by a trailing "...".
    return name.size() > 200 ? text + "..." : text;
}

// A symbolic link or a device, as a Unix archiver records it in the external attributes.
bool isSpecialFile(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Entries from other systems, or whose attributes libzip cannot give, are not judged special.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0
        || system != ZIP_OPSYS_UNIX) {
        return false;
    }
    const mode_t type = (attributes >> 16) & S_IFMT;
    // The file type sits in the upper 16 bits; a type of 0 (no mode recorded) counts as an
    // ordinary entry, as do regular files and directories.
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

std::string checkEntries(zip_t *archive,
                         std::vector<ArchiveEntry> &entries,
                         const ArchiveLimits &limits,
                         const std::atomic<bool> *stop)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // A negative count is libzip's failure and is refused like an excessive one.
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries)
        return "holds more than " + std::to_string(limits.maxEntries) + " entries";
    const std::string expansionLimit
        = "expands to more than " + std::to_string(limits.maxExpandedBytes) + " bytes";

    // Names, methods and declared sizes first: an archive that admits to too much is refused
    // before anything is inflated.
    std::uint64_t declared = 0;
    std::uint64_t packed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0)
            return unreadable + zip_strerror(archive);
        // The bytes as stored: libzip shows control characters of a name it takes for CP437
        // as the symbols that code page draws for them.
        const char *raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        const std::string name = raw ? raw : "";
        std::string harm = harmfulNameReason(name);
        if (harm.empty() && isSpecialFile(archive, index))
            harm = "a symbolic link or a device";
        if (!harm.empty()) {
            return "holds an entry that could harm whoever unpacks it (" + harm
                   + "): " + printableName(name);
        }
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) {
            return "holds an entry compressed with method " + std::to_string(stat.comp_method)
                   + " (only stored and deflated entries are accepted): " + printableName(name);
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return "holds an encrypted entry: " + printableName(name);
        declared += stat.size;
        packed += stat.comp_size;
        // Checked per entry and as a running total, so the loop ends at the first entry that tips
        // the sum over.
        if (stat.size > limits.maxExpandedBytes || declared > limits.maxExpandedBytes)
            return expansionLimit;
    }
    // Small archives are exempt from the ratio; packed is at least 1 to keep the division defined.
    // Example: 10 MiB declared from 10 KiB packed gives 1024, refused when maxRatio is 100.
    if (limits.maxRatio > 0 && declared > ArchiveLimits::ratioFloorBytes
        && declared / std::max<std::uint64_t>(packed, 1) >= limits.maxRatio) {
        return "inflates to more than " + std::to_string(limits.maxRatio)
               + " times its packed size";
    }

    // Then every entry inflated, counting what really comes out: an entry may stop at the
    // size it declares and not a byte later.
    std::uint64_t expanded = 0;
    std::vector<char> buffer(64 * 1024);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0)
            return unreadable + zip_strerror(archive);
        // Later reasons show the name escaped, while the entry list keeps it as libzip gave it.
        const std::string name = stat.name ? printableName(stat.name) : "an entry";
        std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive, index, 0));
        if (!file)
            return unreadable + name + ": " + zip_strerror(archive);
        std::uint64_t read = 0;
        for (;;) {
            // Polled before every chunk, so a stop request ends the check within one 64 KiB read.
            if (stop && stop->load())
                return "was not checked to its end";
            // One byte beyond the declared size is enough to catch a lie.
            const std::uint64_t wanted
                = std::min<std::uint64_t>(buffer.size(), stat.size - read + 1);
            const zip_int64_t got = zip_fread(file.get(), buffer.data(), wanted);
            if (got < 0)
                return unreadable + name + ": " + zip_file_strerror(file.get());
            if (got == 0)
                break;
            read += static_cast<std::uint64_t>(got);
            expanded += static_cast<std::uint64_t>(got);
            // The extra byte arrived, so the entry holds more than it declares.
            if (read > stat.size) {
                return "holds an entry that inflates to more than the " + std::to_string(stat.size)
                       + " bytes it declares: " + name;
            }
            // The real total is checked too, independent of any declared size.
            if (expanded > limits.maxExpandedBytes)
                return expansionLimit;
        }
        // Fewer bytes than declared mean the data ended early.
        if (read != stat.size)
            return unreadable + name + ": truncated";
        entries.push_back({stat.name ? stat.name : std::string(), stat.size, stat.comp_size});
    }
    // An archive that opens but holds nothing is refused as well.
    if (entries.empty())
        return "holds no files";
    return std::string();
}

zip_t *openZip(zip_source_t *source, std::string &problem)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    // ZIP_CHECKCONS makes libzip check the archive's consistency while opening, and ZIP_RDONLY
    // keeps it from ever writing.
    zip_t *archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &zipError);
    if (!archive) {
        problem = unreadable + zip_error_strerror(&zipError);
        // On failure the source still belongs to the caller and is freed here; on success the
        // archive owns it.
        zip_source_free(source);
    }
    zip_error_fini(&zipError);
    return archive;
}

ArchiveCheck check(std::uint64_t size,
                   const ArchiveReader &readAt,
                   const std::function<zip_source_t *(zip_error_t *)> &makeSource,
                   const ArchiveLimits &limits,
                   const std::atomic<bool> *stop)
{
    ArchiveCheck result;
    // Runs before any libzip call, so an archive that would make libzip build an oversized entry
    // table is refused first.
    if (entryCountBound(size, limits.maxEntries, readAt) > limits.maxEntries) {
        result.problem = "holds more than " + std::to_string(limits.maxEntries) + " entries";
        return result;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = makeSource(&zipError);
    if (!source) {
        result.problem = unreadable + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return result;
    }
    zip_error_fini(&zipError);
    std::unique_ptr<zip_t, ZipDiscard> archive(openZip(source, result.problem));
    if (archive)
        result.problem = checkEntries(archive.get(), result.entries, limits, stop);
    // A refused archive returns no entries, even those checked before the problem was found.
    if (!result.passed())
        result.entries.clear();
    return result;
}

} // namespace

void ZipDiscard::operator()(zip_t *archive) const
{
    // Discards instead of closing, so nothing held in the archive is ever written back.
    zip_discard(archive);
}

// Returns the reason a name is harmful, or empty when it is acceptable.
std::string harmfulNameReason(const std::string &name)
{
    if (name.empty())
        return "no name";
    if (name.front() == '/')
        return "an absolute path";
    // A letter and a colon, as in "C:x", would name a drive on Windows.
    if (name.size() >= 2 && name[1] == ':'
        && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        return "a drive letter";
    }
    if (name.find('\\') != std::string::npos)
        return "a backslash";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // C0 controls and DEL, and the C1 controls as UTF-8 writes them (U+0080 to U+009F).
        if (byte < 0x20 || byte == 0x7f
            || (byte == 0xc2 && i + 1 < name.size()
                && static_cast<unsigned char>(name[i + 1]) >= 0x80
                && static_cast<unsigned char>(name[i + 1]) <= 0x9f)) {
            return "a control character";
        }
    }
    std::size_t start = 0;
    // Runs to start == size so the last segment is checked too: "a/.." splits into "a" and ".."
    // and is refused, while "a..b" and "..a" pass.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        if (name.compare(start, slash - start, "..") == 0)
            return "a \"..\" segment";
        start = slash + 1;
    }
    return std::string();
}

ArchiveCheck checkArchiveBytes(const std::string &data,
                               const ArchiveLimits &limits,
                               const std::atomic<bool> *stop)
{
    return check(
        data.size(),
        [&data](std::uint64_t offset, std::size_t size, unsigned char *out) {
            // Written as size > data.size() - offset so the bounds test cannot overflow.
            if (offset > data.size() || size > data.size() - offset)
                return false;
            std::memcpy(out, data.data() + offset, size);
            return true;
        },
        [&data](zip_error_t *zipError) {
            // Passing 0 leaves the bytes to data, which is only borrowed by reference and outlives
            // the whole check.
            return zip_source_buffer_create(data.data(), data.size(), 0, zipError);
        },
        limits,
        stop);
}

ArchiveCheck checkArchiveFile(const std::filesystem::path &path,
                              const ArchiveLimits &limits,
                              const std::atomic<bool> *stop)
{
    ArchiveCheck refused;
    // O_NONBLOCK keeps the open from waiting on a FIFO, which fstat then refuses as not a regular
    // file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        refused.problem = unreadable + std::strerror(errno);
        return refused;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refused.problem = unreadable + "not a regular file";
        ::close(fd);
        return refused;
    }
    ArchiveCheck result = check(
        static_cast<std::uint64_t>(info.st_size),
        [fd](std::uint64_t offset, std::size_t size, unsigned char *out) {
            // A short read counts as a failure, like an error.
            return ::pread(fd, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
        },
        [fd](zip_error_t *zipError) {
            // libzip reads the very file that was judged above, whatever happens to the path.
            FILE *file = ::fdopen(::dup(fd), "rb");
            zip_source_t *source = file ? zip_source_filep_create(file, 0, -1, zipError) : nullptr;
            if (file && !source)
                std::fclose(file);
            return source;
        },
        limits,
        stop);
    ::close(fd);
    return result;
}

// Opens the archive at path with libzip directly, without the limits checks above; the caller owns
// the returned archive and problem explains a null.
zip_t *openZipFile(const std::filesystem::path &path, std::string &problem)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_file_create(path.c_str(), 0, -1, &zipError);
    if (!source) {
        problem = unreadable + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return openZip(source, problem);
}

} // namespace supportservice
