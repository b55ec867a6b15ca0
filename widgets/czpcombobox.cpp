#include "widgets/czpcombobox.h"

#include <QMouseEvent>
#include <QWheelEvent>

CzpComboBox::CzpComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void CzpComboBox::mousePressEvent(QMouseEvent *event)
{
    if (event && event->button() == Qt::LeftButton)
        Q_EMIT signalClicked();
    QComboBox::mousePressEvent(event);
}

void CzpComboBox::wheelEvent(QWheelEvent *event)
{
    if (event)
        event->ignore();
}
