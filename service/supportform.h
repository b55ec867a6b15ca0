#pragma once

#include "service/refusal.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace supportservice {

// What a support request says, and the rules it must keep: the query fields of its URL and
// the parts of its form, as the tool sends them.

using NameValues = std::vector<std::pair<std::string, std::string>>;

// Query fields the tool always sends; action, jp and appid have fixed values.
inline constexpr std::array<const char *, 7> queryNames
    = {"action", "jp", "os", "version", "email", "name", "appid"};
// The text parts, in the order the tool sends them; the archive, "zip", comes last.
inline constexpr std::array<const char *, 5> textPartNames
    = {"email", "ticket", "subject", "problem", "standalone"};

// The tool's bounds, in its units (UTF-16 code units): the longest text of a one-line field
// (e-mail address, name, subject, ticket number) and of the description.
inline constexpr std::size_t maxLineLength = 32767;
inline constexpr std::size_t maxDescriptionLength = 200000;

// The value of name, which the checks below found exactly once.
const std::string &valueOf(const NameValues &values, const char *name);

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

    std::size_t count(const char *name) const;
    // A part the checks found exactly once.
    const ReceivedPart &part(const char *name) const;
};

// %XX escapes decoded (a malformed one kept as it is), and '+' as a blank where plusIsBlank.
std::string percentDecoded(std::string_view text, bool plusIsBlank);
// The fields of a URL's query (the text after '?'), names and values decoded. The value of
// "email" keeps its '+': an address holds no blanks, and '+' is one of its characters, so a
// client that sends the address unencoded is read right too.
NameValues parseQuery(std::string_view query);

// The most bytes a text part can take within its bound (a UTF-16 code unit takes three UTF-8
// bytes at most), so that it is refused while it still arrives; 0 for a part without a bound
// of its own.
std::size_t maxPartBytes(const std::string &name);
// The refusal of a text part beyond its bound.
Refusal partTooLong(const std::string &name);

Verdict checkQuery(const NameValues &query);
Verdict checkForm(const ReceivedForm &form);
// The address of the URL is the address of the form: what the staff answer is what was sent.
Verdict checkSameAddress(const NameValues &query, const ReceivedForm &form);

// The tool's own e-mail rule, so the service refuses exactly what the tool would not send.
bool isValidEmailAddress(const std::string &address);
// The tool's own ticket number rule: empty, or holding an ASCII digit.
bool isValidTicketNumber(const std::string &ticket);

} // namespace supportservice
