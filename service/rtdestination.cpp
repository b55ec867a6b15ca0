#include "service/rtdestination.h"

#include "service/secretfile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace supportservice {

namespace {

// A TicketSQL string literal.
std::string sqlQuoted(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

std::string urlEncoded(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0f];
        }
    }
    return encoded;
}

bool readWholeFile(const std::filesystem::path &file, std::string &bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    bytes = std::move(content).str();
    return static_cast<bool>(in) || in.eof();
}

// A ticket id as REST 2 gives it: a number or a string of digits.
std::string ticketId(const nlohmann::json &value)
{
    if (value.is_number_unsigned())
        return std::to_string(value.get<std::uint64_t>());
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
            return text;
    }
    return std::string();
}

} // namespace

std::string rtTicketSubject(const std::string &number, const std::string &subject, bool &cut)
{
    const std::string whole = "[" + number + "] " + subject;
    cut = whole.size() > rtMaxSubjectBytes;
    if (!cut)
        return whole;
    // Back to the start of the character the limit falls in: a UTF-8 continuation byte is
    // never one's first.
    std::size_t end = rtMaxSubjectBytes;
    while (end > 0 && (static_cast<unsigned char>(whole[end]) & 0xC0) == 0x80)
        --end;
    return whole.substr(0, end);
}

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

RtDestination::Answer RtDestination::call(const char *method,
                                          const std::string &path,
                                          const std::string &token,
                                          const std::string &body,
                                          const std::atomic<bool> &stop)
{
    Answer answer;
    CURL *curl = m_session.begin("http,https", m_settings.caFile.string(), stop);
    if (!curl) {
        answer.problem = "libcurl could not start a transfer";
        return answer;
    }
    const std::string url = m_settings.url + "/REST/2.0/" + path;
    CurlHeaders headers;
    headers.add("Authorization: token " + token);
    headers.add("Accept: application/json");
    if (!body.empty()) {
        headers.add("Content-Type: application/json; charset=utf-8");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list());
    m_session.collectAnswer();
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        answer.sentAnything = code != CURLE_COULDNT_CONNECT && code != CURLE_COULDNT_RESOLVE_HOST
                              && code != CURLE_COULDNT_RESOLVE_PROXY;
        answer.problem = "cannot reach " + m_settings.url + ": " + m_session.problem(code);
        return answer;
    }
    answer.reached = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.body = m_session.answer();
    return answer;
}

HandOffResult RtDestination::judged(const Answer &answer, const std::string &what) const
{
    if (!answer.reached)
        return HandOffResult::unreachable(answer.problem);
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
    std::vector<std::string> names;
    if (queue.contains("TicketCustomFields") && queue["TicketCustomFields"].is_array()) {
        for (const nlohmann::json &field : queue["TicketCustomFields"]) {
            if (field.is_object() && field.contains("name") && field["name"].is_string())
                names.push_back(field["name"].get<std::string>());
        }
    }
    std::string missing;
    for (const char *name : {rtRequestNumberField,
                             rtTicketNumberField,
                             rtLanguageField,
                             rtOperatingSystemField,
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

    // Created already by an earlier attempt?
    const std::string query
        = "'CF.{" + std::string(rtIdentityField) + "}' = " + sqlQuoted(request.identity);
    const Answer found = call("GET",
                              "tickets?per_page=20&orderby=id&order=ASC&query=" + urlEncoded(query),
                              token,
                              std::string(),
                              stop);
    HandOffResult result = judged(found, "search its tickets");
    if (result.outcome != Outcome::HandedOver)
        return result;
    const nlohmann::json tickets = nlohmann::json::parse(found.body, nullptr, false);
    if (tickets.contains("items") && tickets["items"].is_array()) {
        for (const nlohmann::json &item : tickets["items"]) {
            const std::string id
                = item.is_object() && item.contains("id") ? ticketId(item["id"]) : std::string();
            if (!id.empty())
                return HandOffResult::handedOver("ticket " + id);
        }
    } else {
        return HandOffResult::unreachable("the helpdesk's search answer holds no \"items\"");
    }
    // An earlier creation may still be on its way: give it time to show before sending another.
    if (const auto since = journal.inDoubtSince()) {
        const auto settled = *since + m_settings.settle;
        const auto now = std::chrono::system_clock::now();
        if (now < settled) {
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(settled - now);
            HandOffResult waiting = HandOffResult::refused(
                "an earlier attempt may still reach the helpdesk; its ticket is looked for "
                "again in "
                + std::to_string(left.count() + 1) + " s");
            waiting.retryAt = settled;
            return waiting;
        }
    }

    std::string archive;
    if (!readWholeFile(request.archive, archive))
        return HandOffResult::refused("cannot read " + request.archive.string());
    nlohmann::json attachments = nlohmann::json::array();
    attachments.push_back({{"FileName", request.id + ".zip"},
                           {"FileType", "application/zip"},
                           {"FileContent", base64Encoded(archive)}});
    archive.clear();
    std::string pictureProblem;
    if (const std::optional<ArchivePicture> picture
        = screenshotOf(request.archive, maxPictureBytes, pictureProblem)) {
        attachments.push_back({{"FileName", picture->name},
                               {"FileType", "image/jpeg"},
                               {"FileContent", base64Encoded(picture->bytes)}});
    }
    nlohmann::json ticket;
    ticket["Queue"] = m_settings.queue;
    bool subjectCut = false;
    ticket["Subject"] = rtTicketSubject(request.id, request.subject, subjectCut);
    ticket["Requestor"] = request.email;
    // A subject too long for the helpdesk's field stands whole at the start of the message.
    ticket["Content"] = subjectCut ? "Subject: " + request.subject + "\n\n" + request.problem
                                   : request.problem;
    ticket["ContentType"] = "text/plain";
    ticket["CustomFields"] = {{rtRequestNumberField, request.id},
                              {rtTicketNumberField, request.ticketNumber},
                              {rtLanguageField, request.language},
                              {rtOperatingSystemField, request.operatingSystem},
                              {rtVersionField, request.version},
                              {rtIdentityField, request.identity}};
    ticket["Attachments"] = std::move(attachments);
    if (!journal.markInDoubt(problem))
        return HandOffResult::unreachable(problem);
    const Answer created
        = call("POST",
               "ticket",
               token,
               ticket.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
               stop);
    result = judged(created, "create the ticket");
    // An answer that is not a success says no ticket was made; so does a connection that
    // never opened. Anything else stays in doubt.
    if (result.outcome != Outcome::HandedOver && (created.reached || !created.sentAnything))
        journal.clearInDoubt();
    if (result.outcome != Outcome::HandedOver)
        return result;
    const nlohmann::json answer = nlohmann::json::parse(created.body, nullptr, false);
    const std::string id = answer.contains("id") ? ticketId(answer["id"]) : std::string();
    if (id.empty()) {
        return HandOffResult::unreachable(
            "the helpdesk's answer to the new ticket names no ticket id");
    }
    return HandOffResult::handedOver("ticket " + id);
}

} // namespace supportservice
