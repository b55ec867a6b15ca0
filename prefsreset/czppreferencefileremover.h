#pragma once

#include <QList>
#include <QString>

// Puts the family's applications back to their default preferences.
class CzpPreferenceFileRemover final
{
public:
    CzpPreferenceFileRemover() = delete;

    static bool removePreferences(const QList<int> &editions);
    static bool removeEditionFiles(int edition);
    static void clearEditionSettings(const QString &editionName);
    static bool removeDir(const QString &dirPath, const QString &namePrefix, const QString &namePart);
};
