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

// Removes the requests that every destination they are meant for has confirmed
// (handed-over-<destination>.json) more than keepFor before now. A request is meant for the
// destinations configured when it was filed (destinations.json, outbox.h); one filed before
// that was recorded, or filed without destinations, for the destinations named here and every
// destination it has a record of. Nothing is removed while one of them lacks it, whatever this
// start forwards to, nor while a hand-off of it is under way (its RequestLock), nor without
// destinations named.
//
// What a removed request leaves behind, under ".retired/": where its hand-offs went (the ticket,
// the Message-ID), filed under a keyed hash of its address (HMAC-SHA256 with the spool's own
// secret, ".address-key"), so that --forget can still name them and find its key records. A
// request's Idempotency-Key outlives its folder for its own seven days; a key still marked
// pending (its service died between filing and completing it) is completed first, so that the
// key keeps answering for the request instead of letting a copy be filed anew. Returns the ids
// removed.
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
    std::vector<std::string> retired;  // ids retention removed earlier, whose records went now
    std::vector<std::string> problems;
};

// How long --forget waits for a hand-off of one of the address's requests to end, so that it
// can name what the hand-off made. A hand-off has deadlines of its own (a connection within
// 15 s, never a minute below 256 bytes/s), but a large archive on a slow line takes its time;
// a request still being handed over after this is left in place, and the problem says so.
inline constexpr std::chrono::milliseconds forgetPatience{std::chrono::minutes(5)};

// Removes every stored request of address (the form's or the query's address, compared
// without regard to case), each once no hand-off of it is under way (waiting up to patience),
// and the key records that point to them and to the requests retention removed earlier; names
// what the helpdesk and the intake mailbox hold of them, from the request's records or from
// what retention kept. The last look at the spool and the removal of the key records happen
// under the key store's lock, so that nothing is filed meanwhile.
Forgotten forgetAddress(const std::filesystem::path &spool,
                        const std::string &address,
                        std::chrono::milliseconds patience = forgetPatience);

} // namespace supportservice
