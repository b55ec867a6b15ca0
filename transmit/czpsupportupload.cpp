#include "transmit/czpsupportupload.h"

#include "transmit/czptransferguard.h"

#include <QAuthenticator>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

QString endpointOf(const QString &host, int port)
{
    const QString shown = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return port < 0 ? shown : QStringLiteral("%1:%2").arg(shown).arg(port);
}

QString hostOf(const QUrl &url)
{
    return endpointOf(url.host(QUrl::FullyEncoded), url.port());
}

} // namespace

CzpSupportUpload::CzpSupportUpload(QNetworkAccessManager *manager)
    : QObject(manager)
    , m_manager(manager)
{
    connect(manager,
            &QNetworkAccessManager::proxyAuthenticationRequired,
            this,
            &CzpSupportUpload::answerProxyAuthentication);
}

CzpSupportUpload::~CzpSupportUpload() = default;

CzpSupportUpload *CzpSupportUpload::of(const QNetworkReply *reply)
{
    const QNetworkAccessManager *manager = reply ? reply->manager() : nullptr;
    return manager ? manager->findChild<CzpSupportUpload *>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

void CzpSupportUpload::post(const QUrl &url,
                            const SzpSupportRequestFields &fields,
                            QFile *archiveFile,
                            const QString &requestKey)
{
    m_fields = fields;
    QNetworkRequest request;
    request.setUrl(url);
    // Kept in the request, so the toolkit's own resend after a dropped connection and the
    // post after a proxy refusal carry it too.
    if (!requestKey.isEmpty())
        request.setRawHeader("Idempotency-Key", requestKey.toLatin1());
    postReply(request, buildMultipartBody(fields, archiveFile), nullptr);
}

void CzpSupportUpload::postReply(const QNetworkRequest &request,
                                 QHttpMultiPart *body,
                                 const CzpTransferGuard *earlier)
{
    QNetworkReply *reply = m_manager->post(request, body);
    m_reply = reply;
    body->setParent(reply);
    CzpTransferGuard::attach(reply, earlier);
    m_bytesSent = 0;
    m_bodyBytes = 0;
    connect(reply, &QNetworkReply::uploadProgress, this, [this, body](qint64 sent, qint64 total) {
        if (sent > 0)
            zpNoteBodyOut(body);
        m_bytesSent = std::max(m_bytesSent, sent);
        if (total > 0)
            m_bodyBytes = total;
        Q_EMIT signalUploadProgress(sent, total);
    });
    Q_EMIT signalPosted();
}

bool CzpSupportUpload::isUnderWay() const
{
    return m_reply && !m_reply->isFinished();
}

void CzpSupportUpload::abort()
{
    if (isUnderWay())
        m_reply->abort();
}

void CzpSupportUpload::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    const QPointer<CzpTransferGuard> guard = CzpTransferGuard::of(reply);
    // Certificate errors come with the server's answer to the greeting; the question about
    // them may take longer than the greeting's watch.
    if (guard)
        guard->noteGreetingAnswered();
    // The server drops a half-open connection while the user reads the question, and the
    // toolkit reports the same errors again on its new connection: the answer given holds for
    // them. After "Abort" the reply is on its way out and nothing is asked any more.
    if (guard && guard->hasAccepted(errors)) {
        reply->ignoreSslErrors(errors);
        return;
    }
    if (guard && guard->isEnded())
        return;

    // The handshake waits for the answer, and the user may read the question for longer than
    // the stall limit: the watch waits as well.
    if (guard)
        guard->pauseWatch();
    const QPointer<CzpSupportUpload> self(this);
    const QPointer<QNetworkReply> alive(reply);
    m_ignoreCertificateErrors = false;
    QSslCertificate certificate = reply->sslConfiguration().peerCertificate();
    for (int i = 0; certificate.isNull() && i < errors.size(); ++i)
        certificate = errors.at(i).certificate();
    Q_EMIT signalCertificateQuestion(hostOf(reply->url()), certificate, errors);
    // The window that asked may have taken the manager, this upload and the reply with it.
    if (!self || !alive)
        return;
    const bool ignore = std::exchange(m_ignoreCertificateErrors, false);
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
    // finished reply reports the failure.
    m_userEnded = EzpUploadFailure::CertificateRefused;
    if (guard)
        guard->endAttempt();
}

void CzpSupportUpload::ignoreCertificateErrors()
{
    m_ignoreCertificateErrors = true;
}

void CzpSupportUpload::setProxyCredentials(const QString &user, const QString &password)
{
    m_credentialsGiven = true;
    m_proxyUser = user;
    m_proxyPassword = password;
}

void CzpSupportUpload::answerProxyAuthentication(const QNetworkProxy &proxy,
                                                 QAuthenticator *authenticator)
{
    // An unchanged authenticator makes the toolkit end the request with a proxy error.
    CzpTransferGuard *guard = CzpTransferGuard::current(m_manager);
    if (!guard || !guard->mayAskProxy())
        return;
    guard->countProxyQuestion();

    const QPointer<CzpSupportUpload> self(this);
    const QPointer<CzpTransferGuard> alive(guard);
    guard->pauseWatch();
    m_credentialsGiven = false;
    Q_EMIT signalProxyCredentialsRequired(
        QStringLiteral("%1:%2").arg(proxy.hostName()).arg(proxy.port()),
        guard->proxyQuestions() > 1);
    if (!self)
        return;
    // Nothing of the answer stays here once it is handed on.
    const bool given = std::exchange(m_credentialsGiven, false);
    const QString user = std::exchange(m_proxyUser, QString());
    const QString password = std::exchange(m_proxyPassword, QString());
    // Cancel in the window that asked takes the reply, the guard and the toolkit's
    // authenticator with it.
    if (!alive)
        return;
    guard->resumeWatch();
    if (!given) {
        m_userEnded = EzpUploadFailure::ProxyQuestionCancelled;
        guard->endAttempt();
        return;
    }
    authenticator->setUser(user);
    authenticator->setPassword(password);
}

