/*
 * Tests the alert helpers of widgets/zpalert.h: the placement functions zpAlertPosition and
 * zpQuestionButtonMinimumSize, findAlertParent, the alert from showAlert with its optional copy
 * button, and the certificate question from askIgnoreSslErrors. A box test first hands
 * zpOnModalMessageBox a callback, then calls the function that opens the modal box. The callback
 * gets the open box, records what it shows into locals, and answers it so that the call returns.
 * The recorded values are compared only after that, once the box is gone. cleanup fails any row
 * that leaves a top-level window visible, and all rows share the icon file made in initTestCase.
 */
#include "tests/helpers/zpmodalbox.h"
#include "widgets/zpalert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

// One alert's visible properties, copied while the box is open so they can still be compared after
// showAlert returns and the box is deleted. seen stays false when no box opened, and each caller
// checks it first.
struct AlertSeen
{
    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::TextFormat informativeFormat = Qt::AutoText;
    QString styleSheet;
    QSize iconSize;
    bool iconNull = true;
    QStringList buttons;
    bool helpButton = true;
    bool cursorSet = false;
    QWidget *parent = nullptr;
    QPoint position;
    QSize size;
};

AlertSeen observeAlert(QMessageBox *box)
{
    AlertSeen seen;
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.informativeText = box->informativeText();
    seen.textFormat = box->textFormat();
    // Found by the object name QMessageBox gives its informative label. Without such a label,
    // informativeFormat keeps its AutoText default, and alertContents then does not check it.
    if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        seen.informativeFormat = label->textFormat();
    seen.styleSheet = box->styleSheet();
    seen.iconNull = box->iconPixmap().isNull();
    // deviceIndependentSize divides the pixel size by the device pixel ratio, so this is the size
    // the icon takes on screen: 80 by 80 for a 160-pixel image at ratio 2.
    seen.iconSize = (box->iconPixmap().deviceIndependentSize()).toSize();
    const QList<QAbstractButton *> buttons = box->buttons();
    for (QAbstractButton *button : buttons)
        seen.buttons.append(button->text());
    seen.helpButton = box->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
    // WA_SetCursor is set once setCursor has been called on the box itself.
    seen.cursorSet = box->testAttribute(Qt::WA_SetCursor);
    seen.parent = box->parentWidget();
    seen.position = box->pos();
    seen.size = box->size();
    return seen;
}

AlertSeen showAndObserveAlert(QWidget *parent,
                              const QString &title,
                              const QString &text,
                              const QString &detail,
                              const QString &iconPath,
                              bool richText)
{
    AlertSeen seen;
    // The callback must be registered before showAlert, which does not return until the box is
    // answered; clicking OK here is that answer. If no box opens, the default AlertSeen with seen
    // false comes back.
    zpOnModalMessageBox([&seen](QMessageBox *box) {
        seen = observeAlert(box);
        box->button(QMessageBox::Ok)->click();
    });
    showAlert(parent, title, text, detail, iconPath, richText);
    return seen;
}

const QString requestNumber = QStringLiteral("20261213T005927Z-6109710ddde9");
// The success box's detail as the dialog builds it: the number on a line of its own, then more.
const QString successDetail = QStringLiteral("Your request number:\n%1\n\nOur support staff "
                                             "will answer by e-mail to j.mueller@example.com.")
                                  .arg(requestNumber);
// What the clipboard holds before a box opens: a copy that did not happen leaves it there.
const QString clipboardBefore = QStringLiteral("held before the box opened");

// The fields in the order the copyButton test shows them in use: the text put on the clipboard,
// the button's caption and accessible name, then the caption and accessible name the button takes
// after copying.
SzpAlertCopy numberCopy()
{
    return {requestNumber,
            QStringLiteral("Copy number"),
            QStringLiteral("Copy the request number"),
            QStringLiteral("Copied"),
            QStringLiteral("Request number copied")};
}

// Opens the parentless, plain-text success alert with successDetail and the given copy button. A
// callback must already be registered, as the box is modal.
void showSuccessAlert(const QString &iconPath, const SzpAlertCopy &copy)
{
    showAlert(nullptr,
              QStringLiteral("Data successfully transmitted"),
              QStringLiteral("The required data has been successfully transmitted."),
              successDetail,
              iconPath,
              false,
              copy);
}

// The middle of the given line of a plain text label, a few pixels into it.
QPoint lineStart(const QLabel *label, int line)
{
    // Works from the label's own geometry and font rather than the box's, so the point follows
    // whatever width the label was laid out in.
    const QFontMetrics metrics = label->fontMetrics();
    const QRect area = label->contentsRect();
    // heightForWidth is the whole label's height at its width, so taking off the margins (height
    // minus contents height) leaves the text block's own height. For example, a 100-pixel label
    // with a 90-pixel contents rect and a heightForWidth of 70 has 60 pixels of text.
    const int textHeight
        = label->heightForWidth(label->width()) - (label->height() - area.height());
    // A QLabel centres its text vertically by default, so the block starts half the spare room
    // down: (90 - 60) / 2 = 15 pixels below area.top(). qMax keeps the block at the top when the
    // text is the taller.
    const int top = area.top() + qMax(0, (area.height() - textHeight) / 2);
    return QPoint(area.left() + 2, top + line * metrics.lineSpacing() + metrics.height() / 2);
}

} // namespace

