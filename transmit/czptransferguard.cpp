#include "transmit/czptransferguard.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTimer>

namespace {

int stallLimitForTesting = 0;
int answerWaitForTesting = 0;

QPair<int, QByteArray> errorKey(const QSslError &error)
{
    return {int(error.error()), error.certificate().digest(QCryptographicHash::Sha256)};
}

} // namespace

void CzpTransferGuard::setStallLimitForTesting(int milliseconds)
{
    stallLimitForTesting = milliseconds;
}

int CzpTransferGuard::stallLimit()
{
    return stallLimitForTesting > 0 ? stallLimitForTesting : stallLimitMs;
}

void CzpTransferGuard::setAnswerWaitForTesting(int milliseconds)
{
    answerWaitForTesting = milliseconds;
}

int CzpTransferGuard::answerWait()
{
    return answerWaitForTesting > 0 ? answerWaitForTesting : answerWaitMs;
}

CzpTransferGuard *CzpTransferGuard::attach(QNetworkReply *reply, const CzpTransferGuard *earlier)
{
    auto *guard = new CzpTransferGuard(reply);
    if (earlier) {
        guard->m_accepted = earlier->m_accepted;
        guard->m_proxyQuestions = earlier->m_proxyQuestions;
    }
    return guard;
}

CzpTransferGuard *CzpTransferGuard::current(const QNetworkAccessManager *manager)
{
    const QList<QNetworkReply *> replies
        = manager->findChildren<QNetworkReply *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = replies.crbegin(); it != replies.crend(); ++it) {
        if (!(*it)->isFinished())
            return of(*it);
    }
    return nullptr;
}

bool CzpTransferGuard::mayAskProxyAgain() const
{
    // The toolkit reports a tunnel refused after the credentials as an error of its own
    // choosing (an unknown network error with this toolkit, not the proxy's 407): what tells
    // it is that the user gave credentials in this attempt and no answer of the service came.
    const bool serviceAnswered
        = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QNetworkReply::NetworkError error = m_reply->error();
    const bool tunnelRefused = error == QNetworkReply::ProxyAuthenticationRequiredError
                               || error == QNetworkReply::UnknownNetworkError;
    return tunnelRefused && !m_uploadStarted && !serviceAnswered && !m_ended && m_proxyQuestions > 0
           && m_proxyQuestions < proxyQuestionLimit;
}

CzpTransferGuard *CzpTransferGuard::of(QNetworkReply *reply)
{
    return reply ? reply->findChild<CzpTransferGuard *>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

CzpTransferGuard::CzpTransferGuard(QNetworkReply *reply)
    : QObject(reply)
    , m_reply(reply)
    , m_stallTimer(new QTimer(this))
    , m_answerTimer(new QTimer(this))
{
    // The toolkit waits for ever on a server that accepts the connection and then keeps
    // silent, and the disabled send button would leave the user only Cancel, which ends the
    // program with the typed report. Any byte moving either way starts the watch again; when
    // it runs out, the aborted reply ends in the finished slot like a lost connection.
    m_stallTimer->setSingleShot(true);
    // A coarse timer may run out a little early, before the full limit has passed.
    m_stallTimer->setTimerType(Qt::PreciseTimer);
    m_stallTimer->setInterval(stallLimit());
    const auto progressMade = [this] { m_stallTimer->start(); };
    connect(reply, &QNetworkReply::uploadProgress, m_stallTimer, progressMade);
    connect(reply, &QNetworkReply::downloadProgress, m_stallTimer, progressMade);
    connect(m_stallTimer, &QTimer::timeout, this, &CzpTransferGuard::timeOut);
    m_stallTimer->start();

    // A server that trickles its answer a byte at a time would keep the stall watch happy for
    // ever; once everything is sent, the whole answer gets answerWait().
    m_answerTimer->setSingleShot(true);
    m_answerTimer->setTimerType(Qt::PreciseTimer);
    connect(m_answerTimer, &QTimer::timeout, this, &CzpTransferGuard::timeOut);
    connect(reply, &QNetworkReply::uploadProgress, this, &CzpTransferGuard::noteUploadProgress);

    // Without a bound the toolkit keeps all of a reply that never ends, and the body used to
    // be read whole and decoded at once: a gigabyte of answer took several gigabytes of
    // memory. The reply's own buffer holds back the download while the guard has not taken
    // what is there; the guard takes at most replyLimit bytes and ends the reply beyond it.
    reply->setReadBufferSize(replyLimit);
    connect(reply, &QIODevice::readyRead, this, &CzpTransferGuard::readReply);
    // The toolkit reads a head of any size before it hands it over; a longer one than the
    // tool keeps of a body ends the reply there, before any of its body is taken.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        qint64 headBytes = 0;
        const QList<QNetworkReply::RawHeaderPair> &headers = m_reply->rawHeaderPairs();
        for (const QNetworkReply::RawHeaderPair &header : headers)
            headBytes += header.first.size() + header.second.size() + 4;
        if (headBytes > replyLimit) {
            m_overflow = true;
            QMetaObject::invokeMethod(this, &CzpTransferGuard::abortReply, Qt::QueuedConnection);
        }
    });
}

