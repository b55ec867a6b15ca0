// A request is delivered exactly once and never lost in the hard moments of a real link: a
// slow uplink whose buffers hold megabytes after the progress is full, an answer lost after
// the whole request arrived (and the toolkit's own resend), and a window closed while the
// request is on its way. The real local service files what arrives; a relay on loopback makes
// the link slow or loses the answer.

#include "form/zpdraftstore.h"
#include "form/zpsentrequests.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czpserviceprocess.h"
#include "tests/helpers/czpthrottledrelay.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// The figures of the slow link: about 100 s on the wire for the archive.
constexpr int slowLinkArchiveBytes = 5 * 1000 * 1000;
// Wire time, the drain of the buffers and the service's work, with room to spare.
constexpr int slowLinkTimeout = 170000;
constexpr int networkTimeout = 60000;
// The relay drops an answer only once this much went towards the service on its connection:
// past the TLS handshake, so only the answer to a whole request.
constexpr qint64 requestBytesBeforeDrop = 256 * 1024;
constexpr int droppedLinkLogBytes = 1024 * 1024;

const QString successTitle = QStringLiteral("Data successfully transmitted");
const QString failureTitle = QStringLiteral("Failed to transfer data");
const QString stopQuestion = QStringLiteral("A request is being sent. Stop sending and close?");

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

class tst_Delivery final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_Delivery(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void slowLinkIsNotAFailure_data();
    void slowLinkIsNotAFailure();
    void lostAnswerThenSendAgainFilesOnce();
    void closingDuringSendAsks_data();
    void closingDuringSendAsks();

private:
    bool startService(QString *error);
    QStringList spool() const;

    std::unique_ptr<QTemporaryDir> m_serviceDir;
    std::unique_ptr<CzpServiceProcess> m_service;
};

void tst_Delivery::initTestCase()
{
    createPki();
}

void tst_Delivery::init()
{
    startServer();
    zpRemoveDraft();
    QFile::remove(zpSentRequestsPath());
}

void tst_Delivery::cleanup()
{
    closeDialogAndServer();
    m_service.reset();
    m_serviceDir.reset();
}

bool tst_Delivery::startService(QString *error)
{
    if (CzpServiceProcess::binary().isEmpty()) {
        *error = QStringLiteral("The local support service is not part of this build.");
        return false;
    }
    m_serviceDir = std::make_unique<QTemporaryDir>();
    m_service = std::make_unique<CzpServiceProcess>();
    return m_service->start(m_serviceDir->filePath(QStringLiteral("data")),
                            {QStringLiteral("--cert"),
                             m_pki.serverCertificateFile(),
                             QStringLiteral("--key"),
                             m_pki.serverKeyFile(),
                             QStringLiteral("--spool"),
                             m_serviceDir->filePath(QStringLiteral("spool"))},
                            error);
}