// QTest runs initTestCase once, then each test slot once for every row of its _data slot, with
// cleanup after each row.
class tst_Alert final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void alertPosition_data();
    void alertPosition();
    void questionButtonMinimumSize_data();
    void questionButtonMinimumSize();

    void alertContents_data();
    void alertContents();
    void wordLinesShownWhole_data();
    void wordLinesShownWhole();
    void numberCopiedBySelecting_data();
    void numberCopiedBySelecting();
    void copyButton_data();
    void copyButton();
    void alertPlacedOnParent();

    void parentGoesAwayWhileAlertOpen();
    void alertParent_data();
    void alertParent();
    void alertWithoutParentUsesDocumentPreview();

    void question_data();
    void question();

private:
    // Holds the icon file for the whole run; the directory and the file are removed when the test
    // object is destroyed.
    QTemporaryDir m_tempDir;
    QString m_iconPath;
};

void tst_Alert::initTestCase()
{
    // Set before any box opens: every expected title begins with this name followed by a dash.
    QCoreApplication::setApplicationName(QStringLiteral("SupportCourier"));
    QVERIFY(m_tempDir.isValid());
    // Drawn twice as large as shown, like an icon meant for double-density screens.
    QImage icon(160, 160, QImage::Format_ARGB32);
    icon.fill(Qt::darkCyan);
    m_iconPath = m_tempDir.filePath(QStringLiteral("badge.png"));
    // A failed save would leave the rows pointing at a missing file, which showAlert shows with an
    // empty icon area, so the run stops here instead.
    QVERIFY(icon.save(m_iconPath));
}

void tst_Alert::cleanup()
{
    // Runs after every row. A visible top-level widget fails the row, reported by its object name,
    // so no later row starts with a stray window on screen.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels)
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void tst_Alert::alertPosition_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<QPoint>("position");

    // 800/2 - 300/2 = 250 and 600/2 - 120*3/4 = 300 - 90 = 210: the box's top sits three quarters
    // of its height above the parent's middle.
    QTest::addRow("even sizes") << QSize(800, 600) << QSize(300, 120) << QPoint(250, 210);
    // Halves of the parent round away from zero, the box's share is floored.
    QTest::addRow("odd parent") << QSize(801, 601) << QSize(300, 120) << QPoint(251, 211);
    // 301/2 = 150.5 floors to 150 and 122*3/4 = 91.5 floors to 91, giving 400 - 150 = 250 and 300
    // - 91 = 209.
    QTest::addRow("odd box") << QSize(800, 600) << QSize(301, 122) << QPoint(250, 209);
    // 121*3/4 = 90.75 floors to 90, the same y as a 120-pixel box.
    QTest::addRow("box height not divisible by four")
        << QSize(800, 600) << QSize(300, 121) << QPoint(250, 210);
    // 799/2 rounds up to 400, less 149; 599/2 rounds up to 300, less 89 (119*3/4 = 89.25). That
    // gives 251 and 211.
    QTest::addRow("both odd") << QSize(799, 599) << QSize(299, 119) << QPoint(251, 211);
    // There is no clamping: a box larger than its parent goes above and to the left of it, at 50 -
    // 150 = -100 and 40 - 150 = -110.
    QTest::addRow("box larger than parent")
        << QSize(100, 80) << QSize(300, 200) << QPoint(-100, -110);
    // A 0 by 0 parent still gives a position: minus 3/2 floored is -1, and minus 3*3/4 floored is
    // -2.
    QTest::addRow("empty parent") << QSize(0, 0) << QSize(3, 3) << QPoint(-1, -2);
}

void tst_Alert::alertPosition()
{
    QFETCH(QSize, parentSize);
    QFETCH(QSize, boxSize);
    QFETCH(QPoint, position);
    QCOMPARE(zpAlertPosition(parentSize, boxSize), position);
}

void tst_Alert::questionButtonMinimumSize_data()
{
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QSize>("minimum");

    // The rows expect the preferred width plus 30 with a floor of 70, and the preferred height
    // plus 2. Here 40 + 30 reaches the floor exactly, and 120 + 30 = 150 lies above it.
    QTest::addRow("small button") << QSize(40, 23) << QSize(70, 25);
    QTest::addRow("wide button") << QSize(120, 23) << QSize(150, 25);
    // 39 + 30 = 69 is raised to the floor of 70, while 41 + 30 = 71 passes it by one.
    QTest::addRow("just below the floor") << QSize(39, 30) << QSize(70, 32);
    QTest::addRow("just above the floor") << QSize(41, 30) << QSize(71, 32);
    // An empty size hint still gets the 70-pixel width, and 0 + 2 in height.
    QTest::addRow("no preferred size") << QSize(0, 0) << QSize(70, 2);
}

