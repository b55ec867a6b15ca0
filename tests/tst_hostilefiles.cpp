// "Send request" over files that fight back: an unreadable log, a log another process keeps
// writing, a preference folder that is a symbolic link, thousands of old logs, a working
// folder that cannot be written and a full disk. The faults are real ones (permissions without
// root's override, tmpfs mounts, a live writer process); every case ends as the archive rules
// say and no source file is touched.

#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpfakehome.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zpfilefaults.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"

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
#include <optional>
#include <sys/stat.h>

namespace {

// A refused send must open no connection; one that was wrongly started would reach the
// loopback server well within this time.
constexpr int strayConnectionGrace = 200;
constexpr int thousandsOfLogs = 3000;

// Places in the fake home, relative to its root: the table is written before any home exists.
const QString zp9 = QStringLiteral("Halvern Rarodav/Zephane 9/");
const QString currentLog = QStringLiteral("data/Halvern Rarodav/Zephane 9/LogFile.txt");
const QString prevLogs = QStringLiteral("data/Halvern Rarodav/Zephane 9/PrevLogFiles/");
const QString prefs = QStringLiteral("data/Halvern Rarodav/Zephane 9/Prefs");
const QString temp = QStringLiteral("temp");
const QString workingFolder = QStringLiteral("temp/Halvern Rarodav");

// One entry the fault is made of. Paths are relative to the fake home; a link's target that
// begins with "/" is an absolute path.
struct SzpFileStep
{
    enum Kind {
        Write,         // a file with content
        TakeAllRights, // a file without any permission bits
        Fifo,          // a named pipe: opening it for reading waits for a writer that never comes
        Link,          // a symbolic link to target
    };
    Kind kind;
    QString path;
    QByteArray content; // Write
    QString target;     // Link
};

// What is mounted over TEMP, and so over the working folder the archive is written into.
enum class EzpTempMount {
    None,
    ReadOnly, // read-only; without the right to mount, the unwritable folder's permissions
    Small,    // a 1 MiB file system; without the right to mount, a 1 MiB file-size limit
};

// What has to hold just while "Send request" is clicked, for the archive is written inside
// the click; a fault that cannot be made skips the row.
enum class EzpAtClick {
    Nothing,
    NoReadOverride,     // root's right to read regardless of permissions given up
    NoWriteOverride,    // ditto for writing, unless the read-only mount holds anyway
    FewFileDescriptors, // 64 descriptors to spare
    FullDisk,           // the small mount, or the file-size limit
};

// One hostile file system: how it is made and how the send over it ends.
struct SzpHostileFiles
{
    // Arrange. Every row starts from the current log and one earlier log of "Zephane 9".
    QList<SzpFileStep> steps;
    bool growingLog = false; // another process keeps appending to the current log
    EzpTempMount tempMount = EzpTempMount::None;
    QString unwritableFolder;  // relative; the folder that must refuse new entries
    QByteArray earlierArchive; // an earlier send's archive in the working folder
    EzpAtClick atClick = EzpAtClick::Nothing;
    QString lockedFile; // relative; NoReadOverride: the file that must not open

    // Expect. Delivered: the archive holds the two logs and alsoArchived, and nothing else
    // but the screenshot; refused: the alert, the form kept, no connection, and the earlier
    // archive as it was or no archive at all.
    bool delivered = true;
    QHash<QString, QByteArray> alsoArchived;
    QStringList notArchived;
};

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

SzpFileStep writeStep(const QString &path, const QByteArray &content)
{
    return {SzpFileStep::Write, path, content, QString()};
}

SzpFileStep takeAllRightsStep(const QString &path)
{
    return {SzpFileStep::TakeAllRights, path, QByteArray(), QString()};
}

SzpFileStep linkStep(const QString &target, const QString &path)
{
    return {SzpFileStep::Link, path, QByteArray(), target};
}

SzpFileStep fifoStep(const QString &path)
{
    return {SzpFileStep::Fifo, path, QByteArray(), QString()};
}

} // namespace

Q_DECLARE_METATYPE(SzpHostileFiles)

class tst_HostileFiles final : public QObject, private CzpSendFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sendOverHostileFiles_data();
    void sendOverHostileFiles();

