/*
 * Drives the support-archive code end to end against a fake home that init makes fresh for each
 * test and cleanup drops. Each test writes its data under the fake data home. The dialog, the
 * archive writer, the size estimator or the background packing job then builds the zip, and an
 * external python3 process reads it back so that an independent zip reader checks the result.
 * CzpAlertCatcher closes every message box that comes up and keeps its title, text and informative
 * text for comparison. Fault rows make real conditions on Unix (symbolic links, chown, a file-size
 * limit, a creation mask) and skip elsewhere.
 */
#include "locations/zplocations.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpfakehome.h"
#include "transmit/czparchivejob.h"
#include "transmit/zpfilecollection.h"
#include "transmit/zpscreencopies.h"
#include "transmit/zpsupportarchive.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

// clang-format off
#ifdef Q_OS_UNIX
#include "tests/helpers/zpfilefaults.h"

#include <sys/stat.h>
#include <unistd.h>
#endif
// clang-format on

// The support archive end to end: files of a fake home ($XDG_DATA_HOME and $TEMP in a
// temporary folder) go into "archive.zip", which Python's zipfile module reads back. Faults
// are real ones: symbolic links, foreign owners, a file-size limit and an unreadable archive.

namespace {

// One archive member as the python reader reports it; every field starts at -1 or empty, so a
// value the reader never filled is visible.
struct SzpZipEntry
{
    QString name;
    int method = -1; // 0 stored, 8 deflated
    // Uncompressed size (zipfile's file_size), not the packed size.
    qint64 size = -1;
    // The high 16 bits of the zip external attribute, which carry a Unix st_mode, so the file-type
    // bits come along with the permissions.
    int mode = -1; // Unix permission bits
    // Lower-case hex digest of the uncompressed bytes, comparable with
    // QCryptographicHash::hash(...).toHex().
    QByteArray sha256;
};

// Closes every alert that comes up and remembers its title and text.
class CzpAlertCatcher final : public QObject
{
public:
    // The 10 ms timer fires in whatever event loop is running, including the local loop of a modal
    // box, so a box opened inside a call is closed before that call returns.
    CzpAlertCatcher()
    {
        connect(&timer, &QTimer::timeout, this, &CzpAlertCatcher::closeAlert);
        timer.start(10);
    }

    // The three lists grow together, one element per closed box, in the order the boxes appeared.
    QStringList titles;
    QStringList texts;
    QStringList details;

private:
    void closeAlert()
    {
        // Only the active modal widget is looked at, so a box shown without modality is neither
        // recorded nor closed.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A box that is not yet visible is left for a later tick; recording it now could capture
        // text that is still being set.
        if (!box || !box->isVisible())
            return;
        titles.append(box->windowTitle());
        texts.append(box->text());
        details.append(box->informativeText());
        // Ends the box's exec with Ok, so code waiting on it continues as if the user pressed Ok.
        box->done(QMessageBox::Ok);
    }

    QTimer timer;
};

#ifdef Q_OS_UNIX
// An owner id other than the test's, given by chown in the root-only rows of unsafeWorkingFolder.
constexpr uid_t otherUser = 65534;
#endif

// Relative folder of one edition under the fake data home; the trailing slash lets file names be
// appended directly.
const QString zp9 = QStringLiteral("Halvern Rarodav/Zephane 9/");
const QString vivid9 = QStringLiteral("Halvern Rarodav/Zephane 9 Vivid/");
// Every group and other bit; looseWorkingFolderIsTightened masks the archive's permissions with it
// and expects nothing left.
const QFileDevice::Permissions groupAndOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::WriteOther | QFileDevice::ExeOther;
// Converts the low nine bits of a Unix mode into Qt flags; bit n of the mode picks bits[n]. For
// 0640, bits 8 and 7 give ReadOwner and WriteOwner and bit 5 gives ReadGroup. Higher bits such as
// setuid are ignored.
QFileDevice::Permissions permissionsOfMode(int mode)
{
    QFileDevice::Permissions permissions;
    const QFileDevice::Permission bits[] = {QFileDevice::ExeOther,
                                            QFileDevice::WriteOther,
                                            QFileDevice::ReadOther,
                                            QFileDevice::ExeGroup,
                                            QFileDevice::WriteGroup,
                                            QFileDevice::ReadGroup,
                                            QFileDevice::ExeOwner,
                                            QFileDevice::WriteOwner,
                                            QFileDevice::ReadOwner};
    for (int bit = 0; bit < 9; ++bit) {
        if (mode & (1 << bit))
            permissions |= bits[bit];
    }
    return permissions;
}

#ifdef Q_OS_UNIX
// Uses lstat, so a symbolic link reports its own mode, not its target's. Returns -1 when the path
// cannot be examined, and otherwise keeps the permission, setuid, setgid and sticky bits and drops
// the file type, so a regular file with st_mode 0100600 gives 0600.
int modeOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}
#endif

} // namespace

// Each slot runs between init and cleanup, so every test starts from an empty fake home; the _data
// slots feed rows to the slot of the same stem.
class tst_SupportArchive final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void archiveOfBothEditions();
    void screenshotTravelsAndIsRemoved();
    void transferErrors_data();
    void transferErrors();
    void twoSendsReplaceTheArchive();
    void unsafeWorkingFolder_data();
    void unsafeWorkingFolder();
    void looseWorkingFolderIsTightened();
    void packedSizeWithoutWriting_data();
    void packedSizeWithoutWriting();
    void packingBesideTheEventLoop_data();
    void packingBesideTheEventLoop();
    void progressIsWhatTheArchiveHolds();
    void refusedWriteEndsAtOnce();

private:
    // Absolute path of a file given relative to the fake home's data folder, as the edition
    // prefixes above are.
    QString dataPath(const QString &relative) const
    {
        return m_home->dataHome() + QLatin1Char('/') + relative;
    }
    QString workingFolder() const { return m_home->workingFolder(); }
    // The fixed place of the archive that the dialog and zpWriteSupportArchive are expected to
    // report and use.
    QString archivePath() const { return workingFolder() + QStringLiteral("/archive.zip"); }
    // Creates missing parent folders, writes the content, then applies the given mode; the default
    // gives owner read and write and read for group and others.
    void writeFile(const QString &path,
                   const QByteArray &content,
                   QFileDevice::Permissions permissions = permissionsOfMode(0644));
    void readArchive(const QString &path, QList<SzpZipEntry> &entries);
    QList<SzpFileGroup> collectedGroups() const;

    // Empty when python3 is not on the PATH; readArchive then skips the calling test.
    QString m_python;
    // Recreated in init and destroyed in cleanup, so no files carry over between tests or rows.
    std::unique_ptr<CzpFakeHome> m_home;
};

