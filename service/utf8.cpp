/*
 * Checks, measures and cleans UTF-8 text. One private helper, utf8SequenceLength, decides whether
 * the bytes at a position form one well-formed sequence and how long it is. isValidUtf8 walks the
 * text with it, and visibleText uses it to decode each code point before escaping controls and
 * bidi marks. utf16Length and holdsControlCharacter scan raw bytes without it, so their results
 * hold only for text already known to be well-formed.
 */
#include "service/utf8.h"

#include <cstdio>

namespace supportservice {

namespace {

// Length of the well-formed UTF-8 sequence at text[pos] (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos)
{
    // No bounds check here: callers keep pos below text.size(), and each continuation byte is read
    // only after left shows it exists.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    const std::size_t left = text.size() - pos;
    const auto continuation = [&](std::size_t i) { return (byte(pos + i) & 0xC0) == 0x80; };

    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only encode U+0000 to U+007F in two bytes; for
    // example, 0xC1 0xBF would be an overlong U+007F.
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(1) || !continuation(2))
            return 0;
        const unsigned char second = byte(pos + 1);
        // With lead 0xE0, a second byte below 0xA0 gives a value under U+0800; for example, E0 80
        // 80 would be U+0000.
        if (lead == 0xE0 && second < 0xA0)
            return 0; // overlong
        // ED A0..BF would give U+D800 to U+DFFF, the UTF-16 surrogate range.
        if (lead == 0xED && second >= 0xA0)
            return 0; // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        const unsigned char second = byte(pos + 1);
        if (lead == 0xF0 && second < 0x90)
            return 0; // overlong
        // F4 90 80 80 would decode to U+110000.
        if (lead == 0xF4 && second >= 0x90)
            return 0; // above U+10FFFF
        return 4;
    }
    // A continuation byte (0x80 to 0xBF) in lead position and the bytes 0xF5 to 0xFF land here.
    return 0;
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::size_t utf16Length(std::string_view text)
{
    // Every sequence is one unit but a four-byte one, which is two: count the lead bytes, and
    // those of four-byte sequences once more.
    std::size_t units = 0;
    // For "é😀", the bytes are C3 A9 F0 9F 98 80: C3 adds 1, F0 adds 2 and the continuations add
    // none, giving 3 units, as in UTF-16.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            ++units;
        if (byte >= 0xF0)
            ++units;
    }
    return units;
}

bool holdsControlCharacter(std::string_view text)
{
    // In UTF-8 a C1 control can only be encoded as C2 80 to C2 9F. The "<= 0x9F" test relies on
    // well-formed text, where the byte after 0xC2 is always at least 0x80.
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // C1, U+0080 to U+009F: 0xC2 followed by 0x80 to 0x9F.
        if (byte == 0xC2 && pos + 1 < text.size()
            && static_cast<unsigned char>(text[pos + 1]) <= 0x9F)
            return true;
    }
    return false;
}

std::string visibleText(std::string_view utf8, bool keepLineBreaks)
{
    std::string visible;
    visible.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = utf8SequenceLength(utf8, pos);
        // Each bad byte becomes one U+FFFD, and the walk moves on by a single byte so it can pick
        // up the next valid sequence; "A\xFFB" becomes "A", U+FFFD, "B".
        if (length == 0) {
            visible += "\xEF\xBF\xBD";
            ++pos;
            continue;
        }
        const auto byte = [&](std::size_t i) {
            return static_cast<char32_t>(static_cast<unsigned char>(utf8[pos + i]));
        };
        char32_t code = 0;
        switch (length) {
        case 1:
            code = byte(0);
            break;
        case 2:
            code = (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
            break;
        case 3:
            code = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
            break;
        default:
            code = (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6
                   | (byte(3) & 0x3F);
        }
        // The CR of a CR LF pair is dropped and the LF is kept on the next pass. A lone CR still
        // becomes "<U+000D>".
        if (keepLineBreaks && code == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n') {
            ++pos;
            continue;
        }
        const bool lineBreak = keepLineBreaks && (code == '\n' || code == '\t');
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        const bool bidi = code == 0x200E || code == 0x200F || code == 0x061C
                          || (code >= 0x202A && code <= 0x202E)
                          || (code >= 0x2066 && code <= 0x2069);
        if ((control || bidi) && !lineBreak) {
            char escape[16];
            // %04X pads to four digits, so ESC becomes "<U+001B>". The largest escaped code,
            // U+2069, needs 9 bytes with its terminator.
            std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(code));
            visible += escape;
        } else {
            // Kept characters are copied as their original bytes, not re-encoded.
            visible.append(utf8.substr(pos, length));
        }
        pos += length;
    }
    return visible;
}

} // namespace supportservice
