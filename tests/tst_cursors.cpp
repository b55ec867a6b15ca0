#include "tests/helpers/zpscreenprobe.h"
#include "widgets/zpcursors.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QMap>
#include <QTest>

#include <iterator>

// This program carries artwork for every image name of the catalogue
// (tests/data/ZP8_items/Cursors, made by tests/scripts/make_cursor_artwork.py). Each image is one
// colour: red 255 in the 32-pixel images, blue 255 in the 64-pixel ones, and green 8 times the
// name's place in artworkNames, so every pixel tells which file a cursor was built from. The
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

// In the order of the generating script.
const char *const artworkNames[] = {
    "arrow",        "cross",         "arrow_blue", "hand_hollow",         "hand_gripping",
    "diagonal1",    "diagonal2",     "hand",       "hand_plus",           "hand_minus",
    "zoom_in",      "zoom_out",      "pipette",    "pipette_black",       "pipette_gray",
    "polygon_mask", "path_mask",     "hand_open",  "finish_path_mask",    "end_edit_mask",
    "add_mask",     "subtract_mask", "focus",      "offset_left",         "offset_right",
    "offset_up",    "offset_down",   "arrow_busy", "densitometer_cursor", "densitometer_edit",
};

// The colour of an artwork file, or an invalid colour for a name without artwork.
QColor artworkColour(const QString &name, int size)
{
    for (int index = 0; index < int(std::size(artworkNames)); ++index) {
        if (name == QLatin1String(artworkNames[index]))
            return QColor(size == 32 ? 255 : 0, 8 * index, size == 64 ? 255 : 0);
    }
    return QColor();
}

// Scaling may move a channel by a step of rounding, far less than the distance of two names.
bool sameArtworkColour(const QColor &actual, const QColor &expected)
{
    return actual.isValid() && expected.isValid() && qAbs(actual.red() - expected.red()) <= 3
           && qAbs(actual.green() - expected.green()) <= 3
           && qAbs(actual.blue() - expected.blue()) <= 3;
}

// The 32-pixel or the 64-pixel artwork, told by the colour; 0 for neither.
int artworkSizeOf(const QColor &colour)
{
    if (colour.red() == 255 && colour.blue() == 0)
        return 32;
    if (colour.red() == 0 && colour.blue() == 255)
        return 64;
    return 0;
}

constexpr int lastProbedId = 45;

// Child side: the catalogue as a program with this first screen builds it.
int runCursorProbe()
{
    QJsonObject cursors;
    for (int id = 0; id <= lastProbedId; ++id)
        cursors.insert(QString::number(id), describeCursor(zpCursor(id)));
    zpscreenprobe::printResult(cursors);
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

class tst_Cursors final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaledHotSpot_data();
    void scaledHotSpot();
    void artworkSize_data();
    void artworkSize();
    void catalogueOnFirstScreen_data();
    void catalogueOnFirstScreen();
    void everyCatalogueRow_data();
    void everyCatalogueRow();
    void idWithoutEntry();
    void missingArtworkGivesArrow();
};

void tst_Cursors::scaledHotSpot_data()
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

void tst_Cursors::scaledHotSpot()
{
    QFETCH(QPoint, hotSpot);
    QFETCH(double, ratio);
    QFETCH(QPoint, scaled);
    QCOMPARE(zpScaledHotSpot(hotSpot.x(), hotSpot.y(), ratio), scaled);
}

void tst_Cursors::artworkSize_data()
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

void tst_Cursors::artworkSize()
{
    QFETCH(double, ratio);
    QFETCH(bool, large);
    QCOMPARE(zpUseLargeCursors(ratio), large);
}

