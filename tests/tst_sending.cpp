// "Send request" from end to end: the dialog validates, archives the files of a fake home,
// posts over TLS on loopback, and reports the reply or the certificate problem in its boxes.

#include "form/zpdraftstore.h"
#include "locations/zpplatforminfo.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czpserviceprocess.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpmodalbox.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "transmit/czparchivejob.h"
#include "widgets/czpdroppableiconarea.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslError>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QUuid>
#include <QtTest>

namespace {

// Without a support address configured, the usual way to the support staff.
const QString nextStep = QStringLiteral("Your request is kept. Send it again later, or use \"Save "
                                        "request…\" and send the saved file to our support "
                                        "staff the way you usually reach them.");
// Where the answer to a request of the typed form goes.
const QString answerByMail
    = QStringLiteral("Our support staff will answer by e-mail to j.mueller@example.com.");

// The form as a user without a ticket number types it.
// The network manager of the attempt, as soon as the packing has ended and the dialog made
// it: the request's own events have not been handled yet, so a spy attached now sees them all.
QNetworkAccessManager *waitForManager(const QWidget *dialog)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < zptest::networkTimeout) {
        if (auto *manager = dialog->findChild<QNetworkAccessManager *>())
            return manager;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return nullptr;
}

SzpTypedForm formWithoutTicket()
{
    SzpTypedForm form;
    form.ticket.clear();
    return form;
}

QProgressBar *progressBar(const QWidget *dialog)
{
    return dialog->findChild<QProgressBar *>(QStringLiteral("uploadProgressBar"));
}

// Whether the packing's thread is alive, as the system lists the process's threads; false
// where the system does not tell.
bool packingThreadRuns()
{
    const QStringList tasks
        = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "request packing")
            return true;
    }
    return false;
}

// The large log the tests below pack: it takes its reading and seconds of compressing.
constexpr qint64 largeLogBytes = qint64(400) << 20;
const QString compressingLargeLog
    = QStringLiteral("Packing 1 of 1 files: compressing LogFile.txt (400 MB)");

} // namespace

class tst_Sending final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_Sending(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void requestOnTheWire();
    void replyRules_data();
    void replyRules();
    void certificateQuestion_data();
    void certificateQuestion();
    void retryAfterFailureSendsFreshArchive();
    void everyAttemptAsksAgain();
    void changedFieldIsAnotherRequest();
    void otherPictureIsAnotherRequest();
    void successBox_data();
    void successBox();
    void endToEndWithLocalService();
    void tooLargeForTheLocalService_data();
    void tooLargeForTheLocalService();
    void stopSendingKeepsTheForm_data();
    void stopSendingKeepsTheForm();
    void stopWhileCompressingIsSeenAtOnce();
    void closeWhileSendingKeepsTheDraft_data();
    void closeWhileSendingKeepsTheDraft();

private:
    // A log of the given size that costs no disk and reads fast; compressing it takes seconds.
    void writeLargeLog(qint64 bytes);
};

void tst_Sending::initTestCase()
{
    createPki();
}

void tst_Sending::init()
{
    startServer();
    writeLog("first attempt\n");
}

void tst_Sending::cleanup()
{
    closeDialogAndServer();
}