QStringList tst_Delivery::spool() const
{
    return QDir(m_serviceDir->filePath(QStringLiteral("spool")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

void tst_Delivery::slowLinkIsNotAFailure_data()
{
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<int>("receiveBuffer"); // 0: the relay takes everything at once

    QTest::addRow("50 KiB/s, small receive buffer") << qint64(50 * 1024) << 16 * 1024;
    QTest::addRow("50,000 B/s, relay takes the bytes at once") << qint64(50000) << 0;
}

// A 5 MB archive through a slow link: the progress is full long before the service has the
// request (behind a small receive buffer the system's socket buffer still holds megabytes;
// a relay that takes everything at once holds all of it), and the tool waits for the answer,
// showing how long it has waited, instead of reporting a failure that the user would answer
// with a second request.
void tst_Delivery::slowLinkIsNotAFailure()
{
    QFETCH(qint64, rate);
    QFETCH(int, receiveBuffer);
    QString error;
    if (!startService(&error))
        QSKIP(qPrintable(error));
    CzpThrottledRelay relay(quint16(m_service->port()), rate, receiveBuffer);
    QVERIFY(relay.listenOnLoopback());
    qputenv("SUPPORTCOURIER_SERVICE_HOST",
            QByteArray("localhost:") + QByteArray::number(relay.serverPort()));
    writeLog(randomBytes(slowLinkArchiveBytes));

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    QElapsedTimer clock;
    clock.start();
    zpSendButton(dialog)->click();
    auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("uploadProgressBar"));
    QVERIFY(bar);
    qint64 barFullAt = -1;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        // The bar shows the packing first; the upload's bar is the one after it.
        if (value == bar->maximum() && barFullAt < 0
            && !zpStatusMessage(dialog).startsWith(QStringLiteral("Packing")))
            barFullAt = clock.elapsed();
    });
    // While the bytes travel after the bar is full, the status line says what the tool waits
    // for and how long it has waited, and the time grows.
    const QRegularExpression waiting(
        QStringLiteral("^Sent; waiting for the answer: (\\d+):(\\d\\d)$"));
    int firstWaited = -1;
    int lastWaited = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        const QRegularExpressionMatch match = waiting.match(zpStatusMessage(dialog));
        if (!match.hasMatch())
            return;
        const int waited = match.captured(1).toInt() * 60 + match.captured(2).toInt();
        if (firstWaited < 0)
            firstWaited = waited;
        lastWaited = waited;
    });
    watch.start(200);

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, slowLinkTimeout);
    const qint64 answeredAt = answerer.boxes.first().openedAt;
    std::fprintf(stderr,
                 "slow link: %lld bytes at %lld B/s, progress full after %lld ms, answer after "
                 "%lld ms, waiting shown from %d s to %d s\n",
                 relay.bytesToServer(),
                 rate,
                 barFullAt,
                 clock.elapsed(),
                 firstWaited,
                 lastWaited);
    Q_UNUSED(answeredAt)
    QVERIFY2(answerer.boxes.first().title.endsWith(successTitle),
             qPrintable(answerer.boxes.first().title + QLatin1Char(' ') + m_service->log()));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(spool().size(), 1);
    QCOMPARE(relay.connections(), 1);
    // The link was as slow as the row says: more than a stall limit on the wire in all.
    QVERIFY2(clock.elapsed() > 60000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(firstWaited >= 0 && lastWaited >= firstWaited + 10,
             qPrintable(QStringLiteral("%1 %2").arg(firstWaited).arg(lastWaited)));
}

// The relay passes the whole request and drops the connection before the answer. Every copy
// that reaches the service (the toolkit sends the request again on its own) carries the same
// key, so the spool holds one request; the user's next Send is answered with its number.
void tst_Delivery::lostAnswerThenSendAgainFilesOnce()
{
    QString error;
    if (!startService(&error))
        QSKIP(qPrintable(error));
    CzpThrottledRelay relay(quint16(m_service->port()), 0);
    QVERIFY(relay.listenOnLoopback());
    relay.setDropAnswersAfter(requestBytesBeforeDrop);
    qputenv("SUPPORTCOURIER_SERVICE_HOST",
            QByteArray("localhost:") + QByteArray::number(relay.serverPort()));
    writeLog(randomBytes(droppedLinkLogBytes));

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    // The success box: its texts can be selected and copied, the request number among them,
    // and its button copies the number alone.
    bool selectable = false;
    QString copied;
    answerer.whileOpen = [&](const CzpModalAnswerer::Box &box) {
        if (!box.title.endsWith(successTitle))
            return;
        const auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        const auto *detail
            = open ? open->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))
                   : nullptr;
        const Qt::TextInteractionFlags wanted
            = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
        selectable = detail && (open->textInteractionFlags() & wanted) == wanted
                     && (detail->textInteractionFlags() & wanted) == wanted;
        if (auto *copy
            = open ? open->findChild<QPushButton *>(QStringLiteral("copyButton")) : nullptr) {
            copy->click();
            copied = QGuiApplication::clipboard()->text();
        }
    };
    CzpOnlineSupportDialog *dialog = openDialog();
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, networkTimeout);
    QVERIFY2(answerer.boxes.first().title.endsWith(failureTitle),
             qPrintable(answerer.boxes.first().title));
    std::fprintf(stderr,
                 "lost answer: %d connections, %d answers dropped, %d requests filed\n",
                 relay.connections(),
                 relay.droppedAnswers(),
                 int(spool().size()));
    QVERIFY(relay.droppedAnswers() >= 1);
    QCOMPARE(spool().size(), 1);
    const QString id = spool().constFirst();
    // The key the copies carried is the one the service keeps.
    QCOMPARE(QDir(m_serviceDir->filePath(QStringLiteral("spool/.keys")))
                 .entryList(QDir::Files | QDir::NoDotAndDotDot)
                 .size(),
             1);

    // The answers come through again; the user sends once more, unchanged.
    relay.setDropAnswersAfter(0);
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, networkTimeout);
    QVERIFY2(answerer.boxes.at(1).title.endsWith(successTitle),
             qPrintable(answerer.boxes.at(1).title));
    QCOMPARE(answerer.boxes.at(1).detail,
             QStringLiteral("Your request number:\n%1\n\nOur support staff will answer by "
                            "e-mail to %2.")
                 .arg(id, SzpTypedForm().email));
    QCOMPARE(spool(), QStringList{id});
    QVERIFY(selectable);
    QCOMPARE(copied, id);

    // The number stays with the user, in a file only the user can read.
    const QList<SzpSentRequest> sent = zpSentRequests();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().requestNumber, id);
    QCOMPARE(sent.first().subject, SzpTypedForm().subject);
    QCOMPARE(int(QFile::permissions(zpSentRequestsPath())
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                    | QFile::WriteOther | QFile::ExeOther)),
             0);
    QVERIFY(QFileInfo(zpSentRequestsPath()).isReadable());
}

