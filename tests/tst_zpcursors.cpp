#include "app/zpcursors.h"
#include "zpscreenprobe.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QTest>

// This program carries artwork for the arrow, cross, pipette and densitometer cursors
// (tests/data/ZP8_items/Cursors): the 32-pixel images are red, the 64-pixel ones blue. The
// program's own resources hold no cursor artwork at all.

namespace {

QJsonObject describeCursor(const QCursor &cursor)
{
    const QPixmap pixmap = cursor.pixmap();
    const QImage image = pixmap.toImage();
    return QJsonObject{
        {QStringLiteral("shape"), int(cursor.shape())},
        {QStringLiteral("hotX"), cursor.hotSpot().x()},
        {QStringLiteral("hotY"), cursor.hotSpot().y()},
        {QStringLiteral("pixelWidth"), pixmap.width()},
        {QStringLiteral("ratio"), pixmap.devicePixelRatio()},
        {QStringLiteral("colour"),
         image.isNull() ? QString() : image.pixelColor(0, 0).name(QColor::HexRgb)},
    };
}

const int probedIds[] = {1, 2, 3, 17, 23, 43, 44, 7};

// Child side: the catalogue as a program with this first screen builds it.
int runCursorProbe()
{
    QJsonObject cursors;
    for (int id : probedIds)
        cursors.insert(QString::number(id), describeCursor(zpCursor(id)));
    ZpScreenProbe::printResult(cursors);
    return 0;
}

struct CursorExpectation
{
    int id;
    int hotX;
    int hotY;
};

} // namespace

Q_DECLARE_METATYPE(QList<CursorExpectation>)

class tst_ZpCursors final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaledHotSpot_data();
    void scaledHotSpot();
    void artworkSize_data();
    void artworkSize();
    void catalogueOnFirstScreen_data();
    void catalogueOnFirstScreen();
    void idWithoutEntry();
    void missingArtworkGivesArrow();
};

void tst_ZpCursors::scaledHotSpot_data()
{
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("scaled");

    QTest::addRow("cross at 1") << QPoint(9, 10) << 1.0 << QPoint(9, 10);
    QTest::addRow("cross at 1.25") << QPoint(9, 10) << 1.25 << QPoint(11, 12);
    QTest::addRow("cross at 1.5") << QPoint(9, 10) << 1.5 << QPoint(13, 15);
    QTest::addRow("cross at 2") << QPoint(9, 10) << 2.0 << QPoint(18, 20);
    QTest::addRow("cross without screen") << QPoint(9, 10) << 0.0 << QPoint(0, 0);
    QTest::addRow("pipette at 1.25") << QPoint(1, 18) << 1.25 << QPoint(1, 22);
    QTest::addRow("pipette at 1.5") << QPoint(1, 18) << 1.5 << QPoint(1, 27);
    QTest::addRow("offset down at 1.75") << QPoint(6, 19) << 1.75 << QPoint(10, 33);
    QTest::addRow("arrow at 1.25") << QPoint(1, 1) << 1.25 << QPoint(1, 1);
    QTest::addRow("arrow at 2") << QPoint(1, 1) << 2.0 << QPoint(2, 2);
    QTest::addRow("focus at 0.5") << QPoint(10, 16) << 0.5 << QPoint(5, 8);
    QTest::addRow("offset right at 0.9") << QPoint(16, 6) << 0.9 << QPoint(14, 5);
}

void tst_ZpCursors::scaledHotSpot()
{
    QFETCH(QPoint, hotSpot);
    QFETCH(double, ratio);
    QFETCH(QPoint, scaled);
    QCOMPARE(zpScaledHotSpot(hotSpot.x(), hotSpot.y(), ratio), scaled);
}

void tst_ZpCursors::artworkSize_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("large");

    QTest::addRow("no screen") << 0.0 << false;
    QTest::addRow("below 1") << 0.75 << false;
    QTest::addRow("exactly 1") << 1.0 << false;
    QTest::addRow("just above 1") << 1.0000001 << true;
    QTest::addRow("1.25") << 1.25 << true;
    QTest::addRow("1.5") << 1.5 << true;
    QTest::addRow("2") << 2.0 << true;
}

void tst_ZpCursors::artworkSize()
{
    QFETCH(double, ratio);
    QFETCH(bool, large);
    QCOMPARE(zpUseLargeCursors(ratio), large);
}