void CzpTransferGuard::noteUploadProgress(qint64 sent, qint64 total)
{
    if (sent > 0)
        m_uploadStarted = true;
    if (total <= 0 || sent < total || m_answerTimer->isActive())
        return;
    // No more upload progress comes: from here on the answer's wait watches alone.
    m_stallTimer->stop();
    m_answerTimer->start(answerWait());
}

void CzpTransferGuard::pauseWatch()
{
    m_stallTimer->stop();
}

void CzpTransferGuard::resumeWatch()
{
    if (!m_reply->isFinished())
        m_stallTimer->start();
}

void CzpTransferGuard::finish()
{
    m_stallTimer->stop();
    m_answerTimer->stop();
    // The manager of an attempt stays with the dialog until the program ends, and the toolkit
    // keeps the proxy credentials it was given in the manager's cache: they go with the
    // attempt. Queued, because the manager is still delivering the end of this reply.
    if (QNetworkAccessManager *manager = m_reply->manager())
        QMetaObject::invokeMethod(
            manager, &QNetworkAccessManager::clearAccessCache, Qt::QueuedConnection);
}

bool CzpTransferGuard::hasAccepted(const QList<QSslError> &errors) const
{
    if (errors.isEmpty() || m_accepted.isEmpty())
        return false;
    for (const QSslError &error : errors) {
        if (!m_accepted.contains(errorKey(error)))
            return false;
    }
    return true;
}

void CzpTransferGuard::accept(const QList<QSslError> &errors)
{
    for (const QSslError &error : errors) {
        const QPair<int, QByteArray> key = errorKey(error);
        if (!m_accepted.contains(key))
            m_accepted.append(key);
    }
}

void CzpTransferGuard::endAttempt()
{
    m_ended = true;
    // Not at once: the toolkit is still inside the signal that asked, waiting for its answer.
    QMetaObject::invokeMethod(this, &CzpTransferGuard::abortReply, Qt::QueuedConnection);
}

QByteArray CzpTransferGuard::takeReplyBody()
{
    readReply();
    return m_body;
}

void CzpTransferGuard::readReply()
{
    if (m_overflow) {
        m_reply->skip(m_reply->bytesAvailable());
        return;
    }
    const qint64 room = replyLimit - m_body.size();
    if (room > 0)
        m_body += m_reply->read(room);
    if (m_reply->bytesAvailable() <= 0)
        return;
    // More than the tool keeps: the rest is dropped and the reply ended, after the toolkit
    // has finished handing over this piece.
    m_reply->skip(m_reply->bytesAvailable());
    m_overflow = true;
    QMetaObject::invokeMethod(this, &CzpTransferGuard::abortReply, Qt::QueuedConnection);
}

void CzpTransferGuard::timeOut()
{
    if (m_reply->isFinished())
        return;
    m_timedOut = true;
    m_reply->abort();
}

void CzpTransferGuard::abortReply()
{
    if (!m_reply->isFinished())
        m_reply->abort();
}
