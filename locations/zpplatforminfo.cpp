/*
 * Builds the query-string fragments that tell the service the operating system and the tool's
 * release. The public osQueryFragment() reads the current version once and passes it, with a
 * platform name and an architecture suffix, to the overload that turns the record into the "&os="
 * fragment. versionQueryFragment() formats the build's version macros the same way.
 */
#include "locations/zpplatforminfo.h"

#include <QDebug>
#include <QStringList>
#include <QSysInfo>

QString osQueryFragment(const QString &platformName,
                        const QOperatingSystemVersion &version,
                        const QString &productVersion,
                        const QString &architecture)
{
    // Logged as the record gives them, before the fallback below, so an unknown part shows as -1.
    qInfo().noquote() << QStringLiteral("OSInfos: major=%1 minor=%2 micro=%3")
                             .arg(version.majorVersion())
                             .arg(version.minorVersion())
                             .arg(version.microVersion());

    int major = version.majorVersion();
    int minor = version.minorVersion();
    // The toolkit knows version numbers of Windows and macOS only; elsewhere the product
    // version ("12", "22.04") tells the release, a missing part counting as 0.
    if (major < 0) {
        const QStringList parts = productVersion.split(QLatin1Char('.'));
        // Example: "22.04" gives major 22 and minor 4; a missing or non-numeric part converts to
        // 0, and a negative one is raised to 0.
        major = qMax(0, parts.value(0).toInt());
        minor = qMax(0, parts.value(1).toInt());
    }
    if (minor < 0)
        minor = 0;

    return QStringLiteral("&os=%1%2.%3_%4")
        .arg(platformName)
        .arg(major)
        .arg(minor)
        .arg(architecture);
}

QString zpArchitectureSuffix(const QString &cpuArchitecture)
{
    // "x86_64", "arm64" and "ppc64le" contain "64"; s390x and sparcv9 are 64-bit names without it.
    const bool is64Bit = cpuArchitecture.contains(QLatin1String("64"))
                         || cpuArchitecture == QLatin1String("s390x")
                         || cpuArchitecture == QLatin1String("sparcv9");
    return is64Bit ? QStringLiteral("_64") : QStringLiteral("_32");
}

QString osQueryFragment()
{
    // Determined once; the system does not change while the tool runs.
    static const QOperatingSystemVersion version = QOperatingSystemVersion::current();
#if defined(Q_OS_WIN)
    return osQueryFragment(QStringLiteral("Win"), version, QString(), QStringLiteral("_64"));
#elif defined(Q_OS_MACOS)
    return osQueryFragment(QStringLiteral("Mac"),
                           version,
                           QSysInfo::productVersion(),
                           zpArchitectureSuffix(QSysInfo::currentCpuArchitecture()));
#else
    return osQueryFragment(QStringLiteral("Linux"),
                           version,
                           QSysInfo::productVersion(),
                           zpArchitectureSuffix(QSysInfo::currentCpuArchitecture()));
#endif
}

QString versionQueryFragment()
{
    return QStringLiteral("&version=%1.%2.%3")
        .arg(SUPPORTCOURIER_VERSION_MAJOR)
        .arg(SUPPORTCOURIER_VERSION_MINOR)
        .arg(SUPPORTCOURIER_VERSION_PATCH);
}
