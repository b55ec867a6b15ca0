#pragma once

#include <QLineEdit>

// Single-line edit whose empty text (and so its placeholder) is drawn in the design's
// placeholder colour and in italics, and which can be marked with a red error border.
// Appearance comes only from property selectors in its own style sheet.
class CzpPlaceholderLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool marked READ isMarked WRITE setMarked)

public:
    explicit CzpPlaceholderLineEdit(QWidget *parent = nullptr);

    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

protected:
    void changeEvent(QEvent *event) override;

protected Q_SLOTS:
    virtual void slotTextChanged(const QString &text);

private:
    void repolish();

    bool m_marked = false;
};
