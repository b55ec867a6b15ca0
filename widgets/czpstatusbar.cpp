#include "widgets/czpstatusbar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// Left and right of the message, as the toolkit's status line keeps it.
constexpr int messageMargin = 2;
// Around a permanent widget, where the line draws its frame.
constexpr int itemFrame = 2;

} // namespace

CzpStatusBar::CzpStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &CzpStatusBar::updateFullText);
}

int CzpStatusBar::messageRight() const
{
    int right = width() - messageMargin;
    const QList<QWidget *> items = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *item : items) {
        if (item->isVisible() && !item->isWindow())
            right = qMin(right, item->geometry().left() - itemFrame - messageMargin);
    }
    return right;
}

QString CzpStatusBar::shownMessage() const
{
    const QString message = currentMessage();
    if (message.isEmpty())
        return message;
    return fontMetrics().elidedText(message, Qt::ElideRight, messageRight() - messageMargin);
}

void CzpStatusBar::updateFullText()
{
    const QString message = currentMessage();
    const bool shortened = !message.isEmpty() && shownMessage() != message;
    // Plain text: a tool tip would otherwise read a file name in the message as markup.
    setToolTip(shortened ? QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
                               .arg(message.toHtmlEscaped())
                         : QString());
    setAccessibleDescription(shortened ? message : QString());
}

void CzpStatusBar::paintEvent(QPaintEvent *event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }

    // As the toolkit's status line draws a message, with the message fitted to its room.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QList<QWidget *> items = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *item : items) {
        if (!item->isVisible() || item->isWindow())
            continue;
        QStyleOption frame;
        frame.rect = item->geometry().adjusted(-itemFrame, -1, itemFrame, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, item);
    }
    // The room can change without a new message (a widget shown, the line resized).
    updateFullText();
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(messageMargin, 0, messageRight() - messageMargin, height()),
                     Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownMessage());
}
