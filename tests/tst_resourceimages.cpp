#include "shell/czpapplicationsetup.h"
#include "widgets/zpdesign.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QStyleOptionButton>
#include <QtTest>

// The images the tool carries for itself: the style sheets' images of the widgets the tool
// shows, the language tiles and the application's window icon. The images are read the way the
// toolkit reads them, and the styled widgets are drawn, so a missing, renamed, empty or blank
// image fails here rather than leaving a part of the look undrawn.
class tst_ResourceImages final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void sheetImagesAreCarried_data();
    void sheetImagesAreCarried();
    void comboBoxShowsArrow_data();
    void comboBoxShowsArrow();
    void sizeGripIsDrawn_data();
    void sizeGripIsDrawn();
    void chosenOptionIsMarkedByMoreThanColour_data();
    void chosenOptionIsMarkedByMoreThanColour();

    void windowIconAtEverySize_data();
    void windowIconAtEverySize();
    void windowIconIsTheExecutablesIcon();

    void languageTiles_data();
    void languageTiles();
};

namespace {

// The declarations of the rule whose selector list is exactly `selector`, or an empty string.
QString ruleBody(const QString &sheet, const QString &selector)
{
    const QRegularExpression rule(
        QStringLiteral("(?:^|\\n)%1\\s*\\{([^}]*)\\}").arg(QRegularExpression::escape(selector)));
    return rule.match(sheet).captured(1);
}

QString imageUrl(const QString &body)
{
    static const QRegularExpression url(QStringLiteral("\\bimage:\\s*url\\(([^)]*)\\)"));
    return url.match(body).captured(1);
}

// Opaque enough to be seen.
int visiblePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
    return count;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

int pixelsNear(const QImage &image, const QRect &area, QRgb colour, int tolerance)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// A widget styled with one look's sheet, drawn at the ratio of 1 that the offscreen screen has.
QImage drawn(QWidget &widget)
{
    widget.setStyleSheet(zpStyleSheet());
    widget.ensurePolished();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void addLookRows()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("dark") << true;
    QTest::addRow("light") << false;
}

// The colours the images are drawn in (resources/tools/resource-images).
QRgb arrowColour(bool dark)
{
    return dark ? qRgb(0xc3, 0xc3, 0xc3) : qRgb(0x27, 0x27, 0x27);
}

QRgb gripColour(bool dark)
{
    return dark ? qRgb(0xa9, 0xab, 0xad) : qRgb(0x8c, 0x8c, 0x8c);
}

class RadioProbe final : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

    QRect indicator()
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    }
};

} // namespace

void tst_ResourceImages::initTestCase()
{
    CzpApplicationSetup::configureQApp();
}

void tst_ResourceImages::cleanup()
{
    zpSetDarkDesign(true);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_ResourceImages::sheetImagesAreCarried_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QSize>("size");

    for (const bool dark : {true, false}) {
        const char *look = dark ? "dark" : "light";
        QTest::addRow("%s combo arrow", look) << dark << "QComboBox::down-arrow" << QSize(10, 6);
        QTest::addRow("%s size grip", look) << dark << "QSizeGrip" << QSize(12, 12);
        QTest::addRow("%s chosen option", look)
            << dark << "QRadioButton::indicator:checked" << QSize(11, 11);
    }
}

// Each image is a carried resource (not a build-made stand-in without a picture), read by its
// suffix's reader: an image whose reader must guess the format makes the toolkit load every
// image-format plug-in. It has its size and is not blank, also drawn at twice the size for
// screens of a higher pixel ratio.
void tst_ResourceImages::sheetImagesAreCarried()
{
    QFETCH(bool, dark);
    QFETCH(QString, selector);
    QFETCH(QSize, size);

    zpSetDarkDesign(dark);
    const QString body = ruleBody(zpStyleSheet(), selector);
    QVERIFY2(!body.isEmpty(), qPrintable(selector));
    const QString url = imageUrl(body);
    QVERIFY2(url.startsWith(QLatin1String(":/")),
             qPrintable(selector + QLatin1String(": ") + body));
    QVERIFY2(QFile::exists(url), qPrintable(url));

    for (const int scale : {1, 2}) {
        QImageReader reader(url, QFileInfo(url).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        QCOMPARE(reader.size(), size);
        reader.setScaledSize(size * scale);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(url + QLatin1String(": ") + reader.errorString()));
        QCOMPARE(image.size(), size * scale);
        QVERIFY2(visiblePixels(image) >= 8 * scale * scale, qPrintable(url));
    }
}

void tst_ResourceImages::comboBoxShowsArrow_data()
{
    addLookRows();
}

// The language and screenshot lists look like lists: an arrow in the drop-down part, where a
// field without an arrow shows only its background.
void tst_ResourceImages::comboBoxShowsArrow()
{
    QFETCH(bool, dark);

    zpSetDarkDesign(dark);
    QComboBox combo;
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    combo.resize(160, 24);
    const QImage image = drawn(combo);

    const QRect dropDown(combo.width() - 24, 2, 22, combo.height() - 4);
    QVERIFY2(pixelsNear(image, dropDown, arrowColour(dark), 24) >= 8,
             qPrintable(QStringLiteral("%1 arrow pixels")
                            .arg(pixelsNear(image, dropDown, arrowColour(dark), 24))));
}

