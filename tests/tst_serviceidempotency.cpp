// The local service files one request per Idempotency-Key: a repeat, two copies at once and a
// copy after a restart are answered with the first one's "OK <id>" and store nothing; a key
// that is not a UUID is refused; a request without a key is filed as before.

#include "tests/helpers/czpserviceprocess.h"
#include "tests/helpers/czptlstestserver.h"
#include "transmit/zpservicerequest.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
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

#include <algorithm>
#include <memory>

namespace {

constexpr int answerTimeout = 30000;
// Eight keyed requests of 4 MiB each at once, uploads over loopback included; on the development
// machine they take about 0.4 s.
constexpr int eightAtOnceMs = 2000;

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
    void keyOfAnotherRequestIsRefused_data();
    void keyOfAnotherRequestIsRefused();
    void repeatIsAnsweredBeforeItsArchive();
    void keyOfAFilingThatDiedIsDiscarded();
    void lockHeldElsewhereTurnsAway();
    void costDoesNotGrowWithKeys();
    void fullKeyStoreTurnsAway();

private:
    bool startService(const QStringList &more = QStringList());
    QNetworkReply *post(const QByteArray &key,
                        const QString &change = QString(),
                        const QByteArray &zip = QByteArray());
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

bool tst_ServiceIdempotency::startService(const QStringList &more)
{
    m_service = std::make_unique<CzpServiceProcess>();
    QString error;
    const QStringList arguments = QStringList{QStringLiteral("--cert"),
                                              m_pki.serverCertificateFile(),
                                              QStringLiteral("--key"),
                                              m_pki.serverKeyFile(),
                                              QStringLiteral("--spool"),
                                              m_dir->filePath(QStringLiteral("spool")),
                                              // Its clients all run on this machine.
                                              QStringLiteral("--max-queued-per-address"),
                                              QStringLiteral("64")}
                                  + more;
    const bool started
        = m_service->start(m_dir->filePath(QStringLiteral("data")), arguments, &error);
    if (!started)
        qWarning("%s", qPrintable(error));
    return started;
}

// change names the one thing that differs from the standard request: "subject", "problem",
// "ticket", "email" (in the body and the address alike), "page", "version" or "name".
QNetworkReply *
tst_ServiceIdempotency::post(const QByteArray &key, const QString &change, const QByteArray &zip)
{
    auto archive = std::make_unique<QFile>(m_dir->filePath(
        QStringLiteral("archive-%1.zip").arg(QRandomGenerator::global()->generate())));
    archive->open(QIODevice::ReadWrite);
    archive->write(zip.isNull() ? m_zip : zip);
    archive->seek(0);
    SzpSupportRequestFields fields;
    fields.email = change == QLatin1String("email") ? QStringLiteral("k.mueller@example.com")
                                                    : QStringLiteral("j.mueller@example.com");
    fields.subject = change == QLatin1String("subject") ? QStringLiteral("Scanner stopped")
                                                        : QStringLiteral("Scanner stops");
    fields.problem = change == QLatin1String("problem") ? QStringLiteral("After the final scan.")
                                                        : QStringLiteral("After the preview scan.");
    if (change == QLatin1String("ticket"))
        fields.ticket = QStringLiteral("4711");
    QHttpMultiPart *body = buildMultipartBody(fields, archive.release());
    QUrl url(
        QStringLiteral("https://%1/zp-service/%2.html")
            .arg(m_service->hostAndPort(),
                 change == QLatin1String("page") ? QStringLiteral("de") : QStringLiteral("en")));
    url.setQuery(QStringLiteral("action=jump&jp=getsupport&os=Linux12.0__64&version=%1"
                                "&email=%2&name=%3&appid=qzc")
                     .arg(change == QLatin1String("version") ? QStringLiteral("9.1.8")
                                                             : QStringLiteral("9.1.7"),
                          fields.email,
                          change == QLatin1String("name") ? QStringLiteral("Jo") : QString()));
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

void tst_ServiceIdempotency::keyOfAnotherRequestIsRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("upperCase");
    for (const char *change : {"subject", "problem", "ticket", "email", "page", "version", "name"})
        QTest::addRow("other %s", change) << QString::fromLatin1(change) << false;
    QTest::addRow("other subject, key in capitals") << QStringLiteral("subject") << true;
}

// A key answers only for the request it was first sent with: the same key with anything else
// the user sent is refused, and nothing of it is filed.
void tst_ServiceIdempotency::keyOfAnotherRequestIsRefused()
{
    QFETCH(QString, change);
    QFETCH(bool, upperCase);
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QString id = requestIdOf(answerOf(post(key)));
    QVERIFY(!id.isEmpty());

    const Answer other = answerOf(post(upperCase ? key.toUpper() : key, change));
    QCOMPARE(other.status, 422);
    QCOMPARE(other.body, QByteArray("ERROR the Idempotency-Key was used for another request\n"));
    QCOMPARE(storedRequests(), QStringList{id});
    // The first request's copies are still answered with its number.
    QCOMPARE(requestIdOf(answerOf(post(key))), id);
}

// A copy of a filed request is answered from its key before its archive is looked at: every
// attempt builds its archive afresh, and a copy's need not even be sound.
void tst_ServiceIdempotency::repeatIsAnsweredBeforeItsArchive()
{
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QString id = requestIdOf(answerOf(post(key)));
    QVERIFY(!id.isEmpty());
    const Answer repeat = answerOf(post(key, QString(), QByteArray(5000, 'x')));
    QCOMPARE(repeat.status, 200);
    QCOMPARE(requestIdOf(repeat), id);
    // Without the key the same broken archive is refused.
    QCOMPARE(answerOf(post(QByteArray(), QString(), QByteArray(5000, 'x'))).status, 422);
    QCOMPARE(storedRequests(), QStringList{id});
}

// A service killed between recording a key and filing its request leaves the key pending and
// no request: the next copy is filed, not answered with a number that names nothing.
void tst_ServiceIdempotency::keyOfAFilingThatDiedIsDiscarded()
{
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QString keys = m_dir->filePath(QStringLiteral("spool/.keys"));
    QVERIFY(QDir().mkpath(keys));
    QFile pending(keys + QLatin1Char('/') + QString::fromLatin1(key));
    QVERIFY(pending.open(QIODevice::WriteOnly));
    pending.write("20261213T000000Z-0123456789ab "
                  + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + ' '
                  + QByteArray(64, 'a') + " pending\n");
    pending.close();
    QVERIFY(pending.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    const Answer answer = answerOf(post(key));
    QCOMPARE(answer.status, 200);
    const QString id = requestIdOf(answer);
    QVERIFY(!id.isEmpty());
    QVERIFY(id != QLatin1String("20261213T000000Z-0123456789ab"));
    QCOMPARE(storedRequests(), QStringList{id});
    QCOMPARE(requestIdOf(answerOf(post(key))), id);
}

// Whoever holds the key store's lock (another program too) makes a keyed request wait a
// bounded time, then turns it away with 503 and a log line that names the lock.
void tst_ServiceIdempotency::lockHeldElsewhereTurnsAway()
{
    const QString keys = m_dir->filePath(QStringLiteral("spool/.keys"));
    QVERIFY(QDir().mkpath(keys));
    QFile::setPermissions(keys,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess holder;
    holder.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 {QStringLiteral("-c"),
                  QStringLiteral("import fcntl, sys, time\n"
                                 "lock = open(sys.argv[1], 'a')\n"
                                 "fcntl.flock(lock, fcntl.LOCK_EX)\n"
                                 "print('held', flush=True)\n"
                                 "time.sleep(120)\n"),
                  keys + QStringLiteral("/.lock")});
    QVERIFY(holder.waitForReadyRead(answerTimeout));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    QElapsedTimer clock;
    clock.start();
    const Answer busy = answerOf(post(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)));
    QCOMPARE(busy.status, 503);
    QVERIFY2(busy.body.startsWith("ERROR "), busy.body.constData());
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(m_service->log().contains(QStringLiteral("/.lock was not free within")));
    QCOMPARE(storedRequests(), QStringList());
    // A request without a key does not wait for the lock.
    QCOMPARE(answerOf(post(QByteArray())).status, 200);

    holder.kill();
    holder.waitForFinished();
    QCOMPARE(answerOf(post(QUuid::createUuid().toByteArray(QUuid::WithoutBraces))).status, 200);
}

// A keyed request costs the same with a few keys kept and with many: nothing is scanned on the
// request's way. ZP_KEY_COUNT=100000 runs the large store by hand; the suite uses 20,000.
void tst_ServiceIdempotency::costDoesNotGrowWithKeys()
{
    const int many = qEnvironmentVariableIsSet("ZP_KEY_COUNT")
                         ? qEnvironmentVariableIntValue("ZP_KEY_COUNT")
                         : 20000;
    const auto medianMs = [this] {
        QList<qint64> times;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer clock;
            clock.start();
            const Answer answer
                = answerOf(post(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)));
            if (answer.status != 200)
                return qint64(-1);
            times.append(clock.elapsed());
        }
        std::sort(times.begin(), times.end());
        return times.at(times.size() / 2);
    };
    const qint64 fewMs = medianMs();

    // Keys of other requests, filed within the week, as the service writes them.
    m_service->stop();
    const QDir keys(m_dir->filePath(QStringLiteral("spool/.keys")));
    const QByteArray line = "20261213T000000Z-0123456789ab "
                            + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + ' '
                            + QByteArray(64, 'e') + '\n';
    for (int i = 0; i < many; ++i) {
        QFile record(keys.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write(line);
    }
    QVERIFY(startService());
    const qint64 manyMs = medianMs();
    qInfo("a keyed request: %lld ms with 7 keys kept, %lld ms with %d more",
          static_cast<long long>(fewMs),
          static_cast<long long>(manyMs),
          many);
    QVERIFY(fewMs >= 0 && manyMs >= 0);
    QVERIFY2(manyMs * 10 < fewMs * 12 + 500, qPrintable(QString::number(manyMs)));

    // Eight at once, each under a key of its own.
    QElapsedTimer clock;
    clock.start();
    QList<QNetworkReply *> replies;
    for (int i = 0; i < 8; ++i)
        replies.append(post(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)));
    for (QNetworkReply *reply : std::as_const(replies))
        QCOMPARE(answerOf(reply).status, 200);
    const qint64 eightMs = clock.elapsed();
    qInfo("eight keyed requests at once: %lld ms", static_cast<long long>(eightMs));
    QVERIFY2(eightMs < eightAtOnceMs, qPrintable(QString::number(eightMs)));
}

// At its cap of keys the store takes no more: a keyed request is turned away with 503 and a log
// line rather than filed without its key; a request without a key is filed as ever.
void tst_ServiceIdempotency::fullKeyStoreTurnsAway()
{
    m_service->stop();
    QVERIFY(startService({QStringLiteral("--max-keys"), QStringLiteral("2")}));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(answerOf(post(QUuid::createUuid().toByteArray(QUuid::WithoutBraces))).status, 200);
    const Answer full = answerOf(post(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)));
    QCOMPARE(full.status, 503);
    QTRY_VERIFY(m_service->log().contains(QStringLiteral("the key store holds its most keys (2)")));
    QCOMPARE(answerOf(post(QByteArray())).status, 200);
    QCOMPARE(storedRequests().size(), 3);
}

QTEST_GUILESS_MAIN(tst_ServiceIdempotency)

#include "tst_serviceidempotency.moc"
