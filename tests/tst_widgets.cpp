/*
 * Tests for the program's widgets. The placeholder line and text edits switch colour and italics
 * between placeholder and typed text. The line edit also draws a marked border that emptying
 * clears. The droppable icon area decides which dragged or offered files it accepts and signals
 * refusals, drops and hovering, while the plain icon area ignores clicks and the combo box ignores
 * the wheel. Events are sent straight to each widget, and rendering is checked by grabbing the
 * widget into an image. Files made for drags live in one temporary folder shared by the test
 * functions. The dark design is chosen once before any widget exists, and the colour constants are
 * checked under it.
 */
#include "widgets/czpcombobox.h"
#include "widgets/czpdroppableiconarea.h"
#include "widgets/czpiconarea.h"
#include "widgets/czpplaceholderlineedit.h"
#include "widgets/czpplaceholdertextedit.h"
#include "widgets/zpdesign.h"

#include <QApplication>
#include <QMimeData>
#include <QOperatingSystemVersion>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Expected for both the text and placeholder roles whenever an edit is empty.
const QColor placeholderColour(0xc0, 0xc0, 0xc0);
// The border colour of a marked line edit, compared exactly against a pixel of the rendered frame.
const QColor markColour(0xd0, 0x02, 0x1b);

// Drop events are handed to the widget directly: outside a real drag the application's event
// dispatch has no drag manager state to route them with.
void deliver(QWidget &widget, QEvent &event)
{
    // QWidget::event is protected, while QObject::event is public. Calling through the base
    // reference still reaches the widget's override by virtual dispatch.
    static_cast<QObject &>(widget).event(&event);
}

// The colour of the edit's frame, read from the rendered widget at the middle of its left
// edge, where only the border is drawn.
QColor frameColour(QWidget *widget)
{
    // Column 0 is the left edge. The widget needs a real size for the middle row to fall on the
    // border.
    const QImage image = widget->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

} // namespace

class tst_Widgets final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void lineEditPlaceholderColour();
    void lineEditMarking();
    void lineEditMarkedProperty();
    void lineEditEmptyingClearsMark_data();
    void lineEditEmptyingClearsMark();
    void textEditPlaceholderColour();

    void dragCheck_data();
    void dragCheck();
    void dropEmitsFile();
    void localFileDecision_data();
    void localFileDecision();
    void supportedFormatsAreLowerCased();
    void formatSourceAskedOnceWhenNeeded();
    void hoverSignal();
    void iconAreaIgnoresMouseAndDrops();

    void comboBoxWheelAndClicks();

private:
    // Holds the files and folders made for drags. QTemporaryDir removes them when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

void tst_Widgets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the first widget is made, so every widget is created under the dark design.
    zpSetDarkDesign(true);
}

// The placeholder is drawn in its colour at full strength (the toolkit would halve it) and in
// italics; typed text is upright.
void tst_Widgets::lineEditPlaceholderColour()
{
    CzpPlaceholderLineEdit edit;
    edit.setPlaceholderText(QStringLiteral("If you already have a number"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.palette().color(QPalette::Text), placeholderColour);
    QCOMPARE(edit.palette().color(QPalette::PlaceholderText), placeholderColour);
    QVERIFY(edit.font().italic());
    // An edit holding only a placeholder starts unmarked.
    QVERIFY(!edit.isMarked());

    QTest::keyClicks(&edit, QStringLiteral("a"));
    QVERIFY(edit.palette().color(QPalette::Text) != placeholderColour);
    QVERIFY(!edit.font().italic());
    // Deleting back to empty restores both the placeholder colour and the italics, not just the
    // text.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.palette().color(QPalette::Text), placeholderColour);
    QCOMPARE(edit.palette().color(QPalette::PlaceholderText), placeholderColour);
    QVERIFY(edit.font().italic());
}

void tst_Widgets::lineEditMarking()
{
    CzpPlaceholderLineEdit edit;
    edit.setText(QStringLiteral("someone@example"));
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Unmarked, the left edge shows an ordinary frame.
    QVERIFY(frameColour(&edit) != markColour);

    // The border appears at once, without waiting for a text change.
    edit.setMarked(true);
    QCOMPARE(frameColour(&edit), markColour);
    // Marking twice leaves the border as it was.
    edit.setMarked(true);
    QCOMPARE(frameColour(&edit), markColour);

    // Typing keeps the mark.
    QTest::keyClicks(&edit, QStringLiteral(".com"));
    QVERIFY(edit.isMarked());
    QCOMPARE(frameColour(&edit), markColour);

    edit.setMarked(false);
    QVERIFY(frameColour(&edit) != markColour);
}

// The mark is reachable through the meta-object system: writable, without a notify signal and not
// resettable.
void tst_Widgets::lineEditMarkedProperty()
{
    CzpPlaceholderLineEdit edit;
    edit.setText(QStringLiteral("x"));
    // setProperty returns true only for a declared property; a dynamic property would give false.
    QVERIFY(edit.setProperty("marked", true));
    QVERIFY(edit.isMarked());
    QCOMPARE(edit.property("marked").toBool(), true);

    const QMetaProperty property
        = edit.metaObject()->property(edit.metaObject()->indexOfProperty("marked"));
    QVERIFY(property.isWritable());
    QVERIFY(!property.hasNotifySignal());
    QVERIFY(!property.isResettable());
}

void tst_Widgets::lineEditEmptyingClearsMark_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addRow("user deletes the text") << true;
    QTest::addRow("text set programmatically") << false;
}

