// The service URL for any UTF-16 address and name: it always begins with the fixed part
// (service host, page of the language, action, page, system and release), stays a valid
// https URL, and the name comes back from the query as exactly the bytes of its UTF-8 form
// and so does the address, whatever it holds, between the fixed fields.

#include "base/czpapplication.h"
#include "form/zpinputvalidation.h"
#include "fuzz/fuzzsupport.h"
#include "locations/zpplatforminfo.h"
#include "transmit/zpservicerequest.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

struct LanguageCase
{
    QLocale locale;
    const char *code;
};

const LanguageCase &languageCase(std::uint8_t selector)
{
    static const LanguageCase cases[] = {
        {QLocale(QLocale::C, QLocale::UnitedStates), "en"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "en"},
        {QLocale(QLocale::German, QLocale::Germany), "de"},
        {QLocale(QLocale::French, QLocale::France), "fr"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "es"},
        {QLocale(QLocale::Italian, QLocale::Italy), "it"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "pt"},
        {QLocale(QLocale::Russian, QLocale::Russia), "ru"},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "ko"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "jp"},
        {QLocale(QLocale::Chinese, QLocale::China), "cn"},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), "cn"},
    };
    return cases[selector % (sizeof cases / sizeof cases[0])];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    zpfuzz::prepareToolkit();
    // The built-in host, not one from the developer's environment.
    qunsetenv("SUPPORTCOURIER_SERVICE_HOST");
    static std::unique_ptr<QCoreApplication> application
        = std::make_unique<QCoreApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zpfuzz::ByteReader input{data, size};
    const std::uint8_t selector = input.byte();
    const LanguageCase &language = languageCase(selector >> 2);
    CzpApplication::instance().setLocale(language.locale);

    // Low two bits: how many values the list holds (none, the address, address and name).
    const int count = (selector & 3) == 3 ? 2 : selector & 3;
    const std::size_t addressBytes = static_cast<std::size_t>(input.byte()) * 2;
    const QByteArray addressData = input.bytes(addressBytes);
    const QByteArray nameData = input.rest();
    const QString address
        = zpfuzz::utf16FromBytes(reinterpret_cast<const std::uint8_t *>(addressData.constData()),
                                 static_cast<std::size_t>(addressData.size()));
    const QString name
        = zpfuzz::utf16FromBytes(reinterpret_cast<const std::uint8_t *>(nameData.constData()),
                                 static_cast<std::size_t>(nameData.size()));
    QStringList values;
    if (count >= 1)
        values.append(address);
    if (count >= 2)
        values.append(name);

    const QUrl url = buildServiceUrl(values);

    static const QString host = zpBuiltInServiceHost();
    const QString prefix = QStringLiteral("https://") + host + QStringLiteral("/zp-service/")
                           + QLatin1String(language.code)
                           + QStringLiteral(".html?action=jump&jp=getsupport") + osQueryFragment()
                           + versionQueryFragment();
    ZP_FUZZ_CHECK(url.isValid(), "the URL is not valid");
    ZP_FUZZ_CHECK(url.scheme() == QLatin1String("https"), "the scheme is not https");
    ZP_FUZZ_CHECK(url.authority() == host, "the URL names another host");
    ZP_FUZZ_CHECK(url.path()
                      == QStringLiteral("/zp-service/%1.html").arg(QLatin1String(language.code)),
                  "the URL names another page");
    ZP_FUZZ_CHECK(url.toString(QUrl::FullyEncoded).startsWith(prefix),
                  "the URL does not begin with the fixed part");
    ZP_FUZZ_CHECK(url.toString().startsWith(prefix), "the URL does not begin with the fixed part");

    if (count < 1) {
        ZP_FUZZ_CHECK(url.toString(QUrl::FullyEncoded).endsWith(QLatin1String("&appid=qzc")),
                      "the list without values does not end in the application id");
        return 0;
    }

    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto &item : items)
        keys.append(item.first);
    QStringList expectedKeys{QStringLiteral("action"),
                             QStringLiteral("jp"),
                             QStringLiteral("os"),
                             QStringLiteral("version"),
                             QStringLiteral("email")};
    if (count >= 2)
        expectedKeys.append(QStringLiteral("name"));
    expectedKeys.append(QStringLiteral("appid"));
    ZP_FUZZ_CHECK(keys == expectedKeys, "the query does not hold the expected fields in order");
    ZP_FUZZ_CHECK(items.constLast().second == QLatin1String("qzc"), "the application id changed");

    if (count >= 2) {
        // The service receives the bytes behind the percent signs: they must be the name's
        // UTF-8 (the toolkit's own decoder would turn noncharacters into U+FFFD).
        const QString encoded = query.queryItemValue(QStringLiteral("name"), QUrl::FullyEncoded);
        ZP_FUZZ_CHECK(QByteArray::fromPercentEncoding(encoded.toLatin1()) == name.toUtf8(),
                      "the name does not come back from the URL");
        // Completely encoded: nothing of the name is left for the URL parser to interpret.
        for (const QChar c : encoded) {
            const bool unreserved = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                                    || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                                    || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                    || c == QLatin1Char('-') || c == QLatin1Char('.')
                                    || c == QLatin1Char('_') || c == QLatin1Char('~')
                                    || c == QLatin1Char('%');
            ZP_FUZZ_CHECK(unreserved, "the name travels with an unencoded character");
        }
    }
    // Every address comes back as the bytes of its UTF-8 form, whatever it holds; outside
    // letters, digits and ". _ - @" (and the unreserved '~') nothing of it is left unencoded.
    const QString email = query.queryItemValue(QStringLiteral("email"), QUrl::FullyEncoded);
    ZP_FUZZ_CHECK(QByteArray::fromPercentEncoding(email.toLatin1()) == address.toUtf8(),
                  "the address does not come back from the URL");
    for (const QChar c : email) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                           || QStringLiteral("._-@~%").contains(c);
        ZP_FUZZ_CHECK(plain, "the address travels with an unencoded character");
    }
    if (isValidEmailAddress(address)) {
        ZP_FUZZ_CHECK(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded) == address,
                      "a valid address does not come back from the URL");
    }
    return 0;
}
