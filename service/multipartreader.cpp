/*
 * Reads a multipart/form-data body as a state machine fed piece by piece. feed matches the opening
 * delimiter byte by byte, then the padding and line break after each delimiter, then gathers
 * header lines until headerLine sees the blank one, then hands content to contentBytes until the
 * next delimiter. The sink's partBegins runs once per part, after its headers; partData gets the
 * content in runs. A malformed byte, or a refusal from either callback, puts the reader in Failed
 * for good. finish must follow the last piece to tell a complete body from a cut one.
 */
#include "service/multipartreader.h"

#include <algorithm>
#include <cstring>

namespace supportservice {

namespace {

// These cap one header line and all header lines of one part (LFs not counted), which bounds what
// m_line can grow to.
constexpr std::size_t maxHeaderLine = 8 * 1024;
constexpr std::size_t maxPartHeader = 16 * 1024;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A header value's type and its parameters: `type; name=value; name="quoted value"`. Calls
// parameter for each; false when the text does not parse.
template<typename Parameter>
bool parseParameters(std::string_view text, std::string_view &type, Parameter parameter)
{
    // The type is everything before the first ';', or the whole text when there is none:
    // `form-data; name="a"` gives "form-data", with at just past the ';'.
    const std::size_t semicolon = text.find(';');
    type = trimmed(text.substr(0, semicolon));
    std::size_t at = semicolon == std::string_view::npos ? text.size() : semicolon + 1;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        if (at == text.size())
            break;
        const std::size_t equals = text.find('=', at);
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = trimmed(text.substr(at, equals - at));
        at = equals + 1;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        std::string value;
        // A quoted value runs to the next '"', so a ';' inside quotes stays in the value. After
        // the closing quote, only blanks may come before the next ';' or the end.
        if (at < text.size() && text[at] == '"') {
            ++at;
            bool closed = false;
            while (at < text.size()) {
                const char c = text[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // No escapes: clients write a quote in a name as %22, never as \".
                value += c;
            }
            if (!closed)
                return false;
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
                ++at;
            if (at < text.size() && text[at] != ';')
                return false;
        } else {
            // An unquoted value runs to the next ';', trimmed of blanks; min turns npos into the
            // end of the text.
            const std::size_t end = std::min(text.find(';', at), text.size());
            value = std::string(trimmed(text.substr(at, end - at)));
            at = end;
        }
        if (at < text.size())
            ++at; // the ';'
        if (name.empty())
            return false;
        // Each parameter is passed on as soon as it parses, so the callback sees repeats and each
        // caller decides whether a repeat is an error.
        parameter(name, value);
    }
    return true;
}

// RFC 2046's characters of a boundary; none of them is a CR, which the reader relies on.
bool isBoundaryCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
           || std::strchr("'()+_,-./:=? ", c) != nullptr;
}

Refusal malformed(const std::string &detail)
{
    return {400, "the body is not a complete multipart/form-data body: " + detail};
}

} // namespace

// `multipart/form-data; boundary="ab cd"` yields "ab cd". Nothing is returned for a second
// boundary parameter, another type, an empty value, more than 70 characters, a trailing space, or
// any character outside isBoundaryCharacter.
std::optional<std::string> MultipartReader::boundaryOf(std::string_view contentType)
{
    std::string_view type;
    std::optional<std::string> boundary;
    bool repeated = false;
    const bool parsed
        = parseParameters(contentType, type, [&](std::string_view name, const std::string &value) {
              if (equalsIgnoringCase(name, "boundary")) {
                  repeated = repeated || boundary.has_value();
                  boundary = value;
              }
          });
    if (!parsed || repeated || !equalsIgnoringCase(type, "multipart/form-data") || !boundary
        || boundary->empty() || boundary->size() > 70 || boundary->back() == ' '
        || !std::all_of(boundary->begin(), boundary->end(), isBoundaryCharacter)) {
        return std::nullopt;
    }
    return boundary;
}

// The delimiter includes the CRLF that comes before every boundary except the first. Because
// m_matched starts at 2, the opening "--xyz" is matched against "\r\n--xyz" without that CRLF.
MultipartReader::MultipartReader(std::string boundary, Sink sink)
    : m_delimiter("\r\n--" + boundary)
    , m_sink(std::move(sink))
{}

