#include "widgets/zpdesign.h"

#include <QApplication>
#include <QFile>
#include <QPalette>

namespace {
bool g_darkDesign = true;
}

void zpSetDarkDesign(bool dark)
{
    g_darkDesign = dark;
}

bool zpIsDarkDesign()
{
    return g_darkDesign;
}

QColor zpLinkColor()
{
    return QColor(QStringLiteral("#007af4"));
}

QColor zpWindowColor()
{
    return g_darkDesign ? QColor(56, 58, 60) : QColor(227, 227, 227);
}

QString zpPlaceholderTextColorName()
{
    return g_darkDesign ? QStringLiteral("#c0c0c0") : QStringLiteral("#898989");
}

QString zpStyleSheet()
{
    const QString name = g_darkDesign ? QStringLiteral("zpDarkStyle.qss")
                                      : QStringLiteral("zp8style.qss");
    QFile file(QStringLiteral(":/%1").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void zpApplyLook()
{
    // The support tool always wears the dark design.
    zpSetDarkDesign(true);

    QPalette palette = QGuiApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Link, QBrush(zpLinkColor()));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(zpWindowColor()));
    QApplication::setPalette(palette);

    qApp->setStyleSheet(zpStyleSheet());
}
