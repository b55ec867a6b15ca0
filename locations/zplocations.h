#pragma once

#include <QString>

// Every folder of the product family's editions, as a location string: "file:" followed by a
// path with forward slashes. Callers strip the prefix before using it as a path.

enum EzpLocationKind : unsigned {
    Documents = 0,
    Desktop = 1,
    Pictures = 2,
    IT8ReferenceFiles = 3,
    FilmData = 4,
    CommonAppData = 5,
    UserPrefs = 6,
    UserPreviews = 7,
    UserProfiles = 8,
    CommonPrefs = 9,
    Database = 10,
    TempWork = 11,
    Images = 12,
    UserEdition = 13,
    ThirdPartyLicenses = 14,
    Jobs = 15,
    DialogPresets = 16,
    UserEditionPrefs = 17,
    ServerHotFolders = 18,
    ServerFilterSettings = 19,
    UserAppData = 20,
    AIModels = 21,
    Sounds = 22,
    Drivers = 23,
};

enum EzpEdition : int {
    Standard = 48,
    Vivid = 113,
    ColorServer = 118,
    BatchScan = 199,
};

QString dataLocation(EzpLocationKind kind, bool version9);
QString stripLocationPrefix(const QString &location);
QString editionDirectory(int edition, bool version9);

// Well-known names inside the edition folders and the working folder.
inline QString zpLogFileName() { return QStringLiteral("LogFile.txt"); }
inline QString zpPrevLogFilesFolder() { return QStringLiteral("/PrevLogFiles"); }
inline QString zpPrefsFolder() { return QStringLiteral("/Prefs"); }
inline QString zpArchiveFileName() { return QStringLiteral("archive.zip"); }
