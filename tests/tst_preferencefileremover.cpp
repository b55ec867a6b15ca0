/*
 * Exercises CzpPreferenceFileRemover inside folders that a CzpPrefsResetSandbox provides. Each
 * test starts in init, which resets the sandbox and routes every log message into g_logMessages so
 * tests can count and match the traces. cleanup detaches the observer and unlocks whatever a test
 * made undeletable. removeDir is checked on single folders for name filters, protected "FrameSet"
 * names, links and locked entries. removePreferences is checked on whole editions: code 48 covers
 * the Zephane folder and the database folder, code 113 the Vivid folder; the settings stores are
 * checked for the keys each reset keeps, and initTestCase stops everything if the sandbox reports
 * a problem.
 */
#include "base/zplog.h"
#include "locations/zplocations.h"
#include "prefsreset/czppreferencefileremover.h"
#include "tests/helpers/czpprefsresetsandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {
// Every message the remover logs between init and cleanup lands here in order. Tests assert its
// size and wording, and several expect it to stay empty.
QStringList g_logMessages;

// This is the observer handed to zpSetLogObserver; it appends each text unchanged.
void collectLogMessage(const QString &message)
{
    g_logMessages.append(message);
}
} // namespace

class tst_PreferenceFileRemover final : public QObject
{
    Q_OBJECT

public:
    // The sandbox is held by reference, so it must outlive the test object.
    explicit tst_PreferenceFileRemover(CzpPrefsResetSandbox &sandbox)
        : m_sandbox(sandbox)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void removeDir_data();
    void removeDir();
    void removePreferencesCleansFolders_data();
    void removePreferencesCleansFolders();
    void unknownEditionIsRefused_data();
    void unknownEditionIsRefused();
    void undeletableFileFailsWithoutStoppingTheRest_data();
    void undeletableFileFailsWithoutStoppingTheRest();
    void linksInsideAreRemovedNotFollowed();
    void linkedFolderIsNotFollowed();
    void keptSettings_data();
    void keptSettings();
    void emptyEditionNameClearsNoStore();

private:
    void fillEditions(EzpSandboxTree zephane, EzpSandboxTree vivid, EzpSandboxTree database);

    CzpPrefsResetSandbox &m_sandbox;
};

void tst_PreferenceFileRemover::initTestCase()
{
    // checkIsolation returns an empty text when all is well, otherwise the reason. QFAIL in
    // initTestCase stops the whole run before any test can delete files.
    const QString problem = m_sandbox.checkIsolation();
    if (!problem.isEmpty())
        QFAIL(qPrintable(QStringLiteral("refusing to delete anything: ") + problem));
}

void tst_PreferenceFileRemover::init()
{
    // Each test starts from a freshly reset sandbox and an empty message list. The observer is
    // installed afterwards, so only this test's messages are counted.
    m_sandbox.reset();
    g_logMessages.clear();
    zpSetLogObserver(collectLogMessage);
}

void tst_PreferenceFileRemover::cleanup()
{
    // Qt calls cleanup after every test function, failed ones too. The observer is therefore
    // removed and unlockAll runs even when a test stopped early, so nothing stays locked for the
    // next reset.
    zpSetLogObserver(nullptr);
    m_sandbox.unlockAll();
}

void tst_PreferenceFileRemover::fillEditions(EzpSandboxTree zephane,
                                             EzpSandboxTree vivid,
                                             EzpSandboxTree database)
{
    // Each argument picks a ready-made tree, from zpEditionTreeBefore or zpDatabaseTreeBefore, for
    // one of three folders: the Zephane edition, the Vivid edition and the database.
    CzpPrefsResetSandbox::makeTree(m_sandbox.zephaneFolder(), zpEditionTreeBefore(zephane));
    CzpPrefsResetSandbox::makeTree(m_sandbox.vividFolder(), zpEditionTreeBefore(vivid));
    CzpPrefsResetSandbox::makeTree(m_sandbox.databaseFolder(), zpDatabaseTreeBefore(database));
}

