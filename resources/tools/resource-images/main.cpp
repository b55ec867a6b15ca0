// resource-images [--font-dir DIR] RESOURCES: draws the tool's own small images into the
// resource folder RESOURCES (the repository's resources/). As PNG, each at 1x and as an @2x file:
//
//   ZP8_items/Logos/{it,jp,ko,pt,ru,sc,tc}.png     language tiles, 16 x 16
//   ZP8_items/AppIcon/supportcourier-<n>.png       the images of windows/supportcourier.ico
//
// and as SVG, under the names the style sheets give them (the toolkit's SVG reader is loaded for
// the maker's logo anyway; a build without Qt Svg renders them to PNG, cmake/windows-logo.cmake):
//
//   ZP8_items/ControlParts{,_dark}/ComboBox-drop-down.svg   drop-down arrow, 10 x 6
//   ZP8_items/ControlParts{,_dark}/SizeGrip.svg             size grip, 12 x 12
//   ZP8_items/ControlParts{,_dark}/RadioButton-checked.svg  mark of the chosen option, 11 x 11
//
// The language tiles write the language in its own script on a neutral tile, in the 4:3 area
// that the flags of the first four languages take, so the list's icons stay one column. The
// letters come from Noto Sans CJK Bold (SIL Open Font License; Debian's fonts-noto-cjk), whose
// Latin and Cyrillic match its Han, Kana and Hangul; they are drawn as outlines, so the result
// depends on the font file and not on the machine's hinting settings. The same Qt and font give
// byte-identical files.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <set>

namespace {

using Draw = std::function<void(QPainter &, qreal scale)>;

bool g_failed = false;

void fail(const QString &message)
{
    std::fprintf(stderr, "resource-images: %s\n", qPrintable(message));
    g_failed = true;
}

// Writes <base>.png at the logical size and <base>@2x.png at twice that; draw() paints in
// device pixels and gets the scale so that thin lines stay one device pixel where wanted.
void writeScaled(const QString &base, QSize logical, const Draw &draw)
{
    for (const int scale : {1, 2}) {
        QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, scale);
        }
        const QString path
            = base + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
        if (!QDir().mkpath(QFileInfo(path).path())
            || !image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(path));
    }
}

struct LanguageTile
{
    const char *file;
    QString text;
    QString family;
    bool latin; // sized by the capital letters' height, not by the outline's box
};

void drawLanguageTile(QPainter &painter, qreal k, const LanguageTile &tile)
{
    // The flags' area: the full width and the middle three quarters of the height.
    const QRectF area(0, 2 * k, 16 * k, 12 * k);
    const QRectF frame = area.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(0xfb, 0xfb, 0xfb));
    fill.setColorAt(1, QColor(0xe2, 0xe4, 0xe7));
    painter.setPen(QPen(QColor(0x5b, 0x61, 0x69), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, 2.5 * k, 2.5 * k);

    QFont font(tile.family);
    font.setPixelSize(100);
    font.setWeight(QFont::Bold);
    QPainterPath outline;
    outline.addText(0, 0, font, tile.text);
    const QRectF box = outline.boundingRect();
    // Room inside the frame, in logical pixels: Latin capitals 7 high, a CJK character 9.5.
    const qreal maxWidth = 12.5 * k;
    const qreal height = (tile.latin ? 7.0 : 9.5) * k;
    const qreal design = tile.latin ? QFontMetricsF(font).capHeight() : box.height();
    const qreal scale = std::min(height / design, maxWidth / box.width());

    const QColor ink(0x26, 0x2a, 0x30);
    QTransform place;
    place.translate(area.center().x(), area.center().y());
    place.scale(scale, scale);
    place.translate(-box.center().x(), -box.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(place.map(outline));
}

struct Look
{
    const char *folder;
    const char *arrow;
    const char *grip;
    const char *gripEdge; // the other side of the grip's dots, so they read on any window colour
    const char *markRing;
};

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

QString svg(int width, int height, const QString &title, const QString &shapes)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" "
                          "baseProfile=\"tiny\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                          "  <title>%3</title>\n%4</svg>\n")
        .arg(width)
        .arg(height)
        .arg(title, shapes);
}

// A filled triangle pointing down, 7 x 4, centred in 10 x 6.
QString arrow(const Look &look)
{
    return svg(10,
               6,
               QStringLiteral("Drop-down arrow"),
               QStringLiteral("  <path d=\"M1.5 1H8.5L5 5Z\" fill=\"%1\"/>\n")
                   .arg(QLatin1String(look.arrow)));
}

// Six square dots in the lower right triangle of a 12 x 12 grip, each with an edge one pixel
// down and to the right.
QString sizeGrip(const Look &look)
{
    QString shapes;
    for (const bool edge : {true, false}) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row + column < 2)
                    continue;
                shapes += QStringLiteral(
                              "  <rect x=\"%1\" y=\"%2\" width=\"2\" height=\"2\" fill=\"%3\"/>\n")
                              .arg(1 + 4 * column + (edge ? 1 : 0))
                              .arg(1 + 4 * row + (edge ? 1 : 0))
                              .arg(QLatin1String(edge ? look.gripEdge : look.grip));
            }
        }
    }
    return svg(12, 12, QStringLiteral("Size grip"), shapes);
}

