/*
 * Qt Test suite for the preferences reset dialog, run against a sandbox of folders and settings
 * stores. Before each row, init resets the sandbox and fill builds the "before" trees and stores.
 * A row then snapshots them and runs the dialog modally through exec() or the support dialog's
 * button. A ModalDriver picks a radio button and either continues or leaves. The row then compares
 * the result text and the new snapshot with what that choice should leave. MarkingTranslator
 * prefixes only the texts asked for under the expected context, so translation contexts are
 * checked too, and cleanup waits until every window is gone.
 */
#include "prefsreset/czpprefsdeletedialog.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpprefsresetsandbox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSpacerItem>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <functional>

namespace {

// Context under which the form's own texts must be looked up; form() also checks that the dialog's
// object name is this same string.
const char *const formContext = "CzpPrefsDeleteWidget";
// Context under which the result messages shown after Continue must be looked up.
const char *const dialogContext = "CzpPrefsDeleteDialog";

// Translates exactly the given (context, source text) pairs into "xx:" + source text, so a
// text shows up translated only when it was asked for under the right context.
class MarkingTranslator final : public QTranslator
{
public:
    // Each pair is stored as one key "context|source", e.g. ("CzpPrefsDeleteWidget", "Cancel")
    // becomes "CzpPrefsDeleteWidget|Cancel", so a source text matches only together with its
    // context.
    explicit MarkingTranslator(const QList<QPair<const char *, QString>> &known)
    {
        for (const auto &entry : known)
            m_known.insert(QString::fromLatin1(entry.first) + QLatin1Char('|') + entry.second);
    }

    // Returns "xx:" plus the source for a known key and an empty string otherwise; an empty result
    // counts as "not translated", so unknown texts keep their source wording and the missing
    // prefix shows up in comparisons.
    QString translate(const char *context,
                      const char *sourceText,
                      const char *disambiguation,
                      int n) const override
    {
        // Disambiguation and plural count are ignored, so only context and source text decide a
        // match.
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        if (m_known.contains(QString::fromLatin1(context) + QLatin1Char('|') + source))
            return QStringLiteral("xx:") + source;
        return QString();
    }

    // Having loaded no translation file, the translator would otherwise report itself as empty.
    bool isEmpty() const override { return false; }

private:
    // Keys built as in the constructor, "context|source".
    QSet<QString> m_known;
};

// Acts on the reset dialog as soon as it is the active modal window. A dialog that never turns
// up is rejected after a while, so a broken test fails instead of hanging.
class ModalDriver final : public QObject
{
public:
    // Polling starts at once every 10 ms, so the driver must be created before exec() or the
    // button click that opens the dialog; the timer then fires inside the dialog's own event loop.
    explicit ModalDriver(std::function<void(CzpPrefsDeleteDialog *)> action)
        : m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(10);
    }

    // True only once the action has run; a dialog closed by the timeout leaves it false, which the
    // tests check.
    bool ran() const { return m_ran; }

private:
    // Waits until the active modal widget is the reset dialog and its native window is exposed, so
    // simulated input goes to a shown window.
    void poll()
    {
        auto *dialog = qobject_cast<CzpPrefsDeleteDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed()) {
            // Stopping before the action keeps the action to a single run.
            m_timer.stop();
            m_ran = true;
            m_action(dialog);
            return;
        }
        // 1000 polls at 10 ms is roughly ten seconds at the least, after which whatever modal
        // dialog is active is rejected so exec() returns.
        if (++m_polls > 1000) {
            m_timer.stop();
            // The rejected dialog need not be the reset dialog; either way ran() stays false.
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
        }
    }

    std::function<void(CzpPrefsDeleteDialog *)> m_action;
    QTimer m_timer;
    int m_polls = 0;
    bool m_ran = false;
};

// Clicks the centre of the style's radio click rectangle, the area QRadioButton accepts as a hit,
// rather than the widget centre, which may fall outside it.
void clickRadioButton(QRadioButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect clickRect
        = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickRect.center());
}

// Chooses a radio button by object name (none for an empty name) and presses Continue.
void chooseAndContinue(CzpPrefsDeleteDialog *dialog, const QString &choice)
{
    // An empty choice clicks nothing and keeps the selection the dialog opened with.
    if (!choice.isEmpty()) {
        auto *radio = dialog->findChild<QRadioButton *>(choice);
        QVERIFY(radio);
        clickRadioButton(radio);
        // Confirms the click landed and changed the selection before Continue is pressed.
        QVERIFY(radio->isChecked());
    }
    auto *continueButton = dialog->findChild<QPushButton *>(QStringLiteral("continuePushButton"));
    QVERIFY(continueButton);
    QTest::mouseClick(continueButton, Qt::LeftButton);
}

