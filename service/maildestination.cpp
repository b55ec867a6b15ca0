#include "service/maildestination.h"

#include "service/secretfile.h"

#include <ctime>

namespace supportservice {

namespace {

std::string withoutControls(const std::string &text)
{
    std::string clean = text;
    for (char &c : clean) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            c = ' ';
    }
    return clean;
}

// The domain part of an address, for the Message-ID; "localhost" without one.
std::string domainOf(const std::string &address)
{
    const std::size_t at = address.rfind('@');
    std::string domain = at == std::string::npos ? std::string() : address.substr(at + 1);
    const bool plain = !domain.empty()
                       && domain.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-")
                              == std::string::npos;
    return plain ? domain : std::string("localhost");
}

// An address as a header and the envelope take it: nothing that could end the line or the
// angle brackets.
bool isPlainAddress(const std::string &address)
{
    if (address.empty() || address.size() > 254 || address.find('@') == std::string::npos)
        return false;
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == ',' || c == '"' || c == '\\'
            || c == '(' || c == ')' || c == ';' || c == ':')
            return false;
    }
    return true;
}

std::string mailDate()
{
    char text[64];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    static const char *days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char *months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(text,
                  sizeof text,
                  "%s, %02d %s %04d %02d:%02d:%02d +0000",
                  days[utc.tm_wday],
                  utc.tm_mday,
                  months[utc.tm_mon],
                  utc.tm_year + 1900,
                  utc.tm_hour,
                  utc.tm_min,
                  utc.tm_sec);
    return text;
}

// A MIME tree that frees itself.
class Mime final
{
public:
    explicit Mime(CURL *curl)
        : m_mime(curl_mime_init(curl))
    {}
    ~Mime() { curl_mime_free(m_mime); }
    Mime(const Mime &) = delete;
    Mime &operator=(const Mime &) = delete;
    curl_mime *get() const { return m_mime; }

    // A part with its content, type, transfer encoding and extra header lines; the lines'
    // list belongs to the part from here on.
    void add(const std::string &data,
             const char *type,
             const char *encoder,
             std::initializer_list<std::string> lines)
    {
        curl_mimepart *part = curl_mime_addpart(m_mime);
        curl_mime_data(part, data.data(), data.size());
        curl_mime_type(part, type);
        curl_mime_encoder(part, encoder);
        curl_slist *list = nullptr;
        for (const std::string &line : lines)
            list = curl_slist_append(list, line.c_str());
        if (list)
            curl_mime_headers(part, list, 1);
    }

private:
    curl_mime *m_mime;
};

} // namespace

MailDestination::MailDestination(MailSettings settings)
    : m_settings(std::move(settings))
{}

std::string MailDestination::where() const
{
    return m_settings.to + " through " + m_settings.url;
}

std::string MailDestination::headerText(const std::string &text)
{
    const std::string clean = withoutControls(text);
    bool ascii = true;
    for (unsigned char c : clean)
        ascii = ascii && c < 0x80;
    // "=?" in plain text would read as the start of an encoded word.
    if (ascii && clean.find("=?") == std::string::npos)
        return clean;
    // Encoded words of at most 75 characters: 12 for the frame leave 63, that is 45 bytes
    // of text, cut before a UTF-8 continuation byte never.
    std::string encoded;
    std::size_t at = 0;
    while (at < clean.size()) {
        std::size_t end = std::min(at + 45, clean.size());
        while (end > at + 1 && end < clean.size()
               && (static_cast<unsigned char>(clean[end]) & 0xC0) == 0x80)
            --end;
        if (!encoded.empty())
            encoded += "\r\n ";
        encoded
            += "=?UTF-8?B?" + base64Encoded(std::string_view(clean).substr(at, end - at)) + "?=";
        at = end;
    }
    return encoded;
}

std::string MailDestination::messageId(const FiledRequest &request) const
{
    std::string identity;
    for (char c : request.identity) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')
            identity += c;
    }
    return "<supportcourier." + identity + "@" + domainOf(m_settings.from) + ">";
}

