/*
 * Tests the online support dialog with Qt Test: which widgets it holds, their texts and classes,
 * the tab chain, the grid and footer layouts, sizes and growth, keyboard handling and the ways it
 * can be rejected. Most test functions build their own dialog on the stack, and cleanup then waits
 * until no top-level window is still visible. main first sets up one 1920x1080 screen through
 * zpscreenprobe. When zpscreenprobe reports a requested probe, the process is a child started by a
 * screen test: it shows the dialog, prints a JSON result and exits without running any test.
 * fitsTheScreen and firstPaintLoadsNoImageReaders start such children and check the JSON they read
 * back.
 */
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/zpscreenprobe.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Return is handled at once; a window it opened by mistake would be modal within this time.
constexpr int returnGrace = 100;

// Finds a descendant of any depth by object name and type; findChild gives null when no child has
// that name or the type does not match. The default type lets callers write child(dialog, "x") for
// a plain QWidget. Callers dereference the result at once, so every name passed must exist
// (formWidgets checks them).
template<typename T = QWidget>
T *child(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

// Runs `action` on the dialog once its modal loop is running.
template<typename Action>
void whenModal(Action action)
{
    // A zero-delay timer fires only once control reaches an event loop, here the nested loop of
    // the modal window that the next call opens. qApp is the context, so the timer does not depend
    // on the test's objects. If no modal widget is active when it fires, the action is dropped.
    QTimer::singleShot(0, qApp, [action] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            action(dialog);
    });
}
// Writes the rectangle as [x, y, width, height] so a child process can print it and the parent can
// read it back with rectFrom.
QJsonArray rectJson(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Inverse of rectJson: [10, 20, 300, 400] gives QRect(10, 20, 300, 400). A short or missing array
// yields zeros, because an out-of-range at() is Undefined and toInt() of that is 0.
QRect rectFrom(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}

// Child side: the dialog as the program shows it, once its first paint is done; null when it
// was not exposed.
std::unique_ptr<CzpOnlineSupportDialog> shownDialog()
{
    // The child never runs initTestCase, so it repeats the same setup here; test mode keeps
    // standard paths away from the user's real settings and data.
    QStandardPaths::setTestModeEnabled(true);
    CzpApplicationSetup::setupQApp();
    auto dialog = std::make_unique<CzpOnlineSupportDialog>();
    dialog->show();
    // The caller turns null into exit code 2, which the parent can tell apart from a result.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    // Runs the events posted after exposure, such as layout and paint requests, so the geometry
    // read next is the one the user would see.
    QCoreApplication::processEvents();
    return dialog;
}

// Child side: where the dialog opens on the child's screen, and whether its footer buttons
// are there to be clicked.
int runFitProbe()
{
    const std::unique_ptr<CzpOnlineSupportDialog> shown = shownDialog();
    if (!shown)
        return 2;
    const CzpOnlineSupportDialog &dialog = *shown;

    QJsonObject buttons;
    for (const char *name : {"resetPrefsButton", "cancelButton", "sendRequestButton"}) {
        const auto *button = child<QPushButton>(dialog, name);
        // The global rectangle is the button's top-left mapped to screen coordinates plus its
        // unchanged size.
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        // "hit" is true only when the widget under the button's centre is the button itself, so it
        // is on screen and not covered by another widget.
        buttons.insert(QLatin1String(name),
                       QJsonObject{{QStringLiteral("rect"), rectJson(global)},
                                   {QStringLiteral("hit"),
                                    QApplication::widgetAt(global.center()) == button}});
    }
    // A vertical scroll bar maximum above 0 means the form is taller than its viewport and
    // scrolls.
    const auto *scroll = child<QScrollArea>(dialog, "contentScrollArea");
    // These keys are the ones fitsTheScreen reads: available area, frame, size, minimum size,
    // whether the form scrolls, and each button's rectangle and hit.
    zpscreenprobe::printResult(QJsonObject{
        {QStringLiteral("available"), rectJson(dialog.screen()->availableGeometry())},
        {QStringLiteral("frame"), rectJson(dialog.frameGeometry())},
        {QStringLiteral("size"), QJsonArray{dialog.width(), dialog.height()}},
        {QStringLiteral("minimum"), QJsonArray{dialog.minimumWidth(), dialog.minimumHeight()}},
        {QStringLiteral("scrolls"), scroll->verticalScrollBar()->maximum() > 0},
        {QStringLiteral("buttons"), buttons},
    });
    // Exit codes: 0 with a printed result, 2 when the window was never exposed.
    return 0;
}

// Child side: the image-format plug-ins in the process once the dialog has been painted. The
// dialog's own pictures are PNG and SVG files, and the style sheet's images are read as SVG
// files; none of them needs the other readers, which the toolkit loads all at once.
int runReaderProbe()
{
    // The dialog is shown and painted first, so every image reader loaded for that first paint is
    // already mapped.
    const std::unique_ptr<CzpOnlineSupportDialog> shown = shownDialog();
    if (!shown)
        return 2;

    // /proc/self/maps lists each file mapped into this process, plug-in libraries included;
    // outside Linux the open fails and the probe exits with 3.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 3;
    QStringList readers;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // Cuts each path from its image-format directory onward, so "…/imageformats/libqsvg.so"
        // becomes "libqsvg.so" once fileName() is applied.
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0) {
            const QString reader = QFileInfo(QString::fromLocal8Bit(line.mid(at))).fileName();
            // One library shows up on several lines, one per mapped segment, so each name is kept
            // once, in the order it first appears.
            if (!readers.contains(reader))
                readers.append(reader);
        }
    }
    zpscreenprobe::printResult(
        QJsonObject{{QStringLiteral("readers"), QJsonArray::fromStringList(readers)}});
    return 0;
}

} // namespace

