#include "widgets/zpdesign.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
bool g_darkDesign = true;
bool g_highContrast = false;

QString resourceText(const QString &name)
{
    QFile file(QStringLiteral(":/%1").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The high-contrast look's colours; its style sheet (zpHighContrast.qss) uses the same ones.
// Every text colour is at least 7 : 1 against every background it is drawn on.
constexpr QRgb highContrastText = 0xffffff;
constexpr QRgb highContrastBackground = 0x000000;
constexpr QRgb highContrastDisabledText = 0xa8a8a8;
constexpr QRgb highContrastPlaceholder = 0xb8b8b8;
constexpr QRgb highContrastLink = 0x66ccff;
constexpr QRgb highContrastHighlight = 0xffff00;

// The placeholders of the dark and the light look; the style sheets' inputs are their grounds
// (#4e4c4d: 4.7 : 1; #f0f0f0 in the light dialog: 4.6 : 1).
constexpr QRgb darkPlaceholder = 0xc0c0c0;
constexpr QRgb lightPlaceholder = 0x6c6c6c;
} // namespace

bool zpSystemAsksForHighContrast()
{
    // Set to 1, the variable asks for it on every system; elsewhere than on Windows it is the
    // only way, as the toolkit reads no such setting there.
    if (qEnvironmentVariable("SUPPORTCOURIER_HIGH_CONTRAST") == QLatin1String("1"))
        return true;
#ifdef Q_OS_WIN
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof(contrast);
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0))
        return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
#endif
    return false;
}

void zpSetHighContrast(bool on)
{
    g_highContrast = on;
}

bool zpIsHighContrast()
{
    return g_highContrast;
}

void zpSetDarkDesign(bool dark)
{
    g_darkDesign = dark;
}

bool zpIsDarkDesign()
{
    return g_darkDesign;
}

SzpLinkColours zpLinkColours()
{
    // The style sheets' accent for words, on the window of each look.
    if (g_highContrast)
        return {QColor(highContrastLink),
                QColor(highContrastText),
                QColor(highContrastHighlight),
                QColor(highContrastHighlight),
                QColor(highContrastDisabledText)};
    if (g_darkDesign)
        return {QColor(0x66a9f2),
                QColor(0x7fb6f4),
                QColor(0x529df0),
                QColor(0x7ea8d7),
                QColor(0x8c8c8c)};
    return {
        QColor(0x35669c), QColor(0x2265af), QColor(0x529df0), QColor(0x1e5796), QColor(0x8c8c8c)};
}

QColor zpLinkColor()
{
    return zpLinkColours().text;
}

QColor zpWarningTextColor()
{
    // Amber; on the light window a darker one.
    return QColor(g_darkDesign || g_highContrast ? 0xf0b252 : 0x7f5e2b);
}

QColor zpWindowColor()
{
    if (g_highContrast)
        return QColor(highContrastBackground);
    return g_darkDesign ? QColor(56, 58, 60) : QColor(227, 227, 227);
}

QString zpPlaceholderTextColorName()
{
    if (g_highContrast)
        return QColor(highContrastPlaceholder).name();
    return QColor(g_darkDesign ? darkPlaceholder : lightPlaceholder).name();
}

QString zpPlaceholderDeclarations()
{
    return QStringLiteral("color: %1; font-style: italic;").arg(zpPlaceholderTextColorName());
}

QString zpStyleSheet()
{
    QString sheet = resourceText(g_darkDesign ? QStringLiteral("zpDarkStyle.qss")
                                              : QStringLiteral("zp8style.qss"));
    // Later rules of the same weight win: the high-contrast sheet only says what differs.
    if (g_highContrast && !sheet.isEmpty())
        sheet += QLatin1Char('\n') + resourceText(QStringLiteral("zpHighContrast.qss"));
    return sheet;
}

void zpAddPngToIcon(QIcon &icon, const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

void zpKeepPlaceholderColour(QWidget *widget)
{
    const QColor wanted(zpPlaceholderTextColorName());
    QPalette colours = widget->palette();
    if (colours.color(QPalette::Active, QPalette::PlaceholderText) == wanted
        && colours.color(QPalette::Inactive, QPalette::PlaceholderText) == wanted)
        return;
    colours.setColor(QPalette::All, QPalette::PlaceholderText, wanted);
    widget->setPalette(colours);
}

void zpApplyLook()
{
    // The support tool always wears the dark design, in high contrast where the system asks
    // for it.
    zpSetDarkDesign(true);
    zpSetHighContrast(zpSystemAsksForHighContrast());

    QPalette palette = QGuiApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Link, QBrush(zpLinkColor()));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(zpWindowColor()));
    if (g_highContrast) {
        // What the style sheet leaves to the palette: text drawn by the widgets themselves
        // (placeholders, the status line, rich text) and the toolkit's own boxes.
        const QColor text(highContrastText);
        const QColor background(highContrastBackground);
        for (const QPalette::ColorRole role : {QPalette::WindowText,
                                               QPalette::Text,
                                               QPalette::ButtonText,
                                               QPalette::ToolTipText,
                                               QPalette::BrightText})
            palette.setColor(QPalette::All, role, text);
        for (const QPalette::ColorRole role :
             {QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase})
            palette.setColor(QPalette::All, role, background);
        palette.setColor(QPalette::All, QPalette::PlaceholderText, QColor(highContrastPlaceholder));
        palette.setColor(QPalette::All, QPalette::Highlight, QColor(highContrastHighlight));
        palette.setColor(QPalette::All, QPalette::HighlightedText, background);
        palette.setColor(QPalette::All, QPalette::LinkVisited, zpLinkColor());
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(QPalette::Disabled, role, QColor(highContrastDisabledText));
    }
    QApplication::setPalette(palette);

    qApp->setStyleSheet(zpStyleSheet());
}