// The three ways of closing the dialog without pressing Continue.
enum class Leave { CancelButton, Escape, CloseButton };

// Dismisses the dialog in the chosen way; every way is expected to reject it.
void leave(CzpPrefsDeleteDialog *dialog, Leave how)
{
    switch (how) {
    case Leave::CancelButton:
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelPushButton")),
                          Qt::LeftButton);
        break;
    case Leave::Escape:
        // Where the user's key press lands: the focused button, which passes it on.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        break;
    case Leave::CloseButton:
        // The same spontaneous close request the title bar's button produces.
        dialog->windowHandle()->close();
        break;
    }
}

// Top-level widgets still shown; cleanup waits for this list to empty so a window left open cannot
// become the active modal widget seen by the next row.
QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> visible;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        if (widget->isVisible())
            visible.append(widget);
    }
    return visible;
}

} // namespace

// Registers Leave so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Leave)

class tst_PrefsDeleteDialog final : public QObject
{
    Q_OBJECT

public:
    // Keeps a reference to the sandbox, which therefore has to outlive the test object.
    explicit tst_PrefsDeleteDialog(CzpPrefsResetSandbox &sandbox)
        : m_sandbox(sandbox)
    {}

private Q_SLOTS:
    // Runs once before all tests; a failure here stops the run before any row can delete files.
    void initTestCase();
    // Restores the sandbox before each row, so rows do not see each other's files.
    void init();
    // Unlocks anything a row made undeletable, then waits for every window to close.
    void cleanup();

    void form();
    void continueResets_data();
    void continueResets();
    void secondResetFindsNothing_data();
    void secondResetFindsNothing();
    void leavingTouchesNothing_data();
    void leavingTouchesNothing();
    void supportDialogShowsResult_data();
    void supportDialogShowsResult();

private:
    // Listings of the three folders and the contents of the two settings stores as key to text
    // maps.
    struct Snapshot
    {
        QStringList zephane;
        QStringList vivid;
        QStringList database;
        QMap<QString, QString> zephaneSettings;
        QMap<QString, QString> vividSettings;
    };

    // Builds the three "before" trees of the given kinds and writes both settings stores.
    void fill(EzpSandboxTree zephane, EzpSandboxTree vivid, EzpSandboxTree database);
    // Captures the current state of all three folders and both stores.
    Snapshot snapshot() const;
    // Nothing of the folders and stores changed.
    static void compareSnapshots(const Snapshot &now, const Snapshot &before)
    {
        QCOMPARE(now.zephane, before.zephane);
        QCOMPARE(now.vivid, before.vivid);
        QCOMPARE(now.database, before.database);
        QCOMPARE(now.zephaneSettings, before.zephaneSettings);
        QCOMPARE(now.vividSettings, before.vividSettings);
    }

    // Shared sandbox that owns the folders every row writes and checks.
    CzpPrefsResetSandbox &m_sandbox;
};

void tst_PrefsDeleteDialog::initTestCase()
{
    const QString problem = m_sandbox.checkIsolation();
    if (!problem.isEmpty())
        QFAIL(qPrintable(QStringLiteral("refusing to delete anything: ") + problem));
}

void tst_PrefsDeleteDialog::init()
{
    m_sandbox.reset();
}

void tst_PrefsDeleteDialog::cleanup()
{
    m_sandbox.unlockAll();
    QTRY_VERIFY(visibleTopLevels().isEmpty());
}

