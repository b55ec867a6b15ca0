/*
 * Tests the service request code: which host strings `zpIsValidServiceHost` accepts, how
 * `zpServiceHost` picks between the `SUPPORTCOURIER_SERVICE_HOST` variable and the built-in host,
 * how `buildServiceUrl` lays out and percent-encodes its query for each locale, and what multipart
 * body reaches a TLS loopback server. Every test that touches the variable does so under a
 * `HostVariableGuard`, so the process environment is the same afterwards. `cleanup` puts the
 * application locale back after each row, because `serviceUrl` changes it. `initTestCase` makes
 * the test PKI once, and `bodyOnTheWire` uses it both for its server and for the CA it trusts.
 */
#include "base/czpapplication.h"
#include "locations/zpplatforminfo.h"
#include "tests/helpers/czptlstestserver.h"
#include "transmit/zpservicerequest.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// The environment variable `zpServiceHost` consults. Tests set it or unset it only while a
// `HostVariableGuard` is alive.
const char *const hostVariable = "SUPPORTCOURIER_SERVICE_HOST";

// Restores the host variable however a test ends.
class HostVariableGuard final
{
public:
    // Records whether the variable was set as well as its value, because an unset variable and one
    // set to an empty value are separate rows in `hostFromEnvironment`.
    HostVariableGuard()
        : m_wasSet(qEnvironmentVariableIsSet(hostVariable))
        , m_value(qgetenv(hostVariable))
    {}
    ~HostVariableGuard()
    {
        // Puts back the exact prior state. A variable that was unset before is unset again, not
        // left set to an empty value.
        if (m_wasSet)
            qputenv(hostVariable, m_value);
        else
            qunsetenv(hostVariable);
    }

private:
    bool m_wasSet;
    QByteArray m_value;
};

using Headers = QList<QPair<QString, QString>>;

// Expected headers of one form text part, in the order `zpPartHeaders` returns them. For example,
// `textPartHeaders("email")` gives Content-Type text/plain, then Content-Disposition form-data;
// name="email". The whole list is compared, so header order and any extra header both make a row
// fail.
Headers textPartHeaders(const char *name)
{
    return {{QStringLiteral("Content-Type"), QStringLiteral("text/plain")},
            {QStringLiteral("Content-Disposition"),
             QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name))}};
}

} // namespace

class tst_ServiceRequest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void hostValidation_data();
    void hostValidation();
    void hostFromEnvironment_data();
    void hostFromEnvironment();
    void serviceUrl_data();
    void serviceUrl();
    void bodyOnTheWire();
    void bodyOwnsArchiveFile();

private:
    // Created once in `initTestCase`. It supplies the loopback server's certificate and the CA the
    // client trusts.
    CzpTestPki m_pki;
};

void tst_ServiceRequest::initTestCase()
{
    QString error;
    QVERIFY2(m_pki.create(&error), qPrintable(error));
}

void tst_ServiceRequest::cleanup()
{
    // Runs after every test row. It resets the application-wide locale that `serviceUrl` sets,
    // since the language segment of any later URL depends on it.
    CzpSingleton<CzpApplication>::instance().setLocale(QLocale(QLocale::C, QLocale::UnitedStates));
}

void tst_ServiceRequest::hostValidation_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");

    // Accepted forms are a host name, a dotted IPv4 address or a bracketed IPv6 address, each
    // optionally followed by a port from 1 to 65535.
    QTest::addRow("name") << "localhost" << true;
    QTest::addRow("name with port") << "localhost:8443" << true;
    QTest::addRow("dotted name") << "support.halvern-rarodav.example" << true;
    QTest::addRow("digit label") << "1st.example:443" << true;
    QTest::addRow("ipv4") << "127.0.0.1" << true;
    QTest::addRow("ipv4 with port") << "127.0.0.1:65535" << true;
    QTest::addRow("ipv6") << "[::1]" << true;
    QTest::addRow("ipv6 with port") << "[::1]:8443" << true;

    // Rejected forms include any URL part (scheme, path, query, user), any blank, port edge cases
    // (empty, 0, 65536, not numeric, repeated), label rules (hyphens, empty label, underscore,
    // non-ASCII) and malformed IP literals.
    QTest::addRow("empty") << "" << false;
    QTest::addRow("scheme") << "https://localhost" << false;
    QTest::addRow("path") << "localhost/zp" << false;
    QTest::addRow("query") << "localhost?x=1" << false;
    QTest::addRow("user") << "me@localhost" << false;
    QTest::addRow("blank inside") << "local host" << false;
    QTest::addRow("blank around") << " localhost" << false;
    QTest::addRow("empty port") << "localhost:" << false;
    QTest::addRow("port 0") << "localhost:0" << false;
    QTest::addRow("port too large") << "localhost:65536" << false;
    QTest::addRow("port not a number") << "localhost:https" << false;
    QTest::addRow("port only") << ":8443" << false;
    QTest::addRow("two ports") << "localhost:1:2" << false;
    QTest::addRow("leading hyphen") << "-support.example" << false;
    QTest::addRow("trailing hyphen") << "support-.example" << false;
    QTest::addRow("empty label") << "support..example" << false;
    QTest::addRow("underscore") << "sup_port.example" << false;
    QTest::addRow("non-ascii") << QStringLiteral("s\u00fcpport.example") << false;
    // A 64-character label is one more than the 63 that DNS allows for a single label.
    QTest::addRow("label of 64") << QString(64, QLatin1Char('a')) + QStringLiteral(".example")
                                 << false;
    QTest::addRow("ipv4 out of range") << "256.0.0.1" << false;
    QTest::addRow("ipv4 shorthand") << "127.1" << false;
    QTest::addRow("ipv6 without brackets") << "::1" << false;
    QTest::addRow("ipv6 unclosed") << "[::1" << false;
    QTest::addRow("ipv6 junk after") << "[::1]x" << false;
    QTest::addRow("ipv4 in brackets") << "[127.0.0.1]" << false;
}