// Columns: whether the folder exists, its entries (a trailing "/" marks a folder), the prefix and
// part filters, the expected return, whether the folder remains, and its entries afterwards. With
// a filter, a top-level file goes when its name starts with the prefix and contains the part,
// case-sensitively, and every sub-folder is removed whole. With no filter the folder itself goes.
void tst_PreferenceFileRemover::removeDir_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("namePrefix");
    QTest::addColumn<QString>("namePart");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("folderKept");
    QTest::addColumn<QStringList>("after");

    const QString none;
    const QString xml = QStringLiteral(".xml");
    const QString db = QStringLiteral(".db");

    // ".xml" may match anywhere in the name, so "settings.xml.bak" and ".hidden.xml" go while
    // "OLD.XML" stays by case. "FrameSet1.xml" stays as protected, but "frameset2.xml" goes
    // because the protection is case-sensitive too. A protected file at the top level does not
    // make the result false.
    QTest::addRow("name part, case-sensitive, hidden files too")
        << true
        << QStringList{"settings.xml",
                       "settings.xml.bak",
                       "OLD.XML",
                       "cache.db",
                       "notes.txt",
                       ".hidden.xml",
                       "frameset2.xml",
                       "FrameSet1.xml"}
        << none << xml << true << true
        << QStringList{"FrameSet1.xml", "OLD.XML", "cache.db", "notes.txt"};
    // "cache.dbx" contains ".db" and goes; "a.DB" differs by case and stays.
    QTest::addRow("database name part")
        << true << QStringList{"cache.db", "cache.dbx", "a.DB", "settings.xml", "FrameSet.db"}
        << none << db << true << true << QStringList{"FrameSet.db", "a.DB", "settings.xml"};
    QTest::addRow("sub-folders go whole whatever their files are called")
        << true
        << QStringList{"keep.txt", "sub/a.txt", "sub/deeper/b.bin", ".hiddenDir/c", "empty/"}
        << none << xml << true << true << QStringList{"keep.txt"};
    // A protected file inside a sub-folder stops that sub-folder from going and makes the result
    // false. Its other files are still removed, and nothing is logged.
    QTest::addRow("protected file keeps its sub-folder")
        << true << QStringList{"a.xml", "sub/FrameSet2.txt", "sub/x.xml", "sub/y.txt"} << none
        << xml << false << true << QStringList{"sub/", "sub/FrameSet2.txt"};
    // The prefix must start the name and is case-sensitive, so "XSAC.db" and "sac2.db" stay.
    // "SAC.txt" lacks the part, and "sub" goes whole as in any filtered pass.
    QTest::addRow("prefix and part") << true
                                     << QStringList{"SAC1.db",
                                                    "SAC.db.old",
                                                    "SACtable.dbx",
                                                    "sac2.db",
                                                    "XSAC.db",
                                                    "SAC.txt",
                                                    "other.db",
                                                    "sub/any.txt"}
                                     << QStringLiteral("SAC") << db << true << true
                                     << QStringList{"SAC.txt", "XSAC.db", "other.db", "sac2.db"};
    // Without a filter, hidden entries and nested folders go with the folder.
    QTest::addRow("no filter removes the folder")
        << true << QStringList{"a", "b.xml", ".hidden", "sub/c", "sub/.d/e"} << none << none << true
        << false << QStringList{};
    // Without a filter, a protected top-level file keeps the folder alive with only that file in
    // it, and the result is false.
    QTest::addRow("no filter, protected file keeps the folder")
        << true << QStringList{"FrameSetA", "thumb.jpg", "sub/d"} << none << none << false << true
        << QStringList{"FrameSetA"};
    // An empty folder is deleted when no filter is given but kept when one is; both cases return
    // true.
    QTest::addRow("no filter, empty folder")
        << true << QStringList{} << none << none << true << false << QStringList{};
    QTest::addRow("filter, empty folder")
        << true << QStringList{} << none << xml << true << true << QStringList{};
    // A missing folder counts as success and is not created, with or without a filter.
    QTest::addRow("missing folder, filter")
        << false << QStringList{} << none << xml << true << false << QStringList{};
    QTest::addRow("missing folder, no filter")
        << false << QStringList{} << none << none << true << false << QStringList{};
}

void tst_PreferenceFileRemover::removeDir()
{
    QFETCH(bool, folderExists);
    QFETCH(QStringList, before);
    QFETCH(QString, namePrefix);
    QFETCH(QString, namePart);
    QFETCH(bool, result);
    QFETCH(bool, folderKept);
    QFETCH(QStringList, after);

    // The folder lives under scratch. "beside.xml" next to it matches the ".xml" filter, so its
    // survival shows that removal never reaches beyond the folder.
    const QString folder = m_sandbox.scratch() + QStringLiteral("/folder");
    if (folderExists)
        CzpPrefsResetSandbox::makeTree(folder, before);
    CzpPrefsResetSandbox::writeFile(m_sandbox.scratch() + QStringLiteral("/beside.xml"));

    QCOMPARE(CzpPreferenceFileRemover::removeDir(folder, namePrefix, namePart), result);
    QCOMPARE(QFileInfo::exists(folder), folderKept);
    // listTree of a removed or missing folder is empty. The expected list goes through sorted, so
    // the order in the row does not matter.
    QCOMPARE(CzpPrefsResetSandbox::listTree(folder), CzpPrefsResetSandbox::sorted(after));
    QVERIFY(QFileInfo::exists(m_sandbox.scratch() + QStringLiteral("/beside.xml")));
    QVERIFY(g_logMessages.isEmpty());
}

