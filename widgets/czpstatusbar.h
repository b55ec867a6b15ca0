#pragma once

#include <QRect>
#include <QStatusBar>
#include <QString>

class CzpAnnouncer;

// A status line whose message can always be read in full: a message longer than the room left
// of the line's permanent widgets is shown shortened with "…", and the whole of it is the
// line's tool tip and accessible description until the next message. A screen reader is told
// each new message once, as it comes (CzpAnnouncer), unless it is shown quietly.
class CzpStatusBar final : public QStatusBar
{
    Q_OBJECT

public:
    explicit CzpStatusBar(QWidget *parent = nullptr);

    // The message as it is drawn now: the current message, or its shortened form.
    QString shownMessage() const;

    // Shown as showMessage() shows it, without telling a screen reader: a progress that
    // changes by the second, a hint that follows the mouse.
    void showQuietly(const QString &message, int timeout = 0);
    // Tells a screen reader a milestone whose words the line shows with figures that change.
    void announce(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect messageRect() const;
    // The tool tip and accessible description: the whole message when shown is shorter.
    void updateFullText(const QString &shown);

    CzpAnnouncer *m_announcer;
    bool m_quiet = false;
};
