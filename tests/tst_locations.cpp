/*
 * Checks where the program keeps its data on a Unix desktop, using a fake home whose environment
 * variables all point into a temporary folder. initTestCase builds the machine-wide folders and a
 * translated user-dirs.dirs once. init restores the full environment before every test and data
 * row, so a row may change or remove variables freely. Expected paths are written with
 * placeholders, and expand swaps in the fake home's real paths just before each comparison against
 * dataLocation, stripLocationPrefix or editionDirectory.
 */
#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"
#include "tests/helpers/czpfakehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// The folders of the editions on Linux, where the user's XDG folders stand in for the Windows
// known folders. Every XDG variable points into a temporary folder, so the expectations are
// fixed paths and nothing of the real home is touched.
class tst_Locations final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any test, and builds the files every later test reads; a failed check here
    // stops the whole run.
    void initTestCase();
    // QTest calls this before each test function and again before each data row, so variables a
    // row changes never carry over to the next row.
    void init();

    // Rows give a raw kind number, the generation flag and the expected location with
    // placeholders.
    void locationOfEveryKind_data();
    void locationOfEveryKind();
    // Each row changes one variable, then checks the path used once that variable cannot be used
    // as it is.
    void baseFolderFallbacks_data();
    void baseFolderFallbacks();
    // Checks that the working folder is created when it is missing, is closed to group and others,
    // and is reused when it already exists.
    void workingFolderIsCreatedPrivate();
    // Rows set TEMP, TMPDIR and XDG_RUNTIME_DIR in different combinations to show which one picks
    // the working folder's parent.
    void workingFolderFollowsTheTemporaryFolder_data();
    void workingFolderFollowsTheTemporaryFolder();

    // Covers the case rules of the location prefix, its position, repeats and too-short input.
    void stripLocationPrefix_data();
    void stripLocationPrefix();
    // Covers each known edition number in both generations, plus unknown numbers that must give an
    // empty string.
    void editionDirectory_data();
    void editionDirectory();

private:
    // Takes the pattern by value because it edits and returns its own copy.
    QString expand(QString pattern) const;
    // Shared by init only; rows then change the environment on top of it.
    void setFixtureEnvironment();

    // Owns the temporary root and reports every path the expectations are built from.
    CzpFakeHome m_home;
};

void tst_Locations::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The names must match the two entries that setFixtureEnvironment puts into XDG_DATA_DIRS.
    for (const char *folder : {"system one", "system2"})
        QVERIFY(QDir(m_home.root()).mkpath(QString::fromLatin1(folder)));

    // The user's own names for the special folders, as a desktop in another language has them.
    QFile userDirs(m_home.configHome() + QStringLiteral("/user-dirs.dirs"));
    // The file goes under the fake config home, where the code under test looks for the user's
    // folder names.
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    // The values keep a literal $HOME, so the rows for kinds 0 to 2 show that the code under test
    // replaces it with the home folder.
    userDirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                   "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                   "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // Closing flushes the file, so the content is on disk before any test reads it.
    userDirs.close();
}

void tst_Locations::init()
{
    setFixtureEnvironment();
}

void tst_Locations::setFixtureEnvironment()
{
    // The rows change the variables; every test starts from the whole fake home again. Two
    // machine-wide data folders, one with a space and a trailing slash, as the list allows.
    m_home.pointEnvironment();
    // The first entry is written as "system one/", with a trailing slash. CommonAppData still
    // expects m_home.path("system one"), so the code under test must drop that slash.
    const QString base = m_home.root();
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(base + QStringLiteral("/system one/:") + base
                              + QStringLiteral("/system2")));
}

// {HOME} and {ROOT} both give the fake root: {HOME} marks paths under the home and {ROOT} marks
// other fixture folders. No placeholder occurs inside another, so the order of the replacements
// does not matter.
QString tst_Locations::expand(QString pattern) const
{
    pattern.replace(QStringLiteral("{HOME}"), m_home.root());
    pattern.replace(QStringLiteral("{APPDATA}"), m_home.dataHome());
    pattern.replace(QStringLiteral("{PROGRAMDATA}"), m_home.path(QStringLiteral("system one")));
    pattern.replace(QStringLiteral("{TEMP}"), m_home.temp());
    pattern.replace(QStringLiteral("{TMPDIR}"), m_home.tmpDir());
    pattern.replace(QStringLiteral("{ROOT}"), m_home.root());
    return pattern;
}

