#include "widgets/czpplaceholderlineedit.h"

#include "widgets/zpdesign.h"

#include <QEvent>
#include <QStyle>

CzpPlaceholderLineEdit::CzpPlaceholderLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setStyleSheet(QStringLiteral("CzpPlaceholderLineEdit[text=\"\"]{%1}"
                                 "CzpPlaceholderLineEdit[marked=\"true\"]"
                                 "{border-color: #d0021b; border: 1px solid #d0021b;}")
                      .arg(zpPlaceholderDeclarations()));
    connect(this, &QLineEdit::textChanged, this, &CzpPlaceholderLineEdit::slotTextChanged);
}

void CzpPlaceholderLineEdit::setMarked(bool marked)
{
    m_marked = marked;
    repolish();
}

void CzpPlaceholderLineEdit::slotTextChanged(const QString &text)
{
    // Typing into a marked field keeps the mark; only emptying the field clears it.
    if (m_marked && text.isEmpty())
        m_marked = false;
    repolish();
}

// Property selectors are matched at polish time only, so every change of text or mark has
// to go through a fresh polish.
void CzpPlaceholderLineEdit::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
}

void CzpPlaceholderLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        zpKeepPlaceholderColour(this);
}