void tst_Alert::questionButtonMinimumSize()
{
    QFETCH(QSize, preferred);
    QFETCH(QSize, minimum);
    QCOMPARE(zpQuestionButtonMinimumSize(preferred), minimum);
}

void tst_Alert::alertContents_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("richText");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<Qt::TextFormat>("expectedFormat");

    // Each expected title is the application name, a dash and the given title. Text and detail
    // must reach the box unchanged, newlines and double spaces included.
    QTest::addRow("validation")
        << QStringLiteral("Transfer data not valid")
        << QStringLiteral("Please enter a subject.\nPlease enter a valid email address.")
        << QString() << false << QStringLiteral("SupportCourier - Transfer data not valid")
        << Qt::PlainText;
    QTest::addRow("archive problem")
        << QStringLiteral("Transfer error")
        << QStringLiteral("Could not write the archive.  Please contact our support staff.")
        << QString() << false << QStringLiteral("SupportCourier - Transfer error") << Qt::PlainText;
    // A non-empty detail makes alertContents also require the informative label to be plain text.
    QTest::addRow("with detail") << QStringLiteral("Failed to transfer data")
                                 << QStringLiteral("Failed to transfer the required data.")
                                 << QStringLiteral("Host unreachable") << false
                                 << QStringLiteral("SupportCourier - Failed to transfer data")
                                 << Qt::PlainText;
    // Only richText true may give Qt::RichText; every other row expects plain text whatever its
    // content.
    QTest::addRow("rich text") << QStringLiteral("Data successfully transmitted")
                               << QStringLiteral("The <b>required</b> data") << QString() << true
                               << QStringLiteral("SupportCourier - Data successfully transmitted")
                               << Qt::RichText;
    // Words from outside (a file's name, a server's answer) are shown as they are, never as
    // markup: an image tag would otherwise make the box read a file.
    QTest::addRow("markup in text and detail")
        << QStringLiteral("Transfer error")
        << QStringLiteral("<img src=\"/dev/zero\">.txt could not be read.")
        << QStringLiteral("<b>ERROR</b> &amp; more") << false
        << QStringLiteral("SupportCourier - Transfer error") << Qt::PlainText;
    // The title carries a place marker of its own: it must stay as given.
    QTest::addRow("marker in title")
        << QStringLiteral("100%1 done") << QStringLiteral("x") << QString() << false
        << QStringLiteral("SupportCourier - 100%1 done") << Qt::PlainText;
}

void tst_Alert::alertContents()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    QFETCH(bool, richText);
    QFETCH(QString, expectedTitle);
    QFETCH(Qt::TextFormat, expectedFormat);

    const AlertSeen seen = showAndObserveAlert(nullptr, title, text, detail, m_iconPath, richText);
    // With seen false no box opened, and every comparison below would only test default values.
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, expectedTitle);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.informativeText, detail);
    QCOMPARE(seen.textFormat, expectedFormat);
    if (!detail.isEmpty())
        QCOMPARE(seen.informativeFormat, Qt::PlainText);
    // The hover rule repeats the plain rule, so a button keeps the same padding and minimum width
    // under the mouse.
    QCOMPARE(seen.styleSheet,
             QStringLiteral("QPushButton {padding: 1px 5px 1px 5px; min-width: 60px} "
                            "QPushButton:hover {padding: 1px 5px 1px 5px; min-width: 60px}"));
    QVERIFY(!seen.iconNull);
    // The 160-pixel icon from initTestCase is shown at half its pixel size.
    QCOMPARE(seen.iconSize, QSize(80, 80));
    // Without a copy argument the box has only its OK button.
    QCOMPARE(seen.buttons.size(), 1);
    QVERIFY(!seen.helpButton);
    QVERIFY(seen.cursorSet);
    // With no parent passed, a parentless call takes a document preview when one exists (see
    // alertWithoutParentUsesDocumentPreview); nothing of the kind exists here, so the box stays
    // parentless.
    QCOMPARE(seen.parent, nullptr);
}

void tst_Alert::wordLinesShownWhole_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("word"); // the line that must show on one line, and copy whole

    const QString number = QStringLiteral("20261213T005927Z-6109710ddde9");
    QTest::addRow("request number") << QStringLiteral("Your request number:\n") + number << number;
    // A long first line comes ahead of the number. The number's line must still stay whole in
    // whatever width the label ends up with.
    QTest::addRow("number in a long Russian sentence")
        << QStringLiteral("Номер вашего запроса, который следует указывать при обращении в "
                          "службу поддержки:\n")
               + number
        << number;
    // The 32 hyphens give the layout 32 places where it could break the word.
    QTest::addRow("the longest a number can be")
        << QStringLiteral("Your request number:\n") + QStringLiteral("a-").repeated(32)
        << QStringLiteral("a-").repeated(32);
}

