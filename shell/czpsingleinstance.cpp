#include "shell/czpsingleinstance.h"

#include "base/czpapplication.h"
#include "base/czpsingleton.h"
#include "locations/zplocations_platform.h"
#include "widgets/zpalert.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#include <vector>

namespace {

const char raiseRequest[] = "raise\n";
// A request is one short line; more without a line's end is none of the tool's.
constexpr qint64 requestLimitBytes = 64;
constexpr int connectRetryMs = 100;
// A lock with nothing readable in it is stale; one this young may still be being written by
// a start that made it a moment ago, which gets this long to say so.
constexpr int unreadablePatienceMs = 300;

// The computer's name as the toolkit's lock file records it: on Windows the COMPUTERNAME the
// system sets (case does not count there), elsewhere the host name.
bool isThisComputer(const QString &host)
{
#ifdef Q_OS_WIN
    return host.compare(qEnvironmentVariable("COMPUTERNAME"), Qt::CaseInsensitive) == 0;
#else
    return host == QSysInfo::machineHostName();
#endif
}

// Locks another start took over: never destroyed, because destroying one removes the file at
// its path, which is the other start's lock by then. They stay reachable from here until the
// process ends.
std::vector<std::unique_ptr<QLockFile>> &overtakenLocks()
{
    static auto *locks = new std::vector<std::unique_ptr<QLockFile>>;
    return *locks;
}

} // namespace

CzpSingleInstance::CzpSingleInstance(const QString &folder)
    : m_folder(folder)
    , m_lockPath(folder.isEmpty() ? QString() : folder + QStringLiteral("/instance.lock"))
{
    if (!m_lockPath.isEmpty()) {
        m_lock = std::make_unique<QLockFile>(m_lockPath);
        // Only this class decides when a lock is stale: by its owner's answer.
        m_lock->setStaleLockTime(0);
    }
}

CzpSingleInstance::~CzpSingleInstance()
{
    if (isChecked() && !ownsLock())
        overtakenLocks().push_back(std::move(m_lock));
}

QString CzpSingleInstance::lockFolder(const QString &preferred)
{
    // A folder of someone else's (or a link to one) could have a lock planted in it by its
    // owner: then a private place of the user's own instead.
    if (!preferred.isEmpty() && zpIsPrivateFolder(preferred))
        return preferred;
#ifdef Q_OS_WIN
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             + QStringLiteral("/SupportCourier-instance");
    QDir().mkpath(fallback);
#else
    // The toolkit makes sure this folder is the user's and private, or names none.
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    if (!fallback.isEmpty() && zpIsPrivateFolder(fallback))
        return fallback;
    return QString();
}

bool CzpSingleInstance::askStartBesideOtherHost(const QString &host, const QDateTime &since)
{
    const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
    return askIgnoreSslErrors(
        nullptr,
        tr("May be open on another computer"),
        tr("SupportCourier was opened on the computer \"%1\" on %2 and may still be open there.")
            .arg(host, locale.toString(since, QLocale::ShortFormat)),
        tr("Two open windows would keep their unsent requests in the same place. Quit here if "
           "the tool is open there; start it anyway if it is not."),
        tr("Start anyway"),
        tr("Quit"));
}

bool CzpSingleInstance::askStartBesideSilentOwner()
{
    return askIgnoreSslErrors(
        nullptr,
        tr("SupportCourier does not answer"),
        tr("SupportCourier is already running but does not answer."),
        tr("Its window may be stopped or busy. If you start anyway, the unsent request is kept "
           "by this window from now on and no longer by the other one. Quit to wait for the "
           "other window instead."),
        tr("Start anyway"),
        tr("Quit"));
}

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
    // Without a private folder the tool runs unchecked.
    if (!m_lock)
        return true;

    // The toolkit's lock opens the file it finds to read its owner, and would wait in open()
    // for good on a FIFO: whatever is no regular file is set aside before.
    zpSetAsideUnlessRegularFile(m_lockPath);
    if (m_lock->tryLock(0)) {
        listen();
        return true;
    }

    const QFileInfo info(m_lockPath);
    if (!zpIsOwnRegularFile(m_lockPath)) {
        // A folder, a link or another user's file where the lock belongs: none of the tool's.
        if (!(info.exists() || info.isSymLink()) || !takeOver())
            return true;
        listen();
        return true;
    }

    qint64 pid = 0;
    QString host;
    QString application;
    const bool readable = m_lock->getLockInfo(&pid, &host, &application);
    if (readable && !host.isEmpty() && !isThisComputer(host)) {
        // Perhaps open on that computer, which this one cannot ask.
        if (m_askOtherHost && !m_askOtherHost(host, info.lastModified()))
            return false;
        if (takeOver())
            listen();
        return true;
    }

    // The running tool answers at once; one that is just starting has its socket within a
    // moment. A lock without an owner that answers is stale, whatever process its id names.
    const Answer answer = askRunningInstance(readable ? answerPatienceMs : unreadablePatienceMs);
    if (answer == Answer::Shown)
        return false;
    // A tool that takes the call but does not answer may be stopped or hang: its window is not
    // one the user can work with, but it may come back.
    if (answer == Answer::Silent && !m_lock->isLocked() && m_askSilentOwner && !m_askSilentOwner())
        return false;
    if (m_lock->isLocked() || takeOver())
        listen();
    return true;
}

