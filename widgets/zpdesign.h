#pragma once

#include <QColor>
#include <QString>

// The product family's look: a process-wide design flag (dark or light), the colours derived
// from it, and the application style sheet compiled into the resources.

void zpSetDarkDesign(bool dark);
bool zpIsDarkDesign();

// High contrast, on top of either design: black ground, white text, a yellow focus frame, every
// text at 7 : 1 or more. The system asks for it through Windows' high-contrast setting, or on any
// system through the environment variable SUPPORTCOURIER_HIGH_CONTRAST=1.
bool zpSystemAsksForHighContrast();
void zpSetHighContrast(bool on);
bool zpIsHighContrast();

QColor zpLinkColor();
QColor zpWindowColor();
QString zpPlaceholderTextColorName();
QString zpStyleSheet();

class QIcon;
class QWidget;

// Adds the PNG image at path to icon, read as the PNG it is: a reader left to find the format
// first asks every image-format plug-in whether it reads the file, which loads them all, before
// the first paint where this runs at start. A file that cannot be read adds nothing.
void zpAddPngToIcon(QIcon &icon, const QString &path);

// In high contrast, gives widget's placeholder the look's placeholder colour at full strength:
// from a style sheet's text colour the toolkit makes it half transparent, which no colour keeps
// at 7 : 1. Called again whenever the style sheet has set the widget's colours anew.
void zpKeepPlaceholderColour(QWidget *widget);

// Applies palette and style sheet to the running application, high contrast where the system
// asks for it; part of the start-up set-up.
void zpApplyLook();
