// The local support service under load and faults, run as its own process on loopback:
// many large requests at once, clients that go away in the middle of an upload, and the
// service killed while it writes a request.

#include "tests/helpers/czpservicefixture.h"
#include "tests/helpers/zpformbody.h"
#include "tests/helpers/zptesttimeouts.h"
#include "tests/helpers/zpzipbuilder.h"
#include "transmit/zpservicerequest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <array>
#include <memory>

namespace {

constexpr int loadClients = 32;
// The service answers before it logs and tidies up; a stray second folder or a leftover in
// .incoming would show up within this time.
constexpr int afterAnswerGrace = 200;
constexpr qint64 loadArchiveBytes = 5 * 1024 * 1024;

// Bytes that differ from client to client and do not compress.
QByteArray noise(quint64 seed, qint64 size)
{
    QByteArray out(size, Qt::Uninitialized);
    quint64 state = seed * 0x9E3779B97F4A7C15ull + 1;
    for (qint64 i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        out[i] = char(state >> 24);
    }
    return out;
}

// The kill of a round of keyed filings falls within this much time of their start.
constexpr int killWindowMs = 400;

// ---- what one client sends ------------------------------------------------------------------

struct ClientRequest
{
    SzpSupportRequestFields fields;
    QString name;
    QByteArray archive;
    QString archivePath;
};

ClientRequest makeClientRequest(const QDir &folder, int index, qint64 archiveBytes)
{
    ClientRequest client;
    client.fields.email = QStringLiteral("client%1@example.com").arg(index);
    client.fields.ticket = index % 2 ? QString::number(4700 + index) : QString();
    client.fields.subject = QStringLiteral("Load %1 \u00fcberall").arg(index);
    client.fields.problem
        = QStringLiteral("Client %1 of many.\nIt stops after the preview \u20ac.\n").arg(index);
    client.name = QStringLiteral("J\u00fcrgen %1").arg(index);
    const QByteArray log
        = QByteArrayLiteral("log line of client ") + QByteArray::number(index) + '\n';
    client.archive = zpStoredZip({{"ZP9/LogFiles/LogFile.txt", log.repeated(20)},
                                  {"ZP9/Screenshot/client-" + QByteArray::number(index) + ".bin",
                                   noise(quint64(index) + 1, archiveBytes - 1024)}});
    client.archivePath = folder.filePath(QStringLiteral("archive-%1.zip").arg(index));
    QFile file(client.archivePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(client.archive);
    return client;
}

// The tool's own way: the body from its builder with the archive file, the URL from its builder
// for a service host taken from the environment, one network manager per request.
QNetworkReply *
postAsTheTool(QObject *parent, const ClientRequest &client, const QByteArray &key = QByteArray())
{
    auto archive = std::make_unique<QFile>(client.archivePath);
    if (!archive->open(QIODevice::ReadOnly))
        return nullptr;
    QHttpMultiPart *body = buildMultipartBody(client.fields, archive.release());
    auto *manager = new QNetworkAccessManager(parent);
    QNetworkRequest request(buildServiceUrl({client.fields.email, client.name}));
    if (!key.isEmpty())
        request.setRawHeader("Idempotency-Key", key);
    QNetworkReply *reply = manager->post(request, body);
    body->setParent(reply);
    return reply;
}

// A service for clients that all run on this machine, which the tool is pointed at: each of
// them gets a place in the queue of archive checks, as clients on machines of their own would.
bool startForOneMachine(CzpServiceFixture &service, QString *error)
{
    if (!service.start({QStringLiteral("--max-queued-per-address"), QStringLiteral("64")}, error))
        return false;
    qputenv("SUPPORTCOURIER_SERVICE_HOST", service.hostAndPort().toUtf8());
    return true;
}

struct StoredRequest
{
    QString id;
    QJsonObject record;
    QByteArray archive;
    QStringList files;
};

StoredRequest readStored(const QDir &folder)
{
    StoredRequest stored;
    stored.id = folder.dirName();
    stored.files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QFile json(folder.filePath(QStringLiteral("request.json")));
    if (json.open(QIODevice::ReadOnly))
        stored.record = QJsonDocument::fromJson(json.readAll()).object();
    QFile archive(folder.filePath(QStringLiteral("archive.zip")));
    if (archive.open(QIODevice::ReadOnly))
        stored.archive = archive.readAll();
    return stored;
}

// Compares a stored request with what its client sent; empty when they agree.
QString differences(const StoredRequest &stored, const ClientRequest &client)
{
    QStringList problems;
    if (stored.files != QStringList{QStringLiteral("archive.zip"), QStringLiteral("request.json")})
        problems << QStringLiteral("files %1").arg(stored.files.join(QLatin1Char(',')));
    if (stored.record.value(QStringLiteral("id")).toString() != stored.id)
        problems << QStringLiteral("id in the record");
    const QJsonObject form = stored.record.value(QStringLiteral("form")).toObject();
    const QList<QPair<const char *, QString>> expectedForm{{"email", client.fields.email},
                                                           {"ticket", client.fields.ticket},
                                                           {"subject", client.fields.subject},
                                                           {"problem", client.fields.problem},
                                                           {"standalone", QStringLiteral("1")}};
    for (const auto &[key, value] : expectedForm) {
        if (form.value(QLatin1String(key)).toString() != value)
            problems << QStringLiteral("form field %1").arg(QLatin1String(key));
    }
    const QJsonObject query = stored.record.value(QStringLiteral("query")).toObject();
    if (query.value(QStringLiteral("email")).toString() != client.fields.email
        || query.value(QStringLiteral("name")).toString() != client.name) {
        problems << QStringLiteral("query");
    }
    const QJsonObject archive = stored.record.value(QStringLiteral("archive")).toObject();
    if (archive.value(QStringLiteral("bytes")).toInteger() != client.archive.size())
        problems << QStringLiteral("archive size in the record");
    if (archive.value(QStringLiteral("entries")).toArray().size() != 2)
        problems << QStringLiteral("archive entries in the record");
    if (stored.archive != client.archive)
        problems << QStringLiteral("archive bytes (%1 stored, %2 sent)")
                        .arg(stored.archive.size())
                        .arg(client.archive.size());
    return problems.join(QStringLiteral("; "));
}

// Waits until every reply has finished, or the deadline has passed.
bool waitForAll(const QList<QNetworkReply *> &replies, int deadlineMs)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto allDone = [&replies] {
        return std::all_of(replies.cbegin(), replies.cend(), [](QNetworkReply *reply) {
            return reply->isFinished();
        });
    };
    for (QNetworkReply *reply : replies) {
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
            if (allDone())
                loop.quit();
        });
    }
    if (allDone())
        return true;
    deadline.start(deadlineMs);
    loop.exec();
    return allDone();
}