void tst_ResourceImages::sizeGripIsDrawn_data()
{
    addLookRows();
}

// The tool's own windows show no grip today; a window of the family's that does gets the dots.
void tst_ResourceImages::sizeGripIsDrawn()
{
    QFETCH(bool, dark);

    zpSetDarkDesign(dark);
    QWidget window;
    window.resize(200, 200);
    window.setStyleSheet(zpStyleSheet());
    auto *grip = new QSizeGrip(&window);
    grip->resize(grip->sizeHint());
    grip->move(window.width() - grip->width(), window.height() - grip->height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = grip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grip->sizeHint(), QSize(12, 12));
    // Six dots of 2 x 2 pixels.
    QCOMPARE(pixelsNear(image, image.rect(), gripColour(dark), 0), 24);
}

void tst_ResourceImages::chosenOptionIsMarkedByMoreThanColour_data()
{
    addLookRows();
}

// Seen in grey, the chosen option must stand apart from the others and show a mark in its
// middle: in the dark look the fills of the chosen and the other options are nearly the same
// grey.
void tst_ResourceImages::chosenOptionIsMarkedByMoreThanColour()
{
    QFETCH(bool, dark);

    zpSetDarkDesign(dark);
    RadioProbe chosen(QStringLiteral("Chosen"));
    chosen.setChecked(true);
    RadioProbe other(QStringLiteral("Other"));
    const QImage chosenImage = drawn(chosen);
    const QImage otherImage = drawn(other);

    const QRect indicator = chosen.indicator();
    QCOMPARE(other.indicator(), indicator);
    QVERIFY2(indicator.width() >= 13, qPrintable(QString::number(indicator.width())));
    const QPoint centre = indicator.center();
    // Between the mark and the frame: the indicator's fill.
    const QPoint fill(indicator.left() + 2, centre.y());

    const int chosenCentre = qGray(chosenImage.pixel(centre));
    const int chosenFill = qGray(chosenImage.pixel(fill));
    QVERIFY2(qAbs(chosenCentre - chosenFill) >= 100,
             qPrintable(QStringLiteral("mark %1, fill %2").arg(chosenCentre).arg(chosenFill)));
    const int apart = std::max(qAbs(chosenCentre - qGray(otherImage.pixel(centre))),
                               qAbs(chosenFill - qGray(otherImage.pixel(fill))));
    QVERIFY2(apart >= 100, qPrintable(QString::number(apart)));
}

void tst_ResourceImages::windowIconAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 256})
        QTest::addRow("%d px", size) << size;
}

// Title bars and the task bar ask for the size they show; each must find artwork of its own
// size, not a scaled copy of another.
void tst_ResourceImages::windowIconAtEverySize()
{
    QFETCH(int, size);

    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(visiblePixels(image) >= size * size / 2);

    // A message box, which the tool never gives an icon of its own, shows it.
    QMessageBox box;
    QCOMPARE(box.windowIcon().pixmap(QSize(size, size)).toImage(), image);
}

// The windows show what Explorer shows for the executable: the images are those of its icon.
void tst_ResourceImages::windowIconIsTheExecutablesIcon()
{
    const QString ico = QFINDTESTDATA("../resources/windows/supportcourier.ico");
    QVERIFY(!ico.isEmpty());
    QImageReader reader(ico);
    QVERIFY2(reader.imageCount() >= 6, qPrintable(reader.errorString()));
    const QIcon icon = QGuiApplication::windowIcon();
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        // Compared as a pixmap holds them: premultiplied, so faint edges round alike.
        const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!expected.isNull());
        const QImage carried = icon.pixmap(expected.size())
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(carried, expected);
    }
}

void tst_ResourceImages::languageTiles_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"it", "jp", "ko", "pt", "ru", "sc", "tc"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

// Each tile is read at 16 and 32 px, as the flags are, and has both dark letters and a light
// tile, so that it reads on the light and the dark list alike.
void tst_ResourceImages::languageTiles()
{
    QFETCH(QString, name);

    for (const auto &[suffix, size] : {std::pair("", 16), std::pair("@2x", 32)}) {
        const QString path
            = QStringLiteral(":/ZP8_items/Logos/%1%2.png").arg(name, QLatin1String(suffix));
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + QLatin1String(": ") + reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));

        int dark = 0;
        int light = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) < 255)
                    continue;
                dark += qGray(pixel) < 80 ? 1 : 0;
                light += qGray(pixel) > 200 ? 1 : 0;
            }
        }
        QVERIFY2(dark >= size * size / 32,
                 qPrintable(QStringLiteral("%1: %2 dark").arg(path).arg(dark)));
        QVERIFY2(light >= size * size / 6,
                 qPrintable(QStringLiteral("%1: %2 light").arg(path).arg(light)));
    }
}

QTEST_MAIN(tst_ResourceImages)
#include "tst_resourceimages.moc"
