// One tool window per user: a second start of the program raises the running window and ends;
// the lock of a killed run is taken over; a first window that does not answer is not taken for
// an open one; nothing in the lock's or the settings' place keeps the tool from starting.

#include "form/zpdraftstore.h"
#include "shell/czpsingleinstance.h"
#include "tests/helpers/zpmodalbox.h"
#include "tests/helpers/zptestmain.h"

#include <QAbstractButton>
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

#include <cstdio>
#include <future>
#include <iostream>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int startTimeout = 30000;
const char secondStartOption[] = "--second-start";

// Whether the program that holds the lock in folder shows its window when asked, and says so,
// within timeoutMs: a window that answers runs its event loop, so it is open.
bool windowAnswers(const QString &folder, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(CzpSingleInstance::serverName(folder));
        if (socket.waitForConnected(100)) {
            socket.write("raise\n");
            QByteArray answer;
            while (!answer.contains('\n') && !deadline.hasExpired()
                   && socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                answer += socket.readAll();
            return answer == CzpSingleInstance::shownAnswer;
        }
        QThread::msleep(100);
    }
    return false;
}

// claim() from a thread of its own, while this one runs its event loop and so answers as a
// running tool would.
bool claimBeside(const QString &folder)
{
    std::future<bool> claimed = std::async(std::launch::async, [folder] {
        CzpSingleInstance instance(folder);
        return instance.claim();
    });
    const bool done = QTest::qWaitFor(
        [&claimed] {
            return claimed.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        },
        startTimeout);
    return done && claimed.get();
}

// A second start as the program makes it, in a child of this test: it asks what the program
// asks when the running tool does not answer, and this child answers the box as the user
// would. Writes "box <text>" when the box shows, "claimed <0|1>" after claim(); one that took
// the lock holds it until a line comes on its input.
int secondStart()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 || arguments.at(1) != QLatin1String(secondStartOption))
        return -1;
    const QString answer = arguments.at(3);
    CzpSingleInstance instance(arguments.at(2));
    instance.setSilentOwnerQuestion(&CzpSingleInstance::askStartBesideSilentOwner);
    zpOnModalMessageBox([answer](QMessageBox *box) {
        std::printf("box %s\n", qPrintable(box->text()));
        std::fflush(stdout);
        const QList<QAbstractButton *> buttons = box->buttons();
        for (QAbstractButton *button : buttons) {
            if (button->text() != answer)
                continue;
            // The accepting button comes alive a moment after the box shows.
            if (QTest::qWaitFor([button] { return button->isEnabled(); }, 5000))
                button->click();
            else
                box->reject();
            return;
        }
        std::printf("no button %s\n", qPrintable(answer));
        box->reject();
    });
    const bool claimed = instance.claim();
    std::printf("claimed %d\n", int(claimed));
    std::fflush(stdout);
    if (claimed && instance.isChecked()) {
        std::string line;
        std::getline(std::cin, line);
    }
    return 0;
}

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
    void nothingButAFileInPlace_data();
    void nothingButAFileInPlace();
    void stoppedFirstWindowAsks_data();
    void stoppedFirstWindowAsks();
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
    QVERIFY(!claimBeside(folder));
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
    QSignalSpy raised(&instance, &CzpSingleInstance::signalRaiseRequested);
    QVERIFY(!claimBeside(folder.path()));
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

// A FIFO or a device where the lock or the tool's settings belong would hold whoever opens it
// for good: the program sets it aside unopened, and its window comes up.
void tst_SingleInstance::nothingButAFileInPlace_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("device");
    QTest::addRow("a FIFO at the lock") << "lock" << false;
    QTest::addRow("a FIFO at the settings") << "settings" << false;
    QTest::addRow("a device at the lock") << "lock" << true;
}

void tst_SingleInstance::nothingButAFileInPlace()
{
    QFETCH(QString, place);
    QFETCH(bool, device);
    const QString folder = CzpSingleInstance::lockFolder(zpPrepareDraftFolder());
    QVERIFY(!folder.isEmpty());
    const QString path = place == QLatin1String("lock")
                             ? folder + QStringLiteral("/instance.lock")
                             : qEnvironmentVariable("XDG_CONFIG_HOME")
                                   + QStringLiteral("/Halvern Rarodav/SupportCourier.ini");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile::remove(path);
    const QByteArray native = QFile::encodeName(path);
    if (device) {
        // The null device's numbers: reading it would not block, but it is no lock.
        if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("No right to make a device here.");
    } else {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    }

    QProcess program;
    program.start(QStringLiteral(ZP_PROGRAM), {});
    QVERIFY(program.waitForStarted(startTimeout));
    const auto end = qScopeGuard([&program] {
        program.terminate();
        if (!program.waitForFinished(startTimeout))
            program.kill();
    });
    QVERIFY2(windowAnswers(folder, 5000), "no window within 5 s");
    QCOMPARE(program.state(), QProcess::Running);
    // Set aside, not removed: whoever put it there finds it beside.
    const QStringList aside
        = QDir(QFileInfo(path).path())
              .entryList({QFileInfo(path).fileName() + QStringLiteral(".aside-*")},
                         QDir::System | QDir::Files | QDir::Hidden);
    QCOMPARE(aside.size(), 1);
    struct stat status = {};
    QCOMPARE(::lstat(QFile::encodeName(QFileInfo(path).path() + QLatin1Char('/') + aside.first())
                         .constData(),
                     &status),
             0);
    QVERIFY(device ? S_ISCHR(status.st_mode) : S_ISFIFO(status.st_mode));
    QFile::remove(QFileInfo(path).path() + QLatin1Char('/') + aside.first());
}

