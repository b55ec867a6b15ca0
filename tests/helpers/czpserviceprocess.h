#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The local support service, run as its own process on a free loopback port.
class CzpServiceProcess final
{
public:
    CzpServiceProcess() = default;
    ~CzpServiceProcess();

    // The built service binary (or the one ZP_TEST_SERVICE_BINARY names), or empty when the
    // build has none.
    static QString binary();

    // Starts the service with "--port 0 --data dataDir" and the extra arguments, and waits
    // until it reports the port it listens on (https, or http with --plain-http).
    bool start(const QString &dataDir, const QStringList &extraArguments, QString *error);
    void stop();
    // SIGTERM, without waiting for the end.
    void terminate() { m_process.terminate(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // SIGKILL, as a crash would end it.
    void kill() { m_process.kill(); }
    bool waitForEnd(int ms) { return m_process.waitForFinished(ms); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }

    int port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }
    QString hostAndPort() const { return QStringLiteral("localhost:%1").arg(m_port); }
    // Everything the service wrote to standard error so far.
    QString log();

private:
    Q_DISABLE_COPY_MOVE(CzpServiceProcess)

    QProcess m_process;
    QByteArray m_log;
    int m_port = 0;
};