void tst_SupportArchive::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("SupportCourier"));
    // Looked up once for the whole run; the archive is read by a separate interpreter rather than
    // by the code under test.
    m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
}

void tst_SupportArchive::init()
{
    m_home = std::make_unique<CzpFakeHome>();
    // A fake home that failed to set up fails the test here, before any test body runs.
    QVERIFY(m_home->isValid());
}

void tst_SupportArchive::cleanup()
{
    // The alert and the dialog live on the stack; nothing may outlive a test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // Dropped only after every top-level widget is gone, so no widget outlives the folders it may
    // still refer to.
    m_home.reset();
}

void tst_SupportArchive::writeFile(const QString &path,
                                   const QByteArray &content,
                                   QFileDevice::Permissions permissions)
{
    // The parent folder is made first, because QFile::open does not create missing folders.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();
    // Permissions are set after closing, so a mode that removes write access does not affect the
    // write itself.
    QVERIFY(file.setPermissions(permissions));
}

void tst_SupportArchive::readArchive(const QString &path, QList<SzpZipEntry> &entries)
{
    // Skipping rather than failing keeps the suite usable on machines without python3.
    if (m_python.isEmpty())
        QSKIP("python3 is needed to read the archive independently");

    // The script runs testzip, which reads every member and checks its CRC, then lists each
    // member's name, method, size, mode and content hash as one JSON object on standard output.
    static const char script[] = R"(
import hashlib, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    damaged = archive.testzip()
    entries = [{"name": info.filename, "method": info.compress_type, "size": info.file_size,
                "mode": info.external_attr >> 16,
                "sha256": hashlib.sha256(archive.read(info)).hexdigest()}
               for info in archive.infolist()]
print(json.dumps({"damaged": damaged, "entries": entries}))
)";
    QProcess reader;
    reader.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // Allows up to 60 seconds, since reading and hashing a large archive in python takes time.
    QVERIFY(reader.waitForFinished(60000));
    // A non-zero exit, for example an archive that is not a zip at all, fails with python's error
    // text as the message.
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());

    const QJsonObject result = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    // testzip gives null when every CRC matches and otherwise the name of the first bad member,
    // which then becomes the failure message.
    QVERIFY2(result.value(QStringLiteral("damaged")).isNull(),
             qPrintable(result.value(QStringLiteral("damaged")).toString()));
    // Cleared here, so a caller's list holds only this archive's members, in the archive's own
    // order.
    entries.clear();
    for (const QJsonValue &value : result.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        // The size is read as a double, because QJsonValue::toInt gives its default for numbers
        // outside the int range, and members can be larger.
        entries.append({entry.value(QStringLiteral("name")).toString(),
                        entry.value(QStringLiteral("method")).toInt(),
                        qint64(entry.value(QStringLiteral("size")).toDouble()),
                        entry.value(QStringLiteral("mode")).toInt(),
                        entry.value(QStringLiteral("sha256")).toString().toLatin1()});
    }
}

// The groups the dialog would collect for both editions, in a fixed order: logs of each edition,
// then preferences of each. The fifth, empty group is a slot that screenshotTravelsAndIsRemoved
// fills with a screenshot.
QList<SzpFileGroup> tst_SupportArchive::collectedGroups() const
{
    const QString standard = editionDirectory(Standard, true);
    const QString vivid = editionDirectory(Vivid, true);
    return {collectLogFiles(standard, QStringLiteral("ZP9/")),
            collectLogFiles(vivid, QStringLiteral("Vivid9/")),
            collectPreferenceFiles(standard, QStringLiteral("ZP9/")),
            collectPreferenceFiles(vivid, QStringLiteral("Vivid9/")),
            SzpFileGroup()};
}