// Qt Test runs each private slot as a test function; a slot named X_data supplies the rows for X.
// initTestCase runs once before all of them, and cleanup runs after each test function, once per
// data row.
class tst_OnlineSupportDialog final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void formWidgets_data();
    void formWidgets();
    void formTexts_data();
    void formTexts();
    void tabOrder();
    void fixedSizes();

    void opensWithFocusInEmail();
    void windowFlagsAndSizes();
    void introductionAndPlaceholder();
    void growsToFitPlaceholder();
    void growthStopsAtTheScreen();
    void keepsGeometryWhenPlaceholderFits();
    void secondShowKeepsDescription();
    void tabWalk();
    void returnInLineEdits_data();
    void returnInLineEdits();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void firstPaintLoadsNoImageReaders_data();
    void firstPaintLoadsNoImageReaders();
    void languageChangeKeepsEveryField();
    void captionsNameTheirFields();
    void destroyedWhileVisible();
    void statusLine();
    void rejectedWays_data();
    void rejectedWays();

    void formGrid_data();
    void formGrid();
    void footerOrder();
};

// Runs once before any test, so every dialog built later sees the test-mode paths and the
// application setup.
void tst_OnlineSupportDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CzpApplicationSetup::setupQApp();
}

void tst_OnlineSupportDialog::cleanup()
{
    // Retries, while processing events, until the default timeout expires. A modal window closed
    // by a test may take some events to become hidden, and a window still showing would steal
    // focus from the next test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()
                || std::none_of(QApplication::topLevelWidgets().cbegin(),
                                QApplication::topLevelWidgets().cend(),
                                [](QWidget *w) { return w->isVisible(); }));
}

void tst_OnlineSupportDialog::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    // One row per widget, tagged with its object name; the class name must match exactly, so a
    // subclass fails the row.
    const QList<QPair<const char *, const char *>> widgets = {
        {"headerWidget", "QWidget"},
        {"widget", "QWidget"},
        {"widget_2", "QWidget"},
        {"logoArea", "CzpIconArea"},
        {"widget_3", "QWidget"},
        {"contentWidget", "QWidget"},
        {"titleLabel", "QLabel"},
        {"textBrowser", "QTextBrowser"},
        {"descriptionWidget", "QWidget"},
        {"emailDescrLabel", "QLabel"},
        {"languageLabel", "QLabel"},
        {"textEdit", "CzpPlaceholderTextEdit"},
        {"descriptionLabel", "QLabel"},
        {"confirmEmailLineEdit", "CzpPlaceholderLineEdit"},
        {"ticketNumberLineEdit", "CzpPlaceholderLineEdit"},
        {"ticketNumberLabel", "QLabel"},
        {"languageComboBox", "QComboBox"},
        {"screenshotArea", "CzpDroppableIconArea"},
        {"emailLabel", "QLabel"},
        {"emailLineEdit", "CzpPlaceholderLineEdit"},
        {"screenshotComboBox", "QComboBox"},
        {"confirmEmailDescrLabel", "QLabel"},
        {"nameDescrLabel", "QLabel"},
        {"nameLabel", "QLabel"},
        {"nameLineEdit", "QLineEdit"},
        {"subjectLabel", "QLabel"},
        {"subjectLineEdit", "CzpPlaceholderLineEdit"},
        {"footerWidget", "QWidget"},
        {"resetPrefsButton", "QPushButton"},
        {"cancelButton", "QPushButton"},
        {"sendRequestButton", "QPushButton"},
        {"statusBar", "CzpStatusBar"},
    };
    for (const auto &[name, className] : widgets)
        QTest::addRow("%s", name) << QString::fromLatin1(name) << QString::fromLatin1(className);
}

void tst_OnlineSupportDialog::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);

    CzpOnlineSupportDialog dialog;
    // findChildren searches every level, so a count of 1 means the name is unique in the whole
    // dialog.
    const QList<QWidget *> found = dialog.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void tst_OnlineSupportDialog::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");

    // Expected values are compared as strings. An empty expected text also matches a widget
    // without that property, because an invalid QVariant converts to an empty string.
    QTest::addRow("title") << "titleLabel" << QByteArray("text") << "Zephane Support Request";
    QTest::addRow("email caption") << "emailDescrLabel" << QByteArray("text") << "Email address: ";
    QTest::addRow("language caption")
        << "languageLabel" << QByteArray("text") << "Language selection:";
    QTest::addRow("description caption")
        << "descriptionLabel" << QByteArray("text") << "Describe your problem here: ";
    QTest::addRow("ticket placeholder") << "ticketNumberLineEdit" << QByteArray("placeholderText")
                                        << "If you already have a number for the current issue";
    QTest::addRow("ticket caption")
        << "ticketNumberLabel" << QByteArray("text") << "Ticket number: ";
    QTest::addRow("confirmation caption")
        << "confirmEmailDescrLabel" << QByteArray("text") << "Confirm Email address: ";
    QTest::addRow("name caption") << "nameDescrLabel" << QByteArray("text") << "Name:";
    QTest::addRow("subject caption") << "subjectLabel" << QByteArray("text") << "Subject:";
    QTest::addRow("email label") << "emailLabel" << QByteArray("text") << "";
    QTest::addRow("name label") << "nameLabel" << QByteArray("text") << "";
    QTest::addRow("logo") << "logoArea" << QByteArray("text") << "";
    QTest::addRow("reset") << "resetPrefsButton" << QByteArray("text") << "Reset preferences";
    QTest::addRow("cancel") << "cancelButton" << QByteArray("text") << "Cancel";
    QTest::addRow("send") << "sendRequestButton" << QByteArray("text") << "Send request";
}

