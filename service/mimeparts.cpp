/*
 * Builds the pieces of a MIME mail: attachment file names reduced to ASCII letters, digits, ".",
 * "_" and "-", Content-Disposition values that repeat the original name in RFC 2231 form, RFC 2047
 * encoded words and mailbox headers, and the size base64 takes. It also gives access to one
 * archive entry: streamed into a libcurl MIME part as libcurl asks for data, read whole into
 * memory, or left out of a copy of the archive. Each access to an entry goes through openForEntry,
 * which checks that the entry at the recorded index still has the recorded size.
 */
#include "service/mimeparts.h"

#include "service/curlsession.h"
#include "service/utf8.h"

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <zip.h>

namespace supportservice {

namespace fs = std::filesystem;

namespace {

bool isSafeFileNameCharacter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
           || c == '_' || c == '-';
}

// RFC 2231's attribute-char: what a parameter's extended value carries without a percent.
bool isAttributeCharacter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
           || std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// The longest original name a header repeats; a longer one is cut at a character's start.
constexpr std::size_t maxOriginalNameBytes = 255;

// An archive entry read while libcurl sends its part.
struct EntryStream
{
    // Owns the open archive and the open entry; the destructor closes the entry before discarding
    // the archive it belongs to.
    zip_t *zip = nullptr;
    zip_file_t *file = nullptr;
    zip_uint64_t index = 0;

    ~EntryStream()
    {
        if (file)
            zip_fclose(file);
        if (zip)
            zip_discard(zip);
    }

    // libcurl's read callback: the entry is opened on the first read and again after a rewind; up
    // to size * count bytes are returned, 0 at the entry's end, and a read error aborts the
    // transfer.
    static std::size_t read(char *buffer, std::size_t size, std::size_t count, void *self)
    {
        auto *stream = static_cast<EntryStream *>(self);
        if (!stream->file)
            stream->file = zip_fopen_index(stream->zip, stream->index, 0);
        if (!stream->file)
            return CURL_READFUNC_ABORT;
        const zip_int64_t got = zip_fread(stream->file, buffer, size * count);
        return got < 0 ? CURL_READFUNC_ABORT : static_cast<std::size_t>(got);
    }

    // A compressed entry cannot seek; libcurl only ever rewinds it to its start, which reading
    // it anew does.
    static int seek(void *self, curl_off_t offset, int origin)
    {
        // Only a rewind to offset 0 is accepted; the entry is closed, so the next read reopens it
        // from its first byte.
        auto *stream = static_cast<EntryStream *>(self);
        if (offset != 0 || origin != SEEK_SET)
            return CURL_SEEKFUNC_CANTSEEK;
        if (stream->file) {
            zip_fclose(stream->file);
            stream->file = nullptr;
        }
        return CURL_SEEKFUNC_OK;
    }

