// The e-mail and ticket checks of the form against references written out the long way, on
// any UTF-16 text and on the UTF-8 reading of the same bytes. A text that is not valid UTF-16
// (an unpaired surrogate) fails both checks: the toolkit's regular-expression engine refuses
// to match it at all. Where the service is built, its own e-mail check must agree with the
// tool's on what the tool would send (the text's UTF-8), and with the rule on any bytes.

#include "form/zpinputvalidation.h"
#include "fuzz/emailreference.h"
#include "fuzz/fuzzsupport.h"

#ifdef ZP_FUZZ_WITH_SERVICE
#include "service/supportrequest.h"

using namespace supportservice;
#endif

namespace {

bool referenceTicket(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (!QStringView(text).isValidUtf16())
        return false;
    for (const QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9')
            return true;
    }
    return false;
}

void checkText(const QString &text)
{
    const bool email = isValidEmailAddress(text);
    ZP_FUZZ_CHECK(email == (zpfuzz::referenceEmail(text) && QStringView(text).isValidUtf16()),
                  "e-mail check differs from the rule");
    ZP_FUZZ_CHECK(isValidTicketNumber(text) == referenceTicket(text),
                  "ticket check differs from the rule");
#ifdef ZP_FUZZ_WITH_SERVICE
    // Text that is not valid UTF-16 has no UTF-8 form: the conversion would put a '?' where an
    // unpaired surrogate stands, and '?' may stand in an address.
    if (QStringView(text).isValidUtf16()) {
        const QByteArray utf8 = text.toUtf8();
        ZP_FUZZ_CHECK(isValidEmailAddress(utf8.toStdString()) == email,
                      "the service judges the address otherwise than the tool");
    }
#endif
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    zpfuzz::prepareToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkText(zpfuzz::utf16FromBytes(data, size));
    checkText(
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
#ifdef ZP_FUZZ_WITH_SERVICE
    // The raw bytes as the service receives a text part, UTF-8 or not.
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    ZP_FUZZ_CHECK(isValidEmailAddress(bytes) == zpfuzz::referenceEmail(bytes),
                  "the service's e-mail check differs from the rule");
#endif
    return 0;
}