// A line that is a single word, such as the request number, is never broken at one of its
// hyphens, and it can be selected and copied as it is.
void tst_Alert::wordLinesShownWhole()
{
    QFETCH(QString, detail);
    QFETCH(QString, word);

    bool seen = false;
    zpOnModalMessageBox([&](QMessageBox *box) {
        seen = true;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        // A failed QVERIFY or QCOMPARE in the callback returns from the callback only, skipping
        // the OK click below; the failure is still recorded.
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Laid out in the label's own width: the word's line takes one line of text.
        QTextLayout layout(word, label->font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(label->contentsRect().width());
        layout.endLayout();
        // A textLength equal to the word's size means the one line created took every character. A
        // break at a hyphen would leave it shorter and push the rest onto a second line.
        QCOMPARE(line.textLength(), word.size());

        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        // The word ends the detail, so its selection starts at the detail's length minus its own:
        // for the first row 50 - 29 = 21, just past the newline. setSelection takes int, hence the
        // casts from qsizetype.
        label->setSelection(int(detail.size() - word.size()), int(word.size()));
        QCOMPARE(label->selectedText(), word);
        box->button(QMessageBox::Ok)->click();
    });
    showAlert(nullptr,
              QStringLiteral("Data successfully transmitted"),
              QStringLiteral("The required data has been successfully transmitted."),
              detail,
              m_iconPath,
              false);
    QVERIFY(seen);
}

// How the number is selected: the first two gestures take only its line, the third all of the
// detail, so the expected clipboard text differs.
enum class SelectGesture { TripleClick, Drag, ClickAndSelectAll };

void tst_Alert::numberCopiedBySelecting_data()
{
    QTest::addColumn<SelectGesture>("gesture");
    QTest::addColumn<QString>("copied");

    QTest::addRow("triple click on the number") << SelectGesture::TripleClick << requestNumber;
    QTest::addRow("drag across the number") << SelectGesture::Drag << requestNumber;
    QTest::addRow("click, Ctrl+A") << SelectGesture::ClickAndSelectAll << successDetail;
}

// The number is selected in the box as a user selects text, and Ctrl+C copies the selection.
void tst_Alert::numberCopiedBySelecting()
{
    QFETCH(SelectGesture, gesture);
    QFETCH(QString, copied);

    QGuiApplication::clipboard()->setText(clipboardBefore);
    bool seen = false;
    zpOnModalMessageBox([&](QMessageBox *box) {
        seen = true;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        // Waits until the box is the active window before sending events, so the label can take
        // keyboard focus from a click.
        QVERIFY(QTest::qWaitForWindowActive(box));
        const QPoint number = lineStart(label, 1);
        switch (gesture) {
        case SelectGesture::TripleClick:
            // A click right after a double click at the same point counts as a triple click, which
            // selects the number's whole line.
            QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, number);
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, number);
            break;
        case SelectGesture::Drag: {
            // The end point lies 20 pixels past the number's drawn width, so the drag ends beyond
            // its last character and takes all of it.
            const QPoint pastTheEnd
                = number + QPoint(label->fontMetrics().horizontalAdvance(requestNumber) + 20, 0);
            QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, number);
            // A first short move starts the drag selection before the move past the end.
            QTest::mouseMove(label, number + QPoint(20, 0));
            QTest::mouseMove(label, pastTheEnd);
            QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, pastTheEnd);
            break;
        }
        case SelectGesture::ClickAndSelectAll:
            // The click gives the label keyboard focus, so Ctrl+A selects the whole detail; that
            // is why this row expects successDetail.
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, number);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            break;
        }
        // The keys go where the keyboard is, as a user's would.
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        box->button(QMessageBox::Ok)->click();
    });
    showSuccessAlert(m_iconPath, numberCopy());
    QVERIFY(seen);
    // A triple click takes the line with its end, as in any text field.
    QCOMPARE(QGuiApplication::clipboard()->text().trimmed(), copied);
}

// How the success box is answered; only the first two answers ever press the copy button.
enum class CopyAnswer {
    CopyThenOk,
    CopyByKeyboardThenReturn,
    Ok,
    Return,
    Escape,
    ReturnOnCopyButton,
    EscapeOnCopyButton,
    CloseWindow,
};

