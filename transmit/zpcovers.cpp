#include "transmit/zpcovers.h"

#include <QPainter>

QRect zpBurntArea(const QRect &cover)
{
    // A JPEG encoder codes a picture in blocks of 16 x 16 pixels (8 x 8 of brightness, colour
    // at half resolution); a block with an edge in it rings across the edge, and the decoder
    // blends colour across block edges. A cover filled in whole blocks, one block beyond the
    // cover on every side, stays black in every pixel the user covered.
    constexpr int block = 16;
    const auto down
        = [](int v) { return v >= 0 ? v / block * block : -((-v + block - 1) / block) * block; };
    const auto up = [&down](int v) { return -down(-v); };
    return QRect(QPoint(down(cover.left() - block), down(cover.top() - block)),
                 QPoint(up(cover.left() + cover.width() + block) - 1,
                        up(cover.top() + cover.height() + block) - 1));
}

QImage zpCoveredImage(const QImage &image, const QList<QRect> &covers)
{
    if (covers.isEmpty() || image.isNull())
        return image;
    QImage covered = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&covered);
    for (const QRect &cover : covers)
        painter.fillRect(zpBurntArea(cover).intersected(covered.rect()), Qt::black);
    return covered;
}
