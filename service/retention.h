#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace supportservice {

// What leaves the spool, and when. A request's folder is removed as a whole: renamed to a
// hidden name first (".removed-<id>"), so that no reader sees half a request, then deleted;
// leftovers of an interrupted removal go at the next sweep.

// Removes the requests that every destination named has confirmed (handed-over-<destination>
// .json) more than keepFor before now. A request's Idempotency-Key outlives its folder for its
// own seven days; a key still marked pending (its service died between filing and completing
// it) is completed first, so that the key keeps answering for the request instead of letting a
// copy be filed anew. Nothing is removed without destinations. Returns the ids removed.
std::vector<std::string>
removeConfirmedRequests(const std::filesystem::path &spool,
                        const std::vector<std::string> &destinations,
                        std::chrono::hours keepFor,
                        std::chrono::system_clock::time_point now,
                        const std::function<void(const std::string &)> &log);

// What --forget did for one e-mail address.
struct Forgotten
{
    std::vector<std::string> requests; // ids whose folders were removed
    std::size_t keys = 0;              // Idempotency-Key records removed
    std::vector<std::string> tickets;  // helpdesk tickets that hold the address ("ticket 12")
    std::vector<std::string> mails;    // Message-IDs of the mails sent for them
    std::vector<std::string> problems;
};

// Removes every stored request of address (the form's or the query's address, compared
// without regard to case) and the key records that point to them, under the key store's lock
// so that nothing is filed meanwhile; names what the helpdesk holds of them.
Forgotten forgetAddress(const std::filesystem::path &spool, const std::string &address);

} // namespace supportservice
