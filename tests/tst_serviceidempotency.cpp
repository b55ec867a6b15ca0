// The local service files one request per Idempotency-Key: a repeat, two copies at once and a
// copy after a restart are answered with the first one's "OK <id>" and store nothing; a key
// that is not a UUID is refused; a request without a key is filed as before.

#include "tests/helpers/czpserviceprocess.h"
#include "tests/helpers/czptlstestserver.h"
#include "transmit/zpservicerequest.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

constexpr int answerTimeout = 30000;

struct Answer
{
    int status = 0;
    QByteArray body;
};

// A stored zip of one entry of size bytes, written by Python's zipfile.
QByteArray makeZip(int size)
{
    QProcess python;
    python.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 {QStringLiteral("-c"),
                  QStringLiteral("import io, os, sys, zipfile\n"
                                 "buffer = io.BytesIO()\n"
                                 "with zipfile.ZipFile(buffer, 'w', zipfile.ZIP_STORED) as z:\n"
                                 "    z.writestr('ZP9/LogFiles/LogFile.txt', os.urandom(%1))\n"
                                 "sys.stdout.buffer.write(buffer.getvalue())\n")
                      .arg(size)});
    python.waitForFinished(answerTimeout);
    return python.readAllStandardOutput();
}

Answer answerOf(QNetworkReply *reply)
{
    if (!reply->isFinished())
        QSignalSpy(reply, &QNetworkReply::finished).wait(answerTimeout);
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    return answer;
}

QString requestIdOf(const Answer &answer)
{
    static const QRegularExpression ok(QStringLiteral("^OK (\\S+)\n$"));
    return ok.match(QString::fromUtf8(answer.body)).captured(1);
}

} // namespace

class tst_ServiceIdempotency final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void repeatIsAnsweredWithFirstId();
    void concurrentPairFilesOnce();
    void restartKeepsKeys();
    void keyThatIsNotUuidIsRefused_data();
    void keyThatIsNotUuidIsRefused();

private:
    bool startService();
    QNetworkReply *post(const QByteArray &key);
    QStringList storedRequests() const;

    CzpTestPki m_pki;
    std::unique_ptr<CzpTrustTestCa> m_trust;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CzpServiceProcess> m_service;
    QNetworkAccessManager *m_manager = nullptr;
    QByteArray m_zip;
};

void tst_ServiceIdempotency::initTestCase()
{
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QString error;
    QVERIFY2(m_pki.create(&error), qPrintable(error));
    m_trust = std::make_unique<CzpTrustTestCa>(m_pki.caCertificate());
    // Large enough that two uploads at once overlap on the service's threads.
    m_zip = makeZip(4 << 20);
    QVERIFY(m_zip.size() > (4 << 20));
}

void tst_ServiceIdempotency::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(startService());
    m_manager = new QNetworkAccessManager(this);
}

void tst_ServiceIdempotency::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
    m_service.reset();
    m_dir.reset();
}

bool tst_ServiceIdempotency::startService()
{
    m_service = std::make_unique<CzpServiceProcess>();
    QString error;
    const bool started = m_service->start(m_dir->filePath(QStringLiteral("data")),
                                          {QStringLiteral("--cert"),
                                           m_pki.serverCertificateFile(),
                                           QStringLiteral("--key"),
                                           m_pki.serverKeyFile(),
                                           QStringLiteral("--spool"),
                                           m_dir->filePath(QStringLiteral("spool"))},
                                          &error);
    if (!started)
        qWarning("%s", qPrintable(error));
    return started;
}