void tst_Alert::copyButton_data()
{
    QTest::addColumn<CopyAnswer>("answer");
    QTest::addColumn<bool>("copied");

    QTest::addRow("copy clicked, then OK") << CopyAnswer::CopyThenOk << true;
    QTest::addRow("copy with Tab and Space, then Return")
        << CopyAnswer::CopyByKeyboardThenReturn << true;
    QTest::addRow("OK clicked") << CopyAnswer::Ok << false;
    QTest::addRow("Return") << CopyAnswer::Return << false;
    QTest::addRow("Escape") << CopyAnswer::Escape << false;
    // Return and Escape answer the box wherever the focus rests, never by copying.
    QTest::addRow("Return on the copy button") << CopyAnswer::ReturnOnCopyButton << false;
    QTest::addRow("Escape on the copy button") << CopyAnswer::EscapeOnCopyButton << false;
    QTest::addRow("window closed") << CopyAnswer::CloseWindow << false;
}

// The copy button puts exactly the number on the clipboard and leaves the box open, telling so
// in its caption and to a screen reader; the box is answered as any alert.
void tst_Alert::copyButton()
{
    QFETCH(CopyAnswer, answer);
    QFETCH(bool, copied);

    QGuiApplication::clipboard()->setText(clipboardBefore);
    bool seen = false;
    bool openAfterCopy = false;
    bool closedByAnswer = false;
    QString clipboardWhileOpen;
    QStringList buttonTexts;
    QStringList namesAfterCopy;
    // Becomes null once the box is deleted, so after the call the test can tell that the answered
    // box was destroyed rather than only hidden.
    QPointer<QMessageBox> openedBox;
    zpOnModalMessageBox([&](QMessageBox *box) {
        seen = true;
        openedBox = box;
        QVERIFY(QTest::qWaitForWindowActive(box));
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        auto *copy = box->findChild<QPushButton *>(QStringLiteral("copyButton"));
        QVERIFY(ok);
        QVERIFY(copy);
        for (QAbstractButton *button : box->buttons())
            buttonTexts << button->text();
        // OK, not the copy button, is the box's default button.
        QCOMPARE(box->defaultButton(), ok);
        QCOMPARE(copy->accessibleName(), QStringLiteral("Copy the request number"));
        // A box answered from the copy button reaches it as a user does.
        const auto focusCopyButton = [box, copy] {
            // Sends at most three Tabs, stopping as soon as the copy button has focus; the QVERIFY
            // then fails the row if focus never got there.
            for (int i = 0; i < 3 && !copy->hasFocus(); ++i)
                QTest::keyClick(box, Qt::Key_Tab);
            QVERIFY(copy->hasFocus());
        };
        switch (answer) {
        case CopyAnswer::CopyThenOk:
        case CopyAnswer::CopyByKeyboardThenReturn:
            if (answer == CopyAnswer::CopyThenOk) {
                QTest::mouseClick(copy, Qt::LeftButton);
            } else {
                focusCopyButton();
                QTest::keyClick(copy, Qt::Key_Space);
            }
            // Lets the click's handling finish before the box's visibility, the clipboard and the
            // new captions are read.
            QCoreApplication::processEvents();
            openAfterCopy = box->isVisible();
            clipboardWhileOpen = QGuiApplication::clipboard()->text();
            namesAfterCopy << copy->text() << copy->accessibleName();
            // A copy that closed the box leaves nothing to answer; openAfterCopy false then fails
            // the row's later checks.
            if (!openAfterCopy)
                break;
            if (answer == CopyAnswer::CopyThenOk)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case CopyAnswer::Ok:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case CopyAnswer::Return:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case CopyAnswer::Escape:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case CopyAnswer::ReturnOnCopyButton:
            focusCopyButton();
            QTest::keyClick(copy, Qt::Key_Return);
            break;
        case CopyAnswer::EscapeOnCopyButton:
            focusCopyButton();
            QTest::keyClick(copy, Qt::Key_Escape);
            break;
        case CopyAnswer::CloseWindow:
            box->close();
            break;
        }
        // A box the answer left open is closed here, so that the row fails instead of hanging.
        closedByAnswer = !box->isVisible();
        if (!closedByAnswer)
            ok->click();
    });
    showSuccessAlert(m_iconPath, numberCopy());
    QVERIFY(seen);
    QVERIFY2(openedBox.isNull(), "the box is closed and deleted when answered");
    // closedByAnswer tells whether the answer itself closed the box, since the fallback OK click
    // above would have closed it too.
    QVERIFY(closedByAnswer);
    // The buttons in the order QMessageBox lists them: OK first, then the copy button.
    QCOMPARE(buttonTexts, (QStringList{QStringLiteral("OK"), QStringLiteral("Copy number")}));
    // Rows that never copy must leave the text that was set before the box opened.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied ? requestNumber : clipboardBefore);
    if (copied) {
        QVERIFY(openAfterCopy);
        QCOMPARE(clipboardWhileOpen, requestNumber);
        QCOMPARE(namesAfterCopy,
                 (QStringList{QStringLiteral("Copied"), QStringLiteral("Request number copied")}));
    }
}

