#pragma once

#include <QOperatingSystemVersion>
#include <QString>

// How the request describes the operating system and the tool's release to the service.
QString osQueryFragment();
QString versionQueryFragment();

// The operating-system fragment for a given version record, so records of other systems can
// be checked anywhere. productVersion (as QSysInfo::productVersion() gives it) stands in for a
// record without numbers, as on Linux. Emits the "OSInfos" log message with the record's own
// numbers.
QString osQueryFragment(const QString &platformName,
                        const QOperatingSystemVersion &version,
                        const QString &productVersion,
                        const QString &architecture);

// "_64" for a 64-bit processor architecture as QSysInfo::currentCpuArchitecture() names it,
// "_32" otherwise.
QString zpArchitectureSuffix(const QString &cpuArchitecture);