Verdict MultipartReader::fail(Refusal refusal)
{
    m_state = State::Failed;
    return refusal;
}

Verdict MultipartReader::feed(const char *data, std::size_t size)
{
    std::size_t at = 0;
    while (at < size) {
        switch (m_state) {
        // No preamble is accepted: the first byte that differs from the delimiter refuses the
        // body.
        case State::Delimiter:
            if (data[at] != m_delimiter[m_matched])
                return fail(malformed("it does not open with the declared boundary"));
            ++at;
            if (++m_matched == m_delimiter.size()) {
                m_state = State::AfterDelimiter;
                m_dashSeen = false;
            }
            break;
        case State::AfterDelimiter: {
            // Two dashes close the body, and the loop then returns at End on any byte that
            // follows. Blanks count as padding; any other byte must be the CR of a line break.
            const char c = data[at++];
            if (c == '-') {
                if (m_dashSeen)
                    m_state = State::End;
                m_dashSeen = true;
            } else if (m_dashSeen) {
                return fail(malformed("a boundary is followed by a single '-'"));
            } else if (c == '\r') {
                m_state = State::AfterDelimiterCr;
            } else if (c != ' ' && c != '\t') {
                return fail(malformed("a boundary is followed by other than a line break"));
            }
            break;
        }
        case State::AfterDelimiterCr:
            if (data[at++] != '\n')
                return fail(malformed("a boundary is followed by other than a line break"));
            m_state = State::Headers;
            m_line.clear();
            m_headerBytes = 0;
            m_hasDisposition = false;
            m_name.clear();
            m_filename.clear();
            break;
        case State::Headers: {
            // Bytes up to the next LF are added to m_line, so a line cut between pieces is joined.
            // The limits are checked before the line is complete, so an endless line is refused
            // without waiting for its LF.
            const void *found = std::memchr(data + at, '\n', size - at);
            const std::size_t end
                = found ? std::size_t(static_cast<const char *>(found) - data) : size;
            m_line.append(data + at, end - at);
            m_headerBytes += end - at;
            if (m_line.size() > maxHeaderLine || m_headerBytes > maxPartHeader)
                return fail(malformed("a part's header is too long"));
            at = end;
            if (found) {
                ++at;
                if (Verdict refused = headerLine())
                    return refused;
            }
            break;
        }
        case State::Content: {
            // A sink refusal comes back through contentBytes and is turned into Failed here.
            // Example: with 10 bytes given and a delimiter ending 4 bytes before the end,
            // m_pendingAfterContent is 4, so at moves to the first of those 4.
            Verdict refused = contentBytes(data + at, size - at);
            if (refused)
                return fail(*refused);
            // contentBytes stops right after a delimiter, or at the end of the piece.
            at = size - m_pendingAfterContent;
            m_pendingAfterContent = 0;
            break;
        }
        case State::End:
            return std::nullopt; // an epilogue, which carries nothing
        case State::Failed:
            // The refusal that stopped reading was returned earlier; any later piece gets this
            // generic one instead.
            return malformed("reading stopped earlier");
        }
    }
    return std::nullopt;
}

