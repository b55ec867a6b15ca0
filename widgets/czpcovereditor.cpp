/*
 * Keeps a list of cover rectangles in the picture's own pixels, plus the index of the selected
 * one, and paints the picture scaled by m_scale with each cover filled black over it. A left press
 * chooses between drawing a new cover and moving the one hit, the move events that follow reshape
 * or shift it, and the release settles the gesture. Keys add, remove, select, move and resize
 * covers. toImage and toWidget convert between widget and picture coordinates.
 * signalSelectionChanged follows every change of the selected index, and signalCoversChanged
 * follows every finished change of the rectangles.
 */
#include "widgets/czpcovereditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// A click that moves less than this is a selection, not a cover.
constexpr int smallestCover = 4;
// Steps of the keyboard, in the picture's pixels: fine with Alt, coarse without.
constexpr int keyStep = 16;
constexpr int fineKeyStep = 1;

} // namespace

// StrongFocus lets the keyboard commands reach the widget; with mouse tracking off, move events
// arrive only while a button is held, that is, during a drag.
CzpCoverEditor::CzpCoverEditor(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
}

void CzpCoverEditor::setImage(const QImage &image)
{
    m_image = image;
    updateGeometry();
    resize(sizeHint());
    update();
}

void CzpCoverEditor::setScale(double scale)
{
    // The floor of 0.01 keeps the division in toImage away from zero.
    m_scale = qMax(0.01, scale);
    updateGeometry();
    resize(sizeHint());
    update();
}

void CzpCoverEditor::setCovers(const QList<QRect> &covers)
{
    // Each cover is normalized and clipped to the picture, and one that lies wholly outside is
    // dropped. Both signals are emitted even when the list ends up the same.
    m_covers.clear();
    for (const QRect &cover : covers) {
        const QRect kept = keptInside(cover);
        if (!kept.isEmpty())
            m_covers.append(kept);
    }
    m_selected = -1;
    update();
    Q_EMIT signalCoversChanged();
    Q_EMIT signalSelectionChanged();
}

void CzpCoverEditor::selectCover(int index)
{
    // Any index out of range means no selection. No signal is emitted when nothing changes.
    const int selected = index >= 0 && index < m_covers.size() ? index : -1;
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
    Q_EMIT signalSelectionChanged();
}

void CzpCoverEditor::addCover()
{
    if (m_image.isNull())
        return;
    // A quarter of the picture each way, in its middle, where the user moves it from.
    const QSize size(qMax(smallestCover, m_image.width() / 4),
                     qMax(smallestCover, m_image.height() / 4));
    // For a 640×480 picture the cover is 160×120, centred at (319, 239) and then clipped to the
    // picture.
    QRect cover(QPoint(), size);
    cover.moveCenter(m_image.rect().center());
    m_covers.append(keptInside(cover));
    m_selected = int(m_covers.size()) - 1;
    update();
    Q_EMIT signalCoversChanged();
    Q_EMIT signalSelectionChanged();
}

void CzpCoverEditor::removeSelectedCover()
{
    if (m_selected < 0)
        return;
    m_covers.removeAt(m_selected);
    // The selection passes to the cover that took the removed one's place, or to the new last one:
    // removing index 2 of 3 selects index 1.
    m_selected = m_covers.isEmpty() ? -1 : qMin(m_selected, int(m_covers.size()) - 1);
    update();
    Q_EMIT signalCoversChanged();
    Q_EMIT signalSelectionChanged();
}

void CzpCoverEditor::removeAllCovers()
{
    // An empty list emits no signals; otherwise setCovers clears it and reports both changes.
    if (m_covers.isEmpty())
        return;
    setCovers({});
}

QSize CzpCoverEditor::sizeHint() const
{
    if (m_image.isNull())
        return QSize(200, 150);
    // Rounded up, so a fractional scaled size still shows the last row and column.
    return QSize(qCeil(m_image.width() * m_scale), qCeil(m_image.height() * m_scale));
}

QPoint CzpCoverEditor::toImage(const QPointF &widgetPoint) const
{
    // Bounded to 0…width, not width − 1. At scale 2, widget x 7 gives floor(3.5) = 3.
    return QPoint(qBound(0, int(std::floor(widgetPoint.x() / m_scale)), m_image.width()),
                  qBound(0, int(std::floor(widgetPoint.y() / m_scale)), m_image.height()));
}

