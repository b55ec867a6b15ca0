/*
 * Tests how files are gathered for a support request. collectLogFiles and collectPreferenceFiles
 * read one edition's folder below the application-data folder, and
 * CzpOnlineSupportDialog::collectSupportFiles bundles their results into a fixed list of groups.
 * Each test first builds files and folders with createEntries in a fake home that init makes new
 * for it. It then compares each SzpFileGroup's file names, in order, together with its archive
 * prefix and folder. The data-driven tests take their entries and expected names from the rows of
 * their _data functions, so each row runs on an empty home.
 */
#include "locations/zplocations.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpfakehome.h"
#include "transmit/zpfilecollection.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// Which log and preference files a request gathers, in which order and under which archive
// folder. Each test fills the application-data folder ($XDG_DATA_HOME) of a fresh fake home.
class tst_FileCollection final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void logGroup_data();
    void logGroup();
    void preferenceGroup_data();
    void preferenceGroup();
    void supportFilesOfBothEditions();
    void supportFilesOfOneEdition();

private:
    // Creates the entries below the fake application-data folder; a path ending in "/" is
    // a folder.
    void createEntries(const QStringList &paths);
    // Reduces a group to its files' base names, kept in the group's order, so a comparison checks
    // the order as well as which files were chosen.
    static QStringList names(const SzpFileGroup &group);

    // Held by pointer so that init can destroy one fake home before it constructs the next.
    std::unique_ptr<CzpFakeHome> m_home;
};

namespace {
// Folder of one edition, relative to the data home; the trailing '/' lets "zp9 + name" form a path
// inside it, while zp9 alone would be created as a folder by createEntries.
const QString zp9 = QStringLiteral("Halvern Rarodav/Zephane 9/");
// The other edition's folder, used to check that a collector for one edition does not pick up the
// other's files.
const QString vivid9 = QStringLiteral("Halvern Rarodav/Zephane 9 Vivid/");
} // namespace

void tst_FileCollection::init()
{
    m_home.reset(); // the earlier home gives the variables back before the next takes them
    m_home = std::make_unique<CzpFakeHome>();
    QVERIFY(m_home->isValid());
    // Confirms that the program's application-data location, after stripLocationPrefix, is this
    // fake home, so the collectors read only what the test created.
    QCOMPARE(stripLocationPrefix(dataLocation(UserAppData, true)), m_home->dataHome());
}

void tst_FileCollection::createEntries(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Entries are relative to the data home, so a test never writes outside the fake home.
        const QString full = m_home->dataHome() + QLatin1Char('/') + path;
        // A trailing '/' marks a folder: it is created, possibly empty, and no file is written.
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(full));
            continue;
        }
        // Creates the parent folders first, so an entry several levels deep such as "sub/deep.txt"
        // needs no separate folder entry.
        QVERIFY(QDir().mkpath(QFileInfo(full).path()));
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file holds its own relative path, so no file is empty.
        file.write(path.toUtf8());
    }
}

QStringList tst_FileCollection::names(const SzpFileGroup &group)
{
    QStringList result;
    for (const QFileInfo &info : group.files)
        result.append(info.fileName());
    return result;
}

