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

// The words of a link in the look in force, in each state of a link button; the palette's link
// colour is the text colour. Every colour but the disabled one is at least 4.5 : 1 on the window
// (7 : 1 in high contrast); the focus colour is a frame's.
struct SzpLinkColours
{
    QColor text;
    QColor hover;
    QColor focusFrame;
    QColor pressed;
    QColor disabled;
};
SzpLinkColours zpLinkColours();

QColor zpLinkColor();
QColor zpWindowColor();
// Words that warn (a file that will be missing from a request), readable on the window.
QColor zpWarningTextColor();
QString zpPlaceholderTextColorName();
// The declarations that give an empty edit its placeholder's look: the placeholder colour, and
// italics, so that a placeholder is told from typed text by more than its colour.
QString zpPlaceholderDeclarations();
QString zpStyleSheet();

class QIcon;
class QWidget;

// Adds the PNG image at path to icon, read as the PNG it is: a reader left to find the format
// first asks every image-format plug-in whether it reads the file, which loads them all, before
// the first paint where this runs at start. A file that cannot be read adds nothing.
void zpAddPngToIcon(QIcon &icon, const QString &path);

// Gives widget's placeholder the look's placeholder colour at full strength: from a style sheet's
// text colour the toolkit makes it half transparent, which leaves no grey of the looks at its
// contrast. Called again whenever the style sheet has set the widget's colours anew.
void zpKeepPlaceholderColour(QWidget *widget);

// Applies palette and style sheet to the running application, high contrast where the system
// asks for it; part of the start-up set-up.
void zpApplyLook();
