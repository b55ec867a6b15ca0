// The local support service, run as its own process and spoken to over TLS on loopback.

#include "tests/helpers/czpservicefixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zptesttimeouts.h"
#include "tests/helpers/zpzipbuilder.h"
#include "transmit/zpservicerequest.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// One part of a multipart form. multipart() turns a list of these into a QHttpMultiPart, and the
// raw-request tests spell the same fields out by hand. A non-empty filename makes the part a file
// part; an empty one leaves it a plain text field.
struct FormPart
{
    QByteArray name;
    QByteArray content;
    QByteArray filename; // empty: a text field
    // Each part sends this as its own Content-Type header. Text fields keep text/plain, and the
    // archive part overrides it with application/zip.
    QByteArray contentType = "text/plain";
};
using FormParts = QList<FormPart>;

// Handed to the shared service as --max-bytes in initTestCase: 256 × 1024 = 262,144 bytes. The
// "oversize body" row sends a zip part one byte larger than this. The chunked row sends maxBytes /
// 16 + 1 = 16,385 log lines of 16 bytes each, which is 262,160 bytes before any zip or form
// overhead.
constexpr int maxBytes = 256 * 1024;
// Between two pieces of one request, so that the service reads them apart.
constexpr int piecePauseMs = 30;

// Stored entries, so that the tests can damage entry data at a known offset.
const QByteArray &validZip()
{
    // Built once and shared by every test. The entries are stored rather than deflated, so their
    // bytes sit in the archive as they are. The first entry holds 20 × 9 = 180 bytes, the size
    // that acceptedRequestIsStoredWhole reads back. Its name is 24 characters long, which fixes
    // where the damaged-checksum row flips a byte.
    static const QByteArray zip
        = zpStoredZip({{"ZP9/LogFiles/LogFile.txt", QByteArray("log line\n").repeated(20)},
                       {"ZP9/Preferences/view.xml", QByteArray("<view/>")}});
    return zip;
}

// The six parts the service asks for, with the archive last. refusedRequests_data and
// malformedRequests_data reach the archive through last(). The e-mail part must equal the email
// field of standardQuery, or the service refuses the request as another sender's. The empty ticket
// is accepted: the "well-formed" row of malformedRequests expects 200 with it.
FormParts standardParts()
{
    return {
        {"email", "someone@example.com", {}},
        {"ticket", "", {}},
        {"subject", "Scanner stops", {}},
        {"problem", "It stops after the preview.\nEvery time.", {}},
        {"standalone", "1", {}},
        {"zip", validZip(), "archive.zip", "application/zip"},
    };
}

// Takes a fresh copy of the standard parts and drops every part with this name. Calls therefore
// never affect each other.
FormParts without(const char *name)
{
    FormParts parts = standardParts();
    // Compares the QByteArray name with the C string exactly, so "Email" would not match "email".
    parts.removeIf([name](const FormPart &part) { return part.name == name; });
    return parts;
}

// Replaces only the content of every part with this name and keeps its filename and content type.
// replaced("zip", …) therefore still sends a file part, and only the bytes differ.
FormParts replaced(const char *name, const QByteArray &content)
{
    FormParts parts = standardParts();
    for (FormPart &part : parts) {
        if (part.name == name)
            part.content = content;
    }
    return parts;
}

// Builds a form-data body in the order of the list. The returned object has no parent, so the
// caller must own it. post() and servesClientsAtOnce give it to the reply, so it lives as long as
// the upload.
QHttpMultiPart *multipart(const FormParts &parts)
{
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormPart &part : parts) {
        QHttpPart httpPart;
        // Set on every part, not just on the file part, so each part carries exactly the header
        // its FormPart names.
        httpPart.setRawHeader("Content-Type", part.contentType);
        // The name goes in between quotes without any escaping. The names used in these tests
        // contain no quote or line break.
        QByteArray disposition = "form-data; name=\"" + part.name + '"';
        // Only file parts get a filename. Clearing it is how the "archive not a file" row turns
        // the zip into a plain field.
        if (!part.filename.isEmpty())
            disposition += "; filename=\"" + part.filename + '"';
        httpPart.setRawHeader("Content-Disposition", disposition);
        httpPart.setBody(part.content);
        body->append(httpPart);
    }
    return body;
}

// The query the tool attaches to its upload URL. The name is percent-encoded UTF-8 and is checked
// later to arrive decoded. The email field must match the form's e-mail part. Rows derive their
// queries from this string with replace() and remove().
const QString standardQuery = QStringLiteral(
    "action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7&email=someone@example.com"
    "&name=J%C3%BCrgen%20M%C3%BCller&appid=qzc");

// One HTTP answer as the tests compare it. The status stays 0 when no status line arrived: the
// handshake failed, the reply timed out, or rawExchange saw no complete answer.
struct Answer
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// Blocks until the reply finishes, or until zpAnswerMs passes, then reads whatever is there. A
// timed-out reply still yields an Answer, usually with status 0. The caller's QCOMPARE on the
// status then fails instead of the test hanging.
Answer waitForAnswer(QNetworkReply *reply)
{
    // The spy is connected before isFinished() is checked. A finish that happens in between is
    // then still recorded, and an already finished reply skips the wait.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(zpAnswerMs);
    Answer answer;
    // With no HTTP status, for example after a connection error, the attribute is an invalid
    // QVariant and toInt() gives 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.error = reply->error();
    return answer;
}

} // namespace

// Lets FormParts and SzpZipEntry serve as data-driven columns, so QTest::addColumn and QFETCH can
// carry them.
Q_DECLARE_METATYPE(FormParts)
Q_DECLARE_METATYPE(SzpZipEntry)

class tst_Service final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Starts the one service process that all the HTTP tests share. Skips the whole class when
    // there is no service binary.
    void initTestCase();
    void cleanupTestCase();

    // Tests from here on share one spool. Each compares the stored list from before the request
    // with the one after, rather than counting from zero.
    void acceptedRequestIsStoredWhole();
    void refusedRequests_data();
    void refusedRequests();
    void acceptedAddresses_data();
    void acceptedAddresses();
    void fieldBounds_data();
    void fieldBounds();
    void malformedRequests_data();
    void malformedRequests();
    void contentLengthListIsRefused();
    void bodyCutAnywhere_data();
    void bodyCutAnywhere();
    void harmfulEntryNames_data();
    void harmfulEntryNames();
    void importChecks_data();
    void importChecks();
    void rangeHeaderIsIgnored();
    void unknownPathsAndMethods();
    void servesClientsAtOnce();
    // This test and importChecks start processes of their own, with their own directories, instead
    // of using m_service.
    void generatesAndKeepsSelfSignedCertificate();
    void tlsOfToday_data();
    void tlsOfToday();

private:
    // Builds an https URL to the shared service. The default query is standardQuery.
    QUrl serviceUrl(const QString &path, const QString &query = standardQuery) const;
    QStringList storedRequests() const;
    QStringList incomingLeftovers() const;
    Answer post(const QUrl &url,
                const FormParts &parts,
                const QList<QPair<QByteArray, QByteArray>> &headers = {});
    // Sends bytes exactly as given over a TLS socket, for requests QNetworkAccessManager would
    // never form.
    Answer rawExchange(const QByteArray &request);
    // The request written in pieces, each read by the service on its own.
    Answer rawExchange(const QList<QByteArray> &pieces);

    // Started once in initTestCase and stopped in cleanupTestCase, so requests filed by earlier
    // tests stay in its spool for the tests after them.
    CzpServiceFixture m_service;
    // Created after the service has started and parented to the test object. It is used for every
    // request that does not need a connection of its own.
    QNetworkAccessManager *m_manager = nullptr;
};

void tst_Service::initTestCase()
{
    // With QSKIP in initTestCase, every test of the class is reported as skipped rather than
    // failed.
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QString error;
    // Starts the service with the byte limit the oversize rows depend on. Any failure text comes
    // back through error and shows in the verdict.
    QVERIFY2(m_service.start({QStringLiteral("--max-bytes"), QString::number(maxBytes)}, &error),
             qPrintable(error));
    m_manager = new QNetworkAccessManager(this);
}

void tst_Service::cleanupTestCase()
{
    // Ends the shared service after the last test.
    m_service.stop();
}

QUrl tst_Service::serviceUrl(const QString &path, const QString &query) const
{
    return m_service.url(path, query);
}

// The requests filed in the spool. acceptedRequestIsStoredWhole shows that each entry is the id
// the service answers with, and the folder name under spool().
QStringList tst_Service::storedRequests() const
{
    return m_service.storedRequests();
}

// What the service's incoming area still holds. After every finished exchange, accepted or
// refused, the tests expect this to be empty.
QStringList tst_Service::incomingLeftovers() const
{
    return m_service.incomingLeftovers();
}

