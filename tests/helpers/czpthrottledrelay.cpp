#include "tests/helpers/czpthrottledrelay.h"

#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace {

// The bucket is refilled this often, and holds at most this much of a second's bytes, so the
// rate holds over any stretch longer than a few ticks.
constexpr int pumpIntervalMs = 10;
constexpr double burstSeconds = 0.05;

} // namespace

CzpThrottledRelay::CzpThrottledRelay(quint16 serverPort,
                                     qint64 bytesPerSecond,
                                     int receiveBufferBytes)
    : m_serverPort(serverPort)
    , m_rate(bytesPerSecond)
    , m_receiveBuffer(receiveBufferBytes)
{
    m_pump.setInterval(pumpIntervalMs);
    m_pump.setTimerType(Qt::PreciseTimer);
    connect(&m_pump, &QTimer::timeout, this, &CzpThrottledRelay::pump);
}

CzpThrottledRelay::~CzpThrottledRelay()
{
    // The sockets are children of the relay.
    qDeleteAll(m_links);
}

bool CzpThrottledRelay::listenOnLoopback()
{
    if (!listen(QHostAddress::LocalHost, 0))
        return false;
#ifdef Q_OS_UNIX
    // Accepted connections inherit the listener's receive buffer, and their window with it:
    // set before any connection arrives, the tool can put little more than this on the way.
    const int size = m_receiveBuffer;
    if (size > 0)
        ::setsockopt(int(socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
#endif
    m_clock.start();
    m_lastPump = 0;
    m_pump.start();
    return true;
}

void CzpThrottledRelay::incomingConnection(qintptr descriptor)
{
    auto *link = new Link;
    link->client = new QTcpSocket(this);
    if (!link->client->setSocketDescriptor(descriptor)) {
        delete link->client;
        delete link;
        return;
    }
    ++m_connectionCount;
    // The toolkit reads no further than this ahead of the pump; without a bound it reads all.
    link->client->setReadBufferSize(m_receiveBuffer);
    if (m_receiveBuffer > 0)
        link->client->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                      m_receiveBuffer);
    link->server = new QTcpSocket(this);
    m_links.append(link);
    connect(link->server, &QTcpSocket::connected, this, [this, link] {
        link->serverConnected = true;
        pump();
    });
    connect(link->server, &QTcpSocket::readyRead, this, [this, link] { passAnswer(link); });
    if (m_rate <= 0)
        connect(link->client, &QTcpSocket::readyRead, this, &CzpThrottledRelay::pump);
    connect(link->client, &QTcpSocket::disconnected, this, [this, link] {
        // What the tool sent before it closed still goes on.
        pump();
        if (link->server)
            link->server->disconnectFromHost();
    });
    connect(link->server, &QTcpSocket::disconnected, this, [this, link] {
        if (link->client)
            link->client->disconnectFromHost();
    });
    link->server->connectToHost(QHostAddress::LocalHost, m_serverPort);
}

void CzpThrottledRelay::pump()
{
    const qint64 now = m_clock.elapsed();
    if (m_rate > 0) {
        m_tokens = qMin(m_tokens + double(m_rate) * double(now - m_lastPump) / 1000.0,
                        double(m_rate) * burstSeconds + 1.0);
    }
    m_lastPump = now;
    for (Link *link : std::as_const(m_links)) {
        if (!link->serverConnected || !link->client)
            continue;
        while (link->client->bytesAvailable() > 0) {
            qint64 allowed = link->client->bytesAvailable();
            if (m_rate > 0)
                allowed = qMin(allowed, qint64(m_tokens));
            if (allowed <= 0)
                break;
            const QByteArray bytes = link->client->read(allowed);
            link->server->write(bytes);
            link->sentToServer += bytes.size();
            m_bytesToServer += bytes.size();
            if (m_rate > 0)
                m_tokens -= double(bytes.size());
        }
    }
}

void CzpThrottledRelay::passAnswer(Link *link)
{
    const QByteArray bytes = link->server->readAll();
    if (!link->client)
        return;
    if (m_dropAfter > 0 && link->sentToServer >= m_dropAfter) {
        ++m_droppedAnswers;
        closeLink(link);
        return;
    }
    link->client->write(bytes);
}

void CzpThrottledRelay::closeLink(Link *link)
{
    link->client->disconnectFromHost();
    link->server->abort();
}
