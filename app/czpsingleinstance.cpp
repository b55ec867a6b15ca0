#include "app/czpsingleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace {

const char raiseRequest[] = "raise\n";
// The running instance may still be starting, between its lock and its socket.
constexpr int connectPatienceMs = 3000;
constexpr int connectRetryMs = 100;

} // namespace

CzpSingleInstance::CzpSingleInstance(const QString &folder)
    : m_folder(folder)
    , m_lock(folder + QStringLiteral("/instance.lock"))
{
    // A running tool may keep its lock for days; only a lock whose process is gone is stale.
    m_lock.setStaleLockTime(0);
}

CzpSingleInstance::~CzpSingleInstance() = default;

QString CzpSingleInstance::serverName(const QString &folder)
{
#ifdef Q_OS_WIN
    // Pipe names are machine-wide: the user's own folder makes the name the user's.
    return QStringLiteral("SupportCourier-")
           + QString::fromLatin1(
               QCryptographicHash::hash(QDir(folder).absolutePath().toLower().toUtf8(),
                                        QCryptographicHash::Sha256)
                   .toHex()
                   .left(32));
#else
    // A full path: the socket lies in the private folder, not in a shared temporary one.
    return QDir(folder).absoluteFilePath(QStringLiteral("instance.socket"));
#endif
}

bool CzpSingleInstance::claim()
{
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return true;
        QElapsedTimer patience;
        patience.start();
        do {
            QLocalSocket socket;
            socket.connectToServer(serverName(m_folder));
            if (socket.waitForConnected(connectRetryMs)) {
                socket.write(raiseRequest);
                socket.waitForBytesWritten(connectPatienceMs);
                socket.disconnectFromServer();
                return false;
            }
            QThread::msleep(connectRetryMs);
            // The other instance may have ended meanwhile.
            if (m_lock.tryLock(0))
                break;
        } while (patience.elapsed() < connectPatienceMs);
        if (!m_lock.isLocked())
            return false;
    }

    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed run: the lock is ours, so the name is too.
    QLocalServer::removeServer(serverName(m_folder));
    m_server->listen(serverName(m_folder));
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains('\n'))
                    raiseWindow();
            });
        }
    });
    return true;
}

void CzpSingleInstance::raiseWindow()
{
    Q_EMIT signalRaiseRequested();
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