Verdict MultipartReader::headerLine()
{
    // feed has already consumed the LF, so a well-formed line still ends in CR; a bare LF line
    // break is refused.
    if (m_line.empty() || m_line.back() != '\r')
        return fail(malformed("a part's header line does not end in CRLF"));
    m_line.pop_back();
    // The part is announced only at the blank line, once its disposition is known. m_matched
    // restarts at 0 because every delimiter after the first must begin with CRLF.
    if (m_line.empty()) {
        if (!m_hasDisposition)
            return fail(malformed("a part has no form-data disposition"));
        if (m_sink.partBegins) {
            if (Verdict refused = m_sink.partBegins(m_name, m_filename))
                return fail(*refused);
        }
        m_state = State::Content;
        m_matched = 0;
        return std::nullopt;
    }
    const std::size_t colon = m_line.find(':');
    // Folded headers are not supported. A continuation line without a colon is refused; one with a
    // colon is read as a header of its own.
    if (colon == std::string::npos || colon == 0)
        return fail(malformed("a part's header line is not \"name: value\""));
    const std::string_view name = std::string_view(m_line).substr(0, colon);
    if (!equalsIgnoringCase(name, "Content-Disposition")) {
        m_line.clear();
        return std::nullopt;
    }
    if (m_hasDisposition)
        return fail(malformed("a part has two dispositions"));
    std::string_view type;
    bool hasName = false;
    bool repeated = false;
    const bool parsed = parseParameters(std::string_view(m_line).substr(colon + 1),
                                        type,
                                        [&](std::string_view parameter, const std::string &value) {
                                            // A repeated name is refused, while a repeated
                                            // filename keeps the last value; filename* and other
                                            // parameters are ignored.
                                            if (equalsIgnoringCase(parameter, "name")) {
                                                repeated = repeated || hasName;
                                                hasName = true;
                                                m_name = value;
                                            } else if (equalsIgnoringCase(parameter, "filename")) {
                                                m_filename = value;
                                            }
                                        });
    // `form-data; name="file"; filename="a.txt"` sets m_name "file" and m_filename "a.txt";
    // `attachment; name="x"` is refused for its type.
    if (!parsed || repeated || !hasName || !equalsIgnoringCase(type, "form-data"))
        return fail(malformed("a part has no form-data disposition with one name"));
    m_hasDisposition = true;
    m_line.clear();
    return std::nullopt;
}

// Passes content on in runs as long as possible; a CR may begin the delimiter, which can
// reach into the next piece: the bytes matched so far are then known (a prefix of the
// delimiter) and need no buffer. The delimiter holds no CR after its first byte, so bytes
// that turn out not to be one are content as a whole.
Verdict MultipartReader::contentBytes(const char *data, std::size_t size)
{
    // Empty runs are not passed on. Without a partData callback the content is dropped, but
    // parsing goes on.
    const auto emit = [this](const char *bytes, std::size_t count) -> Verdict {
        if (count == 0 || !m_sink.partData)
            return std::nullopt;
        return m_sink.partData(bytes, count);
    };
    std::size_t at = 0;
    // A delimiter prefix left from the previous piece is continued first. If the match breaks off,
    // the matched bytes are emitted from m_delimiter itself, since they equalled its prefix.
    // Scanning then resumes at the byte that broke the match, which may be a CR that starts
    // another delimiter.
    if (m_matched > 0) {
        while (at < size && m_matched < m_delimiter.size() && data[at] == m_delimiter[m_matched]) {
            ++at;
            ++m_matched;
        }
        if (m_matched == m_delimiter.size()) {
            m_state = State::AfterDelimiter;
            m_dashSeen = false;
            m_matched = 0;
            // With m_matched 3 after a piece that ended in "\r\n-", the next piece "-xyz\r\n"
            // completes "\r\n--xyz" after 4 bytes and leaves 2 pending for feed.
            m_pendingAfterContent = size - at;
            return std::nullopt;
        }
        if (at == size)
            return std::nullopt;
        if (Verdict refused = emit(m_delimiter.data(), m_matched))
            return refused;
        m_matched = 0;
    }
    std::size_t runStart = at;
    while (at < size) {
        const void *found = std::memchr(data + at, '\r', size - at);
        if (!found) {
            at = size;
            break;
        }
        const std::size_t cr = std::size_t(static_cast<const char *>(found) - data);
        std::size_t matched = 0;
        std::size_t scan = cr;
        while (scan < size && matched < m_delimiter.size() && data[scan] == m_delimiter[matched]) {
            ++scan;
            ++matched;
        }
        // When a match runs to the end of the piece, the content before its CR is emitted and
        // m_matched carries the prefix into the next call. A CR that does not start the delimiter
        // is plain content, and the search continues after it.
        if (matched == m_delimiter.size() || scan == size) {
            if (Verdict refused = emit(data + runStart, cr - runStart))
                return refused;
            if (matched == m_delimiter.size()) {
                m_state = State::AfterDelimiter;
                m_dashSeen = false;
                m_pendingAfterContent = size - scan;
            } else {
                m_matched = matched;
            }
            return std::nullopt;
        }
        at = cr + 1;
    }
    return emit(data + runStart, at - runStart);
}

Verdict MultipartReader::finish() const
{
    // Every other state, Failed included, counts as a body that never reached its closing
    // boundary.
    if (m_state == State::End)
        return std::nullopt;
    return malformed("it ends before the closing boundary");
}

} // namespace supportservice