// Builds files of both editions with chosen sizes and modes, makes the archive through the dialog
// and checks each member's name, order, method, size, mode and hash against what was written.
void tst_SupportArchive::archiveOfBothEditions()
{
    const struct
    {
        QString source;
        int size;
        int mode;
        // A row with an empty entry is written to disk but must be missing from the archive.
        QString entry; // empty: not archived
    } files[] = {
        {zp9 + QStringLiteral("PrevLogFiles/b.txt"),
         300,
         0644,
         QStringLiteral("ZP9/LogFiles/b.txt")},
        {zp9 + QStringLiteral("PrevLogFiles/A.txt"),
         64,
         0640,
         QStringLiteral("ZP9/LogFiles/A.txt")},
        {zp9 + QStringLiteral("LogFile.txt"),
         5000,
         0600,
         QStringLiteral("ZP9/LogFiles/LogFile.txt")},
        {vivid9 + QStringLiteral("LogFile.txt"),
         63,
         0644,
         QStringLiteral("Vivid9/LogFiles/LogFile.txt")},
        {zp9 + QStringLiteral("Prefs/view.xml"),
         40,
         0644,
         QStringLiteral("ZP9/Preferences/view.xml")},
        {zp9 + QStringLiteral("Prefs/view.xml.bak"),
         1000,
         0604,
         QStringLiteral("ZP9/Preferences/view.xml.bak")},
        {zp9 + QStringLiteral("Prefs/view.xml.old"), 100, 0644, QString()},
        {vivid9 + QStringLiteral("Prefs/main.xml"),
         0,
         0644,
         QStringLiteral("Vivid9/Preferences/main.xml")},
    };
    // Keyed by entry name, so members can be looked up whatever order the archive has; the order
    // itself is checked against the order list.
    QHash<QString, SzpZipEntry> expected;
    for (const auto &file : files) {
        QByteArray content;
        // Repeats numbered lines until the size is reached, then cuts to the exact size; for size
        // 0 the loop never runs and the file is empty.
        while (content.size() < file.size)
            content += file.source.toUtf8() + " line " + QByteArray::number(content.size()) + '\n';
        content.truncate(file.size);
        writeFile(dataPath(file.source), content, permissionsOfMode(file.mode));
        // The expected method is stored below 64 bytes and deflated from 64 up, so the 63-byte log
        // and the empty main.xml are stored while the 64-byte A.txt is deflated. The expected mode
        // is 0100000 (a regular file) with the file's own mode, so 0640 becomes 0100640.
        if (!file.entry.isEmpty()) {
            expected.insert(
                file.entry,
                {file.entry,
                 file.size < 64 ? 0 : 8,
                 file.size,
                 0100000 | file.mode,
                 QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()});
        }
    }
    // Listed by the collection, left out by the archive: it cannot be read as a file.
    QVERIFY(QDir().mkpath(dataPath(zp9 + QStringLiteral("PrevLogFiles/old.txt"))));

    // The dialog is declared before the catcher, so the catcher is destroyed first and its timer
    // stops before the dialog goes away.
    CzpOnlineSupportDialog dialog;
    CzpAlertCatcher alerts;
    // The caller owns the returned QFile; unique_ptr closes and deletes it when the test ends.
    const std::unique_ptr<QFile> archive(dialog.openSupportArchive());
    QVERIFY(archive);
    QCOMPARE(alerts.texts, QStringList());
    // The handle must point at the archive in the working folder, already open for reading only.
    QCOMPARE(archive->fileName(), archivePath());
    QVERIFY(archive->isOpen());
    QCOMPARE(archive->openMode(), QIODevice::ReadOnly);
    // A zip begins with a local file header; reading it from offset 0 also shows that the handle's
    // position is at the start of the file.
    QCOMPARE(archive->read(4), QByteArray("PK\x03\x04", 4));

    // Private to the user: the archive carries logs, the e-mail address and the screen.
#ifdef Q_OS_UNIX
    QCOMPARE(modeOf(archivePath()), 0600);
    // The working folder may be entered only by its owner; the archive itself must have been 0600
    // as well.
    QCOMPARE(modeOf(workingFolder()), 0700);
#endif

    QList<SzpZipEntry> entries;
    readArchive(archivePath(), entries);
    // QVERIFY and QSKIP in readArchive return only from that helper, so the test stops here itself
    // when the helper failed.
    if (QTest::currentTestFailed())
        return;
    // Within the log group A.txt comes before b.txt, and the current LogFile.txt follows the
    // earlier logs; view.xml.old and the folder old.txt have no member.
    const QStringList order = {
        QStringLiteral("ZP9/LogFiles/A.txt"),
        QStringLiteral("ZP9/LogFiles/b.txt"),
        QStringLiteral("ZP9/LogFiles/LogFile.txt"),
        QStringLiteral("Vivid9/LogFiles/LogFile.txt"),
        QStringLiteral("ZP9/Preferences/view.xml"),
        QStringLiteral("ZP9/Preferences/view.xml.bak"),
        QStringLiteral("Vivid9/Preferences/main.xml"),
    };
    QStringList names;
    for (const SzpZipEntry &entry : entries)
        names.append(entry.name);
    QCOMPARE(names, order);
    for (const SzpZipEntry &entry : entries) {
        const SzpZipEntry &want = expected.value(entry.name);
        QCOMPARE(entry.method, want.method);
        QCOMPARE(entry.size, want.size);
#ifdef Q_OS_UNIX
        // Modes are compared on Unix only, because elsewhere writeFile's modes do not map to Unix
        // bits.
        QCOMPARE(entry.mode, want.mode);
#endif
        QCOMPARE(entry.sha256, want.sha256);
    }
}

// A screenshot file put into the last group is archived under the Screenshot folder, and the file
// itself is deleted whether or not the archive could be written.
void tst_SupportArchive::screenshotTravelsAndIsRemoved()
{
    // The screenshot lives outside the data folder, so only the added group can bring it into the
    // archive.
    const QString shot = m_home->path(QStringLiteral("shots/ZP_tmp_screenshot_0_2023-04-25.jpg"));
    QByteArray picture(20000, '\0');
    // Fills 5000 32-bit words from a seeded generator, so the bytes are the same on every run and
    // do not compress.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
    writeFile(shot, picture);

    QList<SzpFileGroup> groups = collectedGroups();
    // The group is given as prefix, files and folder, so its member is named ZP9/Screenshot/
    // followed by the file name.
    groups.last() = {QStringLiteral("ZP9/"), {QFileInfo(shot)}, QStringLiteral("Screenshot")};

    const SzpSupportArchive archive = zpWriteSupportArchive(groups);
    QCOMPARE(archive.path, archivePath());
    QVERIFY(archive.written);
    // The screenshot must already be gone once the call returns.
    QVERIFY(!QFileInfo::exists(shot));

    QList<SzpZipEntry> entries;
    readArchive(archive.path, entries);
    if (QTest::currentTestFailed())
        return;
    // Only the screenshot is expected, since the fake home holds no logs or preferences.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().name,
             QStringLiteral("ZP9/Screenshot/ZP_tmp_screenshot_0_2023-04-25.jpg"));
    QCOMPARE(entries.first().sha256,
             QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex());

#ifdef Q_OS_UNIX
    // A screenshot does not stay behind when its archive cannot be written either.
    writeFile(shot, picture);
    // Empties the working folder and replaces it with a symbolic link, a place the writer refuses,
    // while the screenshot is written again.
    QVERIFY(QFile::remove(archive.path));
    QVERIFY(QDir(workingFolder()).removeRecursively());
    QVERIFY(QDir().mkpath(m_home->path(QStringLiteral("elsewhere"))));
    QVERIFY(QFile::link(m_home->path(QStringLiteral("elsewhere")), workingFolder()));
    // The refused write must still remove the screenshot.
    QVERIFY(!zpWriteSupportArchive(groups).written);
    QVERIFY(!QFileInfo::exists(shot));
#endif
}

// One fault per row of transferErrors; each needs its own setup and its own check of what stays on
// disk.
enum class EzpArchiveFault { NothingToSend, SymlinkedWorkingFolder, WriteFails, UnreadableArchive };

