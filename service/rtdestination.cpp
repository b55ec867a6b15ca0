/*
 * Hands a filed request over to the helpdesk's REST 2.0 interface, either as a new ticket or as a
 * comment on a ticket of the same requester. handOver runs handOverOnce. That reads the token,
 * checks the queue's custom fields once (m_queueChecked, reset after an Unreachable outcome), and
 * searches for a ticket or transaction already carrying the request's identity. It then waits out
 * an in-doubt send recorded in the journal, resolves the ticket number the user gave, marks the
 * journal in doubt and uploads JSON plus the archive as multipart. Every HTTP exchange passes
 * through perform, and judged and carryFailed turn answers into unreachable, refused or
 * handed-over outcomes.
 */
#include "service/rtdestination.h"

#include "service/mimeparts.h"
#include "service/secretfile.h"
#include "service/utf8.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace supportservice {

namespace {

// A TicketSQL string literal.
std::string sqlQuoted(const std::string &text)
{
    // Backslash-escapes quotes and backslashes only. For example, O'Brien becomes 'O\'Brien', so
    // the value cannot end the literal early inside a TicketSQL query.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// Works byte by byte, so each byte of a multi-byte UTF-8 character becomes its own escape. A space
// becomes %20, and é (bytes C3 A9) becomes %C3%A9; letters, digits and -_.~ pass unchanged.
std::string urlEncoded(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        // The byte is taken as unsigned char because std::isalnum is undefined for negative values
        // other than EOF.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // High nibble first, then low: byte 0x2F gives '2' then 'F'.
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0f];
        }
    }
    return encoded;
}

// A ticket id as REST 2 gives it: a number or a string of digits.
std::string ticketId(const nlohmann::json &value)
{
    // Only unsigned JSON numbers or non-empty all-digit strings count. A negative number, a float,
    // "12a" or "" yield the empty string, which callers read as "no id".
    if (value.is_number_unsigned())
        return std::to_string(value.get<std::uint64_t>());
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
            return text;
    }
    return std::string();
}

// Frees a MIME tree of libcurl.
class MimeTree final
{
public:
    MimeTree() = default;
    // curl_mime_free does nothing on a null pointer, so an unused MimeTree is destroyed without
    // harm.
    ~MimeTree() { curl_mime_free(m_mime); }
    MimeTree(const MimeTree &) = delete;
    MimeTree &operator=(const MimeTree &) = delete;
    // Frees the tree held so far before taking the new one, so setting up a part twice leaks
    // nothing.
    void reset(curl_mime *mime)
    {
        curl_mime_free(m_mime);
        m_mime = mime;
    }
    curl_mime *get() const { return m_mime; }

private:
    curl_mime *m_mime = nullptr;
};

// A question that carries no request: a search, a ticket shown.
constexpr std::chrono::seconds lookupDeadline{120};

// The first characters of UTF-8 text, at most count of them.
std::string firstCharacters(const std::string &text, std::size_t count)
{
    // Counts lead bytes only (those not of the form 10xxxxxx) and stops at the lead byte of
    // character count+1, so no character is split. For "héllo" with count 2, the cut falls before
    // the 'l' at byte 3, giving "hé" (three bytes). Count 0 gives "".
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return text.substr(0, at);
}

} // namespace

// Adds one second per 256 KiB on top of base, capped at 15 minutes. A 100 MiB upload adds 400 s. A
// 1 GiB one would add 4096 s but gets 900 s.
std::chrono::seconds rtCarryDeadline(std::chrono::seconds base, std::uint64_t bytes)
{
    const std::chrono::seconds grown{bytes / (256 * 1024)};
    return base + std::min(grown, std::chrono::seconds(15 * 60));
}

// Builds "[number] subject" and sets cut when it exceeds rtMaxSubjectBytes bytes, in which case
// only a prefix of at most that many bytes is returned.
std::string rtTicketSubject(const std::string &number, const std::string &subject, bool &cut)
{
    const std::string whole = "[" + number + "] " + subject;
    cut = whole.size() > rtMaxSubjectBytes;
    if (!cut)
        return whole;
    // Back to the start of the character the limit falls in: a UTF-8 continuation byte is
    // never one's first.
    std::size_t end = rtMaxSubjectBytes;
    // whole[end] is in range because whole is longer than the limit. Stepping back while the byte
    // at end is a continuation byte leaves end on a lead byte, so the kept prefix ends on a whole
    // character.
    while (end > 0 && (static_cast<unsigned char>(whole[end]) & 0xC0) == 0x80)
        --end;
    return whole.substr(0, end);
}

