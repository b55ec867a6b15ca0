#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

typedef struct zip zip_t;

namespace supportservice {

// The check of an uploaded archive: what it may hold, and whether all of it reads.

struct ArchiveEntry
{
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
};

// What an archive may hold. The tool writes stored and deflated entries only, so nothing else
// is inflated here; expansion is counted in the bytes really inflated, not the sizes an
// archive declares.
struct ArchiveLimits
{
    std::uint64_t maxExpandedBytes = std::uint64_t(1) << 30;
    std::uint64_t maxEntries = 65536;
    // The most the entries may declare to inflate to, as a multiple of what they take packed;
    // judged from the central directory before anything is inflated, for archives that
    // declare more than ratioFloorBytes. 0: no bound.
    std::uint64_t maxRatio = 200;
    static constexpr std::uint64_t ratioFloorBytes = 1 << 20;
};

struct ArchiveCheck
{
    std::vector<ArchiveEntry> entries;
    // Why the archive is refused, completing "the archive ..."; empty when it passed.
    std::string problem;

    bool passed() const { return problem.empty(); }
};

// Judges the number of entries first, from the end records and by walking the central
// directory itself, before libzip reads that directory (every entry costs it memory); then
// opens the archive with libzip, checks its directory for consistency, refuses entry names
// that could harm whoever unpacks it, and reads every entry to its end, so CRC errors surface
// too. stop, when set, ends the inflating early (the service is stopping, or the client left).
ArchiveCheck checkArchiveBytes(const std::string &data,
                               const ArchiveLimits &limits = {},
                               const std::atomic<bool> *stop = nullptr);
ArchiveCheck checkArchiveFile(const std::filesystem::path &path,
                              const ArchiveLimits &limits = {},
                              const std::atomic<bool> *stop = nullptr);

// Why an entry name could harm whoever unpacks the archive (absolute, "..", a backslash, a
// drive letter, a control character), or empty.
std::string harmfulNameReason(const std::string &name);

// libzip's archive from a file, read-only with the consistency check; null with problem set.
zip_t *openZipFile(const std::filesystem::path &path, std::string &problem);

struct ZipDiscard
{
    void operator()(zip_t *archive) const;
};

} // namespace supportservice
