#pragma once

#include "service/curlsession.h"
#include "service/destination.h"

#include <filesystem>
#include <string>

namespace supportservice {

// The helpdesk's intake mailbox: one MIME message per request to a configured address, through
// an SMTP server: a text part with the fields and the description, the screenshot shown inline,
// the archive attached, Reply-To the requester and a Message-ID made from the request's
// identity, so that a helpdesk that sees one message twice can tell.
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
    // The text part: the request's fields, then its description.
    static std::string textBody(const FiledRequest &request);
    // A header value: control characters become blanks; text beyond ASCII is encoded as
    // RFC 2047 words of at most 75 characters.
    static std::string headerText(const std::string &text);

private:
    MailSettings m_settings;
    CurlSession m_session;
};

} // namespace supportservice