void tst_Delivery::closingDuringSendAsks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("whilePacking"); // closed while the request is packed, not yet sent

    QTest::addRow("keep sending") << QStringLiteral("&No") << false << false;
    QTest::addRow("stop and close") << QStringLiteral("&Yes") << true << false;
    QTest::addRow("keep packing") << QStringLiteral("&No") << false << true;
    QTest::addRow("stop packing and close") << QStringLiteral("&Yes") << true << true;
}

void tst_Delivery::closingDuringSendAsks()
{
    QFETCH(QString, button);
    QFETCH(bool, closed);
    QFETCH(bool, whilePacking);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    m_server->setHoldReplies(true);
    QFile::remove(archivePath());
    writeLog("a log to send\n");
    QSignalSpy received(m_server.get(), &CzpTlsTestServer::requestReceived);
    CzpModalAnswerer answerer;
    answerer.answer(QStringLiteral("SupportCourier"), button);
    QString defaultButton;
    answerer.whileOpen = [&](const CzpModalAnswerer::Box &box) {
        const auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box.text == stopQuestion && open && open->defaultButton())
            defaultButton = open->defaultButton()->text();
    };
    SzpTypedForm form;
    // The screenshot's copy is given two seconds to settle: the request is still being packed
    // when the window is closed.
    if (whilePacking)
        form.screenshotType = 1;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    dialog->keepDrafts(false);
    zpSendButton(dialog)->click();
    if (!whilePacking)
        QVERIFY(received.wait(networkTimeout));

    // The window's close button, as a user presses it.
    QVERIFY(!dialog->close() || closed);
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().text, stopQuestion);
    QCOMPARE(defaultButton, QStringLiteral("&No"));

    if (closed) {
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // Stopped without a failure alert, and the form is kept for the next start.
        m_server->releaseHeldReplies();
        QTest::qWait(500);
        QCOMPARE(answerer.boxes.size(), 1);
        const std::optional<SzpDraft> draft = zpReadDraft();
        QVERIFY(draft.has_value());
        QCOMPARE(draft->form.problem, SzpTypedForm().problem);
        QVERIFY(!draft->requestKey.isEmpty());
        if (whilePacking) {
            // The packing was stopped before anything went out, and nothing of it is left.
            QVERIFY(m_server->requests().isEmpty());
            QVERIFY(!QFileInfo::exists(archivePath()));
            QCOMPARE(QDir(QDir::tempPath())
                         .entryList({QStringLiteral("ZP_tmp_screenshot_*")}, QDir::Files),
                     QStringList());
        }
    } else {
        QVERIFY(dialog->isVisible());
        QVERIFY(!zpSendButton(dialog)->isEnabled());
        m_server->releaseHeldReplies();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, networkTimeout);
        QVERIFY(answerer.boxes.at(1).title.endsWith(successTitle));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!zpReadDraft().has_value());
        QCOMPARE(m_server->requests().size(), 1);
    }
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_Delivery)

#include "tst_delivery.moc"
