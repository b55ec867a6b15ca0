/*
 * Checks how the "&os=", architecture and "&version=" query fragments of the service URL are
 * built. Data rows feed osQueryFragment hand-made version records, product-version strings and
 * architecture suffixes, then compare the text it returns. QTest::ignoreMessage requires the one
 * info line that each call writes. zpArchitectureSuffix maps CPU names to "_32" or "_64". The
 * overloads that take no arguments are checked against the machine running the test.
 */
#include "locations/zpplatforminfo.h"

#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>

// The operating-system and release fragments of the service URL. Records of Windows and
// macOS are built by hand, since the toolkit only reports the system the test runs on.
class tst_PlatformInfo final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void osFragmentOfRecord_data();
    void osFragmentOfRecord();
    void architectureSuffix_data();
    void architectureSuffix();
    void osFragmentOfThisSystem();
    void versionFragment();
};

// Each row holds the platform name, the version record, the product-version string, the
// architecture suffix, the info line expected in the log and the fragment expected back. The
// fragment joins the platform, "major.minor", an underscore and the suffix, so a "_64" suffix
// shows as "__64".
void tst_PlatformInfo::osFragmentOfRecord_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QOperatingSystemVersion>("version");
    QTest::addColumn<QString>("productVersion");
    QTest::addColumn<QString>("architecture");
    QTest::addColumn<QString>("expectedLog");
    QTest::addColumn<QString>("expected");

    using OS = QOperatingSystemVersion;
    const QString win = QStringLiteral("Win");
    const QString linuxName = QStringLiteral("Linux");
    const QString bits64 = QStringLiteral("_64");

    // Windows 10 and 11 both report 10.0; only the build tells them apart.
    QTest::newRow("Windows 11") << win << OS(OS::Windows, 10, 0, 22621) << QString() << bits64
                                << QStringLiteral("OSInfos: major=10 minor=0 micro=22621")
                                << QStringLiteral("&os=Win10.0__64");
    QTest::newRow("Windows 10") << win << OS(OS::Windows, 10, 0, 19045) << QString() << bits64
                                << QStringLiteral("OSInfos: major=10 minor=0 micro=19045")
                                << QStringLiteral("&os=Win10.0__64");
    QTest::newRow("Windows 8.1") << win << OS(OS::Windows, 6, 3, 9600) << QString() << bits64
                                 << QStringLiteral("OSInfos: major=6 minor=3 micro=9600")
                                 << QStringLiteral("&os=Win6.3__64");
    QTest::newRow("Windows 7") << win << OS(OS::Windows, 6, 1, 7601) << QString() << bits64
                               << QStringLiteral("OSInfos: major=6 minor=1 micro=7601")
                               << QStringLiteral("&os=Win6.1__64");
    // Only the major and minor parts of the record reach the fragment, so 13.4.1 gives "Mac13.4".
    QTest::newRow("macOS 13.4") << QStringLiteral("Mac") << OS(OS::MacOS, 13, 4, 1)
                                << QStringLiteral("13.4.1") << bits64
                                << QStringLiteral("OSInfos: major=13 minor=4 micro=1")
                                << QStringLiteral("&os=Mac13.4__64");

    // Without numbers in the record the product version gives the release; the log still
    // shows what the toolkit reported.
    const OS unknown(OS::Unknown, -1, -1, -1);
    // The log repeats the record's raw numbers, -1 included, even when the release comes from the
    // product version.
    const QString unknownLog = QStringLiteral("OSInfos: major=-1 minor=-1 micro=-1");
    // "12" has no minor part, so the minor becomes 0 and the fragment reads "Linux12.0".
    QTest::newRow("Linux, major only") << linuxName << unknown << QStringLiteral("12") << bits64
                                       << unknownLog << QStringLiteral("&os=Linux12.0__64");
    // The parts are read as numbers, so "22.04" gives 22.4 rather than 22.04.
    QTest::newRow("Linux, major and minor")
        << linuxName << unknown << QStringLiteral("22.04") << bits64 << unknownLog
        << QStringLiteral("&os=Linux22.4__64");
    // Only the first two parts count: "9.3.1" gives 9.3.
    QTest::newRow("Linux, three parts") << linuxName << unknown << QStringLiteral("9.3.1") << bits64
                                        << unknownLog << QStringLiteral("&os=Linux9.3__64");
    // A product version that yields no number falls back to 0.0, and so does an empty one in the
    // next row.
    QTest::newRow("Linux, no number") << linuxName << unknown << QStringLiteral("unknown") << bits64
                                      << unknownLog << QStringLiteral("&os=Linux0.0__64");
    QTest::newRow("Linux, empty") << linuxName << unknown << QString() << bits64 << unknownLog
                                  << QStringLiteral("&os=Linux0.0__64");
    // The suffix is passed through as given, so "_32" ends the fragment as "__32".
    QTest::newRow("Linux, 32 bits")
        << linuxName << unknown << QStringLiteral("12") << QStringLiteral("_32") << unknownLog
        << QStringLiteral("&os=Linux12.0__32");
    // A known major in the record wins over the product version. Major 5 with minor -1 gives
    // "Linux5.0", although the product version says 7.1.
    QTest::newRow("record without minor")
        << linuxName << OS(OS::Unknown, 5) << QStringLiteral("7.1") << bits64
        << QStringLiteral("OSInfos: major=5 minor=-1 micro=-1")
        << QStringLiteral("&os=Linux5.0__64");
}