void tst_Alert::alertPlacedOnParent()
{
    QWidget parent;
    parent.setObjectName(QStringLiteral("alertParent"));
    // A non-zero origin makes the last check tell global coordinates apart from coordinates inside
    // the parent.
    parent.setGeometry(60, 40, 800, 600);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    const AlertSeen seen = showAndObserveAlert(&parent,
                                               QStringLiteral("Transfer error"),
                                               QStringLiteral("Something went wrong."),
                                               QString(),
                                               m_iconPath,
                                               false);
    QVERIFY(seen.seen);
    QCOMPARE(seen.parent, &parent);
    QVERIFY(seen.size.isValid());
    // The box's top-left is zpAlertPosition's offset mapped to global coordinates. For a 300 by
    // 120 box that offset is (250, 210) from the parent's origin at (60, 40), so the box sits at
    // (310, 250).
    QCOMPARE(seen.position, parent.mapToGlobal(zpAlertPosition(QSize(800, 600), seen.size)));

    // The program's own alert icon is there, so no alert shows an empty icon area.
    const AlertSeen withProgramIcon
        = showAndObserveAlert(&parent,
                              QStringLiteral("Transfer error"),
                              QStringLiteral("Something went wrong."),
                              QString(),
                              QStringLiteral(":/ZP8_items/Logos/warning.png"),
                              false);
    // A Qt resource path, starting with ':/', loads like a file path, and its icon is also shown
    // at 80 by 80.
    QVERIFY(!withProgramIcon.iconNull);
    QCOMPARE(withProgramIcon.iconSize, QSize(80, 80));

    // An image path that leads nowhere leaves the icon area empty, without a standard icon.
    const AlertSeen withoutIcon
        = showAndObserveAlert(&parent,
                              QStringLiteral("Transfer error"),
                              QStringLiteral("Something went wrong."),
                              QString(),
                              m_tempDir.filePath(QStringLiteral("none.png")),
                              false);
    QVERIFY(withoutIcon.iconNull);
    parent.hide();
}

// A parent closed from elsewhere (a timer, the network) takes its open boxes along.
void tst_Alert::parentGoesAwayWhileAlertOpen()
{
    // Made on the heap so the callback can delete it while the box is open.
    auto *parent = new QWidget;
    parent->resize(400, 300);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    // Tracks the deletion: the callback deletes through it, and isNull afterwards shows the parent
    // is really gone.
    QPointer<QWidget> parentGuard(parent);

    bool seen = false;
    zpOnModalMessageBox([&](QMessageBox *) {
        seen = true;
        // Deleting the parent also deletes the box, its child, and showAlert must still return so
        // that the test goes on.
        delete parentGuard.data();
    });
    showAlert(parent,
              QStringLiteral("Transfer error"),
              QStringLiteral("Something went wrong."),
              QString(),
              m_iconPath,
              false);
    QVERIFY(seen);
    QVERIFY(parentGuard.isNull());

    // Never shown: the question is opened on a hidden parent, which is deleted the same way.
    auto *questionParent = new QWidget;
    QPointer<QWidget> questionGuard(questionParent);
    zpOnModalMessageBox([&](QMessageBox *) { delete questionGuard.data(); });
    // A question box deleted with its parent counts as not accepted, so askIgnoreSslErrors returns
    // false.
    QVERIFY(!askIgnoreSslErrors(questionParent,
                                QStringLiteral("Secure connection"),
                                QStringLiteral("The certificate is not trusted."),
                                QString(),
                                QStringLiteral("Ignore"),
                                QStringLiteral("Abort")));
    QVERIFY(questionGuard.isNull());
}

void tst_Alert::alertParent_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<bool>("withDocumentWindow");
    QTest::addColumn<bool>("previewInsideDocumentWindow");
    QTest::addColumn<bool>("found");

    // The preview is found only when the main window has exactly this name, holds a
    // DocumentWindow, and the preview lies under that window.
    QTest::addRow("family main window")
        << QStringLiteral("Zephane8_mainWindow") << true << true << true;
    // The name comparison is case-sensitive.
    QTest::addRow("name in other letter case")
        << QStringLiteral("zephane8_mainWindow") << true << true << false;
    QTest::addRow("other window") << QStringLiteral("CzpOnlineSupportWidget") << true << true
                                  << false;
    QTest::addRow("no document window")
        << QStringLiteral("Zephane8_mainWindow") << false << true << false;
    // A preview elsewhere in the main window is not enough; it has to lie under the
    // DocumentWindow.
    QTest::addRow("preview outside the document window")
        << QStringLiteral("Zephane8_mainWindow") << true << false << false;
}

