#include "prefsreset/czppreferencefileremover.h"

bool CzpPreferenceFileRemover::removePreferences(const QList<int> &editions)
{
    Q_UNUSED(editions)
    return false;
}

bool CzpPreferenceFileRemover::removeEditionFiles(int edition)
{
    Q_UNUSED(edition)
    return false;
}

void CzpPreferenceFileRemover::clearEditionSettings(const QString &editionName)
{
    Q_UNUSED(editionName)
}

bool CzpPreferenceFileRemover::removeDir(const QString &dirPath,
                                         const QString &namePrefix,
                                         const QString &namePart)
{
    Q_UNUSED(dirPath)
    Q_UNUSED(namePrefix)
    Q_UNUSED(namePart)
    return false;
}
