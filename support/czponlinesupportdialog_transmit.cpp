#include "base/czpapplication.h"
#include "form/zpinputvalidation.h"
#include "send/czpsupportsend.h"
#include "support/czponlinesupportdialog.h"
#include "support/zptoolsettings.h"
#include "transmit/zpfilecollection.h"
#include "transmit/zpservicerequest.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpproxyauthdialog.h"
#include "widgets/czpstatusbar.h"
#include "widgets/zpalert.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>

namespace {

// Progress is shown in thousandths so that archives beyond the int range still fit.
constexpr int progressSteps = 1000;

// A size as the packing's progress tells it: whole units, short enough for the status line
// beside the progress in every language.
QString packedSize(const QLocale &locale, qint64 bytes)
{
    return locale.formattedDataSize(bytes, 0, QLocale::DataSizeTraditionalFormat);
}

// The first line of a service's answer, as plain text and at most a short sentence long.
QString answerExcerpt(const QString &answer)
{
    constexpr int longest = 200;
    QString line = answer.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.size() > longest)
        line = line.left(longest - 1) + QChar(0x2026);
    return line.isEmpty() ? QStringLiteral("-") : line;
}

} // namespace

QString CzpOnlineSupportDialog::supportEmail()
{
    const QString configured = qEnvironmentVariable("SUPPORTCOURIER_SUPPORT_EMAIL").trimmed();
    if (isValidEmailAddress(configured))
        return configured;
    const QString builtIn = QStringLiteral(SUPPORTCOURIER_SUPPORT_EMAIL);
    return isValidEmailAddress(builtIn) ? builtIn : QString();
}

void CzpOnlineSupportDialog::slotPostSupportRequest()
{
    if (isSending() || !validateAllInput())
        return;
    clearNotice();

    // The disabled button would hand the focus on to Cancel, where the second Space of a
    // quick double press would end the program: the keyboard rests until the attempt ends.
    m_focusBeforeSending = focusWidget();
    if (m_focusBeforeSending == ui->sendRequestButton)
        ui->sendRequestButton->clearFocus();
    ui->sendRequestButton->setEnabled(false);

    // The request is the form and the picture as they are at this click, whatever the user
    // does while it is packed and sent. One identity for every attempt of one form, so that
    // the service files it once however often it arrives; a changed field makes it another
    // request. Into the draft at once: a program killed during the send knows the request at
    // its next start.
    m_sendingForm = readForm();
    m_send->requestKeyFor(m_sendingForm, keyPicture());
    saveDraftNow();
    setFormLocked(true);
    showSendProgress();
    // A screen reader is told the milestones of the send, each once: this start, the packing,
    // the request sent and its answer awaited; the boxes that end it speak for themselves. The
    // figures in between are not told.
    m_packingTold = false;
    statusBar->showMessage(tr("Sending support request ..."), 5000);
    // Collecting, the screenshot's copy with its wait and the archive run off the GUI thread:
    // with a gigabyte of logs they take many seconds, and a window that does not answer that
    // long is taken for hung.
    m_archiveJob->start(sentScreenshot().toImage(), zpScreenshotGroupPrefix());
}

void CzpOnlineSupportDialog::showPackingProgress(const SzpPackingProgress &progress)
{
    m_packing = progress;
    if (m_packingStopped) {
        statusBar->showQuietly(packingStoppingText());
        return;
    }
    // Collecting and the screenshot's copy are quick or a fixed wait: the click's "Sending
    // support request ..." stands for them. The archive tells what it holds so far; an entry
    // compressed in one call, which may take many seconds, is named with its size.
    if (progress.stage != SzpPackingProgress::EzpStage::Archiving)
        return;
    const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
    QString message;
    if (progress.compressing) {
        message = tr("Packing %1 of %2 files: compressing %3 (%4)")
                      .arg(locale.toString(progress.filesDone + 1),
                           locale.toString(progress.files),
                           progress.entryFile,
                           packedSize(locale, progress.entryBytes));
    } else {
        // The expected size is estimated from samples: the figure written never passes it.
        const qint64 expected = qMax(progress.bytesExpected, progress.bytesWritten);
        message = tr("Packing %1 of %2 files (%3 of about %4 written)")
                      .arg(locale.toString(progress.filesDone),
                           locale.toString(progress.files),
                           packedSize(locale, progress.bytesWritten),
                           packedSize(locale, expected));
    }
    // The first line of the packing is its milestone; the figures that follow are not told.
    if (m_packingTold) {
        statusBar->showQuietly(message);
    } else {
        m_packingTold = true;
        statusBar->showMessage(message);
    }
    if (progress.bytesExpected > 0) {
        const qint64 steps = progress.bytesWritten * progressSteps / progress.bytesExpected;
        m_uploadProgressBar->setValue(int(qBound(qint64(0), steps, qint64(progressSteps))));
    }
}