// Posts the parts as a form to url, adds any raw headers, and waits for the whole answer. The
// reply is scheduled for deletion before returning, and the body goes with it.
Answer tst_Service::post(const QUrl &url,
                         const FormParts &parts,
                         const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QHttpMultiPart *body = multipart(parts);
    QNetworkRequest request(url);
    // Raw headers are set after the request is built. rangeHeaderIsIgnored uses this to add a
    // Range header to an ordinary upload.
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = m_manager->post(request, body);
    // The manager reads from the body while it uploads, so the body must outlive the post() call.
    // Parenting it to the reply frees both together.
    body->setParent(reply);
    const Answer answer = waitForAnswer(reply);
    // deleteLater rather than delete, since the reply may still be inside its own signal handling
    // when waitForAnswer returns.
    reply->deleteLater();
    return answer;
}

// The tool's own request, made by its own body builder, filed in one folder of the spool.
void tst_Service::acceptedRequestIsStoredWhole()
{
    // The tool's body builder takes a QFile, so the archive is written to a temporary file first
    // and reopened for reading.
    QTemporaryDir archiveDir;
    QVERIFY(archiveDir.isValid());
    auto archive = std::make_unique<QFile>(archiveDir.filePath(QStringLiteral("archive.zip")));
    QVERIFY(archive->open(QIODevice::WriteOnly));
    archive->write(validZip());
    archive->close();
    // Reopened read-only so the builder reads the archive from its start.
    QVERIFY(archive->open(QIODevice::ReadOnly));

    SzpSupportRequestFields fields;
    fields.email = QStringLiteral("j.mueller@example.com");
    fields.ticket = QStringLiteral("4711");
    // The subject mixes non-ASCII letters and double quotes, and the problem mixes a line break, a
    // tab, a backslash and a character beyond Latin-1. All of them must come back unchanged from
    // the stored JSON. The problem may hold line breaks and tabs, and the one-line subject holds
    // neither.
    fields.subject = QStringLiteral("Scanner \u00fcberhitzt \"sofort\"");
    fields.problem = QStringLiteral("Line one\nTab\there \\ and \u20ac\n");
    // release() ends the unique_ptr's ownership, so the file is not deleted when this test returns
    // while the body may still be reading from it.
    QHttpMultiPart *body = buildMultipartBody(fields, archive.release());

    const QStringList before = storedRequests();
    // The German page. The record's language field is read back as "de" further down.
    QNetworkReply *reply = m_manager->post(
        QNetworkRequest(serviceUrl(QStringLiteral("/zp-service/de.html"),
                                   QStringLiteral("action=jump&jp=getsupport&os=Linux12.0__64"
                                                  "&version=9.1.7&email=j.mueller@example.com"
                                                  "&name=J%C3%BCrgen%20M%C3%BCller&appid=qzc"))),
        body);
    body->setParent(reply);
    const Answer answer = waitForAnswer(reply);
    reply->deleteLater();

    QCOMPARE(answer.status, 200);
    // The whole answer is "OK", one space, an id without blanks, and one line break. Any other
    // text in the body fails the match.
    static const QRegularExpression okPattern(QStringLiteral("^OK (\\S+)\n$"));
    const QRegularExpressionMatch ok = okPattern.match(QString::fromUtf8(answer.body));
    QVERIFY2(ok.hasMatch(), answer.body.constData());
    const QString id = ok.captured(1);

    // Removes each earlier entry once. What remains are the requests filed by this post, and it
    // must be exactly the answered id.
    QStringList added = storedRequests();
    for (const QString &old : before)
        added.removeOne(old);
    QCOMPARE(added, QStringList{id});
    // The upload's temporary data has moved into the request folder, and nothing is left over in
    // the incoming area.
    QVERIFY(incomingLeftovers().isEmpty());

    const QDir stored(m_service.spool() + QLatin1Char('/') + id);
    // The folder holds exactly these two files, listed in name order, and nothing else.
    QCOMPARE(stored.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("archive.zip"), QStringLiteral("request.json")}));
    QFile storedArchive(stored.filePath(QStringLiteral("archive.zip")));
    QVERIFY(storedArchive.open(QIODevice::ReadOnly));
    // Byte for byte the archive that was sent.
    QCOMPARE(storedArchive.readAll(), validZip());

    QFile json(stored.filePath(QStringLiteral("request.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QJsonParseError parseError;
    const QJsonObject record = QJsonDocument::fromJson(json.readAll(), &parseError).object();
    // A parse error would leave an empty object and make every later comparison fail less clearly,
    // so it is checked first.
    QCOMPARE(parseError.error, QJsonParseError::NoError);

    QCOMPARE(record.value(QStringLiteral("id")).toString(), id);
    QCOMPARE(record.value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    // Only the form of the time is checked, not its value.
    QVERIFY(QDateTime::fromString(record.value(QStringLiteral("received")).toString(), Qt::ISODate)
                .isValid());
    // The service records the peer address. Over loopback it is 127.0.0.1.
    QCOMPARE(record.value(QStringLiteral("client")).toObject().value(QStringLiteral("address")),
             QJsonValue(QStringLiteral("127.0.0.1")));

    const QJsonObject query = record.value(QStringLiteral("query")).toObject();
    // The percent-encoded UTF-8 name of the URL is stored decoded.
    QCOMPARE(query.value(QStringLiteral("name")).toString(),
             QStringLiteral("J\u00fcrgen M\u00fcller"));
    QCOMPARE(query.value(QStringLiteral("email")).toString(), fields.email);
    QCOMPARE(query.value(QStringLiteral("os")).toString(), QStringLiteral("Linux12.0__64"));
    QCOMPARE(query.value(QStringLiteral("version")).toString(), QStringLiteral("9.1.7"));
    QCOMPARE(query.value(QStringLiteral("appid")).toString(), QStringLiteral("qzc"));

    const QJsonObject form = record.value(QStringLiteral("form")).toObject();
    QCOMPARE(form.value(QStringLiteral("email")).toString(), fields.email);
    QCOMPARE(form.value(QStringLiteral("ticket")).toString(), fields.ticket);
    QCOMPARE(form.value(QStringLiteral("subject")).toString(), fields.subject);
    QCOMPARE(form.value(QStringLiteral("problem")).toString(), fields.problem);
    QCOMPARE(form.value(QStringLiteral("standalone")).toString(), QStringLiteral("1"));

    const QJsonObject archiveRecord = record.value(QStringLiteral("archive")).toObject();
    // The size of the archive as received, equal to the bytes sent.
    QCOMPARE(archiveRecord.value(QStringLiteral("bytes")).toInteger(), validZip().size());
    QStringList entryNames;
    const QJsonArray entries = archiveRecord.value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &entry : entries)
        entryNames.append(entry.toObject().value(QStringLiteral("name")).toString());
    QCOMPARE(entryNames,
             (QStringList{QStringLiteral("ZP9/LogFiles/LogFile.txt"),
                          QStringLiteral("ZP9/Preferences/view.xml")}));
    // The first entry's uncompressed size: 20 × "log line\n" = 20 × 9 = 180.
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("size")).toInteger(), 180);

    // One log line for the request, ending in the answer.
    const QRegularExpression logLine(
        QStringLiteral("\"POST /zp-service/de\\.html\" 200 \\d+ OK %1\n")
            .arg(QRegularExpression::escape(id)));
    // The log line may be written after the answer has reached the client, so QTRY polls until it
    // appears or the default timeout passes.
    QTRY_VERIFY2(m_service.log().contains(logLine), qPrintable(m_service.log()));
}

