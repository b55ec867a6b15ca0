// The location prefix stripper: its result is always a suffix of the location, five code
// units shorter exactly when the location begins with "file:" or "scnr:" (letter case
// counts), and the location itself otherwise.

#include "fuzz/fuzzsupport.h"
#include "locations/zplocations.h"

namespace {

bool beginsWith(const QString &text, const char16_t (&prefix)[6])
{
    if (text.size() < 5)
        return false;
    for (int i = 0; i < 5; ++i) {
        if (text.at(i).unicode() != prefix[i])
            return false;
    }
    return true;
}

void checkLocation(const QString &location)
{
    const QString stripped = stripLocationPrefix(location);
    const bool prefixed = beginsWith(location, u"file:") || beginsWith(location, u"scnr:");
    const qsizetype expected = prefixed ? location.size() - 5 : location.size();
    ZP_FUZZ_CHECK(stripped.size() == expected, "the result has the wrong length");
    ZP_FUZZ_CHECK(location.endsWith(stripped), "the result is not the end of the location");
    // A location without a prefix comes back as it was, as the very same text.
    ZP_FUZZ_CHECK(prefixed || stripped == location, "an unprefixed location was changed");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    zpfuzz::prepareToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkLocation(zpfuzz::utf16FromBytes(data, size));
    checkLocation(
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    return 0;
}