std::optional<SzpUploadResult> CzpSupportUpload::handleFinished(QNetworkReply *reply)
{
    // What follows waits for the user; an expiring watch must not abort a finished reply.
    CzpTransferGuard *guard = CzpTransferGuard::of(reply);
    if (guard)
        guard->finish();
    if (guard && guard->mayAskProxyAgain() && repostAfterProxyRefusal(reply))
        return std::nullopt;

    SzpUploadResult result;
    result.answer = QString::fromUtf8(guard ? guard->takeReplyBody() : reply->readAll());
    // The toolkit follows a redirect of the kinds 301, 302 and 303 with a GET that leaves the
    // upload behind: an "OK" of that page says nothing about the request, which the service
    // never received there. Only an answer to the POST itself counts.
    const bool answersUpload = reply->operation() == QNetworkAccessManager::PostOperation;
    result.delivered = answersUpload && result.answer.startsWith(QLatin1String("OK"));
    if (result.delivered)
        result.requestNumber = zpRequestNumberOf(result.answer);
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.networkError = guard ? guard->networkError() : reply->error();
    result.errorString = reply->errorString();
    result.endedByUser = guard && guard->isEnded();
    result.bytesSent = m_bytesSent;
    result.bodyBytes = m_bodyBytes;
    result.host = hostOf(reply->url());
    if (guard && guard->proxy().type() != QNetworkProxy::NoProxy)
        result.proxy = endpointOf(guard->proxy().hostName(), guard->proxy().port());
    result.failure = failureOf(reply, result);
    return result;
}

EzpUploadFailure CzpSupportUpload::failureOf(QNetworkReply *reply,
                                             const SzpUploadResult &result) const
{
    if (result.delivered)
        return EzpUploadFailure::None;
    if (result.endedByUser && m_userEnded != EzpUploadFailure::None)
        return m_userEnded;
    if (result.httpStatus == 407)
        return EzpUploadFailure::ProxyCredentialsRefused;
    if (result.httpStatus > 0 && reply->operation() != QNetworkAccessManager::PostOperation)
        return EzpUploadFailure::Redirected;
    if (result.httpStatus >= 200 && result.httpStatus < 300)
        return EzpUploadFailure::AnswerNotOk;
    if (result.httpStatus > 0)
        return EzpUploadFailure::ServiceRefused;

    const CzpTransferGuard *guard = CzpTransferGuard::of(reply);
    switch (result.networkError) {
    case QNetworkReply::ConnectionRefusedError:
        return EzpUploadFailure::ServiceUnreachable;
    case QNetworkReply::HostNotFoundError:
        return EzpUploadFailure::HostNotFound;
    case QNetworkReply::TimeoutError:
        return EzpUploadFailure::NoAnswerInTime;
    case QNetworkReply::OperationCanceledError:
        // Aborted by the guard: the server left the greeting unanswered, or a watch or the
        // deadline ran out.
        if (guard && guard->greetingUnanswered())
            return EzpUploadFailure::SecureGreetingUnanswered;
        return guard && guard->timedOut() ? EzpUploadFailure::NoAnswerInTime
                                          : EzpUploadFailure::ConnectionClosed;
    case QNetworkReply::ContentReSendError:
        // The toolkit would have sent the body again on a new connection, which the body
        // refuses (buildMultipartBody).
        return EzpUploadFailure::ClosedDuringUpload;
    case QNetworkReply::RemoteHostClosedError:
        return result.bodyBytes > 0 && result.bytesSent < result.bodyBytes
                   ? EzpUploadFailure::ClosedDuringUpload
                   : EzpUploadFailure::ConnectionClosed;
    case QNetworkReply::SslHandshakeFailedError:
        return EzpUploadFailure::SecureConnectionFailed;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return EzpUploadFailure::ProxyUnreachable;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return EzpUploadFailure::ProxyCredentialsRefused;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return EzpUploadFailure::NoNetwork;
    case QNetworkReply::UnknownNetworkError:
        // The toolkit ends a tunnel whose proxy refused the credentials this way.
        if (guard && guard->proxyQuestions() > 0)
            return EzpUploadFailure::ProxyCredentialsRefused;
        return EzpUploadFailure::OtherNetworkError;
    default:
        return EzpUploadFailure::OtherNetworkError;
    }
}

bool CzpSupportUpload::repostAfterProxyRefusal(QNetworkReply *reply)
{
    // The proxy refused the credentials the user typed, and the toolkit gives up on the tunnel
    // without asking again: the same request goes out once more, so that the user is asked
    // again within the attempt. The archive is read afresh from its file; the fields travel as
    // they did the first time.
    const QHttpMultiPart *oldBody = reply->findChild<QHttpMultiPart *>();
    const QFile *oldArchive = oldBody ? oldBody->findChild<QFile *>() : nullptr;
    if (!oldArchive)
        return false;
    auto archiveFile = std::make_unique<QFile>(oldArchive->fileName());
    if (!archiveFile->open(QIODevice::ReadOnly))
        return false;
    QHttpMultiPart *body = buildMultipartBody(m_fields, archiveFile.release());
    body->setParent(this);
    const QNetworkRequest request = reply->request();
    // After the guard's own clearing of the credentials the toolkit keeps in the manager,
    // which is queued too: the next request must not take the refused ones again.
    const QPointer<CzpTransferGuard> earlier(CzpTransferGuard::of(reply));
    QMetaObject::invokeMethod(
        this,
        [this, request, body, earlier] { postReply(request, body, earlier); },
        Qt::QueuedConnection);
    return true;
}
