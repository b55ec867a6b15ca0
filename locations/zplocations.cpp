/*
 * Turns each kind of data location into a "file:" string. A table of rules pairs each kind with a
 * platform base folder, an anchor and a fixed sub-path. The anchor is nothing, the family root of
 * the asked version, or the colour server's version-9 directory. dataLocation joins these parts,
 * turns backslashes into slashes and creates the working folder. Edition directories come from
 * static fragments built on first use. Two file checks guard where the support archive goes: one
 * accepts only a regular file that is not a link and that the platform lets be replaced, the other
 * renames anything else out of the way.
 */
#include "locations/zplocations.h"

#include "locations/zplocations_platform.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Both roots are built once; for example version9 true gives "/Halvern Rarodav/Zephane 9".
const QString &familyRoot(bool version9)
{
    static const QString root9 = QStringLiteral("/Halvern Rarodav/Zephane %1").arg(9);
    static const QString root8 = QStringLiteral("/Halvern Rarodav/Zephane %1").arg(8);
    return version9 ? root9 : root8;
}

struct SzpEditionFragments
{
    QString version9;
    QString version8;
};

// An empty suffix leaves the roots bare, so Standard maps to the family roots themselves; "Vivid"
// gives "/Halvern Rarodav/Zephane 9 Vivid" and "/Halvern Rarodav/Zephane 8 Vivid".
SzpEditionFragments makeEditionFragments(const QString &suffix)
{
    if (suffix.isEmpty())
        return {familyRoot(true), familyRoot(false)};
    const QString space = QStringLiteral(" ");
    return {familyRoot(true) + space + suffix, familyRoot(false) + space + suffix};
}

// Null for a code that is no edition of the family.
const SzpEditionFragments *editionFragments(int edition)
{
    static const SzpEditionFragments standard = makeEditionFragments(QString());
    static const SzpEditionFragments vivid = makeEditionFragments(QStringLiteral("Vivid"));
    static const SzpEditionFragments colorServer
        = makeEditionFragments(QStringLiteral("Color Server"));
    static const SzpEditionFragments batchScan = makeEditionFragments(QStringLiteral("Batch Scan"));
    switch (edition) {
    case Standard:
        return &standard;
    case Vivid:
        return &vivid;
    case ColorServer:
        return &colorServer;
    case BatchScan:
        return &batchScan;
    default:
        return nullptr;
    }
}

// Where a kind of location lies: a base folder of the system, then the family's root of the
// asked version (or the colour server's version-9 directory), then a fixed sub-path.
enum class EzpUnder { Base, FamilyRoot, ColorServerRoot };

struct SzpLocationRule
{
    EzpLocationKind kind;
    EzpBaseFolder base;
    EzpUnder under;
    const char *subPath;
};