void tst_Locations::locationOfEveryKind_data()
{
    QTest::addColumn<uint>("kind");
    QTest::addColumn<bool>("version9");
    QTest::addColumn<QString>("expected");

    // The kinds by their numbers, not by enumerator: the numbers are the interface, and a
    // renumbered enumerator must not go unnoticed.
    const QString zp9 = QStringLiteral("/Halvern Rarodav/Zephane 9");
    const QString zp8 = QStringLiteral("/Halvern Rarodav/Zephane 8");
    const QString colorServer = QStringLiteral("/Halvern Rarodav/Zephane 9 Color Server");
    // Rows are kept in a table so that the tag, kind and expectation of each row stay side by
    // side.
    const struct
    {
        const char *tag;
        uint kind;
        bool version9;
        QString expected;
    } rows[] = {
        {"0 Documents", 0, true, QStringLiteral("file:{HOME}/Dokumente")},
        {"1 Desktop", 1, true, QStringLiteral("file:{HOME}/Schreibtisch")},
        {"2 Pictures", 2, true, QStringLiteral("file:{HOME}/Bilder")},
        {"3 IT8ReferenceFiles",
         3,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/IT8 Reference Files")},
        {"4 FilmData",
         4,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/Film Types")},
        {"5 CommonAppData", 5, true, QStringLiteral("file:{PROGRAMDATA}")},
        {"6 UserPrefs", 6, true, QStringLiteral("file:{APPDATA}") + zp9 + QStringLiteral("/Prefs")},
        {"7 UserPreviews",
         7,
         true,
         QStringLiteral("file:{APPDATA}") + zp9 + QStringLiteral("/Previews")},
        {"8 UserProfiles",
         8,
         true,
         QStringLiteral("file:{APPDATA}") + zp9 + QStringLiteral("/Profiles")},
        {"9 CommonPrefs",
         9,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/Prefs")},
        {"10 Database",
         10,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/Database")},
        {"11 TempWork", 11, true, QStringLiteral("file:{TEMP}/Halvern Rarodav")},
        {"12 Images",
         12,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/Images")},
        {"13 UserEdition", 13, true, QStringLiteral("file:{APPDATA}") + zp9},
        {"14 ThirdPartyLicenses",
         14,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/3rdLicenses")},
        {"15 Jobs",
         15,
         true,
         QStringLiteral("file:{APPDATA}") + zp9 + QStringLiteral("/Prefs/Jobs")},
        {"16 DialogPresets",
         16,
         true,
         QStringLiteral("file:{APPDATA}") + zp9 + QStringLiteral("/Prefs/PersistentDialogPresets")},
        {"17 UserEditionPrefs",
         17,
         true,
         QStringLiteral("file:{APPDATA}") + zp9 + QStringLiteral("/Prefs")},
        {"18 ServerHotFolders",
         18,
         true,
         QStringLiteral("file:{APPDATA}") + colorServer + QStringLiteral("/Prefs/HotFolders")},
        {"19 ServerFilterSettings",
         19,
         true,
         QStringLiteral("file:{APPDATA}") + colorServer + QStringLiteral("/Prefs/FilterSettings")},
        {"20 UserAppData", 20, true, QStringLiteral("file:{APPDATA}")},
        {"21 AIModels",
         21,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/AIModels")},
        {"22 Sounds",
         22,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/Sounds")},
        {"23 Drivers",
         23,
         true,
         QStringLiteral("file:{PROGRAMDATA}") + zp9 + QStringLiteral("/Drivers")},

        // The generation picks the root; folders without a root do not depend on it.
        {"6 UserPrefs 8",
         6,
         false,
         QStringLiteral("file:{APPDATA}") + zp8 + QStringLiteral("/Prefs")},
        {"17 UserEditionPrefs 8",
         17,
         false,
         QStringLiteral("file:{APPDATA}") + zp8 + QStringLiteral("/Prefs")},
        {"10 Database 8",
         10,
         false,
         QStringLiteral("file:{PROGRAMDATA}") + zp8 + QStringLiteral("/Database")},
        {"16 DialogPresets 8",
         16,
         false,
         QStringLiteral("file:{APPDATA}") + zp8 + QStringLiteral("/Prefs/PersistentDialogPresets")},
        {"20 UserAppData 8", 20, false, QStringLiteral("file:{APPDATA}")},
        {"11 TempWork 8", 11, false, QStringLiteral("file:{TEMP}/Halvern Rarodav")},
        {"1 Desktop 8", 1, false, QStringLiteral("file:{HOME}/Schreibtisch")},
        // The colour server's folders stay with generation 9 whatever is asked for.
        {"18 ServerHotFolders 8",
         18,
         false,
         QStringLiteral("file:{APPDATA}") + colorServer + QStringLiteral("/Prefs/HotFolders")},
        {"19 ServerFilterSettings 8",
         19,
         false,
         QStringLiteral("file:{APPDATA}") + colorServer + QStringLiteral("/Prefs/FilterSettings")},

        {"first unknown kind", 24, true, QStringLiteral("file:")},
        {"far unknown kind", 1000, false, QStringLiteral("file:")},
    };
    // The tags double as readable names in QTest's output, so they must stay unique.
    for (const auto &row : rows)
        QTest::newRow(row.tag) << row.kind << row.version9 << row.expected;
}

void tst_Locations::locationOfEveryKind()
{
    QFETCH(uint, kind);
    QFETCH(bool, version9);
    QFETCH(QString, expected);

    // The cast also accepts 24 and 1000, numbers without a kind in these rows. For them the
    // expected result is the bare "file:" prefix with an empty path.
    QCOMPARE(dataLocation(EzpLocationKind(kind), version9), expand(expected));
}

void tst_Locations::baseFolderFallbacks_data()
{
    QTest::addColumn<QByteArray>("variable");
    // The marker is a sentinel, so an empty QByteArray can still mean "set but empty".
    QTest::addColumn<QByteArray>("value"); // "{UNSET}" removes the variable
    QTest::addColumn<uint>("kind");
    QTest::addColumn<QString>("expected");

    // With no XDG_DATA_HOME, the user data folder falls back to .local/share under the home.
    QTest::newRow("no XDG_DATA_HOME")
        << QByteArray("XDG_DATA_HOME") << QByteArray("{UNSET}") << uint(UserAppData)
        << QStringLiteral("file:{HOME}/.local/share");
    // With no XDG_DATA_DIRS, the machine-wide folder becomes /usr/local/share.
    QTest::newRow("no XDG_DATA_DIRS")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("{UNSET}") << uint(CommonAppData)
        << QStringLiteral("file:/usr/local/share");
    // An empty list is treated like a missing one, and the edition root and subfolder still follow
    // it.
    QTest::newRow("empty XDG_DATA_DIRS")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("") << uint(Database)
        << QStringLiteral("file:/usr/local/share/Halvern Rarodav/Zephane 9/Database");
    // "share" is a relative entry and is skipped. The next entry ends in a slash, yet the expected
    // path has no doubled slash.
    QTest::newRow("relative XDG_DATA_DIRS entry skipped")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("share:{ROOT}/system2/") << uint(CommonPrefs)
        << QStringLiteral("file:{ROOT}/system2/Halvern Rarodav/Zephane 9/Prefs");
    // The config home points at a folder that does not exist, so there are no translated names and
    // the English Pictures folder is used.
    QTest::newRow("no user-dirs entry")
        << QByteArray("XDG_CONFIG_HOME") << QByteArray("{ROOT}/no config") << uint(Pictures)
        << QStringLiteral("file:{HOME}/Pictures");
}

void tst_Locations::baseFolderFallbacks()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(uint, kind);
    QFETCH(QString, expected);

    // Placeholders inside the value are expanded as well, so {ROOT} lands in the fake root.
    if (value == "{UNSET}")
        qunsetenv(variable.constData());
    else
        qputenv(variable.constData(), QFile::encodeName(expand(QString::fromUtf8(value))));

    // These rows check base folders only, so the generation is fixed at 9.
    QCOMPARE(dataLocation(EzpLocationKind(kind), true), expand(expected));
}

void tst_Locations::workingFolderIsCreatedPrivate()
{
    // The folder is deleted first, so the call below must create it itself.
    const QString folder = m_home.workingFolder();
    QDir(folder).removeRecursively();

    const QString location = dataLocation(TempWork, true);
    // m_home.workingFolder() is taken as the single source of the expected path.
    QCOMPARE(location, QStringLiteral("file:") + folder);
    const QFileInfo created(folder);
    QVERIFY(created.isDir());
    // The mask keeps only the group and other bits; comparing it with empty permissions means the
    // folder is open to its owner only.
    QCOMPARE(created.permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());

    // A folder that exists already is simply used again.
    QFile marker(folder + QStringLiteral("/marker"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The second call must return the same location and leave the marker in place, so the existing
    // folder is neither replaced nor emptied.
    QCOMPARE(dataLocation(TempWork, true), location);
    QVERIFY(marker.exists());
}

void tst_Locations::workingFolderFollowsTheTemporaryFolder_data()
{
    // "{UNSET}" removes the variable.
    QTest::addColumn<QByteArray>("temp");
    QTest::addColumn<QByteArray>("tmpdir");
    QTest::addColumn<QByteArray>("runtime");
    QTest::addColumn<QString>("expected");

    const QByteArray unset("{UNSET}");
    const QByteArray runtime("{ROOT}/run/user");
    // TEMP takes priority even though TMPDIR is set as well.
    QTest::newRow("TEMP set") << QByteArray("{ROOT}/other temp") << QByteArray("{TMPDIR}")
                              << runtime << QStringLiteral("{ROOT}/other temp/Halvern Rarodav");
    // Backslashes in TEMP become forward slashes in the result.
    QTest::newRow("TEMP with backslashes")
        << QByteArray("{ROOT}\\win\\temp") << QByteArray("{TMPDIR}") << runtime
        << QStringLiteral("{ROOT}/win/temp/Halvern Rarodav");
    // An empty TEMP is skipped just like a missing one, and TMPDIR is used instead.
    QTest::newRow("TEMP empty") << QByteArray("") << QByteArray("{TMPDIR}") << runtime
                                << QStringLiteral("{TMPDIR}/Halvern Rarodav");
    QTest::newRow("TEMP unset") << unset << QByteArray("{TMPDIR}") << runtime
                                << QStringLiteral("{TMPDIR}/Halvern Rarodav");
    // The folder a missing TMPDIR names is created, with the working folder inside it.
    QTest::newRow("TMPDIR missing") << unset << QByteArray("{ROOT}/not yet/tmp") << runtime
                                    << QStringLiteral("{ROOT}/not yet/tmp/Halvern Rarodav");
#ifdef Q_OS_UNIX
    // With both TEMP and TMPDIR gone, the runtime folder is the last variable still consulted.
    QTest::newRow("only XDG_RUNTIME_DIR")
        << unset << unset << runtime << QStringLiteral("{ROOT}/run/user/Halvern Rarodav");
    // With nothing set, every user gets a folder of their own in /tmp: whoever came first
    // would otherwise own the one shared folder and lock everyone else out of sending.
    QTest::newRow("nothing set") << unset << unset << unset
                                 << QStringLiteral("/tmp/Halvern Rarodav-%1").arg(::getuid());
#endif
}

void tst_Locations::workingFolderFollowsTheTemporaryFolder()
{
    QFETCH(QByteArray, temp);
    QFETCH(QByteArray, tmpdir);
    QFETCH(QByteArray, runtime);
    QFETCH(QString, expected);

    // Uses the same sentinel rule as baseFolderFallbacks, and applies it to each of the three
    // variables.
    const auto set = [this](const char *name, const QByteArray &value) {
        if (value == "{UNSET}")
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(expand(QString::fromUtf8(value))));
    };
    set("TEMP", temp);
    set("TMPDIR", tmpdir);
    set("XDG_RUNTIME_DIR", runtime);

    const QString folder = expand(expected);
    // Checked before the call, so the cleanup below removes only a folder that this call created.
    const bool existed = QFileInfo::exists(folder);
    QCOMPARE(dataLocation(TempWork, true), QStringLiteral("file:") + folder);
    QVERIFY(QFileInfo(folder).isDir());
    // Beyond existing, the folder must pass zpIsPrivateFolder from the platform header.
    QVERIFY(zpIsPrivateFolder(folder));
    // Only a folder outside the test's own root is tidied away; it was empty when made.
    if (!existed && !folder.startsWith(m_home.root()))
        QDir().rmdir(folder);
}

void tst_Locations::stripLocationPrefix_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("expected");

    // Both "file:" and "scnr:" are stripped. Nothing after the prefix is inspected, so a
    // Windows-style path comes back unchanged.
    QTest::newRow("file") << QStringLiteral("file:C:/x") << QStringLiteral("C:/x");
    QTest::newRow("scanner") << QStringLiteral("scnr:abc") << QStringLiteral("abc");
    // A prefix with nothing after it gives an empty QString.
    QTest::newRow("prefix alone") << QStringLiteral("file:") << QString();
    // Matching is case-sensitive.
    QTest::newRow("upper case kept") << QStringLiteral("FILE:C:/x") << QStringLiteral("FILE:C:/x");
    QTest::newRow("no prefix") << QStringLiteral("C:/x") << QStringLiteral("C:/x");
    QTest::newRow("prefix not at start")
        << QStringLiteral("/a/file:b") << QStringLiteral("/a/file:b");
    QTest::newRow("shorter than a prefix") << QStringLiteral("file") << QStringLiteral("file");
    // Exactly one prefix is removed, even when a second one follows.
    QTest::newRow("only the first prefix")
        << QStringLiteral("file:file:/x") << QStringLiteral("file:/x");
}

void tst_Locations::stripLocationPrefix()
{
    QFETCH(QString, location);
    QFETCH(QString, expected);

    // The leading :: selects the free function rather than the slot with the same name.
    QCOMPARE(::stripLocationPrefix(location), expected);
}

void tst_Locations::editionDirectory_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("version9");
    QTest::addColumn<QString>("expected");

    // The rows pair 48 with Standard, 113 with Vivid, 118 with the colour server and 199 with
    // batch scanning. Each edition's name follows the generation's root folder.
    QTest::newRow("Standard 9") << 48 << true << QStringLiteral("/Halvern Rarodav/Zephane 9");
    QTest::newRow("Standard 8") << 48 << false << QStringLiteral("/Halvern Rarodav/Zephane 8");
    QTest::newRow("Vivid 9") << 113 << true << QStringLiteral("/Halvern Rarodav/Zephane 9 Vivid");
    QTest::newRow("Vivid 8") << 113 << false << QStringLiteral("/Halvern Rarodav/Zephane 8 Vivid");
    QTest::newRow("colour server 9")
        << 118 << true << QStringLiteral("/Halvern Rarodav/Zephane 9 Color Server");
    QTest::newRow("colour server 8")
        << 118 << false << QStringLiteral("/Halvern Rarodav/Zephane 8 Color Server");
    QTest::newRow("batch scanning 9")
        << 199 << true << QStringLiteral("/Halvern Rarodav/Zephane 9 Batch Scan");
    QTest::newRow("batch scanning 8")
        << 199 << false << QStringLiteral("/Halvern Rarodav/Zephane 8 Batch Scan");
    // Any other number, including zero and negatives, gives an empty QString and no root folder.
    QTest::newRow("unknown 7") << 7 << true << QString();
    QTest::newRow("unknown 0") << 0 << false << QString();
    QTest::newRow("unknown negative") << -48 << true << QString();
}

void tst_Locations::editionDirectory()
{
    QFETCH(int, edition);
    QFETCH(bool, version9);
    QFETCH(QString, expected);

    // The leading :: is needed for the same reason as in stripLocationPrefix.
    QCOMPARE(::editionDirectory(edition, version9), expected);
}

// Builds a main with a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_Locations)
#include "tst_locations.moc"
