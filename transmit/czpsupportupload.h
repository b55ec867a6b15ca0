#pragma once

#include "transmit/czptransferguard.h"
#include "transmit/zpservicerequest.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <optional>

class QAuthenticator;
class QFile;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkProxy;
class QNetworkRequest;

// Why an upload was not delivered, as far as the tool can tell.
enum class EzpUploadFailure {
    None,                     // delivered
    CertificateRefused,       // the user chose not to go on over the unverified connection
    ProxyQuestionCancelled,   // the user cancelled the proxy's question for credentials
    ProxyCredentialsRefused,  // the proxy did not accept the credentials
    ProxyUnreachable,         // the proxy refused the connection, its name was not found, or it
                              // closed the connection or kept silent before the tunnel stood
    ServiceUnreachable,       // the service refused the connection
    HostNotFound,             // the service's name was not found
    NoNetwork,                // no network to reach anything with
    SecureConnectionFailed,   // the secure connection was refused or abandoned
    SecureGreetingUnanswered, // the server took the connection and never began the secure one
    NoAnswerInTime,           // nothing moved for the stall limit, or the answer took too long
    ConnectionClosed,         // the connection ended before the service answered
    ClosedDuringUpload,       // the service closed the connection while the body was on its way
                              // (one that refuses a request too large does); not sent again
    ServiceRefused,           // the service answered with an error status
    AnswerNotOk,              // the service answered, but not "OK"
    Redirected,               // sent elsewhere, where the toolkit fetched a page without the upload
    OtherNetworkError,        // anything else the network layer reports (errorString)
};

// How one upload ended, as far as the tool can tell.
struct SzpUploadResult
{
    // The service's answer began with "OK": the request is filed.
    bool delivered = false;
    // The service's reference of a delivered request ("OK <reference>"); may be empty.
    QString requestNumber;
    // The beginning of the answer, decoded, at most the guard's reply limit.
    QString answer;
    // Why it was not delivered, as the network layer saw it. For a proxy that could not be
    // reached, the proxy error it stands for (ProxyConnectionRefusedError, ProxyNotFoundError,
    // ProxyConnectionClosedError, ProxyTimeoutError): the toolkit reports a refused proxy as an
    // unknown error and a proxy's name not found as the service's.
    int httpStatus = 0; // 0: no answer of the service arrived
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
    QString errorString;
    // The user ended the attempt ("Abort" on the certificate question, Cancel on the proxy
    // question).
    bool endedByUser = false;
    EzpUploadFailure failure = EzpUploadFailure::None;
    // How much of the body went out, and its size (0 while unknown).
    qint64 bytesSent = 0;
    qint64 bodyBytes = 0;
    // "host" or "host:port" of the service.
    QString host;
    // "host:port" of the proxy the request went through; empty when it went directly.
    QString proxy;
};

// One "Send request": posts the body, attaches a guard to every reply, posts once more when a
// proxy refused the credentials the user typed, reads the bounded answer and hands back the
// result. It knows nothing of windows: whatever needs the user (the certificate question, the
// proxy's credentials) is asked through a signal, which the receiver answers before it
// returns. The upload is a child of the network access manager it was made for, one per send.
//
// The manager's finished and sslErrors signals are the caller's to connect; its slots hand the
// replies to handleFinished() and handleSslErrors().
class CzpSupportUpload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpSupportUpload)

public:
    explicit CzpSupportUpload(QNetworkAccessManager *manager);
    ~CzpSupportUpload() override;

    // The upload whose manager sent reply, or null.
    static CzpSupportUpload *of(const QNetworkReply *reply);

    // Posts the six-part body of fields and archiveFile (owned by the body from here on) to
    // url. requestKey, when not empty, goes out as the Idempotency-Key header of every copy,
    // so that the service files one request however often it arrives.
    void post(const QUrl &url,
              const SzpSupportRequestFields &fields,
              QFile *archiveFile,
              const QString &requestKey = QString());

    // The manager's sslErrors. Errors the user accepted earlier within the attempt pass
    // unasked; otherwise signalCertificateQuestion asks, and without "ignore" the attempt ends.
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    // The manager's finished. Nothing while the attempt goes on with the request posted once
    // more; otherwise the result.
    std::optional<SzpUploadResult> handleFinished(QNetworkReply *reply);

    // Whether the reply posted last is still under way; abort() ends it.
    bool isUnderWay() const;
    void abort();

    // Answers to the questions, given while the signal that asked is being delivered.
    void ignoreCertificateErrors();
    void setProxyCredentials(const QString &user, const QString &password);

Q_SIGNALS:
    // A reply went out: the progress starts at nothing.
    void signalPosted();
    void signalUploadProgress(qint64 sent, qint64 total);
    // The handshake with host ("host" or "host:port") waits for the answer: the certificate
    // it presented and the errors found in it. ignoreCertificateErrors() before returning, or
    // nothing to abort the attempt.
    void signalCertificateQuestion(const QString &host,
                                   const QSslCertificate &certificate,
                                   const QList<QSslError> &errors);
    // The proxy "host:port" asks for a user name and password, again after refusing the ones
    // given when again is true: setProxyCredentials() before returning, or nothing to end the
    // attempt.
    void signalProxyCredentialsRequired(const QString &proxy, bool again);

private:
    void postReply(const QNetworkRequest &request,
                   QHttpMultiPart *body,
                   const CzpTransferGuard *earlier);
    bool repostAfterProxyRefusal(QNetworkReply *reply);
    EzpUploadFailure failureOf(QNetworkReply *reply, const SzpUploadResult &result) const;
    void answerProxyAuthentication(const QNetworkProxy &proxy, QAuthenticator *authenticator);

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    SzpSupportRequestFields m_fields;
    // The answers of the question being asked; cleared as soon as they are used.
    bool m_ignoreCertificateErrors = false;
    // What the user ended the attempt with, if the user did.
    EzpUploadFailure m_userEnded = EzpUploadFailure::None;
    // The upload progress of the reply posted last.
    qint64 m_bytesSent = 0;
    qint64 m_bodyBytes = 0;
    bool m_credentialsGiven = false;
    QString m_proxyUser;
    QString m_proxyPassword;
};
