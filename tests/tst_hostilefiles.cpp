// "Send request" over files that fight back: an unreadable log, a log another process keeps
// writing, a preference folder that is a symbolic link, thousands of old logs, a working
// folder that cannot be written and a full disk. The faults are real ones (permissions without
// root's override, tmpfs mounts, a live writer process); every case ends as the archive rules
// say and no source file is touched.

#include "support/czponlinesupportdialog.h"
#include "tests/support/zpdialogdriver.h"
#include "tests/support/zpfilefaults.h"
#include "tests/support/zpsendfixture.h"
#include "tests/support/zptlstestserver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

constexpr int networkTimeout = 60000;
// A refused send must open no connection; one that was wrongly started would reach the
// loopback server well within this time.
constexpr int strayConnectionGrace = 200;

const QString zp9 = QStringLiteral("Halvern Rarodav/Zephane 9/");
const QString successTitle = QStringLiteral("Data successfully transmitted");
const QString transferErrorTitle = QStringLiteral("Transfer error");
const QString zipFailureText
    = QStringLiteral("Failed to zip logs and preference files into zip archive.  Please contact "
                     "our support staff.");

enum class EzpHostileFile {
    UnreadableLog,
    NamedPipeLog,
    DeviceLog,
    PipeLinkLog,
    LogWrittenMeanwhile,
    SymlinkedPrefsFolder,
    DanglingPrefsLink,
    LoopingPrefsLink,
    ThousandsOfLogs,
    ReadOnlyWorkingFolder,
    WorkingFolderCannotBeMade,
    DiskFull,
};

constexpr int thousandsOfLogs = 3000;

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

class tst_HostileFiles final : public QObject, private ZpSendFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sendOverHostileFiles_data();
    void sendOverHostileFiles();

private:
    QString path(const QString &relative) const { return m_root->filePath(relative); }
    QString dataPath(const QString &relative) const
    {
        return path(QStringLiteral("data/") + relative);
    }
    QString workingFolder() const { return path(QStringLiteral("temp/Halvern Rarodav")); }
    void writeFile(const QString &file, const QByteArray &content);
    SzpTreeSnapshot sources() const;

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ZpTmpfsMount> m_mount;
    std::unique_ptr<QProcess> m_writer;
};

void tst_HostileFiles::initTestCase()
{
    createPki();
}

void tst_HostileFiles::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    for (const char *folder : {"home", "data", "temp", "tmp", "elsewhere"})
        QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
    qputenv("HOME", QFile::encodeName(path(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    qputenv("TEMP", QFile::encodeName(path(QStringLiteral("temp"))));
    qputenv("TMPDIR", QFile::encodeName(path(QStringLiteral("tmp"))));

    startServer();
}

void tst_HostileFiles::cleanup()
{
    if (m_writer) {
        m_writer->kill();
        m_writer->waitForFinished();
        m_writer.reset();
    }
    closeDialogAndServer();
    m_mount.reset();
    m_root.reset();
}

void tst_HostileFiles::writeFile(const QString &file, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile out(file);
    QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file));
    QCOMPARE(out.write(content), qint64(content.size()));
}

SzpTreeSnapshot tst_HostileFiles::sources() const
{
    SzpTreeSnapshot snapshot = zpSnapshotTree(path(QStringLiteral("data")));
    // The tool's own folder beside the editions' (drafts, the sent requests) is the tool's to
    // write; the editions' files are what must stay untouched.
    for (auto it = snapshot.begin(); it != snapshot.end();) {
        if (it.key() == QLatin1String("SupportCourier")
            || it.key().startsWith(QLatin1String("SupportCourier/")))
            it = snapshot.erase(it);
        else
            ++it;
    }
    const SzpTreeSnapshot elsewhere = zpSnapshotTree(path(QStringLiteral("elsewhere")));
    for (auto it = elsewhere.cbegin(); it != elsewhere.cend(); ++it)
        snapshot.insert(QStringLiteral("elsewhere/") + it.key(), it.value());
    return snapshot;
}