// A raw multipart body of the six parts, the archive last.
QByteArray rawBody(const QByteArray &boundary, const QByteArray &archive)
{
    QByteArray body;
    const QList<QPair<QByteArray, QByteArray>> texts{{"email", "raw@example.com"},
                                                     {"ticket", ""},
                                                     {"subject", "Raw"},
                                                     {"problem", "Sent by hand."},
                                                     {"standalone", "1"}};
    for (const auto &[name, content] : texts) {
        body += "--" + boundary
                + "\r\nContent-Type: text/plain\r\n"
                  "Content-Disposition: form-data; name=\""
                + name + "\"\r\n\r\n" + content + "\r\n";
    }
    body += "--" + boundary
            + "\r\nContent-Type: application/zip\r\n"
              "Content-Disposition: form-data; name=\"zip\"; filename=\"archive.zip\"\r\n\r\n"
            + archive + "\r\n--" + boundary + "--\r\n";
    return body;
}

const QByteArray rawQuery = "action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7"
                            "&email=raw@example.com&name=Raw&appid=qzc";

} // namespace

class tst_ServiceLoad final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void manyLargeRequestsAtOnce();
    void clientGoesAwayMidUpload_data();
    void clientGoesAwayMidUpload();
    void killedWhileWritingLeavesNoHalfRequest();
    void keyedRequestsFiledOnceWhateverTheKill();
    void importBesideALiveUpload();

private:
    CzpServiceFixture m_service;
};

void tst_ServiceLoad::initTestCase()
{
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QString error;
    QVERIFY2(startForOneMachine(m_service, &error), qPrintable(error));
}

void tst_ServiceLoad::cleanupTestCase()
{
    m_service.stop();
    qunsetenv("SUPPORTCOURIER_SERVICE_HOST");
}

