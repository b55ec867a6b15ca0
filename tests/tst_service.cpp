// The local support service, run as its own process and spoken to over TLS on loopback.

#include "tests/support/zpserviceprocess.h"
#include "tests/support/zptlstestserver.h"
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

namespace {

struct FormPart
{
    QByteArray name;
    QByteArray content;
    QByteArray filename; // empty: a text field
    QByteArray contentType = "text/plain";
};
using FormParts = QList<FormPart>;

constexpr int maxBytes = 256 * 1024;

// A zip archive written by Python's zipfile; stored entries so that the tests can damage
// entry data at a known offset.
QByteArray makeZip(const QList<QPair<QString, QByteArray>> &entries)
{
    QJsonArray list;
    for (const auto &entry : entries) {
        list.append(QJsonArray{entry.first, QString::fromLatin1(entry.second.toBase64())});
    }
    QProcess python;
    python.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 {QStringLiteral("-c"),
                  QStringLiteral("import base64, io, json, sys, zipfile\n"
                                 "buffer = io.BytesIO()\n"
                                 "with zipfile.ZipFile(buffer, 'w', zipfile.ZIP_STORED) as z:\n"
                                 "    for name, data in json.load(sys.stdin):\n"
                                 "        z.writestr(name, base64.b64decode(data))\n"
                                 "sys.stdout.buffer.write(buffer.getvalue())\n")});
    python.write(QJsonDocument(list).toJson());
    python.closeWriteChannel();
    python.waitForFinished(30000);
    return python.readAllStandardOutput();
}

const QByteArray &validZip()
{
    static const QByteArray zip = makeZip(
        {{QStringLiteral("ZP9/LogFiles/LogFile.txt"), QByteArray("log line\n").repeated(20)},
         {QStringLiteral("ZP9/Preferences/view.xml"), QByteArray("<view/>")}});
    return zip;
}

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

FormParts without(const char *name)
{
    FormParts parts = standardParts();
    parts.removeIf([name](const FormPart &part) { return part.name == name; });
    return parts;
}

FormParts replaced(const char *name, const QByteArray &content)
{
    FormParts parts = standardParts();
    for (FormPart &part : parts) {
        if (part.name == name)
            part.content = content;
    }
    return parts;
}

QHttpMultiPart *multipart(const FormParts &parts)
{
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormPart &part : parts) {
        QHttpPart httpPart;
        httpPart.setRawHeader("Content-Type", part.contentType);
        QByteArray disposition = "form-data; name=\"" + part.name + '"';
        if (!part.filename.isEmpty())
            disposition += "; filename=\"" + part.filename + '"';
        httpPart.setRawHeader("Content-Disposition", disposition);
        httpPart.setBody(part.content);
        body->append(httpPart);
    }
    return body;
}

const QString standardQuery = QStringLiteral(
    "action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7&email=someone@example.com"
    "&name=J%C3%BCrgen%20M%C3%BCller&appid=qzc");

struct Answer
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

Answer waitForAnswer(QNetworkReply *reply)
{
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(30000);
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.error = reply->error();
    return answer;
}

} // namespace

Q_DECLARE_METATYPE(FormParts)

class tst_Service final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void acceptedRequestIsStoredWhole();
    void refusedRequests_data();
    void refusedRequests();
    void unknownPathsAndMethods();
    void servesClientsAtOnce();
    void generatesAndKeepsSelfSignedCertificate();

private:
    QUrl serviceUrl(const QString &path, const QString &query = standardQuery) const;
    QStringList storedRequests() const;
    QStringList incomingLeftovers() const;
    Answer post(const QUrl &url, const FormParts &parts);

    ZpTestPki m_pki;
    std::unique_ptr<ZpTrustTestCa> m_trust;
    QTemporaryDir m_dir;
    ZpServiceProcess m_service;
    QNetworkAccessManager *m_manager = nullptr;
};