void tst_Widgets::lineEditEmptyingClearsMark()
{
    QFETCH(bool, byKeyboard);

    CzpPlaceholderLineEdit edit;
    edit.setText(QStringLiteral("ab"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setMarked(true);

    // By keyboard, "ab" becomes "a" with the mark kept, and only the second Backspace empties the
    // edit and clears it. Setting empty text from code must clear it too.
    if (byKeyboard) {
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QVERIFY(edit.isMarked());
        QTest::keyClick(&edit, Qt::Key_Backspace);
    } else {
        edit.setText(QString());
    }
    QVERIFY(!edit.isMarked());
    QVERIFY(frameColour(&edit) != markColour);
    // Once empty, the edit is back to the placeholder colour.
    QCOMPARE(edit.palette().color(QPalette::Text), placeholderColour);
}

// The same placeholder switching as the line edit, for the multi-line edit.
void tst_Widgets::textEditPlaceholderColour()
{
    CzpPlaceholderTextEdit edit;
    edit.setPlaceholderText(QStringLiteral("Please deliver a step-by-step description"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.palette().color(QPalette::Text), placeholderColour);
    QCOMPARE(edit.palette().color(QPalette::PlaceholderText), placeholderColour);
    QVERIFY(edit.font().italic());

    QTest::keyClicks(&edit, QStringLiteral("x"));
    QVERIFY(edit.palette().color(QPalette::Text) != placeholderColour);
    QVERIFY(!edit.font().italic());
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.palette().color(QPalette::Text), placeholderColour);
    QCOMPARE(edit.palette().color(QPalette::PlaceholderText), placeholderColour);
    QVERIFY(edit.font().italic());
}

void tst_Widgets::dragCheck_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QStringList>("urls"); // relative names become files in the test folder
    QTest::addColumn<bool>("accepted");
    // An empty string, as in the README row, expects a refusal with an empty suffix. A null string
    // expects no refusal signal at all.
    QTest::addColumn<QString>("refusedSuffix"); // null: no refusal signal expected

    const QStringList pngJpg{"png", "jpg"};
    QTest::addRow("upper-case suffix") << pngJpg << QStringList{"Photo.JPG"} << true << QString();
    QTest::addRow("text file") << pngJpg << QStringList{"notes.txt"} << false << "txt";
    QTest::addRow("image inside an archive name")
        << pngJpg << QStringList{"archive.png.zip"} << false << "zip";
    QTest::addRow("double suffix ending in png")
        << pngJpg << QStringList{"image.tar.png"} << true << QString();
    QTest::addRow("folder named like an image")
        << pngJpg << QStringList{"folder.png/"} << false << "png";
    // Only the first address decides, in both directions.
    QTest::addRow("several files, first decides")
        << pngJpg << QStringList{"first.png", "second.txt"} << true << QString();
    QTest::addRow("several files, first refused")
        << pngJpg << QStringList{"first.txt", "second.png"} << false << "txt";
    QTest::addRow("no suffix") << pngJpg << QStringList{"README"} << false << "";
    QTest::addRow("no urls") << pngJpg << QStringList{} << false << QString();
    QTest::addRow("empty list accepts anything")
        << QStringList{} << QStringList{"notes.txt"} << true << QString();
    // An empty format list accepts any local file, but still refuses web addresses and folders.
    QTest::addRow("empty list, web address")
        << QStringList{} << QStringList{"https://example.invalid/picture.bin"} << false
        << QString();
    QTest::addRow("web address") << pngJpg << QStringList{"http://example.invalid/picture.png"}
                                 << false << QString();
    QTest::addRow("empty list still refuses folders")
        << QStringList{} << QStringList{"folder.png/"} << false << QString();
    QTest::addRow("empty list, no urls") << QStringList{} << QStringList{} << false << QString();
}

void tst_Widgets::dragCheck()
{
    QFETCH(QStringList, formats);
    QFETCH(QStringList, urls);
    QFETCH(bool, accepted);
    QFETCH(QString, refusedSuffix);

    CzpDroppableIconArea area;
    QList<QByteArray> formatBytes;
    for (const QString &format : formats)
        formatBytes.append(format.toUtf8());
    area.setSupportedImageFormats(formatBytes);

    QList<QUrl> urlList;
    for (const QString &name : urls) {
        // Web addresses are used as they stand. A name ending in "/" becomes a created folder,
        // addressed without the slash. Any other name becomes an empty file.
        if (name.contains(QLatin1String("://"))) {
            urlList.append(QUrl(name));
            continue;
        }
        const QString path = m_dir.filePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(path);
            urlList.append(QUrl::fromLocalFile(path.chopped(1)));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            urlList.append(QUrl::fromLocalFile(path));
        }
    }
    QMimeData mimeData;
    // With no addresses the drag carries plain text only, so there is no file in it.
    if (urlList.isEmpty())
        mimeData.setText(QStringLiteral("plain text"));
    else
        mimeData.setUrls(urlList);

    // An earlier refused drag of another type: nothing of it is told of this one.
    QMimeData earlier;
    // Its suffix is in no format list, so the area refuses this earlier drag before it leaves.
    earlier.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("earlier.bmpx")))});
    QDragEnterEvent earlierEnter(
        QPoint(5, 5), Qt::CopyAction, &earlier, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &earlierEnter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&area, &leave);

    // The spies are made after the earlier drag, so only the signals of the drag under test are
    // counted.
    QSignalSpy refused(&area, &CzpDroppableIconArea::signalFileTypeNotSupported);
    QSignalSpy noFile(&area, &CzpDroppableIconArea::signalNoFileDragged);
    QDragEnterEvent enter(
        QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    // Cleared first so that acceptance can only come from the area.
    enter.setAccepted(false);
    QApplication::sendEvent(&area, &enter);
    // A drag without a file is told as one, once there are types to name.
    QCOMPARE(noFile.count(), int(urls.isEmpty() && !formats.isEmpty()));

    QCOMPARE(enter.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
    if (refusedSuffix.isNull()) {
        QCOMPARE(refused.count(), 0);
    } else {
        QCOMPARE(refused.count(), 1);
        // The arguments are the refused suffix, the format list joined by ", ", and the first
        // address's file name. For "folder.png/" the last is "folder.png", once the slash is
        // removed.
        QCOMPARE(refused.at(0).at(0).toString(), refusedSuffix);
        QCOMPARE(refused.at(0).at(1).toString(), formats.join(QStringLiteral(", ")));
        QString first = urls.constFirst();
        if (first.endsWith(QLatin1Char('/')))
            first.chop(1);
        QCOMPARE(refused.at(0).at(2).toString(), QFileInfo(first).fileName());
    }
}

void tst_Widgets::dropEmitsFile()
{
    CzpDroppableIconArea area;
    area.setSupportedImageFormats({"png"});
    const QString path = m_dir.filePath(QStringLiteral("Dropped.PNG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Closed so the file exists on disk before it is dropped.
    file.close();

    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(path)});
    QSignalSpy dropped(&area, &CzpDroppableIconArea::signalImageFileDropped);

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    deliver(area, drop);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).value<QFileInfo>().absoluteFilePath(),
             QFileInfo(path).absoluteFilePath());

    QMimeData text;
    text.setText(QStringLiteral("no file"));
    QDropEvent refused(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    deliver(area, refused);
    QCOMPARE(dropped.count(), 1);
}

