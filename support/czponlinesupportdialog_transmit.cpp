#include "support/czponlinesupportdialog.h"
#include "transmit/czptransferguard.h"
#include "transmit/zpalert.h"
#include "transmit/zpservicerequest.h"
#include "ui_czponlinesupportwidget.h"

#include <QAuthenticator>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <memory>

namespace {

// Progress is shown in thousandths so that archives beyond the int range still fit.
constexpr int progressSteps = 1000;

} // namespace

void CzpOnlineSupportDialog::slotPostSupportRequest()
{
    if (!validateAllInput())
        return;

    QFile *archiveFile = openSupportArchive();
    if (!archiveFile)
        return;

    ui->sendRequestButton->setEnabled(false);
    statusBar->showMessage(tr("Sending support request ..."), 5000);
    sendSupportRequest(archiveFile);
}

void CzpOnlineSupportDialog::sendSupportRequest(QFile *archiveFile)
{
    const SzpSupportRequestFields fields = requestFields();
    QHttpMultiPart *body = buildMultipartBody(fields, archiveFile);

    // Most users sit behind the proxy of their company: the request takes the way the system
    // settings give (on Linux the variables https_proxy and no_proxy).
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    auto *manager = new QNetworkAccessManager(this);

    QNetworkRequest request;
    request.setUrl(buildServiceUrl(serviceUrlValues()));

    registerServiceRequestMetaTypes();
    // clang-format off
    connect(manager, SIGNAL(finished(QNetworkReply*)),
            this, SLOT(slotNetworkRequestFinished(QNetworkReply*)));
    connect(manager, SIGNAL(sslErrors(QNetworkReply*,QList<QSslError>)),
            this, SLOT(slotSSLErrorHandler(QNetworkReply*,QList<QSslError>)));
    // clang-format on

    connect(manager,
            &QNetworkAccessManager::proxyAuthenticationRequired,
            this,
            [this, manager](const QNetworkProxy &proxy, QAuthenticator *authenticator) {
                if (CzpTransferGuard *guard = CzpTransferGuard::current(manager))
                    guard->answerProxyAuthentication(this, proxy, authenticator);
            });

    postSupportRequest(manager, request, fields, body, nullptr);
}

void CzpOnlineSupportDialog::postSupportRequest(QNetworkAccessManager *manager,
                                                const QNetworkRequest &request,
                                                const SzpSupportRequestFields &fields,
                                                QHttpMultiPart *body,
                                                const CzpTransferGuard *earlier)
{
    QNetworkReply *reply = manager->post(request, body);
    body->setParent(reply);
    CzpTransferGuard::attach(reply, earlier)->setRequestFields(fields);

    if (!uploadProgressBar) {
        uploadProgressBar = new QProgressBar(statusBar);
        uploadProgressBar->setObjectName(QStringLiteral("uploadProgressBar"));
        uploadProgressBar->setTextVisible(false);
        uploadProgressBar->setMaximumWidth(160);
        uploadProgressBar->setAccessibleName(tr("Upload progress"));
        // The status line spans the whole dialog; the bar ends where the form above it ends.
        const int formRight = ui->textEdit->mapTo(this, QPoint(ui->textEdit->width(), 0)).x();
        const int lineRight = statusBar->mapTo(this, QPoint(statusBar->width(), 0)).x();
        if (lineRight > formRight)
            uploadProgressBar->setStyleSheet(
                QStringLiteral("QProgressBar { margin-right: %1px; }").arg(lineRight - formRight));
        statusBar->addPermanentWidget(uploadProgressBar);
    }
    uploadProgressBar->setRange(0, progressSteps);
    uploadProgressBar->setValue(0);
    uploadProgressBar->show();

    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0) {
            const qint64 steps
                = qBound(qint64(0), sent * progressSteps / total, qint64(progressSteps));
            uploadProgressBar->setValue(int(steps));
        }
    });
}