// Every client posts at the same moment, as the tool does; each request must be stored
// whole, in a folder of its own, with exactly what its client sent.
void tst_ServiceLoad::manyLargeRequestsAtOnce()
{
    QTemporaryDir archives;
    QVERIFY(archives.isValid());
    QList<ClientRequest> clients;
    for (int i = 0; i < loadClients; ++i)
        clients.append(makeClientRequest(QDir(archives.path()), i, loadArchiveBytes));

    qputenv("SUPPORTCOURIER_SERVICE_HOST", m_service.hostAndPort().toUtf8());
    const QStringList before = m_service.storedRequests();
    QObject owner;
    QList<QNetworkReply *> replies;
    QElapsedTimer clock;
    clock.start();
    for (const ClientRequest &client : clients) {
        QNetworkReply *reply = postAsTheTool(&owner, client);
        QVERIFY(reply);
        replies.append(reply);
    }
    QVERIFY2(waitForAll(replies, 50000), "not every request was answered in time");
    const qint64 elapsed = clock.elapsed();
    // About a second here. Connections kept open after their answer would each hold a worker
    // for the keep-alive time (5 s) while the others queue: a quarter of the clients at a
    // time, so 15 s and more.
    QVERIFY2(elapsed < 12000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));

    QHash<QString, int> clientOfId;
    for (int i = 0; i < loadClients; ++i) {
        QNetworkReply *reply = replies.at(i);
        const QByteArray body = reply->readAll();
        QVERIFY2(reply->error() == QNetworkReply::NoError,
                 qPrintable(QStringLiteral("client %1: %2").arg(i).arg(reply->errorString())));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY2(body.startsWith("OK ") && body.endsWith('\n'), body.constData());
        const QString id = QString::fromUtf8(body.mid(3).trimmed());
        QVERIFY2(!clientOfId.contains(id), qPrintable(QStringLiteral("id %1 given twice").arg(id)));
        clientOfId.insert(id, i);
    }

    QStringList added = m_service.storedRequests();
    for (const QString &old : before)
        added.removeOne(old);
    QCOMPARE(added.size(), loadClients);
    QCOMPARE(QSet<QString>(added.cbegin(), added.cend()),
             QSet<QString>(clientOfId.keyBegin(), clientOfId.keyEnd()));
    QVERIFY(m_service.incomingLeftovers().isEmpty());
    for (const QString &id : std::as_const(added)) {
        const StoredRequest stored = readStored(QDir(m_service.spool() + QLatin1Char('/') + id));
        const QString problems = differences(stored, clients.at(clientOfId.value(id)));
        QVERIFY2(problems.isEmpty(), qPrintable(id + QStringLiteral(": ") + problems));
    }
    qInfo("%d requests of %lld bytes at once: all stored whole in %lld ms",
          loadClients,
          static_cast<long long>(clients.constFirst().archive.size()),
          static_cast<long long>(elapsed));
}

void tst_ServiceLoad::clientGoesAwayMidUpload_data()
{
    QTest::addColumn<qint64>("sentBytes");
    QTest::addColumn<bool>("reset");

    // Positions in a body of some 2 MB: within the text parts, within the archive, and just
    // before the final boundary, each ended by an orderly close or by a reset.
    for (const bool reset : {false, true}) {
        const char *how = reset ? "reset" : "closed";
        QTest::addRow("%s in the text parts", how) << qint64(200) << reset;
        QTest::addRow("%s in the archive", how) << qint64(1024 * 1024) << reset;
        QTest::addRow("%s before the final boundary", how) << qint64(-20) << reset;
    }
}