// Which addresses name a file on this computer. Deciding touches nothing, so the rows with
// hosts that do not exist answer at once.
void tst_Widgets::localFileDecision_data()
{
    QTest::addColumn<QUrl>("url");
    // The drive-letter row expects a different path on Windows than elsewhere. Hosts, localhost,
    // network paths, relative and data addresses are all refused.
    QTest::addColumn<QString>("path"); // empty: refused

    QTest::addRow("local file") << QUrl(QStringLiteral("file:///home/jo/shot.png"))
                                << QStringLiteral("/home/jo/shot.png");
    QTest::addRow("local file, blank encoded")
        << QUrl(QStringLiteral("file:///home/jo/my%20shot.png"))
        << QStringLiteral("/home/jo/my shot.png");
    const bool windows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
    QTest::addRow("drive letter") << QUrl(QStringLiteral("file:///C:/Users/jo/shot.png"))
                                  << (windows ? QStringLiteral("C:/Users/jo/shot.png")
                                              : QStringLiteral("/C:/Users/jo/shot.png"));
    QTest::addRow("http") << QUrl(QStringLiteral("http://host.invalid/x.png")) << QString();
    QTest::addRow("https") << QUrl(QStringLiteral("https://host.invalid/x.png")) << QString();
    QTest::addRow("ftp") << QUrl(QStringLiteral("ftp://host.invalid/x.png")) << QString();
    QTest::addRow("file with host")
        << QUrl(QStringLiteral("file://host.invalid/share/x.png")) << QString();
    QTest::addRow("file with localhost")
        << QUrl(QStringLiteral("file://localhost/share/x.png")) << QString();
    QTest::addRow("network path in a file address")
        << QUrl(QStringLiteral("file:////host.invalid/share/x.png")) << QString();
    QTest::addRow("backslashed network path")
        << QUrl::fromLocalFile(QStringLiteral("\\\\host.invalid\\share\\x.png")) << QString();
    QTest::addRow("network path") << QUrl(QStringLiteral("//host.invalid/share/x.png"))
                                  << QString();
    QTest::addRow("relative") << QUrl(QStringLiteral("x.png")) << QString();
    QTest::addRow("data") << QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo="))
                          << QString();
    QTest::addRow("empty") << QUrl() << QString();
}