// The URL and the six parts as the server receives them, and the dialog's state meanwhile.
void tst_Sending::requestOnTheWire()
{
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_server->setHoldReplies(true);
    QSignalSpy received(m_server.get(), &CzpTlsTestServer::requestReceived);

    const SzpTypedForm form = formWithoutTicket();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    zpSendButton(dialog)->click();

    QVERIFY(!zpSendButton(dialog)->isEnabled());
    QCOMPARE(zpStatusMessage(dialog), QStringLiteral("Sending support request ..."));
    QVERIFY(progressBar(dialog));
    QVERIFY(progressBar(dialog)->isVisible());
    QCOMPARE(progressBar(dialog)->value(), 0);

    // While the request is packed and sent, the form shows what it carries and cannot be
    // changed.
    QVERIFY(dialog->findChild<QLineEdit *>(QStringLiteral("subjectLineEdit"))->isReadOnly());
    QVERIFY(dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->isReadOnly());
    QVERIFY(!dialog->findChild<QComboBox *>(QStringLiteral("languageComboBox"))->isEnabled());

    // One manager per send, owned by the dialog, once the request is packed. That its signals
    // reach the dialog's slots shows in the boxes below (finished) and in certificateQuestion
    // (sslErrors).
    waitForManager(dialog);
    const auto managers = dialog->findChildren<QNetworkAccessManager *>();
    QCOMPARE(managers.first()->parent(), dialog);

    QVERIFY(!received.isEmpty() || received.wait(zptest::networkTimeout));
    // Held by the server: the request is under way, the whole body has gone out.
    QVERIFY(!zpSendButton(dialog)->isEnabled());
    QVERIFY(progressBar(dialog)->isVisible());
    QTRY_COMPARE(progressBar(dialog)->value(), progressBar(dialog)->maximum());
    QVERIFY(answerer.boxes.isEmpty());

    const SzpReceivedRequest request = m_server->requests().constFirst();
    QCOMPARE(request.method, QByteArray("POST"));
    const QString expectedTarget = QStringLiteral("/zp-service/en.html?action=jump&jp=getsupport")
                                   + osQueryFragment()
                                   + QStringLiteral("&version=9.1.7"
                                                    "&email=j.mueller@example.com"
                                                    "&name=J%C3%BCrgen%20M%C3%BCller&appid=qzc");
    QCOMPARE(QString::fromLatin1(request.target), expectedTarget);

    // Only what the body and the toolkit set, and the request's identity: a UUID, under which
    // the service files the request once however often it arrives.
    QVERIFY2(!QUuid::fromString(QString::fromLatin1(request.header("Idempotency-Key"))).isNull(),
             request.header("Idempotency-Key").constData());
    QCOMPARE(request.header("Idempotency-Key").size(), 36);
    static const QList<QByteArray> toolkitHeaders = {"idempotency-key",
                                                     "host",
                                                     "content-type",
                                                     "content-length",
                                                     "connection",
                                                     "accept-encoding",
                                                     "accept-language",
                                                     "user-agent",
                                                     "mime-version"};
    for (const auto &header : request.headers)
        QVERIFY2(toolkitHeaders.contains(header.first.toLower()), header.first.constData());

    const QJsonObject parsed = zpParseMultipart(request.header("Content-Type"), request.body);
    QVERIFY2(!parsed.contains(QStringLiteral("error")),
             qPrintable(parsed.value(QStringLiteral("error")).toString()));
    const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
    QCOMPARE(parts.size(), 6);
    const QList<QPair<QString, QByteArray>> textParts = {
        {QStringLiteral("email"), form.email.toUtf8()},
        {QStringLiteral("ticket"), QByteArray()},
        {QStringLiteral("subject"), form.subject.toUtf8()},
        {QStringLiteral("problem"), form.problem.toUtf8()},
        {QStringLiteral("standalone"), QByteArray("1")},
    };
    for (int i = 0; i < textParts.size(); ++i) {
        const QJsonObject part = parts.at(i).toObject();
        const QList<QPair<QString, QString>> expectedHeaders
            = {{QStringLiteral("Content-Type"), QStringLiteral("text/plain")},
               {QStringLiteral("Content-Disposition"),
                QStringLiteral("form-data; name=\"%1\"").arg(textParts.at(i).first)}};
        QCOMPARE(zpPartHeaders(part), expectedHeaders);
        QCOMPARE(zpPartBody(part), textParts.at(i).second);
    }
    const QJsonObject zipPart = parts.at(5).toObject();
    const QList<QPair<QString, QString>> zipHeaders
        = {{QStringLiteral("Content-Type"), QStringLiteral("application/zip")},
           {QStringLiteral("Content-Disposition"),
            QStringLiteral("form-data; name=\"zip\"; filename=\"archive.zip\"")}};
    QCOMPARE(zpPartHeaders(zipPart), zipHeaders);
    const QHash<QString, QByteArray> entries = zpZipEntries(zipPart);
    QCOMPARE(entries.value(QStringLiteral("ZP9/LogFiles/LogFile.txt")),
             QByteArray("first attempt\n"));

    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), zptest::networkTimeout);
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(answerer.boxes.first().title.endsWith(zptest::successTitle));
    QCOMPARE(answerer.boxes.first().text, zptest::successText);
    QVERIFY(!dialog->isVisible());
    QVERIFY(progressBar(dialog)->isHidden());
}

void tst_Sending::replyRules_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused"); // nothing listens on the port
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("detail"); // of the alert: the number, or the cause

    // Without a number the success box names only where the answer goes.
    const QString none = answerByMail;
    const QString number = QStringLiteral("Your request number:\n%1\n\n") + answerByMail;
    QTest::addRow("OK") << 200 << QByteArray("OK") << false << true << none;
    QTest::addRow("OK and line break") << 200 << QByteArray("OK\n") << false << true << none;
    QTest::addRow("OKAY") << 200 << QByteArray("OKAY") << false << true << none;
    QTest::addRow("OK with status 500") << 500 << QByteArray("OK") << false << true << none;
    QTest::addRow("OK and request number")
        << 200 << QByteArray("OK 20261213T005927Z-6109710ddde9") << false << true
        << number.arg(QStringLiteral("20261213T005927Z-6109710ddde9"));
    QTest::addRow("OK, request number and more lines")
        << 200 << QByteArray("OK v9.1_7-a\r\nstored\n") << false << true
        << number.arg(QStringLiteral("v9.1_7-a"));
    QTest::addRow("OK and markup")
        << 200 << QByteArray("OK<html><b>x</b></html>") << false << true << none;
    QTest::addRow("OK and a reference too long")
        << 200 << QByteArray("OK " + QByteArray(65, 'a')) << false << true << none;
    QTest::addRow("OK and a reference with a blank")
        << 200 << QByteArray("OK 4711 stored") << false << true << none;
    QTest::addRow("OK and a reference with markup")
        << 200 << QByteArray("OK <b>4711</b>") << false << true << none;
    const QString notConfirmed
        = QStringLiteral("The service did not confirm the request. Its answer: %1");
    QTest::addRow("blank before OK")
        << 200 << QByteArray(" OK") << false << false << notConfirmed.arg(QStringLiteral("OK"));
    QTest::addRow("lower case ok")
        << 200 << QByteArray("ok") << false << false << notConfirmed.arg(QStringLiteral("ok"));
    QTest::addRow("empty body") << 200 << QByteArray() << false << false
                                << notConfirmed.arg(QStringLiteral("-"));
    QTest::addRow("ERROR with status 200") << 200 << QByteArray("ERROR") << false << false
                                           << notConfirmed.arg(QStringLiteral("ERROR"));
    QTest::addRow("ERROR with status 422, first line only")
        << 422 << QByteArray("ERROR invalid e-mail address\nsecond line") << false << false
        << QStringLiteral("The service refused the request (HTTP status 422): ERROR invalid "
                          "e-mail address");
    QTest::addRow("markup in the answer")
        << 500 << QByteArray("<img src=\"/dev/zero\"><b>down</b>") << false << false
        << QStringLiteral("The service refused the request (HTTP status 500): <img "
                          "src=\"/dev/zero\"><b>down</b>");
    QTest::addRow("a very long answer")
        << 503 << QByteArray(300, 'x') << false << false
        << QStringLiteral("The service refused the request (HTTP status 503): ")
               + QString(199, QLatin1Char('x')) + QChar(0x2026);
    QTest::addRow("connection refused")
        << 0 << QByteArray() << true << false
        << QStringLiteral("The support service at %1 could not be reached: the connection was "
                          "refused.");
}

