#include "locations/zpplatforminfo.h"

QString osQueryFragment()
{
    return QStringLiteral("&os=");
}

QString versionQueryFragment()
{
    return QStringLiteral("&version=%1.%2.%3")
        .arg(SUPPORTCOURIER_VERSION_MAJOR)
        .arg(SUPPORTCOURIER_VERSION_MINOR)
        .arg(SUPPORTCOURIER_VERSION_PATCH);
}