void tst_OnlineSupportDialog::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);

    CzpOnlineSupportDialog dialog;
    // The window title is checked in every row, on a dialog that is never shown.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Zephane Support Request"));
    QWidget *widget = dialog.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property(property.constData()).toString(), text);
}

void tst_OnlineSupportDialog::tabOrder()
{
    // The static focus chain, including the two widgets that Tab passes by and both request
    // buttons under the form.
    const QStringList expected = {
        "logoArea",
        "textBrowser",
        "languageComboBox",
        "emailLineEdit",
        "confirmEmailLineEdit",
        "nameLineEdit",
        "screenshotComboBox",
        "screenshotArea",
        "ticketNumberLineEdit",
        "subjectLineEdit",
        "textEdit",
        "previewRequestButton",
        "saveRequestButton",
        "resetPrefsButton",
        "cancelButton",
        "sendRequestButton",
    };
    CzpOnlineSupportDialog dialog;
    QStringList chain;
    QWidget *start = child(dialog, "logoArea");
    QWidget *widget = start;
    // Goes once round the whole chain from the logo back to the logo, keeping only the listed
    // names; labels, containers and other widgets in the chain are skipped. The chain is the order
    // set for tabbing, whatever each widget's focus policy is.
    do {
        if (expected.contains(widget->objectName()))
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(chain, expected);
    // The logo does nothing and the introduction is only read: Tab passes them by.
    QCOMPARE(child(dialog, "logoArea")->focusPolicy(), Qt::NoFocus);
    // The introduction may still take focus by a click; only Tab focus is excluded.
    QVERIFY(!(child(dialog, "textBrowser")->focusPolicy() & Qt::TabFocus));
}

// With the keyboard alone: Tab from the e-mail address goes through every field in the order
// they are seen, leaves the description without typing into it, reaches the links under the
// form (of which "Save request…" is disabled on an empty form and passed by) and the footer from
// left to right, and comes round to the e-mail address again; Shift+Tab goes the same way back.
// Space and Return on "Send request" send; Return on "What will be sent?" opens it.
void tst_OnlineSupportDialog::tabWalk()
{
    // Thirteen Tab presses that start and end on the e-mail field; the language box follows the
    // footer because the walk wraps round to the top of the form.
    const QStringList forward = {
        "emailLineEdit",
        "confirmEmailLineEdit",
        "nameLineEdit",
        "screenshotComboBox",
        "screenshotArea",
        "ticketNumberLineEdit",
        "subjectLineEdit",
        "textEdit",
        "previewRequestButton",
        "resetPrefsButton",
        "cancelButton",
        "sendRequestButton",
        "languageComboBox",
        "emailLineEdit",
    };
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *description = child<QTextEdit>(dialog, "textEdit");
    // With text in the description, any Tab that it took as input would show up as a changed text
    // further on.
    description->setPlainText(QStringLiteral("typed"));

    // The first entry is wherever focus lies when the dialog opens; opensWithFocusInEmail checks
    // that this is the e-mail field.
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < forward.size(); ++i) {
        // Each key goes to whichever widget has focus at that moment, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, forward);
    QCOMPARE(description->toPlainText(), QStringLiteral("typed"));

    // The backward walk starts where the forward one ended; reversed, it must give the same list.
    QStringList back{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.append(QApplication::focusWidget()->objectName());
    }
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, forward);
    QCOMPARE(description->toPlainText(), QStringLiteral("typed"));

    auto *send = child<QPushButton>(dialog, "sendRequestButton");
    send->setFocus(Qt::TabFocusReason);
    // Counts the send button's clicked signals, one per key that presses it.
    QSignalSpy clicked(send, &QPushButton::clicked);
    // The form is not valid, so sending ends in the field check's alert.
    whenModal([](QDialog *modal) { modal->reject(); });
    // keyClick returns only after the alert's nested loop, which the queued reject ends, has
    // finished.
    QTest::keyClick(send, Qt::Key_Space);
    QCOMPARE(clicked.size(), 1);
    // Return presses a focused button as Space does, the links' as the footer's.
    whenModal([](QDialog *modal) { modal->reject(); });
    QTest::keyClick(send, Qt::Key_Return);
    QCOMPARE(clicked.size(), 2);
    auto *preview = child<QPushButton>(dialog, "previewRequestButton");
    preview->setFocus(Qt::TabFocusReason);
    QString opened;
    // Records which modal window the preview button opens and closes it, so the test can go on.
    whenModal([&opened](QDialog *modal) {
        opened = modal->objectName();
        modal->reject();
    });
    QTest::keyClick(preview, Qt::Key_Return);
    QCOMPARE(opened, QStringLiteral("requestPreviewDialog"));
    dialog.close();
}

