#include "support/czponlinesupportdialog.h"
#include "support/zpdraftstore.h"
#include "transmit/czpsupportupload.h"
#include "transmit/czptransferguard.h"
#include "transmit/zpservicerequest.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpproxyauthdialog.h"
#include "widgets/zpalert.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QUuid>

#include <algorithm>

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
    // Most users sit behind the proxy of their company: the request takes the way the system
    // settings give (on Linux the variables https_proxy and no_proxy).
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    auto *manager = new QNetworkAccessManager(this);

    registerServiceRequestMetaTypes();
    // clang-format off
    connect(manager, SIGNAL(finished(QNetworkReply*)),
            this, SLOT(slotNetworkRequestFinished(QNetworkReply*)));
    connect(manager, SIGNAL(sslErrors(QNetworkReply*,QList<QSslError>)),
            this, SLOT(slotSSLErrorHandler(QNetworkReply*,QList<QSslError>)));
    // clang-format on

    auto *upload = new CzpSupportUpload(manager);
    connect(
        upload, &CzpSupportUpload::signalPosted, this, &CzpOnlineSupportDialog::showUploadProgress);
    connect(
        upload, &CzpSupportUpload::signalUploadProgress, this, [this](qint64 sent, qint64 total) {
            if (total > 0) {
                const qint64 steps
                    = qBound(qint64(0), sent * progressSteps / total, qint64(progressSteps));
                uploadProgressBar->setValue(int(steps));
            }
        });
    connect(upload,
            &CzpSupportUpload::signalCertificateQuestion,
            this,
            [this, upload](const QList<QSslError> &errors) {
                if (askCertificateQuestion(errors))
                    upload->ignoreCertificateErrors();
            });
    connect(upload,
            &CzpSupportUpload::signalProxyCredentialsRequired,
            this,
            [this, upload](const QString &proxy) {
                QString user;
                QString password;
                if (CzpProxyAuthDialog::ask(this, proxy, &user, &password))
                    upload->setProxyCredentials(user, password);
            });

    // One identity for every attempt of one form, so that the service files it once however
    // often it arrives; a changed field makes it another request. Into the draft at once: a
    // program killed during the send knows the request at its next start.
    const SzpSupportForm form = readForm();
    if (requestKey.isEmpty() || form != requestKeyForm) {
        requestKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
        requestKeyForm = form;
    }
    saveDraftNow();
    sendingStopped = false;
    upload->post(buildServiceUrl(form.urlValues()), form.fields(), archiveFile, requestKey);
}

void CzpOnlineSupportDialog::showUploadProgress()
{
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
}

void CzpOnlineSupportDialog::slotNetworkRequestFinished(QNetworkReply *reply)
{
    CzpSupportUpload *upload = CzpSupportUpload::of(reply);
    if (!upload || sendingStopped)
        return;
    const std::optional<SzpUploadResult> result = upload->handleFinished(reply);
    // Posted once more within the attempt.
    if (!result)
        return;
    if (uploadProgressBar)
        uploadProgressBar->hide();

    if (result->delivered) {
        // Kept beside the drafts, so the number outlives the box and the program.
        zpRecordSentRequest(SzpSentRequest{
            QDateTime::currentDateTimeUtc(), requestKeyForm.subject, result->requestNumber});
        requestKey.clear();
        // The service's reference for the request, for the user to quote when asked.
        showAlert(nullptr,
                  tr("Data successfully transmitted"),
                  tr("The required data has been successfully transmitted."),
                  result->requestNumber.isEmpty()
                      ? QString()
                      : tr("Your request number is %1.").arg(result->requestNumber),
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
    if (CzpSupportUpload *upload = CzpSupportUpload::of(reply))
        upload->handleSslErrors(reply, errors);
}

bool CzpOnlineSupportDialog::isSending() const
{
    const QList<QNetworkAccessManager *> managers
        = findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(managers.cbegin(), managers.cend(), [](const QNetworkAccessManager *m) {
        return CzpTransferGuard::current(m) != nullptr;
    });
}

void CzpOnlineSupportDialog::reject()
{
    if (isSending() && !askStopSending())
        return;
    if (isSending())
        stopSending();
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

void CzpOnlineSupportDialog::stopSending()
{
    // The ending replies report nothing: the user knows, and the draft keeps the form.
    sendingStopped = true;
    const QList<QNetworkAccessManager *> managers
        = findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    for (QNetworkAccessManager *manager : managers) {
        const QList<QNetworkReply *> replies
            = manager->findChildren<QNetworkReply *>(QString(), Qt::FindDirectChildrenOnly);
        for (QNetworkReply *reply : replies) {
            if (!reply->isFinished())
                reply->abort();
        }
    }
    if (uploadProgressBar)
        uploadProgressBar->hide();
    ui->sendRequestButton->setEnabled(true);
}

void CzpOnlineSupportDialog::prepareForQuit()
{
    saveDraftNow();
    if (isSending())
        stopSending();
}

bool CzpOnlineSupportDialog::askCertificateQuestion(const QList<QSslError> &errors)
{
    QString detail;
    for (const QSslError &error : errors)
        detail += QStringLiteral("%1\n").arg(error.errorString());

    const bool ignore = askIgnoreSslErrors(
        this,
        tr("An SSL error occurred"),
        tr("Zephane failed to establish a secure connection to the server. The following SSL "
           "errors occurred:"),
        detail,
        tr("Ignore error and transmit data."),
        tr("Abort"));
    if (!ignore) {
        if (uploadProgressBar)
            uploadProgressBar->hide();
        ui->sendRequestButton->setEnabled(true);
        statusBar->clearMessage();
    }
    return ignore;
}