void tst_SupportArchive::transferErrors_data()
{
    QTest::addColumn<EzpArchiveFault>("fault");
    QTest::addColumn<QString>("text");

    // Starts with two spaces, which the expected alert text carries between its two sentences.
    const QString contact = QStringLiteral("  Please contact our support staff.");
    QTest::newRow("nothing to send")
        << EzpArchiveFault::NothingToSend
        << QStringLiteral("Failed to find any log and preferences files!") + contact;
    QTest::newRow("working folder is a symbolic link")
        << EzpArchiveFault::SymlinkedWorkingFolder
        << QStringLiteral("Failed to zip logs and preference files into zip archive.") + contact;
    QTest::newRow("writing fails part-way")
        << EzpArchiveFault::WriteFails
        << QStringLiteral("Failed to zip logs and preference files into zip archive.") + contact;
    QTest::newRow("archive cannot be read")
        << EzpArchiveFault::UnreadableArchive
        << QStringLiteral("Failed to open zip archive for reading.") + contact;
}

// Each row builds a different failure of openSupportArchive and expects a null handle, exactly one
// alert with the transfer-error title and the row's text, and what that fault must leave on disk.
void tst_SupportArchive::transferErrors()
{
    QFETCH(EzpArchiveFault, fault);
    QFETCH(QString, text);
#ifndef Q_OS_UNIX
    // Away from Unix only the row without any files can be built.
    if (fault != EzpArchiveFault::NothingToSend)
        QSKIP("needs symbolic links, a file-size limit and Unix permissions");
#endif

    const QString elsewhere = m_home->path(QStringLiteral("elsewhere"));
    // 256 KiB of seeded random bytes, which do not compress, so the packed log still far exceeds
    // the 16 KiB file-size limit of the WriteFails row.
    QByteArray log(256 * 1024, '\0');
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32 *>(log.data()), log.size() / 4);
    if (fault == EzpArchiveFault::NothingToSend) {
        // An archive of an earlier send is left alone.
        writeFile(archivePath(), "earlier archive");
    } else {
        writeFile(dataPath(zp9 + QStringLiteral("LogFile.txt")), log);
        QVERIFY(QDir().mkpath(elsewhere));
        if (fault == EzpArchiveFault::SymlinkedWorkingFolder) {
            // The link needs an existing folder to be created in, so the fake home's temp folder
            // is made first.
            QVERIFY(QDir().mkpath(m_home->path(QStringLiteral("temp"))));
            QVERIFY(QFile::link(elsewhere, workingFolder()));
        } else {
            QVERIFY(QDir().mkpath(workingFolder()));
        }
    }

    CzpOnlineSupportDialog dialog;
    CzpAlertCatcher alerts;
    std::unique_ptr<QFile> archive;
    switch (fault) {
#ifdef Q_OS_UNIX
    case EzpArchiveFault::WriteFails: {
        // The limit object lives only until the end of this case block, so openSupportArchive runs
        // under it while the later checks do not.
        const CzpResourceLimit limit(RLIMIT_FSIZE, 16 * 1024);
        QVERIFY(limit.active);
        archive.reset(dialog.openSupportArchive());
        break;
    }
    case EzpArchiveFault::UnreadableArchive: {
        // New files come without any permission bits, and this thread cannot ignore them.
        const CzpNoPermissionOverride noOverride;
        // Applies a creation mask of 0777, with which newly created files get no permission bits;
        // the row expects the archive to be created but not opened for reading.
        const CzpCreationMask noPermissionBits(0777);
        // The row is skipped when the thread cannot give up ignoring file permissions, because the
        // archive could then be opened anyway.
        if (!noOverride.active)
            QSKIP("cannot give up the right to ignore file permissions");
        archive.reset(dialog.openSupportArchive());
        break;
    }
#endif
    default:
        archive.reset(dialog.openSupportArchive());
        break;
    }

    // Every fault must give a null handle rather than an archive that is half-written or
    // unreadable.
    QVERIFY(!archive);
    // The title is the application name from initTestCase followed by the fixed suffix.
    QCOMPARE(alerts.titles, QStringList{QStringLiteral("SupportCourier - Transfer error")});
    QCOMPARE(alerts.texts, QStringList{text});

    switch (fault) {
    case EzpArchiveFault::NothingToSend: {
        QFile earlier(archivePath());
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier archive"));
        break;
    }
    case EzpArchiveFault::SymlinkedWorkingFolder:
        // Nothing may have been written through the link into the folder it points at.
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        break;
    case EzpArchiveFault::WriteFails:
        // No truncated archive is left to be sent by mistake, and the box says why, where,
        // and what to do.
        QVERIFY(!QFileInfo::exists(archivePath()));
        // The informative text names the working folder with native separators and carries the
        // system's reason for the failed write.
        QCOMPARE(alerts.details,
                 QStringList{QStringLiteral("The archive could not be written in %1: File too large"
                                            "\n\nMake room on that drive, then send again: your "
                                            "request is kept.")
                                 .arg(QDir::toNativeSeparators(workingFolder()))});
        break;
    case EzpArchiveFault::UnreadableArchive:
        // Unlike a failed write, the archive here was written in full, so it stays on disk.
        QVERIFY(QFileInfo::exists(archivePath()));
        break;
    }
}