void tst_ZpCursors::catalogueOnFirstScreen_data()
{
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QList<CursorExpectation>>("cursors");

    using ZpScreenProbe::screen;
    const QString red = QStringLiteral("#ff0000");
    const QString blue = QStringLiteral("#0000ff");

    // High-density screens get the 64-pixel artwork, which the toolkit scales to 32 logical
    // pixels at the screen's ratio (40 device pixels at 1.25). The centred densitometer cursors
    // (43, 44) keep the middle of the 32-pixel logical size.
    QTest::addRow("ratio 1")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 1.0)} << 32 << red
        << QList<CursorExpectation>{
               {1, 1, 1}, {2, 9, 10}, {3, 1, 1}, {17, 1, 18}, {23, 10, 10}, {43, 16, 16}};
    QTest::addRow("ratio 1.25")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 1.25)} << 40 << blue
        << QList<CursorExpectation>{
               {1, 1, 1}, {2, 11, 12}, {3, 1, 1}, {17, 1, 22}, {23, 12, 12}, {43, 16, 16}};
    QTest::addRow("ratio 1.5")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 1.5)} << 48 << blue
        << QList<CursorExpectation>{
               {1, 1, 1}, {2, 13, 15}, {3, 1, 1}, {17, 1, 27}, {23, 15, 15}, {43, 16, 16}};
    QTest::addRow("ratio 2")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 2.0)} << 64 << blue
        << QList<CursorExpectation>{
               {1, 2, 2}, {2, 18, 20}, {3, 2, 2}, {17, 2, 36}, {23, 20, 20}, {43, 16, 16}};
    // Only the first screen decides, even when a later one is denser.
    QTest::addRow("ratio 1 first, 2 second")
        << QJsonArray{screen(QStringLiteral("s0"), 0, 0, 1920, 1080, 1.0),
                      screen(QStringLiteral("s1"), 1920, 0, 1920, 1080, 2.0)}
        << 32 << red << QList<CursorExpectation>{{1, 1, 1}, {2, 9, 10}, {17, 1, 18}};
}

void tst_ZpCursors::catalogueOnFirstScreen()
{
    QFETCH(QJsonArray, screens);
    QFETCH(int, pixelWidth);
    QFETCH(QString, colour);
    QFETCH(QList<CursorExpectation>, cursors);

    const QJsonObject result = ZpScreenProbe::run(QStringLiteral("cursors"), screens);
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));

    for (const CursorExpectation &expected : cursors) {
        const QJsonObject cursor = result.value(QString::number(expected.id)).toObject();
        const QByteArray id = QByteArray::number(expected.id);
        QVERIFY2(cursor.value(QStringLiteral("shape")).toInt() == Qt::BitmapCursor, id);
        QCOMPARE(cursor.value(QStringLiteral("hotX")).toInt(), expected.hotX);
        QCOMPARE(cursor.value(QStringLiteral("hotY")).toInt(), expected.hotY);
        // Drawn at a logical size of 32 from the artwork of the screen's density.
        const double ratio = cursor.value(QStringLiteral("ratio")).toDouble();
        QCOMPARE(cursor.value(QStringLiteral("pixelWidth")).toInt(), pixelWidth);
        QCOMPARE(qRound(pixelWidth / ratio), 32);
        QCOMPARE(cursor.value(QStringLiteral("colour")).toString(), colour);
    }

    // Id 7 has no entry: the standard arrow.
    QCOMPARE(result.value(QStringLiteral("7")).toObject().value(QStringLiteral("shape")).toInt(),
             int(Qt::ArrowCursor));
}

// Without any screen the catalogue cannot be tried: the offscreen platform cannot run widgets
// without one. The hot spots for no screen are covered by scaledHotSpot.

void tst_ZpCursors::idWithoutEntry()
{
    for (int id : {0, 7, 8, 9, 15, 16, 20, 38, 42, 45, -1}) {
        const QCursor cursor = zpCursor(id);
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        QVERIFY(cursor.pixmap().isNull());
    }
    // Asking for ids without entry adds nothing: an entry with artwork is still a bitmap.
    QCOMPARE(zpCursor(1).shape(), Qt::BitmapCursor);
}

void tst_ZpCursors::missingArtworkGivesArrow()
{
    // Ids whose artwork this program lacks come out as the standard arrow, as in the tool.
    for (int id : {4,  5,  6,  10, 11, 12, 13, 14, 18, 19, 21, 22, 24,
                   25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}) {
        QCOMPARE(zpCursor(id).shape(), Qt::ArrowCursor);
    }
    // And the makeup of the path: the normal set unless the dark one is asked for.
    QCOMPARE(zpMakeCursor(false, QStringLiteral("arrow"), false, 32, 3, 4).hotSpot(), QPoint(3, 4));
    QCOMPARE(zpMakeCursor(true, QStringLiteral("arrow"), false, 32, 3, 4).shape(), Qt::ArrowCursor);
    QCOMPARE(zpMakeCursor(false, QStringLiteral("arrow"), false, 48, 3, 4).shape(),
             Qt::ArrowCursor);
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (ZpScreenProbe::requestedProbe() == QLatin1String("cursors"))
        return runCursorProbe();

    tst_ZpCursors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zpcursors.moc"