// Return in a line edit finishes that field, and nothing else: no footer button is a default
// button that Return would press (the first one opens the reset dialog).
void tst_OnlineSupportDialog::returnInLineEdits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // The empty message in the name row means that field has no check and so no note.
    QTest::addColumn<QString>("message"); // of the field's check

    QTest::addRow("e-mail") << "emailLineEdit"
                            << "not an address"
                            << "The email address is not valid!";
    QTest::addRow("confirmation") << "confirmEmailLineEdit"
                                  << "not an address"
                                  << "The confirmed email address is not valid!";
    QTest::addRow("name") << "nameLineEdit"
                          << "Jo Doe" << QString();
    QTest::addRow("ticket") << "ticketNumberLineEdit"
                            << "no digits"
                            << "The ticket number is not valid!";
    // The subject row types nothing, so Return is pressed on an empty field, which its check
    // rejects.
    QTest::addRow("subject") << "subjectLineEdit" << QString() << "The subject is empty!";
}

void tst_OnlineSupportDialog::returnInLineEdits()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Inside a QDialog, Return in a line edit presses the default button, and an autoDefault
    // button turns default when it gets focus; so no push button may be either.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
    }

    // Any window that Return opened is noted and closed again.
    QStringList opened;
    // Polls every 10 ms. If Return opened a modal window, keyClick would sit in that window's
    // loop, and this timer, still firing inside the loop, notes the window's class and closes it
    // so the test can go on.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &dialog, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != &dialog) {
            opened.append(QString::fromLatin1(modal->metaObject()->className()));
            modal->close();
        }
    });
    watch.start(10);

    // The field name is turned into Latin-1 because child() takes a C string.
    auto *edit = child<QLineEdit>(dialog, field.toLatin1().constData());
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    // Gives the polling timer time to see any window that Return opened.
    QTest::qWait(returnGrace);

    QCOMPARE(opened, QStringList());
    QCOMPARE(QApplication::focusWidget(), edit);
    // The reason stands under the field, and the screen reader tells it with the field. The
    // name has no check and no note.
    const auto *note = dialog.findChild<QLabel *>(field + QLatin1String("Note"));
    // A hidden note counts as no message, so the note must both exist and be visible.
    QCOMPARE(note && note->isVisible() ? note->text() : QString(), message);
    // A note widget exists exactly when the field has a check: the name row, with an empty
    // message, must have none.
    QCOMPARE(!note, message.isEmpty());
    QCOMPARE(edit->accessibleDescription(), message);
    dialog.close();
}

void tst_OnlineSupportDialog::fixedSizes()
{
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Once at the minimum size and once larger, the fixed parts must keep their sizes.
    for (const QSize size : {QSize(500, 600), QSize(700, 900)}) {
        dialog.resize(size);
        // QTRY because the layout takes the new size only after the posted resize and layout
        // events have run.
        QTRY_COMPARE(child(dialog, "logoArea")->size(), QSize(120, 90));
        QVERIFY(child(dialog, "widget_2")->width() <= 50);
        QVERIFY(child(dialog, "widget_3")->width() <= 50);
        QCOMPARE(child(dialog, "screenshotArea")->height(), 64);
    }
}

void tst_OnlineSupportDialog::opensWithFocusInEmail()
{
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // On opening, focus is in the e-mail field, and the labels that share rows with the e-mail and
    // name edits are hidden.
    QCOMPARE(QApplication::focusWidget(), child(dialog, "emailLineEdit"));
    QVERIFY(!child(dialog, "emailLabel")->isVisible());
    QVERIFY(!child(dialog, "nameLabel")->isVisible());
    QVERIFY(child(dialog, "emailLineEdit")->isVisible());
}

void tst_OnlineSupportDialog::windowFlagsAndSizes()
{
    CzpOnlineSupportDialog dialog;
    // Checked before the first show: no context-help or minimise button, application modality, and
    // the default 550x728 above the 500x600 minimum.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.minimumSize(), QSize(500, 600));
    QCOMPARE(dialog.size(), QSize(550, 728));
    // The logo's icon has been set; this cast needs the logo to be a QToolButton, or the call
    // would go through null.
    QVERIFY(!child<QToolButton>(dialog, "logoArea")->icon().isNull());
}

void tst_OnlineSupportDialog::introductionAndPlaceholder()
{
    CzpOnlineSupportDialog dialog;
    const QString intro = child<QTextBrowser>(dialog, "textBrowser")->toPlainText();
    QVERIFY2(intro.contains(QStringLiteral(
                 "Please enter a brief description of your issue and click on \"Send request\".")),
             qPrintable(intro));
    QVERIFY(intro.contains(QStringLiteral("SSL encryption is used to transmit all data.")));

    // The placeholder is split on newlines into exactly four lines; only the first and last are
    // checked by their text.
    const QStringList lines
        = child<QTextEdit>(dialog, "textEdit")->placeholderText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.first(),
             QStringLiteral("Please deliver a step-by-step description of the situation, in as few "
                            "words as possible."));
    QVERIFY(lines.last().startsWith(QStringLiteral("- What did you try to remedy the issue")));
    QVERIFY(lines.last().endsWith(QStringLiteral("in what respect?")));
}