// Each row gives the edition codes passed, the ready tree for each folder and the expected result.
// In these rows the result is false only when no code is given or every pass of every given
// edition fails. A single pass that succeeds, as in "48, only the database pass succeeds", makes
// the call return true.
void tst_PreferenceFileRemover::removePreferencesCleansFolders_data()
{
    QTest::addColumn<QList<int>>("editions");
    QTest::addColumn<EzpSandboxTree>("zephane");
    QTest::addColumn<EzpSandboxTree>("vivid");
    QTest::addColumn<EzpSandboxTree>("database");
    QTest::addColumn<bool>("result");

    const EzpSandboxTree none = EzpSandboxTree::None;
    const EzpSandboxTree clean = EzpSandboxTree::Cleanable;
    const EzpSandboxTree fails = EzpSandboxTree::EveryPassFails;

    QTest::addRow("48 cleans its folders and the database")
        << QList<int>{48} << clean << clean << clean << true;
    // Only 48 reaches the database folder; the check below expects that folder unchanged for 113.
    QTest::addRow("113 leaves the database alone")
        << QList<int>{113} << clean << clean << clean << true;
    QTest::addRow("both editions") << QList<int>{48, 113} << clean << clean << clean << true;
    // An empty list returns false even though nothing failed.
    QTest::addRow("nothing chosen") << QList<int>{} << clean << clean << clean << false;
    QTest::addRow("missing folders count as success")
        << QList<int>{48, 113} << none << none << none << true;
    QTest::addRow("FrameSet in Previews fails only the third pass")
        << QList<int>{113} << clean << EzpSandboxTree::FrameSetInPreviews << clean << true;
    QTest::addRow("48, only the database pass succeeds")
        << QList<int>{48} << fails << clean << clean << true;
    QTest::addRow("48, every pass fails") << QList<int>{48} << fails << clean << fails << false;
    QTest::addRow("113, every pass fails") << QList<int>{113} << clean << fails << clean << false;
    // A failing edition does not stop the next one, whichever order the codes come in.
    QTest::addRow("48 fails, 113 is still reset")
        << QList<int>{48, 113} << fails << clean << fails << true;
    QTest::addRow("48 succeeds, 113 fails")
        << QList<int>{48, 113} << clean << fails << clean << true;
    QTest::addRow("113 fails, 48 is still reset")
        << QList<int>{113, 48} << clean << fails << clean << true;
    QTest::addRow("both fail") << QList<int>{48, 113} << fails << fails << fails << false;
}

void tst_PreferenceFileRemover::removePreferencesCleansFolders()
{
    QFETCH(QList<int>, editions);
    QFETCH(EzpSandboxTree, zephane);
    QFETCH(EzpSandboxTree, vivid);
    QFETCH(EzpSandboxTree, database);
    QFETCH(bool, result);

    // The trees listed before the call are the expectation for folders that the chosen codes do
    // not cover.
    fillEditions(zephane, vivid, database);
    const QStringList zephaneBefore = CzpPrefsResetSandbox::listTree(m_sandbox.zephaneFolder());
    const QStringList vividBefore = CzpPrefsResetSandbox::listTree(m_sandbox.vividFolder());
    const QStringList databaseBefore = CzpPrefsResetSandbox::listTree(m_sandbox.databaseFolder());

    QCOMPARE(CzpPreferenceFileRemover::removePreferences(editions), result);

    // 48 resets the Zephane folder and the database, and 113 resets the Vivid folder. The expected
    // trees come from zpEditionTreeAfter and zpDatabaseTreeAfter for the same tree kind.
    const bool zephaneReset = editions.contains(48);
    const bool vividReset = editions.contains(113);
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.zephaneFolder()),
             zephaneReset ? CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(zephane))
                          : zephaneBefore);
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.vividFolder()),
             vividReset ? CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(vivid)) : vividBefore);
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.databaseFolder()),
             zephaneReset ? CzpPrefsResetSandbox::sorted(zpDatabaseTreeAfter(database))
                          : databaseBefore);
    // Protected files are kept on purpose, so they are not worth a trace.
    QVERIFY2(g_logMessages.isEmpty(), qPrintable(g_logMessages.join(QLatin1Char('\n'))));
}

void tst_PreferenceFileRemover::unknownEditionIsRefused_data()
{
    QTest::addColumn<int>("edition");

    // These codes must be refused: numbers near or negating 48, and two named codes.
    for (const int edition : {0, 7, 47, -48, int(ColorServer), int(BatchScan)})
        QTest::addRow("%d", edition) << edition;
}

