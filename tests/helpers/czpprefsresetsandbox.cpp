/*
 * Test scaffolding for the reset of preferences: a fake home with user and system folders, and a
 * check that the location functions land inside it. It also offers helpers to build folder trees,
 * list them back, fill and read settings stores, and lock entries against deletion.
 * makeUndeletable records each lock it sets, and reset and unlockAll lift them before anything is
 * removed. The zpEdition and zpDatabase tree functions give, for each EzpSandboxTree, the files
 * made before a reset and the entries listTree should show after it.
 */
#include "tests/helpers/czpprefsresetsandbox.h"

#include "locations/zplocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

#if defined(Q_OS_LINUX)
// Sets or clears the immutable attribute, which forbids deleting or changing the entry and can
// only be changed by root; O_NONBLOCK keeps the open from waiting on a FIFO.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    // The flags are read first and only the one bit is changed, so the entry's other attributes
    // are kept.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}
#endif

} // namespace

CzpPrefsResetSandbox::CzpPrefsResetSandbox()
    : m_home(CzpFakeHome::Folders::UserAndSystem)
{}

// Returns an empty text when every folder the tool would use lies in the fake home; otherwise it
// returns a message naming the first one that does not.
QString CzpPrefsResetSandbox::checkIsolation() const
{
    const QString appData = stripLocationPrefix(dataLocation(UserAppData, true));
    if (appData != dataHome())
        return QStringLiteral("application-data folder is %1, not %2").arg(appData, dataHome());
    if (appData + editionDirectory(Standard, true) != zephaneFolder())
        return QStringLiteral("unexpected folder of edition 48");
    if (appData + editionDirectory(Vivid, true) != vividFolder())
        return QStringLiteral("unexpected folder of edition 113");
    const QString database = stripLocationPrefix(dataLocation(Database, true));
    if (database != databaseFolder())
        return QStringLiteral("database folder is %1, not %2").arg(database, databaseFolder());
    const QString store
        = QSettings(QCoreApplication::organizationName(), QStringLiteral("Zephane 9")).fileName();
    // The store's file must lie under the fake configuration folder, so writing stores never
    // reaches the real user's settings.
    if (!store.startsWith(configHome() + QLatin1Char('/')))
        return QStringLiteral("settings store %1 lies outside %2").arg(store, configHome());
    return QString();
}

void CzpPrefsResetSandbox::reset()
{
    // Locked entries would stop removeRecursively, so they are unlocked first.
    unlockAll();
    for (const QString &folder : {dataHome(), m_home.systemData(), configHome(), scratch()}) {
        QDir(folder).removeRecursively();
        // Each folder is made again, empty, so the sandbox's paths still exist after a reset.
        QDir().mkpath(folder);
    }
}

QString CzpPrefsResetSandbox::makeUndeletable(const QString &path, Lock lock)
{
#if defined(Q_OS_UNIX)
    // Without root, setLocked can only take write permission off a folder, which protects the
    // folder's entries but not a single file inside a writable folder.
    if (lock == Lock::File && ::geteuid() != 0)
        return QStringLiteral("without root rights only a whole folder can be made read-only");
#endif
    // The probe tests the same protection in the same place. For a folder lock, the probe lies
    // inside the folder, which is what gets locked; for a file lock, it sits beside the file and
    // is itself the locked entry.
    const QString probeFolder = lock == Lock::Folder ? path : QFileInfo(path).absolutePath();
    const QString probe = probeFolder + QStringLiteral("/lock-probe");
    if (!writeFile(probe))
        return QStringLiteral("cannot write %1").arg(probe);
    const QString lockedProbe = lock == Lock::Folder ? probeFolder : probe;
    if (!setLocked(lockedProbe, lock, true))
        return QStringLiteral("the file system offers no way to protect %1").arg(lockedProbe);
    // The protection counts only if removing the probe fails; the probe is unlocked and deleted
    // either way before the real path is locked.
    const bool probeSurvived = !QFile::remove(probe);
    setLocked(lockedProbe, lock, false);
    QFile::remove(probe);
    if (!probeSurvived)
        return QStringLiteral("a protected entry could still be deleted here");
    if (!setLocked(path, lock, true))
        return QStringLiteral("cannot protect %1").arg(path);
    // Recorded so that unlockAll and reset can lift the lock again.
    m_locked.append({path, lock});
    return QString();
}

