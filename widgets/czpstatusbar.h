#pragma once

#include <QRect>
#include <QStatusBar>
#include <QString>

// A status line whose message can always be read in full: a message longer than the room left
// of the line's permanent widgets is shown shortened with "…", and the whole of it is the
// line's tool tip and accessible description until the next message.
class CzpStatusBar final : public QStatusBar
{
    Q_OBJECT

public:
    explicit CzpStatusBar(QWidget *parent = nullptr);

    // The message as it is drawn now: the current message, or its shortened form.
    QString shownMessage() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect messageRect() const;
    // The tool tip and accessible description: the whole message when shown is shorter.
    void updateFullText(const QString &shown);
};
