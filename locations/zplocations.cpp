#include "locations/zplocations.h"

#include "locations/zplocations_platform.h"

namespace {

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

} // namespace

QString dataLocation(EzpLocationKind kind, bool version9)
{
    const QString &root = familyRoot(version9);
    const QString prefs = QStringLiteral("/Prefs");

    QString path;
    switch (kind) {
    case Documents:
        path = zpBaseFolder(EzpBaseFolder::Documents);
        break;
    case Desktop:
        path = zpBaseFolder(EzpBaseFolder::Desktop);
        break;
    case Pictures:
        path = zpBaseFolder(EzpBaseFolder::Pictures);
        break;
    case IT8ReferenceFiles:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root
               + QStringLiteral("/IT8 Reference Files");
        break;
    case FilmData:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + QStringLiteral("/Film Types");
        break;
    case CommonAppData:
        path = zpBaseFolder(EzpBaseFolder::ProgramData);
        break;
    case UserPrefs:
    case UserEditionPrefs:
        path = zpBaseFolder(EzpBaseFolder::AppData) + root + prefs;
        break;
    case UserPreviews:
        path = zpBaseFolder(EzpBaseFolder::AppData) + root + QStringLiteral("/Previews");
        break;
    case UserProfiles:
        path = zpBaseFolder(EzpBaseFolder::AppData) + root + QStringLiteral("/Profiles");
        break;
    case CommonPrefs:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + prefs;
        break;
    case Database:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + QStringLiteral("/Database");
        break;
    case TempWork:
        path = zpWorkingFolder();
        break;
    case Images:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + QStringLiteral("/Images");
        break;
    case UserEdition:
        path = zpBaseFolder(EzpBaseFolder::AppData) + root;
        break;
    case ThirdPartyLicenses:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + QStringLiteral("/3rdLicenses");
        break;
    case Jobs:
        path = zpBaseFolder(EzpBaseFolder::AppData) + root + prefs + QStringLiteral("/Jobs");
        break;
    case DialogPresets:
        path = zpBaseFolder(EzpBaseFolder::AppData) + root + prefs
               + QStringLiteral("/PersistentDialogPresets");
        break;
    // The colour server keeps its folders in its version-9 directory whatever is asked for.
    case ServerHotFolders:
        path = zpBaseFolder(EzpBaseFolder::AppData) + editionDirectory(ColorServer, true) + prefs
               + QStringLiteral("/HotFolders");
        break;
    case ServerFilterSettings:
        path = zpBaseFolder(EzpBaseFolder::AppData) + editionDirectory(ColorServer, true) + prefs
               + QStringLiteral("/FilterSettings");
        break;
    case UserAppData:
        path = zpBaseFolder(EzpBaseFolder::AppData);
        break;
    case AIModels:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + QStringLiteral("/AIModels");
        break;
    case Sounds:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + QStringLiteral("/Sounds");
        break;
    case Drivers:
        path = zpBaseFolder(EzpBaseFolder::ProgramData) + root + QStringLiteral("/Drivers");
        break;
    default:
        return QStringLiteral("file:");
    }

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
    if (location.startsWith(QLatin1String("file:")) || location.startsWith(QLatin1String("scnr:")))
        return location.mid(5);
    return location;
}

QString editionDirectory(int edition, bool version9)
{
    const SzpEditionFragments *fragments = editionFragments(edition);
    if (!fragments)
        return QString();
    return version9 ? fragments->version9 : fragments->version8;
}
