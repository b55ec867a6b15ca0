// Sending over a network that fails: real sockets on loopback, a TLS test server that
// refuses, resets, keeps silent, trickles, redirects or answers with errors. Whatever happens,
// the dialog survives, ends in the alert the reply rules give, and after a failure keeps the
// typed form and offers "Send request" again.

#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zpsanitizer.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "transmit/czptransferguard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Short enough to keep the suite quick, long enough for a TLS handshake on a busy machine.
constexpr int shortStallLimit = 1500;
// After the one alert has closed, long enough for a second, wrongly queued alert to open.
constexpr int secondAlertGrace = 50;
// An expired watch of an earlier reply would report within one stall limit; two leave room.
constexpr int expiredWatchGrace = 2 * shortStallLimit;

// Random logs, so that the archive cannot shrink them. 8 MiB is more than the loopback socket
// buffers of both ends take in at once: the upload has to wait for a slow reader.
constexpr int mebibyte = 1024 * 1024;
constexpr int bigUpload = 8;
// The slow upload: the client hands its last bytes to its socket buffer (up to 4 MiB here)
// long before they reach the reader. The reader is fast enough to drain that buffer well
// within the stall limit, and the whole upload still takes longer than the limit.
constexpr int slowUpload = 24;
constexpr qint64 slowReadChunk = 320 * 1024; // every 50 ms: 6.25 MiB/s
constexpr int slowUploadStallLimit = 2000;

// The most memory a hostile reply may cost above the resting size of the tool.
constexpr qint64 replyMemoryLimitKiB = 100 * 1024;
// A body trickled one byte at a time, slower than nothing but faster than the stall limit.
constexpr int byteTrickleInterval = 300;
const QByteArray trickledBody = "OK " + QByteArray(100, '.');
// What a reply may still take after its deadline: the alert's own way to the screen.
constexpr int deadlineGrace = 1500;
// The certificate question open long enough for the server to drop the connection.
constexpr int pastHandshakeDeadline = 3 * CzpTlsTestServer::handshakeDeadline;

// Peak memory of this process, from the kernel's count, and the means to start it afresh.
qint64 memoryKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

enum class EzpWire {
    Refused,    // nothing listens on the port
    TestServer, // the test server with its fault
};

// What stands at the service's address instead of a TLS server.
enum class EzpPlainPeer {
    SilentAfterAccept,   // takes the connection, reads nothing and never says a word
    WaitsForRequestLine, // a plain-HTTP server: reads the greeting as the start of a request
                         // and waits for the rest of its head, which never comes
    AnswersPlainHttp,    // a plain-HTTP server that answers whatever arrives with a 400
    FullBacklog,         // listens, but takes no connection: the queue is full
};

// Loopback takes connections at once; a connection that has not stood after this long was
// dropped by the system, not delayed.
constexpr int backlogProbeWait = 1000;
// A full backlog leaves the connection hanging until the stall limit, which has to run out
// after the greeting's watch and its probe have come to nothing.
constexpr int fullBacklogStallLimit
    = CzpTransferGuard::greetingLimitMs + CzpTransferGuard::greetingProbeLimitMs + 3000;
// How much earlier than the tool's own connection the listener may note it: the watch starts
// when the connection is begun, the listener sees it a moment later.
constexpr int acceptSlack = 250;
// The question kept open for longer than the greeting's watch and its probe together.
constexpr int pastGreetingWatch
    = CzpTransferGuard::greetingLimitMs + CzpTransferGuard::greetingProbeLimitMs + 1000;

} // namespace

class tst_TransferFaults final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_TransferFaults(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void faultEndsAsTheReplyRulesSay_data();
    void faultEndsAsTheReplyRulesSay();
    void stallWatchWaitsForTheCertificateQuestion_data();
    void stallWatchWaitsForTheCertificateQuestion();
    void stallWatchAllowsAnotherAttempt();
    void stallRightAfterTheCertificateQuestion();
    void hostileReplyEndsWithinLimits_data();
    void hostileReplyEndsWithinLimits();
    void certificateAnswerHoldsForTheAttempt_data();
    void certificateAnswerHoldsForTheAttempt();
    void certificateAnswerEndsWithTheAttempt_data();
    void certificateAnswerEndsWithTheAttempt();
    void unansweredGreetingEndsWithItsCause_data();
    void unansweredGreetingEndsWithItsCause();
};