// The stores get one key each that a reset must remove (General/lastFolder, Scanner/model) besides
// keys that supportDialogShowsResult expects to survive a reset.
void tst_PrefsDeleteDialog::fill(EzpSandboxTree zephane,
                                 EzpSandboxTree vivid,
                                 EzpSandboxTree database)
{
    CzpPrefsResetSandbox::makeTree(m_sandbox.zephaneFolder(), zpEditionTreeBefore(zephane));
    CzpPrefsResetSandbox::makeTree(m_sandbox.vividFolder(), zpEditionTreeBefore(vivid));
    CzpPrefsResetSandbox::makeTree(m_sandbox.databaseFolder(), zpDatabaseTreeBefore(database));
    CzpPrefsResetSandbox::writeStore(
        QStringLiteral("Zephane 9"),
        {{QStringLiteral("introVideoShown"), true},
         {QStringLiteral("UseVulkan"), false},
         {QStringLiteral("General/lastFolder"), QStringLiteral("/x")}});
    CzpPrefsResetSandbox::writeStore(QStringLiteral("Zephane Vivid 9"),
                                     {{QStringLiteral("zpDesignFlag"), true},
                                      {QStringLiteral("Scanner/model"), QStringLiteral("V850")}});
}

// Brace initialisation fills Snapshot in field order, so the calls must stay in the order the
// fields are declared.
tst_PrefsDeleteDialog::Snapshot tst_PrefsDeleteDialog::snapshot() const
{
    return {CzpPrefsResetSandbox::listTree(m_sandbox.zephaneFolder()),
            CzpPrefsResetSandbox::listTree(m_sandbox.vividFolder()),
            CzpPrefsResetSandbox::listTree(m_sandbox.databaseFolder()),
            CzpPrefsResetSandbox::readStore(QStringLiteral("Zephane 9")),
            CzpPrefsResetSandbox::readStore(QStringLiteral("Zephane Vivid 9"))};
}