void tst_OnlineSupportDialog::growsToFitPlaceholder()
{
    CzpOnlineSupportDialog dialog;
    // A font large enough that the placeholder cannot fit the opening size (the application
    // style sheet decides fonts, so the size has to come from a sheet too), small enough that
    // the grown dialog still fits the screen.
    dialog.setStyleSheet(QStringLiteral("CzpPlaceholderTextEdit { font-size: 24px; }"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *edit = child<QTextEdit>(dialog, "textEdit");
    // The font from the sheet makes the placeholder too tall for 728 pixels, so showing must
    // already have grown the dialog.
    QVERIFY(dialog.height() > 728);
    QVERIFY(edit->toPlainText().isEmpty());
    // The placeholder itself is typed in as text: a scroll bar maximum of 0 means that text fits
    // the grown field without scrolling.
    edit->setPlainText(edit->placeholderText());
    QTRY_COMPARE(edit->verticalScrollBar()->maximum(), 0);
    // Emptied again so the placeholder, not the text, shows while the dialog closes.
    edit->clear();
    dialog.close();
}

// However large the placeholder, the dialog grows no further than the screen has room.
void tst_OnlineSupportDialog::growthStopsAtTheScreen()
{
    CzpOnlineSupportDialog dialog;
    // At 60 pixels the placeholder is taller than any room on the screen, so only the screen
    // limits the growth.
    dialog.setStyleSheet(QStringLiteral("CzpPlaceholderTextEdit { font-size: 60px; }"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.height() > 728);
    // Both the growth and the frame stay inside the screen's available area.
    QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    dialog.close();
}

void tst_OnlineSupportDialog::keepsGeometryWhenPlaceholderFits()
{
    CzpOnlineSupportDialog dialog;
    // An explicit height above what the placeholder needs is kept: showing only grows the dialog.
    dialog.resize(550, 1000);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.height(), 1000);
    dialog.close();
}

// Hiding and showing the window again, or minimising and restoring it, never touches what the
// user typed; the height fit measures the placeholder elsewhere.
void tst_OnlineSupportDialog::secondShowKeepsDescription()
{
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = child<QTextEdit>(dialog, "textEdit");
    const QString typed = QStringLiteral("typed before hiding\nsecond line");
    edit->setPlainText(typed);
    // The size after the first show, which already includes any growth for the placeholder.
    const QSize size = dialog.size();

    dialog.hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(edit->toPlainText(), typed);

    // Minimise and restore go through show events too, and these must leave both the text and the
    // size alone.
    dialog.showMinimized();
    dialog.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(edit->toPlainText(), typed);
    // The placeholder fitted at the first show; later shows leave the size alone.
    QCOMPARE(dialog.size(), size);
    dialog.close();
}

// A laptop at 150 % or 200 % has less room than the dialog asks for: it then opens inside the
// screen's available area with the footer in sight and the form scrolling. On a large screen
// nothing changes.
void tst_OnlineSupportDialog::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    // QT_SCALE_FACTOR divides the logical screen: at 2, a 1920x1080 screen gives the dialog
    // 960x540 logical pixels, less than the 728 it asks for.
    QTest::addColumn<QByteArray>("scale"); // QT_SCALE_FACTOR, empty for none
    QTest::addColumn<bool>("large");

    // Only the unscaled full-HD screen has room for the default size, so only that row checks
    // exact sizes.
    QTest::addRow("1920x1080") << QSize(1920, 1080) << QByteArray() << true;
    QTest::addRow("1280x720") << QSize(1280, 720) << QByteArray() << false;
    QTest::addRow("960x540") << QSize(960, 540) << QByteArray() << false;
    QTest::addRow("1920x1080 at scale 1.5") << QSize(1920, 1080) << QByteArray("1.5") << false;
    QTest::addRow("1920x1080 at scale 2") << QSize(1920, 1080) << QByteArray("2") << false;
}

void tst_OnlineSupportDialog::fitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QByteArray, scale);
    QFETCH(bool, large);

    // Only the scale variable is added here; an empty scale adds nothing.
    QProcessEnvironment environment;
    if (!scale.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    // Starts a child process on a single screen named "main" with the row's size, asks it for the
    // "fit" probe and returns its printed JSON.
    const QJsonObject result = zpscreenprobe::run(
        QStringLiteral("fit"),
        {zpscreenprobe::screen(QStringLiteral("main"), 0, 0, screen.width(), screen.height(), 1.0)},
        environment);
    // A "probeError" key carries the reason when the child produced no result.
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));

    const QRect available = rectFrom(result.value(QStringLiteral("available")));
    const QRect frame = rectFrom(result.value(QStringLiteral("frame")));
    const QJsonArray size = result.value(QStringLiteral("size")).toArray();
    const QJsonArray minimum = result.value(QStringLiteral("minimum")).toArray();
    // On failure the message prints both rectangles as JSON arrays.
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("%1 outside %2")
                            .arg(QString::fromUtf8(QJsonDocument(rectJson(frame)).toJson()),
                                 QString::fromUtf8(QJsonDocument(rectJson(available)).toJson()))));
    const QJsonObject buttons = result.value(QStringLiteral("buttons")).toObject();
    // Every footer button must lie fully inside the available area and be the widget found at its
    // own centre.
    for (const QString &name : buttons.keys()) {
        const QJsonObject button = buttons.value(name).toObject();
        QVERIFY2(available.contains(rectFrom(button.value(QStringLiteral("rect")))),
                 qPrintable(name));
        QVERIFY2(button.value(QStringLiteral("hit")).toBool(), qPrintable(name));
    }
    // On the large screen the dialog opens at its default and minimum sizes with no scrolling
    // form.
    if (large) {
        QCOMPARE(size.at(0).toInt(), 550);
        QCOMPARE(size.at(1).toInt(), 728);
        QCOMPARE(minimum, (QJsonArray{500, 600}));
        QVERIFY(!result.value(QStringLiteral("scrolls")).toBool());
    } else {
        // On a small screen the minimum height must fit the available height: on a 960x540 screen
        // a minimum of 600 would not, so the dialog has to lower it.
        QVERIFY(minimum.at(1).toInt() <= available.height());
    }
}