// Stands between the tool and the test server on loopback and passes the bytes on both ways
// until it is cut; from then on it swallows whatever either side sends and closes nothing.
class CuttableRelay final : public QTcpServer
{
public:
    explicit CuttableRelay(quint16 serverPort)
        : m_serverPort(serverPort)
    {}

    void cut() { m_cut = true; }
    int connections() const { return m_connections; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *client = new QTcpSocket(this);
        if (!client->setSocketDescriptor(descriptor)) {
            delete client;
            return;
        }
        ++m_connections;
        auto *server = new QTcpSocket(client);
        const auto pass = [this](QTcpSocket *from, QTcpSocket *to) {
            const QByteArray bytes = from->readAll();
            if (!m_cut)
                to->write(bytes);
        };
        connect(client, &QTcpSocket::readyRead, this, [=] { pass(client, server); });
        connect(server, &QTcpSocket::readyRead, this, [=] { pass(server, client); });
        server->connectToHost(QHostAddress::LocalHost, m_serverPort);
    }

private:
    quint16 m_serverPort;
    bool m_cut = false;
    int m_connections = 0;
};

// A loopback listener that is no TLS server, in one of the ways of EzpPlainPeer. It notes when
// the first connection came, how many came (the tool's and the probes it makes) and what was
// read.
class PlainListener final : public QTcpServer
{
public:
    bool start(EzpPlainPeer peer, QString *why)
    {
        m_peer = peer;
        if (peer != EzpPlainPeer::FullBacklog) {
            if (!listen(QHostAddress::LocalHost)) {
                *why = errorString();
                return false;
            }
            return true;
        }
        // The system queues connections nobody takes up to the backlog and drops the handshake
        // of every one beyond it: a client's connection hangs as on a host that drops packets.
        setListenBacklogSize(0);
        if (!listen(QHostAddress::LocalHost)) {
            *why = errorString();
            return false;
        }
        pauseAccepting();
        constexpr int mostQueued = 64;
        for (int i = 0; i < mostQueued; ++i) {
            auto filler = std::make_unique<QTcpSocket>();
            filler->connectToHost(QHostAddress::LocalHost, serverPort());
            const bool queued = filler->waitForConnected(backlogProbeWait);
            if (queued) {
                m_fillers.push_back(std::move(filler));
                continue;
            }
            // Once more, to be sure the first one was dropped, not slow.
            QTcpSocket check;
            check.connectToHost(QHostAddress::LocalHost, serverPort());
            if (check.waitForConnected(backlogProbeWait))
                break;
            return true;
        }
        *why = QStringLiteral("this system takes connections beyond a full backlog");
        return false;
    }

    QString hostAndPort() const { return QStringLiteral("localhost:%1").arg(serverPort()); }
    int connections() const { return m_connections; }
    qint64 bytesRead() const { return m_bytesRead; }
    // Milliseconds since the first connection came, -1 before.
    qint64 sinceFirstConnection() const
    {
        return m_firstConnection.isValid() ? m_firstConnection.elapsed() : -1;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (!m_firstConnection.isValid())
            m_firstConnection.start();
        ++m_connections;
        if (m_peer == EzpPlainPeer::SilentAfterAccept)
            return;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const QByteArray bytes = socket->readAll();
            m_bytesRead += bytes.size();
            QByteArray &head = m_heads[socket];
            head += bytes;
            if (m_peer == EzpPlainPeer::WaitsForRequestLine && !head.contains("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: "
                          "close\r\n\r\n");
            socket->disconnectFromHost();
        });
    }

private:
    EzpPlainPeer m_peer = EzpPlainPeer::SilentAfterAccept;
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
    QHash<QTcpSocket *, QByteArray> m_heads;
    QElapsedTimer m_firstConnection;
    int m_connections = 0;
    qint64 m_bytesRead = 0;
};

void tst_TransferFaults::initTestCase()
{
    createPki();
}

void tst_TransferFaults::init()
{
    startServer();
    QFile::remove(archivePath());
    writeLog("the scanner stopped\n");
}

void tst_TransferFaults::cleanup()
{
    CzpTransferGuard::setStallLimitForTesting(0);
    CzpTransferGuard::setAnswerWaitForTesting(0);
    closeDialogAndServer();
}

