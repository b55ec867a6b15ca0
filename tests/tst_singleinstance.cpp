// One tool window per user: a second start of the program raises the running window and ends;
// the lock of a killed run is taken over.

#include "form/zpdraftstore.h"
#include "shell/czpsingleinstance.h"
#include "tests/helpers/zptestmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
    void badLockIsTakenOver_data();
    void badLockIsTakenOver();
    void lockOfAnotherComputerAsks_data();
    void lockOfAnotherComputerAsks();
    void foreignFolderGetsNoLock();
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

// A lock the tool cannot read, or that is no regular file of the user's, or whose owner does
// not answer, never keeps the tool from starting: it is taken over within a few seconds.
void tst_SingleInstance::badLockIsTakenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("empty, as a power cut leaves it") << "empty";
    QTest::addRow("garbled") << "garbled";
    QTest::addRow("a folder") << "folder";
    QTest::addRow("a link to another lock") << "link";
    QTest::addRow("the id of a live process of another program") << "live";
}

void tst_SingleInstance::badLockIsTakenOver()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QString lockPath = folder.filePath(QStringLiteral("instance.lock"));
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };

    // A program that is not the tool, with an id a lock names: a reused process id.
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(other.waitForStarted());
    const QByteArray liveLock = QByteArray::number(other.processId()) + "\nsleep\n"
                                + QSysInfo::machineHostName().toUtf8() + '\n';
    if (kind == QLatin1String("empty")) {
        QVERIFY(write(lockPath, QByteArray()));
    } else if (kind == QLatin1String("garbled")) {
        QVERIFY(write(lockPath, QByteArray("\x01\xff not a lock \n\n\n")));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(lockPath + QStringLiteral("/inside")));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(write(elsewhere.filePath(QStringLiteral("instance.lock")), liveLock));
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("instance.lock")), lockPath));
    } else {
        QVERIFY(write(lockPath, liveLock));
    }

    QElapsedTimer clock;
    clock.start();
    CzpSingleInstance instance(folder.path());
    QVERIFY(instance.claim());
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(instance.isChecked());
    QVERIFY(QFileInfo(lockPath).isFile());
    QVERIFY(!QFileInfo(lockPath).isSymLink());
    // The tool holds the lock and answers a second start.
    CzpSingleInstance second(folder.path());
    QSignalSpy raised(&instance, &CzpSingleInstance::signalRaiseRequested);
    QVERIFY(!second.claim());
    QTRY_COMPARE(raised.count(), 1);
    // What was in the way is set aside or gone, never followed: the other lock is untouched.
    if (kind == QLatin1String("link")) {
        QFile kept(elsewhere.filePath(QStringLiteral("instance.lock")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), liveLock);
    }
    if (kind == QLatin1String("folder")) {
        const QStringList aside
            = QDir(folder.path()).entryList({QStringLiteral("instance.lock.aside-*")}, QDir::Dirs);
        QCOMPARE(aside.size(), 1);
    }
    other.kill();
    other.waitForFinished();
}

// A lock made on another computer may belong to a tool open there: the user decides.
void tst_SingleInstance::lockOfAnotherComputerAsks_data()
{
    QTest::addColumn<bool>("startAnyway");
    QTest::addRow("start anyway") << true;
    QTest::addRow("quit") << false;
}

void tst_SingleInstance::lockOfAnotherComputerAsks()
{
    QFETCH(bool, startAnyway);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile lock(folder.filePath(QStringLiteral("instance.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("4242\nSupportCourier\nworkstation-7.example\n");
    lock.close();

    CzpSingleInstance instance(folder.path());
    QStringList asked;
    instance.setOtherHostQuestion([&](const QString &host, const QDateTime &since) {
        asked.append(host);
        return since.isValid() && startAnyway;
    });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(instance.claim(), startAnyway);
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(asked, QStringList{QStringLiteral("workstation-7.example")});
    QCOMPARE(instance.isChecked(), startAnyway);
}

// Where the tool's folder is another user's, that user could plant a lock: the lock and the
// socket go to a private place of the user's instead.
void tst_SingleInstance::foreignFolderGetsNoLock()
{
    if (::geteuid() != 0)
        QSKIP("Only root can give a folder to another user.");
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString foreign = base.filePath(QStringLiteral("SupportCourier"));
    QVERIFY(QDir().mkpath(foreign));
    QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);

    const QString chosen = CzpSingleInstance::lockFolder(foreign);
    QVERIFY(chosen != foreign);
    CzpSingleInstance instance(chosen);
    QVERIFY(instance.claim());
    QVERIFY(!QFileInfo::exists(foreign + QStringLiteral("/instance.lock")));
    QVERIFY(!QFileInfo::exists(foreign + QStringLiteral("/instance.socket")));
    // The user's own folder keeps being used.
    QCOMPARE(CzpSingleInstance::lockFolder(zpPrepareDraftFolder()), zpPrepareDraftFolder());
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_SingleInstance)

#include "tst_singleinstance.moc"
