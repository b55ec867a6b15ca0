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
        << QStringLiteral("ended before the service answered.");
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
    QTest::addRow("413 without OK")
        << server << F::None << 413 << tooLarge << 0 << 0 << false
        << QStringLiteral("The service refused the request (HTTP status 413): Payload Too Large");
    QTest::addRow("413 with OK") << server << F::None << 413 << ok << 0 << 0 << true
                                 << QStringLiteral("");
    QTest::addRow("413 before the upload ends")
        << server << F::EarlyReply << 413 << tooLarge << 0 << bigUpload << false
        << QStringLiteral("ended before the service answered.");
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
        QCOMPARE(alert.text, zptest::failureText);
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
        const QList<SzpReceivedRequest> requests = m_server->requests();
        QVERIFY(!requests.isEmpty());
        for (const SzpReceivedRequest &request : requests)
            QVERIFY(request.body.size() < request.header("Content-Length").toLongLong());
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
    QTest::addColumn<bool>("delivered");

    QTest::addRow("ignore") << zptest::ignoreButton << true;
    QTest::addRow("abort") << zptest::abortButton << false;
}

// The question stays open three times as long as the stall limit, as a user reading it might;
// the request is given up only if the user says so, and then reported once.
void tst_TransferFaults::stallWatchWaitsForTheCertificateQuestion()
{
    QFETCH(QString, choice);
    QFETCH(bool, delivered);

    // No trust in the test authority: its certificate raises the question.
    CzpTransferGuard::setStallLimitForTesting(shortStallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(shortStallLimit);
    CzpModalAnswerer answerer;
    answerer.keepOpen(zptest::questionTitle, 3 * shortStallLimit);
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
    QVERIFY(question.answeredAt - question.openedAt >= 3 * shortStallLimit);
    const CzpModalAnswerer::Box alert = answerer.boxes.at(1);
    QVERIFY(alert.openedAt >= question.answeredAt);
    if (delivered) {
        QVERIFY2(alert.title.endsWith(zptest::successTitle), qPrintable(alert.title));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    } else {
        QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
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

    QTRY_COMPARE_WITH_TIMEOUT(
        answerer.count(delivered ? zptest::successTitle : zptest::failureTitle),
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

ZP_TEST_MAIN_IN_FAKE_HOME(tst_TransferFaults)

#include "tst_transferfaults.moc"