// Examples: "[support #0184]" gives "184" (tag end ']' allowed, leading zeros dropped); "184 "
// gives "184"; "see #12 please" gives "" (text follows the number); "#0" gives "". More than 18
// digits is rejected, so any accepted number stays below 10^18.
std::string rtTicketIdOf(const std::string &ticketNumber)
{
    // The digits after the last '#', or the whole field when it is digits (and blanks) alone.
    const std::size_t hash = ticketNumber.rfind('#');
    const std::string tail
        = hash == std::string::npos ? ticketNumber : ticketNumber.substr(hash + 1);
    const std::size_t begin = tail.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    std::size_t end = begin;
    while (end < tail.size() && tail[end] >= '0' && tail[end] <= '9')
        ++end;
    if (end == begin || end - begin > 18)
        return std::string();
    const std::string rest = tail.substr(end);
    // After "#184" an end of the helpdesk's tag may follow; a bare number stands alone.
    const bool alone = rest.find_first_not_of(" \t") == std::string::npos;
    // When rest is not blank it is non-empty, so rest.front() is only read on a non-empty string.
    // A ']' after the digits counts only when a '#' was present.
    const bool tagged = hash != std::string::npos && (alone || rest.front() == ']');
    if (!alone && !tagged)
        return std::string();
    const std::string digits = tail.substr(begin, end - begin);
    // An all-zero number names nothing and yields the empty string.
    const std::size_t significant = digits.find_first_not_of('0');
    return significant == std::string::npos ? std::string() : digits.substr(significant);
}

// A blank name yields the bare address. Otherwise the name is quoted: Ann "Q" with a@b gives "Ann
// \"Q\"" <a@b>.
std::string rtRequestor(const std::string &name, const std::string &email)
{
    if (name.find_first_not_of(" \t") == std::string::npos)
        return email;
    // A quoted string: '"' and '\\' escaped, nothing else needs it (the service takes no line
    // break or other control character in a name).
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\" <" + email + ">";
}

// Lists the follow-up's details one per line, skipping empty values, then a blank line and the
// problem text. visibleText is applied to the whole, so labels and values are escaped alike.
std::string RtDestination::followUpText(const FiledRequest &request)
{
    std::string text = "Follow-up from " + rtRequestor(request.name, request.email) + ", request "
                       + request.id + "\n";
    const auto line = [&](const char *label, const std::string &value) {
        if (!value.empty())
            text += std::string(label) + ": " + value + "\n";
    };
    line("Subject", request.subject);
    line("Ticket number", request.ticketNumber);
    line("Language", request.language);
    line("System", readableSystem(request.operatingSystem));
    line("Edition", request.edition);
    line("Version", request.version);
    // Shown as the user typed it, never obeyed: control and bidi characters as escapes.
    return visibleText(text + "\n" + request.problem, true);
}

// Trailing slashes are dropped so that url + "/REST/2.0/" never yields a double slash.
RtDestination::RtDestination(RtSettings settings)
    : m_settings(std::move(settings))
{
    while (!m_settings.url.empty() && m_settings.url.back() == '/')
        m_settings.url.pop_back();
}

std::string RtDestination::where() const
{
    return "the helpdesk at " + m_settings.url + ", queue \"" + m_settings.queue + "\"";
}