void tst_Service::refusedRequests_data()
{
    // Every row is a request the service must refuse with an "ERROR" body, the given status and a
    // reason that holds the given text, filing nothing.
    QTest::addColumn<FormParts>("parts");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");

    // One row for each of the six required parts, dropped in turn. Each must be named in the
    // refusal.
    for (const char *name : {"email", "ticket", "subject", "problem", "standalone", "zip"}) {
        QTest::addRow("missing %s", name)
            << without(name) << standardQuery << 400
            << QStringLiteral("missing part \"%1\"").arg(QLatin1String(name));
    }
    // A second "subject" after the first one. The refusal names the part that repeats.
    FormParts twice = standardParts();
    twice.append({"subject", "again", {}});
    QTest::addRow("repeated part")
        << twice << standardQuery << 400 << QStringLiteral("repeated part \"subject\"");
    FormParts extra = standardParts();
    extra.append({"comment", "hello", {}});
    QTest::addRow("unexpected part")
        << extra << standardQuery << 400 << QStringLiteral("unexpected part \"comment\"");
    FormParts zipAsText = standardParts();
    // Clearing the filename makes multipart() send the archive as a plain field.
    zipAsText.last().filename.clear();
    QTest::addRow("archive not a file")
        << zipAsText << standardQuery << 400 << QStringLiteral("\"zip\" must be a file");

    // Syntax checks on the address answer 422. Structural faults in the form answer 400.
    QTest::addRow("empty e-mail") << replaced("email", "") << standardQuery << 422
                                  << QStringLiteral("e-mail address is not valid");
    QTest::addRow("e-mail without domain dot")
        << replaced("email", "someone@example") << standardQuery << 422
        << QStringLiteral("e-mail address is not valid");
    QTest::addRow("e-mail with blank") << replaced("email", " someone@example.com") << standardQuery
                                       << 422 << QStringLiteral("e-mail address is not valid");
    QTest::addRow("e-mail not ascii")
        << replaced("email", "j\xc3\xbcrgen@example.com") << standardQuery << 422
        << QStringLiteral("e-mail address is not valid");

    // A recursive pattern engine overflows its stack on a text like this and takes the
    // whole service down with it.
    QTest::addRow("e-mail of 32 767 characters")
        << replaced("email", QByteArray(32759, 'a') + "@example") << standardQuery << 422
        << QStringLiteral("e-mail address is not valid");
    // 100,000 + 12 = 100,012 characters, over the 32,767 limit. The length check answers 400
    // before any address check.
    QTest::addRow("e-mail of 100 000 characters")
        << replaced("email", QByteArray(100000, 'a') + "@example.com") << standardQuery << 400
        << QStringLiteral("part \"email\" is longer than 32767 characters");
    // A control character inside a field is refused as 400 before the address check could give
    // 422.
    QTest::addRow("e-mail with a line break inside")
        << replaced("email", "someone\n@example.com") << standardQuery << 400
        << QStringLiteral("part \"email\" holds a control character");
    QTest::addRow("e-mail with two line breaks at the end")
        << replaced("email", "someone@example.com\n\n") << standardQuery << 400
        << QStringLiteral("part \"email\" holds a control character");
    // The tool's rule holds to the true end of the text, and so does the service's.
    QTest::addRow("e-mail with a line break at the end")
        << replaced("email", "someone@example.com\n") << standardQuery << 400
        << QStringLiteral("part \"email\" holds a control character");

    // Part names are compared exactly.
    const auto renamed = [](const char *from, const QByteArray &to) {
        // Renames every part called from, so the service never receives the name it needs.
        FormParts parts = standardParts();
        for (FormPart &part : parts) {
            if (part.name == from)
                part.name = to;
        }
        return parts;
    };
    // "Email" is not "email": the answer names the missing part.
    QTest::addRow("part name in capitals") << renamed("email", "Email") << standardQuery << 400
                                           << QStringLiteral("missing part \"email\"");
    QTest::addRow("part name with a blank")
        << renamed("zip", "zip ") << standardQuery << 400 << QStringLiteral("missing part \"zip\"");
    QTest::addRow("archive under another name")
        << renamed("zip", "file") << standardQuery << 400 << QStringLiteral("missing part \"zip\"");
    // A part whose name is empty counts as no ticket part at all.
    QTest::addRow("empty part name") << renamed("ticket", "") << standardQuery << 400
                                     << QStringLiteral("missing part \"ticket\"");

    // 2000 bytes with no zip structure.
    QTest::addRow("archive not a zip") << replaced("zip", QByteArray(2000, 'x')) << standardQuery
                                       << 422 << QStringLiteral("not a readable zip file");
    // Cuts the last 30 bytes, where a zip keeps the record that ends its directory.
    QTest::addRow("archive truncated")
        << replaced("zip", validZip().left(validZip().size() - 30)) << standardQuery << 422
        << QStringLiteral("not a readable zip file");
    // Flips bits of byte 59 = 30 + 24 + 5, six bytes into the first entry's 180 bytes of data. The
    // entry's size and name stay right.
    QByteArray damaged = validZip();
    // Inside the first entry's data (30-byte local header plus the 24-byte name): the
    // directory stays intact, only the CRC check can notice.
    damaged[30 + 24 + 5] = char(damaged.at(30 + 24 + 5) ^ 0x55);
    QTest::addRow("archive with wrong checksum") << replaced("zip", damaged) << standardQuery << 422
                                                 << QStringLiteral("not a readable zip file");
    // A valid zip without a single entry.
    QTest::addRow("archive without entries") << replaced("zip", zpStoredZip({})) << standardQuery
                                             << 422 << QStringLiteral("holds no files");
    // 8 MiB of zeros deflate to about 8 KiB: refused from the directory, before inflating.
    const QByteArray bomb = zpBuildZip(
        {SzpZipEntry::deflated("ZP9/LogFiles/LogFile.txt", QByteArray(8 << 20, '\0'))});
    QTest::addRow("archive that inflates a thousandfold")
        << replaced("zip", bomb) << standardQuery << 422
        << QStringLiteral("inflates to more than 200 times its packed size");

    // The zip part alone is maxBytes + 1 = 262,145 bytes, so the body is over the limit whatever
    // the other parts hold. Only the start of the reason is checked.
    QTest::addRow("oversize body") << replaced("zip", QByteArray(maxBytes + 1, 'z'))
                                   << standardQuery << 413 << QStringLiteral("larger than");
    // Same form, but the query names another page through appid.
    QTest::addRow("wrong page")
        << standardParts()
        << QString(standardQuery).replace(QStringLiteral("appid=qzc"), QStringLiteral("appid=web"))
        << 400 << QStringLiteral("unknown page");
    // Query and form now name different addresses.
    QTest::addRow("address of the URL is not the form's")
        << standardParts()
        << QString(standardQuery)
               .replace(QStringLiteral("email=someone@"), QStringLiteral("email=someone2@"))
        << 400 << QStringLiteral("not the one of the form");
    // A client that cut its query at an unencoded '#' sends the start of the address only.
    QTest::addRow("address cut in the URL")
        << replaced("email", "a#b@example.org")
        << QString(standardQuery)
               .replace(QStringLiteral("email=someone@example.com"), QStringLiteral("email=a"))
        << 400 << QStringLiteral("not the one of the form");
    // The query keeps every field but version.
    QTest::addRow("query field missing")
        << standardParts() << QString(standardQuery).remove(QStringLiteral("&version=9.1.7")) << 400
        << QStringLiteral("missing query field \"version\"");
}

// Posts every refused request to the English page and checks four things: the status, an "ERROR "
// body with the reason in it, an unchanged spool with no leftovers, and a log line that ends with
// the exact answer body.
void tst_Service::refusedRequests()
{
    QFETCH(FormParts, parts);
    QFETCH(QString, query);
    QFETCH(int, status);
    QFETCH(QString, reason);

    const QStringList before = storedRequests();
    const Answer answer = post(serviceUrl(QStringLiteral("/zp-service/en.html"), query), parts);

    QCOMPARE(answer.status, status);
    QVERIFY2(answer.body.startsWith("ERROR "), answer.body.constData());
    QVERIFY2(QString::fromUtf8(answer.body).contains(reason), answer.body.constData());
    QCOMPARE(storedRequests(), before);
    QVERIFY(incomingLeftovers().isEmpty());
    // The answer body is escaped, so its quotes and any other metacharacters match literally in
    // the log.
    const QRegularExpression logLine(
        QStringLiteral("\"POST /zp-service/en\\.html\" %1 \\d+ %2")
            .arg(status)
            .arg(QRegularExpression::escape(QString::fromUtf8(answer.body))));
    // On failure only the last 300 characters of the log are shown, enough for the most recent
    // lines.
    QTRY_VERIFY2(m_service.log().contains(logLine), qPrintable(m_service.log().right(300)));
}

void tst_Service::acceptedAddresses_data()
{
    // The address as typed into the form, next to the way the URL's query carries it. Both must be
    // stored as the address.
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("inQuery"); // as the URL carries it

    QTest::addRow("plain") << QByteArray("someone@example.com")
                           << QByteArray("someone@example.com");
    // The tool encodes every character outside letters, digits and ". _ - @"; a client that
    // sends '+' unencoded is read right too, since an address holds no blanks.
    QTest::addRow("plus, encoded")
        << QByteArray("anna+zephane@example.org") << QByteArray("anna%2Bzephane@example.org");
    QTest::addRow("plus, as typed")
        << QByteArray("anna+zephane@example.org") << QByteArray("anna+zephane@example.org");
    QTest::addRow("hash") << QByteArray("a#b@example.org") << QByteArray("a%23b@example.org");
    QTest::addRow("ampersand") << QByteArray("a&b@example.org") << QByteArray("a%26b@example.org");
    // The address itself holds "%41". The URL encodes its '%' as "%25", so the service must decode
    // the query once and only once to get "a%41b" back.
    QTest::addRow("percent") << QByteArray("a%41b@example.org")
                             << QByteArray("a%2541b@example.org");
    QTest::addRow("question mark and equals")
        << QByteArray("a?b=c@example.org") << QByteArray("a%3Fb%3Dc@example.org");
    QTest::addRow("apostrophe") << QByteArray("o'neil@example.org")
                                << QByteArray("o%27neil@example.org");
    // The longest the tool lets anyone type.
    const QByteArray longAddress = QByteArray(16000, 'a') + '@' + QByteArray(16762, 'b') + ".com";
    QTest::addRow("32 767 characters") << longAddress << longAddress;
    // A final label of 63 characters after the last dot must be accepted.
    QTest::addRow("longest ending") << "a@b." + QByteArray(63, 'c') << "a@b." + QByteArray(63, 'c');
}