std::string MailDestination::textBody(const FiledRequest &request)
{
    std::string body;
    const auto line = [&](const char *label, const std::string &value) {
        body += label;
        body += ": ";
        body += value.empty() ? std::string("-") : value;
        body += "\r\n";
    };
    line("Request", request.id);
    line("Identity", request.identity);
    line("Received", request.received);
    line("Name", request.name);
    line("E-mail", request.email);
    line("Subject", request.subject);
    line("Ticket number", request.ticketNumber);
    line("Language", request.language);
    line("Operating system", request.operatingSystem);
    line("Version", request.version);
    body += "\r\n";
    body += request.problem;
    body += "\r\n";
    return body;
}

HandOffResult MailDestination::handOver(const FiledRequest &request,
                                        HandOffJournal &,
                                        const std::atomic<bool> &stop)
{
    std::string password;
    std::string problem;
    if (!m_settings.user.empty() && !readSecretFile(m_settings.passwordFile, password, problem))
        return HandOffResult::unreachable(problem);

    CURL *curl = m_session.begin("smtp,smtps", m_settings.caFile.string(), stop);
    if (!curl)
        return HandOffResult::unreachable("libcurl could not start a transfer");
    curl_easy_setopt(curl, CURLOPT_URL, m_settings.url.c_str());
    // STARTTLS where offered; required where a password would otherwise travel in the clear.
    curl_easy_setopt(curl,
                     CURLOPT_USE_SSL,
                     m_settings.user.empty() ? long(CURLUSESSL_TRY) : long(CURLUSESSL_ALL));
    if (!m_settings.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_settings.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    }
    const std::string from = "<" + m_settings.from + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    CurlHeaders recipients;
    recipients.add("<" + m_settings.to + ">");
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.list());

    const std::string id = messageId(request);
    CurlHeaders headers;
    headers.add("Date: " + mailDate());
    headers.add("From: SupportCourier service <" + m_settings.from + ">");
    headers.add("To: <" + m_settings.to + ">");
    if (isPlainAddress(request.email)) {
        const std::string name = headerText(request.name);
        headers.add("Reply-To: "
                    + (name.empty() || name.find('"') != std::string::npos ? std::string()
                                                                           : "\"" + name + "\" ")
                    + "<" + request.email + ">");
    }
    // The request number first, as the user was told it, so that a mail client's list shows it.
    headers.add("Subject: "
                + headerText("[" + request.id + "] "
                             + (request.subject.empty() ? "Support request" : request.subject)));
    headers.add("Message-ID: " + id);
    headers.add("X-SupportCourier-Request: " + request.id);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list());

    std::string archive;
    {
        FILE *file = std::fopen(request.archive.c_str(), "rb");
        if (!file)
            return HandOffResult::refused("cannot read " + request.archive.string());
        char buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            archive.append(buffer, got);
        const bool failed = std::ferror(file) != 0;
        std::fclose(file);
        if (failed)
            return HandOffResult::refused("cannot read " + request.archive.string());
    }
    std::string pictureProblem;
    const std::optional<ArchivePicture> picture
        = screenshotOf(request.archive, maxPictureBytes, pictureProblem);

    Mime mime(curl);
    mime.add(textBody(request),
             "text/plain; charset=utf-8",
             "quoted-printable",
             {"Content-Disposition: inline"});
    if (picture) {
        mime.add(
            picture->bytes,
            "image/jpeg",
            "base64",
            {"Content-Disposition: inline; filename=\"" + withoutControls(picture->name) + "\"",
             "Content-ID: <screenshot." + id.substr(1)});
    }
    mime.add(archive,
             "application/zip",
             "base64",
             {"Content-Disposition: attachment; filename=\"" + request.id + ".zip\""});
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK)
        return HandOffResult::handedOver(id);
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    const std::string why = "the mail server " + m_settings.url
                            + " did not take the message: " + m_session.problem(code)
                            + (reply ? " (reply " + std::to_string(reply) + ")" : std::string());
    // A lasting refusal of this message (too large, say) must not hold up the others.
    if (reply >= 500 && reply != 530 && reply != 535 && code != CURLE_LOGIN_DENIED)
        return HandOffResult::refused(why);
    return HandOffResult::unreachable(why);
}

} // namespace supportservice