void CzpPrefsResetSandbox::unlockAll()
{
    for (const auto &locked : std::as_const(m_locked))
        setLocked(locked.first, locked.second, false);
    m_locked.clear();
}

bool CzpPrefsResetSandbox::writeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // One byte, "x", is enough for the file to exist with content.
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

void CzpPrefsResetSandbox::makeTree(const QString &root, const QStringList &entries)
{
    QDir().mkpath(root);
    for (const QString &entry : entries) {
        // An entry ending in '/' is an empty folder; any other entry is a file, with its folders
        // made. QVERIFY fails the running test and returns at the first entry that cannot be made.
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + entry));
        else
            QVERIFY(writeFile(root + QLatin1Char('/') + entry));
    }
}

QStringList CzpPrefsResetSandbox::listTree(const QString &root)
{
    QStringList entries;
    QDirIterator it(root,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString entry = QDir(root).relativeFilePath(info.absoluteFilePath());
        // Links are checked first, so a link to a folder shows as '@' and never as '/'; these are
        // the same marks the After lists use.
        if (info.isSymLink())
            entry += QLatin1Char('@');
        else if (info.isDir())
            entry += QLatin1Char('/');
        entries.append(entry);
    }
    // Sorted, so a listing matches sorted() of a written-out list whatever order the file system
    // returns.
    entries.sort();
    return entries;
}

QStringList CzpPrefsResetSandbox::sorted(QStringList list)
{
    list.sort();
    return list;
}

void CzpPrefsResetSandbox::writeStore(const QString &application, const QVariantMap &values)
{
    QSettings settings(QCoreApplication::organizationName(), application);
    // Clearing first leaves the store with exactly the given keys.
    settings.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// The store's own keys as texts, without the organisation-wide fallback.
QMap<QString, QString> CzpPrefsResetSandbox::readStore(const QString &application)
{
    QSettings settings(QCoreApplication::organizationName(), application);
    settings.setFallbacksEnabled(false);
    QMap<QString, QString> values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key).toString());
    return values;
}