void tst_Alert::alertParent()
{
    QFETCH(QString, windowName);
    QFETCH(bool, withDocumentWindow);
    QFETCH(bool, previewInsideDocumentWindow);
    QFETCH(bool, found);

    // Before this row's windows exist, nothing is found.
    QCOMPARE(findAlertParent(), nullptr);

    QWidget mainWindow;
    mainWindow.setObjectName(windowName);
    // Both searches go through all descendants, not only the direct children.
    auto *central = new QWidget(&mainWindow);
    QWidget *documentWindow = nullptr;
    if (withDocumentWindow) {
        documentWindow = new QWidget(central);
        documentWindow->setObjectName(QStringLiteral("DocumentWindow"));
    }
    // Without a document window, or when the row asks for it, the preview hangs off central
    // instead.
    QWidget *previewHolder
        = previewInsideDocumentWindow && documentWindow ? new QWidget(documentWindow) : central;
    auto *preview = new QLabel(previewHolder);
    preview->setObjectName(QStringLiteral("document_preview_WDG"));

    // The cast gives both branches of the conditional the common type QWidget *, since preview is
    // a QLabel *.
    QCOMPARE(findAlertParent(), found ? static_cast<QWidget *>(preview) : nullptr);
}

void tst_Alert::alertWithoutParentUsesDocumentPreview()
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("Zephane8_mainWindow"));
    mainWindow.setGeometry(100, 100, 1000, 700);
    auto *documentWindow = new QWidget(&mainWindow);
    documentWindow->setObjectName(QStringLiteral("DocumentWindow"));
    documentWindow->setGeometry(0, 0, 1000, 700);
    auto *preview = new QWidget(documentWindow);
    preview->setObjectName(QStringLiteral("document_preview_WDG"));
    // A 600 by 400 preview placed inside the main window, so a box placed on it can be told apart
    // from one placed on the whole 1000 by 700 window.
    preview->setGeometry(200, 100, 600, 400);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    const AlertSeen seen = showAndObserveAlert(nullptr,
                                               QStringLiteral("Transfer error"),
                                               QStringLiteral("Something went wrong."),
                                               QString(),
                                               m_iconPath,
                                               false);
    QVERIFY(seen.seen);
    // Passed no parent, showAlert takes the document preview found under the main window.
    QCOMPARE(seen.parent, preview);
    // The box is placed within the preview's 600 by 400 area: a 300 by 120 box would sit at (150,
    // 110) from the preview's top-left.
    QCOMPARE(seen.position, preview->mapToGlobal(zpAlertPosition(QSize(600, 400), seen.size)));
    mainWindow.hide();
}

// Ways the certificate question is answered; the two AtOnce answers are given before the accept
// button is enabled.
enum class QuestionAnswer {
    ClickAcceptAtOnce,
    ReturnAtOnce,
    ClickAccept,
    KeyboardAccept,
    ClickReject,
    Escape,
    Return,
    CloseWindow
};

void tst_Alert::question_data()
{
    QTest::addColumn<QuestionAnswer>("answer");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("result");

    // Within the first second the accept button takes nothing: the click is lost, and the box
    // is then closed with Escape.
    QTest::addRow("accept clicked at once") << QuestionAnswer::ClickAcceptAtOnce << false << false;
    // Return needs no waiting: it presses the default reject button at once, which gives false.
    QTest::addRow("Return at once") << QuestionAnswer::ReturnAtOnce << true << false;
    QTest::addRow("accept clicked") << QuestionAnswer::ClickAccept << false << true;
    QTest::addRow("accept with Tab and Space") << QuestionAnswer::KeyboardAccept << true << true;
    QTest::addRow("reject clicked") << QuestionAnswer::ClickReject << false << false;
    QTest::addRow("Escape") << QuestionAnswer::Escape << false << false;
    // Even after the accept button is enabled, Return still presses the default reject button.
    QTest::addRow("Return takes the default, Abort") << QuestionAnswer::Return << true << false;
    QTest::addRow("window closed") << QuestionAnswer::CloseWindow << true << false;
}