private:
    QString path(const QString &relative) const { return m_testHome->path(relative); }
    void writeFile(const QString &file, const QByteArray &content);
    void makeFiles(const QList<SzpFileStep> &steps);
    void startLogWriter();
    void mountOverTemp(const SzpHostileFiles &row);
    // Sets clicked once the button was clicked; a row whose fault cannot be made here is
    // skipped without a click.
    void clickSendUnder(const SzpHostileFiles &row, CzpOnlineSupportDialog *dialog, bool *clicked);
    SzpTreeSnapshot sources() const;

    // A home of its own for every test: the faults below change its folders for good.
    std::unique_ptr<CzpFakeHome> m_testHome;
    std::unique_ptr<CzpTmpfsMount> m_mount;
    bool m_mounted = false;
    QString m_mountError;
    std::unique_ptr<QProcess> m_writer;
};

void tst_HostileFiles::initTestCase()
{
    createPki();
}

void tst_HostileFiles::init()
{
    m_testHome = std::make_unique<CzpFakeHome>();
    QVERIFY(m_testHome->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
    m_mounted = false;
    m_mountError.clear();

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
    m_testHome.reset();
}

void tst_HostileFiles::writeFile(const QString &file, const QByteArray &content)
{
    QVERIFY2(CzpFakeHome::writeFile(file, content), qPrintable(file));
}

void tst_HostileFiles::makeFiles(const QList<SzpFileStep> &steps)
{
    for (const SzpFileStep &step : steps) {
        const QString file = path(step.path);
        switch (step.kind) {
        case SzpFileStep::Write:
            writeFile(file, step.content);
            break;
        case SzpFileStep::TakeAllRights:
            QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
            break;
        case SzpFileStep::Fifo:
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
            break;
        case SzpFileStep::Link:
            QVERIFY(QFile::link(
                step.target.startsWith(QLatin1Char('/')) ? step.target : path(step.target), file));
            break;
        }
        if (QTest::currentTestFailed())
            return;
    }
}

// A logger that appends a numbered line at a time, as an application's log does.
void tst_HostileFiles::startLogWriter()
{
    const QString logFile = path(currentLog);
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
}

void tst_HostileFiles::mountOverTemp(const SzpHostileFiles &row)
{
    if (row.tempMount == EzpTempMount::None)
        return;
    m_mount = std::make_unique<CzpTmpfsMount>();
    m_mounted = m_mount->mount(path(temp), "size=1m,mode=0700", &m_mountError);
    if (row.tempMount == EzpTempMount::Small)
        return;

    // The archive of an earlier send stays in a working folder that became read-only;
    // it must not go out as if it were the new one.
    if (!row.earlierArchive.isEmpty()) {
        if (m_mounted) {
            QVERIFY(QDir().mkdir(path(workingFolder),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                     | QFileDevice::ExeOwner));
        }
        QVERIFY(QDir().mkpath(path(workingFolder)));
        writeFile(path(workingFolder) + QStringLiteral("/archive.zip"), row.earlierArchive);
    }
    if (m_mounted) {
        QVERIFY2(m_mount->remountReadOnly(&m_mountError), qPrintable(m_mountError));
    } else {
        // Without the right to mount: the folder's own permissions, which hold for root
        // only once its right to override them is gone (at the click).
        QVERIFY(QDir().mkpath(path(row.unwritableFolder)));
        QVERIFY(QFile::setPermissions(path(row.unwritableFolder),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
}

void tst_HostileFiles::clickSendUnder(const SzpHostileFiles &row,
                                      CzpOnlineSupportDialog *dialog,
                                      bool *clicked)
{
    std::optional<CzpNoPermissionOverride> noOverride;
    std::optional<CzpResourceLimit> limit;
    switch (row.atClick) {
    case EzpAtClick::Nothing:
        break;
    case EzpAtClick::NoReadOverride: {
        noOverride.emplace();
        if (!noOverride->active)
            QSKIP("cannot give up root's right to read files regardless of permissions");
        QFile locked(path(row.lockedFile));
        QVERIFY2(!locked.open(QIODevice::ReadOnly), "the locked log can still be read");
        break;
    }
    case EzpAtClick::NoWriteOverride: {
        noOverride.emplace();
        if (!m_mounted && !noOverride->active)
            QSKIP(qPrintable(QStringLiteral("cannot mount a read-only folder (%1) nor give up "
                                            "root's right to write anywhere")
                                 .arg(m_mountError)));
        QFile probe(path(row.unwritableFolder) + QStringLiteral("/probe"));
        QVERIFY2(!probe.open(QIODevice::WriteOnly), "the folder can still be written");
        break;
    }
    case EzpAtClick::FewFileDescriptors:
        // Few descriptors to spare: a file left open per entry would soon make later files
        // unreadable, and they would silently go missing.
        limit.emplace(RLIMIT_NOFILE, rlim_t(zpOpenFileDescriptors() + 64));
        QVERIFY(limit->active);
        break;
    case EzpAtClick::FullDisk:
        if (m_mounted) {
            QVERIFY(QStorageInfo(path(temp)).bytesTotal() <= 1024 * 1024);
        } else {
            // Without the right to mount, a file-size limit is the full disk the archive meets.
            limit.emplace(RLIMIT_FSIZE, 1024 * 1024);
            if (!limit->active)
                QSKIP(qPrintable(QStringLiteral("cannot mount a small folder (%1) nor limit the "
                                                "file size")
                                     .arg(m_mountError)));
        }
        break;
    }
    zpSendButton(dialog)->click();
    *clicked = true;
}

SzpTreeSnapshot tst_HostileFiles::sources() const
{
    SzpTreeSnapshot snapshot = zpSnapshotTree(m_testHome->dataHome());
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
    QTest::addColumn<SzpHostileFiles>("row");

    {
        SzpHostileFiles row;
        row.steps = {writeStep(prevLogs + QStringLiteral("locked.txt"), "not for the archive\n"),
                     takeAllRightsStep(prevLogs + QStringLiteral("locked.txt"))};
        row.atClick = EzpAtClick::NoReadOverride;
        row.lockedFile = prevLogs + QStringLiteral("locked.txt");
        row.notArchived = {QStringLiteral("ZP9/LogFiles/locked.txt")};
        QTest::addRow("unreadable log file") << row;
    }
    {
        SzpHostileFiles row;
        row.steps = {fifoStep(prevLogs + QStringLiteral("pipe.txt"))};
        row.notArchived = {QStringLiteral("ZP9/LogFiles/pipe.txt")};
        QTest::addRow("named pipe among the logs") << row;
    }
    {
        // Reading it whole never ends.
        SzpHostileFiles row;
        row.steps = {linkStep(QStringLiteral("/dev/zero"), prevLogs + QStringLiteral("zero.txt"))};
        row.notArchived = {QStringLiteral("ZP9/LogFiles/zero.txt")};
        QTest::addRow("log file is a link to an endless device") << row;
    }
    {
        SzpHostileFiles row;
        row.steps
            = {fifoStep(QStringLiteral("elsewhere/pipe")),
               linkStep(QStringLiteral("elsewhere/pipe"), prevLogs + QStringLiteral("pipe.txt"))};
        row.notArchived = {QStringLiteral("ZP9/LogFiles/pipe.txt")};
        QTest::addRow("log file is a link to a named pipe") << row;
    }
    {
        SzpHostileFiles row;
        row.growingLog = true;
        QTest::addRow("log file written by another process meanwhile") << row;
    }
    {
        SzpHostileFiles row;
        row.steps = {writeStep(QStringLiteral("elsewhere/prefs/view.xml"), "<view zoom=\"2\"/>\n"),
                     writeStep(QStringLiteral("elsewhere/prefs/notes.txt"), "not a preference\n"),
                     linkStep(QStringLiteral("elsewhere/prefs"), prefs)};
        row.alsoArchived = {{QStringLiteral("ZP9/Preferences/view.xml"), "<view zoom=\"2\"/>\n"}};
        row.notArchived = {QStringLiteral("ZP9/Preferences/notes.txt")};
        QTest::addRow("preference folder is a symbolic link") << row;
    }
    {
        SzpHostileFiles row;
        row.steps = {linkStep(QStringLiteral("elsewhere/gone"), prefs)};
        QTest::addRow("preference folder is a dangling symbolic link") << row;
    }
    {
        SzpHostileFiles row;
        row.steps = {linkStep(prefs, prefs)};
        QTest::addRow("preference folder is a symbolic link to itself") << row;
    }
    {
        SzpHostileFiles row;
        for (int i = 0; i < thousandsOfLogs; ++i) {
            const QString name = QStringLiteral("old-%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            const QByteArray content = "old log " + QByteArray::number(i) + '\n';
            row.steps.append(writeStep(prevLogs + name, content));
            row.alsoArchived.insert(QStringLiteral("ZP9/LogFiles/") + name, content);
        }
        row.atClick = EzpAtClick::FewFileDescriptors;
        QTest::addRow("log folder with thousands of files") << row;
    }
    {
        SzpHostileFiles row;
        row.tempMount = EzpTempMount::ReadOnly;
        row.unwritableFolder = workingFolder;
        row.earlierArchive = "PK earlier archive";
        row.atClick = EzpAtClick::NoWriteOverride;
        row.delivered = false;
        QTest::addRow("working folder cannot be written") << row;
    }
    {
        SzpHostileFiles row;
        row.tempMount = EzpTempMount::ReadOnly;
        row.unwritableFolder = temp;
        row.atClick = EzpAtClick::NoWriteOverride;
        row.delivered = false;
        QTest::addRow("working folder cannot be made") << row;
    }
    {
        SzpHostileFiles row;
        row.steps = {writeStep(currentLog, randomBytes(3 * 1024 * 1024, 31))};
        row.tempMount = EzpTempMount::Small;
        row.atClick = EzpAtClick::FullDisk;
        row.delivered = false;
        QTest::addRow("disk full") << row;
    }
}

void tst_HostileFiles::sendOverHostileFiles()
{
    QFETCH(SzpHostileFiles, row);

    const QString logFile = path(currentLog);
    const QByteArray currentLogContent = "current log\n";
    writeFile(path(prevLogs + QStringLiteral("2023-04-24.txt")), "yesterday's log\n");
    writeFile(logFile, currentLogContent);
    makeFiles(row.steps);
    if (row.growingLog)
        startLogWriter();
    mountOverTemp(row);
    if (QTest::currentTestFailed())
        return;

    // Entries the archive must and must not hold, with their content where it is known. A log
    // that keeps growing is compared with what it became, and is not a source that must stay.
    QHash<QString, QByteArray> expected = row.alsoArchived;
    expected.insert(QStringLiteral("ZP9/LogFiles/2023-04-24.txt"), "yesterday's log\n");
    if (!row.growingLog)
        expected.insert(QStringLiteral("ZP9/LogFiles/LogFile.txt"), currentLogContent);
    const QString excludedFromSnapshot
        = row.growingLog ? zp9 + QStringLiteral("LogFile.txt") : QString();

    const SzpTreeSnapshot before = sources();
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    const SzpTypedForm form;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    const SzpTypedForm typed = zpFormOf(dialog);
    const qint64 logSizeBeforeSend = QFileInfo(logFile).size();

    bool clicked = false;
    clickSendUnder(row, dialog, &clicked);
    if (!clicked)
        return;

    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    const CzpModalAnswerer::Box alert = answerer.boxes.first();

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

    if (!row.delivered) {
        QVERIFY2(alert.title.endsWith(zptest::transferErrorTitle), qPrintable(alert.title));
        QCOMPARE(alert.text, zptest::zipFailureText);
        QVERIFY(dialog->isVisible());
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
        QTest::qWait(strayConnectionGrace);
        QCOMPARE(m_server->connections(), 0);
        // Nothing half-written stays behind to be sent by mistake, and an earlier archive that
        // could not be replaced is left as it was.
        QFile archive(path(workingFolder) + QStringLiteral("/archive.zip"));
        if (!row.earlierArchive.isEmpty()) {
            QVERIFY(archive.open(QIODevice::ReadOnly));
            QCOMPARE(archive.readAll(), row.earlierArchive);
        } else {
            QVERIFY(!archive.exists());
        }
        return;
    }

    QVERIFY2(alert.title.endsWith(zptest::successTitle), qPrintable(alert.title + alert.text));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_server->requests().size(), 1);
    const SzpReceivedRequest request = m_server->requests().constFirst();
    const QJsonObject parsed = zpParseMultipart(request.header("Content-Type"), request.body);
    QVERIFY2(!parsed.contains(QStringLiteral("error")),
             qPrintable(parsed.value(QStringLiteral("error")).toString()));
    const QJsonObject zipPart = parsed.value(QStringLiteral("parts")).toArray().last().toObject();
    const QHash<QString, QByteArray> entries = zpZipEntries(zipPart);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(entries.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(entries.value(it.key()), it.value());
    }
    for (const QString &name : qAsConst(row.notArchived))
        QVERIFY2(!entries.contains(name), qPrintable(name));
    // Only the logs and preferences the fixture has, and the screenshot.
    QStringList names = entries.keys();
    names.erase(std::remove_if(names.begin(),
                               names.end(),
                               [](const QString &name) {
                                   return name.startsWith(QLatin1String("ZP9/Screenshot/"));
                               }),
                names.end());
    if (!row.growingLog)
        QCOMPARE(names.size(), expected.size());

    if (row.growingLog) {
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

// Each test makes a home of its own; until then, and for whatever the application reads at
// start-up, the program's fake home stands in for the real one.
ZP_TEST_MAIN_IN_FAKE_HOME(tst_HostileFiles)
#include "tst_hostilefiles.moc"
