#pragma once

#include <QCursor>
#include <QString>

// The product family's cursors by numeric id, built once from their artwork.
QCursor zpCursor(int id);
QCursor zpMakeCursor(bool darkSet, const QString &imageName, bool large, int size, int hotX, int hotY);