void tst_PreferenceFileRemover::unknownEditionIsRefused()
{
    QFETCH(int, edition);

    // What an unknown code would reach: the application-data folder itself, the folder of its
    // own application where it has one, the editions, the database and the settings.
    CzpPrefsResetSandbox::makeTree(m_sandbox.dataHome(),
                                   {QStringLiteral("Prefs/a.xml"),
                                    QStringLiteral("Prefs/b.db"),
                                    QStringLiteral("Previews/c.jpg"),
                                    QStringLiteral("Documents/letter.xml")});
    // editionDirectory(edition, true) gives the path fragment of the code's own folder under
    // dataHome, or an empty text where there is none. That folder is filled too, so the test shows
    // that a refused code leaves it alone.
    const QString ownFragment = editionDirectory(edition, true);
    if (!ownFragment.isEmpty()) {
        CzpPrefsResetSandbox::makeTree(
            m_sandbox.dataHome() + ownFragment,
            {QStringLiteral("Prefs/d.xml"), QStringLiteral("Previews/e")});
    }
    fillEditions(EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable);
    const QVariantMap zephaneSettings{{QStringLiteral("introVideoShown"), false},
                                      {QStringLiteral("lastFolder"), QStringLiteral("/scans")}};
    // This Zephane 9 store holds keys that a reset of 48 would clear, which proves the settings
    // are left alone as well.
    CzpPrefsResetSandbox::writeStore(QStringLiteral("Zephane 9"), zephaneSettings);
    const QStringList dataBefore = CzpPrefsResetSandbox::listTree(m_sandbox.dataHome());
    const QStringList databaseBefore = CzpPrefsResetSandbox::listTree(m_sandbox.databaseFolder());
    const QStringList configBefore = CzpPrefsResetSandbox::listTree(m_sandbox.configHome());

    QVERIFY(!CzpPreferenceFileRemover::removeEditionFiles(edition));
    QVERIFY(!CzpPreferenceFileRemover::removePreferences({edition}));
    QVERIFY(!CzpPreferenceFileRemover::removePreferences({edition, edition}));

    // Nothing under data, database or config may change, and the Zephane 9 store must read back
    // exactly as written.
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.dataHome()), dataBefore);
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.databaseFolder()), databaseBefore);
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.configHome()), configBefore);
    QCOMPARE(CzpPrefsResetSandbox::readStore(QStringLiteral("Zephane 9")),
             CzpPrefsResetSandbox::asTexts(zephaneSettings));
    // The three refusals above must produce exactly four messages between them.
    QCOMPARE(g_logMessages.size(), 4);
    // Named by the function's signature, then why.
    QVERIFY2(g_logMessages.constFirst().contains(
                 QStringLiteral("CzpPreferenceFileRemover::removeEditionFiles("))
                 && g_logMessages.constFirst().contains(
                     QStringLiteral(") error: edition %1 is not reset").arg(edition)),
             qPrintable(g_logMessages.constFirst()));

    // A refused code does not spoil the result of a known one beside it.
    QVERIFY(CzpPreferenceFileRemover::removePreferences({edition, 113, edition}));
    // The Vivid folder reaches its Cleanable after-tree, so the known code was processed even with
    // refused codes before and after it.
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.vividFolder()),
             CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(EzpSandboxTree::Cleanable)));
}

// Columns: the Prefs tree, the entry to lock and how, Prefs after a ".xml" pass, the entries
// expected in failure messages in order, and the whole Zephane folder after the full reset.
void tst_PreferenceFileRemover::undeletableFileFailsWithoutStoppingTheRest_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<CzpPrefsResetSandbox::Lock>("lock");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<QStringList>("afterReset");

    // In a read-only folder neither the files nor the folder can go. Each file inside gets its own
    // message, while "a.xml" and "z.xml" on either side are still removed.
    QTest::addRow("read-only sub-folder")
        << QStringList{"a.xml", "locked/note.xml", "locked/stuck.txt", "z.xml", "z.db"}
        << QStringLiteral("locked") << CzpPrefsResetSandbox::Lock::Folder
        << QStringList{"locked/", "locked/note.xml", "locked/stuck.txt", "z.db"}
        << QStringList{"locked/note.xml", "locked/stuck.txt"}
        << QStringList{
               "Prefs/", "Prefs/locked/", "Prefs/locked/note.xml", "Prefs/locked/stuck.txt"};
    // "m.xml.db" matches ".xml" and sits between "a.xml" and "z.xml" by name; it is the only
    // failure.
    QTest::addRow("locked file between others")
        << QStringList{"a.xml", "m.xml.db", "z.xml", "z.db"} << QStringLiteral("m.xml.db")
        << CzpPrefsResetSandbox::Lock::File << QStringList{"m.xml.db", "z.db"}
        << QStringList{"m.xml.db"} << QStringList{"Prefs/", "Prefs/m.xml.db"};
}

