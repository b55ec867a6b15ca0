/*
 * Finds the log and preference files of the two editions below the user's application-data folder
 * and puts each kind, per edition, into an SzpFileGroup. Every path is the user folder, then an
 * edition directory, then a subfolder or file name from the locations helpers.
 * zpCollectEditionFiles fixes the order of the groups, and zpEditionFolders names the same edition
 * folders for display. A folder that does not exist gives an empty file list, not a failure.
 */
#include "transmit/zpfilecollection.h"

#include "locations/zplocations.h"

#include <QDir>

namespace {

QString userFolder()
{
    return stripLocationPrefix(dataLocation(UserAppData, true));
}

// The toolkit's default listing: this folder only, files and folders alike, no hidden
// entries, patterns and order without regard to case, one list for all patterns.
QList<QFileInfo> listFolder(const QString &path, const QStringList &patterns)
{
    const QDir folder(path);
    if (!folder.exists())
        return {};
    return folder.entryInfoList(
        patterns, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace

SzpFileGroup collectLogFiles(const QString &editionFragment, const QString &prefix)
{
    const QString editionFolder = userFolder() + editionFragment;

    SzpFileGroup group;
    group.prefix = prefix;
    group.folder = QStringLiteral("LogFiles");
    group.files = listFolder(editionFolder + zpPrevLogFilesFolder(), {QStringLiteral("*.txt")});

    // The current log is appended after the listed earlier logs, so it always comes last in the
    // group; when it does not exist, the group holds only the earlier logs.
    const QFileInfo currentLog(editionFolder + QLatin1Char('/') + zpLogFileName());
    if (currentLog.exists())
        group.files.append(currentLog);
    return group;
}

SzpFileGroup collectPreferenceFiles(const QString &editionFragment, const QString &prefix)
{
    SzpFileGroup group;
    group.prefix = prefix;
    group.folder = QStringLiteral("Preferences");
    group.files = listFolder(userFolder() + editionFragment + zpPrefsFolder(),
                             {QStringLiteral("*.xml"), QStringLiteral("*.xml.bak")});
    return group;
}

namespace {

QString standardPrefix()
{
    return QStringLiteral("ZP9/");
}

} // namespace

QList<SzpFileGroup> zpCollectEditionFiles()
{
    const QString standard = editionDirectory(Standard, true);
    const QString vivid = editionDirectory(Vivid, true);
    const QString vividPrefix = QStringLiteral("Vivid9/");

    return {collectLogFiles(standard, standardPrefix()),
            collectLogFiles(vivid, vividPrefix),
            collectPreferenceFiles(standard, standardPrefix()),
            collectPreferenceFiles(vivid, vividPrefix)};
}

QStringList zpEditionFolders()
{
    return {QDir::toNativeSeparators(userFolder() + editionDirectory(Standard, true)),
            QDir::toNativeSeparators(userFolder() + editionDirectory(Vivid, true))};
}

QString zpScreenshotGroupPrefix()
{
    // The screenshot shares the standard edition's prefix, so it travels under the same top folder
    // as that edition's logs and preferences.
    return standardPrefix();
}