void tst_ServiceRequest::hostValidation()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    // The string is passed exactly as given, without trimming, which is why a leading blank must
    // make it invalid.
    QCOMPARE(zpIsValidServiceHost(host), valid);
}

void tst_ServiceRequest::hostFromEnvironment_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected"); // empty: the built-in host

    // An unset variable and an empty one both fall back to the built-in host.
    QTest::addRow("unset") << false << QByteArray() << QString();
    QTest::addRow("empty") << true << QByteArray() << QString();
    QTest::addRow("host and port")
        << true << QByteArray("127.0.0.1:9443") << QStringLiteral("127.0.0.1:9443");
    QTest::addRow("name") << true << QByteArray("support.example")
                          << QStringLiteral("support.example");
    // A value that fails validation is ignored as a whole rather than partly used, so the built-in
    // host applies here too.
    QTest::addRow("url is ignored") << true << QByteArray("https://evil.example/") << QString();
    QTest::addRow("blank is ignored") << true << QByteArray("local host") << QString();
}

void tst_ServiceRequest::hostFromEnvironment()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);

    // Whatever the build was configured with must itself be usable.
    QVERIFY2(zpIsValidServiceHost(zpBuiltInServiceHost()), qPrintable(zpBuiltInServiceHost()));

    // Declared before the variable changes, so its destructor restores the environment even when
    // `QCOMPARE` returns from the test early.
    const HostVariableGuard guard;
    if (set)
        qputenv(hostVariable, value);
    else
        qunsetenv(hostVariable);
    QCOMPARE(zpServiceHost(), expected.isEmpty() ? zpBuiltInServiceHost() : expected);
}

