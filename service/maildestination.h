#pragma once

#include "service/curlsession.h"
#include "service/destination.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace supportservice {

// The helpdesk's intake mailbox: one MIME message per request to a configured address, through
// an SMTP server: a text part with the fields and the description, the screenshot shown inline
// (a screenshot that is no JPEG attached as plain data), the archive attached without the
// screenshot, Reply-To the requester and a Message-ID made from the request's identity, so that
// a helpdesk that sees one message twice can tell.
//
// Nothing of the archive is held in memory: it goes from its file, the screenshot streamed out
// of it. The message's size is known before it goes (libcurl announces it with SIZE) and kept
// within maxBytes: a larger mail goes without the archive, then without the screenshot too,
// its text saying where they are; a server that answers 552 (too large) gets that smaller mail
// at once.
//
// smtp:// upgrades with STARTTLS where the server offers it, and insists on it when a password
// is to be sent; smtps:// is TLS from the start. Certificates are checked.
struct MailSettings
{
    std::string url; // smtp://host[:port] or smtps://host[:port]
    std::string to;
    std::string from;
    std::string user;                   // empty: no authentication
    std::filesystem::path passwordFile; // with user
    std::filesystem::path caFile;       // empty: the system's authorities
    std::uint64_t maxBytes = 25000000;  // the largest message, headers and encoding included
};

class MailDestination final : public Destination
{
public:
    explicit MailDestination(MailSettings settings);

    std::string name() const override { return "mail"; }
    std::string where() const override;
    HandOffResult handOver(const FiledRequest &request,
                           HandOffJournal &journal,
                           const std::atomic<bool> &stop) override;

    static constexpr std::uint64_t maxPictureBytes = 32 * 1024 * 1024;

    // The Message-ID of the request's mail: the same for every copy of one request.
    std::string messageId(const FiledRequest &request) const;
    // The text part: notes on what the mail leaves out, the request's fields, then its
    // description; control and bidi characters shown (visibleText), lines ended by CRLF.
    static std::string textBody(const FiledRequest &request,
                                const std::vector<std::string> &notes = {});
    // A header value: control and bidi characters shown (visibleText), text beyond ASCII
    // encoded as RFC 2047 words of at most 75 characters.
    static std::string headerText(const std::string &text);

private:
    MailSettings m_settings;
    CurlSession m_session;
};

} // namespace supportservice
