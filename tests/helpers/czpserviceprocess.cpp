/*
 * Runs the service binary as a child process and learns its port from what it writes to standard
 * error: start() asks for port 0, then polls the accumulated log for the "listening on" line until
 * the start deadline. log() appends whatever standard error has new to m_log, so the text grows
 * across calls, and each start() clears it. stop() asks the process to end first and kills it
 * after a timeout; the destructor calls it.
 */
#include "tests/helpers/czpserviceprocess.h"

#include "tests/helpers/zptesttimeouts.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>

CzpServiceProcess::~CzpServiceProcess()
{
    stop();
}

QString CzpServiceProcess::binary()
{
    // Another build of the service, for example a release build to measure.
    const QString other = qEnvironmentVariable("ZP_TEST_SERVICE_BINARY");
    if (!other.isEmpty())
        return QFileInfo(other).isExecutable() ? other : QString();
#ifdef SUPPORTCOURIER_SERVICE_BINARY
    const QString path = QStringLiteral(SUPPORTCOURIER_SERVICE_BINARY);
    return QFileInfo(path).isExecutable() ? path : QString();
#else
    return QString();
#endif
}

bool CzpServiceProcess::start(const QString &dataDir,
                              const QStringList &extraArguments,
                              QString *error)
{
    const QString program = binary();
    if (program.isEmpty()) {
        *error = QStringLiteral("the service is not built");
        return false;
    }
    m_log.clear();
    m_port = 0;
    m_process.setProgram(program);
    m_process.setArguments(
        QStringList{
            QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir}
        + extraArguments);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 lets the service pick a free port itself, which is why the port must be read back
    // from its log.
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        *error = m_process.errorString();
        return false;
    }

    static const QRegularExpression listening(
        QStringLiteral("listening on https?://\\S+:(\\d+)/zp-service/"));
    const QDeadlineTimer deadline(zpServiceStartMs);
    while (!deadline.hasExpired()) {
        const QRegularExpressionMatch match = listening.match(log());
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            return true;
        }
        // A process that has ended can no longer print the line, so the loop gives up before the
        // deadline.
        if (m_process.state() == QProcess::NotRunning)
            break;
        // Waits at most 100 ms for new output before the log is checked again.
        m_process.waitForReadyRead(100);
    }
    *error = QStringLiteral("the service did not start: ") + log();
    // The error already holds the log, so stopping here loses nothing a test would report.
    stop();
    return false;
}

void CzpServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(zpServiceStopMs)) {
        m_process.kill();
        // The result is not checked; a process that outlives even the kill is left as it is.
        m_process.waitForFinished(5000);
    }
}

QString CzpServiceProcess::log()
{
    m_log += m_process.readAllStandardError();
    return QString::fromUtf8(m_log);
}