void tst_Alert::question()
{
    QFETCH(QuestionAnswer, answer);
    QFETCH(bool, withParent);
    QFETCH(bool, result);

    QWidget parent;
    parent.resize(640, 480);
    // Rows without a parent leave this window hidden and pass nullptr, so the box opens without a
    // parent.
    if (withParent) {
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }

    // A long accept caption: its button's minimum width must exceed the 70-pixel floor, which is
    // checked at the end.
    const QString acceptText = QStringLiteral("Ignore the certificate problems and go on");
    const QString rejectText = QStringLiteral("No");

    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttonTexts;
    QList<QMessageBox::ButtonRole> roles;
    QList<QSize> minimumSizes;
    QList<QSize> expectedMinimumSizes;
    bool rejectIsDefault = false;
    bool rejectIsEscape = false;
    bool acceptEnabledAtFirst = true;
    bool stillOpenAfterEarlyClick = false;
    Qt::WindowFlags flags;
    QString styleSheet;
    bool cursorSet = false;
    QWidget *boxParent = nullptr;
    QPointer<QMessageBox> openedBox;

    zpOnModalMessageBox([&](QMessageBox *box) {
        seen = true;
        openedBox = box;
        title = box->windowTitle();
        text = box->text();
        informativeText = box->informativeText();
        icon = box->icon();
        flags = box->windowFlags();
        styleSheet = box->styleSheet();
        cursorSet = box->testAttribute(Qt::WA_SetCursor);
        boxParent = box->parentWidget();
        const QList<QAbstractButton *> buttons = box->buttons();
        QAbstractButton *accept = nullptr;
        QAbstractButton *reject = nullptr;
        for (QAbstractButton *button : buttons) {
            buttonTexts.append(button->text());
            roles.append(box->buttonRole(button));
            minimumSizes.append(button->minimumSize());
            // Any button not in the accept role is taken as the reject button.
            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                accept = button;
            else
                reject = button;
        }
        // The preferred sizes the buttons have without the box's style sheet.
        box->setStyleSheet(QString());
        // The actual minimums were read above, with the style sheet applied. The expected ones
        // come from the hints without it, so the two lists match only if the box derived its
        // minimums from the plain hints.
        for (QAbstractButton *button : buttons)
            expectedMinimumSizes.append(zpQuestionButtonMinimumSize(button->sizeHint()));
        rejectIsDefault = box->defaultButton() == reject;
        rejectIsEscape = box->escapeButton() == reject;
        // Read at once, before any waiting, because the accept button must start disabled.
        acceptEnabledAtFirst = accept->isEnabled();
        const auto waitForAccept = [accept] {
            // Waits up to three times the accept delay, letting events run, for the accept button
            // to become enabled.
            QTRY_VERIFY_WITH_TIMEOUT(accept->isEnabled(), 3 * zpQuestionAcceptDelayMs);
        };
        switch (answer) {
        case QuestionAnswer::ClickAcceptAtOnce:
            QTest::mouseClick(accept, Qt::LeftButton);
            // A 50 ms wait gives a click that was taken time to close the box before its
            // visibility is read.
            QTest::qWait(50);
            stillOpenAfterEarlyClick = box->isVisible();
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case QuestionAnswer::ReturnAtOnce:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case QuestionAnswer::ClickAccept:
            waitForAccept();
            QTest::mouseClick(accept, Qt::LeftButton);
            break;
        case QuestionAnswer::KeyboardAccept:
            waitForAccept();
            for (int i = 0; i < 3 && !accept->hasFocus(); ++i)
                QTest::keyClick(box, Qt::Key_Tab);
            // Space goes to whatever has focus, which is the accept button if the Tabs reached it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            break;
        case QuestionAnswer::ClickReject:
            QTest::mouseClick(reject, Qt::LeftButton);
            break;
        case QuestionAnswer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case QuestionAnswer::Return:
            waitForAccept();
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case QuestionAnswer::CloseWindow:
            box->close();
            break;
        }
    });

    // Returns only once the callback has answered the box.
    const bool answered = askIgnoreSslErrors(withParent ? &parent : nullptr,
                                             QStringLiteral("Secure connection"),
                                             QStringLiteral("The certificate is not trusted."),
                                             QStringLiteral("Self-signed certificate"),
                                             acceptText,
                                             rejectText);
    QVERIFY(seen);
    QCOMPARE(answered, result);
    QVERIFY2(openedBox.isNull(), "the question box is deleted when answered");

    QCOMPARE(title, QStringLiteral("SupportCourier - Secure connection"));
    QCOMPARE(text, QStringLiteral("The certificate is not trusted."));
    QCOMPARE(informativeText, QStringLiteral("Self-signed certificate"));
    // A warning icon, with the buttons in the order given: accept first, then reject.
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttonTexts, (QStringList{acceptText, rejectText}));
    QCOMPARE(roles,
             (QList<QMessageBox::ButtonRole>{QMessageBox::AcceptRole, QMessageBox::RejectRole}));
    QVERIFY(rejectIsDefault);
    QVERIFY(rejectIsEscape);
    QVERIFY(!acceptEnabledAtFirst);
    if (answer == QuestionAnswer::ClickAcceptAtOnce)
        QVERIFY(stillOpenAfterEarlyClick);
    QCOMPARE(minimumSizes, expectedMinimumSizes);
    // The long accept caption pushes this width past the 70-pixel floor, so the floor alone did
    // not decide it.
    QVERIFY(minimumSizes.first().width() > 70);
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Only the start is compared: the question's style sheet begins like the alert's.
    QVERIFY(styleSheet.startsWith(QLatin1String("QPushButton {padding: 1px 5px 1px 5px;")));
    QVERIFY(cursorSet);
    // The box's parent is the given window, or none when no window was given.
    QCOMPARE(boxParent, withParent ? &parent : nullptr);
    parent.hide();
}

QTEST_MAIN(tst_Alert)
#include "tst_alert.moc"
