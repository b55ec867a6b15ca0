#pragma once

#include <QColor>
#include <QString>

// The product family's look: a process-wide design flag (dark or light), the colours derived
// from it, and the application style sheet compiled into the resources.

void zpSetDarkDesign(bool dark);
bool zpIsDarkDesign();

QColor zpLinkColor();
QColor zpWindowColor();
QString zpPlaceholderTextColorName();
QString zpStyleSheet();

// Applies palette and style sheet to the running application; part of the start-up set-up.
void zpApplyLook();
