#pragma once

#include <QTextEdit>

class QMimeData;

// Multi-line edit whose empty text (and so its placeholder) is drawn in the design's
// placeholder colour and in italics. It takes at most maximumLength() characters: a paste, a
// drop or typing beyond that is cut to what fits, and signalInputCut() says so. A text with a
// long run without any blank (a pasted line of a log, an address list) wraps anywhere, since
// wrapping it at word boundaries costs the toolkit time that grows with the square of the run.
class CzpPlaceholderTextEdit final : public QTextEdit
{
    Q_OBJECT

public:
    explicit CzpPlaceholderTextEdit(QWidget *parent = nullptr);

    void setMaximumLength(int characters) { m_maximumLength = characters; }
    int maximumLength() const { return m_maximumLength; }

    // The longest run without a blank or line break that still wraps at word boundaries.
    static constexpr int longestWrappedWord = 2000;
    // Wraps anywhere before incoming, a text with a long run, is laid out: the toolkit lays a
    // paragraph out as soon as it changes.
    void prepareWrapping(const QString &incoming);

Q_SIGNALS:
    void signalInputCut();

protected:
    void changeEvent(QEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void slotTextChanged();

private:
    int room() const;
    void setWrapping(int longestRun);

    int m_maximumLength = 0; // 0: no limit
    bool m_wasEmpty = true;
};