// Installs a translator that knows every form text under the form context plus the window title,
// so each "xx:" text shown proves that text was looked up under that context.
void tst_PrefsDeleteDialog::form()
{
    const QList<QPair<QString, QString>> texts = {
        {QStringLiteral("introductionLabel"),
         QStringLiteral("<html><head/><body><p>You are about to delete the preferences files. "
                        "Before deleting them, you should send a request to our support staff. "
                        "</p><p>Your preferences files allow us to more effectively fix any "
                        "problems.</p></body></html>")},
        {QStringLiteral("decisionLabel"),
         QStringLiteral("Please choose the software you want the preferences reset for:")},
        {QStringLiteral("deleteZPPrefsRadioButton"), QStringLiteral("Zephane 9 preferences")},
        {QStringLiteral("deleteVividPrefsRadioButton"),
         QStringLiteral("Zephane Vivid 9 preferences")},
        {QStringLiteral("deleteAllPrefsRadioButton"), QStringLiteral("All preferences")},
        {QStringLiteral("cancelPushButton"), QStringLiteral("Cancel")},
        {QStringLiteral("continuePushButton"), QStringLiteral("Continue")},
    };
    // The window title is not a child widget's text, so it is added here rather than in the texts
    // list.
    QList<QPair<const char *, QString>> known{{formContext, QStringLiteral("Reset Preferences")}};
    for (const auto &text : texts)
        known.append({formContext, text.second});
    MarkingTranslator translator(known);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The translator lives on the stack; the guard removes it on every exit, including a failed
    // comparison returning early.
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    // Created after the translator is installed, so the texts it sets on construction are
    // translated.
    CzpPrefsDeleteDialog dialog;

    QCOMPARE(dialog.objectName(), QStringLiteral("CzpPrefsDeleteWidget"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("xx:Reset Preferences"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    // The designed size, taller only where the (here longer) texts need it.
    QCOMPARE(dialog.width(), 406);
    QVERIFY(dialog.height() >= 249);
    QCOMPARE(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.resultMessage().isEmpty());

    for (const auto &text : texts) {
        QWidget *widget = dialog.findChild<QWidget *>(text.first);
        QVERIFY2(widget, qPrintable(text.first));
        // Every name in texts is either a label or a button, so one of the two casts applies.
        const QString shown = qobject_cast<QLabel *>(widget)
                                  ? qobject_cast<QLabel *>(widget)->text()
                                  : qobject_cast<QAbstractButton *>(widget)->text();
        QCOMPARE(shown, QStringLiteral("xx:") + text.second);
    }

    // Top to bottom: labels, radio buttons, button row with spacer, Cancel, Continue.
    auto *vertical = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(vertical);
    QCOMPARE(vertical->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(vertical->spacing(), 3);
    QCOMPARE(vertical->contentsMargins(), QMargins(12, 12, 12, 12));
    QCOMPARE(vertical->count(), 6);
    // The first five layout items must match the first five texts entries in order, so that list's
    // order is part of the check.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(vertical->itemAt(i)->widget()->objectName(), texts.at(i).first);
    auto *row = qobject_cast<QHBoxLayout *>(vertical->itemAt(5)->layout());
    QVERIFY(row);
    QCOMPARE(row->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(row->contentsMargins().top(), 10);
    QCOMPARE(row->count(), 3);
    QSpacerItem *spacer = row->itemAt(0)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(40, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(row->itemAt(1)->widget()->objectName(), QStringLiteral("cancelPushButton"));
    QCOMPARE(row->itemAt(2)->widget()->objectName(), QStringLiteral("continuePushButton"));
    QCOMPARE(row->itemAt(1)->widget()->minimumSize(), QSize(140, 26));
    QCOMPARE(row->itemAt(2)->widget()->minimumSize(), QSize(140, 26));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("introductionLabel"))->wordWrap());

    // One exclusive group, "Zephane 9 preferences" checked when the dialog opens.
    QList<QRadioButton *> radios;
    // Layout items 2 to 4 are the three radio buttons.
    for (int i = 2; i < 5; ++i)
        radios.append(qobject_cast<QRadioButton *>(vertical->itemAt(i)->widget()));
    for (QRadioButton *radio : std::as_const(radios))
        QCOMPARE(radio->minimumHeight(), 22);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(radios.at(0)->isChecked());
    // Clicking 2, 1, 0 and then 2 again visits every button; after each click exactly the clicked
    // one is checked, which shows the three are exclusive.
    for (int chosen : {2, 1, 0, 2}) {
        clickRadioButton(radios.at(chosen));
        for (int i = 0; i < radios.size(); ++i)
            QCOMPARE(radios.at(i)->isChecked(), i == chosen);
    }
    dialog.close();
}

// Each row names the button to choose, the kinds of tree to build, the expected message and which
// sides get reset.
void tst_PrefsDeleteDialog::continueResets_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<EzpSandboxTree>("zephane");
    QTest::addColumn<EzpSandboxTree>("vivid");
    QTest::addColumn<EzpSandboxTree>("database");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("zephaneReset");
    QTest::addColumn<bool>("vividReset");
    // The folders named beside a failure: "zephane/Prefs", "vivid/Previews", "database".
    QTest::addColumn<QStringList>("cleaned");
    QTest::addColumn<QStringList>("failed");

    // An empty choice makes chooseAndContinue click no radio button.
    const QString untouched;
    const QString zephane = QStringLiteral("deleteZPPrefsRadioButton");
    const QString vivid = QStringLiteral("deleteVividPrefsRadioButton");
    const QString all = QStringLiteral("deleteAllPrefsRadioButton");
    const QString zephaneDone = QStringLiteral("Zephane preferences were deleted.");
    const QString vividDone = QStringLiteral("Vivid preferences were deleted.");
    const QString allDone = QStringLiteral("Zephane and Vivid preferences were deleted.");
    // %1 receives the list of folders that could not be cleaned.
    const QString noneDone = QStringLiteral(
        "No preferences were deleted. Could not be cleaned: %1. A Zephane application that is "
        "running may be holding files there; quit it and reset again.");
    // %1 receives the cleaned folders and %2 the ones that could not be cleaned.
    const QString someDone = QStringLiteral(
        "Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane "
        "application that is running may be holding files there; quit it and reset again.");
    const QStringList nothing;
    // A Zephane reset covers its Prefs and Previews folders and the database folder, so all three
    // appear when it fails.
    const QStringList zephaneFolders{"zephane/Prefs", "zephane/Previews", "database"};
    const QStringList vividFolders{"vivid/Prefs", "vivid/Previews"};
    const EzpSandboxTree clean = EzpSandboxTree::Cleanable;
    const EzpSandboxTree fails = EzpSandboxTree::EveryPassFails;

    // With no click the default selection is used, so the result matches choosing Zephane 9.
    QTest::addRow("choice untouched") << untouched << clean << clean << clean << zephaneDone << true
                                      << false << nothing << nothing;
    QTest::addRow("Zephane 9") << zephane << clean << clean << clean << zephaneDone << true << false
                               << nothing << nothing;
    QTest::addRow("Vivid") << vivid << clean << clean << clean << vividDone << false << true
                           << nothing << nothing;
    QTest::addRow("all") << all << clean << clean << clean << allDone << true << true << nothing
                         << nothing;
    QTest::addRow("all, no folders at all")
        << all << EzpSandboxTree::None << EzpSandboxTree::None << EzpSandboxTree::None << allDone
        << true << true << nothing << nothing;
    // Only the Zephane side fails, so the Vivid folders are listed as cleaned and the message is
    // the partial one.
    QTest::addRow("all, Zephane 9 fails") << all << fails << clean << fails << someDone << true
                                          << true << vividFolders << zephaneFolders;
    // Uses the default selection with the Zephane trees failing, so nothing is cleaned and the
    // single-list message applies.
    QTest::addRow("Zephane 9 fails") << untouched << fails << clean << fails << noneDone << true
                                     << false << nothing << zephaneFolders;
    QTest::addRow("Vivid fails") << vivid << clean << fails << clean << noneDone << false << true
                                 << nothing << vividFolders;
    QTest::addRow("all fail") << all << fails << fails << fails << noneDone << true << true
                              << nothing << (zephaneFolders + vividFolders);
    // The remover counts a missing folder as done: beside a failure it is not told as cleaned.
    QTest::addRow("Prefs locked, no Previews")
        << zephane << EzpSandboxTree::None << clean << EzpSandboxTree::None << someDone << true
        << false << QStringList{"database"} << QStringList{"zephane/Prefs"};
}

// Builds the sandbox, runs the dialog, checks the result message and then the folders and stores
// for each side.
void tst_PrefsDeleteDialog::continueResets()
{
    QFETCH(QString, choice);
    QFETCH(EzpSandboxTree, zephane);
    QFETCH(EzpSandboxTree, vivid);
    QFETCH(EzpSandboxTree, database);
    QFETCH(QString, message);
    QFETCH(bool, zephaneReset);
    QFETCH(bool, vividReset);
    QFETCH(QStringList, cleaned);
    QFETCH(QStringList, failed);

    fill(zephane, vivid, database);
    // The locked-file row is recognised by its failed list being exactly zephane/Prefs; it adds
    // one file and locks it, and the row is skipped where locking is not possible.
    if (failed == QStringList{QStringLiteral("zephane/Prefs")}) {
        // Only a preference file that cannot be deleted, no Previews folder, no database.
        const QString locked = m_sandbox.zephaneFolder() + QStringLiteral("/Prefs/a.xml");
        QVERIFY(CzpPrefsResetSandbox::writeFile(locked));
        const QString problem = m_sandbox.makeUndeletable(locked, CzpPrefsResetSandbox::Lock::File);
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
    }
    // Taken after the locking, so the locked file is part of the "before" state.
    const Snapshot before = snapshot();
    // Turns keys into the text the dialog shows, e.g. "vivid/Previews" becomes the vivid folder
    // plus "/Previews", cleaned, with native separators, quoted and joined as a locale list.
    const auto folders = [this](const QStringList &keys) {
        const QLocale locale;
        QStringList quoted;
        for (const QString &key : keys) {
            // The + belongs only to the second branch, so "database" maps to the bare database
            // folder, while other keys keep their suffix from the slash on, e.g. "/Prefs".
            const QString path
                = key == QLatin1String("database")
                      ? m_sandbox.databaseFolder()
                      : (key.startsWith(QLatin1String("zephane")) ? m_sandbox.zephaneFolder()
                                                                  : m_sandbox.vividFolder())
                            + key.mid(key.indexOf(QLatin1Char('/')));
            quoted.append(locale.quoteString(QDir::toNativeSeparators(QDir::cleanPath(path))));
        }
        return locale.createSeparatedList(quoted);
    };
    // Success messages have no placeholders and stay as they are; a partial result fills both
    // lists, a complete failure fills only the failed one.
    QString expected = QStringLiteral("xx:") + message;
    if (!cleaned.isEmpty())
        expected = expected.arg(folders(cleaned), folders(failed));
    else if (!failed.isEmpty())
        expected = expected.arg(folders(failed));
    // The result texts are asked for under the dialog's context.
    MarkingTranslator translator({{dialogContext, message}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    CzpPrefsDeleteDialog dialog;
    // Created after the dialog but before exec(), so it acts inside exec()'s event loop.
    ModalDriver driver(
        [&choice](CzpPrefsDeleteDialog *shown) { chooseAndContinue(shown, choice); });
    const int result = dialog.exec();

    // Makes sure the result came from pressing Continue and not from the timeout rejection.
    QVERIFY(driver.ran());
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.resultMessage(), expected);
    // The locked file stays behind, so the trees cannot match the "after" trees; this row checks
    // only the message.
    if (failed == QStringList{QStringLiteral("zephane/Prefs")})
        return;

    const Snapshot after = snapshot();
    // A reset side must equal the "after" tree for its kind, sorted so the two compare as lists;
    // an untouched side must equal its "before" listing.
    QCOMPARE(after.zephane,
             zephaneReset ? CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(zephane))
                          : before.zephane);
    QCOMPARE(after.database,
             zephaneReset ? CzpPrefsResetSandbox::sorted(zpDatabaseTreeAfter(database))
                          : before.database);
    QCOMPARE(after.vivid,
             vividReset ? CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(vivid)) : before.vivid);
    // A reset removes the store key fill wrote for that side, while an untouched side keeps it.
    QCOMPARE(after.zephaneSettings.contains(QStringLiteral("General/lastFolder")), !zephaneReset);
    QCOMPARE(after.vividSettings.contains(QStringLiteral("Scanner/model")), !vividReset);
}

// The settings a reset writes back are not preferences a later reset would find: the second
// of two resets says that nothing was found, and changes nothing.
void tst_PrefsDeleteDialog::secondResetFindsNothing_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("firstMessage");

    QTest::addRow("Zephane 9") << QStringLiteral("deleteZPPrefsRadioButton")
                               << QStringLiteral("Zephane preferences were deleted.");
    QTest::addRow("Vivid") << QStringLiteral("deleteVividPrefsRadioButton")
                           << QStringLiteral("Vivid preferences were deleted.");
    QTest::addRow("all") << QStringLiteral("deleteAllPrefsRadioButton")
                         << QStringLiteral("Zephane and Vivid preferences were deleted.");
}

void tst_PrefsDeleteDialog::secondResetFindsNothing()
{
    QFETCH(QString, choice);
    QFETCH(QString, firstMessage);

    fill(EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable);
    // Each call uses a fresh dialog and driver; a dialog that never showed yields "(not shown)",
    // so the comparison fails with a readable value.
    const auto reset = [&choice] {
        CzpPrefsDeleteDialog dialog;
        ModalDriver driver(
            [&choice](CzpPrefsDeleteDialog *shown) { chooseAndContinue(shown, choice); });
        dialog.exec();
        return driver.ran() ? dialog.resultMessage() : QStringLiteral("(not shown)");
    };

    QCOMPARE(reset(), firstMessage);
    // Taken after the first reset; the second one must leave exactly this state.
    const Snapshot once = snapshot();
    // What the first reset wrote back is there to be found.
    QVERIFY(!once.zephaneSettings.isEmpty() || !once.vividSettings.isEmpty());

    QCOMPARE(reset(), QStringLiteral("No preferences were found; nothing was deleted."));
    compareSnapshots(snapshot(), once);
}

void tst_PrefsDeleteDialog::leavingTouchesNothing_data()
{
    QTest::addColumn<Leave>("how");

    QTest::addRow("Cancel") << Leave::CancelButton;
    QTest::addRow("Escape") << Leave::Escape;
    QTest::addRow("close button") << Leave::CloseButton;
}

// Choosing all before leaving means any way out that still ran the reset would change every folder
// and fail the snapshot comparison.
void tst_PrefsDeleteDialog::leavingTouchesNothing()
{
    QFETCH(Leave, how);

    fill(EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable);
    const Snapshot before = snapshot();

    CzpPrefsDeleteDialog dialog;
    ModalDriver driver([how](CzpPrefsDeleteDialog *shown) {
        clickRadioButton(
            shown->findChild<QRadioButton *>(QStringLiteral("deleteAllPrefsRadioButton")));
        leave(shown, how);
    });
    const int result = dialog.exec();

    QVERIFY(driver.ran());
    // Each way out must reject the dialog and leave no result message.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.resultMessage().isEmpty());
    compareSnapshots(snapshot(), before);
}

// The Escape row does not proceed and expects an empty notice.
void tst_PrefsDeleteDialog::supportDialogShowsResult_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<QString>("message");

    QTest::addRow("all preferences")
        << QStringLiteral("deleteAllPrefsRadioButton") << true
        << QStringLiteral("Zephane and Vivid preferences were deleted.");
    QTest::addRow("Vivid preferences") << QStringLiteral("deleteVividPrefsRadioButton") << true
                                       << QStringLiteral("Vivid preferences were deleted.");
    QTest::addRow("Escape") << QStringLiteral("deleteAllPrefsRadioButton") << false << QString();
}

