#include "widgets/czpplaceholdertextedit.h"

#include "widgets/zpdesign.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>

CzpPlaceholderTextEdit::CzpPlaceholderTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setStyleSheet(QStringLiteral("CzpPlaceholderTextEdit[plainText=\"\"]{%1}")
                      .arg(zpPlaceholderDeclarations()));
    connect(this, &QTextEdit::textChanged, this, &CzpPlaceholderTextEdit::slotTextChanged);
}

int CzpPlaceholderTextEdit::room() const
{
    if (m_maximumLength <= 0)
        return std::numeric_limits<int>::max();
    // The document counts a paragraph separator after its last block.
    const int length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    return m_maximumLength - length + int(cursor.selectionEnd() - cursor.selectionStart());
}

namespace {

int longestRun(const QString &text)
{
    int run = 0;
    int longest = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = qMax(longest, run);
    }
    return longest;
}

} // namespace

void CzpPlaceholderTextEdit::setWrapping(int longest)
{
    const QTextOption::WrapMode wrap = longest > longestWrappedWord
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != wrap)
        setWordWrapMode(wrap);
}

void CzpPlaceholderTextEdit::prepareWrapping(const QString &incoming)
{
    // Only ever to wrapping anywhere: once the text has changed, slotTextChanged() chooses for
    // the whole of it.
    if (longestRun(incoming) > longestWrappedWord)
        setWrapping(longestRun(incoming));
}

void CzpPlaceholderTextEdit::insertFromMimeData(const QMimeData *source)
{
    const QString text = source ? source->text() : QString();
    const int fits = qMax(0, room());
    if (!source || text.size() <= fits) {
        prepareWrapping(text);
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Only what fits, as plain text: laying out the rest first would cost the time the limit
    // is there to save.
    const QString taken = text.left(fits);
    prepareWrapping(taken);
    QTextCursor cursor = textCursor();
    cursor.insertText(taken);
    setTextCursor(cursor);
    Q_EMIT signalInputCut();
}

void CzpPlaceholderTextEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool inserts = !text.isEmpty() && !text.at(0).isNull()
                         && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\r')
                             || text.at(0) == QLatin1Char('\n') || text.at(0) == QLatin1Char('\t'))
                         && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (inserts && room() < text.size()) {
        event->accept();
        Q_EMIT signalInputCut();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void CzpPlaceholderTextEdit::slotTextChanged()
{
    const QTextDocument *text = document();
    // The plainText selector is matched at polish time only; polishing again lays the whole
    // text out again, so only when the text turns empty or stops being empty.
    const bool empty = text->isEmpty();
    if (empty != m_wasEmpty) {
        m_wasEmpty = empty;
        style()->unpolish(this);
        style()->polish(this);
    }

    setWrapping(longestRun(toPlainText()));
}

void CzpPlaceholderTextEdit::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        zpKeepPlaceholderColour(this);
}
