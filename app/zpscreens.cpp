/*
 * Listing does nothing and every ratio is 1.0; the grab takes the whole screen of the widget, or
 * the primary screen without one.
 */
#include "app/zpscreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void zpListScreens() {}

double zpDevicePixelRatio(int screenIndex)
{
    Q_UNUSED(screenIndex)
    return 1.0;
}

QPixmap zpGrabScreen(QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    return screen->grabWindow(0, 0, 0, -1, -1);
}