void tst_PreferenceFileRemover::undeletableFileFailsWithoutStoppingTheRest()
{
    QFETCH(QStringList, before);
    QFETCH(QString, locked);
    QFETCH(CzpPrefsResetSandbox::Lock, lock);
    QFETCH(QStringList, after);
    QFETCH(QStringList, failed);
    QFETCH(QStringList, afterReset);

    // Prefs sits in the Zephane folder beside a Previews folder, and Vivid gets a Cleanable tree,
    // ready for the full reset later.
    const QString prefs = m_sandbox.zephaneFolder() + QStringLiteral("/Prefs");
    CzpPrefsResetSandbox::makeTree(prefs, before);
    CzpPrefsResetSandbox::makeTree(m_sandbox.zephaneFolder(), {QStringLiteral("Previews/p.jpg")});
    CzpPrefsResetSandbox::makeTree(m_sandbox.vividFolder(),
                                   zpEditionTreeBefore(EzpSandboxTree::Cleanable));
    // makeUndeletable returns an empty text on success, otherwise the reason. When no entry can be
    // locked here, the test is skipped rather than failed.
    const QString problem = m_sandbox.makeUndeletable(prefs + QLatin1Char('/') + locked, lock);
    if (!problem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no undeletable file can be made here: ") + problem));

    QVERIFY(!CzpPreferenceFileRemover::removeDir(prefs, QString(), QStringLiteral(".xml")));
    // The entries after the failure were still processed.
    QCOMPARE(CzpPrefsResetSandbox::listTree(prefs), CzpPrefsResetSandbox::sorted(after));
    // One message per entry that could not be removed, in the order given by failed.
    QCOMPARE(g_logMessages.size(), failed.size());
    for (int i = 0; i < failed.size(); ++i) {
        // The pattern accepts the signature with or without "static " and with or without a space
        // before "&". It then requires the full path of the failed entry, escaped so that its
        // characters match literally.
        const QRegularExpression trace(
            QStringLiteral(
                "^(static )?bool CzpPreferenceFileRemover::removeDir\\(const QString ?&, "
                "const QString ?&, const QString ?&\\) error: %1 could not be "
                "removed\\.$")
                .arg(QRegularExpression::escape(prefs + QLatin1Char('/') + failed.at(i))));
        QVERIFY2(trace.match(g_logMessages.at(i)).hasMatch(), qPrintable(g_logMessages.at(i)));
    }

    // The whole reset goes on past the failure: the other passes of the edition and the next
    // edition are done, and the result is still a success.
    QVERIFY(CzpPreferenceFileRemover::removePreferences({48, 113}));
    // After the reset only the locked entries and the folders holding them remain in the Zephane
    // folder. Previews, its picture and "z.db" are gone.
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.zephaneFolder()),
             CzpPrefsResetSandbox::sorted(afterReset));
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.vividFolder()),
             CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(EzpSandboxTree::Cleanable)));

    // With every other pass failing too, the locked entry decides the result.
    CzpPrefsResetSandbox::makeTree(m_sandbox.zephaneFolder(),
                                   {QStringLiteral("Previews/FrameSetA")});
    // The Previews entry is protected and the database tree fails every pass. Together with the
    // locked Prefs entry, no pass of 48 succeeds and the call returns false.
    CzpPrefsResetSandbox::makeTree(m_sandbox.databaseFolder(),
                                   zpDatabaseTreeBefore(EzpSandboxTree::EveryPassFails));
    QVERIFY(!CzpPreferenceFileRemover::removePreferences({48}));
}

