#include "widgets/zpcursors.h"

#include "widgets/zpscreens.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>

#include <cmath>
#include <memory>

namespace {

struct CursorRow
{
    int id;
    const char *imageName;
    int hotX;
    int hotY;
};

// Hot spots in pixels of the 32-pixel artwork, in the order the table is filled.
constexpr CursorRow cursorRows[] = {
    {1, "arrow", 1, 1},          {2, "cross", 9, 10},        {3, "arrow", 1, 1},
    {4, "arrow_blue", 1, 1},     {5, "hand_hollow", 12, 13}, {6, "hand_gripping", 10, 6},
    {10, "diagonal1", 8, 7},     {11, "diagonal2", 8, 8},    {12, "hand", 6, 2},
    {13, "hand_plus", 6, 2},     {14, "hand_minus", 6, 2},   {31, "zoom_in", 1, 1},
    {32, "zoom_out", 1, 1},      {17, "pipette", 1, 18},     {18, "pipette_black", 1, 18},
    {19, "pipette_gray", 1, 18}, {21, "polygon_mask", 2, 2}, {22, "path_mask", 2, 2},
    {23, "cross", 10, 10},       {24, "hand_open", 11, 11},  {25, "finish_path_mask", 2, 2},
    {26, "end_edit_mask", 2, 2}, {27, "hand", 6, 2},         {28, "add_mask", 2, 2},
    {29, "subtract_mask", 2, 2}, {30, "focus", 10, 16},      {33, "offset_left", 2, 6},
    {34, "offset_right", 16, 6}, {35, "offset_up", 6, 2},    {36, "offset_down", 6, 19},
    {37, "arrow_busy", 1, 1},
};

// Centred hot spot: the toolkit puts -1, -1 in the middle of the image.
constexpr CursorRow centredCursorRows[] = {
    {43, "densitometer_cursor", -1, -1},
    {44, "densitometer_edit", -1, -1},
};

// Built by the first request and kept unchanged until exit, whatever happens to the screens.
std::unique_ptr<QHash<int, QCursor>> g_cursorTable;

int truncatedScale(int value, double factor)
{
    const double scaled = std::trunc(value * factor);
    // No screen gives 0.0; a non-finite ratio cannot come from a screen, but must not reach
    // the conversion to int.
    return std::isfinite(scaled) ? static_cast<int>(scaled) : 0;
}

void fillCursorTable(QHash<int, QCursor> &table)
{
    const double ratio = zpDevicePixelRatio(0);
    const bool large = zpUseLargeCursors(ratio);
    const int size = large ? 64 : 32;
    for (const CursorRow &row : cursorRows) {
        const QPoint hotSpot = zpScaledHotSpot(row.hotX, row.hotY, ratio);
        table.insert(
            row.id,
            zpMakeCursor(
                false, QString::fromLatin1(row.imageName), large, size, hotSpot.x(), hotSpot.y()));
    }
    for (const CursorRow &row : centredCursorRows) {
        table.insert(
            row.id,
            zpMakeCursor(
                false, QString::fromLatin1(row.imageName), large, size, row.hotX, row.hotY));
    }
}

} // namespace

bool zpUseLargeCursors(double devicePixelRatio)
{
    return devicePixelRatio > 1.0;
}

QPoint zpScaledHotSpot(int hotX, int hotY, double devicePixelRatio)
{
    return QPoint(truncatedScale(hotX, devicePixelRatio), truncatedScale(hotY, devicePixelRatio));
}

QCursor zpCursor(int id)
{
    if (!g_cursorTable) {
        g_cursorTable = std::make_unique<QHash<int, QCursor>>();
        fillCursorTable(*g_cursorTable);
    }
    return g_cursorTable->value(id, QCursor());
}

QCursor
zpMakeCursor(bool darkSet, const QString &imageName, bool large, int size, int hotX, int hotY)
{
    const QString path
        = QStringLiteral(":/ZP8_items/Cursors%1/%2_%3x%3.png")
              .arg(darkSet ? QStringLiteral("_dark") : QString(), imageName, QString::number(size));
    if (large) {
        // The icon hands out the 64-pixel artwork at a logical size of 32 on a high-density
        // screen.
        const QPixmap pixmap = QIcon(path).pixmap(QSize(32, 32), QIcon::Normal, QIcon::Off);
        return QCursor(pixmap, hotX, hotY);
    }
    const QPixmap pixmap
        = QPixmap(path).scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation);
    return QCursor(pixmap, hotX, hotY);
}