void tst_HostileFiles::sendOverHostileFiles_data()
{
    QTest::addColumn<EzpHostileFile>("fault");
    QTest::addColumn<bool>("delivered");

    QTest::addRow("unreadable log file") << EzpHostileFile::UnreadableLog << true;
    QTest::addRow("named pipe among the logs") << EzpHostileFile::NamedPipeLog << true;
    QTest::addRow("log file is a link to an endless device") << EzpHostileFile::DeviceLog << true;
    QTest::addRow("log file is a link to a named pipe") << EzpHostileFile::PipeLinkLog << true;
    QTest::addRow("log file written by another process meanwhile")
        << EzpHostileFile::LogWrittenMeanwhile << true;
    QTest::addRow("preference folder is a symbolic link")
        << EzpHostileFile::SymlinkedPrefsFolder << true;
    QTest::addRow("preference folder is a dangling symbolic link")
        << EzpHostileFile::DanglingPrefsLink << true;
    QTest::addRow("preference folder is a symbolic link to itself")
        << EzpHostileFile::LoopingPrefsLink << true;
    QTest::addRow("log folder with thousands of files") << EzpHostileFile::ThousandsOfLogs << true;
    QTest::addRow("working folder cannot be written")
        << EzpHostileFile::ReadOnlyWorkingFolder << false;
    QTest::addRow("working folder cannot be made")
        << EzpHostileFile::WorkingFolderCannotBeMade << false;
    QTest::addRow("disk full") << EzpHostileFile::DiskFull << false;
}