void tst_PreferenceFileRemover::linksInsideAreRemovedNotFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("creating symbolic links needs extra rights on Windows");
#endif
    // Targets outside the cleaned folders, and one inside the edition but above the folder.
    const QString outside = m_sandbox.scratch() + QStringLiteral("/outside");
    CzpPrefsResetSandbox::makeTree(outside,
                                   {QStringLiteral("target.xml"),
                                    QStringLiteral("dir/inner.xml"),
                                    QStringLiteral("dir/sub/deep.db")});
    CzpPrefsResetSandbox::makeTree(
        m_sandbox.zephaneFolder(),
        {QStringLiteral("LogFile.txt"), QStringLiteral("Prefs/real.xml")});
    const QString prefs = m_sandbox.zephaneFolder() + QStringLiteral("/Prefs");
    const QString previews = m_sandbox.zephaneFolder() + QStringLiteral("/Previews");
    QVERIFY(QDir().mkpath(previews));
    // Each link is created at link and points to target. The targets are a folder and a file
    // outside, a missing path, and, for Previews, the edition folder that holds it.
    const struct
    {
        QString target;
        QString link;
    } links[] = {
        {outside + QStringLiteral("/dir"), prefs + QStringLiteral("/linkToDir")},
        {outside + QStringLiteral("/target.xml"), prefs + QStringLiteral("/linkToFile.xml")},
        {outside + QStringLiteral("/target.xml"), prefs + QStringLiteral("/linkToFile.txt")},
        {outside + QStringLiteral("/target.xml"), prefs + QStringLiteral("/FrameSetLink.xml")},
        {m_sandbox.scratch() + QStringLiteral("/nowhere"), prefs + QStringLiteral("/dangling.xml")},
        {outside + QStringLiteral("/dir"), previews + QStringLiteral("/linkToDir")},
        {m_sandbox.zephaneFolder(), previews + QStringLiteral("/edition")},
        {m_sandbox.scratch() + QStringLiteral("/nowhere"), previews + QStringLiteral("/dangling")},
    };
    // A failure to create a link names the link that could not be made.
    for (const auto &link : links)
        QVERIFY2(QFile::link(link.target, link.link), qPrintable(link.link));
    const QStringList outsideBefore = CzpPrefsResetSandbox::listTree(outside);

    QVERIFY(CzpPreferenceFileRemover::removeDir(prefs, QString(), QStringLiteral(".xml")));
    // Links go by their own names: the folder link as a sub-folder, the file links by the
    // filter and the protection; none of them is entered.
    QCOMPARE(CzpPrefsResetSandbox::listTree(prefs),
             CzpPrefsResetSandbox::sorted(
                 {QStringLiteral("FrameSetLink.xml@"), QStringLiteral("linkToFile.txt@")}));
    // The outside tree is unchanged, so no link was entered, although "linkToDir" points at a
    // folder holding ".xml" and ".db" files.
    QCOMPARE(CzpPrefsResetSandbox::listTree(outside), outsideBefore);

    // Previews holds a link back to the whole edition folder. Removing Previews without a filter
    // deletes only the link, so "LogFile.txt" and Prefs survive; the dangling link goes as well.
    QVERIFY(CzpPreferenceFileRemover::removeDir(previews, QString(), QString()));
    QVERIFY(!QFileInfo::exists(previews));
    QCOMPARE(CzpPrefsResetSandbox::listTree(outside), outsideBefore);
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.zephaneFolder()),
             CzpPrefsResetSandbox::sorted({QStringLiteral("LogFile.txt"),
                                           QStringLiteral("Prefs/"),
                                           QStringLiteral("Prefs/FrameSetLink.xml@"),
                                           QStringLiteral("Prefs/linkToFile.txt@")}));
    // No messages: links inside a cleaned folder are ordinary entries, unlike a cleaned folder
    // that is itself a link.
    QVERIFY(g_logMessages.isEmpty());
}

void tst_PreferenceFileRemover::linkedFolderIsNotFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("creating symbolic links needs extra rights on Windows");
#endif
    const QString outside = m_sandbox.scratch() + QStringLiteral("/outside");
    CzpPrefsResetSandbox::makeTree(outside,
                                   {QStringLiteral("a.xml"),
                                    QStringLiteral("b.db"),
                                    QStringLiteral("SAC1.db"),
                                    QStringLiteral("sub/c.jpg")});
    const QStringList outsideBefore = CzpPrefsResetSandbox::listTree(outside);
    QVERIFY(QDir().mkpath(m_sandbox.vividFolder()));
    // Only the parent of the database folder is created, because the link takes the database
    // folder's place.
    QVERIFY(QDir().mkpath(QFileInfo(m_sandbox.databaseFolder()).absolutePath()));
    const QString vividPrefs = m_sandbox.vividFolder() + QStringLiteral("/Prefs");
    const QString vividPreviews = m_sandbox.vividFolder() + QStringLiteral("/Previews");
    // The Vivid Prefs and Previews folders and the database folder are all links to the same
    // outside tree.
    QVERIFY(QFile::link(outside, vividPrefs));
    QVERIFY(QFile::link(outside, vividPreviews));
    QVERIFY(QFile::link(outside, m_sandbox.databaseFolder()));

    // Filtered passes cannot clean through a link and say so; the whole-folder pass removes the
    // link, as it would have removed the folder.
    QVERIFY(!CzpPreferenceFileRemover::removeDir(vividPrefs, QString(), QStringLiteral(".xml")));
    // A trailing slash does not hide the link; this call fails and logs as well.
    QVERIFY(!CzpPreferenceFileRemover::removeDir(
        vividPrefs + QLatin1Char('/'), QString(), QStringLiteral(".db")));
    QVERIFY(CzpPreferenceFileRemover::removeDir(vividPreviews, QString(), QString()));
    // Only the Previews link went; listTree marks the remaining Prefs link with "@".
    QCOMPARE(CzpPrefsResetSandbox::listTree(m_sandbox.vividFolder()),
             QStringList{QStringLiteral("Prefs@")});
    QCOMPARE(CzpPrefsResetSandbox::listTree(outside), outsideBefore);
    // Two messages, one per filtered call; the whole-folder pass on Previews writes none.
    QCOMPARE(g_logMessages.size(), 2);
    QVERIFY(g_logMessages.constFirst().endsWith(
        QStringLiteral(" error: %1 is a link and was not followed.").arg(vividPrefs)));

    // The full reset returns true, leaves the outside tree untouched and keeps the database link
    // in place.
    QVERIFY(CzpPreferenceFileRemover::removePreferences({48, 113}));
    QCOMPARE(CzpPrefsResetSandbox::listTree(outside), outsideBefore);
    QVERIFY(QFileInfo(m_sandbox.databaseFolder()).isSymLink());
}