void tst_Cursors::catalogueOnFirstScreen_data()
{
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<int>("artworkSize");
    QTest::addColumn<QList<CursorExpectation>>("cursors");

    using zpscreenprobe::screen;
    const int smallArtwork = 32;
    const int largeArtwork = 64;

    // High-density screens get the 64-pixel artwork, which the toolkit scales to 32 logical
    // pixels at the screen's ratio (40 device pixels at 1.25). The centred densitometer cursors
    // (43, 44) keep the middle of the 32-pixel logical size.
    QTest::addRow("ratio 1")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 1.0)} << 32 << smallArtwork
        << QList<CursorExpectation>{
               {1, 1, 1}, {2, 9, 10}, {3, 1, 1}, {17, 1, 18}, {23, 10, 10}, {43, 16, 16}};
    QTest::addRow("ratio 1.25")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 1.25)} << 40 << largeArtwork
        << QList<CursorExpectation>{
               {1, 1, 1}, {2, 11, 12}, {3, 1, 1}, {17, 1, 22}, {23, 12, 12}, {43, 16, 16}};
    QTest::addRow("ratio 1.5")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 1.5)} << 48 << largeArtwork
        << QList<CursorExpectation>{
               {1, 1, 1}, {2, 13, 15}, {3, 1, 1}, {17, 1, 27}, {23, 15, 15}, {43, 16, 16}};
    QTest::addRow("ratio 2")
        << QJsonArray{screen(QStringLiteral("s"), 0, 0, 1920, 1080, 2.0)} << 64 << largeArtwork
        << QList<CursorExpectation>{
               {1, 2, 2}, {2, 18, 20}, {3, 2, 2}, {17, 2, 36}, {23, 20, 20}, {43, 16, 16}};
    // Only the first screen decides, even when a later one is denser.
    QTest::addRow("ratio 1 first, 2 second")
        << QJsonArray{screen(QStringLiteral("s0"), 0, 0, 1920, 1080, 1.0),
                      screen(QStringLiteral("s1"), 1920, 0, 1920, 1080, 2.0)}
        << 32 << smallArtwork << QList<CursorExpectation>{{1, 1, 1}, {2, 9, 10}, {17, 1, 18}};
}

void tst_Cursors::catalogueOnFirstScreen()
{
    QFETCH(QJsonArray, screens);
    QFETCH(int, pixelWidth);
    QFETCH(int, artworkSize);
    QFETCH(QList<CursorExpectation>, cursors);

    const QJsonObject result = zpscreenprobe::run(QStringLiteral("cursors"), screens);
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
        QCOMPARE(artworkSizeOf(QColor(cursor.value(QStringLiteral("colour")).toString())),
                 artworkSize);
    }

    // Id 7 has no entry: the standard arrow.
    QCOMPARE(result.value(QStringLiteral("7")).toObject().value(QStringLiteral("shape")).toInt(),
             int(Qt::ArrowCursor));
}

// Without any screen the catalogue cannot be tried: the offscreen platform cannot run widgets
// without one. The hot spots for no screen are covered by scaledHotSpot.

void tst_Cursors::idWithoutEntry()
{
    for (int id : {0, 7, 8, 9, 15, 16, 20, 38, 39, 40, 41, 42, 45, -1}) {
        const QCursor cursor = zpCursor(id);
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        QVERIFY(cursor.pixmap().isNull());
    }
    // Asking for ids without entry adds nothing: an entry with artwork is still a bitmap.
    QCOMPARE(zpCursor(1).shape(), Qt::BitmapCursor);
}

void tst_Cursors::missingArtworkGivesArrow()
{
    // An image the resources lack comes out as the standard arrow, as every entry does in the
    // tool, whose resources hold no cursor artwork.
    for (bool large : {false, true}) {
        const QCursor cursor
            = zpMakeCursor(false, QStringLiteral("no_such_cursor"), large, large ? 64 : 32, 3, 4);
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
    }
    // And the makeup of the path: the normal set unless the dark one is asked for.
    QCOMPARE(zpMakeCursor(false, QStringLiteral("arrow"), false, 32, 3, 4).hotSpot(), QPoint(3, 4));
    QCOMPARE(zpMakeCursor(true, QStringLiteral("arrow"), false, 32, 3, 4).shape(), Qt::ArrowCursor);
    QCOMPARE(zpMakeCursor(false, QStringLiteral("arrow"), false, 48, 3, 4).shape(),
             Qt::ArrowCursor);
}

