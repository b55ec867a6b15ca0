#pragma once

#include <QMargins>
#include <QPixmap>
#include <QRect>

class QWidget;

// Screens as they were when first asked about, for code that scales pixel artwork, and the
// grab of a whole screen. Everything it says goes to information messages only.

struct SzpScreenInfo
{
    double devicePixelRatio = 0.0;
    int width = 0;
    int height = 0;
};

// Lists the screens once per process (an information message) and records them.
void zpListScreens();

// The device pixel ratio to use for the screen at that index of QGuiApplication::screens():
// the one recorded by the listing, else the live one (at least 1.0), else 0.0 when there is no
// such screen. A negative index has no screen either.
double zpDevicePixelRatio(int screenIndex);

// The whole screen the widget is on, or the primary screen for no widget; null without screen.
QPixmap zpGrabScreen(QWidget *widget);

// geometry (a window's, without its frame) moved so that the window with its frame lies inside
// available: title bar to bottom edge, and where it cannot, the top and left edges first.
QRect zpPlaceInside(QRect geometry, const QRect &available, const QMargins &frame);
