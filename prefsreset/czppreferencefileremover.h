#pragma once

#include <QList>
#include <QString>

// Puts the family's applications back to their default preferences: per edition it deletes
// the preference files and the preview cache in the user's application-data folder, the "SAC"
// database files of "Zephane 9" in the machine-wide data folder, and the edition's settings
// store, keeping files whose names begin with "FrameSet" and the few settings that must
// survive a reset.
//
// Only the editions "Zephane 9" (48) and "Zephane Vivid 9" (113) are reset; any other code is
// refused, because its edition folder would be the whole application-data folder. Links met
// while cleaning are removed as links and never followed, so nothing outside the cleaned
// folders is touched.
// One folder a reset cleans and how that went.
struct SzpFolderReset
{
    QString path;
    bool existed = false; // there before the reset
    bool cleaned = false; // everything the reset removes in it is gone (removeDir's result)
};

class CzpPreferenceFileRemover final
{
public:
    CzpPreferenceFileRemover() = delete;

    // Whether the editions have anything a reset would remove: a preference or database file,
    // a preview, or a setting besides those a reset writes back.
    static bool hasPreferences(const QList<int> &editions);
    // True when any folder work of any edition succeeded; a missing folder counts as success.
    // folders, when given, receives every folder the reset worked on, in order.
    static bool removePreferences(const QList<int> &editions,
                                  QList<SzpFolderReset> *folders = nullptr);
    static bool removeEditionFiles(int edition, QList<SzpFolderReset> *folders = nullptr);
    static void clearEditionSettings(const QString &editionName);
    // Deletes the files in dirPath whose names begin with namePrefix and contain namePart (an
    // empty argument matches every name), removes every sub-folder whole, and removes dirPath
    // itself when both filters are empty. True when nothing failed.
    static bool
    removeDir(const QString &dirPath, const QString &namePrefix, const QString &namePart);
};
