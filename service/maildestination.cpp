#include "service/maildestination.h"

#include "service/mimeparts.h"
#include "service/outbox.h"
#include "service/secretfile.h"
#include "service/utf8.h"

#include <ctime>
#include <optional>

namespace supportservice {

namespace {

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

    // A part with its type, base64 (whose size libcurl tells beforehand, as it cannot
    // quoted-printable's) and extra header lines; the lines' list belongs to the part.
    curl_mimepart *add(const char *type, const std::vector<std::string> &lines)
    {
        curl_mimepart *part = curl_mime_addpart(m_mime);
        curl_mime_type(part, type);
        curl_mime_encoder(part, "base64");
        curl_slist *list = nullptr;
        for (const std::string &line : lines)
            list = curl_slist_append(list, line.c_str());
        if (list)
            curl_mime_headers(part, list, 1);
        return part;
    }

private:
    curl_mime *m_mime;
};

// What a mail carries, from the fullest down.
enum class Contents { Everything, WithoutArchive, TextOnly };

// libcurl's share of a message beyond the header lines and part bodies given to it: the
// Mime-Version and multipart Content-Type lines and the closing boundary, and per part its
// boundary, Content-Type and Content-Transfer-Encoding lines; reckoned high.
constexpr std::uint64_t messageFrame = 256;
constexpr std::uint64_t partFrame = 192;

// One message as it is to go: its header lines and its parts.
struct Mail
{
    struct Part
    {
        std::string type;
        std::vector<std::string> lines;
        std::string text;                    // the content, unless one of the two below
        std::filesystem::path file;          // the content read from this file
        std::optional<ArchivePicture> entry; // the content streamed out of the archive
        std::uint64_t size = 0;              // before encoding
    };
    std::vector<std::string> headers;
    std::vector<Part> parts;

