// svg-to-png SVG PNG WIDTH HEIGHT: renders SVG into a transparent WIDTH x HEIGHT picture, kept
// in proportion and centred, and writes it as PNG. Exits non-zero when the SVG cannot be read
// or the PNG cannot be written, so a broken logo fails the build instead of showing nothing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool widthOk = false;
    bool heightOk = false;
    const int width = arguments.value(3).toInt(&widthOk);
    const int height = arguments.value(4).toInt(&heightOk);
    if (arguments.size() != 5 || !widthOk || !heightOk || width <= 0 || height <= 0) {
        std::fputs("usage: svg-to-png SVG PNG WIDTH HEIGHT\n", stderr);
        return 2;
    }

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg-to-png: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }

    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QSizeF size = renderer.viewBoxF().size();
    size.scale(width, height, Qt::KeepAspectRatio);
    const QRectF target(
        (width - size.width()) / 2, (height - size.height()) / 2, size.width(), size.height());
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    if (!picture.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "svg-to-png: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