void tst_OnlineSupportDialog::languageChangeKeepsEveryField()
{
    CzpOnlineSupportDialog dialog;
    const QList<QPair<const char *, QString>> typed = {
        {"emailLineEdit", QStringLiteral("user@example.com")},
        {"confirmEmailLineEdit", QStringLiteral("user@example.com")},
        {"nameLineEdit", QStringLiteral("Jo Doe")},
        {"ticketNumberLineEdit", QStringLiteral("12345")},
        {"subjectLineEdit", QStringLiteral("Scanner hangs")},
    };
    for (const auto &[name, text] : typed)
        child<QLineEdit>(dialog, name)->setText(text);
    child<QTextEdit>(dialog, "textEdit")->setPlainText(QStringLiteral("What happened"));

    // sendEvent delivers synchronously, the same event a dialog receives when a translator is
    // installed, so the retranslation has finished when it returns.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &languageChange);

    // The form's texts change their language; what the user typed stays, every field of it.
    for (const auto &[name, text] : typed)
        QCOMPARE(child<QLineEdit>(dialog, name)->text(), text);
    QCOMPARE(child<QTextEdit>(dialog, "textEdit")->toPlainText(), QStringLiteral("What happened"));
    // The introduction is filled again after retranslation, not left empty.
    QVERIFY(!child<QTextBrowser>(dialog, "textBrowser")->toPlainText().isEmpty());
}

void tst_OnlineSupportDialog::captionsNameTheirFields()
{
    CzpOnlineSupportDialog dialog;
    const QList<QPair<const char *, const char *>> buddies = {
        {"emailDescrLabel", "emailLineEdit"},
        {"confirmEmailDescrLabel", "confirmEmailLineEdit"},
        {"nameDescrLabel", "nameLineEdit"},
        {"ticketNumberLabel", "ticketNumberLineEdit"},
        {"subjectLabel", "subjectLineEdit"},
        {"descriptionLabel", "textEdit"},
        {"languageLabel", "languageComboBox"},
    };
    // Each caption's buddy is its field, so the caption's mnemonic moves focus there.
    for (const auto &[label, field] : buddies)
        QCOMPARE(child<QLabel>(dialog, label)->buddy(), child(dialog, field));
    // Every field and both picture areas carry an accessible name for screen readers.
    for (const char *name : {"logoArea",
                             "screenshotArea",
                             "emailLineEdit",
                             "confirmEmailLineEdit",
                             "nameLineEdit",
                             "ticketNumberLineEdit",
                             "subjectLineEdit",
                             "textEdit"})
        QVERIFY2(!child(dialog, name)->accessibleName().isEmpty(), name);
}

void tst_OnlineSupportDialog::destroyedWhileVisible()
{
    // On the heap so it can be deleted while still visible, with focus in the e-mail field and an
    // invalid address typed.
    auto *dialog = new CzpOnlineSupportDialog;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *email = child<QLineEdit>(*dialog, "emailLineEdit");
    QCOMPARE(QApplication::focusWidget(), email);
    QTest::keyClicks(email, QStringLiteral("not an address"));
    // Deleting moves focus away from the e-mail field; a check started by that focus change would
    // work on a dialog half destroyed.
    delete dialog; // must not run a field check on the dying dialog
    // Afterwards either no top-level window is left or none is active.
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
}

void tst_OnlineSupportDialog::statusLine()
{
    CzpOnlineSupportDialog dialog;
    auto *status = child<QStatusBar>(dialog, "statusBar");
    QVERIFY(status);
    // The status bar has no size grip and belongs to the dialog itself, not to a container inside
    // it.
    QVERIFY(!status->isSizeGripEnabled());
    QCOMPARE(status->parentWidget(), &dialog);
}

void tst_OnlineSupportDialog::rejectedWays_data()
{
    // The way is a number: 0 clicks Cancel, 1 presses Escape, and anything else closes the window.
    QTest::addColumn<int>("way");
    QTest::addRow("Cancel button") << 0;
    QTest::addRow("Escape key") << 1;
    QTest::addRow("window close") << 2;
}

