// The cover editor: covers drawn, moved and removed with the mouse and with the keyboard alone,
// kept in the picture's pixels whatever the scale, and burnt black into the picture.

#include "transmit/zpcovers.h"
#include "widgets/czpcovereditor.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A picture whose every pixel differs from black and from its neighbours' colour rows.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 + x % 200, 60 + y % 180, 200));
    }
    return image;
}

} // namespace

class tst_CoverEditor final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mouseDrawsMovesAndSelects_data();
    void mouseDrawsMovesAndSelects();
    void keyboardAlone();
    void coversStayOnThePicture();
    void coveredImage();
};

void tst_CoverEditor::mouseDrawsMovesAndSelects_data()
{
    QTest::addColumn<double>("scale");
    QTest::addRow("one to one") << 1.0;
    QTest::addRow("fitted at half") << 0.5;
    QTest::addRow("enlarged twice") << 2.0;
}

// Drawn and moved in the widget's pixels, kept in the picture's: at any scale the same drag in
// picture terms gives the same cover. A click on the free picture draws nothing.
void tst_CoverEditor::mouseDrawsMovesAndSelects()
{
    QFETCH(double, scale);
    CzpCoverEditor editor;
    editor.setImage(pattern(400, 300));
    editor.setScale(scale);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy changed(&editor, &CzpCoverEditor::signalCoversChanged);
    const auto at = [scale](int x, int y) { return QPoint(int(x * scale), int(y * scale)); };

    QTest::mousePress(&editor, Qt::LeftButton, {}, at(40, 30));
    QTest::mouseMove(&editor, at(100, 60));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, at(140, 90));
    QCOMPARE(editor.covers().size(), 1);
    const QRect drawn = editor.covers().constFirst();
    QVERIFY2(qAbs(drawn.left() - 40) <= 1 && qAbs(drawn.top() - 30) <= 1,
             qPrintable(QString::number(drawn.left())));
    QVERIFY(qAbs(drawn.right() - 140) <= 2 && qAbs(drawn.bottom() - 90) <= 2);
    QCOMPARE(editor.selectedCover(), 0);
    QCOMPARE(changed.size(), 1);

    // Dragged from inside, it moves whole.
    QTest::mousePress(&editor, Qt::LeftButton, {}, at(60, 50));
    QTest::mouseMove(&editor, at(160, 150));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, at(160, 150));
    QCOMPARE(editor.covers().size(), 1);
    QCOMPARE(editor.covers().constFirst().size(), drawn.size());
    QVERIFY(qAbs(editor.covers().constFirst().left() - (drawn.left() + 100)) <= 2);
    QCOMPARE(changed.size(), 2);

    // A click beside it selects nothing and draws nothing.
    QTest::mouseClick(&editor, Qt::LeftButton, {}, at(390, 10));
    QCOMPARE(editor.covers().size(), 1);
    QCOMPARE(editor.selectedCover(), -1);
    QCOMPARE(changed.size(), 2);
}

// Insert lays a cover, the arrows move it, Shift and the arrows size it, Page Down steps
// through the covers, Delete removes the selected one.
void tst_CoverEditor::keyboardAlone()
{
    CzpCoverEditor editor;
    editor.setImage(pattern(400, 200));
    editor.setScale(0.75);
    editor.show();
    editor.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&editor));

    QTest::keyClick(&editor, Qt::Key_Insert);
    QCOMPARE(editor.covers().size(), 1);
    const QRect laid = editor.covers().constFirst();
    QVERIFY(!laid.isEmpty());
    QVERIFY(QRect(0, 0, 400, 200).contains(laid));
    QTest::keyClick(&editor, Qt::Key_Right);
    QTest::keyClick(&editor, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(editor.covers().constFirst().topLeft(), laid.topLeft() + QPoint(16, 1));
    QTest::keyClick(&editor, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(editor.covers().constFirst().width(), laid.width() - 16);

    QTest::keyClick(&editor, Qt::Key_Insert);
    QCOMPARE(editor.covers().size(), 2);
    QCOMPARE(editor.selectedCover(), 1);
    QTest::keyClick(&editor, Qt::Key_PageDown);
    QCOMPARE(editor.selectedCover(), 0);
    const QRect second = editor.covers().at(1);
    QTest::keyClick(&editor, Qt::Key_Delete);
    QCOMPARE(editor.covers(), QList<QRect>{second});

    // Moving never pushes a cover off the picture.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&editor, Qt::Key_Left);
    QCOMPARE(editor.covers().constFirst().left(), 0);

    editor.removeAllCovers();
    QVERIFY(editor.covers().isEmpty());
    QCOMPARE(editor.selectedCover(), -1);
}

// Covers from outside (a draft) are cut to the picture; a drag beyond its edge ends there.
void tst_CoverEditor::coversStayOnThePicture()
{
    CzpCoverEditor editor;
    editor.setImage(pattern(100, 80));
    editor.setCovers({QRect(90, 70, 50, 50), QRect(200, 200, 5, 5)});
    QCOMPARE(editor.covers(), QList<QRect>{QRect(90, 70, 10, 10)});

    editor.setScale(1.0);
    editor.resize(300, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTest::mousePress(&editor, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&editor, QPoint(250, 250));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, QPoint(250, 250));
    QCOMPARE(editor.covers().size(), 2);
    QVERIFY(QRect(0, 0, 100, 80).contains(editor.covers().at(1)));
}

// A cover blackens whole 16-pixel blocks, one block beyond it on every side, so that the
// JPEG that is sent is black everywhere under it (the send tests decode it).
void tst_CoverEditor::coveredImage()
{
    const QImage picture = pattern(96, 80);
    const QList<QRect> covers{QRect(10, 5, 20, 10), QRect(60, 40, 30, 30)};
    // 10..29 x 5..14 reaches out to 0..47 x 0..31; 60..89 x 40..69 to 32..95 x 16..79.
    const QList<QRect> blackened{QRect(0, 0, 48, 32), QRect(32, 16, 64, 64)};
    const QImage covered = zpCoveredImage(picture, covers);
    QCOMPARE(covered.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool under = blackened.at(0).contains(x, y) || blackened.at(1).contains(x, y);
            QCOMPARE(covered.pixel(x, y) & 0xffffff, under ? 0u : picture.pixel(x, y) & 0xffffff);
        }
    }
    QCOMPARE(zpCoveredImage(picture, {}), picture);
    // A cover on the grid already still gets its block of margin.
    QCOMPARE(zpBurntArea(QRect(16, 16, 16, 16)), QRect(0, 0, 48, 48));
    QCOMPARE(zpBurntArea(QRect(0, 0, 1, 1)), QRect(-16, -16, 48, 48));
}

QTEST_MAIN(tst_CoverEditor)
#include "tst_covereditor.moc"