void tst_Sending::replyRules()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, refused);
    QFETCH(bool, delivered);
    QFETCH(QString, detail);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    const QString host = m_server->hostAndPort();
    if (refused) {
        m_server.reset();
        qputenv("SUPPORTCOURIER_SERVICE_HOST", host.toLatin1());
    } else {
        m_server->setReply(status, body);
    }

    CzpModalAnswerer answerer;
    const SzpTypedForm form = formWithoutTicket();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    // At the keyboard: the disabled button hands the focus on while the request is sent.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    zpSendButton(dialog)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zpSendButton(dialog), Qt::Key_Space);
    QVERIFY(!zpSendButton(dialog)->isEnabled());
    // A quick second Space lands nowhere, least of all on Cancel.
    QVERIFY(dialog->focusWidget()
            != dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")));
    QTest::keyClick(dialog, Qt::Key_Space);
    QVERIFY(dialog->isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    const CzpModalAnswerer::Box alert = answerer.boxes.first();
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QVERIFY(progressBar(dialog)->isHidden());

    if (delivered) {
        QVERIFY(alert.title.endsWith(zptest::successTitle));
        QCOMPARE(alert.text, zptest::successText);
        QCOMPARE(alert.detail, detail);
        // A number to copy, and a button that copies it; none without a number.
        QCOMPARE(alert.buttons.contains(zptest::copyNumberButton),
                 detail.startsWith(QLatin1String("Your request number:")));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    } else {
        QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
        QCOMPARE(alert.text, zptest::failureText);
        // The cause first, then what to do next.
        const QString cause = refused ? detail.arg(host) : detail;
        QCOMPARE(alert.detail.section(QStringLiteral("\n\n"), 0, 0), cause);
        QVERIFY2(alert.detail.endsWith(nextStep), qPrintable(alert.detail));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(zpSendButton(dialog)->isEnabled());
        // Back where it was: a Space for another attempt must not land on Cancel.
        QTRY_COMPARE(dialog->focusWidget(), zpSendButton(dialog));
        QVERIFY(zpStatusMessage(dialog).isEmpty());
        QVERIFY2(zpFormOf(dialog).sameTextsAs(form), qPrintable(zpFormOf(dialog).describe()));
    }
}

void tst_Sending::certificateQuestion_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("delivered");

    QTest::addRow("ignore") << zptest::ignoreButton << true;
    QTest::addRow("abort") << zptest::abortButton << false;
}

