#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLocalServer;

// One tool window per user, so that drafts have one writer. The first start holds a lock file
// in the user's private folder and listens on a local socket beside it; a second start finds
// the lock taken, asks the first through the socket to raise its window and ends. A lock left
// by a killed run is taken over (its process is gone).
class CzpSingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpSingleInstance)

public:
    // folder: private to the user; the lock and the socket are named inside it.
    explicit CzpSingleInstance(const QString &folder);
    ~CzpSingleInstance() override;

    // True when this process is the one instance (or the lock cannot be had at all, which
    // must not keep the user from the tool); false after the running one was asked to show
    // itself.
    bool claim();
    // The window to raise when another start asks.
    void setWindow(QWidget *window) { m_window = window; }

    // The local socket's name for a lock folder.
    static QString serverName(const QString &folder);

Q_SIGNALS:
    void signalRaiseRequested();

private:
    void raiseWindow();

    QString m_folder;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWidget> m_window;
};
