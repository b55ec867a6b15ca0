#include "service/supportform.h"

#include "service/utf8.h"

#include <algorithm>
#include <string_view>

namespace supportservice {

namespace {

std::size_t countOf(const NameValues &values, const char *name)
{
    return std::size_t(std::count_if(
        values.begin(), values.end(), [name](const auto &value) { return value.first == name; }));
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The characters of both sides of the address: [a-zA-Z0-9_\-\.]
bool isAddressCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The most UTF-16 code units of a text part with a bound of its own, 0 for another.
std::size_t maxPartLength(const std::string &name)
{
    if (name == "problem")
        return maxDescriptionLength;
    if (name == "email" || name == "ticket" || name == "subject")
        return maxLineLength;
    return 0;
}

// A field of one line, as the tool's line edits hold it: within their length, and no control
// character, which would turn into a line of its own in a mail or a ticket.
Verdict checkLine(const std::string &what, const std::string &text)
{
    if (utf16Length(text) > maxLineLength)
        return Refusal{400,
                       what + " is longer than " + std::to_string(maxLineLength) + " characters"};
    if (holdsControlCharacter(text))
        return Refusal{400, what + " holds a control character (a line break or a tab, say)"};
    return std::nullopt;
}

} // namespace

std::string percentDecoded(std::string_view text, bool plusIsBlank)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0
            && hexValue(text[i + 2]) >= 0) {
            decoded += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else if (text[i] == '+' && plusIsBlank) {
            decoded += ' ';
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

NameValues parseQuery(std::string_view query)
{
    NameValues fields;
    for (std::size_t at = 0; at <= query.size();) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string_view field = query.substr(at, end - at);
        if (!field.empty()) {
            const std::size_t equals = field.find('=');
            std::string name = percentDecoded(field.substr(0, equals), true);
            const bool keepsPlus = name == "email";
            std::string value = equals == std::string_view::npos
                                    ? std::string()
                                    : percentDecoded(field.substr(equals + 1), !keepsPlus);
            fields.emplace_back(std::move(name), std::move(value));
        }
        at = end + 1;
    }
    return fields;
}

const std::string &valueOf(const NameValues &values, const char *name)
{
    return std::find_if(values.begin(),
                        values.end(),
                        [name](const auto &value) { return value.first == name; })
        ->second;
}

std::size_t ReceivedForm::count(const char *name) const
{
    return std::size_t(std::count_if(parts.begin(), parts.end(), [name](const ReceivedPart &part) {
        return part.name == name;
    }));
}

const ReceivedPart &ReceivedForm::part(const char *name) const
{
    return *std::find_if(
        parts.begin(), parts.end(), [name](const ReceivedPart &part) { return part.name == name; });
}

Verdict checkQuery(const NameValues &query)
{
    for (const char *name : queryNames) {
        const std::size_t count = countOf(query, name);
        if (count != 1) {
            return Refusal{400,
                           std::string(count == 0 ? "missing" : "repeated") + " query field \""
                               + name + "\""};
        }
        if (!isValidUtf8(valueOf(query, name)))
            return Refusal{400, std::string("query field \"") + name + "\" is not UTF-8"};
    }
    for (const char *name : {"email", "name"}) {
        if (Verdict refused
            = checkLine(std::string("query field \"") + name + '"', valueOf(query, name)))
            return refused;
    }
    if (valueOf(query, "action") != "jump" || valueOf(query, "jp") != "getsupport"
        || valueOf(query, "appid") != "qzc") {
        return Refusal{400, "unknown page: expected action=jump, jp=getsupport, appid=qzc"};
    }
    return std::nullopt;
}

Verdict checkForm(const ReceivedForm &form)
{
    static constexpr std::array<const char *, 6> partNames
        = {"email", "ticket", "subject", "problem", "standalone", "zip"};
    for (const char *name : partNames) {
        const std::size_t count = form.count(name);
        if (count != 1) {
            return Refusal{
                400, std::string(count == 0 ? "missing" : "repeated") + " part \"" + name + "\""};
        }
    }
    for (const ReceivedPart &part : form.parts) {
        if (std::none_of(partNames.begin(), partNames.end(), [&](const char *name) {
                return part.name == name;
            })) {
            return Refusal{400, "unexpected part \"" + part.name + "\""};
        }
    }
    for (const char *name : textPartNames) {
        const ReceivedPart &part = form.part(name);
        if (!part.filename.empty())
            return Refusal{400, std::string("part \"") + name + "\" must be text, not a file"};
        if (!isValidUtf8(part.content))
            return Refusal{400, std::string("part \"") + name + "\" is not UTF-8 text"};
    }
    if (!form.part("zip").inFile)
        return Refusal{400, "part \"zip\" must be a file"};
    for (const char *name : {"email", "ticket", "subject"}) {
        if (Verdict refused
            = checkLine(std::string("part \"") + name + '"', form.part(name).content))
            return refused;
    }
    if (utf16Length(form.part("problem").content) > maxDescriptionLength)
        return partTooLong("problem");
    if (!isValidTicketNumber(form.part("ticket").content))
        return Refusal{400, "part \"ticket\" is not a ticket number: it holds no digit"};
    if (!isValidEmailAddress(form.part("email").content))
        return Refusal{422, "the e-mail address is not valid"};
    return std::nullopt;
}

std::size_t maxPartBytes(const std::string &name)
{
    return 3 * maxPartLength(name);
}

Refusal partTooLong(const std::string &name)
{
    return Refusal{400,
                   "part \"" + name + "\" is longer than " + std::to_string(maxPartLength(name))
                       + " characters"};
}

Verdict checkSameAddress(const NameValues &query, const ReceivedForm &form)
{
    if (valueOf(query, "email") != form.part("email").content)
        return Refusal{400, "the e-mail address of the URL is not the one of the form"};
    return std::nullopt;
}

namespace {

bool isAtomCharacter(char c)
{
    static constexpr std::string_view specials = "!#$%&'*+-/=?^_`{|}~";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || specials.find(c) != std::string_view::npos;
}

// Atoms with single dots between them: no dot first, last or twice in a row.
bool isDotAtom(std::string_view text)
{
    bool atomStarted = false;
    for (const char c : text) {
        if (c == '.') {
            if (!atomStarted)
                return false;
            atomStarted = false;
        } else if (isAtomCharacter(c)) {
            atomStarted = true;
        } else {
            return false;
        }
    }
    return atomStarted;
}

} // namespace

// The tool's rule checked in one pass: a local part of atoms (ASCII letters, digits and
// !#$%&'*+-/=?^_`{|}~) with single dots between them, as RFC 5322 allows it without quotes,
// then '@' and a domain of ([a-zA-Z0-9_\-\.]+)\.[a-zA-Z]{2,63}. A recursive regular-expression
// engine overflows its stack on a long pasted text and would take the whole service down with
// it. Like the tool's rule, it holds to the true end of the text: a line feed at the end makes
// the address invalid.
bool isValidEmailAddress(const std::string &address)
{
    const std::string_view text(address);

    // Exactly one '@', since neither side may hold one.
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0)
        return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (!isDotAtom(local) || !std::all_of(domain.begin(), domain.end(), isAddressCharacter))
        return false;

    // The ending holds letters only, so it begins after the last dot, and something of the
    // domain has to stand before that dot.
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view ending = domain.substr(dot + 1);
    return ending.size() >= 2 && ending.size() <= 63
           && std::all_of(ending.begin(), ending.end(), isAsciiLetter);
}

bool isValidTicketNumber(const std::string &ticket)
{
    return ticket.empty() || std::any_of(ticket.begin(), ticket.end(), [](char c) {
               return c >= '0' && c <= '9';
           });
}

} // namespace supportservice