// The tool trusts what the system trusts, so the test CA's certificate raises the question.
void tst_Sending::certificateQuestion()
{
    QFETCH(QString, choice);
    QFETCH(bool, delivered);

    CzpModalAnswerer answerer;
    answerer.answer(zptest::questionTitle, choice);
    bool buttonEnabledDuringQuestion = true;
    answerer.whileOpen = [&](const CzpModalAnswerer::Box &box) {
        if (box.title.endsWith(zptest::questionTitle))
            buttonEnabledDuringQuestion = zpSendButton(m_dialog.get())->isEnabled();
    };

    CzpOnlineSupportDialog *dialog = openDialog(formWithoutTicket());
    zpSendButton(dialog)->click();
    auto *manager = waitForManager(dialog);
    QVERIFY(manager);
    QSignalSpy sslErrors(manager, &QNetworkAccessManager::sslErrors);

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));

    const CzpModalAnswerer::Box question = answerer.boxes.at(0);
    QVERIFY2(question.title.endsWith(zptest::questionTitle), qPrintable(question.title));
    QCOMPARE(question.text,
             QStringLiteral("Zephane failed to establish a secure connection to the server. The "
                            "following SSL errors occurred:"));
    QCOMPARE(question.buttons.size(), 2);
    QVERIFY(question.buttons.contains(zptest::ignoreButton));
    QVERIFY(question.buttons.contains(zptest::abortButton));
    QVERIFY(!buttonEnabledDuringQuestion);

    // One line per reported error, each ended by a line break.
    QCOMPARE(sslErrors.size(), 1);
    const auto errors = sslErrors.first().at(1).value<QList<QSslError>>();
    QVERIFY(!errors.isEmpty());
    QString expectedDetail;
    for (const QSslError &error : errors)
        expectedDetail += error.errorString() + QLatin1Char('\n');
    QVERIFY2(question.detail.startsWith(expectedDetail), qPrintable(question.detail));
    // Then the host and the certificate, for the user to compare with what the service's
    // operator gives: the SHA-256 fingerprint as colon-separated hex.
    const QString fingerprint = QString::fromLatin1(
        m_pki.serverCertificate().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
    const QStringList certificateLines
        = question.detail.mid(expectedDetail.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(certificateLines.value(0), QStringLiteral("Server: ") + m_server->hostAndPort());
    QCOMPARE(certificateLines.value(1), QStringLiteral("Certificate for: localhost"));
    QCOMPARE(certificateLines.value(2),
             QStringLiteral("Issued by: ") + m_pki.caCertificate().subjectDisplayName());
    QVERIFY2(certificateLines.value(3).startsWith(QStringLiteral("Valid from ")),
             qPrintable(certificateLines.value(3)));
    QCOMPARE(certificateLines.value(4), QStringLiteral("SHA-256 fingerprint: ") + fingerprint);

    const CzpModalAnswerer::Box alert = answerer.boxes.at(1);
    QVERIFY(progressBar(dialog)->isHidden());
    if (delivered) {
        QVERIFY(alert.title.endsWith(zptest::successTitle));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    } else {
        QVERIFY(alert.title.endsWith(zptest::notSentTitle));
        QCOMPARE(alert.text, zptest::notSentText);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY(zpStatusMessage(dialog).isEmpty());
        QVERIFY(dialog->isVisible());
    }
}

void tst_Sending::retryAfterFailureSendsFreshArchive()
{
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_server->setReply(200, "ERROR busy");

    const SzpTypedForm form = formWithoutTicket();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    QVERIFY(answerer.boxes.at(0).title.endsWith(zptest::failureTitle));
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
    QVERIFY2(zpFormOf(dialog).sameTextsAs(form), qPrintable(zpFormOf(dialog).describe()));

    // Pressing send again without touching the form starts over, archive included.
    writeLog("second attempt\n");
    m_server->setReply(200, "OK");
    zpSendButton(dialog)->click();
    QVERIFY(!zpSendButton(dialog)->isEnabled());
    QVERIFY(progressBar(dialog)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    QVERIFY(answerer.boxes.at(1).title.endsWith(zptest::successTitle));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    const QList<SzpReceivedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    // Each attempt's manager is gone with its attempt.
    QTRY_VERIFY(dialog->findChildren<QNetworkAccessManager *>().isEmpty());
    QCOMPARE(requests.at(0).target, requests.at(1).target);
    // The same form is the same request to the service, whatever the logs say meanwhile.
    QVERIFY(!requests.at(0).header("Idempotency-Key").isEmpty());
    QCOMPARE(requests.at(1).header("Idempotency-Key"), requests.at(0).header("Idempotency-Key"));
    const QByteArray attempts[] = {"first attempt\n", "second attempt\n"};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject parsed
            = zpParseMultipart(requests.at(i).header("Content-Type"), requests.at(i).body);
        const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
        QCOMPARE(parts.size(), 6);
        QCOMPARE(
            zpZipEntries(parts.at(5).toObject()).value(QStringLiteral("ZP9/LogFiles/LogFile.txt")),
            attempts[i]);
    }
}

// Every attempt sets up its connection with a manager of its own, freed when the attempt ends,
// and so asks the certificate question again. The replies reach the send through the dialog's
// two slots, connected by their signatures: the certificate question and the result come in
// through them alone.
void tst_Sending::everyAttemptAsksAgain()
{
    CzpModalAnswerer answerer;
    answerer.answer(zptest::questionTitle, zptest::ignoreButton);
    m_server->setReply(200, "ERROR busy");

    CzpOnlineSupportDialog *dialog = openDialog(formWithoutTicket());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        zpSendButton(dialog)->click();
        QVERIFY(waitForManager(dialog));
        const QList<QNetworkAccessManager *> managers
            = dialog->findChildren<QNetworkAccessManager *>();
        QCOMPARE(managers.size(), 1);
        QNetworkAccessManager *manager = managers.constFirst();
        QCOMPARE(manager->parent(), dialog);
        // clang-format off
        QVERIFY(QObject::disconnect(manager, SIGNAL(finished(QNetworkReply*)),
                                    dialog, SLOT(slotNetworkRequestFinished(QNetworkReply*))));
        QVERIFY(QObject::connect(manager, SIGNAL(finished(QNetworkReply*)),
                                 dialog, SLOT(slotNetworkRequestFinished(QNetworkReply*))));
        QVERIFY(QObject::disconnect(manager, SIGNAL(sslErrors(QNetworkReply*,QList<QSslError>)),
                                    dialog, SLOT(slotSSLErrorHandler(QNetworkReply*,QList<QSslError>))));
        QVERIFY(QObject::connect(manager, SIGNAL(sslErrors(QNetworkReply*,QList<QSslError>)),
                                 dialog, SLOT(slotSSLErrorHandler(QNetworkReply*,QList<QSslError>))));
        // clang-format on

        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2 * attempt, zptest::networkTimeout);
        QVERIFY(answerer.boxes.at(2 * attempt - 2).title.endsWith(zptest::questionTitle));
        QVERIFY(answerer.boxes.at(2 * attempt - 1).title.endsWith(zptest::failureTitle));
        QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
        QTRY_VERIFY(dialog->findChildren<QNetworkAccessManager *>().isEmpty());
    }
    QCOMPARE(m_server->requests().size(), 2);
}