void tst_FileCollection::logGroup_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    const QString prev = zp9 + QStringLiteral("PrevLogFiles/");
    const QString current = zp9 + QStringLiteral("LogFile.txt");

    // The current log comes after the earlier ones even when its name would sort between them.
    QTest::newRow("earlier logs by name, current last")
        << QStringList{prev + QStringLiteral("b.txt"), prev + QStringLiteral("A.txt"), current}
        << QStringList{
               QStringLiteral("A.txt"), QStringLiteral("b.txt"), QStringLiteral("LogFile.txt")};
    QTest::newRow("current log alone")
        << QStringList{current} << QStringList{QStringLiteral("LogFile.txt")};
    QTest::newRow("earlier logs alone") << QStringList{prev + QStringLiteral("2023-04-01.txt")}
                                        << QStringList{QStringLiteral("2023-04-01.txt")};
    // Only files directly inside PrevLogFiles whose names end in ".txt" in any case are taken;
    // "crash.log" and "a.txt.gz" do not match, and "sub/deep.txt" lies one level too deep.
    QTest::newRow("pattern without regard to case, other names left out")
        << QStringList{prev + QStringLiteral("c.TXT"),
                       prev + QStringLiteral("B.Txt"),
                       prev + QStringLiteral("crash.log"),
                       prev + QStringLiteral("a.txt.gz"),
                       prev + QStringLiteral("sub/deep.txt")}
        << QStringList{QStringLiteral("B.Txt"), QStringLiteral("c.TXT")};
    // A file whose name starts with '.' is left out even though it matches the pattern.
    QTest::newRow("hidden entries left out")
        << QStringList{prev + QStringLiteral(".hidden.txt"), prev + QStringLiteral("seen.txt")}
        << QStringList{QStringLiteral("seen.txt")};
    // A folder named "old.txt" is listed like a file, since its name matches the pattern.
    QTest::newRow("folder named like a log")
        << QStringList{prev + QStringLiteral("old.txt/"), prev + QStringLiteral("z.txt"), current}
        << QStringList{
               QStringLiteral("old.txt"), QStringLiteral("z.txt"), QStringLiteral("LogFile.txt")};
    // The Standard collector ignores the Vivid edition's log, so the result is empty rather than
    // borrowed from the other folder.
    QTest::newRow("current log only in the other edition")
        << QStringList{vivid9 + QStringLiteral("LogFile.txt")} << QStringList{};
    QTest::newRow("nothing installed") << QStringList{} << QStringList{};
}

void tst_FileCollection::logGroup()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    createEntries(entries);

    // The prefix is handed through unchanged, while the archive folder is always "LogFiles" for
    // logs.
    const SzpFileGroup group
        = collectLogFiles(editionDirectory(Standard, true), QStringLiteral("ZP9/"));

    QCOMPARE(names(group), expected);
    QCOMPARE(group.prefix, QStringLiteral("ZP9/"));
    QCOMPARE(group.folder, QStringLiteral("LogFiles"));
    // Every gathered file has to lie below the fake home; the file path is printed when one does
    // not.
    for (const QFileInfo &info : group.files)
        QVERIFY2(info.absoluteFilePath().startsWith(m_home->dataHome()),
                 qPrintable(info.filePath()));
}

void tst_FileCollection::preferenceGroup_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    const QString prefs = vivid9 + QStringLiteral("Prefs/");

    // Only names ending in ".xml" or ".xml.bak" are taken; ".old" and ".txt" files stay behind.
    QTest::newRow("preference files and their backups only")
        << QStringList{prefs + QStringLiteral("view.xml"),
                       prefs + QStringLiteral("view.xml.bak"),
                       prefs + QStringLiteral("view.xml.old"),
                       prefs + QStringLiteral("notes.txt")}
        << QStringList{QStringLiteral("view.xml"), QStringLiteral("view.xml.bak")};
    // Both patterns end up in one sorted list rather than one list per pattern, so "b.xml.bak"
    // sits between "b.xml" and "c.xml".
    QTest::newRow("one sorted list for both patterns")
        << QStringList{prefs + QStringLiteral("b.xml.bak"),
                       prefs + QStringLiteral("c.xml"),
                       prefs + QStringLiteral("A.XML"),
                       prefs + QStringLiteral("b.xml")}
        << QStringList{QStringLiteral("A.XML"),
                       QStringLiteral("b.xml"),
                       QStringLiteral("b.xml.bak"),
                       QStringLiteral("c.xml")};
    // Hidden files and files in subfolders such as "Jobs" are not gathered.
    QTest::newRow("hidden files and subfolder contents left out")
        << QStringList{prefs + QStringLiteral(".session.xml"),
                       prefs + QStringLiteral("Jobs/job.xml"),
                       prefs + QStringLiteral("main.xml")}
        << QStringList{QStringLiteral("main.xml")};
    // With no Prefs folder at all, the group is empty instead of failing.
    QTest::newRow("no preference folder")
        << QStringList{vivid9 + QStringLiteral("LogFile.txt")} << QStringList{};
}