void CzpOnlineSupportDialog::slotNetworkRequestFinished(QNetworkReply *reply)
{
    // The alerts below wait for the user; an expiring watch must not abort a finished reply.
    CzpTransferGuard *guard = CzpTransferGuard::of(reply);
    if (guard)
        guard->finish();
    if (guard && guard->mayAskProxyAgain() && repostAfterProxyRefusal(reply))
        return;
    if (uploadProgressBar)
        uploadProgressBar->hide();

    // The toolkit follows a redirect of the kinds 301, 302 and 303 with a GET that leaves the
    // upload behind: an "OK" of that page says nothing about the request, which the service
    // never received there. Only an answer to the POST itself counts.
    const bool answersUpload = reply->operation() == QNetworkAccessManager::PostOperation;
    const QString answer = QString::fromUtf8(guard ? guard->takeReplyBody() : reply->readAll());
    if (answersUpload && answer.startsWith(QLatin1String("OK"))) {
        // The service's reference for the request, for the user to quote when asked.
        const QString requestNumber = requestNumberOf(answer);
        showAlert(nullptr,
                  tr("Data successfully transmitted"),
                  tr("The required data has been successfully transmitted."),
                  requestNumber.isEmpty() ? QString()
                                          : tr("Your request number is %1.").arg(requestNumber),
                  zpAlertIconPath(),
                  false);
        accept();
        return;
    }

    statusBar->clearMessage();
    ui->sendRequestButton->setEnabled(true);
    showAlert(nullptr,
              tr("Failed to transfer data"),
              tr("Failed to transfer the required data.") + QLatin1Char('\n')
                  + tr("Please contact our support staff, if this error message shows up again."),
              QString(),
              zpAlertIconPath(),
              false);
}

bool CzpOnlineSupportDialog::repostAfterProxyRefusal(QNetworkReply *reply)
{
    // The proxy refused the credentials the user typed, and the toolkit gives up on the tunnel
    // without asking again: the same request goes out once more, so that the user is asked
    // again within the attempt. The archive is read afresh from its file; the fields travel as
    // they did the first time.
    const QHttpMultiPart *oldBody = reply->findChild<QHttpMultiPart *>();
    const QFile *oldArchive = oldBody ? oldBody->findChild<QFile *>() : nullptr;
    const CzpTransferGuard *guard = CzpTransferGuard::of(reply);
    if (!oldArchive || !guard)
        return false;
    auto archiveFile = std::make_unique<QFile>(oldArchive->fileName());
    if (!archiveFile->open(QIODevice::ReadOnly))
        return false;
    const SzpSupportRequestFields fields = guard->requestFields();
    QHttpMultiPart *body = buildMultipartBody(fields, archiveFile.release());
    QNetworkAccessManager *manager = reply->manager();
    const QNetworkRequest request = reply->request();
    // After the guard's own clearing of the credentials the toolkit keeps in the manager,
    // which is queued too: the next request must not take the refused ones again.
    const QPointer<CzpTransferGuard> earlier(CzpTransferGuard::of(reply));
    QMetaObject::invokeMethod(
        this,
        [this, manager, request, fields, body, earlier] {
            postSupportRequest(manager, request, fields, body, earlier);
        },
        Qt::QueuedConnection);
    return true;
}

void CzpOnlineSupportDialog::slotSSLErrorHandler(QNetworkReply *reply, QList<QSslError> errors)
{
    const QPointer<CzpTransferGuard> guard = CzpTransferGuard::of(reply);
    // The server drops a half-open connection while the user reads the question, and the
    // toolkit reports the same errors again on its new connection: the answer given holds for
    // them. After "Abort" the reply is on its way out and nothing is asked any more.
    if (guard && guard->hasAccepted(errors)) {
        reply->ignoreSslErrors(errors);
        return;
    }
    if (guard && guard->isEnded())
        return;

    QString detail;
    for (const QSslError &error : errors)
        detail += QStringLiteral("%1\n").arg(error.errorString());

    // The handshake waits for the answer, and the user may read the question for longer than
    // the stall limit: the watch waits as well.
    if (guard)
        guard->pauseWatch();

    const bool ignore = askIgnoreSslErrors(
        this,
        tr("An SSL error occurred"),
        tr("Zephane failed to establish a secure connection to the server. The following SSL "
           "errors occurred:"),
        detail,
        tr("Ignore error and transmit data."),
        tr("Abort"));
    // After "Abort" too: the watch makes sure the attempt ends.
    if (guard)
        guard->resumeWatch();
    if (ignore) {
        // Exactly these errors of exactly these certificates: a reconnect that meets another
        // certificate asks again, and the toolkit does not pass it unasked.
        if (guard)
            guard->accept(errors);
        reply->ignoreSslErrors(errors);
        return;
    }

    // The attempt ends at once, even when the toolkit would rather try a new connection; the
    // finished slot reports the failure.
    if (guard)
        guard->endAttempt();
    if (uploadProgressBar)
        uploadProgressBar->hide();
    ui->sendRequestButton->setEnabled(true);
    statusBar->clearMessage();
}
