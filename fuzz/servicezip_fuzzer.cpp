// The service's archive check on any bytes: it must come to an answer (the fuzzer's time
// limit catches one that does not), give the same answer twice, and an archive it takes
// must list at most 65,536 entries whose sizes add up within the service's limit of 4 GiB,
// none of them with a name that could harm whoever unpacks it.

#include "fuzz/fuzzsupport.h"
#include "service/archivecheck.h"

#include <string>

using namespace supportservice;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string archive(reinterpret_cast<const char *>(data), size);
    const ArchiveCheck first = checkArchiveBytes(archive);
    const ArchiveCheck again = checkArchiveBytes(archive);
    ZP_FUZZ_CHECK(first.problem == again.problem, "the same archive was judged twice differently");
    if (!first.passed()) {
        ZP_FUZZ_CHECK(first.entries.empty(), "a refused archive with entries");
        return 0;
    }
    ZP_FUZZ_CHECK(!first.entries.empty(), "an archive without entries was taken");
    ZP_FUZZ_CHECK(first.entries.size() == again.entries.size(),
                  "entries differ between two readings");
    ZP_FUZZ_CHECK(first.entries.size() <= 65536, "an archive beyond the entry limit was taken");
    unsigned long long total = 0;
    for (std::size_t i = 0; i < first.entries.size(); ++i) {
        const ArchiveEntry &entry = first.entries[i];
        ZP_FUZZ_CHECK(entry.name == again.entries[i].name && entry.size == again.entries[i].size
                          && entry.compressedSize == again.entries[i].compressedSize,
                      "entries differ between two readings");
        ZP_FUZZ_CHECK(harmfulNameReason(entry.name).empty(), "a harmful entry name was taken");
        total += entry.size;
        ZP_FUZZ_CHECK(total <= (4ull << 30), "an archive beyond the expansion limit was taken");
    }
    return 0;
}