// A field changed after a failed attempt makes another request, with an identity of its own.
void tst_Sending::changedFieldIsAnotherRequest()
{
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_server->setReply(200, "ERROR busy");
    CzpOnlineSupportDialog *dialog = openDialog(formWithoutTicket());
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());

    dialog->findChild<QLineEdit *>(QStringLiteral("subjectLineEdit"))
        ->setText(QStringLiteral("Scanner stops after the preview"));
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    const QList<SzpReceivedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(!requests.at(1).header("Idempotency-Key").isEmpty());
    QVERIFY(requests.at(1).header("Idempotency-Key") != requests.at(0).header("Idempotency-Key"));
}

// The real local service with its own self-signed certificate, as a user meets it first.
// The picture travels too: another picture, or the same picture with other covers, makes
// another request; the same picture read anew from another file is the same request.
void tst_Sending::otherPictureIsAnotherRequest()
{
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_server->setReply(200, "ERROR busy");
    QTemporaryDir pictures;
    QVERIFY(pictures.isValid());
    const auto picture = [&](const QString &name, QColor colour) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = pictures.filePath(name);
        return image.save(path, "PNG") ? path : QString();
    };
    const QString red = picture(QStringLiteral("red.png"), Qt::red);
    const QString redAgain = picture(QStringLiteral("red-again.png"), Qt::red);
    const QString blue = picture(QStringLiteral("blue.png"), Qt::blue);
    QVERIFY(!red.isEmpty() && !redAgain.isEmpty() && !blue.isEmpty());

    CzpOnlineSupportDialog *dialog = openDialog(formWithoutTicket());
    auto *area = dialog->findChild<CzpDroppableIconArea *>(QStringLiteral("screenshotArea"));
    QVERIFY(area);
    QList<QByteArray> keys;
    for (const QString &path : {red, redAgain, blue}) {
        area->offerFile(path);
        zpSendButton(dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), keys.size() + 1, zptest::networkTimeout);
        QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
        keys.append(m_server->requests().constLast().header("Idempotency-Key"));
    }
    QVERIFY(!keys.at(0).isEmpty());
    QCOMPARE(keys.at(1), keys.at(0));
    QVERIFY(keys.at(2) != keys.at(0));
    QCOMPARE(m_server->requests().size(), 3);
}

enum class SuccessAnswer { CopyThenOk, Return, Escape };

void tst_Sending::successBox_data()
{
    QTest::addColumn<QString>("typed");     // the e-mail address, in both fields
    QTest::addColumn<QString>("changedTo"); // typed into the field while sending; none if empty
    QTest::addColumn<SuccessAnswer>("answer");
    QTest::addColumn<QString>("named"); // the address the box names

    const QString address = SzpTypedForm().email;
    QTest::addRow("copy, then OK") << address << QString() << SuccessAnswer::CopyThenOk << address;
    QTest::addRow("Return") << address << QString() << SuccessAnswer::Return << address;
    QTest::addRow("Escape") << address << QString() << SuccessAnswer::Escape << address;
    // The address as it was checked and sent, not as it was typed or later changed.
    QTest::addRow("blanks around the address") << QStringLiteral("  %1 ").arg(address) << QString()
                                               << SuccessAnswer::CopyThenOk << address;
    QTest::addRow("field changed while sending")
        << address << QStringLiteral("someone.else@example.org") << SuccessAnswer::CopyThenOk
        << address;
}

// The success box names the address the answer goes to, and its button copies the number and
// nothing else; Return and Escape close it without copying.
void tst_Sending::successBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, changedTo);
    QFETCH(SuccessAnswer, answer);
    QFETCH(QString, named);

    const QString number = QStringLiteral("20261213T005927Z-6109710ddde9");
    const QString before = QStringLiteral("held before the box opened");
    const CzpTrustTestCa trust(m_pki.caCertificate());
    m_server->setReply(200, "OK " + number.toLatin1());
    m_server->setHoldReplies(true);
    QSignalSpy received(m_server.get(), &CzpTlsTestServer::requestReceived);

    SzpTypedForm form = formWithoutTicket();
    form.email = form.confirmEmail = typed;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    zpSendButton(dialog)->click();
    QVERIFY(received.wait(zptest::networkTimeout));
    if (!changedTo.isEmpty())
        dialog->findChild<QLineEdit *>(QStringLiteral("emailLineEdit"))->setText(changedTo);

    QGuiApplication::clipboard()->setText(before);
    bool seen = false;
    QString detail;
    bool openAfterCopy = false;
    QString clipboardWhileOpen;
    zpOnModalMessageBox([&](QMessageBox *box) {
        seen = true;
        detail = box->informativeText();
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto *copy = box->findChild<QPushButton *>(QStringLiteral("copyButton"));
        QVERIFY(copy);
        QCOMPARE(copy->text(), zptest::copyNumberButton);
        switch (answer) {
        case SuccessAnswer::CopyThenOk:
            QTest::mouseClick(copy, Qt::LeftButton);
            openAfterCopy = box->isVisible();
            clipboardWhileOpen = QGuiApplication::clipboard()->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case SuccessAnswer::Return:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case SuccessAnswer::Escape:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        }
        // So that a box the answer left open fails the row instead of hanging it.
        if (box->isVisible())
            box->done(QMessageBox::Ok);
    });
    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), zptest::networkTimeout);

    QVERIFY(seen);
    QCOMPARE(detail,
             QStringLiteral("Your request number:\n%1\n\nOur support staff will answer by e-mail "
                            "to %2.")
                 .arg(number, named));
    QVERIFY(!dialog->isVisible());
    if (answer == SuccessAnswer::CopyThenOk) {
        QVERIFY(openAfterCopy);
        QCOMPARE(clipboardWhileOpen, number);
        QCOMPARE(QGuiApplication::clipboard()->text(), number);
    } else {
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
    }
}

