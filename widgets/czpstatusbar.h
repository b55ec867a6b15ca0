#pragma once

#include <QRect>
#include <QStatusBar>
#include <QString>
#include <QStringList>

// A status line whose message can always be read in full: a message longer than the room left
// of the line's permanent widgets wraps onto a second and a third line, the line growing for as
// long as it is shown; one that needs still more is shown shortened with "…" in its last line, and
// the whole of it is the line's tool tip and accessible description until the next message.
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect messageRect() const;
    // The height of the line with the current message's lines.
    int heightForLines(int baseHeight) const;
    // The tool tip and accessible description: the whole message when shown is shorter.
    void updateFullText(const QString &shown);
    // Asks the layout for room anew when the message's lines have come to need more or less.
    void fitHeight();

    int m_lines = 1;
};