// Sends twice from the same dialog; the second archive must reflect only the files that exist at
// its own time, not those of the first send.
void tst_SupportArchive::twoSendsReplaceTheArchive()
{
    writeFile(dataPath(zp9 + QStringLiteral("LogFile.txt")), "first log of the first send");
    writeFile(dataPath(zp9 + QStringLiteral("Prefs/gone.xml")), "<prefs/>");

    CzpOnlineSupportDialog dialog;
    CzpAlertCatcher alerts;
    std::unique_ptr<QFile> first(dialog.openSupportArchive());
    QVERIFY(first);
    // Closes the first handle before the second send, which replaces the same file.
    first.reset();

    // The preference removed between sends must not be in the second archive.
    QVERIFY(QFile::remove(dataPath(zp9 + QStringLiteral("Prefs/gone.xml"))));
    const QByteArray secondLog = "the log has grown since the first send";
    writeFile(dataPath(zp9 + QStringLiteral("LogFile.txt")), secondLog);
    writeFile(dataPath(vivid9 + QStringLiteral("LogFile.txt")), "vivid");
    std::unique_ptr<QFile> second(dialog.openSupportArchive());
    QVERIFY(second);
    QCOMPARE(alerts.texts, QStringList());

    QList<SzpZipEntry> entries;
    readArchive(archivePath(), entries);
    if (QTest::currentTestFailed())
        return;
    QStringList names;
    for (const SzpZipEntry &entry : entries)
        names.append(entry.name);
    QCOMPARE(names,
             (QStringList{QStringLiteral("ZP9/LogFiles/LogFile.txt"),
                          QStringLiteral("Vivid9/LogFiles/LogFile.txt")}));
    // The first member must hold the grown log, so its content was read again rather than reused.
    QCOMPARE(entries.first().sha256,
             QCryptographicHash::hash(secondLog, QCryptographicHash::Sha256).toHex());
    // The second handle reads exactly as many bytes as the archive file holds, so it refers to the
    // new archive from its start.
    QCOMPARE(second->readAll().size(), QFileInfo(archivePath()).size());
}

// Each value is one unsafe working folder or archive path that zpWriteSupportArchive must refuse
// to write through.
enum class EzpUnsafePlace {
    SymlinkedFolder,
    ForeignFolder,
    SymlinkedArchive,
    DanglingSymlinkedArchive,
    ForeignArchive,
};

void tst_SupportArchive::unsafeWorkingFolder_data()
{
    QTest::addColumn<EzpUnsafePlace>("place");

    QTest::newRow("working folder is a symbolic link") << EzpUnsafePlace::SymlinkedFolder;
    QTest::newRow("working folder of another user") << EzpUnsafePlace::ForeignFolder;
    QTest::newRow("archive path is a symbolic link") << EzpUnsafePlace::SymlinkedArchive;
    QTest::newRow("archive path is a dangling symbolic link")
        << EzpUnsafePlace::DanglingSymlinkedArchive;
    QTest::newRow("archive of another user") << EzpUnsafePlace::ForeignArchive;
}

// For every unsafe place the writer must report the archive path, write nothing, leave the file in
// elsewhere unchanged and create nothing new next to it.
void tst_SupportArchive::unsafeWorkingFolder()
{
    QFETCH(EzpUnsafePlace, place);
#ifndef Q_OS_UNIX
    QSKIP("the working folder is checked on Unix only");
#else
    // chown to a different owner works only for root, so the foreign rows skip without it.
    const bool isRoot = ::geteuid() == 0;
    if ((place == EzpUnsafePlace::ForeignFolder || place == EzpUnsafePlace::ForeignArchive)
        && !isRoot)
        QSKIP("handing a file to another user needs root");

    writeFile(dataPath(zp9 + QStringLiteral("LogFile.txt")), "log");
    const QString elsewhere = m_home->path(QStringLiteral("elsewhere"));
    // A file outside the working folder that a link may point at; the test checks it keeps its
    // content.
    const QString victim = elsewhere + QStringLiteral("/victim.txt");
    writeFile(victim, "not to be touched");
    QVERIFY(QDir().mkpath(m_home->path(QStringLiteral("temp"))));

    switch (place) {
    case EzpUnsafePlace::SymlinkedFolder:
        QVERIFY(QFile::link(elsewhere, workingFolder()));
        break;
    case EzpUnsafePlace::ForeignFolder:
        QVERIFY(QDir().mkpath(workingFolder()));
        QCOMPARE(::chown(QFile::encodeName(workingFolder()).constData(), otherUser, otherUser), 0);
        break;
    case EzpUnsafePlace::SymlinkedArchive:
        QVERIFY(QDir().mkpath(workingFolder()));
        // The archive path is a link to an existing file, which writing the archive would
        // overwrite.
        QVERIFY(QFile::link(victim, archivePath()));
        break;
    case EzpUnsafePlace::DanglingSymlinkedArchive:
        QVERIFY(QDir().mkpath(workingFolder()));
        // A link to a path that does not exist yet, so writing the archive would create
        // planted.zip in elsewhere.
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/planted.zip"), archivePath()));
        break;
    case EzpUnsafePlace::ForeignArchive:
        QVERIFY(QDir().mkpath(workingFolder()));
        writeFile(archivePath(), "someone else's");
        QCOMPARE(::chown(QFile::encodeName(archivePath()).constData(), otherUser, otherUser), 0);
        break;
    }

    const SzpSupportArchive archive = zpWriteSupportArchive(collectedGroups());
    QCOMPARE(archive.path, archivePath());
    QVERIFY(!archive.written);

    QFile untouched(victim);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), QByteArray("not to be touched"));
    // elsewhere must still hold only the one file; a planted.zip or a moved archive would show up
    // here.
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("victim.txt")});
    // A foreign archive must keep its content as well, not only stay in place.
    if (place == EzpUnsafePlace::ForeignArchive) {
        QFile foreign(archivePath());
        QVERIFY(foreign.open(QIODevice::ReadOnly));
        QCOMPARE(foreign.readAll(), QByteArray("someone else's"));
    }
#endif
}

// A working folder open to others (0755) and an earlier archive readable by all (0644) are
// tightened to 0700 and 0600 by a successful write.
void tst_SupportArchive::looseWorkingFolderIsTightened()
{
#ifndef Q_OS_UNIX
    QSKIP("the working folder is checked on Unix only");
#else
    writeFile(dataPath(zp9 + QStringLiteral("LogFile.txt")), "log");
    QVERIFY(QDir().mkpath(workingFolder()));
    QVERIFY(QFile::setPermissions(workingFolder(), permissionsOfMode(0755)));
    // Checks that the loose mode really is in place before the write, so the tightening below is
    // caused by the writer.
    QCOMPARE(modeOf(workingFolder()), 0755);
    writeFile(archivePath(), "earlier archive, readable by all", permissionsOfMode(0644));

    const SzpSupportArchive archive = zpWriteSupportArchive(collectedGroups());
    QVERIFY(archive.written);
    QCOMPARE(modeOf(workingFolder()), 0700);
    QCOMPARE(modeOf(archivePath()), 0600);
    // Checks the same through Qt's view: no group or other bit is left.
    QCOMPARE(QFileInfo(archivePath()).permissions() & groupAndOther, QFileDevice::Permissions());
#endif
}