    // Called by libcurl when the part is freed; deleting the stream closes entry and archive.
    static void free(void *self) { delete static_cast<EntryStream *>(self); }
};

// The archive opened to read the picture's entry, checked to be the one screenshotOf found.
zip_t *openForEntry(const fs::path &archive, const ArchivePicture &picture, std::string &error)
{
    // Read-only; a failure to open leaves only a message, and on success the caller owns the
    // returned archive.
    int code = 0;
    zip_t *zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        error = "cannot open " + archive.string();
        return nullptr;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry whose size is unknown or differs from the recorded one is refused, so the part
    // never announces a size its data would not match.
    if (zip_stat_index(zip, picture.index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || stat.size != picture.size) {
        error = "the entry " + std::to_string(picture.index) + " of " + archive.string()
                + " is not the picture " + picture.name;
        zip_discard(zip);
        return nullptr;
    }
    return zip;
}

} // namespace

// Example: "résumé.pdf" gives "r_sum_.pdf" and ".hidden" gives "_hidden"; a name left with only
// ".", "_" and "-", such as "..." or an empty name, gives the fallback.
std::string safeFileName(std::string_view name, std::string_view fallback)
{
    std::string safe;
    for (std::size_t pos = 0; pos < name.size(); ++pos) {
        const auto c = static_cast<unsigned char>(name[pos]);
        // A character beyond ASCII is one "_", whatever its length in bytes.
        if ((c & 0xC0) == 0x80 && pos > 0 && (static_cast<unsigned char>(name[pos - 1]) & 0x80))
            continue;
        safe += isSafeFileNameCharacter(c) ? static_cast<char>(c) : '_';
    }
    // A leading dot hides the file where it is saved.
    for (std::size_t pos = 0; pos < safe.size() && safe[pos] == '.'; ++pos)
        safe[pos] = '_';
    if (safe.size() > maxFileNameLength) {
        const std::size_t dot = safe.rfind('.');
        // A name over maxFileNameLength is cut from the middle, keeping an extension of up to 16
        // characters (dot included) at its end.
        const bool extension = dot != std::string::npos && dot > 0 && safe.size() - dot <= 16;
        const std::string tail = extension ? safe.substr(dot) : std::string();
        safe = safe.substr(0, maxFileNameLength - tail.size()) + tail;
    }
    if (safe.find_first_not_of("._-") == std::string::npos)
        return std::string(fallback);
    return safe;
}

// filename= always carries the restricted name; filename* with the original is added only when the
// original is not empty and differs from it.
std::string
contentDisposition(std::string_view kind, std::string_view originalName, std::string_view safeName)
{
    std::string value = std::string(kind) + "; filename=\"" + std::string(safeName) + "\"";
    if (originalName == safeName || originalName.empty())
        return value;
    std::string_view original = originalName;
    if (original.size() > maxOriginalNameBytes) {
        std::size_t end = maxOriginalNameBytes;
        // original[end] is the first byte dropped; stepping back past continuation bytes makes the
        // cut fall before a lead byte, so no character is split.
        while (end > 0 && (static_cast<unsigned char>(original[end]) & 0xC0) == 0x80)
            --end;
        original = original.substr(0, end);
    }
    // Bytes that are not UTF-8 would make the charset a lie.
    const std::string text = visibleText(original, false);
    // Each byte outside attribute-char becomes %XX: a space gives "%20" and "é" gives "%C3%A9".
    std::string encoded;
    for (unsigned char c : text) {
        if (isAttributeCharacter(c)) {
            encoded += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    // Short enough for one line, or in numbered pieces (RFC 2231 section 3) on lines of their
    // own, never splitting a %XX.
    constexpr std::size_t piece = 60;
    if (encoded.size() <= piece)
        return value + ";\r\n filename*=UTF-8''" + encoded;
    std::size_t number = 0;
    for (std::size_t at = 0; at < encoded.size(); ++number) {
        std::size_t end = std::min(at + piece, encoded.size());
        // If the piece would end on the "%" or the first digit of an escape, it is shortened so
        // the whole escape goes into the next piece: a "%" at index 58 ends the first 60-byte
        // piece at 58.
        if (end < encoded.size() && encoded[end - 1] == '%')
            end -= 1;
        else if (end < encoded.size() && end >= 2 && encoded[end - 2] == '%')
            end -= 2;
        // Only piece 0 carries the charset prefix; each piece sits on a folded line of its own.
        value += ";\r\n filename*" + std::to_string(number) + "*=" + (number == 0 ? "UTF-8''" : "")
                 + encoded.substr(at, end - at);
        at = end;
    }
    return value;
}

std::string encodedWords(std::string_view text)
{
    // Printable ASCII without "=?" goes out as it is; anything else, including text that merely
    // looks like an encoded word, is encoded.
    bool plain = text.find("=?") == std::string_view::npos;
    for (unsigned char c : text)
        plain = plain && c >= 0x20 && c < 0x7F;
    if (plain)
        return std::string(text);
    // Encoded words of at most 75 characters: 12 for the frame leave 63, that is 45 bytes
    // of text, never cut before a UTF-8 continuation byte.
    std::string encoded;
    std::size_t at = 0;
    while (at < text.size()) {
        // 45 bytes give exactly 60 base64 characters, and with the 12 of "=?UTF-8?B?" and "?="
        // that is 72; moving end back never reaches at, so each word holds at least one byte and
        // the loop advances.
        std::size_t end = std::min(at + 45, text.size());
        while (end > at + 1 && end < text.size()
               && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        if (!encoded.empty())
            encoded += "\r\n ";
        encoded += "=?UTF-8?B?" + base64Encoded(text.substr(at, end - at)) + "?=";
        at = end;
    }
    return encoded;
}

// An empty display name gives just "<address>"; text beyond printable ASCII gives encoded words;
// otherwise the name is quoted with backslashes before "\" and "\"", so Ann "A" gives "Ann \"A\""
// <address>.
std::string mailboxHeader(std::string_view displayName, std::string_view address)
{
    const std::string angled = "<" + std::string(address) + ">";
    const std::string name = visibleText(displayName, false);
    if (name.empty())
        return angled;
    bool ascii = true;
    for (unsigned char c : name)
        ascii = ascii && c >= 0x20 && c < 0x7F;
    if (!ascii)
        return encodedWords(name) + " " + angled;
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\" " + angled;
}

// Four characters per started group of 3 bytes, plus a CRLF after each full line of 76 characters
// but the last: 57 bytes give 76, 100 bytes give 136 characters and one line break, 138.
std::uint64_t base64EncodedSize(std::uint64_t bytes)
{
    if (bytes == 0)
        return 0;
    const std::uint64_t characters = 4 * (1 + (bytes - 1) / 3);
    return characters + 2 * ((characters - 1) / 76);
}

// On every failure the unique_ptr deletes the stream, closing the archive; only a part that
// accepted the callbacks owns it.
bool streamArchiveEntry(curl_mimepart *part,
                        const fs::path &archive,
                        const ArchivePicture &picture,
                        std::string &error)
{
    auto stream = std::make_unique<EntryStream>();
    stream->zip = openForEntry(archive, picture, error);
    if (!stream->zip)
        return false;
    stream->index = picture.index;
    const CURLcode code = curl_mime_data_cb(part,
                                            static_cast<curl_off_t>(picture.size),
                                            &EntryStream::read,
                                            &EntryStream::seek,
                                            &EntryStream::free,
                                            stream.get());
    if (code != CURLE_OK) {
        error = std::string("libcurl took no part: ") + curl_easy_strerror(code);
        return false;
    }
    // The part frees it from here on.
    stream.release();
    return true;
}

// The entry is read at once into a string of the recorded size; a short read counts as failure,
// and the stream's destructor closes entry and archive on every path.
std::string
readArchiveEntry(const fs::path &archive, const ArchivePicture &picture, std::string &error)
{
    EntryStream stream;
    stream.zip = openForEntry(archive, picture, error);
    if (!stream.zip)
        return std::string();
    stream.file = zip_fopen_index(stream.zip, picture.index, 0);
    std::string bytes(static_cast<std::size_t>(picture.size), '\0');
    if (!stream.file
        || zip_fread(stream.file, bytes.data(), bytes.size())
               != static_cast<zip_int64_t>(bytes.size())) {
        error = "cannot read " + picture.name + " from " + archive.string();
        return std::string();
    }
    return bytes;
}

// Copies every entry but the given index into a new archive, keeping each one's modification time
// and external attributes where libzip reports them; on any failure the partial copy is removed.
bool copyArchiveWithout(const fs::path &archive,
                        std::uint64_t index,
                        const fs::path &copy,
                        std::string &error)
{
    // Made private before libzip writes it: it holds the user's files. libzip keeps the mode
    // of the file it replaces.
    const int made = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (made < 0) {
        error = "cannot write " + copy.string();
        return false;
    }
    ::close(made);
    int code = 0;
    zip_t *source = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!source) {
        error = "cannot open " + archive.string();
        return false;
    }
    zip_t *target = zip_open(copy.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!target) {
        zip_discard(source);
        error = "cannot write " + copy.string();
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(source, 0);
    bool copied = true;
    // The loop stops at the first entry that cannot be examined or added, so no archive with a gap
    // besides the left-out entry is written.
    for (zip_int64_t entry = 0; entry < count && copied; ++entry) {
        const auto at = static_cast<zip_uint64_t>(entry);
        if (at == index)
            continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        copied = zip_stat_index(source, at, 0, &stat) == 0 && stat.name;
        if (!copied)
            break;
        // The whole entry from its start is taken as the packed bytes it is, and written so.
        zip_source_t *data = zip_source_zip(target, source, at, 0, 0, -1);
        const zip_int64_t added
            = data ? zip_file_add(target, stat.name, data, ZIP_FL_ENC_GUESS) : -1;
        if (added < 0) {
            zip_source_free(data);
            copied = false;
            break;
        }
        if (stat.valid & ZIP_STAT_MTIME)
            zip_file_set_mtime(target, static_cast<zip_uint64_t>(added), stat.mtime, 0);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(source, at, 0, &system, &attributes) == 0)
            zip_file_set_external_attributes(
                target, static_cast<zip_uint64_t>(added), 0, system, attributes);
    }
    // zip_close writes the copy; only after it succeeds is the source, which the copied entries
    // read from, discarded.
    if (copied && zip_close(target) == 0) {
        zip_discard(source);
        return true;
    }
    // The message is taken from target before target is discarded.
    error = "cannot write " + copy.string() + ": " + zip_strerror(target);
    zip_discard(target);
    zip_discard(source);
    std::error_code ignored;
    fs::remove(copy, ignored);
    return false;
}

} // namespace supportservice
