#include "transmit/czptransferguard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace {

int stallLimitForTesting = 0;
int answerWaitForTesting = 0;

QPair<int, QByteArray> errorKey(const QSslError &error)
{
    return {int(error.error()), error.certificate().digest(QCryptographicHash::Sha256)};
}

// The proxy the manager takes for an encrypted request to url, chosen as the toolkit chooses
// it: the first of the proxies its factory (by default the system's settings) names that can
// carry a tunnel. The reply does not tell which one it took.
QNetworkProxy proxyFor(const QNetworkAccessManager *manager, const QUrl &url)
{
    const QNetworkProxyQuery query(url);
    QList<QNetworkProxy> proxies;
    if (QNetworkProxyFactory *factory = manager ? manager->proxyFactory() : nullptr)
        proxies = factory->queryProxy(query);
    else if (manager && manager->proxy().type() != QNetworkProxy::DefaultProxy)
        proxies.append(manager->proxy());
    else
        proxies = QNetworkProxyFactory::proxyForQuery(query);
    for (const QNetworkProxy &proxy : std::as_const(proxies)) {
        if (proxy.isTransparentProxy())
            return proxy;
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

// The messages with which the toolkit's proxy layers give up before the tunnel stands. The
// toolkit passes a refused proxy, and a proxy name its proxy layer did not find, on as an
// unknown error with one of these; anything else unknown (a proxy that refused the tunnel, or
// answered that it could not reach the service) stays what it is. Compared through the
// toolkit's own catalogue, the messages match in every language.
struct ProxyMessage
{
    const char *context;
    const char *text;
    QNetworkReply::NetworkError error;
};

constexpr ProxyMessage proxyMessages[] = {
    {"QHttpSocketEngine", "Proxy connection refused", QNetworkReply::ProxyConnectionRefusedError},
    {"QHttpSocketEngine", "Proxy server not found", QNetworkReply::ProxyNotFoundError},
    {"QHttpSocketEngine", "Proxy server connection timed out", QNetworkReply::ProxyTimeoutError},
    {"QHttpSocketEngine",
     "Proxy connection closed prematurely",
     QNetworkReply::ProxyConnectionClosedError},
    {"QSocks5SocketEngine",
     "Connection to proxy refused",
     QNetworkReply::ProxyConnectionRefusedError},
    {"QSocks5SocketEngine", "Proxy host not found", QNetworkReply::ProxyNotFoundError},
    {"QSocks5SocketEngine", "Connection to proxy timed out", QNetworkReply::ProxyTimeoutError},
    {"QSocks5SocketEngine",
     "Connection to proxy closed prematurely",
     QNetworkReply::ProxyConnectionClosedError},
};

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

QNetworkReply::NetworkError CzpTransferGuard::networkError() const
{
    const QNetworkReply::NetworkError error = m_reply->error();
    if (m_proxy.type() == QNetworkProxy::NoProxy)
        return error;
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        // The toolkit looks up the proxy's name before it connects anywhere and reports a name
        // not found there as the service's. A proxy that cannot find the service's name says
        // so once the connection to the proxy was begun.
        return m_startedConnecting ? error : QNetworkReply::ProxyNotFoundError;
    case QNetworkReply::UnknownNetworkError: {
        const QString message = m_reply->errorString();
        for (const ProxyMessage &known : proxyMessages) {
            if (message == QCoreApplication::translate(known.context, known.text))
                return known.error;
        }
        return error;
    }
    default:
        return error;
    }
}

bool CzpTransferGuard::mayAskProxyAgain() const
{
    // The toolkit reports a tunnel refused after the credentials as an error of its own
    // choosing (an unknown network error with this toolkit, not the proxy's 407): what tells
    // it is that the user gave credentials in this attempt and no answer of the service came.
    // A proxy that refuses the connection itself has not seen the credentials, and posting
    // again would meet the same refusal without a question in between.
    const bool serviceAnswered
        = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QNetworkReply::NetworkError error = networkError();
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
    , m_proxy(proxyFor(reply->manager(), reply->url()))
    , m_stallTimer(new QTimer(this))
    , m_answerTimer(new QTimer(this))
    , m_greetingTimer(new QTimer(this))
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

    // A server that takes the connection and never answers the greeting would otherwise hold
    // the user for the whole stall limit and end as "no answer": its watch starts with every
    // connection the toolkit begins and ends with the first sign of TLS from the other side.
    m_greetingTimer->setSingleShot(true);
    m_greetingTimer->setTimerType(Qt::PreciseTimer);
    m_greetingTimer->setInterval(greetingLimitMs);
    connect(m_greetingTimer, &QTimer::timeout, this, &CzpTransferGuard::probeGreeting);
    connect(reply,
            &QNetworkReply::socketStartedConnecting,
            this,
            &CzpTransferGuard::noteStartedConnecting);
    connect(reply, &QNetworkReply::encrypted, this, &CzpTransferGuard::noteGreetingAnswered);
    connect(reply, &QNetworkReply::sslErrors, this, &CzpTransferGuard::noteGreetingAnswered);
    // The toolkit reports progress of nothing when a reply ends: only bytes count.
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
        if (received > 0)
            noteGreetingAnswered();
    });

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
    m_paused = true;
    m_stallTimer->stop();
    m_greetingTimer->stop();
    dropProbe();
}

