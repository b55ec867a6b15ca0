#pragma once

#include "form/szpsupportform.h"
#include "transmit/czpsupportupload.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// One form's "Send request", attempt by attempt. Each attempt has a network manager of its own,
// made for it and freed as soon as its result is known: every attempt sets up its connection
// afresh, and so asks the certificate question again. The send keeps the request's identity
// (the Idempotency-Key) for as long as the form stays as it was when the identity was made,
// so the service files one request however often it arrives; a changed form is another
// request. A delivered request goes into the list of sent requests.
//
// The manager of an attempt is a child of the reply receiver, whose slots
// slotNetworkRequestFinished(QNetworkReply*) and slotSSLErrorHandler(QNetworkReply*,
// QList<QSslError>) it is connected to by their signatures; they hand the replies back to
// handleFinished() and handleSslErrors(). The attempt ends in signalFinished. Questions for the
// user come as signals that the receiver answers before it returns.
class CzpSupportSend final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpSupportSend)

public:
    explicit CzpSupportSend(QObject *replyReceiver);
    ~CzpSupportSend() override;

    // The identity of the request that form with picture (the chosen screenshot, without its
    // covers, which the form holds) is: the one made for it earlier if neither has changed
    // since, otherwise a new one.
    QString requestKeyFor(const SzpSupportForm &form, const QPixmap &picture);
    // The identity of the last request sent and not delivered, if form and picture are still
    // what it was made of; otherwise empty.
    QString requestKeyOf(const SzpSupportForm &form, const QPixmap &picture);
    // An identity kept for form and picture from an earlier run.
    void restoreRequestKey(const QString &key, const SzpSupportForm &form, const QPixmap &picture);

    // Posts form (as it was when requestKeyFor gave the identity) with archiveFile, which the
    // request owns from here on.
    void start(const SzpSupportForm &form, QFile *archiveFile);
    bool isSending() const;
    // Ends the attempt under way; it reports nothing.
    void stop();

    // The reply receiver's slots hand the attempt's replies here.
    void handleFinished(QNetworkReply *reply);
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

    // Answers to the questions, given while the signal that asked is being delivered.
    void ignoreCertificateErrors();
    void setProxyCredentials(const QString &user, const QString &password);

    // After a delivered request: where the list of sent requests was kept aside because it
    // could not be read, or empty.
    QString sentListKeptAside() const { return m_sentListKeptAside; }

Q_SIGNALS:
    void signalPosted();
    void signalUploadProgress(qint64 sent, qint64 total);
    void signalCertificateQuestion(const QString &host,
                                   const QSslCertificate &certificate,
                                   const QList<QSslError> &errors);
    void signalProxyCredentialsRequired(const QString &proxy, bool again);
    // The attempt's result, once; a stopped attempt ends without one.
    void signalFinished(const SzpUploadResult &result);

private:
    bool belongsToAttempt(const QNetworkReply *reply) const;
    bool isKeyPicture(const QPixmap &picture);
    void takeKeyPicture(const QPixmap &picture);
    void endAttempt();

    QObject *m_replyReceiver;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<CzpSupportUpload> m_upload;
    QString m_requestKey;
    SzpSupportForm m_requestKeyForm;
    // The picture of the key: the toolkit's key of its pixmap, to know it again at once, and
    // its pixels, to know it again when it was read anew (after a new start).
    qint64 m_keyPictureCacheKey = 0;
    QImage m_keyPicture;
    QString m_sentListKeptAside;
    bool m_stopped = false;
};
