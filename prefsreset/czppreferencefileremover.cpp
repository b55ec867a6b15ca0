#include "prefsreset/czppreferencefileremover.h"

#include "base/zplog.h"
#include "locations/zplocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <algorithm>

namespace {

const QString &zephaneName()
{
    static const QString name = QStringLiteral("Zephane 9");
    return name;
}

// Also the application name of the edition's settings store; empty for codes that are not
// reset.
QString editionDisplayName(int edition)
{
    switch (edition) {
    case Standard:
        return zephaneName();
    case Vivid:
        return QStringLiteral("Zephane Vivid 9");
    default:
        return QString();
    }
}

bool isLink(const QFileInfo &info)
{
    // isSymLink() does not report Windows junctions, which would otherwise be followed like
    // ordinary folders.
    return info.isSymLink() || info.isJunction();
}

// Removes the link itself, never its target. A link to a folder on Windows (symbolic link or
// junction) is a directory entry that only rmdir removes; on Unix rmdir refuses a link and
// does not follow it.
bool removeLink(const QString &path)
{
    return QFile::remove(path) || QDir().rmdir(path);
}

bool isProtected(const QString &fileName)
{
    return fileName.startsWith(QLatin1String("FrameSet"));
}

bool matches(const QString &fileName, const QString &namePrefix, const QString &namePart)
{
    return (namePrefix.isEmpty() || fileName.startsWith(namePrefix))
           && (namePart.isEmpty() || fileName.contains(namePart));
}

// Whether removeDir(dirPath, namePrefix, namePart) would find anything to remove.
bool hasRemovable(const QString &dirPath, const QString &namePrefix, const QString &namePart)
{
    const QDir dir(dirPath);
    if (!dir.exists())
        return false;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System
                                                    | QDir::AllDirs | QDir::NoDotAndDotDot);
    const bool wholeFolder = namePrefix.isEmpty() && namePart.isEmpty();
    for (const QFileInfo &entry : entries) {
        if (wholeFolder || isLink(entry) || entry.isDir())
            return true;
        if (!isProtected(entry.fileName()) && matches(entry.fileName(), namePrefix, namePart))
            return true;
    }
    return false;
}

// The keys a reset of this store writes back after clearing it, as clearEditionSettings
// decides them: a store that holds only these is as a reset leaves it, and a second reset
// finds nothing in it to remove.
QStringList keptSettings(const QString &editionName)
{
    const QString organization = QCoreApplication::organizationName();
    const QSettings edition(organization, editionName);
    QStringList kept;
    if (edition.contains(QStringLiteral("zpDesignFlag")))
        kept << QStringLiteral("zpDesignFlag") << QStringLiteral("migrationDone");
    if (editionName == zephaneName()
        && edition.value(QStringLiteral("introVideoShown"), false).toBool())
        kept << QStringLiteral("introVideoShown") << QStringLiteral("UseVulkan");
    return kept;
}

} // namespace

bool CzpPreferenceFileRemover::hasPreferences(const QList<int> &editions)
{
    for (const int edition : editions) {
        const QString name = editionDisplayName(edition);
        if (name.isEmpty())
            continue;
        const QString editionFolder = stripLocationPrefix(dataLocation(UserAppData, true))
                                      + editionDirectory(edition, true);
        const QString prefsFolder = editionFolder + zpPrefsFolder();
        if (hasRemovable(prefsFolder, QString(), QStringLiteral(".xml"))
            || hasRemovable(prefsFolder, QString(), QStringLiteral(".db"))
            || hasRemovable(editionFolder + QStringLiteral("/Previews"), QString(), QString()))
            return true;
        if (edition == Standard
            && hasRemovable(stripLocationPrefix(dataLocation(Database, true)),
                            QStringLiteral("SAC"),
                            QStringLiteral(".db")))
            return true;
        const QStringList keys = QSettings(QCoreApplication::organizationName(), name).allKeys();
        const QStringList kept = keptSettings(name);
        if (!std::all_of(keys.cbegin(), keys.cend(), [&kept](const QString &key) {
                return kept.contains(key);
            }))
            return true;
    }
    return false;
}

bool CzpPreferenceFileRemover::removePreferences(const QList<int> &editions,
                                                 QList<SzpFolderReset> *folders)
{
    bool result = false;
    for (const int edition : editions) {
        const bool filesResult = removeEditionFiles(edition, folders);
        const QString name = editionDisplayName(edition);
        if (!name.isEmpty())
            clearEditionSettings(name);
        result = result || filesResult;
    }
    return result;
}