// The service stores a request only once it has all of it; whatever arrived of an upload
// whose client went away leaves no trace in the spool, and the service goes on serving.
void tst_ServiceLoad::clientGoesAwayMidUpload()
{
    QFETCH(qint64, sentBytes);
    QFETCH(bool, reset);

    const QByteArray boundary = "loadtestboundary";
    const QByteArray body = rawBody(
        boundary, zpStoredZip({{"ZP9/LogFiles/LogFile.txt", noise(99, 2 * 1024 * 1024)}}));
    const qint64 sent = sentBytes >= 0 ? sentBytes : body.size() + sentBytes;
    const QStringList before = m_service.storedRequests();
    const int logLines = m_service.log().count(QLatin1Char('\n'));

    QSslSocket socket;
    socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(m_service.port()));
    QVERIFY2(socket.waitForEncrypted(10000), qPrintable(socket.errorString()));
    socket.write("POST /zp-service/en.html?" + rawQuery
                 + " HTTP/1.1\r\nHost: localhost\r\n"
                   "Content-Type: multipart/form-data; boundary="
                 + boundary + "\r\nContent-Length: " + QByteArray::number(body.size())
                 + "\r\n\r\n");
    socket.write(body.left(sent));
    while (socket.bytesToWrite() > 0)
        QVERIFY(socket.waitForBytesWritten(10000));
    if (reset)
        socket.abort();
    else
        socket.disconnectFromHost();

    // After an orderly close the service reads to the end, gives up and logs the request;
    // after a reset it cannot even answer, and says nothing. Either way nothing of the
    // upload may be left, also once the next client has been served.
    if (!reset) {
        QTRY_VERIFY_WITH_TIMEOUT(m_service.log().count(QLatin1Char('\n')) > logLines, 15000);
        QCOMPARE(m_service.storedRequests(), before);
        QVERIFY(m_service.incomingLeftovers().isEmpty());
    }

    // The service is still there for the next client.
    qputenv("SUPPORTCOURIER_SERVICE_HOST", m_service.hostAndPort().toUtf8());
    QTemporaryDir archives;
    QVERIFY(archives.isValid());
    const ClientRequest next = makeClientRequest(QDir(archives.path()), 1000, 64 * 1024);
    QObject owner;
    QNetworkReply *reply = postAsTheTool(&owner, next);
    QVERIFY(reply);
    QVERIFY(waitForAll({reply}, 20000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QByteArray answer = reply->readAll();
    QVERIFY2(answer.startsWith("OK "), answer.constData());
    const QString id = QString::fromUtf8(answer.mid(3).trimmed());
    QCOMPARE(differences(readStored(QDir(m_service.spool() + QLatin1Char('/') + id)), next),
             QString());
    QTest::qWait(afterAnswerGrace);
    QCOMPARE(m_service.storedRequests().size(), before.size() + 1);
    QVERIFY(m_service.incomingLeftovers().isEmpty());
}

// Killed outright while requests are being written: every request folder in sight is
// complete, before and after a restart, and the restart clears what was being assembled.
void tst_ServiceLoad::killedWhileWritingLeavesNoHalfRequest()
{
    QTemporaryDir archives;
    QVERIFY(archives.isValid());
    constexpr int clientCount = 16;
    QList<ClientRequest> clients;
    QHash<QString, int> clientOfEmail;
    for (int i = 0; i < clientCount; ++i) {
        clients.append(makeClientRequest(QDir(archives.path()), 2000 + i, loadArchiveBytes));
        clientOfEmail.insert(clients.constLast().fields.email, i);
    }

    // The kill lands the moment the first request becomes visible, with the others still
    // arriving or being written: a service that assembled requests in place would be caught
    // with that first one half written. Whether others were caught in the middle of being
    // written shows in what is left in assembly; a round that caught none (possible on a
    // busy machine) is run again, a few times at most.
    bool landedMidWrite = false;
    for (int round = 0; round < 5 && !landedMidWrite; ++round) {
        CzpServiceFixture service;
        const QString spool = service.spool();
        QString error;
        QVERIFY2(startForOneMachine(service, &error), qPrintable(error));

        QObject owner;
        QList<QNetworkReply *> replies;
        for (const ClientRequest &client : clients)
            replies.append(postAsTheTool(&owner, client));

        bool killed = false;
        QElapsedTimer clock;
        clock.start();
        QTimer watch;
        watch.setInterval(1);
        QEventLoop loop;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (clock.elapsed() > 40000) {
                loop.quit();
                return;
            }
            if (service.storedRequests().isEmpty())
                return;
            service.process().kill();
            killed = true;
            loop.quit();
        });
        watch.start();
        loop.exec();
        watch.stop();
        QVERIFY2(killed, "no request became visible in time");
        QVERIFY(service.process().waitForEnd(10000));
        QCOMPARE(service.process().exitStatus(), QProcess::CrashExit);

        const auto checkVisible = [&](const QStringList &folders) {
            for (const QString &id : folders) {
                const StoredRequest stored = readStored(QDir(spool + QLatin1Char('/') + id));
                const QString email = stored.record.value(QStringLiteral("form"))
                                          .toObject()
                                          .value(QStringLiteral("email"))
                                          .toString();
                QVERIFY2(clientOfEmail.contains(email),
                         qPrintable(id + QStringLiteral(": no complete record")));
                const QString problems
                    = differences(stored, clients.at(clientOfEmail.value(email)));
                QVERIFY2(problems.isEmpty(), qPrintable(id + QStringLiteral(": ") + problems));
            }
        };
        const QStringList visible = service.storedRequests();
        QVERIFY(!visible.isEmpty());
        checkVisible(visible);
        if (QTest::currentTestFailed())
            return;
        // Was it really caught mid-write? Something of a request still in assembly, and
        // not among the published ones.
        const QStringList leftOver = service.incomingLeftovers();
        landedMidWrite = !leftOver.isEmpty();
        // A request is assembled as "request-<process>-<id>".
        for (const QString &name : leftOver)
            QVERIFY2(!visible.contains(name.section(QLatin1Char('-'), 2)), qPrintable(name));

        // Let the clients find out; the service is gone. A client the toolkit still has on its
        // way (it sends a request again after a lost connection) must not reach the restarted
        // service: what that one assembled would be a new request, not a leftover of the kill.
        waitForAll(replies, 10000);
        for (QNetworkReply *reply : std::as_const(replies)) {
            if (!reply->isFinished())
                reply->abort();
        }

        // A restart clears what the killed service was assembling and keeps every published
        // request as it was.
        QVERIFY2(startForOneMachine(service, &error), qPrintable(error));
        QVERIFY(service.incomingLeftovers().isEmpty());
        QCOMPARE(service.storedRequests(), visible);
        checkVisible(visible);
        if (landedMidWrite) {
            qInfo("killed with %lld of %d requests published and %lld being written",
                  static_cast<long long>(visible.size()),
                  clientCount,
                  static_cast<long long>(leftOver.size()));
        }
    }
    QVERIFY2(landedMidWrite, "the kill never landed while a request was being written");
}

