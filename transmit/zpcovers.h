#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// Covers are rectangles of a screenshot, in its pixels, that the user blackened: every copy of
// the picture that leaves the dialog (the JPEG that is sent, the viewer's copy, the preview)
// shows them filled black.

// The picture with the covers filled black, each over its zpBurntArea.
QImage zpCoveredImage(const QImage &image, const QList<QRect> &covers);
// The part of the picture a cover blackens: the cover reaching out to the 16-pixel grid of the
// JPEG encoder's blocks, and one block further on every side.
QRect zpBurntArea(const QRect &cover);