void tst_PlatformInfo::osFragmentOfRecord()
{
    QFETCH(QString, platform);
    QFETCH(QOperatingSystemVersion, version);
    QFETCH(QString, productVersion);
    QFETCH(QString, architecture);
    QFETCH(QString, expectedLog);
    QFETCH(QString, expected);

    // ignoreMessage hides the info line, and the test fails if the call does not write exactly
    // this line.
    QTest::ignoreMessage(QtInfoMsg, expectedLog.toUtf8().constData());
    QCOMPARE(osQueryFragment(platform, version, productVersion, architecture), expected);
}

void tst_PlatformInfo::architectureSuffix_data()
{
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("expected");

    const QString bits64 = QStringLiteral("_64");
    const QString bits32 = QStringLiteral("_32");
    // These names are expected to count as 64-bit, including "s390x" and "sparcv9", which contain
    // no "64".
    for (const char *cpu : {"x86_64",
                            "arm64",
                            "ia64",
                            "mips64",
                            "power64",
                            "riscv64",
                            "s390x",
                            "sparcv9",
                            "loongarch64"})
        QTest::newRow(cpu) << QString::fromLatin1(cpu) << bits64;
    // Every other name, "unknown" included, is expected to give "_32".
    for (const char *cpu : {"i386", "arm", "mips", "power", "riscv32", "sparc", "unknown"})
        QTest::newRow(cpu) << QString::fromLatin1(cpu) << bits32;
}

void tst_PlatformInfo::architectureSuffix()
{
    QFETCH(QString, cpu);
    QFETCH(QString, expected);

    QCOMPARE(::zpArchitectureSuffix(cpu), expected);
}

void tst_PlatformInfo::osFragmentOfThisSystem()
{
    // The expected log line is built from the same QOperatingSystemVersion::current() values that
    // the call reports.
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    const QByteArray log = QStringLiteral("OSInfos: major=%1 minor=%2 micro=%3")
                               .arg(current.majorVersion())
                               .arg(current.minorVersion())
                               .arg(current.microVersion())
                               .toUtf8();

    // One message per call, and the same answer every time.
    QTest::ignoreMessage(QtInfoMsg, log.constData());
    QTest::ignoreMessage(QtInfoMsg, log.constData());
    const QString first = osQueryFragment();
    QCOMPARE(osQueryFragment(), first);

#if defined(Q_OS_LINUX)
    // On Linux the fragment must read "&os=Linux<n>.<n>" followed by "__64" or "__32". The
    // captured major is compared with the first dot-separated part of QSysInfo::productVersion(),
    // clamped at 0 like the fallback in the data rows.
    const QRegularExpression format(QStringLiteral("^&os=Linux(\\d+)\\.(\\d+)__(64|32)$"));
    const QRegularExpressionMatch match = format.match(first);
    QVERIFY2(match.hasMatch(), qPrintable(first));
    QCOMPARE(match.captured(1).toInt(),
             qMax(0, QSysInfo::productVersion().section(QLatin1Char('.'), 0, 0).toInt()));
    QCOMPARE(match.captured(3),
             QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"))
                 ? QStringLiteral("64")
                 : QStringLiteral("32"));
#elif defined(Q_OS_WIN)
    // On Windows only the platform prefix and the 64-bit suffix are fixed, because the release
    // numbers depend on the machine.
    QVERIFY2(first.startsWith(QLatin1String("&os=Win")) && first.endsWith(QLatin1String("__64")),
             qPrintable(first));
#endif
}

void tst_PlatformInfo::versionFragment()
{
    // versionQueryFragment takes no input, so the expected release text is written out here and
    // must follow the application's version.
    QCOMPARE(versionQueryFragment(), QStringLiteral("&version=9.1.7"));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication with no GUI. The moc include below is
// required because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_PlatformInfo)
#include "tst_platforminfo.moc"