// Rows give the Zephane 9 and Zephane Vivid 9 stores before and after removePreferences. For 48,
// introVideoShown survives only when true, together with UseVulkan, which is written as true when
// absent; a false or missing intro drops both. A present zpDesignFlag is kept and migrationDone is
// then written as true. Every other key goes.
void tst_PreferenceFileRemover::keptSettings_data()
{
    QTest::addColumn<QList<int>>("editions");
    QTest::addColumn<QVariantMap>("zephaneBefore");
    QTest::addColumn<QVariantMap>("vividBefore");
    QTest::addColumn<QVariantMap>("zephaneAfter");
    QTest::addColumn<QVariantMap>("vividAfter");

    const QString intro = QStringLiteral("introVideoShown");
    const QString vulkan = QStringLiteral("UseVulkan");
    const QString design = QStringLiteral("zpDesignFlag");
    const QString migration = QStringLiteral("migrationDone");
    const QString folder = QStringLiteral("General/lastFolder");
    const QString scanner = QStringLiteral("Scanner/model");
    const QVariantMap vividOwn{{scanner, QStringLiteral("V850")}, {QStringLiteral("dpi"), 2400}};

    QTest::addRow("48: shown intro keeps the intro and Vulkan")
        << QList<int>{48}
        << QVariantMap{{intro, true}, {vulkan, false}, {folder, QStringLiteral("/scans")}}
        << vividOwn << QVariantMap{{intro, true}, {vulkan, false}} << vividOwn;
    QTest::addRow("48: Vulkan missing is kept as true")
        << QList<int>{48} << QVariantMap{{intro, true}, {folder, QStringLiteral("/scans")}}
        << vividOwn << QVariantMap{{intro, true}, {vulkan, true}} << vividOwn;
    QTest::addRow("48: intro missing empties the store")
        << QList<int>{48} << QVariantMap{{vulkan, false}, {folder, QStringLiteral("/scans")}}
        << vividOwn << QVariantMap{} << vividOwn;
    QTest::addRow("48: intro not shown empties the store")
        << QList<int>{48} << QVariantMap{{intro, false}, {vulkan, false}} << vividOwn
        << QVariantMap{} << vividOwn;
    QTest::addRow("48: design flag kept, migration marked done")
        << QList<int>{48}
        << QVariantMap{{design, false}, {migration, false}, {folder, QStringLiteral("/scans")}}
        << vividOwn << QVariantMap{{design, false}, {migration, true}} << vividOwn;
    QTest::addRow("48: all four kept")
        << QList<int>{48}
        << QVariantMap{{intro, true},
                       {vulkan, true},
                       {design, true},
                       {folder, QStringLiteral("/x")}}
        << vividOwn << QVariantMap{{intro, true}, {vulkan, true}, {design, true}, {migration, true}}
        << vividOwn;
    // For 113 only Vivid's own zpDesignFlag is kept, with migrationDone set to true. The Zephane 9
    // store is not touched, including keys a 48 reset would drop.
    QTest::addRow("113: own design flag kept, Zephane 9 written back unchanged")
        << QList<int>{113}
        << QVariantMap{{intro, true}, {vulkan, false}, {folder, QStringLiteral("/scans")}}
        << QVariantMap{{design, false}, {scanner, QStringLiteral("V850")}}
        << QVariantMap{{intro, true}, {vulkan, false}, {folder, QStringLiteral("/scans")}}
        << QVariantMap{{design, false}, {migration, true}};
    // A flag found only in Zephane 9 does not carry over, so Vivid's store ends empty.
    QTest::addRow("113: design flag of Zephane 9 is not Vivid's")
        << QList<int>{113} << QVariantMap{{design, true}} << vividOwn << QVariantMap{{design, true}}
        << QVariantMap{};
    // Each reset works on its own store only, so running both gives the union of the
    // single-edition outcomes.
    QTest::addRow("both editions in a row")
        << QList<int>{48, 113}
        << QVariantMap{{intro, true},
                       {vulkan, false},
                       {design, true},
                       {folder, QStringLiteral("/x")}}
        << QVariantMap{{design, false}, {migration, false}, {scanner, QStringLiteral("V850")}}
        << QVariantMap{{intro, true}, {vulkan, false}, {design, true}, {migration, true}}
        << QVariantMap{{design, false}, {migration, true}};
    QTest::addRow("both editions, nothing kept")
        << QList<int>{48, 113} << QVariantMap{{folder, QStringLiteral("/x")}} << vividOwn
        << QVariantMap{} << QVariantMap{};
    // Reversing the order of the codes gives the same stores.
    QTest::addRow("Vivid first, then Zephane 9")
        << QList<int>{113, 48} << QVariantMap{{intro, true}, {vulkan, false}}
        << QVariantMap{{design, true}} << QVariantMap{{intro, true}, {vulkan, false}}
        << QVariantMap{{design, true}, {migration, true}};
}

