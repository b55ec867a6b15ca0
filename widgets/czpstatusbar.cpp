#include "widgets/czpstatusbar.h"

#include "widgets/czpannouncer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Around a permanent widget, where the line draws its frame.
constexpr int itemFrame = 2;

} // namespace

CzpStatusBar::CzpStatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_announcer(new CzpAnnouncer(this))
{
    // Every new message; an emptied line tells nothing, and a message shown again unchanged is
    // no change the line reports.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (!m_quiet)
            m_announcer->announce(message);
    });
    connect(this, &QStatusBar::messageChanged, this, [this] {
        const QStringList lines = shownLines();
        fitHeight(lines);
        updateFullText(joined(lines));
    });
    // The line itself repaints only the message's room when the message changes, and the
    // edges of a glyph can reach a pixel beyond it: the whole line is painted again.
    connect(this, &QStatusBar::messageChanged, this, qOverload<>(&QWidget::update));
}

// Where the toolkit's status line puts a message: 6 pixels in, and 12 pixels short of the end
// or 2 short of the first permanent widget (from the other side in a right-to-left layout). It is
// also all that the line repaints when the message changes, so a message drawn wider would keep
// pieces of the one before.
QRect CzpStatusBar::messageRect() const
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int left = 6;
    int right = width() - 12;
    const QList<QWidget *> items = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *item : items) {
        if (!item->isVisible() || item->isWindow())
            continue;
        if (rightToLeft)
            left = qMax(left, item->geometry().right() + 1 + 2);
        else
            right = qMin(right, item->x() - 2);
    }
    return QRect(left, 0, right - left, height());
}

void CzpStatusBar::showQuietly(const QString &message, int timeout)
{
    m_quiet = true;
    showMessage(message, timeout);
    m_quiet = false;
}

void CzpStatusBar::announce(const QString &message)
{
    m_announcer->announce(message);
}

QStringList CzpStatusBar::shownLines() const
{
    const QString message = currentMessage();
    if (message.isEmpty())
        return {};
    const int room = qMax(1, messageRect().width());
    QTextLayout layout(message, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        if (lines.size() == maximumLines - 1) {
            // The last line takes the rest, shortened where it does not fit.
            lines << fontMetrics().elidedText(message.mid(line.textStart()), Qt::ElideRight, room);
            break;
        }
        lines << message.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

QString CzpStatusBar::shownMessage() const
{
    return joined(shownLines());
}

QString CzpStatusBar::joined(const QStringList &lines) const
{
    const QString message = currentMessage();
    QString shown;
    for (const QString &line : lines)
        shown += line;
    // The lines are the message's own pieces, but for the shortening of the last.
    return shown == message ? message : shown;
}

int CzpStatusBar::heightForLines(int baseHeight) const
{
    return baseHeight + (m_lines - 1) * fontMetrics().lineSpacing();
}

QSize CzpStatusBar::sizeHint() const
{
    const QSize hint = QStatusBar::sizeHint();
    return QSize(hint.width(), heightForLines(hint.height()));
}

QSize CzpStatusBar::minimumSizeHint() const
{
    const QSize hint = QStatusBar::minimumSizeHint();
    return QSize(hint.width(), heightForLines(hint.height()));
}

void CzpStatusBar::fitHeight(const QStringList &shown)
{
    const int lines = qMax(1, int(shown.size()));
    if (lines == m_lines)
        return;
    m_lines = lines;
    updateGeometry();
}

void CzpStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    // Another width wraps the message elsewhere.
    fitHeight(shownLines());
}

void CzpStatusBar::updateFullText(const QString &shown)
{
    const QString message = currentMessage();
    const bool shortened = !message.isEmpty() && shown != message;
    // Plain text: a tool tip would otherwise read a file name in the message as markup.
    const QString toolTip = shortened ? QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
                                            .arg(message.toHtmlEscaped())
                                      : QString();
    if (toolTip != this->toolTip())
        setToolTip(toolTip);
    // Only a change: every description set is an event for a screen reader, and one at every
    // paint is a flood in which it drops the messages that count.
    const QString description = shortened ? message : QString();
    if (description != accessibleDescription())
        setAccessibleDescription(description);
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
    const QStringList lines = shownLines();
    updateFullText(joined(lines));
    painter.setPen(palette().windowText().color());
    const QRect room = messageRect();
    if (lines.size() == 1) {
        painter.drawText(room, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, lines[0]);
        return;
    }
    // The lines as one block in the middle of the line's height.
    const int spacing = fontMetrics().lineSpacing();
    QRect line(room.left(),
               room.top() + (room.height() - int(lines.size()) * spacing) / 2,
               room.width(),
               spacing);
    for (const QString &text : lines) {
        painter.drawText(line, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, text);
        line.translate(0, spacing);
    }
}
