#pragma once

#include "service/curlsession.h"
#include "service/destination.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace supportservice {

// The helpdesk's REST 2 interface: one ticket per request in the configured queue, with the
// requester, subject, description, the custom fields below, the archive and, taken out of it,
// the screenshot as image/jpeg (which the helpdesk shows inline).
//
// Exactly once: before creating, the ticket that carries the request's identity in the
// custom field "Request identity" is looked for; one that is found (an earlier attempt whose
// answer was lost, or a service killed between creating and recording) is taken as the
// request's ticket. A creation is noted as in doubt before it is sent; while an earlier one is
// in doubt and its ticket not found, no other is sent until settle has passed, as the first
// copy may still be on its way (held by a proxy, or by the kernel for a process that ended).
// A creation stays in doubt until the helpdesk itself answers it: a gateway's error, a timeout
// or a cut connection leave it so.
//
// Whose failure: an answer of the helpdesk's own interface that refuses the request (a 4xx
// with its JSON "message"), and a creation that fails otherwise while the helpdesk answers a
// small question at once, are the request's own (Refused: it waits alone); the helpdesk down,
// failing everything or refusing the token is the destination's (Unreachable).
struct RtSettings
{
    std::string url; // the helpdesk's base; REST 2 is <url>/REST/2.0/
    std::string queue;
    std::filesystem::path tokenFile; // read before every hand-off, so a mended token counts
    std::filesystem::path caFile;    // empty: the system's authorities
    // How long a ticket whose creation is in doubt (the service killed, the link cut after the
    // request left) may take to appear before another is created.
    std::chrono::seconds settle{120};
    // How long a call that carries a request (a new ticket, a follow-up) may take, answer
    // included, before the helpdesk is taken to choke on it: this, and a second more for
    // each 256 KiB it carries (rtCarryDeadline).
    std::chrono::seconds carryTimeout{60};
};

// The deadline of a call that carries bytes: base, a second per 256 KiB, and at most base and
// 15 minutes (a 64 MiB request takes base and 256 s).
std::chrono::seconds rtCarryDeadline(std::chrono::seconds base, std::uint64_t bytes);
// The longest name the helpdesk keeps for a person (its users' RealName), in characters.
inline constexpr std::size_t rtMaxNameCharacters = 120;

// The custom fields the tickets carry; the queue must have them (scripts/helpdesk makes them).
inline constexpr const char *rtTicketNumberField = "Ticket number";
inline constexpr const char *rtLanguageField = "Language";
inline constexpr const char *rtOperatingSystemField = "Operating system";
inline constexpr const char *rtVersionField = "Version";
inline constexpr const char *rtIdentityField = "Request identity";
// The number the user was told ("OK <number>"): the case's name for staff, found by a search.
inline constexpr const char *rtRequestNumberField = "Request number";
// The system as a person reads it, and which editions' data came along.
inline constexpr const char *rtSystemField = "System";
inline constexpr const char *rtEditionField = "Edition";
// A follow-up added to a ticket carries "Request number" and "Request identity" as fields of
// its own transaction, so that it is found again as a ticket is.

// The helpdesk ticket a ticket-number field names: "184", "#184", "[helpdesk.example #184]";
// empty when it names none (a request number is looked up on its own).
std::string rtTicketIdOf(const std::string &ticketNumber);
// The requester as the helpdesk takes it: the name the user typed as the display name.
std::string rtRequestor(const std::string &name, const std::string &email);
// The longest subject the helpdesk stores, in bytes of UTF-8: Request Tracker cuts a longer one
// to its database column's 200, counted in bytes.
inline constexpr std::size_t rtMaxSubjectBytes = 200;

// The ticket's subject: the request number in brackets, then the user's subject, cut to what the
// helpdesk stores (before a character, never inside one). cut tells whether anything was left
// out.
std::string rtTicketSubject(const std::string &number, const std::string &subject, bool &cut);

class RtDestination final : public Destination
{
public:
    explicit RtDestination(RtSettings settings);

    std::string name() const override { return "rt"; }
    std::string where() const override;
    HandOffResult handOver(const FiledRequest &request,
                           HandOffJournal &journal,
                           const std::atomic<bool> &stop) override;

    // The largest screenshot taken out of an archive for the ticket.
    static constexpr std::uint64_t maxPictureBytes = 32 * 1024 * 1024;

private:
    struct Answer
    {
        bool reached = false;     // an answer came
        bool sentAnything = true; // false: the connection never opened
        bool timedOut = false;    // past the call's deadline
        long status = 0;
        std::string body;
        std::string problem;
    };
    Answer call(const char *method,
                const std::string &path,
                const std::string &token,
                const std::string &body,
                const std::atomic<bool> &stop);
    // Posts a request's message as multipart/form-data: the JSON, then the archive and the
    // screenshot streamed from the spool.
    Answer carry(const std::string &path,
                 const std::string &token,
                 const std::string &json,
                 const FiledRequest &request,
                 const std::atomic<bool> &stop);
    Answer perform(const char *method,
                   const std::string &path,
                   const std::string &token,
                   std::chrono::seconds deadline,
                   const std::atomic<bool> &stop,
                   const std::function<bool(CURL *, CurlHeaders &)> &setUp);
    // A call that carried the request failed without the helpdesk's own answer: whose failure
    // it was, asked of the helpdesk with a small question.
    HandOffResult carryFailed(const Answer &sent,
                              const std::string &what,
                              const std::string &token,
                              const std::atomic<bool> &stop);
    HandOffResult judged(const Answer &answer, const std::string &what) const;

    HandOffResult handOverOnce(const FiledRequest &request,
                               HandOffJournal &journal,
                               const std::atomic<bool> &stop);
    HandOffResult checkQueue(const std::string &token, const std::atomic<bool> &stop);
    // The ticket whose field (or one of whose follow-ups' field) has the value: its id, or empty;
    // followUp tells that a follow-up had it.
    HandOffResult ticketWithField(const char *field,
                                  const std::string &value,
                                  const std::string &token,
                                  const std::atomic<bool> &stop,
                                  std::string &ticket,
                                  bool &followUp);
    // Where an earlier attempt already put the request: "ticket N", or empty.
    HandOffResult findHandedOver(const FiledRequest &request,
                                 const std::string &token,
                                 const std::atomic<bool> &stop,
                                 std::string &reference);
    // The case the request's ticket number names, if any: its ticket id, whether the request's
    // address is among its requesters, and its status.
    struct NamedCase
    {
        std::string ticket;
        bool sameRequester = false;
        std::string status;
    };
    HandOffResult findNamedCase(const FiledRequest &request,
                                const std::string &token,
                                const std::atomic<bool> &stop,
                                NamedCase &named);
    static std::string followUpText(const FiledRequest &request);
    // The ids in a REST 2 collection answer.
    HandOffResult
    idsOf(const Answer &answer, const std::string &what, std::vector<std::string> &ids) const;

    RtSettings m_settings;
    CurlSession m_session;
    // The queue has the custom fields: looked at before the first hand-off, and again after
    // the helpdesk failed.
    bool m_queueChecked = false;
};

} // namespace supportservice
