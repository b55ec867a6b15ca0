#include "transmit/czptransferguard.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

int stallLimitForTesting = 0;

} // namespace

void CzpTransferGuard::setStallLimitForTesting(int milliseconds)
{
    stallLimitForTesting = milliseconds;
}

int CzpTransferGuard::stallLimit()
{
    return stallLimitForTesting > 0 ? stallLimitForTesting : stallLimitMs;
}

CzpTransferGuard *CzpTransferGuard::attach(QNetworkReply *reply)
{
    return new CzpTransferGuard(reply);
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
    connect(m_stallTimer, &QTimer::timeout, this, [this] {
        if (!m_reply->isFinished())
            m_reply->abort();
    });
    m_stallTimer->start();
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
}