QRect CzpCoverEditor::toWidget(const QRect &imageRect) const
{
    // The start is floored and the end ceiled, so a cover never paints smaller than the pixels it
    // hides. At scale 0.5, x 3 and width 3 give 1…3, a width of 2.
    const QPoint topLeft(int(std::floor(imageRect.x() * m_scale)),
                         int(std::floor(imageRect.y() * m_scale)));
    const QPoint end(int(std::ceil((imageRect.x() + imageRect.width()) * m_scale)),
                     int(std::ceil((imageRect.y() + imageRect.height()) * m_scale)));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

int CzpCoverEditor::coverAt(const QPoint &imagePoint) const
{
    // The last drawn lies on top.
    for (int i = int(m_covers.size()) - 1; i >= 0; --i) {
        if (m_covers.at(i).contains(imagePoint))
            return i;
    }
    return -1;
}

QRect CzpCoverEditor::keptInside(QRect rect) const
{
    // Normalizing first turns a drag up or to the left into a positive rectangle; the result can
    // be empty.
    return rect.normalized().intersected(m_image.rect());
}

void CzpCoverEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_image.isNull())
        return;
    // Smoothing is used only when the picture is shrunk, so an enlarged picture keeps its sharp
    // pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_scale < 1.0);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_image.size()) * m_scale), m_image);
    for (int i = 0; i < m_covers.size(); ++i) {
        const QRect shown = toWidget(m_covers.at(i));
        painter.fillRect(shown, Qt::black);
        if (i == m_selected) {
            // A frame in two colours stays visible on a black cover and on any picture.
            painter.setPen(QPen(QColor(0x52, 0x9d, 0xf0), 2));
            painter.drawRect(shown.adjusted(1, 1, -1, -1));
            painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
            painter.drawRect(shown.adjusted(3, 3, -4, -4));
        }
    }
    // With no cover selected, a dotted frame around the whole widget shows that it has the focus.
    if (hasFocus() && m_selected < 0) {
        painter.setPen(QPen(QColor(0x52, 0x9d, 0xf0), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CzpCoverEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_image.isNull()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Presses that are not left-button presses, and every press on an empty editor, go to QWidget.
    const QPoint point = toImage(event->position());
    const int hit = coverAt(point);
    m_dragStart = point;
    if (hit >= 0) {
        selectCover(hit);
        m_drag = EzpDrag::Move;
        m_dragStartRect = m_covers.at(hit);
    } else {
        m_drag = EzpDrag::Draw;
        // A 1×1 placeholder that becomes visible and selected at once; signalCoversChanged waits
        // for the release.
        m_covers.append(QRect(point, QSize(1, 1)));
        m_selected = int(m_covers.size()) - 1;
        update();
        Q_EMIT signalSelectionChanged();
    }
    event->accept();
}

void CzpCoverEditor::mouseMoveEvent(QMouseEvent *event)
{
    // Returns when no drag is under way or the dragged cover is already gone.
    if (m_drag == EzpDrag::None || m_selected < 0)
        return;
    const QPoint point = toImage(event->position());
    if (m_drag == EzpDrag::Draw) {
        // QRect(point, point) includes both corners, so a drag from x 10 to 13 gives a width of 4.
        m_covers[m_selected] = keptInside(QRect(m_dragStart, point));
    } else {
        QRect moved = m_dragStartRect.translated(point - m_dragStart);
        // Moved whole, never cut by the edge of the picture.
        moved.moveLeft(qBound(0, moved.left(), m_image.width() - moved.width()));
        moved.moveTop(qBound(0, moved.top(), m_image.height() - moved.height()));
        m_covers[m_selected] = moved;
    }
    update();
}

void CzpCoverEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drag == EzpDrag::None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The last move is applied first, so the release position counts even without a preceding move
    // event.
    mouseMoveEvent(event);
    const EzpDrag drag = m_drag;
    m_drag = EzpDrag::None;
    if (drag == EzpDrag::Draw) {
        const QRect drawn = m_covers.value(m_selected);
        if (drawn.width() < smallestCover || drawn.height() < smallestCover) {
            // A click on the free picture: no cover, and nothing selected.
            m_covers.removeAt(m_selected);
            m_selected = -1;
            update();
            Q_EMIT signalSelectionChanged();
            return;
        }
    } else if (m_covers.value(m_selected) == m_dragStartRect) {
        // A click that only selected a cover leaves the rectangles as they were and reports no
        // cover change.
        return;
    }
    Q_EMIT signalCoversChanged();
}

void CzpCoverEditor::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Insert) {
        addCover();
        return;
    }
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && m_selected >= 0) {
        removeSelectedCover();
        return;
    }
    if ((key == Qt::Key_PageDown || key == Qt::Key_PageUp) && !m_covers.isEmpty()) {
        const int count = int(m_covers.size());
        const int step = key == Qt::Key_PageDown ? 1 : -1;
        // Wraps around: with 3 covers, PageDown from index 2 gives (2+1+3)%3 = 0, and PageUp from
        // 0 gives 2. With nothing selected, PageDown selects the first cover and PageUp the last.
        selectCover(m_selected < 0 ? (step > 0 ? 0 : count - 1)
                                   : (m_selected + step + count) % count);
        return;
    }
    if (key == Qt::Key_Escape && m_selected >= 0) {
        selectCover(-1);
        return;
    }

    QPoint delta;
    switch (key) {
    case Qt::Key_Left:
        delta = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        delta = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        delta = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        delta = QPoint(0, 1);
        break;
    default:
        break;
    }
    if (delta.isNull() || m_selected < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Arrows move by 16 picture pixels, or by 1 with Alt.
    delta *= (event->modifiers() & Qt::AltModifier) ? fineKeyStep : keyStep;
    QRect cover = m_covers.at(m_selected);
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift resizes from the top-left corner, keeping each side at 4 or more, then clips the
        // result to the picture.
        cover.setWidth(qMax(smallestCover, cover.width() + delta.x()));
        cover.setHeight(qMax(smallestCover, cover.height() + delta.y()));
        cover = keptInside(cover);
    } else {
        cover.translate(delta);
        // On a 100-wide picture, a 30-wide cover at left 80 moved right to 96 is held back at 70.
        cover.moveLeft(qBound(0, cover.left(), m_image.width() - cover.width()));
        cover.moveTop(qBound(0, cover.top(), m_image.height() - cover.height()));
    }
    // An arrow that changes nothing, such as one against the edge, emits no signal.
    if (cover != m_covers.at(m_selected)) {
        m_covers[m_selected] = cover;
        update();
        Q_EMIT signalCoversChanged();
    }
    event->accept();
}