void tst_TransferFaults::faultEndsAsTheReplyRulesSay_data()
{
    QTest::addColumn<EzpWire>("wire");
    QTest::addColumn<EzpServerFault>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("stallLimit"); // 0: the program's own
    QTest::addColumn<int>("uploadMiB");  // 0: a small log
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("cause"); // what the failure alert's detail names first

    using F = EzpServerFault;
    const EzpWire server = EzpWire::TestServer;
    const QByteArray ok = "OK";
    const QByteArray tooLarge = "Payload Too Large";
    const QByteArray broken = "Internal Server Error";

    QTest::addRow("connection refused")
        << EzpWire::Refused << F::None << 200 << ok << 0 << 0 << false
        << QStringLiteral("could not be reached: the connection was refused.");
    QTest::addRow("connection reset during the upload")
        << server << F::ResetDuringUpload << 200 << ok << 0 << bigUpload << false
        << QStringLiteral("closed the connection during the upload");
    QTest::addRow("TLS handshake fails on a plain-text OK")
        << server << F::PlainTextAnswer << 200 << ok << 0 << 0 << false
        << QStringLiteral("The secure connection to ");
    QTest::addRow("accepted, never answered, not even TLS")
        << server << F::SilentAfterAccept << 200 << ok << shortStallLimit << 0 << false
        << QStringLiteral("No answer came from ");
    QTest::addRow("request read, never answered")
        << server << F::None << -1 << ok << shortStallLimit << 0 << false
        << QStringLiteral("No answer came from ");
    QTest::addRow("reply trickles for longer than the stall limit")
        << server << F::TrickleReply << 200 << QByteArray("OK, stored as request 4711.")
        << shortStallLimit << 0 << true << QStringLiteral("");
    QTest::addRow("upload read slowly for longer than the stall limit")
        << server << F::SlowUpload << 200 << ok << slowUploadStallLimit << slowUpload << true
        << QStringLiteral("");
    QTest::addRow("413 without OK") << server << F::None << 413 << tooLarge << 0 << 0 << false
                                    << QStringLiteral("more than the service at localhost:");
    QTest::addRow("413 with OK") << server << F::None << 413 << ok << 0 << 0 << true
                                 << QStringLiteral("");
    // Closed on the rest of the body: not sent again on a new connection.
    QTest::addRow("413 before the upload ends")
        << server << F::EarlyReply << 413 << tooLarge << 0 << bigUpload << false
        << QStringLiteral("closed the connection during the upload");
    QTest::addRow("500 without OK")
        << server << F::None << 500 << broken << 0 << 0 << false
        << QStringLiteral(
               "The service refused the request (HTTP status 500): Internal Server Error");
    QTest::addRow("500 with OK") << server << F::None << 500 << ok << 0 << 0 << true
                                 << QStringLiteral("");
    // 307 and 308 repeat the POST with its body at the new place; 302 and 303 make the
    // toolkit fetch the new place with a GET, and the request never gets there.
    for (const int redirect : {307, 308})
        QTest::addRow("redirect %d to a target answering OK", redirect)
            << server << F::Redirect << redirect << ok << 0 << 0 << true << QString();
    for (const int redirect : {302, 303})
        QTest::addRow("redirect %d to a target answering OK", redirect)
            << server << F::Redirect << redirect << ok << 0 << 0 << false
            << QStringLiteral("The service sent the request on to another address, where it did "
                              "not arrive.");
}

