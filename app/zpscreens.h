#pragma once

#include <QPixmap>

class QWidget;

// Screens as they were when first asked about, for code that scales pixel artwork, and the
// grab of a whole screen. Everything it says goes to information messages only.

struct SzpScreenInfo
{
    double devicePixelRatio = 0.0;
    int width = 0;
    int height = 0;
};

void zpListScreens();
double zpDevicePixelRatio(int screenIndex);
QPixmap zpGrabScreen(QWidget *widget);