// Takes a handle from m_session, limited to http and https and using the configured CA file. It
// adds the token and Accept headers and lets setUp add the body; a false from setUp means nothing
// was sent. On a transport error, sentAnything tells whether any byte may have left. On any HTTP
// answer, reached is set along with the status and body.
RtDestination::Answer
RtDestination::perform(const char *method,
                       const std::string &path,
                       const std::string &token,
                       std::chrono::seconds deadline,
                       const std::atomic<bool> &stop,
                       const std::function<bool(CURL *, CurlHeaders &)> &setUp)
{
    Answer answer;
    CURL *curl = m_session.begin("http,https", m_settings.caFile.string(), stop);
    if (!curl) {
        answer.sentAnything = false;
        answer.problem = "libcurl could not start a transfer";
        return answer;
    }
    const std::string url = m_settings.url + "/REST/2.0/" + path;
    CurlHeaders headers;
    headers.add("Authorization: token " + token);
    headers.add("Accept: application/json");
    if (!setUp(curl, headers)) {
        answer.sentAnything = false;
        answer.problem = "cannot read the request's files for the helpdesk";
        return answer;
    }
    // The verb is set after setUp, so it holds even though a body set through POSTFIELDS or
    // MIMEPOST would make libcurl choose POST.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list());
    // The deadline in milliseconds; lookupDeadline's 120 s becomes 120000.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count() * 1000));
    m_session.collectAnswer();
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        // Only failures to resolve or to connect prove that the request never left. A timeout or a
        // cut connection may still have delivered it, and that matters for the in-doubt journal.
        answer.sentAnything = code != CURLE_COULDNT_CONNECT && code != CURLE_COULDNT_RESOLVE_HOST
                              && code != CURLE_COULDNT_RESOLVE_PROXY;
        answer.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        answer.problem = "cannot reach " + m_settings.url + ": " + m_session.problem(code);
        return answer;
    }
    // reached means some HTTP answer came back, whatever its status; judging the status is left to
    // the callers.
    answer.reached = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.body = m_session.answer();
    return answer;
}

// For lookups, which are bounded by lookupDeadline. A non-empty body is sent as JSON; libcurl
// reads body's buffer during the transfer, which finishes before call returns.
RtDestination::Answer RtDestination::call(const char *method,
                                          const std::string &path,
                                          const std::string &token,
                                          const std::string &body,
                                          const std::atomic<bool> &stop)
{
    return perform(
        method, path, token, lookupDeadline, stop, [&](CURL *curl, CurlHeaders &headers) {
            if (!body.empty()) {
                headers.add("Content-Type: application/json; charset=utf-8");
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
                curl_easy_setopt(
                    curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            }
            return true;
        });
}

// The deadline grows with the JSON, the archive and the screenshot together. If the archive's size
// cannot be read, setUp refuses and nothing is sent. The MimeTree lives in carry, so the tree
// outlives the transfer that perform runs.
RtDestination::Answer RtDestination::carry(const std::string &path,
                                           const std::string &token,
                                           const std::string &json,
                                           const FiledRequest &request,
                                           const std::atomic<bool> &stop)
{
    std::error_code failure;
    // With the error_code overload, a failure sets failure instead of throwing; the returned size
    // is then not used.
    const std::uint64_t archiveBytes = std::filesystem::file_size(request.archive, failure);
    std::string pictureProblem;
    const std::optional<ArchivePicture> picture
        = screenshotOf(request.archive, maxPictureBytes, pictureProblem);
    const std::uint64_t bytes
        = json.size() + (failure ? 0 : archiveBytes) + (picture ? picture->size : 0);
    MimeTree mime;
    return perform("POST",
                   path,
                   token,
                   rtCarryDeadline(m_settings.carryTimeout, bytes),
                   stop,
                   [&](CURL *curl, CurlHeaders &headers) {
                       // Returning false makes perform report that the request's files cannot be
                       // read, with sentAnything false.
                       if (failure)
                           return false;
                       // Waiting a second for "100 Continue" gains nothing against one's own
                       // helpdesk.
                       headers.add("Expect:");
                       // The time a helpdesk takes over a large request is bounded by the deadline;
                       // no byte flows while it works.
                       curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 0L);
                       mime.reset(curl_mime_init(curl));
                       curl_mimepart *part = curl_mime_addpart(mime.get());
                       curl_mime_name(part, "JSON");
                       curl_mime_type(part, "application/json; charset=utf-8");
                       curl_mime_data(part, json.data(), json.size());
                       part = curl_mime_addpart(mime.get());
                       curl_mime_name(part, "Attachments");
                       // A failure to attach the archive stops here, before curl_easy_perform, so
                       // nothing reaches the helpdesk.
                       if (curl_mime_filedata(part, request.archive.c_str()) != CURLE_OK)
                           return false;
                       curl_mime_filename(part, (request.id + ".zip").c_str());
                       curl_mime_type(part, "application/zip");
                       if (picture) {
                           // A picture the helpdesk shows inline only when it is a JPEG;
                           // anything else under that name is a plain file.
                           part = curl_mime_addpart(mime.get());
                           curl_mime_name(part, "Attachments");
                           std::string problem;
                           // The picture's bytes come from inside the archive; if that part cannot
                           // be set up, the whole upload is abandoned before it starts.
                           if (!streamArchiveEntry(part, request.archive, *picture, problem))
                               return false;
                           curl_mime_filename(part, picture->fileName.c_str());
                           curl_mime_type(
                               part, picture->jpeg ? "image/jpeg" : "application/octet-stream");
                       }
                       curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
                       return true;
                   });
}