void tst_SupportArchive::packedSizeWithoutWriting_data()
{
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QByteArray>("extra");
    // With a tolerance t the estimate must lie within written times t; for a written size of
    // 1,000,000 bytes and t = 0.1, anything from 900,000 to 1,100,000 passes.
    QTest::addColumn<double>("tolerance"); // share of the archive's size; 0 for exact

    QByteArray log;
    // Builds about 3 MiB (3 << 20 bytes) of repetitive text lines, which compress well, so the
    // estimate can come from a sample of the start.
    for (int line = 0; log.size() < 3 << 20; ++line)
        log += QByteArray("2026-12-13 12:00:") + QByteArray::number(line % 60) + " scan "
               + QByteArray::number(line * 7919 % 1000003) + " pass "
               + QByteArray::number(line % 13) + " ok\n";
    // 200,000 random bytes from the global generator, which vary from run to run and do not
    // compress.
    QByteArray noise(200000, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(QRandomGenerator::global()->bounded(256));

    // The exact rows are small enough that the estimate must match the written archive byte for
    // byte.
    QTest::addRow("small and tiny files, exact")
        << QList<QByteArray>{QByteArray(40, 'x'), QByteArray(5000, 's'), "current log\n"}
        << QByteArray() << 0.0;
    QTest::addRow("with an entry in memory, exact")
        << QList<QByteArray>{QByteArray(3000, 'b')} << QByteArray(60000, 'j') << 0.0;
    QTest::addRow("a log of megabytes, told from its start")
        << QList<QByteArray>{log} << QByteArray() << 0.1;
    // The noise is both a file and the in-memory extra entry, so both kinds of entry are estimated
    // from their starts.
    QTest::addRow("incompressible, told from its start")
        << QList<QByteArray>{noise} << noise << 0.01;
}

// The account's archive size without writing an archive, against the archive the writer
// makes of the same files: exact for small entries, close for large ones.
void tst_SupportArchive::packedSizeWithoutWriting()
{
    // Each row is estimated, then the same files are really written, and the two sizes are
    // compared exactly or within the row's tolerance.
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QByteArray, extra);
    QFETCH(double, tolerance);

    QTemporaryDir dir;
    SzpFileGroup group{QStringLiteral("ZP9/"), {}, QStringLiteral("LogFiles")};
    for (int i = 0; i < contents.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("log%1.txt").arg(i));
        // The QFile is closed at the end of each iteration, so the content is on disk before it is
        // measured.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents.at(i));
        group.files.append(QFileInfo(path));
    }
    QList<SzpFileGroup> groups{group};
    // The extra entry gets the same name it will have as a file in the Screenshot group below,
    // because member names are part of the zip headers and so of the size.
    const QString extraName = extra.isEmpty() ? QString() : QStringLiteral("ZP9/Screenshot/s.jpg");
    // Starts as true, so an exact row passes only when the call sets it to false.
    bool estimated = true;
    const qint64 told = zpPackedArchiveSize(groups, extraName, extra, &estimated);
    // What is told from a sample says so, so that the account can say "about".
    QCOMPARE(estimated, tolerance != 0.0);
    // The in-memory entry is written to s.jpg and added as its own group, so the real archive
    // holds the same members under the same names.
    if (!extra.isEmpty()) {
        const QString path = dir.filePath(QStringLiteral("s.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(extra);
        groups.append(
            SzpFileGroup{QStringLiteral("ZP9/"), {QFileInfo(path)}, QStringLiteral("Screenshot")});
    }
    QCOMPARE(dir.filePath(QStringLiteral("archive.zip")).isEmpty(), false);
    // Written in the temporary folder, which keeps this test away from the working folder of the
    // fake home.
    QVERIFY(zpWriteZipArchive(dir.filePath(QStringLiteral("archive.zip")), groups));
    const qint64 written = QFileInfo(dir.filePath(QStringLiteral("archive.zip"))).size();
    if (tolerance == 0.0)
        QCOMPARE(told, written);
    else
        QVERIFY2(qAbs(told - written) <= written * tolerance,
                 qPrintable(QStringLiteral("%1 told, %2 written").arg(told).arg(written)));
}

void tst_SupportArchive::packingBesideTheEventLoop_data()
{
    // A stage value as an int, so that rows can name stages of SzpPackingProgress::EzpStage.
    QTest::addColumn<int>("cancelAt"); // -1: not cancelled; otherwise the stage cancelled in

    QTest::addRow("complete") << -1;
    QTest::addRow("cancelled while the screenshot settles")
        << int(SzpPackingProgress::EzpStage::Screenshot);
    QTest::addRow("cancelled half-way through the archive")
        << int(SzpPackingProgress::EzpStage::Archiving);
}

// The packing of a send runs beside the GUI thread's event loop: a timer there keeps firing
// while a many-file archive is written, and the progress moves file by file. A complete
// packing holds what the archive writer holds, in its order, and the screenshot; a cancel in
// any stage leaves neither an archive nor a copy of the screen behind.
void tst_SupportArchive::packingBesideTheEventLoop()
{
    // The job runs in the background while a 10 ms timer counts event-loop ticks here. Cancelling
    // rows end in the chosen stage and must leave no archive, no zip and no screenshot copy; the
    // complete row compares the members with the writer's own list.
    QFETCH(int, cancelAt);

    // 80 random logs of 384 KiB, about 30 MiB that do not compress, so archiving spans many ticks
    // of the timer.
    constexpr int logFiles = 80;
    constexpr int logBytes = 384 * 1024;
    QRandomGenerator random(11);
    for (int i = 0; i < logFiles; ++i) {
        QByteArray content(logBytes, '\0');
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), logBytes / 4);
        // Numbers are padded to three digits, as in LogFile_007.txt.
        writeFile(
            dataPath(
                zp9
                + QStringLiteral("PrevLogFiles/LogFile_%1.txt").arg(i, 3, 10, QLatin1Char('0'))),
            content);
    }
    writeFile(dataPath(zp9 + QStringLiteral("LogFile.txt")), "the current log\n");
    QImage screenshot(800, 500, QImage::Format_RGB32);
    // Random pixels, one 32-bit word per pixel of each line, so the screenshot is neither blank
    // nor small.
    for (int y = 0; y < screenshot.height(); ++y)
        random.fillRange(reinterpret_cast<quint32 *>(screenshot.scanLine(y)), screenshot.width());

    CzpArchiveJob job;
    int ticks = 0;
    QTimer ticker;
    // ticks advances only when this thread's event loop runs, so growing ticks during archiving
    // shows the loop was not blocked.
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10);

    QList<SzpPackingProgress> progress;
    int ticksAtArchiveStart = -1;
    int ticksWhileArchiving = 0;
    connect(&job, &CzpArchiveJob::signalProgress, this, [&](const SzpPackingProgress &step) {
        progress.append(step);
        if (step.stage == SzpPackingProgress::EzpStage::Archiving) {
            // The tick count at the first archiving signal is the base; later signals measure from
            // it.
            if (ticksAtArchiveStart < 0)
                ticksAtArchiveStart = ticks;
            ticksWhileArchiving = ticks - ticksAtArchiveStart;
        }
        // Cancels at the first signal of the chosen stage, except in archiving, where it waits
        // until at least 20 files (80 / 4) are done, which puts the cancel half-way through.
        const bool cancelNow = int(step.stage) == cancelAt
                               && (step.stage != SzpPackingProgress::EzpStage::Archiving
                                   || step.filesDone >= logFiles / 4);
        if (cancelNow)
            job.cancel();
    });
    bool finished = false;
    SzpPackingResult result;
    connect(&job, &CzpArchiveJob::signalFinished, this, [&](const SzpPackingResult &end) {
        finished = true;
        result = end;
    });

    // The screenshot is given as an image and its member goes under the ZP9/ prefix.
    job.start(screenshot, QStringLiteral("ZP9/"));
    QVERIFY(job.isRunning());
    // QTRY waits while running the event loop, which is what lets the ticker, the progress and the
    // finished signal arrive.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    QVERIFY(!job.isRunning());

    // No copy of the screen is left, whatever the end.
    const QStringList copies
        = QDir(QDir::tempPath()).entryList({QStringLiteral("ZP_tmp_screenshot_*")}, QDir::Files);
    // The temporary screenshot copy must be gone after every end, cancelled or complete.
    QCOMPARE(copies, QStringList());

    if (cancelAt >= 0) {
        QVERIFY(result.cancelled);
        QVERIFY2(!QFileInfo::exists(archivePath()), qPrintable(archivePath()));
        QCOMPARE(QDir(workingFolder()).entryList({QStringLiteral("*.zip")}, QDir::Files),
                 QStringList());
        // The last progress signal must come from the stage that was cancelled, so nothing went on
        // after the cancel.
        QCOMPARE(int(progress.constLast().stage), cancelAt);
        return;
    }

    QVERIFY(!result.cancelled);
    QCOMPARE(result.problem, EzpArchiveProblem::None);
    QCOMPARE(result.path, archivePath());
    // The files were told one by one, and the event loop ran while they were packed.
    QList<int> filesDone;
    // Keeps each new filesDone value once; consecutive signals about the same file count once.
    for (const SzpPackingProgress &step : std::as_const(progress)) {
        if (step.stage == SzpPackingProgress::EzpStage::Archiving
            && (filesDone.isEmpty() || filesDone.constLast() != step.filesDone))
            filesDone.append(step.filesDone);
    }
    // At least three distinct counts show that progress moved file by file, not in one jump at the
    // end.
    QVERIFY2(filesDone.size() >= 3, qPrintable(QString::number(filesDone.size())));
    QVERIFY(std::is_sorted(filesDone.cbegin(), filesDone.cend()));
    // 82 files: the 80 earlier logs, the current LogFile.txt and the screenshot.
    QCOMPARE(progress.constLast().files, logFiles + 2);
    QVERIFY2(ticksWhileArchiving >= 3, qPrintable(QString::number(ticksWhileArchiving)));

    QList<SzpZipEntry> entries;
    readArchive(archivePath(), entries);
    if (QTest::currentTestFailed())
        return;
    QStringList expected;
    // The writer's own list for the same groups gives the order the job must follow; the
    // screenshot is expected as one extra member at the end.
    for (const SzpArchiveEntry &entry : zpListArchiveEntries(collectedGroups()))
        expected.append(entry.name);
    QStringList names;
    for (const SzpZipEntry &entry : std::as_const(entries))
        names.append(entry.name);
    QCOMPARE(names.size(), expected.size() + 1);
    QCOMPARE(names.mid(0, expected.size()), expected);
    // Only the start and the end of the screenshot's name are fixed; the part between them is not
    // checked.
    QVERIFY2(names.constLast().startsWith(QStringLiteral("ZP9/Screenshot/ZP_tmp_screenshot_"))
                 && names.constLast().endsWith(QStringLiteral(".jpg")),
             qPrintable(names.constLast()));
    for (const SzpZipEntry &entry : std::as_const(entries)) {
        if (!entry.name.contains(QStringLiteral("/LogFiles/")))
            continue;
        // Maps a member back to its source: a name ending in /LogFile.txt is the current log, and
        // any other log member is the earlier log of the same file name.
        QFile source(dataPath(
            zp9
            + (entry.name.endsWith(QStringLiteral("/LogFile.txt"))
                   ? QStringLiteral("LogFile.txt")
                   : QStringLiteral("PrevLogFiles/") + entry.name.section(QLatin1Char('/'), -1))));
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        QCOMPARE(entry.sha256,
                 QCryptographicHash::hash(source.readAll(), QCryptographicHash::Sha256).toHex());
    }
}