QString CzpOnlineSupportDialog::packingStoppingText() const
{
    if (!m_packing.compressing)
        return tr("Stopping ...");
    const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
    return tr("Stopping after the current file, %1…").arg(packedSize(locale, m_packing.entryBytes));
}

void CzpOnlineSupportDialog::finishPacking(const SzpPackingResult &result)
{
    noteStep("packed");
    m_packingStopped = false;
    m_packing = SzpPackingProgress();
    if (result.cancelled) {
        hideUploadProgress();
        // The notice tells the end; the packing's line must not stay beside it.
        statusBar->clearMessage();
        enableSendingAgain();
        showNotice([] { return tr("Sending was stopped. Your request is kept."); });
        return;
    }
    QFile *archiveFile = openPackedArchive(result);
    if (!archiveFile) {
        hideUploadProgress();
        statusBar->clearMessage();
        enableSendingAgain();
        return;
    }
    m_send->start(m_sendingForm, archiveFile);
}

QPixmap CzpOnlineSupportDialog::keyPicture() const
{
    // The picture as chosen; its covers are in the form.
    const QPixmap *picture = chosenScreenshot();
    return picture ? *picture : QPixmap();
}

void CzpOnlineSupportDialog::initSending()
{
    m_archiveJob = new CzpArchiveJob(this);
    connect(m_archiveJob,
            &CzpArchiveJob::signalProgress,
            this,
            &CzpOnlineSupportDialog::showPackingProgress);
    connect(
        m_archiveJob, &CzpArchiveJob::signalFinished, this, &CzpOnlineSupportDialog::finishPacking);

    m_answerWaitTimer = new QTimer(this);
    m_answerWaitTimer->setInterval(1000);
    connect(m_answerWaitTimer, &QTimer::timeout, this, &CzpOnlineSupportDialog::showAnswerWait);

    m_send = new CzpSupportSend(this);
    connect(m_send, &CzpSupportSend::signalFinished, this, &CzpOnlineSupportDialog::showSendResult);
    connect(
        m_send, &CzpSupportSend::signalPosted, this, &CzpOnlineSupportDialog::showUploadProgress);
    connect(m_send, &CzpSupportSend::signalUploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total <= 0)
            return;
        const qint64 steps = qBound(qint64(0), sent * progressSteps / total, qint64(progressSteps));
        m_uploadProgressBar->setValue(int(steps));
        // The last byte is handed over; what the system and the path still buffer may take
        // long on a slow link, and the user sees the wait grow instead of a frozen bar.
        if (sent >= total && !m_answerWaitTimer->isActive()) {
            m_answerWaitClock.start();
            m_answerWaitTimer->start();
            showAnswerWait();
            // Told once, without the time waited that the line counts on.
            statusBar->announce(tr("Sent; waiting for the answer ..."));
        } else if (sent < total && m_answerWaitTimer->isActive()) {
            m_answerWaitTimer->stop();
            statusBar->showQuietly(tr("Sending support request ..."));
        }
    });
    connect(m_send,
            &CzpSupportSend::signalCertificateQuestion,
            this,
            [this](const QString &host,
                   const QSslCertificate &certificate,
                   const QList<QSslError> &errors) {
                if (askCertificateQuestion(host, certificate, errors))
                    m_send->ignoreCertificateErrors();
            });
    connect(m_send,
            &CzpSupportSend::signalProxyCredentialsRequired,
            this,
            [this](const QString &proxy, bool again) {
                QString user = m_proxyUserName;
                QString password;
                // The box that asks is told by the screen reader itself.
                statusBar->showQuietly(tr("Waiting for the proxy's user name and password ..."));
                if (CzpProxyAuthDialog::ask(this, proxy, again, &user, &password)) {
                    m_proxyUserName = user;
                    m_send->setProxyCredentials(user, password);
                }
                statusBar->showQuietly(tr("Sending support request ..."));
            });
}

