// The service's archive check on any bytes: it must come to an answer (the fuzzer's time
// limit catches one that does not), give the same answer twice, and an archive it takes
// must list at most 65,536 entries whose sizes add up within the service's limit of 4 GiB.

#include "fuzz/fuzzsupport.h"
#include "supportrequest.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string archive(reinterpret_cast<const char *>(data), size);
    std::vector<ArchiveEntry> entries;
    std::string error;
    const bool readable = readZipArchive(archive, entries, error);

    std::vector<ArchiveEntry> again;
    std::string secondError;
    const bool readableAgain = readZipArchive(archive, again, secondError);
    ZP_FUZZ_CHECK(readable == readableAgain, "the same archive was judged twice differently");
    ZP_FUZZ_CHECK(error == secondError, "the same archive failed twice differently");

    if (!readable) {
        ZP_FUZZ_CHECK(!error.empty(), "an unreadable archive without a reason");
        return 0;
    }
    ZP_FUZZ_CHECK(entries.size() == again.size(), "entries differ between two readings");
    ZP_FUZZ_CHECK(entries.size() <= 65536, "an archive beyond the entry limit was taken");
    unsigned long long total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ZP_FUZZ_CHECK(entries[i].name == again[i].name && entries[i].size == again[i].size
                          && entries[i].compressedSize == again[i].compressedSize,
                      "entries differ between two readings");
        total += entries[i].size;
        ZP_FUZZ_CHECK(total <= (4ull << 30), "an archive beyond the expansion limit was taken");
    }
    return 0;
}