void tst_TransferFaults::faultEndsAsTheReplyRulesSay()
{
    QFETCH(QString, cause);
    QFETCH(EzpWire, wire);
    QFETCH(EzpServerFault, fault);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, stallLimit);
    QFETCH(int, uploadMiB);
    QFETCH(bool, delivered);

    if (uploadMiB > 0) {
        QByteArray log(uploadMiB * mebibyte, '\0');
        QRandomGenerator(23).fillRange(reinterpret_cast<quint32 *>(log.data()), log.size() / 4);
        writeLog(log);
    }
    const CzpTrustTestCa trust(m_pki.caCertificate());
    if (wire == EzpWire::Refused) {
        m_server.reset();
    } else {
        m_server->setFault(fault);
        m_server->setSlowReadChunk(slowReadChunk);
        if (status < 0) {
            m_server->setHoldReplies(true);
        } else if (fault == EzpServerFault::Redirect) {
            m_server->setRedirect(status, "/zp-service/moved");
            m_server->setReply(200, body);
        } else {
            m_server->setReply(status, body);
        }
    }
    CzpTransferGuard::setStallLimitForTesting(stallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(stallLimit);

    CzpModalAnswerer answerer;
    const SzpTypedForm form;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    const SzpTypedForm typed = zpFormOf(dialog);
    QVERIFY2(typed.email == form.email && typed.problem == form.problem,
             qPrintable(typed.describe()));

    QElapsedTimer clock;
    clock.start();
    zpSendButton(dialog)->click();
    QVERIFY(!zpSendButton(dialog)->isEnabled());
    if (stallLimit > 0) {
        // Still waiting for the server half-way to the limit.
        QTest::qWait(stallLimit / 2);
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(!zpSendButton(dialog)->isEnabled());
    }

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    const qint64 elapsed = clock.elapsed();
    const CzpModalAnswerer::Box alert = answerer.boxes.first();
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QTest::qWait(secondAlertGrace);
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(!dialog->findChild<QProgressBar *>(QStringLiteral("uploadProgressBar"))->isVisible());
    QVERIFY2(QFileInfo::exists(archivePath()), qPrintable(archivePath()));

    if (delivered) {
        QVERIFY2(alert.title.endsWith(zptest::successTitle), qPrintable(alert.title));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        const SzpReceivedRequest request = m_server->requests().constLast();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.body.size(), request.header("Content-Length").toLongLong());
        // The whole archive arrived where the reply came from.
        QFile archive(archivePath());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QVERIFY(request.body.contains(archive.readAll()));
    } else {
        QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
        // Too large, where the service's answer was read: sending it again would not help, and
        // the box says what does.
        const bool tooLarge = status == 413 && fault == EzpServerFault::None;
        QCOMPARE(alert.text, tooLarge ? zptest::tooLargeText : zptest::failureText);
        QCOMPARE(alert.detail.contains(QLatin1String("Send it again later")), !tooLarge);
        // The cause in plain words first, then what to do next.
        QVERIFY2(alert.detail.section(QStringLiteral("\n\n"), 0, 0).contains(cause),
                 qPrintable(alert.detail));
        QVERIFY2(alert.detail.contains(QStringLiteral("\"Save request…\"")),
                 qPrintable(alert.detail));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY(zpStatusMessage(dialog).isEmpty());
        QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
        // The form can be changed again.
        QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("subjectLineEdit"))->isReadOnly());
    }

    // What the server saw tells that the fault really happened where the row says.
    if (stallLimit > 0 && !delivered)
        QVERIFY2(elapsed >= stallLimit, qPrintable(QString::number(elapsed)));
    switch (fault) {
    case EzpServerFault::ResetDuringUpload:
        // The toolkit tries again on a new connection a few times; each is cut off.
        QVERIFY(m_server->resets() >= 1);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(m_server->bodyBytesAtReset() > 0);
        QVERIFY(m_server->bodyBytesAtReset() < m_server->contentLengthAtReset());
        break;
    case EzpServerFault::PlainTextAnswer:
    case EzpServerFault::SilentAfterAccept:
        if (wire == EzpWire::TestServer) {
            QCOMPARE(m_server->connections(), 1);
            QVERIFY(m_server->requests().isEmpty());
        }
        break;
    case EzpServerFault::TrickleReply:
    case EzpServerFault::SlowUpload:
        // Longer in all than the stall limit, and still not given up.
        QVERIFY2(elapsed > stallLimit, qPrintable(QString::number(elapsed)));
        break;
    case EzpServerFault::EarlyReply: {
        // Uploaded once: the toolkit's resend on a new connection is refused.
        const QList<SzpReceivedRequest> requests = m_server->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(m_server->connections(), 1);
        QVERIFY(requests.constFirst().body.size()
                < requests.constFirst().header("Content-Length").toLongLong());
        break;
    }
    case EzpServerFault::Redirect: {
        const QList<SzpReceivedRequest> requests = m_server->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).target, QByteArray("/zp-service/moved"));
        QCOMPARE(requests.at(1).method, delivered ? QByteArray("POST") : QByteArray("GET"));
        break;
    }
    case EzpServerFault::None:
        if (wire == EzpWire::TestServer)
            QCOMPARE(m_server->requests().size(), 1);
        break;
    default:
        QFAIL("a fault without a row here");
    }
}