void CzpOnlineSupportDialog::showSendProgress()
{
    if (!m_uploadProgressBar) {
        m_uploadProgressBar = new QProgressBar(statusBar);
        m_uploadProgressBar->setObjectName(QStringLiteral("uploadProgressBar"));
        m_uploadProgressBar->setTextVisible(false);
        m_uploadProgressBar->setMaximumWidth(80);
        statusBar->addPermanentWidget(m_uploadProgressBar);

        m_stopSendingButton = makeLinkButton("stopSendingButton", statusBar);
        m_stopSendingButton->setStyleSheet(linkStyleSheet());
        connect(m_stopSendingButton, &QPushButton::clicked, this, [this] { stopSending(false); });
        // The status line spans the whole dialog; the control ends where the form above it
        // ends.
        const int formRight = ui->textEdit->mapTo(this, QPoint(ui->textEdit->width(), 0)).x();
        const int lineRight = statusBar->mapTo(this, QPoint(statusBar->width(), 0)).x();
        if (lineRight > formRight)
            m_stopSendingButton->setStyleSheet(
                linkStyleSheet()
                + QStringLiteral("QPushButton { margin-right: %1px; }").arg(lineRight - formRight));
        statusBar->addPermanentWidget(m_stopSendingButton);
        orderTabStops();
    }
    m_uploadProgressBar->setAccessibleName(tr("Progress of the request"));
    // Short beside the bar, so that the message keeps its room in every language; the full
    // words for the screen reader.
    m_stopSendingButton->setText(tr("Stop"));
    m_stopSendingButton->setAccessibleName(tr("Stop sending"));
    m_stopSendingButton->setEnabled(true);
    m_uploadProgressBar->setRange(0, progressSteps);
    m_uploadProgressBar->setValue(0);
    // The message and the progress take the whole line while the request is under way.
    if (m_requestLinks)
        m_requestLinks->hide();
    m_uploadProgressBar->show();
    m_stopSendingButton->show();
}

void CzpOnlineSupportDialog::showUploadProgress()
{
    noteStep("posted");
    showSendProgress();
    // Told at the click already; the next milestone is the end of the upload.
    statusBar->showQuietly(tr("Sending support request ..."), 5000);
}

void CzpOnlineSupportDialog::showAnswerWait()
{
    const qint64 seconds = m_answerWaitClock.elapsed() / 1000;
    const QString waited
        = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    statusBar->showQuietly(tr("Sent; waiting for the answer: %1").arg(waited));
}

void CzpOnlineSupportDialog::enableSendingAgain()
{
    setFormLocked(false);
    ui->sendRequestButton->setEnabled(true);
    // The keyboard goes back where it was when the user sent.
    if (m_focusBeforeSending)
        m_focusBeforeSending->setFocus(Qt::OtherFocusReason);
    m_focusBeforeSending.clear();
}

void CzpOnlineSupportDialog::hideUploadProgress()
{
    m_answerWaitTimer->stop();
    if (m_uploadProgressBar)
        m_uploadProgressBar->hide();
    if (m_stopSendingButton)
        m_stopSendingButton->hide();
    if (m_requestLinks)
        m_requestLinks->show();
}

void CzpOnlineSupportDialog::slotNetworkRequestFinished(QNetworkReply *reply)
{
    m_send->handleFinished(reply);
}