CzpSingleInstance::Answer CzpSingleInstance::askRunningInstance(int patienceMs)
{
    const QDeadlineTimer patience(patienceMs);
    bool tookCall = false;
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName(m_folder));
        if (socket.waitForConnected(connectRetryMs)) {
            tookCall = true;
#ifdef Q_OS_WIN
            // Lets the running tool bring its window to the front, which Windows allows only
            // to the process the user last worked with.
            AllowSetForegroundWindow(ASFW_ANY);
#endif
            // The system takes the call for a stopped tool as well: only its answer tells.
            const QDeadlineTimer answerDue(answerPatienceMs);
            socket.write(raiseRequest);
            QByteArray answer;
            while (!answer.contains('\n') && answer.size() < requestLimitBytes
                   && socket.state() == QLocalSocket::ConnectedState && !answerDue.hasExpired()) {
                const int remaining = int(qMax<qint64>(1, answerDue.remainingTime()));
                if (socket.bytesToWrite() > 0)
                    socket.waitForBytesWritten(remaining);
                else if (socket.waitForReadyRead(remaining))
                    answer += socket.read(requestLimitBytes - answer.size());
            }
            answer += socket.read(requestLimitBytes - answer.size());
            socket.abort();
            if (answer.startsWith(shownAnswer))
                return Answer::Shown;
            // Silent the whole time, or gone meanwhile: a tool that ended frees its lock.
            if (answerDue.hasExpired())
                return Answer::Silent;
        }
        // The other instance may have ended meanwhile.
        if (m_lock->tryLock(0))
            return Answer::Absent;
        QThread::msleep(connectRetryMs);
    } while (!patience.hasExpired());
    return tookCall ? Answer::Silent : Answer::Absent;
}

bool CzpSingleInstance::takeOver()
{
    const QFileInfo info(m_lockPath);
    if (!info.isSymLink() && info.exists() && !info.isFile()) {
        // Not removed with whatever is inside, nor opened: set aside, for whoever put it there.
        zpSetAsideUnlessRegularFile(m_lockPath);
    } else {
        QFile::remove(m_lockPath);
    }
    return m_lock->tryLock(0);
}

bool CzpSingleInstance::ownsLock() const
{
    if (!isChecked() || !zpIsOwnRegularFile(m_lockPath))
        return false;
    // Another start that took the lock over wrote a new file naming itself.
    qint64 pid = 0;
    QString host;
    QString application;
    return m_lock->getLockInfo(&pid, &host, &application)
           && pid == QCoreApplication::applicationPid();
}

void CzpSingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed run: the lock is ours, so the name is too.
    QLocalServer::removeServer(serverName(m_folder));
    m_server->listen(serverName(m_folder));
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine()) {
                    socket->readAll();
                    raiseWindow();
                    // The second start waits for this before it ends.
                    socket->write(shownAnswer);
                    socket->flush();
                } else if (socket->bytesAvailable() > requestLimitBytes) {
                    socket->abort();
                }
            });
        }
    });
}

void CzpSingleInstance::raiseWindow()
{
    Q_EMIT signalRaiseRequested();
    if (!m_window)
        return;
    // Whatever the toolkit believes of the window's state: a window manager may have
    // iconified it without the toolkit hearing of it.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
#ifdef Q_OS_WIN
    // The system's own restore and foreground: the second start allowed this process to
    // take the foreground before it asked.
    const HWND window = reinterpret_cast<HWND>(m_window->winId());
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
#endif
}