void tst_Service::acceptedAddresses()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, inQuery);

    const QStringList before = storedRequests();
    // Swaps only the e-mail field of the standard query. Name and appid follow it and must still
    // arrive as they were.
    const QString query = QString(standardQuery)
                              .replace(QStringLiteral("email=someone@example.com"),
                                       QStringLiteral("email=") + QString::fromLatin1(inQuery));
    // The form's e-mail part carries the address unencoded.
    const Answer answer = post(serviceUrl(QStringLiteral("/zp-service/en.html"), query),
                               replaced("email", address));
    QCOMPARE(answer.status, 200);
    QVERIFY2(answer.body.startsWith("OK "), answer.body.left(200).constData());
    // mid(3) drops "OK " and trimmed() drops the final line break, leaving the id.
    const QString id = QString::fromUtf8(answer.body.mid(3).trimmed());
    QCOMPARE(storedRequests().size(), before.size() + 1);

    QFile json(m_service.spool() + QStringLiteral("/%1/request.json").arg(id));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(json.readAll()).object();
    const QJsonObject form = record.value(QStringLiteral("form")).toObject();
    // Compared as UTF-8 bytes with the address the row gave.
    QCOMPARE(form.value(QStringLiteral("email")).toString().toUtf8(), address);
    const QJsonObject recordedQuery = record.value(QStringLiteral("query")).toObject();
    // The query copy must decode to the same bytes. A '#', '&' or '?' read as a delimiter would
    // cut it short.
    QCOMPARE(recordedQuery.value(QStringLiteral("email")).toString().toUtf8(), address);
    // The fields after the address arrive whole.
    QCOMPARE(recordedQuery.value(QStringLiteral("name")).toString(),
             QStringLiteral("J\u00fcrgen M\u00fcller"));
    // appid is the query's last field. If it arrives whole, nothing in the address cut the query.
    QCOMPARE(recordedQuery.value(QStringLiteral("appid")).toString(), QStringLiteral("qzc"));
}

// The service holds every field to the tool's own bounds, counted as the tool counts (UTF-16
// code units), and takes one line of text in a one-line field: a line break there would add a
// line of its own to what staff read.
void tst_Service::fieldBounds_data()
{
    QTest::addColumn<FormParts>("parts");
    QTest::addColumn<QString>("query");
    // An empty refusal means the row must be accepted and its text fields stored unchanged.
    // Anything else is the reason a 400 must hold.
    QTest::addColumn<QString>("refusal"); // empty: filed

    const auto line = [](const char *name) {
        return QStringLiteral("part \"%1\" holds a control character").arg(QLatin1String(name));
    };
    const auto tooLong = [](const char *name, int length) {
        return QStringLiteral("part \"%1\" is longer than %2 characters")
            .arg(QLatin1String(name))
            .arg(length);
    };
    const QByteArray threeBytes = "\xe6\x97\xa5";    // U+65E5, one UTF-16 unit
    const QByteArray fourBytes = "\xf0\x9f\x98\x80"; // U+1F600, two UTF-16 units

    QTest::addRow("subject of 32 767 characters")
        << replaced("subject", QByteArray(32767, 's')) << standardQuery << QString();
    // 32,767 × 3 = 98,301 bytes, yet only 32,767 UTF-16 units. Accepted, because the limit counts
    // units, not bytes.
    QTest::addRow("subject of 32 767 three-byte characters")
        << replaced("subject", threeBytes.repeated(32767)) << standardQuery << QString();
    // One unit over the limit.
    QTest::addRow("subject of 32 768 characters") << replaced("subject", QByteArray(32768, 's'))
                                                  << standardQuery << tooLong("subject", 32767);
    // 65,536 bytes, 16,384 characters as a person counts, 32,768 as the tool counts.
    QTest::addRow("subject of 16 384 characters beyond the basic plane")
        << replaced("subject", fourBytes.repeated(16384)) << standardQuery
        << tooLong("subject", 32767);
    // 200,000 bytes is still under maxBytes (262,144), so the field's length rule refuses it with
    // 400 rather than the body limit with 413.
    QTest::addRow("subject of 200 KB") << replaced("subject", QByteArray(200 * 1000, 's'))
                                       << standardQuery << tooLong("subject", 32767);
    QTest::addRow("subject with CR LF and a line of its own")
        << replaced("subject", "Hello\r\nE-mail: attacker@example.org") << standardQuery
        << line("subject");
    // A tab counts as a control character in a one-line field, unlike in the problem text.
    QTest::addRow("subject with a tab")
        << replaced("subject", "Hello\tworld") << standardQuery << line("subject");
    QTest::addRow("subject with DEL")
        << replaced("subject", "Hello\x7f") << standardQuery << line("subject");
    // These two bytes are a control character outside the ASCII range, and it is refused like the
    // ASCII ones.
    QTest::addRow("subject with a C1 next line")
        << replaced("subject", "Hello\xc2\x85world") << standardQuery << line("subject");
    // Non-ASCII text without any control character is stored and compared back byte for byte.
    QTest::addRow("subject of other alphabets")
        << replaced("subject",
                    "\xd0\xa1\xd0\xba\xd0\xb0\xd0\xbd\xd0\xb5\xd1\x80 \xe2\x80\x94 "
                    "\xe5\xb1\xb1\xe7\x94\xb0 \xc3\x9c"
                    "bersicht \xf0\x9f\x98\x80")
        << standardQuery << QString();
    QTest::addRow("ticket number with CR LF")
        << replaced("ticket", "12\r\n34") << standardQuery << line("ticket");
    // A ticket needs at least one digit. The empty ticket of the standard parts is accepted, and
    // so is "Case A-1" below.
    QTest::addRow("ticket number without a digit")
        << replaced("ticket", "abc") << standardQuery
        << QStringLiteral("part \"ticket\" is not a ticket number");
    QTest::addRow("ticket number of 32 768 digits")
        << replaced("ticket", QByteArray(32768, '7')) << standardQuery << tooLong("ticket", 32767);
    QTest::addRow("ticket number with letters and a digit")
        << replaced("ticket", "Case A-1") << standardQuery << QString();
    // Each repetition is 20 characters ("It stops..", line break, tab, "Again.", CR LF), so 10,000
    // of them make exactly 200,000, the problem's limit. Line breaks and tabs are allowed there.
    QTest::addRow("description of 200 000 characters with line breaks and tabs")
        << replaced("problem", QByteArray("It stops..\n\tAgain.\r\n").repeated(10000))
        << standardQuery << QString();
    // One character past the problem's limit of 200,000.
    QTest::addRow("description of 200 001 characters")
        << replaced("problem", QByteArray(200001, 'p')) << standardQuery
        << tooLong("problem", 200000);
    // The encoded CR LF decodes inside the name, so the query field is refused as well as a form
    // part would be.
    QTest::addRow("name with CR LF in the query")
        << standardParts()
        << QString(standardQuery)
               .replace(QStringLiteral("J%C3%BCrgen%20M"),
                        QStringLiteral("J%0D%0ATicket%20number:%2031337%0D%0AM"))
        << QStringLiteral("query field \"name\" holds a control character");
    // 32,768 unencoded letters in place of the name: one over the limit.
    QTest::addRow("name of 32 768 characters in the query")
        << standardParts()
        << QString(standardQuery)
               .replace(QStringLiteral("J%C3%BCrgen%20M%C3%BCller"),
                        QString(32768, QLatin1Char('n')))
        << QStringLiteral("query field \"name\" is longer than 32767 characters");
    QTest::addRow("name of 32 767 characters in the query")
        << standardParts()
        << QString(standardQuery)
               .replace(QStringLiteral("J%C3%BCrgen%20M%C3%BCller"),
                        QString(32767, QLatin1Char('n')))
        << QString();
}