namespace {

// The catalogue, row by row: the image and the hot spot on a first screen of ratio 1 (the
// 32-pixel artwork at its own size) and of ratio 1.5 (the 64-pixel artwork at 48 pixels, the
// hot spot scaled and truncated). The centred rows stay in the middle of the 32 logical pixels.
struct CatalogueRow
{
    int id;
    const char *image;
    QPoint atRatio1;
    QPoint atRatio15;
};

const CatalogueRow catalogueRows[] = {
    {1, "arrow", {1, 1}, {1, 1}},
    {2, "cross", {9, 10}, {13, 15}},
    {3, "arrow", {1, 1}, {1, 1}},
    {4, "arrow_blue", {1, 1}, {1, 1}},
    {5, "hand_hollow", {12, 13}, {18, 19}},
    {6, "hand_gripping", {10, 6}, {15, 9}},
    {10, "diagonal1", {8, 7}, {12, 10}},
    {11, "diagonal2", {8, 8}, {12, 12}},
    {12, "hand", {6, 2}, {9, 3}},
    {13, "hand_plus", {6, 2}, {9, 3}},
    {14, "hand_minus", {6, 2}, {9, 3}},
    {31, "zoom_in", {1, 1}, {1, 1}},
    {32, "zoom_out", {1, 1}, {1, 1}},
    {17, "pipette", {1, 18}, {1, 27}},
    {18, "pipette_black", {1, 18}, {1, 27}},
    {19, "pipette_gray", {1, 18}, {1, 27}},
    {21, "polygon_mask", {2, 2}, {3, 3}},
    {22, "path_mask", {2, 2}, {3, 3}},
    {23, "cross", {10, 10}, {15, 15}},
    {24, "hand_open", {11, 11}, {16, 16}},
    {25, "finish_path_mask", {2, 2}, {3, 3}},
    {26, "end_edit_mask", {2, 2}, {3, 3}},
    {27, "hand", {6, 2}, {9, 3}},
    {28, "add_mask", {2, 2}, {3, 3}},
    {29, "subtract_mask", {2, 2}, {3, 3}},
    {30, "focus", {10, 16}, {15, 24}},
    {33, "offset_left", {2, 6}, {3, 9}},
    {34, "offset_right", {16, 6}, {24, 9}},
    {35, "offset_up", {6, 2}, {9, 3}},
    {36, "offset_down", {6, 19}, {9, 28}},
    {37, "arrow_busy", {1, 1}, {1, 1}},
    {43, "densitometer_cursor", {16, 16}, {16, 16}},
    {44, "densitometer_edit", {16, 16}, {16, 16}},
};

// One child process per screen ratio serves all rows of that ratio.
QJsonObject probedCatalogue(double ratio)
{
    static QMap<double, QJsonObject> probed;
    if (!probed.contains(ratio)) {
        probed.insert(ratio,
                      zpscreenprobe::run(QStringLiteral("cursors"),
                                         QJsonArray{zpscreenprobe::screen(
                                             QStringLiteral("s"), 0, 0, 1920, 1080, ratio)}));
    }
    return probed.value(ratio);
}

} // namespace

void tst_Cursors::everyCatalogueRow_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QPoint>("hotSpot");

    QCOMPARE(int(std::size(catalogueRows)), 33);
    for (double ratio : {1.0, 1.5}) {
        for (const CatalogueRow &row : catalogueRows) {
            QTest::addRow("id %d %s at %g", row.id, row.image, ratio)
                << ratio << row.id << QString::fromLatin1(row.image)
                << (ratio == 1.0 ? row.atRatio1 : row.atRatio15);
        }
    }
}

void tst_Cursors::everyCatalogueRow()
{
    QFETCH(double, ratio);
    QFETCH(int, id);
    QFETCH(QString, image);
    QFETCH(QPoint, hotSpot);

    const QJsonObject result = probedCatalogue(ratio);
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));
    const QJsonObject cursor = result.value(QString::number(id)).toObject();

    QCOMPARE(cursor.value(QStringLiteral("shape")).toInt(), int(Qt::BitmapCursor));
    QCOMPARE(QPoint(cursor.value(QStringLiteral("hotX")).toInt(),
                    cursor.value(QStringLiteral("hotY")).toInt()),
             hotSpot);
    // 32 logical pixels, from the artwork of the screen's density.
    QCOMPARE(cursor.value(QStringLiteral("pixelWidth")).toInt(), qRound(32 * ratio));
    const QColor colour(cursor.value(QStringLiteral("colour")).toString());
    const QColor expected = artworkColour(image, ratio > 1.0 ? 64 : 32);
    QVERIFY2(sameArtworkColour(colour, expected),
             qPrintable(QStringLiteral("%1 drawn from %2, expected %3")
                            .arg(image, colour.name(), expected.name())));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (zpscreenprobe::requestedProbe() == QLatin1String("cursors"))
        return runCursorProbe();

    tst_Cursors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cursors.moc"