void tst_PreferenceFileRemover::keptSettings()
{
    QFETCH(QList<int>, editions);
    QFETCH(QVariantMap, zephaneBefore);
    QFETCH(QVariantMap, vividBefore);
    QFETCH(QVariantMap, zephaneAfter);
    QFETCH(QVariantMap, vividAfter);

    // Stores are named by application: 48 works on "Zephane 9" and 113 on "Zephane Vivid 9".
    const QString zephane = QStringLiteral("Zephane 9");
    const QString vivid = QStringLiteral("Zephane Vivid 9");
    CzpPrefsResetSandbox::writeStore(zephane, zephaneBefore);
    CzpPrefsResetSandbox::writeStore(vivid, vividBefore);
    // Stores of the same organisation that no reset may touch.
    const QVariantMap otherStore{{QStringLiteral("introVideoShown"), true},
                                 {QStringLiteral("zpDesignFlag"), false}};
    CzpPrefsResetSandbox::writeStore(QStringLiteral("Zephane 8"), otherStore);
    const QVariantMap sharedStore{{QStringLiteral("licenceServer"), QStringLiteral("lic1")}};
    // An empty application name writes the store shared by the whole organisation.
    CzpPrefsResetSandbox::writeStore(QString(), sharedStore);

    // The return value is not checked here; only the stores are compared.
    CzpPreferenceFileRemover::removePreferences(editions);

    QCOMPARE(CzpPrefsResetSandbox::readStore(zephane), CzpPrefsResetSandbox::asTexts(zephaneAfter));
    QCOMPARE(CzpPrefsResetSandbox::readStore(vivid), CzpPrefsResetSandbox::asTexts(vividAfter));
    QCOMPARE(CzpPrefsResetSandbox::readStore(QStringLiteral("Zephane 8")),
             CzpPrefsResetSandbox::asTexts(otherStore));
    QCOMPARE(CzpPrefsResetSandbox::readStore(QString()),
             CzpPrefsResetSandbox::asTexts(sharedStore));
}

void tst_PreferenceFileRemover::emptyEditionNameClearsNoStore()
{
    // An empty application name would address the store the whole organisation shares.
    const QVariantMap sharedStore{{QStringLiteral("licenceServer"), QStringLiteral("lic1")},
                                  {QStringLiteral("zpDesignFlag"), true}};
    CzpPrefsResetSandbox::writeStore(QString(), sharedStore);

    // The call must leave the shared store as it was, flag included, and write exactly one
    // message.
    CzpPreferenceFileRemover::clearEditionSettings(QString());

    QCOMPARE(CzpPrefsResetSandbox::readStore(QString()),
             CzpPrefsResetSandbox::asTexts(sharedStore));
    QCOMPARE(g_logMessages.size(), 1);
}

// The moc include below is required because the Q_OBJECT class is declared in this .cpp.
ZP_PREFSRESET_TEST_MAIN(tst_PreferenceFileRemover)
#include "tst_preferencefileremover.moc"