void tst_Service::initTestCase()
{
    if (ZpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_pki.create(&error), qPrintable(error));
    m_trust = std::make_unique<ZpTrustTestCa>(m_pki.caCertificate());
    QVERIFY2(m_service.start(m_dir.filePath(QStringLiteral("data")),
                             {QStringLiteral("--cert"),
                              m_pki.serverCertificateFile(),
                              QStringLiteral("--key"),
                              m_pki.serverKeyFile(),
                              QStringLiteral("--spool"),
                              m_dir.filePath(QStringLiteral("spool")),
                              QStringLiteral("--max-bytes"),
                              QString::number(maxBytes)},
                             &error),
             qPrintable(error));
    m_manager = new QNetworkAccessManager(this);
}

void tst_Service::cleanupTestCase()
{
    m_service.stop();
    m_trust.reset();
}

QUrl tst_Service::serviceUrl(const QString &path, const QString &query) const
{
    QUrl url(QStringLiteral("https://%1%2").arg(m_service.hostAndPort(), path));
    url.setQuery(query, QUrl::TolerantMode);
    return url;
}

QStringList tst_Service::storedRequests() const
{
    return QDir(m_dir.filePath(QStringLiteral("spool")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList tst_Service::incomingLeftovers() const
{
    return QDir(m_dir.filePath(QStringLiteral("spool/.incoming")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

Answer tst_Service::post(const QUrl &url, const FormParts &parts)
{
    QHttpMultiPart *body = multipart(parts);
    QNetworkReply *reply = m_manager->post(QNetworkRequest(url), body);
    body->setParent(reply);
    const Answer answer = waitForAnswer(reply);
    reply->deleteLater();
    return answer;
}

// The tool's own request, made by its own body builder, filed in one folder of the spool.
void tst_Service::acceptedRequestIsStoredWhole()
{
    QTemporaryDir archiveDir;
    QVERIFY(archiveDir.isValid());
    auto archive = std::make_unique<QFile>(archiveDir.filePath(QStringLiteral("archive.zip")));
    QVERIFY(archive->open(QIODevice::WriteOnly));
    archive->write(validZip());
    archive->close();
    QVERIFY(archive->open(QIODevice::ReadOnly));

    SzpSupportRequestFields fields;
    fields.email = QStringLiteral("j.mueller@example.com");
    fields.ticket = QStringLiteral("4711");
    fields.subject = QStringLiteral("Scanner \u00fcberhitzt \"sofort\"");
    fields.problem = QStringLiteral("Line one\nTab\there \\ and \u20ac\n");
    QHttpMultiPart *body = buildMultipartBody(fields, archive.release());

    const QStringList before = storedRequests();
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
    static const QRegularExpression okPattern(QStringLiteral("^OK (\\S+)\n$"));
    const QRegularExpressionMatch ok = okPattern.match(QString::fromUtf8(answer.body));
    QVERIFY2(ok.hasMatch(), answer.body.constData());
    const QString id = ok.captured(1);

    QStringList added = storedRequests();
    for (const QString &old : before)
        added.removeOne(old);
    QCOMPARE(added, QStringList{id});
    QVERIFY(incomingLeftovers().isEmpty());

    const QDir stored(m_dir.filePath(QStringLiteral("spool/") + id));
    QCOMPARE(stored.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("archive.zip"), QStringLiteral("request.json")}));
    QFile storedArchive(stored.filePath(QStringLiteral("archive.zip")));
    QVERIFY(storedArchive.open(QIODevice::ReadOnly));
    QCOMPARE(storedArchive.readAll(), validZip());

    QFile json(stored.filePath(QStringLiteral("request.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QJsonParseError parseError;
    const QJsonObject record = QJsonDocument::fromJson(json.readAll(), &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);

    QCOMPARE(record.value(QStringLiteral("id")).toString(), id);
    QCOMPARE(record.value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    QVERIFY(QDateTime::fromString(record.value(QStringLiteral("received")).toString(), Qt::ISODate)
                .isValid());
    QCOMPARE(record.value(QStringLiteral("client")).toObject().value(QStringLiteral("address")),
             QJsonValue(QStringLiteral("127.0.0.1")));

    const QJsonObject query = record.value(QStringLiteral("query")).toObject();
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
    QCOMPARE(archiveRecord.value(QStringLiteral("bytes")).toInteger(), validZip().size());
    QStringList entryNames;
    const QJsonArray entries = archiveRecord.value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &entry : entries)
        entryNames.append(entry.toObject().value(QStringLiteral("name")).toString());
    QCOMPARE(entryNames,
             (QStringList{QStringLiteral("ZP9/LogFiles/LogFile.txt"),
                          QStringLiteral("ZP9/Preferences/view.xml")}));
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("size")).toInteger(), 180);

    // One log line for the request, ending in the answer.
    const QRegularExpression logLine(
        QStringLiteral("\"POST /zp-service/de\\.html\" 200 \\d+ OK %1\n")
            .arg(QRegularExpression::escape(id)));
    QTRY_VERIFY2(m_service.log().contains(logLine), qPrintable(m_service.log()));
}

void tst_Service::refusedRequests_data()
{
    QTest::addColumn<FormParts>("parts");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");

    for (const char *name : {"email", "ticket", "subject", "problem", "standalone", "zip"}) {
        QTest::addRow("missing %s", name)
            << without(name) << standardQuery << 400
            << QStringLiteral("missing part \"%1\"").arg(QLatin1String(name));
    }
    FormParts twice = standardParts();
    twice.append({"subject", "again", {}});
    QTest::addRow("repeated part")
        << twice << standardQuery << 400 << QStringLiteral("repeated part \"subject\"");
    FormParts extra = standardParts();
    extra.append({"comment", "hello", {}});
    QTest::addRow("unexpected part")
        << extra << standardQuery << 400 << QStringLiteral("unexpected part \"comment\"");
    FormParts zipAsText = standardParts();
    zipAsText.last().filename.clear();
    QTest::addRow("archive not a file")
        << zipAsText << standardQuery << 400 << QStringLiteral("\"zip\" must be a file");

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

    QTest::addRow("archive not a zip") << replaced("zip", QByteArray(2000, 'x')) << standardQuery
                                       << 422 << QStringLiteral("not a readable zip file");
    QTest::addRow("archive truncated")
        << replaced("zip", validZip().left(validZip().size() - 30)) << standardQuery << 422
        << QStringLiteral("not a readable zip file");
    QByteArray damaged = validZip();
    // Inside the first entry's data (30-byte local header plus the 24-byte name): the
    // directory stays intact, only the CRC check can notice.
    damaged[30 + 24 + 5] = char(damaged.at(30 + 24 + 5) ^ 0x55);
    QTest::addRow("archive with wrong checksum") << replaced("zip", damaged) << standardQuery << 422
                                                 << QStringLiteral("not a readable zip file");
    QTest::addRow("archive without entries")
        << replaced("zip", makeZip({})) << standardQuery << 422 << QStringLiteral("holds no files");

    QTest::addRow("oversize body") << replaced("zip", QByteArray(maxBytes + 1, 'z'))
                                   << standardQuery << 413 << QStringLiteral("larger than");
    QTest::addRow("wrong page")
        << standardParts()
        << QString(standardQuery).replace(QStringLiteral("appid=qzc"), QStringLiteral("appid=web"))
        << 400 << QStringLiteral("unknown page");
    QTest::addRow("query field missing")
        << standardParts() << QString(standardQuery).remove(QStringLiteral("&version=9.1.7")) << 400
        << QStringLiteral("missing query field \"version\"");
}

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
    const QRegularExpression logLine(
        QStringLiteral("\"POST /zp-service/en\\.html\" %1 \\d+ %2")
            .arg(status)
            .arg(QRegularExpression::escape(QString::fromUtf8(answer.body))));
    QTRY_VERIFY2(m_service.log().contains(logLine), qPrintable(m_service.log().right(300)));
}

void tst_Service::unknownPathsAndMethods()
{
    const QStringList before = storedRequests();

    Answer answer = post(serviceUrl(QStringLiteral("/zp-service/english.html")), standardParts());
    QCOMPARE(answer.status, 404);
    QVERIFY2(answer.body.startsWith("ERROR"), answer.body.constData());

    answer = post(serviceUrl(QStringLiteral("/upload")), standardParts());
    QCOMPARE(answer.status, 404);
    QVERIFY2(answer.body.startsWith("ERROR"), answer.body.constData());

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
    QSslSocket stalled;
    stalled.connectToHostEncrypted(QStringLiteral("localhost"), quint16(m_service.port()));
    QVERIFY2(stalled.waitForEncrypted(10000), qPrintable(stalled.errorString()));
    stalled.write("POST /zp-service/en.html?" + standardQuery.toLatin1()
                  + " HTTP/1.1\r\nHost: localhost\r\n"
                    "Content-Type: multipart/form-data; boundary=x\r\n"
                    "Content-Length: 100000\r\n\r\n--x\r\n");
    QVERIFY(stalled.waitForBytesWritten(5000));

    const QStringList before = storedRequests();
    QList<QNetworkReply *> replies;
    for (int i = 0; i < 4; ++i) {
        QHttpMultiPart *body = multipart(standardParts());
        // Separate managers, so that each request has a connection of its own.
        auto *manager = new QNetworkAccessManager(this);
        QNetworkReply *reply = manager->post(
            QNetworkRequest(serviceUrl(QStringLiteral("/zp-service/en.html"))), body);
        body->setParent(reply);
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
        reply->manager()->deleteLater();
    }
    // Well inside the service's read timeout, which is what would free a single worker.
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));

    ids.removeDuplicates();
    QCOMPARE(ids.size(), 4);
    QCOMPARE(storedRequests().size(), before.size() + 4);
}

void tst_Service::generatesAndKeepsSelfSignedCertificate()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("service-data"));
    const QString certificateFile = data + QStringLiteral("/localhost-cert.pem");
    const QString keyFile = data + QStringLiteral("/localhost-key.pem");

    QSslCertificate first;
    for (int run = 0; run < 2; ++run) {
        ZpServiceProcess service;
        QString error;
        QVERIFY2(service.start(data, {}, &error), qPrintable(error));

        QFile pem(certificateFile);
        QVERIFY(pem.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(pem.readAll(), QSsl::Pem);
        QVERIFY(!certificate.isNull());
        QCOMPARE(QFile::permissions(keyFile)
                     & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions());
        if (run == 0) {
            first = certificate;
            QVERIFY(service.log().contains(QStringLiteral("generated a self-signed certificate")));
            QCOMPARE(certificate.subjectInfo(QSslCertificate::CommonName),
                     QStringList{QStringLiteral("localhost")});
            QCOMPARE(certificate.issuerDisplayName(), certificate.subjectDisplayName());
            const auto names = certificate.subjectAlternativeNames();
            QVERIFY(names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
            QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
        } else {
            // Kept, so a client that accepted it once sees the same certificate again.
            QCOMPARE(certificate, first);
            QVERIFY(!service.log().contains(QStringLiteral("generated")));
        }

        // The server really presents it, and a client that does not know it is told the
        // certificate is self-signed.
        QSslSocket socket;
        QList<QSslError> errors;
        connect(&socket, &QSslSocket::sslErrors, &socket, [&](const QList<QSslError> &list) {
            errors = list;
            socket.ignoreSslErrors();
        });
        socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(service.port()));
        QVERIFY2(socket.waitForEncrypted(10000), qPrintable(socket.errorString()));
        QCOMPARE(socket.peerCertificate(), first);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.constFirst().error(), QSslError::SelfSignedCertificate);
    }
}

QTEST_GUILESS_MAIN(tst_Service)
#include "tst_service.moc"