QMap<QString, QString> CzpPrefsResetSandbox::asTexts(const QVariantMap &values)
{
    // Expected values turned into texts, to compare with what readStore gives back.
    QMap<QString, QString> texts;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

bool CzpPrefsResetSandbox::setLocked(const QString &path, Lock lock, bool on)
{
#if defined(Q_OS_LINUX)
    // As root, the immutable attribute serves both kinds of lock.
    if (::geteuid() == 0)
        return setImmutable(path, on);
#endif
#if defined(Q_OS_UNIX)
    if (lock != Lock::Folder)
        return false;
    // A folder without write permission lets no entry in it be removed or added; unlocking gives
    // the owner write permission back.
    return QFile::setPermissions(
        path, QFile::ReadOwner | QFile::ExeOwner | (on ? QFile::Permissions() : QFile::WriteOwner));
#else
    // Elsewhere only a single file can be locked, by taking away its write permission.
    if (lock != Lock::File)
        return false;
    return QFile::setPermissions(
        path, QFile::ReadOwner | (on ? QFile::Permissions() : QFile::WriteOwner));
#endif
}

// Only the files made before a reset are listed; makeTree creates their folders from the paths.
QStringList zpEditionTreeBefore(EzpSandboxTree tree)
{
    switch (tree) {
    case EzpSandboxTree::None:
        return {};
    case EzpSandboxTree::Cleanable:
        return {QStringLiteral("LogFile.txt"),
                QStringLiteral("PrevLogFiles/old.txt"),
                QStringLiteral("Prefs/settings.xml"),
                QStringLiteral("Prefs/settings.xml.bak"),
                QStringLiteral("Prefs/OLD.XML"),
                QStringLiteral("Prefs/cache.db"),
                QStringLiteral("Prefs/cache.dbx"),
                QStringLiteral("Prefs/FrameSet1.xml"),
                QStringLiteral("Prefs/notes.txt"),
                QStringLiteral("Prefs/Jobs/job1.txt"),
                QStringLiteral("Previews/p1.jpg"),
                QStringLiteral("Previews/sub/p2.jpg")};
    case EzpSandboxTree::FrameSetInPreviews:
        return zpEditionTreeBefore(EzpSandboxTree::Cleanable)
               << QStringLiteral("Previews/FrameSetA");
    case EzpSandboxTree::EveryPassFails:
        return {QStringLiteral("LogFile.txt"),
                QStringLiteral("Prefs/a.xml"),
                QStringLiteral("Prefs/b.db"),
                QStringLiteral("Prefs/keep/FrameSetP.xml"),
                QStringLiteral("Previews/FrameSetA"),
                QStringLiteral("Previews/p1.jpg")};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// What a reset of the edition leaves of zpEditionTreeBefore(tree), as listTree() shows it.
QStringList zpEditionTreeAfter(EzpSandboxTree tree)
{
    switch (tree) {
    case EzpSandboxTree::None:
        return {};
    case EzpSandboxTree::Cleanable:
        // Of Cleanable, LogFile.txt, PrevLogFiles/old.txt and three Prefs files stay with their
        // folders. The other four Prefs files, Prefs/Jobs and all of Previews go.
        return {QStringLiteral("LogFile.txt"),
                QStringLiteral("PrevLogFiles/"),
                QStringLiteral("PrevLogFiles/old.txt"),
                QStringLiteral("Prefs/"),
                QStringLiteral("Prefs/FrameSet1.xml"),
                QStringLiteral("Prefs/OLD.XML"),
                QStringLiteral("Prefs/notes.txt")};
    case EzpSandboxTree::FrameSetInPreviews:
        // FrameSetA keeps the Previews folder that Cleanable loses.
        return zpEditionTreeAfter(EzpSandboxTree::Cleanable)
               << QStringLiteral("Previews/") << QStringLiteral("Previews/FrameSetA");
    case EzpSandboxTree::EveryPassFails:
        // Every file except LogFile.txt and the two FrameSet entries goes, and the folders holding
        // those entries remain.
        return {QStringLiteral("LogFile.txt"),
                QStringLiteral("Prefs/"),
                QStringLiteral("Prefs/keep/"),
                QStringLiteral("Prefs/keep/FrameSetP.xml"),
                QStringLiteral("Previews/"),
                QStringLiteral("Previews/FrameSetA")};
    }
    return {};
}

QStringList zpDatabaseTreeBefore(EzpSandboxTree tree)
{
    switch (tree) {
    case EzpSandboxTree::None:
        return {};
    case EzpSandboxTree::Cleanable:
    case EzpSandboxTree::FrameSetInPreviews:
        return {QStringLiteral("SAC1.db"),
                QStringLiteral("SAC_index.db-journal"),
                QStringLiteral("sac2.db"),
                QStringLiteral("Main.db"),
                QStringLiteral("SAC.txt"),
                QStringLiteral("cache/blob.bin")};
    case EzpSandboxTree::EveryPassFails:
        return {QStringLiteral("SAC1.db"), QStringLiteral("locked/FrameSetD.db")};
    }
    return {};
}

QStringList zpDatabaseTreeAfter(EzpSandboxTree tree)
{
    switch (tree) {
    case EzpSandboxTree::None:
        return {};
    case EzpSandboxTree::Cleanable:
    case EzpSandboxTree::FrameSetInPreviews:
        // SAC1.db, SAC_index.db-journal and cache/blob.bin go, together with the cache folder.
        return {QStringLiteral("Main.db"), QStringLiteral("SAC.txt"), QStringLiteral("sac2.db")};
    case EzpSandboxTree::EveryPassFails:
        // Only the locked folder and its file remain.
        return {QStringLiteral("locked/"), QStringLiteral("locked/FrameSetD.db")};
    }
    return {};
}