// Lookup is a linear search, so order does not matter, but a kind listed twice would resolve to
// its first rule; TempWork has no rule and is handled in dataLocation.
const SzpLocationRule locationRules[] = {
    {Documents, EzpBaseFolder::Documents, EzpUnder::Base, ""},
    {Desktop, EzpBaseFolder::Desktop, EzpUnder::Base, ""},
    {Pictures, EzpBaseFolder::Pictures, EzpUnder::Base, ""},
    {IT8ReferenceFiles, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/IT8 Reference Files"},
    {FilmData, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/Film Types"},
    {CommonAppData, EzpBaseFolder::ProgramData, EzpUnder::Base, ""},
    {UserPrefs, EzpBaseFolder::AppData, EzpUnder::FamilyRoot, "/Prefs"},
    {UserEditionPrefs, EzpBaseFolder::AppData, EzpUnder::FamilyRoot, "/Prefs"},
    {UserPreviews, EzpBaseFolder::AppData, EzpUnder::FamilyRoot, "/Previews"},
    {UserProfiles, EzpBaseFolder::AppData, EzpUnder::FamilyRoot, "/Profiles"},
    {CommonPrefs, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/Prefs"},
    {Database, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/Database"},
    {Images, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/Images"},
    {UserEdition, EzpBaseFolder::AppData, EzpUnder::FamilyRoot, ""},
    {ThirdPartyLicenses, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/3rdLicenses"},
    {Jobs, EzpBaseFolder::AppData, EzpUnder::FamilyRoot, "/Prefs/Jobs"},
    {DialogPresets, EzpBaseFolder::AppData, EzpUnder::FamilyRoot, "/Prefs/PersistentDialogPresets"},
    // The colour server keeps its folders in its version-9 directory whatever is asked for.
    {ServerHotFolders, EzpBaseFolder::AppData, EzpUnder::ColorServerRoot, "/Prefs/HotFolders"},
    {ServerFilterSettings,
     EzpBaseFolder::AppData,
     EzpUnder::ColorServerRoot,
     "/Prefs/FilterSettings"},
    {UserAppData, EzpBaseFolder::AppData, EzpUnder::Base, ""},
    {AIModels, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/AIModels"},
    {Sounds, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/Sounds"},
    {Drivers, EzpBaseFolder::ProgramData, EzpUnder::FamilyRoot, "/Drivers"},
};

// Null for a kind without a rule, such as TempWork or a value outside the enum's members.
const SzpLocationRule *locationRule(EzpLocationKind kind)
{
    for (const SzpLocationRule &rule : locationRules) {
        if (rule.kind == kind)
            return &rule;
    }
    return nullptr;
}

// With an empty base folder the result starts at the anchor, for example "/Halvern Rarodav/Zephane
// 8/Prefs" for UserPrefs asked as version 8; the colour server anchor ignores version9.
QString rulePath(const SzpLocationRule &rule, bool version9)
{
    QString path = zpBaseFolder(rule.base);
    switch (rule.under) {
    case EzpUnder::Base:
        break;
    case EzpUnder::FamilyRoot:
        path += familyRoot(version9);
        break;
    case EzpUnder::ColorServerRoot:
        path += editionDirectory(ColorServer, true);
        break;
    }
    return path + QLatin1String(rule.subPath);
}

} // namespace

QString dataLocation(EzpLocationKind kind, bool version9)
{
    QString path;
    if (kind == TempWork) {
        path = zpWorkingFolder();
    } else if (const SzpLocationRule *rule = locationRule(kind)) {
        path = rulePath(*rule, version9);
    } else {
        // An unknown kind yields the bare prefix with no path.
        return QStringLiteral("file:");
    }

    // An empty path, from a platform that cannot tell the folder, skips normalising and folder
    // creation and gives just "file:".
    if (!path.isEmpty()) {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A failure shows later, when the archive cannot be written there.
        if (kind == TempWork)
            zpMakeWorkingFolder(path);
    }
    return QStringLiteral("file:") + path;
}

QString stripLocationPrefix(const QString &location)
{
    // Both prefixes are five characters long, hence mid(5); a string with neither prefix comes
    // back unchanged.
    if (location.startsWith(QLatin1String("file:")) || location.startsWith(QLatin1String("scnr:")))
        return location.mid(5);
    return location;
}

QString editionDirectory(int edition, bool version9)
{
    const SzpEditionFragments *fragments = editionFragments(edition);
    // An unknown edition code gives an empty string, which rulePath would append as nothing.
    if (!fragments)
        return QString();
    return version9 ? fragments->version9 : fragments->version8;
}

bool zpIsOwnRegularFile(const QString &path)
{
    const QFileInfo info(path);
    // The link test comes first because isFile follows symbolic links.
    return !info.isSymLink() && info.isFile() && zpIsReplaceableFile(path);
}

bool zpSetAsideUnlessRegularFile(const QString &path)
{
    // Only the file's status is read (stat, not open): that never waits for a writer.
    const QFileInfo info(path);
    // Nothing at path, a regular file, or a link to one (isFile follows links) needs no change.
    if (!info.exists() || info.isFile())
        return true;
    // The millisecond timestamp keeps repeated set-asides of the same path apart.
    const QString aside
        = path + QStringLiteral(".aside-")
          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // QDir::rename, unlike QFile::rename, moves a folder and never copies what it cannot move.
    QDir().rename(path, aside);
    // The rename's result is not used; the path is examined again instead, so a failed rename
    // yields false.
    const QFileInfo left(path);
    return !left.exists() || left.isFile();
}