void tst_TransferFaults::stallWatchWaitsForTheCertificateQuestion_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("openMs"); // how long the user reads the question
    QTest::addColumn<bool>("delivered");

    QTest::addRow("ignore") << zptest::ignoreButton << 3 * shortStallLimit << true;
    QTest::addRow("abort") << zptest::abortButton << 3 * shortStallLimit << false;
    // The server answered the greeting with its certificate: however long the user reads,
    // the greeting's watch has nothing left to report.
    QTest::addRow("ignore after the greeting's watch")
        << zptest::ignoreButton << pastGreetingWatch << true;
}

// The question stays open for longer than the stall limit, as a user reading it might; the
// request is given up only if the user says so, and then reported once.
void tst_TransferFaults::stallWatchWaitsForTheCertificateQuestion()
{
    QFETCH(QString, choice);
    QFETCH(int, openMs);
    QFETCH(bool, delivered);

    // No trust in the test authority: its certificate raises the question.
    CzpTransferGuard::setStallLimitForTesting(shortStallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(shortStallLimit);
    CzpModalAnswerer answerer;
    answerer.keepOpen(zptest::questionTitle, openMs);
    answerer.answer(zptest::questionTitle, choice);

    const SzpTypedForm form;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    const SzpTypedForm typed = zpFormOf(dialog);
    zpSendButton(dialog)->click();

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QTest::qWait(expiredWatchGrace);

    QCOMPARE(answerer.boxes.size(), 2);
    const CzpModalAnswerer::Box question = answerer.boxes.at(0);
    QVERIFY2(question.title.endsWith(zptest::questionTitle), qPrintable(question.title));
    QVERIFY(question.answeredAt - question.openedAt >= openMs);
    const CzpModalAnswerer::Box alert = answerer.boxes.at(1);
    QVERIFY(alert.openedAt >= question.answeredAt);
    if (delivered) {
        QVERIFY2(alert.title.endsWith(zptest::successTitle), qPrintable(alert.title));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    } else {
        // The user's own choice: no failure, no advice to contact anyone.
        QVERIFY2(alert.title.endsWith(zptest::notSentTitle), qPrintable(alert.title));
        QCOMPARE(alert.text, zptest::notSentText);
        QVERIFY2(!alert.detail.contains(QLatin1String("contact")), qPrintable(alert.detail));
        QVERIFY2(alert.detail.contains(QLatin1String("Your request is kept.")),
                 qPrintable(alert.detail));
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY(dialog->isVisible());
        QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
    }
}

// A request given up by the watch leaves nothing that disturbs the next one: the second
// attempt, to a server that now answers, is delivered and reported once.
void tst_TransferFaults::stallWatchAllowsAnotherAttempt()
{
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpTransferGuard::setStallLimitForTesting(shortStallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(shortStallLimit);
    m_server->setHoldReplies(true);

    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    QVERIFY(answerer.boxes.at(0).title.endsWith(zptest::failureTitle));
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());

    m_server->setHoldReplies(false);
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    QVERIFY(answerer.boxes.at(1).title.endsWith(zptest::successTitle));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The first reply's watch has run out long ago and must not report anything now.
    QTest::qWait(expiredWatchGrace);
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(m_server->requests().size(), 2);
    // Each attempt's manager is gone with its attempt.
    QTRY_VERIFY(dialog->findChildren<QNetworkAccessManager *>().isEmpty());
}

// The connection goes silent while the user reads the certificate question: nothing the tool
// sends after the answer reaches the server, and nothing comes back. However long the user
// read, the watch, stopped for the question, is running again after the answer and the failure
// alert comes within the stall limit of it.
void tst_TransferFaults::stallRightAfterTheCertificateQuestion()
{
    CzpTransferGuard::setStallLimitForTesting(shortStallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(shortStallLimit);
    m_server->setTls12Only(true);
    CuttableRelay relay(m_server->serverPort());
    QVERIFY(relay.listen(QHostAddress::LocalHost));
    qputenv("SUPPORTCOURIER_SERVICE_HOST",
            QStringLiteral("localhost:%1").arg(relay.serverPort()).toLatin1());

    CzpModalAnswerer answerer;
    answerer.keepOpen(zptest::questionTitle, 2 * shortStallLimit);
    answerer.answer(zptest::questionTitle, zptest::ignoreButton);
    // Nothing passes from here on.
    answerer.whileOpen = [&relay](const CzpModalAnswerer::Box &) { relay.cut(); };

    CzpOnlineSupportDialog *dialog = openDialog();
    zpSendButton(dialog)->click();

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    const CzpModalAnswerer::Box question = answerer.boxes.at(0);
    const CzpModalAnswerer::Box alert = answerer.boxes.at(1);
    QVERIFY2(question.title.endsWith(zptest::questionTitle), qPrintable(question.title));
    QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
    const qint64 afterAnswer = alert.openedAt - question.answeredAt;
    QVERIFY2(afterAnswer >= shortStallLimit && afterAnswer < shortStallLimit + expiredWatchGrace,
             qPrintable(QString::number(afterAnswer)));
    QCOMPARE(relay.connections(), 1);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(zpSendButton(dialog)->isEnabled());
}

void tst_TransferFaults::hostileReplyEndsWithinLimits_data()
{
    QTest::addColumn<EzpServerFault>("fault");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("stallLimit"); // 0: the program's own
    QTest::addColumn<qint64>("memoryLimitKiB");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("cause"); // what the failure alert's detail names first

    using F = EzpServerFault;
    const qint64 limit = replyMemoryLimitKiB;
    // The toolkit reads a head of any size whole before it hands it to the program: that much
    // it holds on its own, and the program may add no more than to any other reply.
    const qint64 headLimit = CzpTlsTestServer::hugeHeaderBytes / 1024 + replyMemoryLimitKiB;
    QTest::addRow("1 GB announced, OK first")
        << F::HugeBody << QByteArray("OK 4711\n") << 0 << limit << true;
    QTest::addRow("1 GB announced, ERROR first")
        << F::HugeBody << QByteArray("ERROR") << 0 << limit << false;
    QTest::addRow("endless, OK first") << F::EndlessBody << QByteArray("OK") << 0 << limit << true;
    QTest::addRow("endless, HTML first")
        << F::EndlessBody << QByteArray("<html>OK") << 0 << limit << false;
    QTest::addRow("300 MB of headers")
        << F::HugeHeaders << QByteArray("OK") << 0 << headLimit << false;
    QTest::addRow("one byte at a time past the deadline, OK first")
        << F::ByteTrickle << trickledBody << shortStallLimit << limit << true;
    QTest::addRow("one byte at a time past the deadline, ERROR first")
        << F::ByteTrickle << QByteArray("ERROR" + trickledBody) << shortStallLimit << limit
        << false;
}

// Replies that would exhaust memory or time: each ends within the limits, judged on what was
// read by the usual rule, and costs little memory whatever it announces.
void tst_TransferFaults::hostileReplyEndsWithinLimits()
{
    QFETCH(EzpServerFault, fault);
    QFETCH(QByteArray, body);
    QFETCH(int, stallLimit);
    QFETCH(qint64, memoryLimitKiB);
    QFETCH(bool, delivered);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    m_server->setFault(fault);
    m_server->setReply(200, body);
    m_server->setByteTrickleInterval(byteTrickleInterval);
    CzpTransferGuard::setStallLimitForTesting(stallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(stallLimit);

    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    const SzpTypedForm typed = zpFormOf(dialog);
    QSignalSpy received(m_server.get(), &CzpTlsTestServer::requestReceived);
    QVERIFY(resetPeakMemory());
    const qint64 resting = memoryKiB("VmRSS");
    QVERIFY(resting > 0);

    zpSendButton(dialog)->click();
    QVERIFY(received.wait(zptest::networkTimeout));
    QElapsedTimer sinceUpload;
    sinceUpload.start();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    const qint64 answerTime = sinceUpload.elapsed();
    const qint64 peak = memoryKiB("VmHWM");
    // The figures of the run, past the program's message handler, which drops everything.
    std::fprintf(stderr,
                 "%s: answer ended after %lld ms, %lld bytes streamed; resting %lld KiB, peak "
                 "%lld KiB, %d requests\n",
                 QTest::currentDataTag(),
                 answerTime,
                 m_server->streamedBytes(),
                 resting,
                 peak,
                 int(m_server->requests().size()));

    if (!zpAddressSanitizerBuild)
        QVERIFY2(peak - resting < memoryLimitKiB, qPrintable(QString::number(peak - resting)));
    QVERIFY(answerTime < CzpTransferGuard::stallLimit() + deadlineGrace);
    const CzpModalAnswerer::Box alert = answerer.boxes.first();
    if (delivered) {
        QVERIFY2(alert.title.endsWith(zptest::successTitle), qPrintable(alert.title));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    } else {
        QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
    }
    // The tool stopped taking the answer long before its end.
    if (fault == EzpServerFault::HugeBody || fault == EzpServerFault::EndlessBody)
        QVERIFY(m_server->streamedBytes() < 64 * mebibyte);
    if (fault == EzpServerFault::ByteTrickle)
        QVERIFY(m_server->streamedBytes() < body.size());
}

void tst_TransferFaults::certificateAnswerHoldsForTheAttempt_data()
{
    QTest::addColumn<bool>("drop");             // the server drops a slow handshake
    QTest::addColumn<bool>("laterCertificate"); // new connections show another certificate
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("delivered");

    QTest::addRow("answered in time") << false << false << zptest::ignoreButton << 1 << true;
    QTest::addRow("ignored after the server dropped the connection")
        << true << false << zptest::ignoreButton << 1 << true;
    QTest::addRow("aborted after the server dropped the connection")
        << true << false << zptest::abortButton << 1 << false;
    QTest::addRow("another certificate on the new connection")
        << true << true << zptest::ignoreButton << 2 << true;
}

// The user reads the question for longer than the server waits for the handshake; the toolkit
// connects again and meets the same errors, and the user's answer holds for them.
void tst_TransferFaults::certificateAnswerHoldsForTheAttempt()
{
    QFETCH(bool, drop);
    QFETCH(bool, laterCertificate);
    QFETCH(QString, choice);
    QFETCH(int, questions);
    QFETCH(bool, delivered);

    CzpTestPki otherPki;
    if (laterCertificate) {
        QString error;
        QVERIFY2(otherPki.create(&error), qPrintable(error));
        m_server->setLaterCertificate(otherPki.serverCertificate(), otherPki.serverKey());
    }
    m_server->setFault(drop ? EzpServerFault::DropSlowHandshake : EzpServerFault::None);

    CzpModalAnswerer answerer;
    if (drop)
        answerer.keepOpen(zptest::questionTitle, pastHandshakeDeadline);
    answerer.answer(zptest::questionTitle, choice);
    CzpOnlineSupportDialog *dialog = openDialog();
    const SzpTypedForm typed = zpFormOf(dialog);
    zpSendButton(dialog)->click();

    // An abort is the user's choice, not a failure.
    QTRY_COMPARE_WITH_TIMEOUT(
        answerer.count(delivered ? zptest::successTitle : zptest::notSentTitle),
        1,
        zptest::networkTimeout);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QTest::qWait(secondAlertGrace);
    QCOMPARE(answerer.count(zptest::questionTitle), questions);
    QCOMPARE(answerer.boxes.size(), questions + 1);
    if (drop)
        QVERIFY(m_server->droppedHandshakes() >= 1);
    if (delivered) {
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    } else {
        QVERIFY(m_server->requests().isEmpty());
        // Nothing tried after "Abort": the dropped connection was the only one.
        QCOMPARE(m_server->connections(), 1);
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
    }
}

void tst_TransferFaults::certificateAnswerEndsWithTheAttempt_data()
{
    QTest::addColumn<bool>("laterCertificate");

    QTest::addRow("same certificate") << false;
    QTest::addRow("another certificate") << true;
}

// "Ignore" is not remembered beyond its attempt: the next one asks again.
void tst_TransferFaults::certificateAnswerEndsWithTheAttempt()
{
    QFETCH(bool, laterCertificate);

    CzpTestPki otherPki;
    if (laterCertificate) {
        QString error;
        QVERIFY2(otherPki.create(&error), qPrintable(error));
        m_server->setLaterCertificate(otherPki.serverCertificate(), otherPki.serverKey());
    }
    m_server->setReply(200, "ERROR busy");

    CzpModalAnswerer answerer;
    answerer.answer(zptest::questionTitle, zptest::ignoreButton);
    CzpOnlineSupportDialog *dialog = openDialog();
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.count(zptest::failureTitle), 1, zptest::networkTimeout);
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());

    m_server->setReply(200, "OK");
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.count(zptest::successTitle), 1, zptest::networkTimeout);
    QCOMPARE(answerer.count(zptest::questionTitle), 2);
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(m_server->connections(), 2);
}