void tst_OnlineSupportDialog::rejectedWays()
{
    QFETCH(int, way);

    CzpOnlineSupportDialog dialog;
    // The action runs inside exec()'s own loop, where the active modal widget is the dialog under
    // test.
    whenModal([way](QDialog *modal) {
        switch (way) {
        case 0:
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(modal, Qt::Key_Escape);
            break;
        default:
            modal->close();
        }
    });
    // Each of the three ways makes exec() return 0, QDialog::Rejected, and leaves the dialog
    // hidden.
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(!dialog.isVisible());
}

void tst_OnlineSupportDialog::formGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");
    // boxItems lists, in order, the items of a horizontal layout sitting in the cell; it is empty
    // for a plain widget.
    QTest::addColumn<QStringList>("boxItems"); // the items of a box layout in its cell

    QTest::addRow("languageLabel") << "languageLabel" << 1 << 0 << 1 << QStringList();
    QTest::addRow("languageComboBox") << "languageComboBox" << 1 << 1 << 1 << QStringList();
    QTest::addRow("emailDescrLabel") << "emailDescrLabel" << 2 << 0 << 1 << QStringList();
    // The e-mail row's field column holds a layout, not a widget: the hidden label first, then the
    // line edit.
    QTest::addRow("horizontalLayout_4")
        << "horizontalLayout_4" << 2 << 1 << 1 << QStringList{"emailLabel", "emailLineEdit"};
    QTest::addRow("confirmEmailDescrLabel")
        << "confirmEmailDescrLabel" << 3 << 0 << 1 << QStringList();
    QTest::addRow("confirmEmailLineEdit") << "confirmEmailLineEdit" << 3 << 1 << 1 << QStringList();
    QTest::addRow("nameDescrLabel") << "nameDescrLabel" << 4 << 0 << 1 << QStringList();
    QTest::addRow("horizontalLayout_5")
        << "horizontalLayout_5" << 4 << 1 << 1 << QStringList{"nameLabel", "nameLineEdit"};
    QTest::addRow("screenshotComboBox") << "screenshotComboBox" << 5 << 0 << 1 << QStringList();
    QTest::addRow("screenshotArea") << "screenshotArea" << 5 << 1 << 1 << QStringList();
    QTest::addRow("ticketNumberLabel") << "ticketNumberLabel" << 6 << 0 << 1 << QStringList();
    QTest::addRow("ticketNumberLineEdit") << "ticketNumberLineEdit" << 6 << 1 << 1 << QStringList();
    QTest::addRow("subjectLabel") << "subjectLabel" << 7 << 0 << 1 << QStringList();
    QTest::addRow("subjectLineEdit") << "subjectLineEdit" << 7 << 1 << 1 << QStringList();
    QTest::addRow("descriptionLabel") << "descriptionLabel" << 8 << 0 << 1 << QStringList();
    // The description spans both columns in row 10, below its caption in row 8, and row 9 stays
    // empty.
    QTest::addRow("textEdit") << "textEdit" << 10 << 0 << 2 << QStringList();
    QTest::addRow("descriptionCountLabel")
        << "descriptionCountLabel" << 8 << 1 << 1 << QStringList();
}

namespace {
// A field with lines under it (the note that tells its problem, the hint under the screenshot):
// the field's own item and the lines share its cell, the field first.
QLayoutItem *withoutNote(QLayoutItem *item)
{
    // A cell qualifies only if it is a layout named "<field>Cell" with at least two items; any
    // other item is returned unchanged.
    QLayout *cell = item->layout();
    if (!cell || !cell->objectName().endsWith(QLatin1String("Cell")) || cell->count() < 2)
        return item;
    // Drops the four-letter suffix, so "emailLineEditCell" names "emailLineEdit".
    const QString field = cell->objectName().chopped(4);
    QLayoutItem *first = cell->itemAt(0);
    const QWidget *fieldWidget = cell->parentWidget()->findChild<QWidget *>(field);
    // The field counts as first when the cell's first item is the widget itself, or a layout
    // holding it directly (indexOf looks only at that layout's own items).
    const bool fieldFirst = fieldWidget
                            && (first->widget() == fieldWidget
                                || (first->layout() && first->layout()->indexOf(fieldWidget) >= 0));
    // Returning the first item hides the notes beneath it, so the grid sees the field, or its box,
    // alone.
    return fieldFirst ? first : item;
}

// Names an item by its widget, else by its layout, else "(spacer)"; a cell with notes is first
// reduced to its field.
QString itemName(QLayoutItem *item)
{
    item = withoutNote(item);
    if (item->widget())
        return item->widget()->objectName();
    if (item->layout())
        return item->layout()->objectName();
    return QStringLiteral("(spacer)");
}
} // namespace