void tst_ServiceRequest::serviceUrl_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tail"); // after the fragments, before "&appid=qzc"

    // The same locale `cleanup` restores. It maps to the language segment "en".
    const QLocale c(QLocale::C, QLocale::UnitedStates);
    QTest::addRow("initial locale, empty name")
        << c << QStringList{QStringLiteral("someone@example.com"), QString()} << "en"
        << "&email=someone@example.com&name=";
    QTest::addRow("empty values") << c << QStringList{QString(), QString()} << "en"
                                  << "&email=&name=";
    QTest::addRow("name with space and umlaut")
        << c << QStringList{QStringLiteral("a@b.de"), QStringLiteral("J\u00fcrgen M\u00fcller")}
        << "en"
        << "&email=a@b.de&name=J%C3%BCrgen%20M%C3%BCller";
    QTest::addRow("unreserved name characters stay")
        << c << QStringList{QStringLiteral("a@b.de"), QStringLiteral("A-z.0_9~")} << "en"
        << "&email=a@b.de&name=A-z.0_9~";
    // Each query delimiter and the percent sign is escaped, so the name can neither split the
    // query nor decode into a different character. The blank becomes %20, not +.
    QTest::addRow("query delimiters in the name")
        << c << QStringList{QStringLiteral("a@b.de"), QStringLiteral("Tom & Jerry?#=+/%")} << "en"
        << "&email=a@b.de&name=Tom%20%26%20Jerry%3F%23%3D%2B%2F%25";
    // Every character outside the old address rule's letters, digits and ". _ - @" is
    // encoded; an address of that rule travels unchanged.
    QTest::addRow("address of the old rule")
        << c << QStringList{QStringLiteral("First.Last_9-x@sub.example.org"), QStringLiteral("X")}
        << "en"
        << "&email=First.Last_9-x@sub.example.org&name=X";
    // Addresses containing characters that carry meaning in a query, each paired with the exact
    // encoded form expected in the URL.
    const struct
    {
        const char *tag;
        const char *address;
        const char *encoded;
    } addressRows[] = {
        {"plus", "anna+zephane@example.org", "anna%2Bzephane@example.org"},
        {"hash", "a#b@example.org", "a%23b@example.org"},
        {"ampersand", "a&b@example.org", "a%26b@example.org"},
        {"percent", "a%41b@example.org", "a%2541b@example.org"},
        {"question mark", "a?b@example.org", "a%3Fb@example.org"},
        {"equals", "a=b@example.org", "a%3Db@example.org"},
        {"apostrophe", "o'neil@example.org", "o%27neil@example.org"},
        // Unreserved in every URL: the toolkit writes it plain, and every reader decodes both
        // forms alike.
        {"tilde", "a~b@example.org", "a~b@example.org"},
    };
    // Only the address varies from row to row. The name is "X" and the locale is C, so the tail is
    // "&email=" followed by the encoded address and then "&name=X".
    for (const auto &row : addressRows) {
        QTest::addRow("address with %s", row.tag)
            << c << QStringList{QString::fromLatin1(row.address), QStringLiteral("X")} << "en"
            << QStringLiteral("&email=%1&name=X").arg(QLatin1String(row.encoded));
    }
    // The ü becomes its two UTF-8 bytes, C3 and BC, each percent-encoded, and the blank becomes
    // %20.
    QTest::addRow("blank and umlaut in the address")
        << c << QStringList{QStringLiteral("j\u00fcrgen @b.de"), QString()} << "en"
        << "&email=j%C3%BCrgen%20@b.de&name=";
    QTest::addRow("german") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{QStringLiteral("a@b.de"), QStringLiteral("B")} << "de"
                            << "&email=a@b.de&name=B";
    // The traditional Chinese locale yields the language segment "cn", not a code taken from the
    // locale name.
    QTest::addRow("traditional chinese")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
        << QStringList{QStringLiteral("a@b.de"), QString()} << "cn"
        << "&email=a@b.de&name=";
    // Fields are appended by list position: one value adds only email, and an empty list adds
    // neither field.
    QTest::addRow("address only") << c << QStringList{QStringLiteral("a@b.de")} << "en"
                                  << "&email=a@b.de";
    QTest::addRow("no values") << c << QStringList() << "en"
                               << "";
}

void tst_ServiceRequest::serviceUrl()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, values);
    QFETCH(QString, language);
    QFETCH(QString, tail);

    const HostVariableGuard guard;
    // A fixed host makes the expected authority known, whatever host the build has built in.
    qputenv(hostVariable, "localhost:4443");
    CzpSingleton<CzpApplication>::instance().setLocale(locale);

    // The os fragment depends on the platform, so only its prefix is checked and its actual value
    // is spliced into the expected URL.
    const QString osFragment = osQueryFragment();
    QVERIFY(osFragment.startsWith(QLatin1String("&os=")));
    QCOMPARE(versionQueryFragment(), QStringLiteral("&version=9.1.7"));

    const QUrl url = buildServiceUrl(values);
    QVERIFY(url.isValid());
    const QString expected = QStringLiteral("https://localhost:4443/zp-service/") + language
                             + QStringLiteral(".html?action=jump&jp=getsupport") + osFragment
                             + QStringLiteral("&version=9.1.7") + tail
                             + QStringLiteral("&appid=qzc");
    // A byte-for-byte comparison of the encoded form, so both field order and the exact set of
    // escaped characters are fixed.
    QCOMPARE(QString::fromLatin1(url.toEncoded()), expected);
    // Read back as any receiver reads a query, the fields are exactly those given.
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("appid")), QStringLiteral("qzc"));
    // FullyDecoded turns escapes such as %2B back into +, so each value must round-trip to exactly
    // what was given.
    if (!values.isEmpty())
        QCOMPARE(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded), values.at(0));
    if (values.size() >= 2)
        QCOMPARE(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), values.at(1));
}

