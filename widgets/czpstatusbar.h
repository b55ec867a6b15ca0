#pragma once

#include <QRect>
#include <QStatusBar>
#include <QString>
#include <QStringList>

class CzpAnnouncer;

// A status line whose message can always be read in full: a message longer than the room left
// of the line's permanent widgets wraps onto a second and a third line, the line growing for as
// long as it is shown; one that needs still more is shown shortened with "…" in its last line, and
// the whole of it is the line's tool tip and accessible description until the next message. A
// screen reader is told each new message once, as it comes (CzpAnnouncer), unless it is shown
// quietly.
class CzpStatusBar final : public QStatusBar
{
    Q_OBJECT

public:
    explicit CzpStatusBar(QWidget *parent = nullptr);

    static constexpr int maximumLines = 3;

    // The message as it is drawn now: the current message, or its shortened form.
    QString shownMessage() const;
    // The lines it is drawn in.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shown as showMessage() shows it, without telling a screen reader: a progress that
    // changes by the second, a hint that follows the mouse.
    void showQuietly(const QString &message, int timeout = 0);
    // Tells a screen reader a milestone whose words the line shows with figures that change.
    void announce(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect messageRect() const;
    // The height of the line with the current message's lines.
    int heightForLines(int baseHeight) const;
    // The tool tip and accessible description: the whole message when shown is shorter.
    void updateFullText(const QString &shown);
    // The message as the lines draw it.
    QString joined(const QStringList &lines) const;
    // Asks the layout for room anew when the message's lines have come to need more or less.
    void fitHeight(const QStringList &shown);

    int m_lines = 1;
    CzpAnnouncer *m_announcer;
    bool m_quiet = false;
};