void tst_Sending::endToEndWithLocalService()
{
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QTemporaryDir serviceDir;
    QVERIFY(serviceDir.isValid());
    CzpServiceProcess service;
    QString error;
    QVERIFY2(
        service.start(serviceDir.filePath(QStringLiteral("data")),
                      {QStringLiteral("--spool"), serviceDir.filePath(QStringLiteral("spool"))},
                      &error),
        qPrintable(error));
    qputenv("SUPPORTCOURIER_SERVICE_HOST", service.hostAndPort().toLatin1());

    CzpModalAnswerer answerer;
    answerer.answer(zptest::questionTitle, zptest::ignoreButton);
    const SzpTypedForm form;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    zpSendButton(dialog)->click();

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    QVERIFY(answerer.boxes.at(0).title.endsWith(zptest::questionTitle));
    QVERIFY2(answerer.boxes.at(1).title.endsWith(zptest::successTitle), qPrintable(service.log()));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    const QStringList stored = QDir(serviceDir.filePath(QStringLiteral("spool")))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(stored.size(), 1);
    // The service's answer names the request, and the success alert passes the name on.
    QCOMPARE(answerer.boxes.at(1).detail,
             QStringLiteral("Your request number:\n%1\n\nOur support staff will answer by "
                            "e-mail to %2.")
                 .arg(stored.first(), form.email));
    QFile json(serviceDir.filePath(QStringLiteral("spool/") + stored.first()
                                   + QStringLiteral("/request.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(json.readAll()).object();
    const QJsonObject fields = record.value(QStringLiteral("form")).toObject();
    QCOMPARE(fields.value(QStringLiteral("email")).toString(), form.email);
    QCOMPARE(fields.value(QStringLiteral("ticket")).toString(), form.ticket);
    QCOMPARE(fields.value(QStringLiteral("subject")).toString(), form.subject);
    QCOMPARE(fields.value(QStringLiteral("problem")).toString(), form.problem);
    QCOMPARE(
        record.value(QStringLiteral("query")).toObject().value(QStringLiteral("name")).toString(),
        form.name);
    QStringList entries;
    const QJsonArray list = record.value(QStringLiteral("archive"))
                                .toObject()
                                .value(QStringLiteral("entries"))
                                .toArray();
    for (const QJsonValue &entry : list)
        entries.append(entry.toObject().value(QStringLiteral("name")).toString());
    QVERIFY2(entries.contains(QStringLiteral("ZP9/LogFiles/LogFile.txt")),
             qPrintable(entries.join(QLatin1Char(' '))));
}

void tst_Sending::tooLargeForTheLocalService_data()
{
    QTest::addColumn<int>("logBytes");
    // The service's limit is 2,000,000 bytes; logs of noise do not pack.
    QTest::addRow("a little over the limit") << 3 * 1000 * 1000;
    QTest::addRow("twelve times the limit") << 25 * 1000 * 1000;
}

// A request over the service's limit is uploaded once, and the box says its size, the limit and
// what helps, never to send it again later.
void tst_Sending::tooLargeForTheLocalService()
{
    QFETCH(int, logBytes);
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QTemporaryDir serviceDir;
    QVERIFY(serviceDir.isValid());
    CzpServiceProcess service;
    QString error;
    QVERIFY2(service.start(serviceDir.filePath(QStringLiteral("data")),
                           {QStringLiteral("--spool"),
                            serviceDir.filePath(QStringLiteral("spool")),
                            QStringLiteral("--max-bytes"),
                            QStringLiteral("2000000")},
                           &error),
             qPrintable(error));
    qputenv("SUPPORTCOURIER_SERVICE_HOST", service.hostAndPort().toLatin1());
    QByteArray noise(logBytes, Qt::Uninitialized);
    QRandomGenerator generator(20261214);
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    writeLog(noise);

    CzpModalAnswerer answerer;
    answerer.answer(zptest::questionTitle, zptest::ignoreButton);
    CzpOnlineSupportDialog *dialog = openDialog(SzpTypedForm());
    zpSendButton(dialog)->click();

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    const CzpModalAnswerer::Box alert = answerer.boxes.at(1);
    QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
    QCOMPARE(alert.text, zptest::tooLargeText);
    QVERIFY2(alert.detail.contains(QRegularExpression(QStringLiteral(
                 "^The request was \\d+ MB; the service at localhost:\\d+ takes at most 2 MB\\."))),
             qPrintable(alert.detail));
    QVERIFY2(alert.detail.contains(QLatin1String("move old log files"))
                 && alert.detail.contains(QStringLiteral("\"Save request…\""))
                 && !alert.detail.contains(QLatin1String("Send it again later")),
             qPrintable(alert.detail));
    QVERIFY(dialog->isVisible());
    // Uploaded once: one refusal in the service's log, nothing filed.
    const QString log = service.log();
    QCOMPARE(log.count(QLatin1String("\" 413 ")), 1);
    QVERIFY2(!log.contains(QLatin1String("\" 200 ")), qPrintable(log));
    QVERIFY(QDir(serviceDir.filePath(QStringLiteral("spool")))
                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                .filter(QRegularExpression(QStringLiteral("^2")))
                .isEmpty());
}

void tst_Sending::stopSendingKeepsTheForm_data()
{
    QTest::addColumn<bool>("whilePacking");

    QTest::addRow("while the request is packed") << true;
    QTest::addRow("while the answer is awaited") << false;
}

// "Stop sending" beside the progress, pressed from the keyboard, ends the send where it is:
// the packing leaves neither an archive nor a copy of the screen, the wait for the answer
// ends, nothing is reported as a failure, and the form is back as it was and editable. The
// next send is the same request to the service.
void tst_Sending::stopSendingKeepsTheForm()
{
    QFETCH(bool, whilePacking);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    SzpTypedForm form = formWithoutTicket();
    // The screenshot's copy is given two seconds to settle: the packing is still under way
    // when Stop is pressed.
    form.screenshotType = 1;
    m_server->setHoldReplies(!whilePacking);
    QFile::remove(archivePath());
    QSignalSpy received(m_server.get(), &CzpTlsTestServer::requestReceived);
    CzpOnlineSupportDialog *dialog = openDialog(form);
    const SzpTypedForm typed = zpFormOf(dialog);
    zpSendButton(dialog)->click();

    auto *stop = dialog->findChild<QPushButton *>(QStringLiteral("stopSendingButton"));
    QVERIFY(stop);
    QVERIFY(stop->isVisible());
    QCOMPARE(stop->accessibleName(), QStringLiteral("Stop sending"));
    if (whilePacking) {
        QVERIFY(dialog->findChildren<QNetworkAccessManager *>().isEmpty());
    } else {
        QVERIFY(!received.isEmpty() || received.wait(zptest::networkTimeout));
        QTRY_VERIFY(zpStatusMessage(dialog).startsWith(
            QStringLiteral("Sent; waiting for the answer: 0:0")));
    }
    QVERIFY(stop->isEnabled());
    // Reached with Tab from the form, as a keyboard user does.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->findChild<QLineEdit *>(QStringLiteral("emailLineEdit"))->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 30 && QApplication::focusWidget() != stop; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stop);
    QTest::keyClick(stop, Qt::Key_Space);

    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
    QVERIFY(!stop->isVisible());
    QVERIFY(!progressBar(dialog)->isVisible());
    // Kept above the status line until the user goes on.
    QTRY_COMPARE(zpNoticeText(dialog),
                 QStringLiteral("Sending was stopped. Your request is kept."));
    QVERIFY(answerer.boxes.isEmpty());
    QVERIFY(dialog->isVisible());
    QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("subjectLineEdit"))->isReadOnly());
    QVERIFY(dialog->findChild<QComboBox *>(QStringLiteral("languageComboBox"))->isEnabled());
    QCOMPARE(QDir(QDir::tempPath())
                 .entryList({QStringLiteral("ZP_tmp_screenshot_*")}, QDir::Files | QDir::System),
             QStringList());
    if (whilePacking) {
        QVERIFY(!QFileInfo::exists(archivePath()));
        QVERIFY(m_server->requests().isEmpty());
    }

    m_server->setHoldReplies(false);
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    QVERIFY2(answerer.boxes.at(0).title.endsWith(zptest::successTitle),
             qPrintable(answerer.boxes.at(0).title));
    const QList<SzpReceivedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), whilePacking ? 1 : 2);
    if (!whilePacking)
        QCOMPARE(requests.at(1).header("Idempotency-Key"),
                 requests.at(0).header("Idempotency-Key"));
}