void tst_Widgets::localFileDecision()
{
    QFETCH(QUrl, url);
    QFETCH(QString, path);

    // Decided by the static function alone, before any widget is involved.
    QCOMPARE(CzpDroppableIconArea::localFilePath(url), path);

    // Dragged over the area, a refused address is named as such, never as a file type.
    CzpDroppableIconArea area;
    area.setSupportedImageFormats({"png"});
    QMimeData mimeData;
    mimeData.setUrls({url});
    QSignalSpy notLocal(&area, &CzpDroppableIconArea::signalNotLocalFile);
    QSignalSpy wrongType(&area, &CzpDroppableIconArea::signalFileTypeNotSupported);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(&area, &enter);
    // Only refused addresses are named as not local. The paths accepted here point to files that
    // need not exist, so their type handling is not checked.
    QCOMPARE(notLocal.count(), path.isEmpty() ? 1 : 0);
    if (path.isEmpty())
        QCOMPARE(wrongType.count(), 0);
}

void tst_Widgets::supportedFormatsAreLowerCased()
{
    CzpDroppableIconArea area;
    // Lower-cased in order, with the duplicate kept: {"PNG", "Jpg", "png"} becomes {"png", "jpg",
    // "png"}.
    area.setSupportedImageFormats({"PNG", "Jpg", "png"});
    QCOMPARE(area.supportedSuffixes(), (QStringList{"png", "jpg", "png"}));
}