// The body as the server receives it, read back by an independent multipart parser.
void tst_ServiceRequest::bodyOnTheWire()
{
    // The server presents a certificate from `m_pki`, and `trust` holds that PKI's CA. The HTTPS
    // post below has to finish with `NoError`.
    CzpTlsTestServer server(m_pki);
    QVERIFY(server.listenOnLoopback());
    const CzpTrustTestCa trust(m_pki.caCertificate());

    // Random bytes make the archive truly binary, so it may contain NUL, CR and LF bytes anywhere.
    QByteArray archiveBytes(4096, Qt::Uninitialized);
    for (char &byte : archiveBytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    // Sequences a sloppy multipart reader would stumble over.
    archiveBytes.replace(100, 24, "\r\n--boundary_.oOo._\r\n\r\n");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // Scoped so that `out` is closed and flushed before the same path is opened again for
        // reading.
        QFile out(dir.filePath(QStringLiteral("archive.zip")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(archiveBytes);
    }
    // Ownership is handed to `buildMultipartBody` through `release()`; `bodyOwnsArchiveFile`
    // checks that the body then deletes the file.
    auto archive = std::make_unique<QFile>(dir.filePath(QStringLiteral("archive.zip")));
    QVERIFY(archive->open(QIODevice::ReadOnly));

    SzpSupportRequestFields fields;
    fields.email = QStringLiteral("j.m\u00fcller@example.com");
    // An empty ticket must still produce a part of its own, with an empty body.
    fields.ticket = QString();
    // Surrounding blanks and non-ASCII letters are expected back verbatim as UTF-8, so the builder
    // may neither trim nor re-encode text fields.
    fields.subject = QStringLiteral("  Scanner \u00fcberhitzt  ");
    fields.problem = QStringLiteral("Line one\nLine \u20ac two\n\nend with blanks   ");
    QHttpMultiPart *body = buildMultipartBody(fields, archive.release());

    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.post(
        QNetworkRequest(QUrl(QStringLiteral("https://%1/upload").arg(server.hostAndPort()))), body);
    // The multipart must outlive the upload. Parenting it to the reply frees it together with the
    // reply.
    body->setParent(reply);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Allows up to 20 seconds for the TLS handshake and the upload.
    QVERIFY(finished.wait(20000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(server.requests().size(), 1);

    const SzpReceivedRequest request = server.requests().constFirst();
    QCOMPARE(request.method, QByteArray("POST"));
    const QByteArray contentType = request.header("Content-Type");
    QVERIFY2(contentType.startsWith("multipart/form-data; boundary="), contentType.constData());
    // `zpParseMultipart` returns an object holding either "parts" or an "error" text, which is
    // shown when the check fails.
    const QJsonObject parsed = zpParseMultipart(contentType, request.body);
    QVERIFY2(!parsed.contains(QStringLiteral("error")),
             qPrintable(parsed.value(QStringLiteral("error")).toString()));
    const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
    // Five text parts come first, then the zip part.
    QCOMPARE(parts.size(), 6);

    // The order the parts must arrive in. The standalone part always carries "1".
    const QList<QPair<const char *, QByteArray>> textParts = {
        {"email", fields.email.toUtf8()},
        {"ticket", QByteArray()},
        {"subject", fields.subject.toUtf8()},
        {"problem", fields.problem.toUtf8()},
        {"standalone", QByteArray("1")},
    };
    for (int i = 0; i < textParts.size(); ++i) {
        const QJsonObject part = parts.at(i).toObject();
        QCOMPARE(zpPartHeaders(part), textPartHeaders(textParts.at(i).first));
        QCOMPARE(zpPartBody(part), textParts.at(i).second);
    }
    const QJsonObject zipPart = parts.at(5).toObject();
    QCOMPARE(zpPartHeaders(zipPart),
             (Headers{{QStringLiteral("Content-Type"), QStringLiteral("application/zip")},
                      {QStringLiteral("Content-Disposition"),
                       QStringLiteral("form-data; name=\"zip\"; filename=\"archive.zip\"")}}));
    // All 4096 bytes, including the boundary-like sequence placed at offset 100, must come back
    // unchanged.
    QCOMPARE(zpPartBody(zipPart), archiveBytes);
}

void tst_ServiceRequest::bodyOwnsArchiveFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A raw pointer that the test never deletes. The body is expected to take ownership of it.
    auto *file = new QFile(dir.filePath(QStringLiteral("archive.zip")));
    QVERIFY(file->open(QIODevice::WriteOnly));
    // The `QPointer` becomes null when the file is destroyed, so the test can observe that
    // deletion without touching a dangling pointer.
    const QPointer<QFile> watch(file);

    QHttpMultiPart *body = buildMultipartBody(SzpSupportRequestFields(), file);
    // The caller owns the body, which is why `bodyOnTheWire` reparents it to the reply.
    QVERIFY(body->parent() == nullptr);
    // Through the device that reads it for the body.
    QVERIFY(file->parent() && file->parent()->parent() == body);
    // Building the body leaves the file open, in the mode it was opened in.
    QVERIFY(file->isOpen());
    delete body;
    // Deleting the body deletes the device it reads through and, as that device's child, the file.
    QVERIFY(watch.isNull());
}

QTEST_GUILESS_MAIN(tst_ServiceRequest)
#include "tst_servicerequest.moc"