void tst_Sending::writeLargeLog(qint64 bytes)
{
    writeLog(QByteArray());
    QFile log(m_fakeHome->zephaneFolder() + QStringLiteral("/LogFile.txt"));
    QVERIFY(log.open(QIODevice::ReadWrite));
    QVERIFY(log.resize(bytes));
}

// Stop while the zip writer compresses a large log in one call: the status line says at once
// that the packing ends after that file, and that is all it says until the end, which leaves
// no packing thread, no partial archive and no packing line beside the result.
void tst_Sending::stopWhileCompressingIsSeenAtOnce()
{
    writeLargeLog(largeLogBytes);
    QFile::remove(archivePath());
    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog(formWithoutTicket());
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(zpStatusMessage(dialog), compressingLargeLog, zptest::networkTimeout);

    auto *statusBar = dialog->findChild<QStatusBar *>();
    QVERIFY(statusBar);
    QStringList messages;
    connect(statusBar, &QStatusBar::messageChanged, this, [&messages](const QString &message) {
        messages.append(message);
    });
    auto *stop = dialog->findChild<QPushButton *>(QStringLiteral("stopSendingButton"));
    QElapsedTimer clock;
    clock.start();
    stop->click();
    const QString stopping = QStringLiteral("Stopping after the current file, 400 MB…");
    QTRY_COMPARE_WITH_TIMEOUT(zpStatusMessage(dialog), stopping, 200);
    QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!stop->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(zpNoticeText(dialog),
                              QStringLiteral("Sending was stopped. Your request is kept."),
                              zptest::networkTimeout);
    QVERIFY(!dialog->isSending());
    QVERIFY(!packingThreadRuns());
    QVERIFY(!QFileInfo::exists(archivePath()));
    QCOMPARE(zpStatusMessage(dialog), QString());
    QVERIFY(!progressBar(dialog)->isVisible());
    QVERIFY(zpSendButton(dialog)->isEnabled());
    // Nothing in between took the stop back.
    QCOMPARE(messages.value(0), stopping);
    for (const QString &message : std::as_const(messages))
        QVERIFY2(!message.startsWith(QStringLiteral("Packing")), qPrintable(message));
    QVERIFY(answerer.boxes.isEmpty());
    QVERIFY(m_server->requests().isEmpty());
}