// The list is built only at the first check of a file and then kept; until then the area
// has asked for nothing, and once asked it behaves as with a list given at once.
void tst_Widgets::formatSourceAskedOnceWhenNeeded()
{
    CzpDroppableIconArea area;
    int asked = 0;
    // Counts how often the area calls the source.
    area.setSupportedImageFormatSource([&asked] {
        ++asked;
        return QList<QByteArray>{"PNG", "jpg"};
    });
    QCOMPARE(asked, 0);

    QSignalSpy dropped(&area, &CzpDroppableIconArea::signalImageFileDropped);
    QSignalSpy refused(&area, &CzpDroppableIconArea::signalFileTypeNotSupported);
    area.offerFile(m_dir.filePath(QStringLiteral("shot.png")));
    QCOMPARE(asked, 1);
    QCOMPARE(dropped.count(), 1);

    area.offerFile(m_dir.filePath(QStringLiteral("notes.txt")));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("txt"));
    // The refusal names the formats lower-cased, in the source's order.
    QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("png, jpg"));
    QCOMPARE(area.supportedSuffixes(), (QStringList{"png", "jpg"}));
    // The second file check reuses the kept list instead of asking again.
    QCOMPARE(asked, 1);

    // A list given later replaces a source not yet asked.
    CzpDroppableIconArea replaced;
    bool sourceAsked = false;
    replaced.setSupportedImageFormatSource([&sourceAsked] {
        sourceAsked = true;
        return QList<QByteArray>{"gif"};
    });
    replaced.setSupportedImageFormats({"bmp"});
    // The explicit list wins, and the pending source is never called.
    QCOMPARE(replaced.supportedSuffixes(), QStringList{"bmp"});
    QVERIFY(!sourceAsked);
}

void tst_Widgets::hoverSignal()
{
    CzpDroppableIconArea area;
    area.setSupportedImageFormats({"png"});
    QSignalSpy hovered(&area, &CzpDroppableIconArea::signalFilledAreaHovered);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));

    // Without a picture the area never reports hovering.
    QApplication::sendEvent(&area, &enter);
    QCOMPARE(hovered.count(), 0);

    // Giving the area a picture is what makes hovering reportable.
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    area.setIcon(QIcon(picture));
    QApplication::sendEvent(&area, &enter);
    QCOMPARE(hovered.count(), 1);

    // After an accepted drag the area stays silent until a drag has left again.
    const QString path = m_dir.filePath(QStringLiteral("hover.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent dragEnter(
        QPoint(2, 2), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    // Entering and dropping an accepted file puts the area into its silent state.
    QApplication::sendEvent(&area, &dragEnter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    deliver(area, drop);
    QApplication::sendEvent(&area, &enter);
    QCOMPARE(hovered.count(), 1);

    QDragLeaveEvent leave;
    // A drag leaving turns hover reports back on, so the next enter is counted.
    QApplication::sendEvent(&area, &leave);
    QApplication::sendEvent(&area, &enter);
    QCOMPARE(hovered.count(), 2);
}

void tst_Widgets::iconAreaIgnoresMouseAndDrops()
{
    CzpIconArea area;
    // The plain area does not accept drops.
    QVERIFY(!area.acceptDrops());
    area.resize(60, 40);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy clicked(&area, &QAbstractButton::clicked);
    QSignalSpy pressed(&area, &QAbstractButton::pressed);
    QTest::mouseClick(&area, Qt::LeftButton);
    // A full left click produces neither pressed nor clicked, and the button never stays down.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(pressed.count(), 0);
    QVERIFY(!area.isDown());
}

void tst_Widgets::comboBoxWheelAndClicks()
{
    CzpComboBox combo;
    combo.addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    combo.setCurrentIndex(1);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy clicked(&combo, &CzpComboBox::signalClicked);

    // One step up and one step down. In both directions the index must stay at 1.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(5, 5),
                          combo.mapToGlobal(QPointF(5, 5)),
                          QPoint(),
                          QPoint(0, delta),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        // Marked accepted before sending, so a false result shows the combo box explicitly ignored
        // the wheel. An ignored event then goes on to the parent widget.
        wheel.setAccepted(true);
        QApplication::sendEvent(&combo, &wheel);
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(combo.currentIndex(), 1);
    }

    QTest::mousePress(&combo, Qt::RightButton);
    QTest::mouseRelease(&combo, Qt::RightButton);
    // A right-button press and release do not count as a click.
    QCOMPARE(clicked.count(), 0);

    QTest::mouseClick(&combo, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Closes any popup the left click opened before the combo box is destroyed.
    combo.hidePopup();
}

// Creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"
