#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// A TCP relay on loopback between the tool and a server, for links that are slow or lose the
// answer. Towards the server it passes at most bytesPerSecond (a token bucket refilled every
// few milliseconds), and it reads from the tool only as fast as it passes on, through a small
// receive buffer, so that the tool's own socket fills up as behind a slow uplink. The answers
// come back unthrottled, or, in the dropping mode, are swallowed and the connection closed:
// the request arrived whole, the tool never hears of it.
class CzpThrottledRelay final : public QTcpServer
{
    Q_OBJECT

public:
    // bytesPerSecond 0: no limit. receiveBufferBytes 0: the relay takes whatever the tool sends
    // at once and holds it, as a proxy or a modem with large buffers does; the tool's progress
    // is then full long before the service has the request.
    CzpThrottledRelay(quint16 serverPort, qint64 bytesPerSecond, int receiveBufferBytes = 16384);
    ~CzpThrottledRelay() override;

    bool listenOnLoopback();

    // From now on, an answer that begins after at least requestBytes went to the server on its
    // connection is dropped together with the connection; 0 passes answers again.
    void setDropAnswersAfter(qint64 requestBytes) { m_dropAfter = requestBytes; }

    int connections() const { return m_connectionCount; }
    int droppedAnswers() const { return m_droppedAnswers; }
    qint64 bytesToServer() const { return m_bytesToServer; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Link
    {
        QTcpSocket *client = nullptr;
        QTcpSocket *server = nullptr;
        qint64 sentToServer = 0;
        bool serverConnected = false;
    };

    void pump();
    void passAnswer(Link *link);
    void closeLink(Link *link);

    quint16 m_serverPort;
    qint64 m_rate;
    int m_receiveBuffer;
    qint64 m_dropAfter = 0;
    int m_connectionCount = 0;
    int m_droppedAnswers = 0;
    qint64 m_bytesToServer = 0;
    double m_tokens = 0;
    QElapsedTimer m_clock;
    qint64 m_lastPump = 0;
    QTimer m_pump;
    QList<Link *> m_links;
};