void CzpTransferGuard::resumeWatch()
{
    m_paused = false;
    if (m_reply->isFinished())
        return;
    m_stallTimer->start();
    // The greeting gets its full time again: the proxy's question came before it.
    if (m_startedConnecting && !m_greetingAnswered)
        m_greetingTimer->start();
}

void CzpTransferGuard::noteGreetingAnswered()
{
    m_greetingAnswered = true;
    m_greetingTimer->stop();
    dropProbe();
}

void CzpTransferGuard::noteStartedConnecting()
{
    m_startedConnecting = true;
    // Every connection the toolkit begins (again, after one the server closed) has its own
    // greeting; a probe of an earlier one says nothing about it.
    dropProbe();
    if (!m_greetingAnswered && !m_paused)
        m_greetingTimer->start();
}

void CzpTransferGuard::probeGreeting()
{
    if (m_greetingAnswered || m_paused || m_ended || m_reply->isFinished())
        return;
    // The toolkit keeps the reply's socket to itself: the reply tells when a connection is
    // begun and when its handshake is done, but not whether the server took the connection in
    // between, and a host that drops every packet looks just like one that took the
    // connection and keeps silent. A second connection to the same place, the same way (a
    // tunnel through the same proxy, which then stands only when the server took it), tells
    // which: it sends nothing and is closed as soon as it stands. A proxy that wants
    // credentials refuses the probe, and the other watches go on as without it.
    dropProbe();
    auto *probe = new QTcpSocket(this);
    m_probe = probe;
    probe->setProxy(m_proxy);
    connect(probe, &QTcpSocket::connected, this, [this, probe] {
        if (m_probe != probe)
            return;
        dropProbe();
        if (m_greetingAnswered || m_paused || m_ended || m_reply->isFinished())
            return;
        m_greetingUnanswered = true;
        // Not at once: the probe is still delivering its signal, and the end of the reply
        // goes on to the failure alert.
        QMetaObject::invokeMethod(this, &CzpTransferGuard::abortReply, Qt::QueuedConnection);
    });
    connect(probe, &QTcpSocket::errorOccurred, this, [this, probe] {
        if (m_probe == probe)
            dropProbe();
    });
    QTimer::singleShot(greetingProbeLimitMs, probe, [this, probe] {
        if (m_probe == probe)
            dropProbe();
    });
    const QUrl url = m_reply->url();
    probe->connectToHost(url.host(), quint16(url.port(443)));
}

void CzpTransferGuard::dropProbe()
{
    QTcpSocket *probe = m_probe;
    if (!probe)
        return;
    m_probe.clear();
    probe->abort();
    probe->deleteLater();
}

void CzpTransferGuard::finish()
{
    m_stallTimer->stop();
    m_answerTimer->stop();
    m_greetingTimer->stop();
    dropProbe();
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
