#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

// A picture shown at a chosen scale on which the user lays black covers over what must not be
// seen: drag on a free part to draw one, drag a cover to move it, click it to select it; on
// the keyboard Insert lays one in the middle of the picture, Page Up and Page Down select the
// previous and next, the arrows move the selected one (Shift: grow and shrink it), Delete
// removes it. The covers are kept in the picture's pixels, so that they fit the picture
// whatever the scale it is shown at.
class CzpCoverEditor final : public QWidget
{
    Q_OBJECT

public:
    explicit CzpCoverEditor(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    QImage image() const { return m_image; }

    // 1.0 shows the picture's pixels one to one (in device-independent pixels).
    void setScale(double scale);
    double scale() const { return m_scale; }

    void setCovers(const QList<QRect> &covers);
    QList<QRect> covers() const { return m_covers; }

    // The index of the selected cover, or -1.
    int selectedCover() const { return m_selected; }
    void selectCover(int index);

    void addCover();
    void removeSelectedCover();
    void removeAllCovers();

    QSize sizeHint() const override;

Q_SIGNALS:
    void signalCoversChanged();
    void signalSelectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint toImage(const QPointF &widgetPoint) const;
    QRect toWidget(const QRect &imageRect) const;
    int coverAt(const QPoint &imagePoint) const;
    QRect keptInside(QRect rect) const;

    enum class EzpDrag { None, Draw, Move };

    QImage m_image;
    double m_scale = 1.0;
    QList<QRect> m_covers;
    int m_selected = -1;
    EzpDrag m_drag = EzpDrag::None;
    QPoint m_dragStart;
    QRect m_dragStartRect;
};