void tst_TransferFaults::unansweredGreetingEndsWithItsCause_data()
{
    QTest::addColumn<EzpPlainPeer>("peer");
    QTest::addColumn<int>("stallLimit"); // 0: the program's own
    QTest::addColumn<QString>("cause");  // the alert's first paragraph; %1: the service

    const QString unanswered = QStringLiteral(
        "The server at %1 accepted the connection but did not begin the secure connection "
        "within 10 seconds. It may not be an HTTPS server: check the address and port.");
    QTest::addRow("silent after accepting") << EzpPlainPeer::SilentAfterAccept << 0 << unanswered;
    QTest::addRow("plain HTTP, waiting for the rest of a request")
        << EzpPlainPeer::WaitsForRequestLine << 0 << unanswered;
    // The toolkit takes a plain-HTTP answer to its greeting for a failed handshake at once.
    QTest::addRow("plain HTTP, answering the greeting with 400")
        << EzpPlainPeer::AnswersPlainHttp << 0
        << QStringLiteral("The secure connection to %1 was refused or abandoned.");
    // Nobody takes the connection: the probe does not stand either, and the stall limit ends
    // the attempt as before.
    QTest::addRow("connection dropped by a full backlog")
        << EzpPlainPeer::FullBacklog << fullBacklogStallLimit
        << QStringLiteral("No answer came from %1 within the time limit.");
}

