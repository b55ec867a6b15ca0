/*
 * Lists every screen once per process in an information message, recording each one's ratio and
 * size by its index in QGuiApplication::screens() and noting whether neighbouring screens differ
 * in ratio. zpDevicePixelRatio runs that listing first, then answers from the record or the live
 * list, and reports each index's answer once. The other two functions stand alone: one grabs a
 * whole screen, one keeps a frame-wrapped window inside an area.
 */
#include "widgets/zpscreens.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace {

// Filled by the first listing and never refreshed: screens attached later are answered from
// the live list instead.
QHash<int, SzpScreenInfo> g_screenTable;
// Set once any screen's ratio differs from the one before it; never cleared.
bool g_diffPixelRatio = false;
bool g_listingPending = true;
// Indexes whose ratio has been reported, so each message appears once per index.
QList<int> g_reportedScreens;

// Shortest text that reads back as the same double ("1", "1.25", "1.3333333333333333").
QString ratioText(double ratio)
{
    return QString::number(ratio, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void zpListScreens()
{
    if (!g_listingPending)
        return;
    // Cleared before the loop, so a later call returns at once even if this listing logs nothing
    // useful.
    g_listingPending = false;

    const QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();

    QString text = QStringLiteral("Available screens: \n");
    double previousRatio = 0.0;
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        const QRect geometry = screen->geometry();
        const double ratio = screen->devicePixelRatio();
        // One-pass substitution, so a '%' in a screen name cannot be taken for a place marker.
        text += QStringLiteral("Geometry: %1x%2 %3x%4 IsPrimary=%5 DevicePixelRatio=%6 name=%7\n")
                    .arg(QString::number(geometry.left()),
                         QString::number(geometry.top()),
                         QString::number(geometry.width()),
                         QString::number(geometry.height()),
                         QString::number(screen == primary ? 1 : 0),
                         ratioText(ratio),
                         screen->name());
        if (!g_screenTable.contains(i))
            g_screenTable.insert(i, SzpScreenInfo{ratio, geometry.width(), geometry.height()});
        // Written as "not equal" so that a NaN on either side counts as a difference.
        if (i > 0 && !(ratio == previousRatio))
            g_diffPixelRatio = true;
        previousRatio = ratio;
    }
    text += QStringLiteral("bDiffPixelRatio is %1").arg(g_diffPixelRatio ? 1 : 0);

    qInfo().noquote() << text;
}

double zpDevicePixelRatio(int screenIndex)
{
    zpListScreens();

    // Stays 0.0 for an index with neither a record nor a live screen, such as 5 with two screens.
    double ratio = 0.0;
    const auto recorded = g_screenTable.constFind(screenIndex);
    if (recorded != g_screenTable.constEnd()) {
        ratio = recorded->devicePixelRatio;
    } else {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screenIndex >= 0 && screenIndex < screens.size()) {
            const QScreen *screen = screens.at(screenIndex);
            // Only the live ratio is floored: 0.75 gives 1.0, while a recorded ratio is returned
            // as it was listed.
            ratio = screen ? qMax(screen->devicePixelRatio(), 1.0) : 1.0;
        }
    }

    if (!g_reportedScreens.contains(screenIndex)) {
        g_reportedScreens.append(screenIndex);
        qInfo().noquote() << QStringLiteral("Using device pixel ratio of %1 for screen %2")
                                 .arg(ratioText(ratio), QString::number(screenIndex));
    }
    return ratio;
}

QPixmap zpGrabScreen(QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    // Window 0 with width and height of -1 grabs the entire screen.
    return screen->grabWindow(0, 0, 0, -1, -1);
}

QRect zpPlaceInside(QRect geometry, const QRect &available, const QMargins &frame)
{
    // With available left 0 and width 1920, frame right 8 and a window width of 800: 1919 - 8 -
    // 800 + 1 = 1112, the largest x allowed.
    const int right = available.right() - frame.right() - geometry.width() + 1;
    const int bottom = available.bottom() - frame.bottom() - geometry.height() + 1;
    // qMax is applied after qMin, so a window too wide for the area keeps its left edge: with a
    // width of 2000, right is -88 and x becomes 0 plus the left frame.
    geometry.moveTo(qMax(available.left() + frame.left(), qMin(geometry.x(), right)),
                    qMax(available.top() + frame.top(), qMin(geometry.y(), bottom)));
    return geometry;
}