void CzpOnlineSupportDialog::showSendResult(const SzpUploadResult &result)
{
    hideUploadProgress();

    if (result.delivered) {
        QStringList paragraphs;
        SzpAlertCopy copy;
        if (!result.requestNumber.isEmpty()) {
            // The service's reference for the request, for the user to quote when asked: on a
            // line of its own, so that it is never broken at one of its hyphens and a double
            // click takes it without a full stop; a button copies exactly the number.
            paragraphs << tr("Your request number:\n%1").arg(result.requestNumber);
            copy = {result.requestNumber,
                    tr("Copy number"),
                    tr("Copy the request number"),
                    tr("Copied"),
                    tr("Request number copied")};
        }
        // The address that travelled with the request, as it was checked; the field itself may
        // have been changed since.
        const QString email = m_sendingForm.fields().email;
        // The next start fills them in. Only a convenience: a file that cannot be written now
        // leaves the next form empty, as before, and takes nothing from this success.
        zpKeepContact({email, m_sendingForm.urlValues().value(1)});
        if (!email.isEmpty())
            paragraphs << tr("Our support staff will answer by e-mail to %1.").arg(email);
        const QString keptAside = m_send->sentListKeptAside();
        if (!keptAside.isEmpty()) {
            paragraphs << tr("The list of requests sent earlier could not be read. It was kept "
                             "as %1, and a new list was begun.")
                              .arg(QDir::toNativeSeparators(keptAside));
        }
        showAlert(this,
                  tr("Data successfully transmitted"),
                  tr("The required data has been successfully transmitted."),
                  paragraphs.join(QStringLiteral("\n\n")),
                  zpAlertIconPath(),
                  false,
                  copy);
        accept();
        return;
    }

    statusBar->clearMessage();
    enableSendingAgain();
    // The user's own choice is no failure; a request too large fails again however often it
    // is sent, and the box says what helps instead.
    const bool userChose = result.failure == EzpUploadFailure::CertificateRefused
                           || result.failure == EzpUploadFailure::ProxyQuestionCancelled;
    const bool tooLarge
        = result.failure == EzpUploadFailure::ServiceRefused && result.httpStatus == 413;
    QString heading;
    QString advice = keptRequestAdvice();
    if (userChose) {
        heading = tr("The request was not sent, as you chose.");
        advice = tr("Your request is kept. You can send it again, or use \"Save request…\".");
    } else if (tooLarge) {
        heading = tr("The request is too large for the support service.");
        advice = tooLargeAdvice();
    } else {
        heading = tr("Failed to transfer the required data.") + QLatin1Char('\n')
                  + tr("Please contact our support staff, if this error message shows up again.");
    }
    showAlert(this,
              userChose ? tr("Request not sent") : tr("Failed to transfer data"),
              heading,
              failureDetail(result) + QStringLiteral("\n\n") + advice,
              zpAlertIconPath(),
              false);
}

QString CzpOnlineSupportDialog::tooLargeAdvice()
{
    const QString email = supportEmail();
    const QString smaller = tr("Your request is kept. To make it smaller, move old log files "
                               "out of the applications' log folders (the request carries "
                               "them), then send it again.");
    if (email.isEmpty())
        return smaller + QLatin1Char(' ')
               + tr("Or use \"Save request…\" and hand the saved file to our support staff "
                    "another way.");
    return smaller + QLatin1Char(' ')
           + tr("Or use \"Save request…\" and hand the saved file to our support staff at %1 "
                "another way.")
                 .arg(email);
}

QString CzpOnlineSupportDialog::keptRequestAdvice()
{
    const QString email = supportEmail();
    if (email.isEmpty())
        return tr("Your request is kept. Send it again later, or use \"Save request…\" and send "
                  "the saved file to our support staff the way you usually reach them.");
    return tr("Your request is kept. Send it again later, or use \"Save request…\" and e-mail "
              "the saved file to our support staff at %1.")
        .arg(email);
}

