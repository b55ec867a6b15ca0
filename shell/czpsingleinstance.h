#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLocalServer;

// One tool window per user, so that drafts have one writer. The first start holds a lock file
// in a folder private to the user and listens on a local socket beside it; a second start
// finds the lock taken, asks the first through the socket to bring its window back and ends.
//
// A lock is judged by whether its owner answers, not by the process id it names, which may
// belong to another program by now: a lock whose owner does not answer within a few seconds
// is stale and taken over, and so at once is a lock that is empty, unreadable, garbled, or
// not a regular file of the user's. A lock made on another computer (a home shared between
// machines) may belong to a tool open there; the user is asked whether to start anyway.
// A running tool whose socket takes the call but that does not answer within a few seconds
// (stopped, or hanging) is not taken for an open window: the user is asked whether to start
// anyway, which takes the lock over. The lock file is never opened before it is known to be a
// regular file, and every wait on the socket has a deadline.
// The tool never ends without a word: whatever keeps the lock from being had, it runs.
//
// A tool whose lock was taken over while it was stopped finds, when it runs on, that the lock
// no longer names it (ownsLock()); it then leaves the draft to the new owner and leaves the
// lock file in place when it ends.
class CzpSingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpSingleInstance)

public:
    // folder: where the lock and the socket are named; lockFolder() picks it.
    explicit CzpSingleInstance(const QString &folder);
    ~CzpSingleInstance() override;

    // The folder for the lock and the socket: the preferred one (the tool's own folder) when
    // it is private to the user, otherwise a private place of the user's (the runtime folder
    // on Unix, the local application data on Windows); empty when there is none, and then the
    // tool runs without the check (a second window could then write the same draft; nothing
    // else is lost).
    static QString lockFolder(const QString &preferred);

    // Asked when the lock was made on another computer: its name and when the lock was made.
    // True starts the tool here anyway. Without it the tool starts.
    using OtherHostQuestion = std::function<bool(const QString &host, const QDateTime &since)>;
    // The question as the tool asks it, in a box of its own.
    static bool askStartBesideOtherHost(const QString &host, const QDateTime &since);
    void setOtherHostQuestion(OtherHostQuestion question) { m_askOtherHost = std::move(question); }

    // Asked when a tool holds the lock and takes the call but does not answer. True starts the
    // tool here anyway, taking the lock over. Without it the tool starts.
    using SilentOwnerQuestion = std::function<bool()>;
    // The question as the tool asks it, in a box of its own.
    static bool askStartBesideSilentOwner();
    void setSilentOwnerQuestion(SilentOwnerQuestion question)
    {
        m_askSilentOwner = std::move(question);
    }

    // True when this process is the one instance, or runs without the check; false after the
    // running one was asked to show itself, or the user chose not to start beside a tool open
    // on another computer.
    bool claim();
    // Whether the check is in force (the lock is held).
    bool isChecked() const { return m_lock && m_lock->isLocked(); }
    // Whether the lock this process took is still its own: false once another start took it
    // over. Reads the lock file's status and, if it is a regular file, its few lines.
    bool ownsLock() const;
    // Whether this process may write the draft: it runs without the check, or holds the lock.
    bool mayWriteDrafts() const { return !isChecked() || ownsLock(); }
    // The window to raise when another start asks.
    void setWindow(QWidget *window) { m_window = window; }

    // The local socket's name for a lock folder.
    static QString serverName(const QString &folder);

    // How long a second start waits for the running one to answer; a lock whose owner stays
    // silent that long is stale, or its owner stopped.
    static constexpr int answerPatienceMs = 3000;

    // What the running tool answers on its socket once it has shown its window.
    static constexpr char shownAnswer[] = "shown\n";

Q_SIGNALS:
    void signalRaiseRequested();

private:
    enum class Answer {
        Shown,  // the running tool showed its window
        Silent, // its socket took the call, but no answer came
        Absent, // no socket to call: nobody holds the lock
    };
    Answer askRunningInstance(int patienceMs);
    bool takeOver();
    void listen();
    void raiseWindow();

    QString m_folder;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWidget> m_window;
    OtherHostQuestion m_askOtherHost;
    SilentOwnerQuestion m_askSilentOwner;
};