    std::uint64_t size() const
    {
        std::uint64_t total = messageFrame;
        for (const std::string &line : headers)
            total += line.size() + 2;
        for (const Part &part : parts) {
            total += partFrame + base64EncodedSize(part.size);
            for (const std::string &line : part.lines)
                total += line.size() + 2;
        }
        return total;
    }
};

// Removes the archive's copy made for the mail, however the hand-off ends.
class RemovedAfter final
{
public:
    explicit RemovedAfter(std::filesystem::path file)
        : m_file(std::move(file))
    {}
    ~RemovedAfter()
    {
        std::error_code ignored;
        std::filesystem::remove(m_file, ignored);
    }
    RemovedAfter(const RemovedAfter &) = delete;
    RemovedAfter &operator=(const RemovedAfter &) = delete;

private:
    std::filesystem::path m_file;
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
    return encodedWords(visibleText(text, false));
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

std::string MailDestination::textBody(const FiledRequest &request,
                                      const std::vector<std::string> &notes)
{
    std::string body;
    for (const std::string &note : notes)
        body += visibleText(note, false) + "\r\n";
    if (!notes.empty())
        body += "\r\n";
    const auto line = [&](const char *label, const std::string &value) {
        body += label;
        body += ": ";
        body += value.empty() ? std::string("-") : visibleText(value, false);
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
    // The description's lines end in CRLF in the mail, as text/plain has them.
    for (const char c : visibleText(request.problem, true)) {
        if (c == '\n')
            body += '\r';
        body += c;
    }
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

    std::error_code failure;
    const std::uint64_t archiveBytes = std::filesystem::file_size(request.archive, failure);
    if (failure)
        return HandOffResult::refused("cannot read " + request.archive.string());
    std::string pictureProblem;
    const std::optional<ArchivePicture> picture
        = screenshotOf(request.archive, maxPictureBytes, pictureProblem);

    const std::string id = messageId(request);
    std::vector<std::string> headers{"Date: " + mailDate(),
                                     "From: "
                                         + mailboxHeader("SupportCourier service", m_settings.from),
                                     "To: <" + m_settings.to + ">"};
    if (isPlainAddress(request.email))
        headers.push_back("Reply-To: " + mailboxHeader(request.name, request.email));
    // The request number first, as the user was told it, so that a mail client's list shows it.
    headers.push_back(
        "Subject: "
        + headerText("[" + request.id + "] "
                     + (request.subject.empty() ? "Support request" : request.subject)));
    headers.push_back("Message-ID: " + id);
    headers.push_back("X-SupportCourier-Request: " + request.id);

    // Where the staff find what a smaller mail leaves out: the helpdesk's ticket of the
    // request where it has one already, else this service's spool.
    const std::optional<HandOver> ticket = readHandOver(request.folder, "rt");
    const std::string archiveWhere = ticket && !ticket->reference.empty()
                                         ? "with the helpdesk's " + ticket->reference
                                         : "in the service's spool: " + request.archive.string();

    // The screenshot travels once, on its own: the archive goes as a copy without it.
    std::filesystem::path archive = request.archive;
    std::uint64_t archiveSize = archiveBytes;
    std::optional<RemovedAfter> copyRemoved;
    const std::filesystem::path copy = request.folder / "mail-archive.zip";

    std::string archiveWhy;
    std::string pictureWhy;
    const auto compose = [&](Contents contents) {
        Mail mail;
        mail.headers = headers;
        std::vector<std::string> notes;
        if (contents != Contents::Everything) {
            notes.push_back("Request " + request.id + ": the archive ("
                            + std::to_string(archiveBytes) + " bytes) is not attached, as "
                            + archiveWhy + "; it is " + archiveWhere + ".");
        }
        if (contents == Contents::TextOnly && picture) {
            notes.push_back("The screenshot " + picture->name + " (" + std::to_string(picture->size)
                            + " bytes) is not attached either, as " + pictureWhy
                            + "; it is in the archive.");
        }
        Mail::Part text;
        text.type = "text/plain; charset=utf-8";
        text.lines = {"Content-Disposition: inline"};
        text.text = textBody(request, notes);
        text.size = text.text.size();
        mail.parts.push_back(std::move(text));
        if (picture && contents != Contents::TextOnly) {
            // Shown only where its bytes are a JPEG; anything else is plain data to save.
            Mail::Part shot;
            shot.type = picture->jpeg ? "image/jpeg" : "application/octet-stream";
            shot.lines
                = {"Content-Disposition: "
                   + contentDisposition(
                       picture->jpeg ? "inline" : "attachment", picture->name, picture->fileName)};
            if (picture->jpeg)
                shot.lines.push_back("Content-ID: <screenshot." + id.substr(1));
            shot.entry = picture;
            shot.size = picture->size;
            mail.parts.push_back(std::move(shot));
        }
        if (contents == Contents::Everything && archiveSize > 0) {
            Mail::Part zip;
            zip.type = "application/zip";
            zip.lines = {"Content-Disposition: attachment; filename=\""
                         + safeFileName(request.id, "request") + ".zip\""};
            zip.file = archive;
            zip.size = archiveSize;
            mail.parts.push_back(std::move(zip));
        }
        return mail;
    };
    const auto next = [&](Contents contents) {
        return contents == Contents::Everything ? Contents::WithoutArchive : Contents::TextOnly;
    };
    const auto hasNext = [&](Contents contents) {
        return contents == Contents::Everything
               || (contents == Contents::WithoutArchive && picture.has_value());
    };

    // The fullest mail within the bound, judged before the archive's copy is written by the
    // least the copy can be.
    const std::string overBound
        = "the mail would be larger than " + std::to_string(m_settings.maxBytes) + " bytes";
    Contents contents = Contents::Everything;
    if (picture) {
        archiveSize = archiveBytes > picture->size ? archiveBytes - picture->size : 0;
        if (compose(contents).size() <= m_settings.maxBytes) {
            std::string copyProblem;
            if (copyArchiveWithout(request.archive, picture->index, copy, copyProblem)) {
                copyRemoved.emplace(copy);
                archive = copy;
                // An archive of the screenshot alone leaves nothing to attach.
                archiveSize = std::filesystem::file_size(copy, failure);
                if (failure)
                    archiveSize = 0;
            } else {
                // No room for the copy (a full disk, say): this mail goes without the archive
                // rather than with the screenshot twice, or not at all.
                copyRemoved.emplace(copy);
                archiveWhy = "its copy without the screenshot could not be written: " + copyProblem;
                contents = next(contents);
            }
        }
    }
    if (contents == Contents::Everything && compose(contents).size() > m_settings.maxBytes) {
        archiveWhy = overBound;
        contents = next(contents);
        if (hasNext(contents) && compose(contents).size() > m_settings.maxBytes) {
            pictureWhy = "the mail would still be larger than "
                         + std::to_string(m_settings.maxBytes) + " bytes";
            contents = next(contents);
        }
    }

    const auto send = [&](const Mail &mail, long &reply, bool &dataSent, std::string &partProblem) {
        CURL *curl = m_session.begin("smtp,smtps", m_settings.caFile.string(), stop);
        if (!curl) {
            partProblem = "libcurl could not start a transfer";
            return CURLE_FAILED_INIT;
        }
        curl_easy_setopt(curl, CURLOPT_URL, m_settings.url.c_str());
        // STARTTLS where offered; required where a password would otherwise travel in the
        // clear.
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
        CurlHeaders lines;
        for (const std::string &line : mail.headers)
            lines.add(line);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lines.list());

        Mime mime(curl);
        for (const Mail::Part &part : mail.parts) {
            curl_mimepart *added = mime.add(part.type.c_str(), part.lines);
            if (part.entry) {
                if (!streamArchiveEntry(added, request.archive, *part.entry, partProblem))
                    return CURLE_READ_ERROR;
            } else if (!part.file.empty()) {
                if (curl_mime_filedata(added, part.file.c_str()) != CURLE_OK) {
                    partProblem = "cannot read " + part.file.string();
                    return CURLE_READ_ERROR;
                }
                // The file's own name would name the part; the disposition above does.
                curl_mime_filename(added, nullptr);
            } else {
                curl_mime_data(added, part.text.data(), part.text.size());
            }
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());

        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
        curl_off_t uploaded = 0;
        curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        dataSent = uploaded > 0;
        return code;
    };

    for (;;) {
        long reply = 0;
        bool dataSent = false;
        std::string partProblem;
        const CURLcode code = send(compose(contents), reply, dataSent, partProblem);
        if (!partProblem.empty())
            return HandOffResult::refused(partProblem);
        if (code == CURLE_OK) {
            HandOffResult result = HandOffResult::handedOver(id);
            if (contents != Contents::Everything)
                result.problem = "sent without the archive, as " + archiveWhy;
            if (contents == Contents::TextOnly)
                result.problem += ", and without the screenshot, as " + pictureWhy;
            return result;
        }
        const std::string why
            = "the mail server " + m_settings.url
              + " did not take the message: " + m_session.problem(code)
              + (reply ? " (reply " + std::to_string(reply) + ")" : std::string());
        // Too large: at MAIL FROM for the size announced, or once the data is in. The next
        // smaller mail goes at once; the same one again never would be taken.
        const bool tooLarge = reply == 552 || (reply == 554 && dataSent);
        if (tooLarge && hasNext(contents)) {
            const std::string refused = "the mail server refused the mail with it as too large "
                                        "(reply "
                                        + std::to_string(reply) + ")";
            (contents == Contents::Everything ? archiveWhy : pictureWhy) = refused;
            contents = next(contents);
            continue;
        }
        // A lasting refusal of this message (too large, say) must not hold up the others.
        if (reply >= 500 && reply != 530 && reply != 535 && code != CURLE_LOGIN_DENIED)
            return HandOffResult::refused(
                why
                + (contents == Contents::Everything
                       ? std::string()
                       : " (without the archive: " + archiveWhy
                             + (contents == Contents::TextOnly
                                    ? "; without the screenshot: " + pictureWhy
                                    : std::string())
                             + ")"));
        return HandOffResult::unreachable(why);
    }
}

} // namespace supportservice
