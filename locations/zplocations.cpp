#include "locations/zplocations.h"

QString dataLocation(EzpLocationKind kind, bool version9)
{
    Q_UNUSED(kind)
    Q_UNUSED(version9)
    return QStringLiteral("file:");
}

QString stripLocationPrefix(const QString &location)
{
    if (location.startsWith(QLatin1String("file:")) || location.startsWith(QLatin1String("scnr:")))
        return location.mid(5);
    return location;
}

QString editionDirectory(int edition, bool version9)
{
    Q_UNUSED(edition)
    Q_UNUSED(version9)
    return QString();
}
