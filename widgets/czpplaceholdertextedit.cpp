#include "widgets/czpplaceholdertextedit.h"

#include "widgets/zpdesign.h"

#include <QStyle>

CzpPlaceholderTextEdit::CzpPlaceholderTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setStyleSheet(QStringLiteral("CzpPlaceholderTextEdit[plainText=\"\"]{color: %1;}")
                      .arg(zpPlaceholderTextColorName(), 0, QLatin1Char(' ')));
    connect(this, &QTextEdit::textChanged, this, &CzpPlaceholderTextEdit::slotTextChanged);
}

// The plainText selector is matched at polish time only.
void CzpPlaceholderTextEdit::slotTextChanged()
{
    style()->unpolish(this);
    style()->polish(this);
}