// Called when an upload ended without the helpdesk's own answer. A cheap GET of the queue tells
// the two cases apart: a 200 with a JSON object means the helpdesk works and only this request
// fails, which is refused; anything else is unreachable.
HandOffResult RtDestination::carryFailed(const Answer &sent,
                                         const std::string &what,
                                         const std::string &token,
                                         const std::atomic<bool> &stop)
{
    // Either an HTTP status that was not the helpdesk's own answer, a timeout, or the transport
    // error text.
    const std::string why
        = sent.reached ? "HTTP " + std::to_string(sent.status) + " from a gateway or the helpdesk"
          : sent.timedOut ? "no answer within its deadline"
                          : sent.problem;
    const Answer probe
        = call("GET", "queue/" + urlEncoded(m_settings.queue), token, std::string(), stop);
    const bool helpdeskWell = probe.reached && probe.status == 200
                              && nlohmann::json::parse(probe.body, nullptr, false).is_object();
    if (!helpdeskWell) {
        return HandOffResult::unreachable("the helpdesk could not " + what + " (" + why
                                          + ") and does not answer others either");
    }
    return HandOffResult::refused("the helpdesk could not " + what + " (" + why
                                  + "), while it answers others: this request is tried alone");
}

// Maps an answer to an outcome. 401 and 403 are unreachable, with a hint about the token. 5xx,
// 408, 429, 1xx and 3xx are unreachable. Other 4xx are refused. A 2xx that is not a JSON object is
// unreachable. Only a 2xx JSON object gives handedOver with an empty reference, which callers read
// as "the answer is usable".
HandOffResult RtDestination::judged(const Answer &answer, const std::string &what) const
{
    if (!answer.reached)
        return HandOffResult::unreachable(answer.problem);
    // Parsing with exceptions off yields a discarded value on bad input, which is not an object,
    // so a non-JSON body falls through to the checks below.
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    std::string message;
    if (body.is_object() && body.contains("message") && body["message"].is_string())
        message = body["message"].get<std::string>();
    const std::string status = "HTTP " + std::to_string(answer.status)
                               + (message.empty() ? std::string() : ", \"" + message + "\"");
    if (answer.status == 401 || answer.status == 403) {
        return HandOffResult::unreachable(std::string("the helpdesk refused to ") + what + " ("
                                          + status + "): check the token in "
                                          + m_settings.tokenFile.string()
                                          + " and its user's rights on the queue");
    }
    if (answer.status >= 500 || answer.status == 408 || answer.status == 429 || answer.status < 200
        || (answer.status >= 300 && answer.status < 400)) {
        return HandOffResult::unreachable(std::string("the helpdesk could not ") + what + " ("
                                          + status + ")");
    }
    if (answer.status >= 400) {
        return HandOffResult::refused(std::string("the helpdesk refused to ") + what + " (" + status
                                      + ")");
    }
    if (!body.is_object()) {
        return HandOffResult::unreachable(std::string("the helpdesk's answer to ") + what
                                          + " is not JSON (is " + m_settings.url
                                          + " the helpdesk's address, without /REST/2.0?)");
    }
    return HandOffResult::handedOver(std::string());
}