// Opens the reset dialog through the support dialog's reset button; the checks right after the
// click rely on the reset dialog having run and closed within that click.
void tst_PrefsDeleteDialog::supportDialogShowsResult()
{
    QFETCH(QString, choice);
    QFETCH(bool, proceed);
    QFETCH(QString, message);

    fill(EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable, EzpSandboxTree::Cleanable);
    const Snapshot before = snapshot();

    CzpOnlineSupportDialog supportDialog;
    supportDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&supportDialog));
    auto *statusBar = supportDialog.findChild<QStatusBar *>(QStringLiteral("statusBar"));
    QVERIFY(statusBar);
    // Clears any earlier status message, so the later empty status line shows the result was not
    // put there.
    statusBar->clearMessage();
    auto *resetButton = supportDialog.findChild<QPushButton *>(QStringLiteral("resetPrefsButton"));
    QVERIFY(resetButton);

    bool blocksSupportDialog = false;
    ModalDriver driver([&](CzpPrefsDeleteDialog *shown) {
        // The reset dialog must have no parent and be application modal, so it blocks the support
        // dialog while open.
        blocksSupportDialog = shown->parentWidget() == nullptr && shown->isModal()
                              && shown->windowModality() == Qt::ApplicationModal;
        if (proceed) {
            chooseAndContinue(shown, choice);
        } else {
            clickRadioButton(shown->findChild<QRadioButton *>(choice));
            leave(shown, Leave::Escape);
        }
    });
    QTest::mouseClick(resetButton, Qt::LeftButton);

    QVERIFY(driver.ran());
    QVERIFY(blocksSupportDialog);
    QVERIFY(supportDialog.isVisible());
    // The result stays above the status line until the user goes on; the status line is free.
    QCOMPARE(supportDialog.noticeText(), message);
    QCOMPARE(statusBar->currentMessage(), QString());

    const Snapshot after = snapshot();
    // Leaving through Escape must change no folder and no store.
    if (!proceed) {
        QCOMPARE(after.zephane, before.zephane);
        QCOMPARE(after.vivid, before.vivid);
        QCOMPARE(after.database, before.database);
        QCOMPARE(after.zephaneSettings, before.zephaneSettings);
        QCOMPARE(after.vividSettings, before.vividSettings);
        supportDialog.close();
        return;
    }

    // Only choosing all resets the Zephane side; both proceeding rows reset Vivid.
    const bool zephaneReset = choice == QStringLiteral("deleteAllPrefsRadioButton");
    QCOMPARE(after.vivid,
             CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(EzpSandboxTree::Cleanable)));
    // The Vivid "after" tree still holds this preference file, so the reset must not empty the
    // Prefs folder.
    QVERIFY(after.vivid.contains(QStringLiteral("Prefs/FrameSet1.xml")));
    QCOMPARE(after.zephane,
             zephaneReset
                 ? CzpPrefsResetSandbox::sorted(zpEditionTreeAfter(EzpSandboxTree::Cleanable))
                 : before.zephane);
    QCOMPARE(after.database,
             zephaneReset
                 ? CzpPrefsResetSandbox::sorted(zpDatabaseTreeAfter(EzpSandboxTree::Cleanable))
                 : before.database);
    // After a Zephane reset only these two keys remain, read back as text; General/lastFolder is
    // gone.
    const QMap<QString, QString> keptZephane{
        {QStringLiteral("UseVulkan"), QStringLiteral("false")},
        {QStringLiteral("introVideoShown"), QStringLiteral("true")}};
    QCOMPARE(after.zephaneSettings, zephaneReset ? keptZephane : before.zephaneSettings);
    // After a Vivid reset the store holds migrationDone, which fill never wrote, next to
    // zpDesignFlag; Scanner/model is gone.
    const QMap<QString, QString> keptVivid{
        {QStringLiteral("migrationDone"), QStringLiteral("true")},
        {QStringLiteral("zpDesignFlag"), QStringLiteral("true")}};
    QCOMPARE(after.vividSettings, keptVivid);
    supportDialog.close();
}

// The class declares Q_OBJECT inside this .cpp, so the .moc include below supplies its meta-object
// code.
ZP_PREFSRESET_TEST_MAIN(tst_PrefsDeleteDialog)
#include "tst_prefsdeletedialog.moc"