QString CzpOnlineSupportDialog::failureDetail(const SzpUploadResult &result) const
{
    switch (result.failure) {
    case EzpUploadFailure::None:
        break;
    case EzpUploadFailure::CertificateRefused:
        return tr("You chose not to send over a connection whose certificate could not be "
                  "verified.");
    case EzpUploadFailure::ProxyQuestionCancelled:
        return tr("You cancelled the proxy's question for a user name and password.");
    case EzpUploadFailure::ProxyCredentialsRefused:
        return tr("The proxy did not accept the user name and password.");
    case EzpUploadFailure::ProxyUnreachable:
        if (result.proxy.isEmpty())
            return tr("The proxy server could not be reached.");
        switch (result.networkError) {
        case QNetworkReply::ProxyConnectionRefusedError:
            return tr("The proxy server at %1 could not be reached: the connection was refused.")
                .arg(result.proxy);
        case QNetworkReply::ProxyNotFoundError:
            return tr("The proxy server at %1 could not be reached: its name was not found.")
                .arg(result.proxy);
        default:
            return tr("The proxy server at %1 could not be reached: it closed the connection or "
                      "did not answer.")
                .arg(result.proxy);
        }
    case EzpUploadFailure::ServiceUnreachable:
        return tr("The support service at %1 could not be reached: the connection was refused.")
            .arg(result.host);
    case EzpUploadFailure::HostNotFound:
        return tr("The support service at %1 could not be reached: the name was not found.")
            .arg(result.host);
    case EzpUploadFailure::NoNetwork:
        return tr("The support service at %1 could not be reached: there is no network "
                  "connection.")
            .arg(result.host);
    case EzpUploadFailure::SecureConnectionFailed:
        return tr("The secure connection to %1 was refused or abandoned.").arg(result.host);
    case EzpUploadFailure::SecureGreetingUnanswered:
        return tr("The server at %1 accepted the connection but did not begin the secure "
                  "connection within %2 seconds. It may not be an HTTPS server: check the "
                  "address and port.")
            .arg(result.host, QString::number(CzpTransferGuard::greetingLimitMs / 1000));
    case EzpUploadFailure::NoAnswerInTime:
        if (!result.proxy.isEmpty())
            return tr("No answer came from %1 through the proxy server at %2 within the time "
                      "limit.")
                .arg(result.host, result.proxy);
        return tr("No answer came from %1 within the time limit.").arg(result.host);
    case EzpUploadFailure::ConnectionClosed:
        return tr("The connection to %1 ended before the service answered.").arg(result.host);
    case EzpUploadFailure::ClosedDuringUpload:
        // Not sent again: a service that refuses a request too large closes the connection so.
        if (result.bodyBytes > 0)
            return tr("The service at %1 closed the connection during the upload, after %2 of "
                      "%3 had been sent. A service does so with a request larger than it takes.")
                .arg(result.host,
                     packedSize(locale(), result.bytesSent),
                     packedSize(locale(), result.bodyBytes));
        return tr("The service at %1 closed the connection during the upload. A service does so "
                  "with a request larger than it takes.")
            .arg(result.host);
    case EzpUploadFailure::ServiceRefused:
        if (result.httpStatus == 413) {
            // "… (at most N bytes)" where the service says its limit.
            static const QRegularExpression limitPattern(QStringLiteral("at most (\\d+) bytes"));
            const QRegularExpressionMatch limit = limitPattern.match(result.answer);
            const QString size = packedSize(locale(), result.bodyBytes);
            if (limit.hasMatch() && result.bodyBytes > 0)
                return tr("The request was %1; the service at %2 takes at most %3.")
                    .arg(size, result.host, packedSize(locale(), limit.captured(1).toLongLong()));
            if (result.bodyBytes > 0)
                return tr("The request was %1, more than the service at %2 takes. Its answer: "
                          "%3")
                    .arg(size, result.host, answerExcerpt(result.answer));
        }
        return tr("The service refused the request (HTTP status %1): %2")
            .arg(QString::number(result.httpStatus), answerExcerpt(result.answer));
    case EzpUploadFailure::AnswerNotOk:
        return tr("The service did not confirm the request. Its answer: %1")
            .arg(answerExcerpt(result.answer));
    case EzpUploadFailure::Redirected:
        return tr("The service sent the request on to another address, where it did not "
                  "arrive.");
    case EzpUploadFailure::OtherNetworkError:
        return tr("The connection to %1 failed: %2").arg(result.host, result.errorString);
    }
    return QString();
}

void CzpOnlineSupportDialog::slotSSLErrorHandler(QNetworkReply *reply, QList<QSslError> errors)
{
    m_send->handleSslErrors(reply, errors);
}

bool CzpOnlineSupportDialog::isSending() const
{
    return m_archiveJob->isRunning() || m_send->isSending();
}

void CzpOnlineSupportDialog::reject()
{
    if (isSending() && !askStopSending())
        return;
    if (isSending() || m_certificateQuestion)
        stopSending(true);
    QDialog::reject();
}

