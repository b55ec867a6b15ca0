#include "support/czponlinesupportdialog.h"
#include "transmit/czptransferguard.h"
#include "transmit/zpalert.h"
#include "transmit/zpservicerequest.h"
#include "ui_czponlinesupportwidget.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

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
    QHttpMultiPart *body = buildMultipartBody(requestFields(), archiveFile);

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

    QNetworkReply *reply = manager->post(request, body);
    body->setParent(reply);

    CzpTransferGuard::attach(reply);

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
    if (CzpTransferGuard *guard = CzpTransferGuard::of(reply))
        guard->finish();
    if (uploadProgressBar)
        uploadProgressBar->hide();

    // The toolkit follows a redirect of the kinds 301, 302 and 303 with a GET that leaves the
    // upload behind: an "OK" of that page says nothing about the request, which the service
    // never received there. Only an answer to the POST itself counts.
    const bool answersUpload = reply->operation() == QNetworkAccessManager::PostOperation;
    const QString answer = QString::fromUtf8(reply->readAll());
    if (answersUpload && answer.startsWith(QLatin1String("OK"))) {
        showAlert(nullptr,
                  tr("Data successfully transmitted"),
                  tr("The required data has been successfully transmitted."),
                  QString(),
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

void CzpOnlineSupportDialog::slotSSLErrorHandler(QNetworkReply *reply, QList<QSslError> errors)
{
    QString detail;
    for (const QSslError &error : errors)
        detail += QStringLiteral("%1\n").arg(error.errorString());

    // The handshake waits for the answer, and the user may read the question for longer than
    // the stall limit: the watch waits as well.
    const QPointer<CzpTransferGuard> guard = CzpTransferGuard::of(reply);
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
    // After "Abort" too: the handshake is expected to fail now, and the watch makes sure it
    // ends.
    if (guard)
        guard->resumeWatch();
    if (ignore) {
        reply->ignoreSslErrors();
        return;
    }

    // The handshake now fails on its own and the finished slot reports the failure.
    if (uploadProgressBar)
        uploadProgressBar->hide();
    ui->sendRequestButton->setEnabled(true);
    statusBar->clearMessage();
}
