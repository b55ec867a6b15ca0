#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace supportservice {

// The requests filed under a client's Idempotency-Key: the tool sends the same key with every
// copy of one request (its own retries, the network layer's silent resend, the user's next
// Send after a lost answer), and the service files the request once and answers every later
// copy with the first one's "OK <id>".
//
// One file per key, "<folder>/<key>", holding the request id, the time it was filed and a digest
// of what the request carried; written under a temporary name and renamed, private (0600).
// A key is looked up and recorded by its own name, so its cost does not grow with the number
// of keys kept; expired keys go in a sweep outside the requests' way.
//
// Filing is serialised by an exclusive lock on "<folder>/.lock" (flock), which holds between
// the threads of one service and between several services on one spool: of two copies that
// arrive together, the one that finishes second finds the first one's key and stores nothing.
// The lock is waited for a bounded time only. Under it a filing records its key as pending,
// files the request and then completes the key: a crash at any instant leaves no key, a
// pending key whose request never reached the spool (the next filing under the lock discards
// it, since its writer died holding the lock), or a request with its key.
class IdempotencyKeys final
{
public:
    // How long a filed key is kept: a week covers a user who tries again after a weekend.
    static constexpr std::chrono::hours keepFor{24 * 7};

    explicit IdempotencyKeys(std::filesystem::path folder);

    // A key is a UUID in its usual text form: 8-4-4-4-12 hexadecimal digits. Upper case is
    // taken and folded to lower case, so that one UUID is one key.
    static std::optional<std::string> normalise(const std::string &key);

    // Creates the private folder.
    bool prepare(std::string &error) const;

    // How long a filing waits for the lock before the request is turned away.
    static constexpr std::chrono::milliseconds lockPatience{5000};

    struct Filed
    {
        std::string id;
        std::string digest;   // empty for a key kept by an earlier version of the service
        bool pending = false; // recorded before its request was filed, not yet completed
    };
    // What is kept under key (normalised), if anything.
    std::optional<Filed> lookup(const std::string &key) const;
    // The id filed under key, if it is kept and complete.
    std::optional<std::string> filedRequest(const std::string &key) const;

    // The lock under which a request is looked up and filed: while it is held, no other
    // thread or process files a request. Released when it goes out of scope.
    class Filing final
    {
    public:
        Filing(Filing &&other) noexcept;
        Filing &operator=(Filing &&) = delete;
        Filing(const Filing &) = delete;
        Filing &operator=(const Filing &) = delete;
        ~Filing();

        bool locked() const { return m_fd >= 0; }

    private:
        friend class IdempotencyKeys;
        explicit Filing(int fd)
            : m_fd(fd)
        {}
        int m_fd;
    };
    // Waits at most patience for the lock; locked() is false when the lock file cannot be
    // opened or the lock was not free in time (error says which).
    Filing lock(std::string &error, std::chrono::milliseconds patience = lockPatience) const;

    // Records that key (normalised) filed the request id with digest, at now; pending while its
    // request is being filed. Call with the lock held.
    bool record(const std::string &key,
                const std::string &id,
                std::string &error,
                std::chrono::system_clock::time_point now = std::chrono::system_clock::now(),
                const std::string &digest = std::string(),
                bool pending = false) const;
    // Forgets key. Call with the lock held.
    void forget(const std::string &key) const;

    // Every key kept, with what it holds; read without the lock, so a filing under way may be
    // missing. For the rare whole-store jobs (--forget), not for a request's way.
    std::vector<std::pair<std::string, Filed>> allKeys() const;

    // Forgets the keys filed before now - keepFor, and leftovers of interrupted writes; the
    // number of keys kept. Takes the lock for each removal only: call without holding it.
    std::size_t expire(std::chrono::system_clock::time_point now
                       = std::chrono::system_clock::now()) const;

    const std::filesystem::path &folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace supportservice