QNetworkReply *tst_ServiceIdempotency::post(const QByteArray &key)
{
    auto archive = std::make_unique<QFile>(m_dir->filePath(
        QStringLiteral("archive-%1.zip").arg(QRandomGenerator::global()->generate())));
    archive->open(QIODevice::ReadWrite);
    archive->write(m_zip);
    archive->seek(0);
    SzpSupportRequestFields fields;
    fields.email = QStringLiteral("j.mueller@example.com");
    fields.subject = QStringLiteral("Scanner stops");
    fields.problem = QStringLiteral("After the preview scan.");
    QHttpMultiPart *body = buildMultipartBody(fields, archive.release());
    QUrl url(QStringLiteral("https://%1/zp-service/en.html").arg(m_service->hostAndPort()));
    url.setQuery(QStringLiteral("action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7"
                                "&email=j.mueller@example.com&name=&appid=qzc"));
    QNetworkRequest request(url);
    if (!key.isNull())
        request.setRawHeader("Idempotency-Key", key);
    QNetworkReply *reply = m_manager->post(request, body);
    body->setParent(reply);
    return reply;
}

QStringList tst_ServiceIdempotency::storedRequests() const
{
    return QDir(m_dir->filePath(QStringLiteral("spool")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

void tst_ServiceIdempotency::repeatIsAnsweredWithFirstId()
{
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const Answer first = answerOf(post(key));
    QCOMPARE(first.status, 200);
    const QString id = requestIdOf(first);
    QVERIFY2(!id.isEmpty(), first.body.constData());

    // The same UUID in capitals is the same key.
    for (const QByteArray &again : {key, key.toUpper()}) {
        const Answer repeat = answerOf(post(again));
        QCOMPARE(repeat.status, 200);
        QCOMPARE(requestIdOf(repeat), id);
    }
    QCOMPARE(storedRequests(), QStringList{id});
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("spool/.keys/"))
                              + QString::fromLatin1(key)));

    // Without a key, and with another key, a request is a request of its own.
    QVERIFY(!requestIdOf(answerOf(post(QByteArray()))).isEmpty());
    QVERIFY(!requestIdOf(answerOf(post(QUuid::createUuid().toByteArray(QUuid::WithoutBraces))))
                 .isEmpty());
    QCOMPARE(storedRequests().size(), 3);
}

void tst_ServiceIdempotency::concurrentPairFilesOnce()
{
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // Two connections of one manager, both uploading at once.
    QNetworkReply *first = post(key);
    QNetworkReply *second = post(key);
    const Answer a = answerOf(first);
    const Answer b = answerOf(second);
    QCOMPARE(a.status, 200);
    QCOMPARE(b.status, 200);
    QVERIFY2(!requestIdOf(a).isEmpty(), a.body.constData());
    QCOMPARE(requestIdOf(b), requestIdOf(a));
    QCOMPARE(storedRequests(), QStringList{requestIdOf(a)});
    // The copy that stored nothing leaves nothing behind either, once its connection is done.
    QTRY_COMPARE(QDir(m_dir->filePath(QStringLiteral("spool/.incoming")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
}

void tst_ServiceIdempotency::restartKeepsKeys()
{
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QString id = requestIdOf(answerOf(post(key)));
    QVERIFY(!id.isEmpty());

    m_service->stop();
    QVERIFY(startService());
    const Answer again = answerOf(post(key));
    QCOMPARE(again.status, 200);
    QCOMPARE(requestIdOf(again), id);
    QCOMPARE(storedRequests(), QStringList{id});
}

void tst_ServiceIdempotency::keyThatIsNotUuidIsRefused_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addRow("36 characters, not hex") << QByteArray("zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz");
    QTest::addRow("word") << QByteArray("retry-1");
    QTest::addRow("braces") << QByteArray("{3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d}");
    QTest::addRow("path") << QByteArray("../../../../../../../../../../../etc/pas");
    QTest::addRow("too long") << QByteArray("3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d0");
}

void tst_ServiceIdempotency::keyThatIsNotUuidIsRefused()
{
    QFETCH(QByteArray, key);
    const Answer answer = answerOf(post(key));
    QCOMPARE(answer.status, 400);
    QVERIFY2(answer.body.startsWith("ERROR "), answer.body.constData());
    QCOMPARE(storedRequests(), QStringList());
}

QTEST_GUILESS_MAIN(tst_ServiceIdempotency)

#include "tst_serviceidempotency.moc"