// A server that takes the connection and never begins TLS ends the attempt soon after the
// greeting's watch, with a cause of its own that names the server; one that answers in plain
// HTTP fails the handshake at once, and a host that takes no connection is not this cause.
void tst_TransferFaults::unansweredGreetingEndsWithItsCause()
{
    QFETCH(EzpPlainPeer, peer);
    QFETCH(int, stallLimit);
    QFETCH(QString, cause);

    PlainListener listener;
    QString why;
    const bool started = listener.start(peer, &why);
    if (!started && peer == EzpPlainPeer::FullBacklog)
        QSKIP(qPrintable(QStringLiteral("Cannot leave a connection hanging on loopback: ") + why));
    QVERIFY2(started, qPrintable(why));
    qputenv("SUPPORTCOURIER_SERVICE_HOST", listener.hostAndPort().toLatin1());
    CzpTransferGuard::setStallLimitForTesting(stallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(stallLimit);

    CzpModalAnswerer answerer;
    qint64 connectionToAlert = -1;
    answerer.whileOpen = [&](const CzpModalAnswerer::Box &) {
        if (connectionToAlert < 0)
            connectionToAlert = listener.sinceFirstConnection();
    };
    CzpOnlineSupportDialog *dialog = openDialog();
    const SzpTypedForm typed = zpFormOf(dialog);
    QElapsedTimer clock;
    clock.start();
    zpSendButton(dialog)->click();

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    const qint64 elapsed = clock.elapsed();
    const CzpModalAnswerer::Box alert = answerer.boxes.first();
    std::fprintf(stderr,
                 "%s: alert %lld ms after the click, %lld ms after the first connection, %d "
                 "connections\n",
                 QTest::currentDataTag(),
                 elapsed,
                 connectionToAlert,
                 listener.connections());
    QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
    QCOMPARE(alert.detail.section(QStringLiteral("\n\n"), 0, 0), cause.arg(listener.hostAndPort()));
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
    QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));

    switch (peer) {
    case EzpPlainPeer::SilentAfterAccept:
    case EzpPlainPeer::WaitsForRequestLine:
        // Not before the watch ran out, and well before the stall limit: the probe stood at
        // once.
        QVERIFY2(connectionToAlert >= CzpTransferGuard::greetingLimitMs - acceptSlack,
                 qPrintable(QString::number(connectionToAlert)));
        QVERIFY2(connectionToAlert < 15000, qPrintable(QString::number(connectionToAlert)));
        // The tool's connection and the probe's, nothing more.
        QCOMPARE(listener.connections(), 2);
        if (peer == EzpPlainPeer::WaitsForRequestLine)
            QVERIFY(listener.bytesRead() > 0);
        break;
    case EzpPlainPeer::AnswersPlainHttp:
        QVERIFY2(connectionToAlert < CzpTransferGuard::greetingLimitMs,
                 qPrintable(QString::number(connectionToAlert)));
        QVERIFY(listener.bytesRead() > 0);
        break;
    case EzpPlainPeer::FullBacklog:
        QVERIFY2(elapsed >= stallLimit, qPrintable(QString::number(elapsed)));
        QCOMPARE(listener.connections(), 0);
        break;
    }
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_TransferFaults)

#include "tst_transferfaults.moc"
