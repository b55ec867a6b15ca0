#include "support/czponlinesupportdialog.h"

#include <QFile>
#include <QNetworkReply>

void CzpOnlineSupportDialog::slotPostSupportRequest() {}

void CzpOnlineSupportDialog::sendSupportRequest(QFile *archiveFile)
{
    delete archiveFile;
}

void CzpOnlineSupportDialog::slotNetworkRequestFinished(QNetworkReply *reply)
{
    Q_UNUSED(reply)
}

void CzpOnlineSupportDialog::slotSSLErrorHandler(QNetworkReply *reply, QList<QSslError> errors)
{
    Q_UNUSED(reply)
    Q_UNUSED(errors)
}
