/*
 * Sends the dialog's support request to the service. After the input checks pass and an archive
 * file is opened, a multipart body of the form's fields and the archive is posted to a URL built
 * from the email and name. A status-bar bar shows upload progress in thousandths. An answer
 * starting with "OK" closes the dialog; any other answer re-enables sending. SSL errors ask the
 * user whether to go on.
 */
#include "support/czponlinesupportdialog.h"
#include "transmit/zpalert.h"
#include "transmit/zpservicerequest.h"
#include "ui_czponlinesupportwidget.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace {

const QString &alertIconPath()
{
    // Built once on first call and returned by reference to every caller.
    static const QString path = QStringLiteral(":/ZP8_items/Logos/warning.png");
    return path;
}

// Progress is shown in thousandths so that archives beyond the int range still fit.
constexpr int progressSteps = 1000;

} // namespace

void CzpOnlineSupportDialog::slotPostSupportRequest()
{
    if (!validateAllInput())
        return;

    QFile *archiveFile = openSupportArchive();
    // A null archive ends here, before the button is disabled or any message shows.
    if (!archiveFile)
        return;

    // Stays disabled until the finished slot reports a failure or the SSL question is refused.
    ui->sendRequestButton->setEnabled(false);
    statusBar->showMessage(tr("Sending support request ..."), 5000);
    sendSupportRequest(archiveFile);
}

void CzpOnlineSupportDialog::sendSupportRequest(QFile *archiveFile)
{
    SzpSupportRequestFields fields;
    fields.email = ui->emailLineEdit->text();
    fields.ticket = ui->ticketNumberLineEdit->text();
    fields.subject = ui->subjectLineEdit->text();
    fields.problem = ui->textEdit->toPlainText();
    QHttpMultiPart *body = buildMultipartBody(fields, archiveFile);

    // A fresh manager, owned by the dialog, is made for each send.
    auto *manager = new QNetworkAccessManager(this);

    QNetworkRequest request;
    const QStringList values = {ui->emailLineEdit->text(), ui->nameLineEdit->text()};
    request.setUrl(buildServiceUrl(values));

    registerServiceRequestMetaTypes();
    // clang-format off
    connect(manager, SIGNAL(finished(QNetworkReply*)),
            this, SLOT(slotNetworkRequestFinished(QNetworkReply*)));
    connect(manager, SIGNAL(sslErrors(QNetworkReply*,QList<QSslError>)),
            this, SLOT(slotSSLErrorHandler(QNetworkReply*,QList<QSslError>)));
    // clang-format on

    QNetworkReply *reply = manager->post(request, body);
    // Set after the post, because only then does the reply exist; the body is then destroyed with
    // its reply.
    body->setParent(reply);

    // Created on the first send only and reused, shown again, by later sends.
    if (!uploadProgressBar) {
        uploadProgressBar = new QProgressBar(statusBar);
        uploadProgressBar->setObjectName(QStringLiteral("uploadProgressBar"));
        uploadProgressBar->setTextVisible(false);
        uploadProgressBar->setMaximumWidth(160);
        uploadProgressBar->setAccessibleName(tr("Upload progress"));
        // The status line spans the whole dialog; the bar ends where the form above it ends.
        const int formRight = ui->textEdit->mapTo(this, QPoint(ui->textEdit->width(), 0)).x();
        // For example, a form ending at x=600 and a status line ending at x=640 give a 40px right
        // margin.
        const int lineRight = statusBar->mapTo(this, QPoint(statusBar->width(), 0)).x();
        if (lineRight > formRight)
            uploadProgressBar->setStyleSheet(
                QStringLiteral("QProgressBar { margin-right: %1px; }").arg(lineRight - formRight));
        statusBar->addPermanentWidget(uploadProgressBar);
    }
    // Reset on every send, so a retry starts the bar from empty.
    uploadProgressBar->setRange(0, progressSteps);
    uploadProgressBar->setValue(0);
    uploadProgressBar->show();

    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // An unknown total (zero or negative) leaves the bar unchanged. Otherwise 512 MiB sent of
        // 2 GiB gives 512·1000/2048 = 250; the product stays in qint64.
        if (total > 0) {
            const qint64 steps
                = qBound(qint64(0), sent * progressSteps / total, qint64(progressSteps));
            uploadProgressBar->setValue(int(steps));
        }
    });
}

void CzpOnlineSupportDialog::slotNetworkRequestFinished(QNetworkReply *reply)
{
    if (uploadProgressBar)
        uploadProgressBar->hide();

    const QString answer = QString::fromUtf8(reply->readAll());
    // Only the prefix counts, so "OK" followed by any text is success.
    if (answer.startsWith(QLatin1String("OK"))) {
        showAlert(nullptr,
                  tr("Data successfully transmitted"),
                  tr("The required data has been successfully transmitted."),
                  QString(),
                  alertIconPath(),
                  false);
        // The button stays disabled because the dialog closes.
        accept();
        return;
    }

    // The failure path undoes what the send set up, so the user can send again.
    statusBar->clearMessage();
    ui->sendRequestButton->setEnabled(true);
    showAlert(nullptr,
              tr("Failed to transfer data"),
              tr("Failed to transfer the required data.") + QLatin1Char('\n')
                  + tr("Please contact our support staff, if this error message shows up again."),
              QString(),
              alertIconPath(),
              false);
}

void CzpOnlineSupportDialog::slotSSLErrorHandler(QNetworkReply *reply, QList<QSslError> errors)
{
    QString detail;
    // One line per error, each ending in a newline.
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
    if (ignore) {
        // The handshake goes on; the bar and the disabled button stay as they were.
        reply->ignoreSslErrors();
        return;
    }

    // The handshake now fails on its own and the finished slot reports the failure.
    if (uploadProgressBar)
        uploadProgressBar->hide();
    ui->sendRequestButton->setEnabled(true);
    statusBar->clearMessage();
}
