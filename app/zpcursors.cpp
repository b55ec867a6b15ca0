/*
 * Both cursor functions ignore every argument and return a default-constructed QCursor, the
 * toolkit's arrow cursor.
 */
#include "app/zpcursors.h"

QCursor zpCursor(int id)
{
    Q_UNUSED(id)
    return QCursor();
}

QCursor zpMakeCursor(bool darkSet, const QString &imageName, bool large, int size, int hotX, int hotY)
{
    Q_UNUSED(darkSet)
    Q_UNUSED(imageName)
    Q_UNUSED(large)
    Q_UNUSED(size)
    Q_UNUSED(hotX)
    Q_UNUSED(hotY)
    return QCursor();
}
