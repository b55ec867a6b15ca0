#pragma once

#include <QCursor>
#include <QPoint>
#include <QString>

// The product family's cursors by numeric id, built once from their artwork (32-pixel images,
// 64-pixel ones for high-density first screens). Ids without an entry give the standard arrow.
QCursor zpCursor(int id);
QCursor
zpMakeCursor(bool darkSet, const QString &imageName, bool large, int size, int hotX, int hotY);

// Whether the 64-pixel artwork applies for a first screen of that device pixel ratio.
bool zpUseLargeCursors(double devicePixelRatio);

// A hot spot of the 32-pixel artwork in the pixels of a screen of that ratio, truncated toward
// zero.
QPoint zpScaledHotSpot(int hotX, int hotY, double devicePixelRatio);
