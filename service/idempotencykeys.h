#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace supportservice {

// The requests filed under a client's Idempotency-Key: the tool sends the same key with every
// copy of one request (its own retries, the network layer's silent resend, the user's next
// Send after a lost answer), and the service files the request once and answers every later
// copy with the first one's "OK <id>".
//
// One file per key, "<folder>/<key>", holding the request id and the time it was filed; written
// under a temporary name and renamed, private (0600), so a restart keeps every key and a crash
// leaves a key filed or not, never half. Filing is serialised by an exclusive lock on
// "<folder>/.lock" (flock), which holds between the threads of one service and between
// several services on one spool: of two copies that arrive together, the one that finishes
// second finds the first one's key and stores nothing.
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

    // The id filed under key (normalised), if it is kept.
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
    // Blocks until the lock is held; locked() is false when the lock file cannot be opened.
    Filing lock(std::string &error) const;

    // Records that key (normalised) filed the request id, at now. Call with the lock held.
    bool record(const std::string &key,
                const std::string &id,
                std::string &error,
                std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

    // Forgets the keys filed before now - keepFor, and leftovers of interrupted writes. Call
    // with the lock held.
    void expire(std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

    const std::filesystem::path &folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace supportservice