// The packing's progress tells what the archive file holds, never what was merely read: at
// every signal the file is at least as large as the figure told. Logs that compress well make
// reading run far ahead of writing. An entry under way is named, with its file's size, while
// the zip writer compresses it in one call.
void tst_SupportArchive::progressIsWhatTheArchiveHolds()
{
    // Five compressible text logs of about 6 MiB each (6 << 20 bytes). Reading runs far ahead of
    // writing with them, so any progress figure taken from what was read would exceed the archive
    // file's size.
    constexpr int logFiles = 5;
    constexpr int logBytes = 6 << 20;
    QRandomGenerator random(5);
    QHash<QString, qint64> sizes;
    for (int i = 0; i < logFiles; ++i) {
        QByteArray content;
        // Lines are appended until the size is reached, so a log may end slightly above 6 MiB; the
        // reserve leaves room for that last line.
        content.reserve(logBytes + 128);
        while (content.size() < logBytes) {
            content += "2026-12-14 10:12:" + QByteArray::number(random.bounded(60))
                       + " [scan] frame " + QByteArray::number(random.bounded(100000))
                       + " exposure " + QByteArray::number(random.bounded(10000)) + " id "
                       + QByteArray::number(random.generate(), 16) + '\n';
        }
        const QString name = QStringLiteral("LogFile_%1.txt").arg(i);
        writeFile(dataPath(zp9 + QStringLiteral("PrevLogFiles/") + name), content);
        // Keyed by file name only, the form in which entryFile reports an entry under way.
        sizes.insert(name, content.size());
    }

    CzpArchiveJob job;
    QStringList overstated;
    QStringList compressed;
    SzpPackingProgress last;
    connect(&job, &CzpArchiveJob::signalProgress, this, [&](const SzpPackingProgress &step) {
        if (step.stage != SzpPackingProgress::EzpStage::Archiving)
            return;
        last = step;
        // The archive's size on disk at this very signal; a told figure above it counts as
        // overstated.
        const qint64 onDisk = QFileInfo(archivePath()).size();
        if (step.bytesWritten > onDisk)
            overstated.append(
                QStringLiteral("%1 told, %2 on disk").arg(step.bytesWritten).arg(onDisk));
        if (step.compressing) {
            compressed.append(step.entryFile);
            // While an entry is compressed, its size must equal its file's full size, and -1
            // stands for a name that is not one of the logs.
            if (sizes.value(step.entryFile, -1) != step.entryBytes)
                overstated.append(
                    QStringLiteral("%1 told as %2 bytes").arg(step.entryFile).arg(step.entryBytes));
        }
    });
    bool finished = false;
    SzpPackingResult result;
    connect(&job, &CzpArchiveJob::signalFinished, this, [&](const SzpPackingResult &end) {
        finished = true;
        result = end;
    });
    // A null image is passed, and every member expected here is a log.
    job.start(QImage(), QStringLiteral("ZP9/"));
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);

    QCOMPARE(result.problem, EzpArchiveProblem::None);
    QVERIFY2(overstated.isEmpty(), qPrintable(overstated.join(QLatin1String("; "))));
    // Each log took its seconds and was named while it did; the last word is the whole archive
    // but its directory, and the estimate came close to it.
    compressed.removeDuplicates();
    // At least two distinct logs were named while compressing, so the long single-call compression
    // showed up in progress more than once.
    QVERIFY2(compressed.size() >= 2, qPrintable(compressed.join(QLatin1Char(' '))));
    const qint64 archiveSize = QFileInfo(archivePath()).size();
    QCOMPARE(last.filesDone, last.files);
    QVERIFY(!last.compressing);
    // The last figure is strictly below the file's size, because the zip directory is written
    // after it, yet above half.
    QVERIFY2(last.bytesWritten > archiveSize / 2 && last.bytesWritten < archiveSize,
             qPrintable(QStringLiteral("%1 of %2").arg(last.bytesWritten).arg(archiveSize)));
    // The expected size, estimated before writing, must lie within a quarter of the real archive.
    QVERIFY2(
        qAbs(last.bytesExpected - archiveSize) < archiveSize / 4,
        qPrintable(
            QStringLiteral("%1 expected, %2 written").arg(last.bytesExpected).arg(archiveSize)));
    // Far less than the logs: what was read is not what was told.
    qint64 logs = 0;
    for (const qint64 size : std::as_const(sizes))
        logs += size;
    // The archive is under half the logs' total of about 30 MiB, so a figure that followed reading
    // would be far too high.
    QVERIFY(archiveSize < logs / 2);
}

