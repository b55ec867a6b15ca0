/*
 * A tool button shown as a still picture: drops are off and press and release events are
 * swallowed.
 */
#include "widgets/czpiconarea.h"

CzpIconArea::CzpIconArea(QWidget *parent)
    : QToolButton(parent)
{
    setAcceptDrops(false);
}

void CzpIconArea::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void CzpIconArea::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}