// A white dot in a dark ring, drawn over the indicator's fill: the chosen option shows a mark in
// its middle, not only another colour.
QString radioMark(const Look &look)
{
    return svg(11,
               11,
               QStringLiteral("Chosen option"),
               QStringLiteral("  <circle cx=\"5.5\" cy=\"5.5\" r=\"3.5\" fill=\"%1\"/>\n"
                              "  <circle cx=\"5.5\" cy=\"5.5\" r=\"2.5\" fill=\"#ffffff\"/>\n")
                   .arg(QLatin1String(look.markRing)));
}

void writeApplicationIcons(const QString &ico, const QString &folder)
{
    QImageReader reader(ico);
    if (!reader.canRead()) {
        fail(QStringLiteral("cannot read %1: %2").arg(ico, reader.errorString()));
        return;
    }
    std::set<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) {
            fail(QStringLiteral("cannot reach image %1 of %2").arg(i).arg(ico));
            continue;
        }
        const QImage image = reader.read();
        if (image.isNull() || image.width() != image.height()) {
            fail(QStringLiteral("image %1 of %2 is not a square icon").arg(i).arg(ico));
            continue;
        }
        if (!sizes.insert(image.width()).second)
            continue;
        const QString path
            = QStringLiteral("%1/supportcourier-%2.png").arg(folder).arg(image.width());
        if (!QDir().mkpath(folder)
            || !image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(path));
    }
    if (sizes.empty())
        fail(QStringLiteral("%1 holds no image").arg(ico));
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the tool's language tiles, control images and application icon "
                       "images into RESOURCES (the repository's resources/ folder)."));
    parser.addHelpOption();
    const QCommandLineOption fontDir(QStringLiteral("font-dir"),
                                     QStringLiteral("Folder of NotoSansCJK-Bold.ttc."),
                                     QStringLiteral("DIR"),
                                     QStringLiteral("/usr/share/fonts/opentype/noto"));
    parser.addOption(fontDir);
    parser.addPositionalArgument(QStringLiteral("RESOURCES"),
                                 QStringLiteral("The resources folder."));
    parser.process(application); // refuses unknown options
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString resources = parser.positionalArguments().constFirst();
    if (!QFileInfo::exists(resources + QStringLiteral("/windows/supportcourier.ico"))) {
        fail(QStringLiteral("%1 is not the resources folder").arg(resources));
        return 1;
    }

    const QString fontFile = parser.value(fontDir) + QStringLiteral("/NotoSansCJK-Bold.ttc");
    const int font = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    const auto family = [&](const char *region) {
        const QString name = QStringLiteral("Noto Sans CJK ") + QLatin1String(region);
        if (!families.contains(name))
            fail(QStringLiteral("%1 has no face %2 (Debian package fonts-noto-cjk)")
                     .arg(fontFile, name));
        return name;
    };

    const LanguageTile tiles[] = {
        {"it", QStringLiteral("It"), family("SC"), true},
        {"jp", QStringLiteral("あ"), family("JP"), false},
        {"ko", QStringLiteral("한"), family("KR"), false},
        {"pt", QStringLiteral("Pt"), family("SC"), true},
        {"ru", QStringLiteral("Ру"), family("SC"), true},
        {"sc", QStringLiteral("简"), family("SC"), false},
        {"tc", QStringLiteral("繁"), family("TC"), false},
    };
    if (g_failed)
        return 1;
    const QString logos = resources + QStringLiteral("/ZP8_items/Logos/");
    for (const LanguageTile &tile : tiles) {
        writeScaled(logos + QLatin1String(tile.file),
                    QSize(16, 16),
                    [&](QPainter &painter, qreal k) { drawLanguageTile(painter, k, tile); });
    }

    // The looks' colours: light text #272727 and frames #a9a9a9; dark text #c3c3c3 on controls
    // #5c5e60 and frames #202223.
    const Look looks[] = {
        {"ControlParts", "#272727", "#8c8c8c", "#ffffff", "#1a4a80"},
        {"ControlParts_dark", "#c3c3c3", "#a9abad", "#202223", "#12335a"},
    };
    for (const Look &look : looks) {
        const QString folder
            = resources + QStringLiteral("/ZP8_items/") + QLatin1String(look.folder);
        writeText(folder + QStringLiteral("/ComboBox-drop-down.svg"), arrow(look));
        writeText(folder + QStringLiteral("/SizeGrip.svg"), sizeGrip(look));
        writeText(folder + QStringLiteral("/RadioButton-checked.svg"), radioMark(look));
    }

    writeApplicationIcons(resources + QStringLiteral("/windows/supportcourier.ico"),
                          resources + QStringLiteral("/ZP8_items/AppIcon"));
    return g_failed ? 1 : 0;
}