void tst_FileCollection::preferenceGroup()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    createEntries(entries);

    // The edition directory chooses which edition's Prefs folder is read; the prefix and the
    // folder "Preferences" come with the group.
    const SzpFileGroup group
        = collectPreferenceFiles(editionDirectory(Vivid, true), QStringLiteral("Vivid9/"));

    QCOMPARE(names(group), expected);
    QCOMPARE(group.prefix, QStringLiteral("Vivid9/"));
    QCOMPARE(group.folder, QStringLiteral("Preferences"));
}

void tst_FileCollection::supportFilesOfBothEditions()
{
    // The generation-8 log sits next to both editions and must turn up in no group.
    createEntries({zp9 + QStringLiteral("LogFile.txt"),
                   zp9 + QStringLiteral("PrevLogFiles/old.txt"),
                   zp9 + QStringLiteral("Prefs/view.xml"),
                   vivid9 + QStringLiteral("LogFile.txt"),
                   vivid9 + QStringLiteral("Prefs/vivid.xml.bak"),
                   // Generation 8 is not the tool's business.
                   QStringLiteral("Halvern Rarodav/Zephane 8/LogFile.txt")});

    CzpOnlineSupportDialog dialog;
    const QList<SzpFileGroup> groups = dialog.collectSupportFiles();

    // The groups come in a fixed order: logs of each edition, preferences of each edition, then
    // the screenshot group.
    QCOMPARE(groups.size(), 5);
    const struct
    {
        QString prefix;
        QString folder;
        QStringList names;
    } expected[] = {
        {QStringLiteral("ZP9/"),
         QStringLiteral("LogFiles"),
         {QStringLiteral("old.txt"), QStringLiteral("LogFile.txt")}},
        {QStringLiteral("Vivid9/"), QStringLiteral("LogFiles"), {QStringLiteral("LogFile.txt")}},
        {QStringLiteral("ZP9/"), QStringLiteral("Preferences"), {QStringLiteral("view.xml")}},
        {QStringLiteral("Vivid9/"),
         QStringLiteral("Preferences"),
         {QStringLiteral("vivid.xml.bak")}},
        // No screenshot chosen: the group is empty through and through.
        {QString(), QString(), {}},
    };
    // Compares each group in turn, so a group showing up in the wrong place fails even when its
    // contents are right.
    for (int i = 0; i < groups.size(); ++i) {
        QCOMPARE(groups.at(i).prefix, expected[i].prefix);
        QCOMPARE(groups.at(i).folder, expected[i].folder);
        QCOMPARE(names(groups.at(i)), expected[i].names);
    }
    // The Vivid log group must hold that edition's own "LogFile.txt", checked by full path,
    // because both editions use the same file name.
    QCOMPARE(groups.at(1).files.first().absoluteFilePath(),
             m_home->dataHome() + QLatin1Char('/') + vivid9 + QStringLiteral("LogFile.txt"));
}

void tst_FileCollection::supportFilesOfOneEdition()
{
    // Only one edition has files: two earlier logs out of order and the current log.
    createEntries({zp9 + QStringLiteral("PrevLogFiles/b.txt"),
                   zp9 + QStringLiteral("PrevLogFiles/A.txt"),
                   zp9 + QStringLiteral("LogFile.txt")});

    CzpOnlineSupportDialog dialog;
    const QList<SzpFileGroup> groups = dialog.collectSupportFiles();

    // Even with a single edition installed, the list still has five groups.
    QCOMPARE(groups.size(), 5);
    QCOMPARE(names(groups.at(0)),
             (QStringList{
                 QStringLiteral("A.txt"), QStringLiteral("b.txt"), QStringLiteral("LogFile.txt")}));
    // The missing edition's groups keep their place, prefix and folder.
    for (int i : {1, 2, 3})
        QVERIFY(groups.at(i).files.isEmpty());
    // An empty group still carries its edition's prefix and folder, so its place in the list stays
    // meaningful.
    QCOMPARE(groups.at(1).prefix, QStringLiteral("Vivid9/"));
    QCOMPARE(groups.at(1).folder, QStringLiteral("LogFiles"));
    QCOMPARE(groups.at(3).prefix, QStringLiteral("Vivid9/"));
    QCOMPARE(groups.at(3).folder, QStringLiteral("Preferences"));
}

QTEST_MAIN(tst_FileCollection)
#include "tst_filecollection.moc"
