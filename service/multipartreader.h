#pragma once

#include "service/refusal.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace supportservice {

// A multipart/form-data body (RFC 7578) read as it arrives, in pieces cut anywhere: nothing of
// it is kept but the current part's header lines (a few KiB at most). Strict where a lenient
// reader would guess: the body opens with the boundary, every part has a form-data disposition
// with a name, and the body ends with the closing boundary; what follows that is ignored.
class MultipartReader final
{
public:
    struct Sink
    {
        // A part begins; filename is empty for a text field.
        std::function<Verdict(const std::string &name, const std::string &filename)> partBegins;
        // Bytes of the current part, in order.
        std::function<Verdict(const char *data, std::size_t size)> partData;
    };

    // The boundary of the Content-Type header, or nothing when it has none or a malformed one.
    static std::optional<std::string> boundaryOf(std::string_view contentType);

    MultipartReader(std::string boundary, Sink sink);

    // The next piece of the body. After a refusal (its own or the sink's) it reads no more.
    Verdict feed(const char *data, std::size_t size);
    // The body ended: a refusal unless the closing boundary was read.
    Verdict finish() const;

private:
    enum class State { Delimiter, AfterDelimiter, AfterDelimiterCr, Headers, Content, End, Failed };

    Verdict fail(Refusal refusal);
    Verdict headerLine();
    Verdict contentBytes(const char *data, std::size_t size);

    std::string m_delimiter; // CRLF "--" boundary
    Sink m_sink;
    State m_state = State::Delimiter;
    // In Delimiter: how many bytes of m_delimiter are matched; in Content, the same for a
    // delimiter that may be starting. The body's first one has no CRLF before it.
    std::size_t m_matched = 2;
    std::string m_line;
    std::size_t m_headerBytes = 0;
    bool m_dashSeen = false;
    // What contentBytes left of the piece after a delimiter it ended at.
    std::size_t m_pendingAfterContent = 0;
    bool m_hasDisposition = false;
    std::string m_name;
    std::string m_filename;
};

} // namespace supportservice
