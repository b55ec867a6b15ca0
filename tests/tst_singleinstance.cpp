// One tool window per user: a second start of the program raises the running window and ends;
// the lock of a killed run is taken over.

#include "app/czpsingleinstance.h"
#include "support/zpdraftstore.h"
#include "tests/support/zptestmain.h"

#include <QApplication>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int startTimeout = 30000;

} // namespace

class tst_SingleInstance final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartRaisesFirstWindow();
    void lockOfKilledRunIsTakenOver();
};

void tst_SingleInstance::secondStartRaisesFirstWindow()
{
    const QString folder = zpPrepareDraftFolder();
    CzpSingleInstance first(folder);
    QVERIFY(first.claim());
    QWidget window;
    window.showMinimized();
    first.setWindow(&window);
    QSignalSpy raised(&first, &CzpSingleInstance::signalRaiseRequested);

    // The program itself, started a second time by the same user.
    QProcess second;
    second.start(QStringLiteral(ZP_PROGRAM), {});
    QVERIFY(second.waitForStarted(startTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, startTimeout);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised.count(), 1);
    QVERIFY(window.isVisible());
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));

    // And the same in this process: the lock is taken, the first one is asked.
    CzpSingleInstance third(folder);
    QVERIFY(!third.claim());
    QTRY_COMPARE(raised.count(), 2);
}

void tst_SingleInstance::lockOfKilledRunIsTakenOver()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A run that ended without releasing anything: its lock names a process that is gone,
    // and its socket is still there.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    QCOMPARE(::waitpid(gone, nullptr, 0), gone);
    QFile lock(folder.filePath(QStringLiteral("instance.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(qint64(gone)) + '\n'
               + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    QFile socket(CzpSingleInstance::serverName(folder.path()));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    CzpSingleInstance instance(folder.path());
    QVERIFY(instance.claim());
    QLocalSocket client;
    client.connectToServer(CzpSingleInstance::serverName(folder.path()));
    QVERIFY(client.waitForConnected(startTimeout));
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_SingleInstance)

#include "tst_singleinstance.moc"