bool CzpPreferenceFileRemover::removeEditionFiles(int edition, QList<SzpFolderReset> *folders)
{
    // Without its fragment the edition folder would be the whole application-data folder.
    const QString editionFragment = editionDirectory(edition, true);
    if (editionDisplayName(edition).isEmpty() || editionFragment.isEmpty()) {
        zpLogMessage(QStringLiteral("%1 error: edition %2 is not reset; nothing was removed.")
                         .arg(ZP_FUNCTION_SIGNATURE, QString::number(edition)));
        return false;
    }

    const QString editionFolder
        = stripLocationPrefix(dataLocation(UserAppData, true)) + editionFragment;
    const QString prefsFolder = editionFolder + zpPrefsFolder();

    const QString previewsFolder = editionFolder + QStringLiteral("/Previews");
    const QString databaseFolder = stripLocationPrefix(dataLocation(Database, true));
    // Whether each folder was there is asked before its pass: a pass may remove the folder.
    const auto exists = [](const QString &folder) {
        const QFileInfo info(folder);
        return info.exists() || isLink(info);
    };
    const bool prefsExisted = exists(prefsFolder);
    const bool previewsExisted = exists(previewsFolder);
    const bool databaseExisted = edition == Standard && exists(databaseFolder);

    const bool r1 = removeDir(prefsFolder, QString(), QStringLiteral(".xml"));
    const bool r2 = removeDir(prefsFolder, QString(), QStringLiteral(".db"));
    const bool r3 = removeDir(previewsFolder, QString(), QString());
    bool r4 = false;
    if (edition == Standard)
        r4 = removeDir(databaseFolder, QStringLiteral("SAC"), QStringLiteral(".db"));
    if (folders) {
        folders->append({prefsFolder, prefsExisted, r1 && r2});
        folders->append({previewsFolder, previewsExisted, r3});
        if (edition == Standard)
            folders->append({databaseFolder, databaseExisted, r4});
    }
    return r1 || r2 || r3 || r4;
}

void CzpPreferenceFileRemover::clearEditionSettings(const QString &editionName)
{
    // QSettings with an empty application name is the organisation's shared store, which
    // belongs to every application of the family.
    if (editionName.isEmpty()) {
        zpLogMessage(QStringLiteral("%1 error: no edition named; no settings were cleared.")
                         .arg(ZP_FUNCTION_SIGNATURE));
        return;
    }

    const QString organization = QCoreApplication::organizationName();
    const QString introVideoShownKey = QStringLiteral("introVideoShown");
    const QString useVulkanKey = QStringLiteral("UseVulkan");
    const QString designFlagKey = QStringLiteral("zpDesignFlag");

    bool introVideoShown = false;
    bool useVulkan = true;
    bool hasDesignFlag = false;
    bool designFlag = true;
    {
        QSettings edition(organization, editionName);
        {
            const QSettings zephane(organization, zephaneName());
            introVideoShown = zephane.value(introVideoShownKey, false).toBool();
            useVulkan = zephane.value(useVulkanKey, true).toBool();
            hasDesignFlag = edition.contains(designFlagKey);
            if (hasDesignFlag)
                designFlag = edition.value(designFlagKey, true).toBool();
        }
        edition.clear();
    }

    if (introVideoShown) {
        QSettings zephane(organization, zephaneName());
        zephane.setValue(introVideoShownKey, true);
        zephane.setValue(useVulkanKey, useVulkan);
    }
    if (hasDesignFlag) {
        QSettings edition(organization, editionName);
        edition.setValue(designFlagKey, designFlag);
        edition.setValue(QStringLiteral("migrationDone"), true);
    }
}

bool CzpPreferenceFileRemover::removeDir(const QString &dirPath,
                                         const QString &namePrefix,
                                         const QString &namePart)
{
    const bool wholeFolder = namePrefix.isEmpty() && namePart.isEmpty();

    // The folder named by the caller may itself be a link; following it could clean a folder
    // anywhere on the machine. Without filters the folder is to go anyway, so the link goes.
    const QFileInfo folderInfo(QDir::cleanPath(dirPath));
    if (isLink(folderInfo)) {
        if (wholeFolder && removeLink(folderInfo.absoluteFilePath()))
            return true;
        zpLogMessage(QStringLiteral("%1 error: %2 is a link and was not followed.")
                         .arg(ZP_FUNCTION_SIGNATURE, folderInfo.absoluteFilePath()));
        return false;
    }

    bool result = true;
    const QDir dir(dirPath);
    if (!dir.exists())
        return true;

    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System
                                                        | QDir::AllDirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        const QString fileName = entry.fileName();

        // Checked before isDir(), which follows links: a link stands for its own name only.
        // A link to a folder is a sub-folder, which goes whole; any other link is judged by
        // its name like a file.
        if (isLink(entry)) {
            if (!entry.isDir()
                && (isProtected(fileName) || !matches(fileName, namePrefix, namePart)))
                continue;
            if (!removeLink(path)) {
                result = false;
                zpLogMessage(QStringLiteral("%1 error: %2 could not be removed.")
                                 .arg(ZP_FUNCTION_SIGNATURE, path));
            }
            continue;
        }

        if (entry.isDir()) {
            if (!removeDir(path, QString(), QString()))
                result = false;
            continue;
        }

        if (isProtected(fileName) || !matches(fileName, namePrefix, namePart))
            continue;
        if (!QFile::remove(path)) {
            result = false;
            zpLogMessage(QStringLiteral("%1 error: %2 could not be removed.")
                             .arg(ZP_FUNCTION_SIGNATURE, path));
        }
    }

    if (wholeFolder && result)
        result = QDir().rmdir(dirPath);
    return result;
}
