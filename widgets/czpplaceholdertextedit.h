#pragma once

#include <QTextEdit>

// Multi-line edit whose empty text (and so its placeholder) is drawn in the design's
// placeholder colour.
class CzpPlaceholderTextEdit final : public QTextEdit
{
    Q_OBJECT

public:
    explicit CzpPlaceholderTextEdit(QWidget *parent = nullptr);

private Q_SLOTS:
    void slotTextChanged();
};