// A 404 is named as an unknown or invisible queue. Otherwise the queue's ticket and transaction
// custom-field names are collected, and each required one that is absent is listed, for example
// "A" (of transactions), "B". Any gap makes the destination unreachable until the queue is fixed.
HandOffResult RtDestination::checkQueue(const std::string &token, const std::atomic<bool> &stop)
{
    const Answer answer
        = call("GET", "queue/" + urlEncoded(m_settings.queue), token, std::string(), stop);
    if (answer.reached && answer.status == 404) {
        return HandOffResult::unreachable("the helpdesk has no queue \"" + m_settings.queue
                                          + "\" that the token's user may see (--rt-queue)");
    }
    HandOffResult result = judged(answer, "show the queue \"" + m_settings.queue + "\"");
    if (result.outcome != HandOffResult::Outcome::HandedOver)
        return result;
    const nlohmann::json queue = nlohmann::json::parse(answer.body, nullptr, false);
    const auto namesOf = [&](const char *key) {
        std::vector<std::string> names;
        if (queue.contains(key) && queue[key].is_array()) {
            for (const nlohmann::json &field : queue[key]) {
                if (field.is_object() && field.contains("name") && field["name"].is_string())
                    names.push_back(field["name"].get<std::string>());
            }
        }
        return names;
    };
    const std::vector<std::string> names = namesOf("TicketCustomFields");
    // A follow-up without these could not be recognised again, and would be added twice.
    const std::vector<std::string> transactionNames = namesOf("TicketTransactionCustomFields");
    std::string missing;
    // The request number and identity must also exist as transaction fields, because follow-ups
    // carry them as TxnCustomFields.
    for (const char *name : {rtRequestNumberField, rtIdentityField}) {
        if (std::find(transactionNames.begin(), transactionNames.end(), name)
            == transactionNames.end())
            missing
                += (missing.empty() ? "\"" : ", \"") + std::string(name) + "\" (of transactions)";
    }
    for (const char *name : {rtRequestNumberField,
                             rtTicketNumberField,
                             rtLanguageField,
                             rtOperatingSystemField,
                             rtSystemField,
                             rtEditionField,
                             rtVersionField,
                             rtIdentityField}) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            missing += (missing.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    if (!missing.empty()) {
        return HandOffResult::unreachable(
            "the queue \"" + m_settings.queue + "\" lacks the custom fields " + missing
            + ", which the helpdesk would drop without a word; add them to the queue "
              "(docs/helpdesk.md)");
    }
    return result;
}

// Resetting m_queueChecked after an Unreachable outcome makes the next attempt check the queue's
// fields again.
HandOffResult RtDestination::handOver(const FiledRequest &request,
                                      HandOffJournal &journal,
                                      const std::atomic<bool> &stop)
{
    HandOffResult result = handOverOnce(request, journal, stop);
    // The helpdesk may have been set up anew while it was away.
    if (result.outcome == HandOffResult::Outcome::Unreachable)
        m_queueChecked = false;
    return result;
}

HandOffResult RtDestination::handOverOnce(const FiledRequest &request,
                                          HandOffJournal &journal,
                                          const std::atomic<bool> &stop)
{
    using Outcome = HandOffResult::Outcome;
    std::string token;
    std::string problem;
    // The token is read from its file on each attempt, so a replaced token takes effect without a
    // restart.
    if (!readSecretFile(m_settings.tokenFile, token, problem))
        return HandOffResult::unreachable(problem);

    // The helpdesk ignores custom fields its queue lacks, and finds nothing when searching by
    // them: without "Request identity" a ticket could not be recognised again.
    if (!m_queueChecked) {
        HandOffResult checked = checkQueue(token, stop);
        if (checked.outcome != Outcome::HandedOver)
            return checked;
        m_queueChecked = true;
    }

    // Searching by identity comes first, so an earlier attempt that did arrive is reported as done
    // instead of being sent a second time.
    std::string reference;
    HandOffResult result = findHandedOver(request, token, stop, reference);
    if (result.outcome != Outcome::HandedOver)
        return result;
    if (!reference.empty())
        return HandOffResult::handedOver(reference);
    // An earlier creation may still be on its way: give it time to show before sending another.
    if (const auto since = journal.inDoubtSince()) {
        const auto settled = *since + m_settings.settle;
        const auto now = std::chrono::system_clock::now();
        if (now < settled) {
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(settled - now);
            return HandOffResult::waiting(
                "an earlier attempt may still reach the helpdesk; its ticket is looked for "
                "again in "
                    + std::to_string(left.count() + 1) + " s",
                settled);
        }
    }

    // Resolves the ticket number the user typed into a ticket of the helpdesk, if it names one,
    // and learns whether that ticket's requester is this address.
    NamedCase named;
    result = findNamedCase(request, token, stop, named);
    if (result.outcome != Outcome::HandedOver)
        return result;

    // A follow-up is added only to a ticket of the same requester. A ticket of someone else gets a
    // new ticket that refers to it instead.
    const bool followUp = !named.ticket.empty() && named.sameRequester;
    std::string path;
    nlohmann::json message;
    if (followUp) {
        // The user's follow-up, as a comment of the intake user: the requester is not sent
        // their own words back as if they were the helpdesk's answer.
        path = "ticket/" + named.ticket + "/comment";
        message["Content"] = followUpText(request);
        message["ContentType"] = "text/plain";
        message["TxnCustomFields"]
            = {{rtRequestNumberField, request.id}, {rtIdentityField, request.identity}};
        // A resolved or rejected ticket is reopened so the comment is noticed.
        if (named.status == "resolved" || named.status == "rejected")
            message["Status"] = "open";
    } else {
        path = "ticket";
        message["Queue"] = m_settings.queue;
        // What reaches the staff's page shows control and bidi characters as escapes.
        const std::string subject = visibleText(request.subject, false);
        const std::string name = visibleText(request.name, false);
        bool subjectCut = false;
        // rtTicketSubject gets the escaped subject. When it is cut, the whole subject is repeated
        // in the preface below.
        message["Subject"] = rtTicketSubject(request.id, subject, subjectCut);
        // Cut to what the helpdesk keeps of a name; the whole name opens the message.
        message["Requestor"]
            = rtRequestor(firstCharacters(name, rtMaxNameCharacters), request.email);
        // A subject too long for the helpdesk's field stands whole at the start of the message,
        // and so does a ticket number that names another requester's case or none.
        // The name as the user typed it, also where the helpdesk knows the address by another.
        std::string preface;
        if (name.find_first_not_of(" \t") != std::string::npos)
            preface += "From: " + rtRequestor(name, request.email) + "\n";
        if (subjectCut)
            preface += "Subject: " + subject + "\n";
        if (!named.ticket.empty()) {
            preface += "The ticket number \"" + visibleText(request.ticketNumber, false)
                       + "\" names ticket #" + named.ticket
                       + " of another requester: this request refers to it.\n";
            message["RefersTo"] = named.ticket;
        } else if (!request.ticketNumber.empty()) {
            preface += "The ticket number \"" + visibleText(request.ticketNumber, false)
                       + "\" names no case of the helpdesk.\n";
        }
        // The preface, if any, is separated from the problem text by a blank line.
        message["Content"] = (preface.empty() ? std::string() : preface + "\n")
                             + visibleText(request.problem, true);
        message["ContentType"] = "text/plain";
        message["CustomFields"] = {{rtRequestNumberField, request.id},
                                   {rtTicketNumberField, visibleText(request.ticketNumber, false)},
                                   {rtLanguageField, request.language},
                                   {rtOperatingSystemField, request.operatingSystem},
                                   {rtSystemField, readableSystem(request.operatingSystem)},
                                   {rtEditionField, request.edition},
                                   {rtVersionField, request.version},
                                   {rtIdentityField, request.identity}};
    }
    // The journal is marked in doubt before any byte is sent, so a crash mid-upload leaves the
    // mark behind. The next attempt then waits and searches first. If marking fails, nothing is
    // sent.
    if (!journal.markInDoubt(problem))
        return HandOffResult::unreachable(problem);
    const std::string what = followUp ? "add the follow-up to ticket " + named.ticket
                                      : std::string("create the ticket");
    const Answer sent
        = carry(path,
                token,
                message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                request,
                stop);
    // Only a failed resolve or connect with no answer clears the doubt; every other failure leaves
    // it set.
    if (!sent.reached && !sent.sentAnything) {
        // Nothing left: nothing can arrive.
        journal.clearInDoubt();
        return HandOffResult::unreachable(sent.problem);
    }
    const nlohmann::json body = nlohmann::json::parse(sent.body, nullptr, false);
    // The helpdesk's own answers are JSON objects, its refusals with a "message".
    const bool ownAnswer = sent.reached && body.is_object()
                           && ((sent.status >= 200 && sent.status < 300)
                               || (sent.status >= 400 && sent.status < 500
                                   && body.contains("message") && body["message"].is_string()));
    if (!ownAnswer) {
        // A gateway's error, a timeout, a cut connection: the request may have reached the
        // helpdesk, and stays in doubt.
        if (stop)
            return HandOffResult::unreachable(sent.problem);
        return carryFailed(sent, what, token, stop);
    }
    // Here the answer is a 4xx with a message. judged still reports 408 and 429 as unreachable,
    // and 401 and 403 as unreachable with the token hint.
    if (sent.status >= 300) {
        // The helpdesk itself refused it: nothing was added.
        journal.clearInDoubt();
        return judged(sent, what);
    }
    // A comment's answer needs no id: the ticket is already known.
    if (followUp)
        return HandOffResult::handedOver("ticket " + named.ticket + " (a follow-up)");
    // An answer without a usable id is reported unreachable. The request is tried again, and the
    // search by identity runs first then.
    const std::string id = body.contains("id") ? ticketId(body["id"]) : std::string();
    if (id.empty()) {
        return HandOffResult::unreachable(
            "the helpdesk's answer to the new ticket names no ticket id");
    }
    return HandOffResult::handedOver("ticket " + id);
}

// Runs judged, then reads the ids of the search's "items" array in order, skipping entries without
// a usable id. An answer without "items" is unreachable.
HandOffResult RtDestination::idsOf(const Answer &answer,
                                   const std::string &what,
                                   std::vector<std::string> &ids) const
{
    HandOffResult result = judged(answer, what);
    if (result.outcome != HandOffResult::Outcome::HandedOver)
        return result;
    const nlohmann::json found = nlohmann::json::parse(answer.body, nullptr, false);
    if (!found.contains("items") || !found["items"].is_array())
        return HandOffResult::unreachable("the helpdesk's answer to " + what
                                          + " holds no \"items\"");
    for (const nlohmann::json &item : found["items"]) {
        const std::string id
            = item.is_object() && item.contains("id") ? ticketId(item["id"]) : std::string();
        if (!id.empty())
            ids.push_back(id);
    }
    return result;
}

// Searches tickets, then transactions, for the lowest-id match of field = value; per_page=1
// returns at most one. A transaction match loads that transaction to read its ticket from
// "Object". followUp is set even if that id is missing, leaving ticket empty.
HandOffResult RtDestination::ticketWithField(const char *field,
                                             const std::string &value,
                                             const std::string &token,
                                             const std::atomic<bool> &stop,
                                             std::string &ticket,
                                             bool &followUp)
{
    ticket.clear();
    followUp = false;
    // For field F and value a'b the query is 'CF.{F}' = 'a\'b', which is then URL-encoded into the
    // search's query parameter.
    const std::string query = "'CF.{" + std::string(field) + "}' = " + sqlQuoted(value);
    // A ticket's own field, or the field of a follow-up's transaction.
    for (const char *collection : {"tickets", "transactions"}) {
        std::vector<std::string> ids;
        HandOffResult result
            = idsOf(call("GET",
                         std::string(collection)
                             + "?per_page=1&orderby=id&order=ASC&query=" + urlEncoded(query),
                         token,
                         std::string(),
                         stop),
                    std::string("search the helpdesk's ") + collection,
                    ids);
        if (result.outcome != HandOffResult::Outcome::HandedOver)
            return result;
        if (ids.empty())
            continue;
        if (std::string(collection) == "tickets") {
            ticket = ids.front();
            return result;
        }
        const Answer transaction
            = call("GET", "transaction/" + ids.front(), token, std::string(), stop);
        result = judged(transaction, "show a follow-up");
        if (result.outcome != HandOffResult::Outcome::HandedOver)
            return result;
        const nlohmann::json found = nlohmann::json::parse(transaction.body, nullptr, false);
        if (found.contains("Object") && found["Object"].is_object()
            && found["Object"].contains("id"))
            ticket = ticketId(found["Object"]["id"]);
        followUp = true;
        return result;
    }
    return HandOffResult::handedOver(std::string());
}

// Sets reference only when a match was found. A follow-up whose ticket could not be read is
// reported as "ticket ? (a follow-up)".
HandOffResult RtDestination::findHandedOver(const FiledRequest &request,
                                            const std::string &token,
                                            const std::atomic<bool> &stop,
                                            std::string &reference)
{
    // A ticket of its own, made by an earlier attempt, or a follow-up added to a ticket?
    std::string ticket;
    bool followUp = false;
    HandOffResult result
        = ticketWithField(rtIdentityField, request.identity, token, stop, ticket, followUp);
    if (result.outcome == HandOffResult::Outcome::HandedOver && (followUp || !ticket.empty()))
        reference = "ticket " + (ticket.empty() ? std::string("?") : ticket)
                    + (followUp ? " (a follow-up)" : "");
    return result;
}

// Takes the ticket id from the typed number. Failing that, it searches by request-number field
// when filedAt accepts the trimmed text. It then loads the ticket: a 404, a 403 or a deleted
// ticket names no case. Otherwise the ticket and its status are kept, and its requestors are
// compared with the address.
HandOffResult RtDestination::findNamedCase(const FiledRequest &request,
                                           const std::string &token,
                                           const std::atomic<bool> &stop,
                                           NamedCase &named)
{
    named = NamedCase();
    std::string ticket = rtTicketIdOf(request.ticketNumber);
    std::string number = request.ticketNumber;
    // A blank number becomes empty. find_last_not_of then gives npos, and npos + 1 is 0, so the
    // second erase clears nothing more.
    number.erase(0, number.find_first_not_of(" \t"));
    number.erase(number.find_last_not_of(" \t") + 1);
    if (ticket.empty() && filedAt(number)) {
        // One of the service's request numbers: a ticket's own, or a follow-up's.
        bool followUp = false;
        HandOffResult result
            = ticketWithField(rtRequestNumberField, number, token, stop, ticket, followUp);
        if (result.outcome != HandOffResult::Outcome::HandedOver)
            return result;
    }
    if (ticket.empty())
        return HandOffResult::handedOver(std::string());

    const Answer shown = call("GET", "ticket/" + ticket, token, std::string(), stop);
    // A number that names no ticket (or one the intake may not see) is no case.
    if (shown.reached && (shown.status == 404 || shown.status == 403))
        return HandOffResult::handedOver(std::string());
    HandOffResult result = judged(shown, "show ticket " + ticket);
    if (result.outcome != HandOffResult::Outcome::HandedOver)
        return result;
    const nlohmann::json found = nlohmann::json::parse(shown.body, nullptr, false);
    const std::string status = found.contains("Status") && found["Status"].is_string()
                                   ? found["Status"].get<std::string>()
                                   : std::string();
    if (status == "deleted")
        return result;
    named.ticket = ticket;
    named.status = status;
    // Lowercases ASCII letters byte by byte, which makes the address comparison case-insensitive.
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
            return static_cast<char>(std::tolower(c));
        });
        return text;
    };
    const std::string address = lower(request.email);
    // Each requestor is matched by its id first. Only when that differs is the user loaded to
    // compare its EmailAddress, one call per requestor until a match. A failed user lookup just
    // counts as another requester.
    if (found.contains("Requestor") && found["Requestor"].is_array()) {
        for (const nlohmann::json &requestor : found["Requestor"]) {
            if (!requestor.is_object() || !requestor.contains("id") || !requestor["id"].is_string())
                continue;
            const std::string user = requestor["id"].get<std::string>();
            if (lower(user) == address) {
                named.sameRequester = true;
                break;
            }
            // A user named otherwise than by the address: its address tells.
            const Answer shownUser
                = call("GET", "user/" + urlEncoded(user), token, std::string(), stop);
            const nlohmann::json person = nlohmann::json::parse(shownUser.body, nullptr, false);
            if (shownUser.reached && shownUser.status == 200 && person.contains("EmailAddress")
                && person["EmailAddress"].is_string()
                && lower(person["EmailAddress"].get<std::string>()) == address) {
                named.sameRequester = true;
                break;
            }
        }
    }
    return result;
}

} // namespace supportservice