// --import on the spool of the running service while an upload of 20 MB is half way in: the
// import files its request without touching the upload, which is then filed too.
// Keyed requests and a kill -9 at a random instant of their filing, then every request sent again
// under its key with an archive built afresh, as the tool does after a lost answer: each
// request is filed exactly once, and every copy is answered with its number.
void tst_ServiceLoad::keyedRequestsFiledOnceWhateverTheKill()
{
    QTemporaryDir archives;
    QVERIFY(archives.isValid());
    constexpr int clientCount = 24;
    // ZP_KILL_ROUNDS=13 runs the 300 filings of a longer attack by hand.
    const int rounds = qEnvironmentVariableIsSet("ZP_KILL_ROUNDS")
                           ? qEnvironmentVariableIntValue("ZP_KILL_ROUNDS")
                           : 6;
    QRandomGenerator random(20261213);
    for (int round = 0; round < rounds; ++round) {
        QList<ClientRequest> clients;
        QList<QByteArray> keys;
        for (int i = 0; i < clientCount; ++i) {
            clients.append(makeClientRequest(QDir(archives.path()), 3000 + i, 256 * 1024));
            keys.append(QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
        }
        CzpServiceFixture service;
        QString error;
        QVERIFY2(startForOneMachine(service, &error), qPrintable(error));
        {
            QObject owner;
            for (int i = 0; i < clientCount; ++i)
                postAsTheTool(&owner, clients.at(i), keys.at(i));
            // Anywhere from before the first filing to after the last.
            QTest::qWait(int(random.bounded(killWindowMs)));
            service.process().kill();
            QVERIFY(service.process().waitForEnd(10000));
        }
        const int filedBeforeKill = int(service.storedRequests().size());

        // The same forms again, with archives that differ from the first ones.
        QVERIFY2(startForOneMachine(service, &error), qPrintable(error));
        QHash<QString, QString> idOfEmail;
        for (int pass = 0; pass < 2; ++pass) {
            QObject owner;
            QList<QNetworkReply *> replies;
            for (int i = 0; i < clientCount; ++i) {
                ClientRequest again = clients.at(i);
                again.archive = zpStoredZip({{"ZP9/LogFiles/LogFile.txt",
                                              QByteArray("retry ") + QByteArray::number(pass)}});
                again.archivePath
                    = QDir(archives.path())
                          .filePath(QStringLiteral("again-%1-%2.zip").arg(i).arg(pass));
                QFile file(again.archivePath);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(again.archive);
                file.close();
                replies.append(postAsTheTool(&owner, again, keys.at(i)));
            }
            QVERIFY2(waitForAll(replies, 50000), "not every copy was answered in time");
            for (int i = 0; i < clientCount; ++i) {
                const QByteArray answer = replies.at(i)->readAll();
                QVERIFY2(answer.startsWith("OK "), answer.constData());
                const QString id = QString::fromUtf8(answer.mid(3).trimmed());
                const QString email = clients.at(i).fields.email;
                if (pass == 0)
                    idOfEmail.insert(email, id);
                else
                    QCOMPARE(id, idOfEmail.value(email));
            }
        }
        // One folder per request, each the request its number names.
        const QStringList stored = service.storedRequests();
        QCOMPARE(stored.size(), clientCount);
        for (const QString &id : stored) {
            const StoredRequest request = readStored(QDir(service.spool() + QLatin1Char('/') + id));
            const QString email = request.record.value(QStringLiteral("form"))
                                      .toObject()
                                      .value(QStringLiteral("email"))
                                      .toString();
            QCOMPARE(idOfEmail.value(email), id);
        }
        qInfo("round %d: %d of %d filed before the kill, every one filed once after the retries",
              round,
              filedBeforeKill,
              clientCount);
    }
}

void tst_ServiceLoad::importBesideALiveUpload()
{
    const QByteArray boundary = "loadtestboundary";
    const QByteArray body = rawBody(
        boundary, zpStoredZip({{"ZP9/LogFiles/LogFile.txt", noise(7, 20 * 1024 * 1024)}}));
    const QStringList before = m_service.storedRequests();

    QSslSocket socket;
    socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(m_service.port()));
    QVERIFY2(socket.waitForEncrypted(10000), qPrintable(socket.errorString()));
    socket.write("POST /zp-service/en.html?" + rawQuery
                 + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                   "Content-Type: multipart/form-data; boundary="
                 + boundary + "\r\nContent-Length: " + QByteArray::number(body.size())
                 + "\r\n\r\n");
    const qsizetype half = body.size() / 2;
    socket.write(body.left(half));
    while (socket.bytesToWrite() > 0)
        QVERIFY(socket.waitForBytesWritten(10000));
    // The upload file is there, half written.
    QTRY_VERIFY(!m_service.incomingLeftovers().isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("Support request.zip"));
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            zpStoredZip({{"request.txt",
                          "SupportCourier saved request 1\n"
                          "url: https://localhost:8443/zp-service/en.html?"
                              + rawQuery
                              + "\n"
                                "email: raw@example.com\nticket: \nsubject: Saved\nstandalone: "
                                "1\nproblem:\nSaved."},
                         {"archive.zip", zpStoredZip({{"ZP9/LogFiles/LogFile.txt", "log\n"}})}}));
    }
    QProcess import;
    import.start(CzpServiceProcess::binary(),
                 {QStringLiteral("--import"), saved, QStringLiteral("--spool"), m_service.spool()});
    QVERIFY(import.waitForFinished(zpAnswerMs));
    QVERIFY2(import.exitCode() == 0, import.readAllStandardError().constData());

    socket.write(body.mid(half));
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < zpAnswerMs) {
        socket.waitForReadyRead(100);
        received += socket.readAll();
    }
    received += socket.readAll();
    qInfo("an upload of %lld bytes with an --import in its middle: \"%s\"",
          static_cast<long long>(body.size()),
          received.mid(received.indexOf("\r\n\r\n") + 4).trimmed().constData());
    QVERIFY2(received.startsWith("HTTP/1.1 200 "), received.left(400).constData());
    QVERIFY(received.contains("\r\n\r\nOK "));
    QCOMPARE(m_service.storedRequests().size(), before.size() + 2);
    QVERIFY(m_service.incomingLeftovers().isEmpty());
}

QTEST_GUILESS_MAIN(tst_ServiceLoad)
#include "tst_serviceload.moc"