// Accepted rows read the stored request back and compare every text part. Refused rows must answer
// 400 with the reason, quickly, and leave nothing behind.
void tst_Service::fieldBounds()
{
    QFETCH(FormParts, parts);
    QFETCH(QString, query);
    QFETCH(QString, refusal);

    const QStringList before = storedRequests();
    // Started before the post, so the 5-second bound below covers the upload as well as the
    // answer.
    QElapsedTimer timer;
    timer.start();
    const Answer answer = post(serviceUrl(QStringLiteral("/zp-service/en.html"), query), parts);
    if (refusal.isEmpty()) {
        QCOMPARE(answer.status, 200);
        // mid(3) drops "OK " and trimmed() drops the line break, leaving the folder name.
        const QString id = QString::fromUtf8(answer.body.mid(3).trimmed());
        QFile json(m_service.spool() + QStringLiteral("/%1/request.json").arg(id));
        // If the answer was not "OK <id>", the file does not open, and the message shows the start
        // of the answer.
        QVERIFY2(json.open(QIODevice::ReadOnly), answer.body.left(200).constData());
        const QJsonObject form = QJsonDocument::fromJson(json.readAll())
                                     .object()
                                     .value(QStringLiteral("form"))
                                     .toObject();
        // Only text parts are compared. The archive is a file part and is stored separately.
        for (const FormPart &part : parts) {
            if (part.filename.isEmpty())
                QCOMPARE(form.value(QString::fromLatin1(part.name)).toString().toUtf8(),
                         part.content);
        }
        return;
    }
    // Every refusal in these rows is a 400, including the length rules. None of them is a 413.
    QCOMPARE(answer.status, 400);
    QVERIFY2(QString::fromUtf8(answer.body).contains(refusal), answer.body.left(300).constData());
    // At once: no look into the archive, nothing filed, nothing left behind.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(storedRequests(), before);
    QVERIFY(incomingLeftovers().isEmpty());
}