bool CzpOnlineSupportDialog::askStopSending()
{
    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::Question);
    box.setText(tr("A request is being sent. Stop sending and close?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Return or a slip of the hand keeps the request going.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes && isSending();
}

void CzpOnlineSupportDialog::stopSending(bool closing)
{
    if (m_archiveJob->isRunning()) {
        if (!closing) {
            // The packing ends at its next piece, or after the entry it compresses, and
            // removes what it wrote; its end gives the form back.
            m_stopSendingButton->setEnabled(false);
            m_packingStopped = true;
            statusBar->showMessage(packingStoppingText());
            m_archiveJob->cancel();
            return;
        }
        // The window goes now; the entry under way is finished behind it, and nothing of the
        // packing reaches this dialog any more.
        m_archiveJob->abandon();
        m_packingStopped = false;
    }
    if (m_certificateQuestion) {
        // Withdrawn, not answered: the box's loop is still below this call, and with it the
        // upload that asked. The attempt ends when the question returns.
        m_certificateQuestionWithdrawn = true;
        m_certificateQuestion->reject();
        return;
    }
    // The ending replies report nothing: the user knows, and the draft keeps the form.
    m_send->stop();
    hideUploadProgress();
    enableSendingAgain();
    if (!closing)
        showNotice([] { return tr("Sending was stopped. Your request is kept."); });
}

void CzpOnlineSupportDialog::noteStartedAgain()
{
    // Short enough for the status line in every language: the user only wanted the window.
    statusBar->showMessage(tr("The tool is already open: here it is."), 10000);
}

void CzpOnlineSupportDialog::prepareForQuit()
{
    saveDraftNow();
    if (isSending())
        stopSending(true);
}

bool CzpOnlineSupportDialog::askCertificateQuestion(const QString &host,
                                                    const QSslCertificate &certificate,
                                                    const QList<QSslError> &errors)
{
    QString detail;
    for (const QSslError &error : errors)
        detail += QStringLiteral("%1\n").arg(error.errorString());
    // What the user can compare with the fingerprint the service's operator gives.
    detail += QLatin1Char('\n') + tr("Server: %1").arg(host);
    if (!certificate.isNull()) {
        const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
        detail += QLatin1Char('\n')
                  + tr("Certificate for: %1").arg(certificate.subjectDisplayName())
                  + QLatin1Char('\n') + tr("Issued by: %1").arg(certificate.issuerDisplayName())
                  + QLatin1Char('\n')
                  + tr("Valid from %1 to %2")
                        .arg(locale.toString(certificate.effectiveDate().toLocalTime(),
                                             QLocale::ShortFormat),
                             locale.toString(certificate.expiryDate().toLocalTime(),
                                             QLocale::ShortFormat))
                  + QLatin1Char('\n')
                  + tr("SHA-256 fingerprint: %1")
                        .arg(QString::fromLatin1(
                            certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper()));
    }

    const QString acceptText = tr("Ignore error and transmit data.");
    const QString rejectText = tr("Abort");
    // How to decide: the fingerprint alone tells the user nothing.
    if (!certificate.isNull()) {
        detail += QStringLiteral("\n\n")
                  + tr("Compare this fingerprint with the one our support staff publish. Choose "
                       "\"%1\" only when the two are the same. When you cannot compare them, "
                       "choose \"%2\".")
                        .arg(acceptText, rejectText);
    } else {
        detail += QStringLiteral("\n\n")
                  + tr("Without a certificate to compare, choose \"%1\".").arg(rejectText);
    }

    // The status line says what the send waits for while the question is open; the question's
    // box is told by the screen reader itself.
    statusBar->showQuietly(tr("Waiting for your answer about the server's certificate ..."));
    m_certificateQuestionWithdrawn = false;
    const QPointer<CzpOnlineSupportDialog> self(this);
    const bool ignore
        = askIgnoreSslErrors(this,
                             tr("An SSL error occurred"),
                             tr("Zephane failed to establish a secure connection to the server. "
                                "The following SSL errors occurred:"),
                             detail,
                             acceptText,
                             rejectText,
                             &m_certificateQuestion);
    if (!self)
        return false;
    if (m_certificateQuestionWithdrawn) {
        // The window closed while the question was open: the attempt ends without a result,
        // so that nothing tells of a choice the user did not make.
        m_certificateQuestionWithdrawn = false;
        m_send->stop();
        return false;
    }
    if (ignore)
        statusBar->showQuietly(tr("Sending support request ..."));
    if (!ignore) {
        hideUploadProgress();
        enableSendingAgain();
        statusBar->clearMessage();
    }
    return ignore;
}