// Defines main; the member function defined below it still belongs to the class declared above.
QTEST_MAIN(tst_SupportArchive)
// A write the system refuses (a full disk, here a file size limit) ends the archive at the
// entry it happened in: the other logs are not read for an archive that cannot be written, and
// the system's reason comes back to be told.
void tst_SupportArchive::refusedWriteEndsAtOnce()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Makes the temporary folder owner-only, as the working folder is expected to be.
    QVERIFY(QFile::setPermissions(dir.path(), permissionsOfMode(0700)));
    SzpFileGroup group{QStringLiteral("ZP9/"), {}, QStringLiteral("Logs")};
    for (int i = 0; i < 6; ++i) {
        // Incompressible, so that each entry is larger than the limit on its own.
        QByteArray content(256 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(quint32(i + 1));
        for (char &byte : content)
            byte = char(generator.bounded(256));
        const QString path = dir.filePath(QStringLiteral("log%1.txt").arg(i));
        writeFile(path, content);
        group.files.append(QFileInfo(path));
    }
    const QString archive = dir.filePath(QStringLiteral("archive.zip"));
    int mostEntries = 0;
    QString writeError;
    bool written = true;
    {
        // The limit is in force only inside this block, so the checks after it run without the
        // limit.
        const CzpResourceLimit limit(RLIMIT_FSIZE, 64 * 1024);
        QVERIFY(limit.active);
        written = zpWriteZipArchive(
            archive,
            {group},
            [&mostEntries](const SzpArchiveStep &step) {
                // Keeps the highest count of completed entries; returning true asks the writer to
                // go on.
                mostEntries = qMax(mostEntries, step.entriesDone);
                return true;
            },
            &writeError);
    }
    QVERIFY(!written);
    // The error text is the system's description of the refused write, returned through the last
    // argument.
    QCOMPARE(writeError, QStringLiteral("File too large"));
    // No entry was ever completed, so the writer stopped in the first entry rather than reading
    // the remaining logs.
    QCOMPARE(mostEntries, 0);
    // The failed archive must not be left behind.
    QVERIFY(!QFileInfo::exists(archive));
#else
    QSKIP("the file size limit is a Unix facility");
#endif
}

#include "tst_supportarchive.moc"