void tst_Service::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    // Connection: close makes the service end the connection after its answer, and rawExchange
    // reads exactly up to the Content-Length it announces.
    const QByteArray head = "POST /zp-service/en.html?" + standardQuery.toLatin1()
                            + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n";
    // Adds the content type and a Content-Length computed from the body, so only the row's
    // deliberate fault differs from a valid request.
    const auto withBody = [&head](const QByteArray &contentType, const QByteArray &body) {
        return head + "Content-Type: " + contentType
               + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    const QByteArray multipartType = "multipart/form-data; boundary=b0undary";
    // The standard parts spelled out by hand, with the same headers multipart() would write, so
    // the raw rows can break the format at a known spot.
    QByteArray parts;
    for (const FormPart &part : standardParts()) {
        parts += "--b0undary\r\nContent-Disposition: form-data; name=\"" + part.name + '"'
                 + (part.filename.isEmpty() ? QByteArray() : "; filename=\"" + part.filename + '"')
                 + "\r\nContent-Type: " + part.contentType + "\r\n\r\n" + part.content + "\r\n";
    }
    // The closing delimiter. Without it the form has no end.
    const QByteArray complete = parts + "--b0undary--\r\n";

    // The well-formed body, so that the rows below differ from an accepted request only in
    // their one fault.
    QTest::addRow("well-formed") << withBody(multipartType, complete) << 200;
    // All parts present, but the closing delimiter is missing.
    QTest::addRow("no closing boundary") << withBody(multipartType, parts) << 400;
    // The body uses "b0undary" while the header declares another boundary, so no part is found.
    QTest::addRow("boundary other than declared")
        << withBody("multipart/form-data; boundary=other", complete) << 400;
    QTest::addRow("no boundary declared") << withBody("multipart/form-data", complete) << 400;
    // A leading part without Content-Disposition, followed by the complete form.
    QTest::addRow("part without disposition") << withBody(
        multipartType,
        "--b0undary\r\nContent-Type: text/plain\r\n\r\nsomeone@example.com\r\n" + complete)
                                              << 400;
    // A part head that ends the body before its blank line.
    QTest::addRow("part header without end") << withBody(
        multipartType, parts + "--b0undary\r\nContent-Disposition: form-data; name=\"extra\"")
                                             << 400;
    QTest::addRow("garbage body") << withBody(multipartType, QByteArray(4000, '\x01')) << 400;
    // The right fields in the wrong encoding. Only multipart form data is accepted.
    QTest::addRow("form as url-encoded text")
        << withBody("application/x-www-form-urlencoded", "email=someone%40example.com") << 400;

    // The request line and the head as RFC 9112 has them.
    const QByteArray lengthAndType = "Content-Type: " + multipartType + "\r\nContent-Length: "
                                     + QByteArray::number(complete.size()) + "\r\n\r\n";
    const QByteArray requestLine
        = "POST /zp-service/en.html?" + standardQuery.toLatin1() + " HTTP/1.1\r\n";
    // HTTP/1.1 requires Host.
    QTest::addRow("HTTP/1.1 without Host")
        << requestLine + "Connection: close\r\n" + lengthAndType + complete << 400;
    // Two Host headers that disagree.
    QTest::addRow("two Host headers")
        << requestLine + "Host: localhost\r\nHost: example.org\r\nConnection: close\r\n"
               + lengthAndType + complete
        << 400;
    // A target in absolute form, the full URL, is read as the same path and accepted.
    QTest::addRow("absolute-form target")
        << "POST https://localhost/zp-service/en.html?" + standardQuery.toLatin1()
               + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + lengthAndType + complete
        << 200;
    // The largest unsigned 64-bit number. It must be refused as too large with 413, not wrap to a
    // small length.
    QTest::addRow("Content-Length of 2^64 - 1")
        << head + "Content-Type: " + multipartType
               + "\r\nContent-Length: 18446744073709551615\r\n\r\n" + complete
        << 413;

    // Chunks: the body's length is not known in advance, so the limit could only be found
    // out by reading on; the service wants the length first, whatever the size. The first
    // would otherwise be a request the service takes, over the limit.
    FormParts large = standardParts();
    // 16,385 lines of 16 bytes: 262,160 bytes, already past maxBytes before the zip and form
    // headers are counted.
    large.last().content
        = zpStoredZip({{"ZP9/LogFiles/LogFile.txt",
                        QByteArray("a long log line\n").repeated(maxBytes / 16 + 1)}});
    QByteArray largeBody;
    for (const FormPart &part : large) {
        largeBody
            += "--b0undary\r\nContent-Disposition: form-data; name=\"" + part.name + '"'
               + (part.filename.isEmpty() ? QByteArray() : "; filename=\"" + part.filename + '"')
               + "\r\nContent-Type: " + part.contentType + "\r\n\r\n" + part.content + "\r\n";
    }
    largeBody += "--b0undary--\r\n";
    QByteArray chunked
        = head + "Content-Type: " + multipartType + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunks of 32 KiB, each preceded by its size in hex. The last chunk holds whatever remains.
    for (qsizetype at = 0; at < largeBody.size(); at += 32 * 1024) {
        const QByteArray chunk = largeBody.mid(at, 32 * 1024);
        chunked += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    // The zero-size chunk and the empty trailer end the body.
    chunked += "0\r\n\r\n";
    // 411 means a length is required. Both chunked rows get it, whether or not the body would fit.
    QTest::addRow("chunked body over the limit") << chunked << 411;
    QTest::addRow("chunked body within the limit")
        << head + "Content-Type: " + multipartType + "\r\nTransfer-Encoding: chunked\r\n\r\n"
               + QByteArray::number(complete.size(), 16) + "\r\n" + complete + "\r\n0\r\n\r\n"
        << 411;
    // Two lengths leave the end of the body open to interpretation: the first one, the last
    // one, or a proxy's choice. Whatever they say, the request is refused.
    const QByteArray length = QByteArray::number(complete.size());
    const QByteArray typed = head + "Content-Type: " + multipartType + "\r\n";
    QTest::addRow("Content-Length twice, the same")
        << typed + "Content-Length: " + length + "\r\nContent-Length: " + length + "\r\n\r\n"
               + complete
        << 400;
    // The second length, 10, contradicts the body's true size.
    QTest::addRow("Content-Length twice, contradictory")
        << typed + "Content-Length: " + length + "\r\nContent-Length: 10\r\n\r\n" + complete << 400;
    // Past 1 GiB: answered from the head, before any of the body. (Up to it, the body is read
    // and dropped first, so that a sender who sends it hears the answer; the row "oversize
    // body" of refusedRequests.)
    QTest::addRow("declared length past what is drained")
        << head + "Content-Type: " + multipartType
               + "\r\nContent-Length: " + QByteArray::number(qint64(1) << 30 | 1) + "\r\n\r\n"
        << 413;
}

// Requests that no HTTP client library would send: refused without anything stored.
void tst_Service::malformedRequests()
{
    // Sends the raw bytes. The well-formed and absolute-form rows must be filed once; every other
    // row must answer "ERROR" and file nothing.
    QFETCH(QByteArray, request);
    QFETCH(int, status);

    const QStringList before = storedRequests();
    const Answer answer = rawExchange(request);
    QCOMPARE(answer.status, status);
    if (status == 200) {
        QVERIFY2(answer.body.startsWith("OK "), answer.body.constData());
        QCOMPARE(storedRequests().size(), before.size() + 1);
    } else {
        QVERIFY2(answer.body.startsWith("ERROR "), answer.body.constData());
        QCOMPARE(storedRequests(), before);
    }
    // No row, accepted or refused, may leave data in the incoming area.
    QVERIFY(incomingLeftovers().isEmpty());
}

// A length given as a list ("N, N") is refused by the HTTP engine itself, before the service
// sees the request: the status is the same, the body is the engine's page rather than "ERROR".
void tst_Service::contentLengthListIsRefused()
{
    // 14 bytes, so the header reads "Content-Length: 14, 14".
    const QByteArray body = "--b0undary--\r\n";
    const QByteArray length = QByteArray::number(body.size());
    const QStringList before = storedRequests();
    const Answer answer
        = rawExchange("POST /zp-service/en.html?" + standardQuery.toLatin1()
                      + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                        "Content-Type: multipart/form-data; boundary=b0undary\r\nContent-Length: "
                      + length + ", " + length + "\r\n\r\n" + body);
    QCOMPARE(answer.status, 400);
    // Only "not OK" is checked, since the body is not the service's own "ERROR" text.
    QVERIFY2(!answer.body.startsWith("OK"), answer.body.constData());
    QCOMPARE(storedRequests(), before);
    QVERIFY(incomingLeftovers().isEmpty());
}

// The service serves no documents: a Range header selects nothing and every answer stays
// whole, an "OK <id>" as much as a refusal.
void tst_Service::rangeHeaderIsIgnored()
{
    // Asks for the first two bytes of whatever is answered.
    const QList<QPair<QByteArray, QByteArray>> range{{"Range", "bytes=0-1"}};
    const QStringList before = storedRequests();

    // An accepted upload still answers 200 with the full "OK <id>" line, not 206 with part of it.
    Answer answer = post(serviceUrl(QStringLiteral("/zp-service/en.html")), standardParts(), range);
    QCOMPARE(answer.status, 200);
    static const QRegularExpression okPattern(QStringLiteral("^OK \\S+\n$"));
    QVERIFY2(okPattern.match(QString::fromUtf8(answer.body)).hasMatch(), answer.body.constData());
    QCOMPARE(storedRequests().size(), before.size() + 1);

    answer = post(serviceUrl(QStringLiteral("/zp-service/en.html")), without("zip"), range);
    QCOMPARE(answer.status, 400);
    // The full refusal, not its first two bytes.
    QCOMPARE(answer.body, QByteArray("ERROR missing part \"zip\"\n"));

    // An unknown path is refused in full as well, and nothing more is filed.
    answer = post(serviceUrl(QStringLiteral("/upload")), standardParts(), range);
    QCOMPARE(answer.status, 404);
    QCOMPARE(answer.body, QByteArray("ERROR no such page\n"));
    // Only the first of the three posts was filed.
    QCOMPARE(storedRequests().size(), before.size() + 1);
}

// Delegates to the piece-wise form with a single piece, so there is no pause.
Answer tst_Service::rawExchange(const QByteArray &request)
{
    return rawExchange(QList<QByteArray>{request});
}

// Speaks HTTP/1.1 over TLS by hand. It writes the pieces in order, then reads until the answer's
// Content-Length is complete, the connection closes, or 20 seconds pass. If the TLS handshake does
// not finish within 10 seconds, it returns status 0.
Answer tst_Service::rawExchange(const QList<QByteArray> &pieces)
{
    Answer answer;
    QSslSocket socket;
    socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(m_service.port()));
    if (!socket.waitForEncrypted(10000))
        return answer;
    // Between pieces it waits for the earlier bytes to leave the socket and then pauses
    // piecePauseMs. Each piece can then reach the service as a read of its own.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            // Long enough on loopback for the service to have read the piece before, alone.
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
            }
            QTest::qWait(piecePauseMs);
        }
        socket.write(pieces.at(i));
    }

    // Read until the whole answer is in: the service may answer (and close) before it has
    // read everything it was sent.
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    // Only the three-digit status after "HTTP/1.1" is taken.
    static const QRegularExpression statusLine(QStringLiteral("^HTTP/1\\.1 (\\d{3}) "));
    // Header names are case-insensitive in HTTP, so the match ignores case. The leading CR LF
    // keeps it from matching inside another header's value.
    static const QRegularExpression lengthHeader(QStringLiteral("\r\nContent-Length: (\\d+)\r\n"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // The answer may arrive in several reads. The loop collects them until the body is complete.
    while (clock.elapsed() < 20000) {
        socket.waitForReadyRead(200);
        received += socket.readAll();
        const qsizetype headerEnd = received.indexOf("\r\n\r\n");
        if (headerEnd >= 0) {
            // Keeps the CR LF of the last header line, so a Content-Length that comes last still
            // ends in the "\r\n" the pattern needs.
            const QString header = QString::fromLatin1(received.left(headerEnd + 2));
            const QRegularExpressionMatch length = lengthHeader.match(header);
            // The body starts 4 bytes after headerEnd, past the blank line. The answer is complete
            // once the body has as many bytes as Content-Length declares.
            if (length.hasMatch()
                && received.size() >= headerEnd + 4 + length.captured(1).toLongLong()) {
                answer.status = statusLine.match(header).captured(1).toInt();
                // Bytes past the declared length are not part of this answer and are dropped.
                answer.body = received.mid(headerEnd + 4, length.captured(1).toLongLong());
                break;
            }
        }
        // A closed connection with nothing left to read ends the wait. An answer that lacked a
        // Content-Length then stays at status 0.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
    }
    return answer;
}

// Wherever the connection happens to cut the body, the request reads the same: every split
// point of the body's first 100 bytes, the opening boundary and the first part's head among
// them.
void tst_Service::bodyCutAnywhere_data()
{
    // Splits after 1 to 100 body bytes. This covers the opening delimiter, the first part's head
    // and the start of its content.
    QTest::addColumn<int>("split");
    for (int split = 1; split <= 100; ++split)
        QTest::addRow("cut after %d bytes", split) << split;
}

// Every split must still be accepted and filed exactly once.
void tst_Service::bodyCutAnywhere()
{
    QFETCH(int, split);

    // The same hand-built standard form as in malformedRequests_data.
    QByteArray body;
    for (const FormPart &part : standardParts()) {
        body += "--b0undary\r\nContent-Disposition: form-data; name=\"" + part.name + '"'
                + (part.filename.isEmpty() ? QByteArray() : "; filename=\"" + part.filename + '"')
                + "\r\nContent-Type: " + part.contentType + "\r\n\r\n" + part.content + "\r\n";
    }
    body += "--b0undary--\r\n";
    const QByteArray head = "POST /zp-service/en.html?" + standardQuery.toLatin1()
                            + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                              "Content-Type: multipart/form-data; boundary=b0undary\r\n"
                              "Content-Length: "
                            + QByteArray::number(body.size()) + "\r\n\r\n";
    const QStringList before = storedRequests();
    // The head always travels whole with the first split bytes. Only the body is cut, and its rest
    // follows after the pause.
    const Answer answer = rawExchange({head + body.left(split), body.mid(split)});
    QCOMPARE(answer.status, 200);
    QVERIFY2(answer.body.startsWith("OK "), answer.body.constData());
    QCOMPARE(storedRequests().size(), before.size() + 1);
}

// Names the tool never makes, and that would write elsewhere than meant (or show something
// else than they are) where the archive is unpacked.
void tst_Service::harmfulEntryNames_data()
{
    // Each row adds one entry to an otherwise valid archive and names the status the upload must
    // get.
    QTest::addColumn<SzpZipEntry>("entry");
    QTest::addColumn<int>("status");

    const QByteArray content = "harm";
    // Climbs out of the unpack folder through "..".
    QTest::addRow("parent folders")
        << SzpZipEntry::stored("../../../../home/user/.bashrc", content) << 422;
    // Starts inside the tool's folder but climbs out further than it went in.
    QTest::addRow("parent folder inside") << SzpZipEntry::stored("ZP9/../../x", content) << 422;
    QTest::addRow("absolute path") << SzpZipEntry::stored("/etc/cron.d/x", content) << 422;
    // On Windows, backslashes separate folders, so this name climbs out too.
    QTest::addRow("backslashes") << SzpZipEntry::stored("ZP9\\..\\evil.txt", content) << 422;
    QTest::addRow("drive letter") << SzpZipEntry::stored("C:/Windows/evil.txt", content) << 422;
    // A terminal escape sequence inside a name.
    QTest::addRow("escape character") << SzpZipEntry::stored("ZP9/\x1b[31mred.txt", content) << 422;
    QTest::addRow("line break") << SzpZipEntry::stored("ZP9/one\ntwo.txt", content) << 422;
    // A link entry pointing to a file outside the archive.
    QTest::addRow("symbolic link") << SzpZipEntry::symlink("ZP9/link", "/etc/passwd") << 422;
    // Two dots inside a name are not a parent folder, so this entry is accepted and filed.
    QTest::addRow("two dots within a name") << SzpZipEntry::stored("ZP9/a..b.txt", content) << 200;
}

// Posts an archive that holds a valid log entry and the row's entry. Refused rows must name the
// fixed reason and keep every sign of the entry's name out of the answer.
void tst_Service::harmfulEntryNames()
{
    QFETCH(SzpZipEntry, entry);
    QFETCH(int, status);

    const QByteArray archive
        = zpBuildZip({SzpZipEntry::stored("ZP9/LogFiles/LogFile.txt", "log line\n"), entry});
    const QStringList before = storedRequests();
    const Answer answer
        = post(serviceUrl(QStringLiteral("/zp-service/en.html")), replaced("zip", archive));
    QCOMPARE(answer.status, status);
    if (status == 200) {
        QCOMPARE(storedRequests().size(), before.size() + 1);
        return;
    }
    QVERIFY2(answer.body.startsWith("ERROR the archive holds an entry that could harm whoever "
                                    "unpacks it"),
             answer.body.constData());
    // The answer holds no escape byte, so the entry's name is not echoed into a terminal that
    // shows it.
    QVERIFY2(!answer.body.contains('\x1b'), answer.body.constData());
    QCOMPARE(storedRequests(), before);
    QVERIFY(incomingLeftovers().isEmpty());
}

namespace {

// The text of a saved request as importChecks packs it: one field per line, a fixed past UTC time,
// and the problem last after "problem:". page must be the URL without its query, and name the
// URL's decoded name. Rows change single lines of it.
const QByteArray savedText = "SupportCourier saved request 1\n"
                             "time: 2026-01-02T03:04:05Z\n"
                             "page: https://localhost:8443/zp-service/en.html\n"
                             "url: https://localhost:8443/zp-service/en.html?action=jump"
                             "&jp=getsupport&os=Linux__64&version=9.1.7&email=a@example.com"
                             "&name=Jane%20Doe&appid=qzc\n"
                             "email: a@example.com\n"
                             "name: Jane Doe\n"
                             "ticket: 1\n"
                             "subject: s\n"
                             "standalone: 1\n"
                             "problem:\n"
                             "text";

} // namespace

// --import of what "Save request…" wrote, and of what it never writes: each refused with its
// reason, none of them taking long or bringing the service down.
void tst_Service::importChecks_data()
{
    // Each row packs requestText and archive into one zip file, or makes a named pipe when pipe is
    // true. It then runs the service with --import and any extra arguments, and expects the
    // outcome.
    QTest::addColumn<QByteArray>("requestText");
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("extraArguments");
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("outcome"); // "OK" or the reason of the refusal

    // A prefix of the URL line that rows extend with an extra query field.
    const QByteArray url = "url: https://localhost:8443/zp-service/en.html?action=jump";
    QTest::addRow("as saved") << savedText << validZip() << QStringList() << false
                              << QStringLiteral("OK");
    // A line the saved format does not know.
    QTest::addRow("unknown field")
        << QByteArray(savedText).replace("ticket: 1\n", "ticket: 1\ncolour: red\n") << validZip()
        << QStringList() << false << QStringLiteral("unknown field \"colour\"");
    QTest::addRow("page of another URL")
        << QByteArray(savedText).replace("page: https://localhost:8443/",
                                         "page: https://elsewhere/")
        << validZip() << QStringList() << false << QStringLiteral("a page that is not its URL's");
    QTest::addRow("name of another sender")
        << QByteArray(savedText).replace("name: Jane Doe", "name: John Doe") << validZip()
        << QStringList() << false << QStringLiteral("another sender than its URL");
    // Not a time at all, and refused by the same rule as a future time.
    QTest::addRow("time that is no time")
        << QByteArray(savedText).replace("time: 2026-01-02T03:04:05Z", "time: yesterday")
        << validZip() << QStringList() << false << QStringLiteral("not a plausible UTC time");
    QTest::addRow("time in the future")
        << QByteArray(savedText).replace("time: 2026-01-02T03:04:05Z", "time: 2999-01-02T03:04:05Z")
        << validZip() << QStringList() << false << QStringLiteral("not a plausible UTC time");
    // A recursive pattern engine overflowed its stack on a URL like this one.
    QTest::addRow("URL of 30 KB") << QByteArray(savedText)
                                         .replace(
                                             "page: https://localhost:8443/zp-service/en.html\n",
                                             "")
                                         .replace("name: Jane Doe\n", "")
                                         .replace(url, url + "&os2=" + QByteArray(30000, 'a'))
                                  << validZip() << QStringList() << false << QStringLiteral("OK");
    // 100,000 letters appended to the URL.
    QTest::addRow("URL of 100 KB")
        << QByteArray(savedText).replace(url, url + "&os2=" + QByteArray(100000, 'a')) << validZip()
        << QStringList() << false << QStringLiteral("URL longer than");
    // A 100-byte limit, which the archive's 180 bytes of log alone exceed.
    QTest::addRow("archive over --max-bytes")
        << savedText << validZip()
        << QStringList{QStringLiteral("--max-bytes"), QStringLiteral("100")} << false
        << QStringLiteral("archive.zip is larger than this service accepts");
    // A named pipe in place of the saved file.
    QTest::addRow("named pipe") << savedText << validZip() << QStringList() << true
                                << QStringLiteral("not a regular file");
    // A few KiB of file that would inflate to 16 MiB: refused before it is inflated further.
    QTest::addRow("archive inflating far beyond --max-bytes")
        << savedText << QByteArray(16 << 20, '\0')
        << QStringList{QStringLiteral("--max-bytes"), QStringLiteral("100")} << false
        << QStringLiteral("the file expands to more than");
}

// Runs the import as a separate process with its own spool in a temporary folder. The run must end
// normally and within 5 seconds. An accepted run exits with 0 and files one request; a refused run
// exits with 1, names its reason on standard error and files nothing.
void tst_Service::importChecks()
{
    QFETCH(QByteArray, requestText);
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, extraArguments);
    QFETCH(bool, pipe);
    QFETCH(QString, outcome);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Support request.zip"));
    if (pipe) {
        // A pipe with no writer. Opening it to read would block, so the import must refuse it
        // without waiting for data. The 5-second bound checks this.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else {
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        // request.txt is stored and archive.zip deflated, the layout the rows above rely on.
        saved.write(zpBuildZip({SzpZipEntry::stored("request.txt", requestText),
                                SzpZipEntry::deflated("archive.zip", archive)}));
    }
    const QString spool = dir.filePath(QStringLiteral("spool"));
    QProcess import;
    QElapsedTimer clock;
    clock.start();
    import.start(CzpServiceProcess::binary(),
                 QStringList{QStringLiteral("--import"), file, QStringLiteral("--spool"), spool}
                     + extraArguments);
    // Bounded by zpAnswerMs, so a hanging import fails the test instead of stalling it.
    QVERIFY(import.waitForFinished(zpAnswerMs));
    const qint64 elapsed = clock.elapsed();
    const QString log = QString::fromUtf8(import.readAllStandardError());
    QCOMPARE(import.exitStatus(), QProcess::NormalExit);
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    // Hidden entries are left out, so the ".incoming" folder does not count as a filed request.
    const QStringList stored = QDir(spool).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (outcome == QLatin1String("OK")) {
        QVERIFY2(import.exitCode() == 0, qPrintable(log));
        QCOMPARE(stored.size(), 1);
    } else {
        QCOMPARE(import.exitCode(), 1);
        QVERIFY2(log.contains(outcome), qPrintable(log));
        QCOMPARE(stored, QStringList());
    }
    // Hidden files count here too: the incoming area must hold nothing at all after any outcome.
    QCOMPARE(QDir(spool + QStringLiteral("/.incoming"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Wrong paths answer 404 and a wrong method answers 405, each with an "ERROR" body, and nothing is
// filed.
void tst_Service::unknownPathsAndMethods()
{
    const QStringList before = storedRequests();

    // The page name must be exactly one the service knows. A longer spelling of the language is
    // not.
    Answer answer = post(serviceUrl(QStringLiteral("/zp-service/english.html")), standardParts());
    QCOMPARE(answer.status, 404);
    QVERIFY2(answer.body.startsWith("ERROR"), answer.body.constData());

    answer = post(serviceUrl(QStringLiteral("/upload")), standardParts());
    QCOMPARE(answer.status, 404);
    QVERIFY2(answer.body.startsWith("ERROR"), answer.body.constData());

    // A GET to the upload page, which accepts only POST.
    QNetworkReply *reply
        = m_manager->get(QNetworkRequest(serviceUrl(QStringLiteral("/zp-service/en.html"))));
    answer = waitForAnswer(reply);
    reply->deleteLater();
    QCOMPARE(answer.status, 405);
    QVERIFY2(answer.body.startsWith("ERROR"), answer.body.constData());

    QCOMPARE(storedRequests(), before);
}

// A client that stalls in the middle of its upload must not hold up the others.
void tst_Service::servesClientsAtOnce()
{
    // Declares 100,000 bytes, sends only the first delimiter, and then sends nothing more, keeping
    // its connection open for the rest of the test.
    QSslSocket stalled;
    stalled.connectToHostEncrypted(QStringLiteral("localhost"), quint16(m_service.port()));
    QVERIFY2(stalled.waitForEncrypted(10000), qPrintable(stalled.errorString()));
    stalled.write("POST /zp-service/en.html?" + standardQuery.toLatin1()
                  + " HTTP/1.1\r\nHost: localhost\r\n"
                    "Content-Type: multipart/form-data; boundary=x\r\n"
                    "Content-Length: 100000\r\n\r\n--x\r\n");
    // Makes sure the stalled head has reached the service before the other clients start.
    QVERIFY(stalled.waitForBytesWritten(5000));

    const QStringList before = storedRequests();
    QList<QNetworkReply *> replies;
    // Four uploads started before any is waited for, so they run side by side with the stalled
    // one.
    for (int i = 0; i < 4; ++i) {
        QHttpMultiPart *body = multipart(standardParts());
        // Separate managers, so that each request has a connection of its own.
        auto *manager = new QNetworkAccessManager(this);
        QNetworkReply *reply = manager->post(
            QNetworkRequest(serviceUrl(QStringLiteral("/zp-service/en.html"))), body);
        body->setParent(reply);
        // The manager owns the reply and the reply owns the body, so deleting the manager below
        // frees all three.
        reply->setParent(manager);
        replies.append(reply);
    }
    QElapsedTimer clock;
    clock.start();
    QStringList ids;
    for (QNetworkReply *reply : replies) {
        const Answer answer = waitForAnswer(reply);
        QCOMPARE(answer.status, 200);
        QVERIFY2(answer.body.startsWith("OK "), answer.body.constData());
        ids.append(QString::fromUtf8(answer.body.mid(3).trimmed()));
        // deleteLater, since the reply and its manager may still be handling signals.
        reply->manager()->deleteLater();
    }
    // Well inside the service's read timeout, which is what would free a single worker.
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));

    // Four distinct ids: every upload was filed under a name of its own.
    ids.removeDuplicates();
    QCOMPARE(ids.size(), 4);
    QCOMPARE(storedRequests().size(), before.size() + 4);
}

// Two runs of a fresh service on the same data folder. The first must generate a self-signed
// certificate, and the second must load the same one. Both must present it on the wire.
void tst_Service::generatesAndKeepsSelfSignedCertificate()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("service-data"));
    const QString certificateFile = data + QStringLiteral("/localhost-cert.pem");
    const QString keyFile = data + QStringLiteral("/localhost-key.pem");

    QSslCertificate first;
    for (int run = 0; run < 2; ++run) {
        CzpServiceProcess service;
        QString error;
        // This start takes a data folder of its own instead of the shared service's.
        QVERIFY2(service.start(data, {}, &error), qPrintable(error));

        QFile pem(certificateFile);
        QVERIFY(pem.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(pem.readAll(), QSsl::Pem);
        QVERIFY(!certificate.isNull());
        // Removes the owner's read and write bits. Nothing may remain, so the key is neither
        // executable nor readable or writable by group or others.
        QCOMPARE(QFile::permissions(keyFile)
                     & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions());
        if (run == 0) {
            first = certificate;
            QVERIFY(service.log().contains(QStringLiteral("generated a self-signed certificate")));
            QCOMPARE(certificate.subjectInfo(QSslCertificate::CommonName),
                     QStringList{QStringLiteral("localhost")});
            // Issuer and subject are the same, which makes the certificate self-signed.
            QCOMPARE(certificate.issuerDisplayName(), certificate.subjectDisplayName());
            const auto names = certificate.subjectAlternativeNames();
            QVERIFY(names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
            QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
        } else {
            // Kept, so a client that accepted it once sees the same certificate again.
            QCOMPARE(certificate, first);
            // The second run logs no generation at all.
            QVERIFY(!service.log().contains(QStringLiteral("generated")));
        }

        // The server really presents it, and a client that does not know it is told the
        // certificate is self-signed.
        QSslSocket socket;
        QList<QSslError> errors;
        // Records the errors the client sees and accepts them anyway, so the handshake completes
        // and the presented certificate can be read.
        connect(&socket, &QSslSocket::sslErrors, &socket, [&](const QList<QSslError> &list) {
            errors = list;
            socket.ignoreSslErrors();
        });
        socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(service.port()));
        QVERIFY2(socket.waitForEncrypted(10000), qPrintable(socket.errorString()));
        // Compared with the first run's certificate in both runs.
        QCOMPARE(socket.peerCertificate(), first);
        QVERIFY(!errors.isEmpty());
        // The first error the client reports is that the certificate is self-signed.
        QCOMPARE(errors.constFirst().error(), QSslError::SelfSignedCertificate);
    }
}

void tst_Service::tlsOfToday_data()
{
    // Arguments for an openssl s_client connection, and whether the service must complete the
    // handshake.
    QTest::addColumn<QStringList>("client");
    QTest::addColumn<bool>("accepted");
    // The client's own floor is lowered, so that a refusal is the service's.
    const QString anyCipher = QStringLiteral("DEFAULT@SECLEVEL=0");
    QTest::addRow("TLS 1.0") << QStringList{QStringLiteral("-tls1"),
                                            QStringLiteral("-cipher"),
                                            anyCipher}
                             << false;
    QTest::addRow("TLS 1.1") << QStringList{QStringLiteral("-tls1_1"),
                                            QStringLiteral("-cipher"),
                                            anyCipher}
                             << false;
    // CBC suites with SHA-1, offered at security level 0. The service must refuse them.
    QTest::addRow("TLS 1.2, CBC with SHA-1")
        << QStringList{QStringLiteral("-tls1_2"),
                       QStringLiteral("-cipher"),
                       QStringLiteral(
                           "ECDHE-ECDSA-AES256-SHA:ECDHE-RSA-AES256-SHA:AES256-SHA:@SECLEVEL=0")}
        << false;
    // GCM suites without an ephemeral key exchange, so without forward secrecy. They are refused
    // even over TLS 1.2.
    QTest::addRow("TLS 1.2, RSA key exchange")
        << QStringList{QStringLiteral("-tls1_2"),
                       QStringLiteral("-cipher"),
                       QStringLiteral("AES256-GCM-SHA384:AES128-GCM-SHA256")}
        << false;
    // The client's default TLS 1.2 offer, which includes suites the service accepts.
    QTest::addRow("TLS 1.2, AEAD with forward secrecy")
        << QStringList{QStringLiteral("-tls1_2")} << true;
    QTest::addRow("TLS 1.3") << QStringList{QStringLiteral("-tls1_3")} << true;
}

// TLS as today's guidance has it: 1.2 and 1.3 only, AEAD suites with forward secrecy.
void tst_Service::tlsOfToday()
{
    // Runs openssl s_client against the shared service's port with the row's arguments. The
    // session line it prints shows the cipher; "(NONE)" means the handshake failed.
    QFETCH(QStringList, client);
    QFETCH(bool, accepted);
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // Skips only this test when the openssl program is not installed.
    if (openssl.isEmpty())
        QSKIP("No openssl program to speak TLS with.");
    QProcess handshake;
    handshake.start(openssl,
                    QStringList{QStringLiteral("s_client"),
                                QStringLiteral("-connect"),
                                QStringLiteral("127.0.0.1:%1").arg(m_service.port())}
                        + client);
    QVERIFY(handshake.waitForStarted());
    // s_client reads commands from standard input. Closing it makes s_client quit once the
    // handshake is over, whatever the result.
    handshake.closeWriteChannel();
    QVERIFY(handshake.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(handshake.readAllStandardOutput());
    static const QRegularExpression cipher(QStringLiteral("New, (\\S+), Cipher is (\\S+)"));
    const QRegularExpressionMatch match = cipher.match(output);
    // s_client prints this line after a failed handshake as well, so a missing line means the
    // program did not get that far.
    QVERIFY2(match.hasMatch(), qPrintable(output));
    // A real cipher name means the service completed the handshake.
    QCOMPARE(match.captured(2) != QLatin1String("(NONE)"), accepted);
}

// A QCoreApplication main: the tests need an event loop for networking and processes, but no GUI.
QTEST_GUILESS_MAIN(tst_Service)
#include "tst_service.moc"
