#include "transmit/zpfilecollection.h"

SzpFileGroup collectLogFiles(const QString &editionFragment, const QString &prefix)
{
    Q_UNUSED(editionFragment)
    return SzpFileGroup{prefix, {}, QStringLiteral("LogFiles")};
}

SzpFileGroup collectPreferenceFiles(const QString &editionFragment, const QString &prefix)
{
    Q_UNUSED(editionFragment)
    return SzpFileGroup{prefix, {}, QStringLiteral("Preferences")};
}
