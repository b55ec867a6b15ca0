/*
 * Validates UTF-8 and builds indented JSON text. utf8SequenceLength drives both isValidUtf8 and
 * quoted. The writer's methods share m_levels and m_afterKey: beforeValue writes the comma, line
 * break and indent each value needs, except straight after a key. Each end call must match an open
 * begin, since it reads the innermost level.
 */
#include "service/jsonwriter.h"

namespace supportservice {

namespace {

// Length of the well-formed UTF-8 sequence at text[pos] (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // The length checks below come before any continuation() call, so a sequence cut off at the
    // end is never read past the text.
    const std::size_t left = text.size() - pos;
    const auto continuation = [&](std::size_t i) { return (byte(pos + i) & 0xC0) == 0x80; };

    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they only start overlong two-byte forms, such as C0 80
    // for U+0000.
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(1) || !continuation(2))
            return 0;
        const unsigned char second = byte(pos + 1);
        // E0 followed by 80..9F would encode a value below U+0800, which fits in two bytes.
        if (lead == 0xE0 && second < 0xA0)
            return 0; // overlong
        // ED followed by A0..BF encodes U+D800..U+DFFF.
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
        // F4 followed by 90 or more would give U+110000 or above.
        if (lead == 0xF4 && second >= 0x90)
            return 0; // above U+10FFFF
        return 4;
    }
    return 0;
}

} // namespace

bool JsonWriter::isValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string JsonWriter::quoted(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            out += "\\ufffd";
            ++pos;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(pos, length));
            pos += length;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[pos++]);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0x0f];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

void JsonWriter::newline()
{
    m_text += '\n';
    m_text.append(m_levels.size() * 2, ' ');
}

void JsonWriter::beforeValue()
{
    // key() has already written ": ", so this value needs no comma or line break.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A top-level value starts on its own, with no leading line break.
    if (!m_levels.empty()) {
        if (!m_levels.back().empty)
            m_text += ',';
        m_levels.back().empty = false;
        newline();
    }
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_text += '{';
    m_levels.push_back({true, true});
}

void JsonWriter::endObject()
{
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    // An empty container closes on its own line, as {} or [].
    if (!empty)
        newline();
    m_text += '}';
    // Only a finished outermost object gets a final newline; endArray adds none.
    if (m_levels.empty())
        m_text += '\n';
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_text += '[';
    m_levels.push_back({false, true});
}

void JsonWriter::endArray()
{
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty)
        newline();
    m_text += ']';
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    m_text += quoted(name);
    m_text += ": ";
    // The flag is cleared by the beforeValue of the next value.
    m_afterKey = true;
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    m_text += quoted(text);
}

void JsonWriter::value(std::int64_t number)
{
    beforeValue();
    m_text += std::to_string(number);
}

void JsonWriter::value(std::uint64_t number)
{
    beforeValue();
    m_text += std::to_string(number);
}

} // namespace supportservice