// A first window that was stopped takes the call (the system does it for it) but never
// answers: the second start asks whether to start anyway. Started anyway, it holds the lock,
// and the first, when it runs on, leaves the draft and the lock to it; told to quit, it ends
// and the first goes on as the one writer of the draft.
void tst_SingleInstance::stoppedFirstWindowAsks_data()
{
    QTest::addColumn<bool>("startAnyway");
    QTest::addRow("start anyway") << true;
    QTest::addRow("quit") << false;
}

void tst_SingleInstance::stoppedFirstWindowAsks()
{
    QFETCH(bool, startAnyway);
    const QString folder = CzpSingleInstance::lockFolder(zpPrepareDraftFolder());
    QVERIFY(!folder.isEmpty());
    zpRemoveDraft();

    QProcess first;
    first.start(QStringLiteral(ZP_PROGRAM), {});
    QVERIFY(first.waitForStarted(startTimeout));
    const pid_t firstPid = pid_t(first.processId());
    const auto endFirst = qScopeGuard([&first, firstPid] {
        ::kill(firstPid, SIGCONT);
        first.kill();
        first.waitForFinished(startTimeout);
    });
    QVERIFY(windowAnswers(folder, startTimeout));
    QCOMPARE(::kill(firstPid, SIGSTOP), 0);

    QProcess second;
    QElapsedTimer clock;
    clock.start();
    second.start(QCoreApplication::applicationFilePath(),
                 {QLatin1String(secondStartOption),
                  folder,
                  startAnyway ? QStringLiteral("Start anyway") : QStringLiteral("Quit")});
    QVERIFY(second.waitForStarted(startTimeout));
    const auto endSecond = qScopeGuard([&second] {
        second.write("end\n");
        if (!second.waitForFinished(startTimeout))
            second.kill();
    });
    QStringList lines;
    const auto heard = [&](const char *prefix) {
        while (second.canReadLine())
            lines.append(QString::fromUtf8(second.readLine()).trimmed());
        for (const QString &line : std::as_const(lines)) {
            if (line.startsWith(QLatin1String(prefix)))
                return true;
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(heard("box "), qPrintable(lines.join(u'|')), 10000);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(lines.contains(
                 QStringLiteral("box SupportCourier is already running but does not answer.")),
             qPrintable(lines.join(u'|')));
    QTRY_VERIFY2_WITH_TIMEOUT(heard("claimed "), qPrintable(lines.join(u'|')), startTimeout);
    QVERIFY2(
        lines.contains(startAnyway ? QStringLiteral("claimed 1") : QStringLiteral("claimed 0")),
        qPrintable(lines.join(u'|')));

    QLockFile lock(folder + QStringLiteral("/instance.lock"));
    qint64 owner = 0;
    QString host;
    QString application;
    QVERIFY(lock.getLockInfo(&owner, &host, &application));
    QCOMPARE(owner, startAnyway ? qint64(second.processId()) : qint64(firstPid));

    // A draft the owner of the lock keeps; the first window, running on and ended with an
    // empty form, would remove it as its own.
    SzpDraft draft;
    draft.saved = QDateTime::currentDateTimeUtc();
    draft.form.problem = QStringLiteral("typed in the second window");
    QVERIFY(zpWriteDraft(draft, QByteArray(), QString()));
    QCOMPARE(::kill(firstPid, SIGCONT), 0);
    QVERIFY(windowAnswers(folder, startTimeout) == !startAnyway);
    first.terminate();
    QVERIFY(first.waitForFinished(startTimeout));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);

    const std::optional<SzpDraft> kept = zpReadDraft();
    QCOMPARE(kept.has_value(), startAnyway);
    if (startAnyway) {
        QCOMPARE(kept->form.problem, draft.form.problem);
        // The first window left the lock in place as it ended: still the second start's.
        QVERIFY(lock.getLockInfo(&owner, &host, &application));
        QCOMPARE(owner, qint64(second.processId()));
    }
}

ZP_TEST_MAIN_IN_FAKE_HOME_WITH_STEPS(tst_SingleInstance, nullptr, secondStart)

#include "tst_singleinstance.moc"