void tst_Sending::closeWhileSendingKeepsTheDraft_data()
{
    QTest::addColumn<bool>("atQuestion");

    QTest::addRow("while a large log is compressed") << false;
    QTest::addRow("while the certificate question is open") << true;
}

// "Stop sending and close?" Yes closes the window within a second, wherever the send is: the
// packing finishes its entry behind the closed window and leaves nothing, and a certificate
// question is withdrawn, not answered, so no box tells of a choice the user did not make. The
// form stays as the draft, with the request's identity: the next window sends the same request.
void tst_Sending::closeWhileSendingKeepsTheDraft()
{
    QFETCH(bool, atQuestion);

    zpRemoveDraft();
    if (!atQuestion)
        writeLargeLog(largeLogBytes);
    QFile::remove(archivePath());
    CzpModalAnswerer answerer;
    const qint64 answererStart = QDateTime::currentMSecsSinceEpoch();
    answerer.answer(QCoreApplication::applicationName(), QStringLiteral("&Yes"));
    answerer.keepOpen(zptest::questionTitle, 10 * zptest::networkTimeout);

    CzpOnlineSupportDialog *dialog = openDialog(formWithoutTicket());
    dialog->keepDrafts(false);
    const SzpTypedForm typed = zpFormOf(dialog);
    qint64 closedAt = -1;
    connect(dialog, &QDialog::finished, this, [&closedAt, answererStart] {
        closedAt = QDateTime::currentMSecsSinceEpoch() - answererStart;
    });
    answerer.whileOpen = [dialog](const CzpModalAnswerer::Box &box) {
        // The close button, while the question waits for its answer.
        if (box.title.endsWith(zptest::questionTitle))
            QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
    };
    zpSendButton(dialog)->click();
    if (atQuestion) {
        QTRY_VERIFY_WITH_TIMEOUT(closedAt >= 0, zptest::networkTimeout);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(
            zpStatusMessage(dialog), compressingLargeLog, zptest::networkTimeout);
        dialog->close();
    }
    QVERIFY(closedAt >= 0);
    QVERIFY(!dialog->isVisible());
    const int stopBox = atQuestion ? 1 : 0;
    QCOMPARE(answerer.boxes.size(), stopBox + 1);
    QCOMPARE(answerer.boxes.at(stopBox).text,
             QStringLiteral("A request is being sent. Stop sending and close?"));
    QVERIFY2(closedAt - answerer.boxes.at(stopBox).answeredAt < 1000,
             qPrintable(QStringLiteral("closed %1 ms after Yes")
                            .arg(closedAt - answerer.boxes.at(stopBox).answeredAt)));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!dialog->isSending());
    QTRY_VERIFY(dialog->findChildren<QNetworkAccessManager *>().isEmpty());
    // The packing goes on without the window, which is destroyed first: nothing of it may
    // reach the dialog.
    m_dialog.reset();
    QVERIFY(CzpArchiveJob::waitForAbandoned(QDeadlineTimer(zptest::networkTimeout)));
    QVERIFY(!packingThreadRuns());
    // The partial archive is gone; a complete one waits for the next send, which replaces it.
    if (!atQuestion)
        QVERIFY(!QFileInfo::exists(archivePath()));
    // A result box would come with the ended reply's last events.
    constexpr int lateBoxMs = 500;
    QTest::qWait(lateBoxMs);
    QCOMPARE(answerer.boxes.size(), stopBox + 1);
    QVERIFY(m_server->requests().isEmpty());

    const std::optional<SzpDraft> draft = zpReadDraft();
    QVERIFY(draft.has_value());
    QVERIFY(!draft->requestKey.isEmpty());

    writeLog("after the close\n");
    const CzpTrustTestCa trust(m_pki.caCertificate());
    m_dialog = std::make_unique<CzpOnlineSupportDialog>();
    m_dialog->keepDrafts(false);
    m_dialog->show();
    QCoreApplication::processEvents();
    QVERIFY2(zpFormOf(m_dialog.get()) == typed, qPrintable(zpFormOf(m_dialog.get()).describe()));
    zpSendButton(m_dialog.get())->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), stopBox + 2, zptest::networkTimeout);
    QVERIFY2(answerer.boxes.constLast().title.endsWith(zptest::successTitle),
             qPrintable(answerer.boxes.constLast().title));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().at(0).header("Idempotency-Key"), draft->requestKey.toLatin1());
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_Sending)

#include "tst_sending.moc"