void tst_HostileFiles::sendOverHostileFiles()
{
    QFETCH(EzpHostileFile, fault);
    QFETCH(bool, delivered);

    const QString logFile = dataPath(zp9 + QStringLiteral("LogFile.txt"));
    const QString prevLogs = dataPath(zp9 + QStringLiteral("PrevLogFiles/"));
    const QString prefs = dataPath(zp9 + QStringLiteral("Prefs"));
    const QByteArray currentLog = "current log\n";
    writeFile(prevLogs + QStringLiteral("2023-04-24.txt"), "yesterday's log\n");
    writeFile(logFile, currentLog);

    // Entries the archive must and must not hold, with their content where it is known.
    QHash<QString, QByteArray> expected = {
        {QStringLiteral("ZP9/LogFiles/2023-04-24.txt"), "yesterday's log\n"},
        {QStringLiteral("ZP9/LogFiles/LogFile.txt"), currentLog},
    };
    QStringList absent;
    QString excludedFromSnapshot;
    const QByteArray earlierArchive = "PK earlier archive";
    QString mountError;
    bool mounted = false;

    switch (fault) {
    case EzpHostileFile::UnreadableLog:
        writeFile(prevLogs + QStringLiteral("locked.txt"), "not for the archive\n");
        QVERIFY(QFile::setPermissions(prevLogs + QStringLiteral("locked.txt"),
                                      QFileDevice::Permissions()));
        absent.append(QStringLiteral("ZP9/LogFiles/locked.txt"));
        break;
    case EzpHostileFile::NamedPipeLog:
        // Opening a pipe for reading waits for a writer that never comes.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(prevLogs + QStringLiteral("pipe.txt")).constData(), 0644),
            0);
        absent.append(QStringLiteral("ZP9/LogFiles/pipe.txt"));
        break;
    case EzpHostileFile::DeviceLog:
        // Reading it whole never ends.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), prevLogs + QStringLiteral("zero.txt")));
        absent.append(QStringLiteral("ZP9/LogFiles/zero.txt"));
        break;
    case EzpHostileFile::PipeLinkLog:
        QCOMPARE(
            ::mkfifo(QFile::encodeName(path(QStringLiteral("elsewhere/pipe"))).constData(), 0644),
            0);
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere/pipe")),
                            prevLogs + QStringLiteral("pipe.txt")));
        absent.append(QStringLiteral("ZP9/LogFiles/pipe.txt"));
        break;
    case EzpHostileFile::LogWrittenMeanwhile: {
        // A logger that appends a numbered line at a time, as an application's log does.
        QVERIFY(QFile::remove(logFile));
        m_writer = std::make_unique<QProcess>();
        m_writer->start(QStringLiteral("sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("i=0; while :; do echo \"line $i\"; i=$((i+1)); done "
                                        ">>\"$1\""),
                         QStringLiteral("sh"),
                         logFile});
        QVERIFY(m_writer->waitForStarted());
        QTRY_VERIFY(QFileInfo(logFile).size() > 200 * 1024);
        expected.remove(QStringLiteral("ZP9/LogFiles/LogFile.txt"));
        excludedFromSnapshot = zp9 + QStringLiteral("LogFile.txt");
        break;
    }
    case EzpHostileFile::SymlinkedPrefsFolder:
        writeFile(path(QStringLiteral("elsewhere/prefs/view.xml")), "<view zoom=\"2\"/>\n");
        writeFile(path(QStringLiteral("elsewhere/prefs/notes.txt")), "not a preference\n");
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere/prefs")), prefs));
        expected.insert(QStringLiteral("ZP9/Preferences/view.xml"), "<view zoom=\"2\"/>\n");
        absent.append(QStringLiteral("ZP9/Preferences/notes.txt"));
        break;
    case EzpHostileFile::DanglingPrefsLink:
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere/gone")), prefs));
        break;
    case EzpHostileFile::LoopingPrefsLink:
        QVERIFY(QFile::link(prefs, prefs));
        break;
    case EzpHostileFile::ThousandsOfLogs:
        for (int i = 0; i < thousandsOfLogs; ++i) {
            const QString name = QStringLiteral("old-%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            const QByteArray content = "old log " + QByteArray::number(i) + '\n';
            writeFile(prevLogs + name, content);
            expected.insert(QStringLiteral("ZP9/LogFiles/") + name, content);
        }
        break;
    case EzpHostileFile::ReadOnlyWorkingFolder:
    case EzpHostileFile::WorkingFolderCannotBeMade:
        m_mount = std::make_unique<ZpTmpfsMount>();
        mounted = m_mount->mount(path(QStringLiteral("temp")), "size=1m,mode=0700", &mountError);
        // The archive of an earlier send stays in a working folder that became read-only;
        // it must not go out as if it were the new one.
        if (fault == EzpHostileFile::ReadOnlyWorkingFolder) {
            if (mounted) {
                QVERIFY(QDir().mkdir(workingFolder(),
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                         | QFileDevice::ExeOwner));
            }
            QVERIFY(QDir().mkpath(workingFolder()));
            writeFile(workingFolder() + QStringLiteral("/archive.zip"), earlierArchive);
        }
        if (mounted) {
            QVERIFY2(m_mount->remountReadOnly(&mountError), qPrintable(mountError));
        } else {
            // Without the right to mount: the folder's own permissions, which hold for root
            // only once its right to override them is gone (below).
            const QString folder = fault == EzpHostileFile::ReadOnlyWorkingFolder
                                       ? workingFolder()
                                       : path(QStringLiteral("temp"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        break;
    case EzpHostileFile::DiskFull:
        writeFile(logFile, randomBytes(3 * 1024 * 1024, 31));
        m_mount = std::make_unique<ZpTmpfsMount>();
        mounted = m_mount->mount(path(QStringLiteral("temp")), "size=1m,mode=0700", &mountError);
        break;
    }

    const SzpTreeSnapshot before = sources();
    const ZpTrustTestCa trust(m_pki.caCertificate());
    ZpModalAnswerer answerer;
    const SzpTypedForm form;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    const SzpTypedForm typed = zpFormOf(dialog);
    const qint64 logSizeBeforeSend = QFileInfo(logFile).size();

    // The archive is written inside the click; the fault needs to hold just then.
    switch (fault) {
    case EzpHostileFile::UnreadableLog: {
        const ZpNoPermissionOverride noOverride;
        if (!noOverride.active)
            QSKIP("cannot give up root's right to read files regardless of permissions");
        QFile locked(prevLogs + QStringLiteral("locked.txt"));
        QVERIFY2(!locked.open(QIODevice::ReadOnly), "the locked log can still be read");
        zpSendButton(dialog)->click();
        break;
    }
    case EzpHostileFile::ThousandsOfLogs: {
        // Few descriptors to spare: a file left open per entry would soon make later files
        // unreadable, and they would silently go missing.
        const ZpResourceLimit fewFiles(RLIMIT_NOFILE, rlim_t(zpOpenFileDescriptors() + 64));
        QVERIFY(fewFiles.active);
        zpSendButton(dialog)->click();
        break;
    }
    case EzpHostileFile::ReadOnlyWorkingFolder:
    case EzpHostileFile::WorkingFolderCannotBeMade: {
        const ZpNoPermissionOverride noOverride;
        if (!mounted && !noOverride.active)
            QSKIP(qPrintable(QStringLiteral("cannot mount a read-only folder (%1) nor give up "
                                            "root's right to write anywhere")
                                 .arg(mountError)));
        const QString folder = fault == EzpHostileFile::ReadOnlyWorkingFolder
                                   ? workingFolder()
                                   : path(QStringLiteral("temp"));
        QFile probe(folder + QStringLiteral("/probe"));
        QVERIFY2(!probe.open(QIODevice::WriteOnly), "the folder can still be written");
        zpSendButton(dialog)->click();
        break;
    }
    case EzpHostileFile::DiskFull:
        if (mounted) {
            QVERIFY(QStorageInfo(path(QStringLiteral("temp"))).bytesTotal() <= 1024 * 1024);
            zpSendButton(dialog)->click();
        } else {
            // Without the right to mount, a file-size limit is the full disk the archive meets.
            const ZpResourceLimit limit(RLIMIT_FSIZE, 1024 * 1024);
            if (!limit.active)
                QSKIP(qPrintable(QStringLiteral("cannot mount a small folder (%1) nor limit the "
                                                "file size")
                                     .arg(mountError)));
            zpSendButton(dialog)->click();
        }
        break;
    default:
        zpSendButton(dialog)->click();
        break;
    }

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, networkTimeout);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    const ZpModalAnswerer::Box alert = answerer.boxes.first();

    QByteArray finalLog;
    if (m_writer) {
        m_writer->kill();
        QVERIFY(m_writer->waitForFinished());
        m_writer.reset();
        QFile log(logFile);
        QVERIFY(log.open(QIODevice::ReadOnly));
        finalLog = log.readAll();
    }

    // Not a single source file was changed, moved, re-permitted or added to.
    SzpTreeSnapshot after = sources();
    SzpTreeSnapshot beforeCompared = before;
    beforeCompared.remove(excludedFromSnapshot);
    after.remove(excludedFromSnapshot);
    const QString difference = zpTreeDifference(beforeCompared, after);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    if (!delivered) {
        QVERIFY2(alert.title.endsWith(transferErrorTitle), qPrintable(alert.title));
        QCOMPARE(alert.text, zipFailureText);
        QVERIFY(dialog->isVisible());
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
        QTest::qWait(strayConnectionGrace);
        QCOMPARE(m_server->connections(), 0);
        // Nothing half-written stays behind to be sent by mistake, and an earlier archive that
        // could not be replaced is left as it was.
        QFile archive(workingFolder() + QStringLiteral("/archive.zip"));
        if (fault == EzpHostileFile::ReadOnlyWorkingFolder) {
            QVERIFY(archive.open(QIODevice::ReadOnly));
            QCOMPARE(archive.readAll(), earlierArchive);
        } else {
            QVERIFY(!archive.exists());
        }
        return;
    }

    QVERIFY2(alert.title.endsWith(successTitle), qPrintable(alert.title + alert.text));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_server->requests().size(), 1);
    const ZpReceivedRequest request = m_server->requests().constFirst();
    const QJsonObject parsed = zpParseMultipart(request.header("Content-Type"), request.body);
    QVERIFY2(!parsed.contains(QStringLiteral("error")),
             qPrintable(parsed.value(QStringLiteral("error")).toString()));
    const QJsonObject zipPart = parsed.value(QStringLiteral("parts")).toArray().last().toObject();
    const QHash<QString, QByteArray> entries = zpZipEntries(zipPart);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(entries.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(entries.value(it.key()), it.value());
    }
    for (const QString &name : qAsConst(absent))
        QVERIFY2(!entries.contains(name), qPrintable(name));
    // Only the logs and preferences the fixture has, and the screenshot.
    QStringList names = entries.keys();
    names.erase(std::remove_if(names.begin(),
                               names.end(),
                               [](const QString &name) {
                                   return name.startsWith(QLatin1String("ZP9/Screenshot/"));
                               }),
                names.end());
    if (fault != EzpHostileFile::LogWrittenMeanwhile)
        QCOMPARE(names.size(), expected.size());

    if (fault == EzpHostileFile::LogWrittenMeanwhile) {
        // A consistent piece of the log, read while it grew: everything up to the moment of
        // reading, and the writer went on undisturbed afterwards.
        const QByteArray archived = entries.value(QStringLiteral("ZP9/LogFiles/LogFile.txt"));
        QVERIFY(archived.size() >= logSizeBeforeSend);
        QVERIFY2(finalLog.size() > archived.size(), "the log did not grow while it was archived");
        QVERIFY(finalLog.startsWith(archived));
        const QList<QByteArray> lines = finalLog.split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i)
            QCOMPARE(lines.at(i), "line " + QByteArray::number(i));
    }
}

int main(int argc, char *argv[])
{
    // Each test points these into a folder of its own; until then, and for whatever the
    // application reads at start-up, a temporary home stands in for the real one.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("TEMP", root);
    qputenv("TMPDIR", root);

    QApplication app(argc, argv);
    tst_HostileFiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hostilefiles.moc"