// Each widget of the form's grid in its cell; the grid holds the sixteen cells and the count of
// the description beside its caption, and nothing else (rows 0 and 9 stay empty). The checked
// fields share their cells with the notes that tell their problems.
void tst_OnlineSupportDialog::formGrid()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columnSpan);
    QFETCH(QStringList, boxItems);

    CzpOnlineSupportDialog dialog;
    // The grid is found by name anywhere in the dialog and must be laid on descriptionWidget.
    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QCOMPARE(grid->parentWidget(), child(dialog, "descriptionWidget"));
    // Seventeen items: the sixteen cells listed in formGrid_data plus the description's count
    // label.
    QCOMPARE(grid->count(), 17);

    // Scans every item so that a name found in two cells fails, not only one missing from all of
    // them.
    int found = -1;
    for (int index = 0; index < grid->count(); ++index) {
        if (itemName(grid->itemAt(index)) == name) {
            QVERIFY2(found < 0, "in two cells");
            found = index;
        }
    }
    QVERIFY2(found >= 0, "not in the grid");
    int actualRow = -1;
    int actualColumn = -1;
    int rowSpan = 0;
    int actualColumnSpan = 0;
    // getItemPosition gives the cell's row, column and spans for the item's index in the grid.
    grid->getItemPosition(found, &actualRow, &actualColumn, &rowSpan, &actualColumnSpan);
    QCOMPARE(actualRow, row);
    QCOMPARE(actualColumn, column);
    QCOMPARE(rowSpan, 1);
    QCOMPARE(actualColumnSpan, columnSpan);

    // A box in the cell is compared item by item, each named through the same note stripping; a
    // widget cell must expect no items.
    if (QLayout *box = withoutNote(grid->itemAt(found))->layout()) {
        QStringList items;
        for (int index = 0; index < box->count(); ++index)
            items.append(itemName(box->itemAt(index)));
        QCOMPARE(items, boxItems);
    } else {
        QVERIFY(boxItems.isEmpty());
    }
}

void tst_OnlineSupportDialog::footerOrder()
{
    CzpOnlineSupportDialog dialog;
    // The footer layout is found by name and must be laid on footerWidget.
    auto *footer = dialog.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_2"));
    QVERIFY(footer);
    QCOMPARE(footer->parentWidget(), child(dialog, "footerWidget"));

    QStringList items;
    // Items in layout order: reset, the spacer, then Cancel and Send.
    for (int index = 0; index < footer->count(); ++index)
        items.append(itemName(footer->itemAt(index)));
    QCOMPARE(items,
             (QStringList{"resetPrefsButton", "(spacer)", "cancelButton", "sendRequestButton"}));
    // The spacer is what pushes "Cancel" and "Send request" to the right.
    QCOMPARE(footer->itemAt(1)->spacerItem()->sizePolicy().horizontalPolicy(),
             QSizePolicy::Expanding);

    // And so they stand on the screen, left to right.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The three buttons share the footer as parent, so their geometries are in the same
    // coordinates and can be compared.
    const int reset = child(dialog, "resetPrefsButton")->geometry().right();
    const int cancel = child(dialog, "cancelButton")->geometry().left();
    QVERIFY(reset < cancel);
    QVERIFY(child(dialog, "cancelButton")->geometry().right()
            < child(dialog, "sendRequestButton")->geometry().left());
    dialog.close();
}

void tst_OnlineSupportDialog::firstPaintLoadsNoImageReaders_data()
{
    // Each row runs a child at that scale factor; at 2 the larger artwork is loaded as well.
    QTest::addColumn<QByteArray>("scale");
    QTest::addRow("scale 1") << QByteArray("1");
    // The flags' @2x artwork is read as well.
    QTest::addRow("scale 2") << QByteArray("2");
}

void tst_OnlineSupportDialog::firstPaintLoadsNoImageReaders()
{
#ifndef Q_OS_LINUX
    // Outside Linux there is no /proc mapping list to read, so the test is skipped.
    QSKIP("Reads the process's mappings from /proc.");
#endif
    QFETCH(QByteArray, scale);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    // Runs the "readers" probe in a child on one 1920x1080 screen with the row's scale.
    const QJsonObject result
        = zpscreenprobe::run(QStringLiteral("readers"),
                             {zpscreenprobe::screen(QStringLiteral("main"), 0, 0, 1920, 1080, 1.0)},
                             environment);
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));
    QStringList readers;
    for (const QJsonValue &reader : result.value(QStringLiteral("readers")).toArray())
        readers.append(reader.toString());
    // The SVG reader is expected; any other image-format library left in the list fails the test
    // and is named in the message.
    readers.removeAll(QStringLiteral("libqsvg.so"));
    QVERIFY2(readers.isEmpty(), qPrintable(readers.join(QLatin1String(", "))));
}

int main(int argc, char *argv[])
{
    // One large screen, as on a desktop; the screen tests run children with other screens.
    QTemporaryDir configDir;
    // Runs before QApplication exists so the screen set-up is in place when the application
    // starts; a false result ends the run with exit code 1.
    if (!zpscreenprobe::useOneScreen(configDir, 1920, 1080))
        return 1;

    QApplication application(argc, argv);
    // A child started by a screen test runs its probe and exits with the probe's code instead of
    // running the tests.
    if (zpscreenprobe::requestedProbe() == QLatin1String("fit"))
        return runFitProbe();
    if (zpscreenprobe::requestedProbe() == QLatin1String("readers"))
        return runReaderProbe();

    // The test slots run under the one QApplication made above, with the command-line arguments
    // passed on to Qt Test.
    tst_OnlineSupportDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_onlinesupportdialog.moc"
