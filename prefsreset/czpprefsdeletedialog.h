#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class CzpPrefsDeleteWidget;
}

// Lets the user choose whose preferences to reset ("Zephane 9", "Zephane Vivid 9" or both) and
// runs the reset on Continue. The support dialog opens it modally and shows resultMessage()
// once the dialog was accepted, in the language chosen at the time it is read.
class CzpPrefsDeleteDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpPrefsDeleteDialog)

public:
    explicit CzpPrefsDeleteDialog(QWidget *parent = nullptr);
    ~CzpPrefsDeleteDialog() override;

    QString resultMessage() const { return m_result ? tr(m_result) : QString(); }
    // The result's untranslated words (a literal, valid for the program's life); null before.
    const char *resultSource() const { return m_result; }

private Q_SLOTS:
    void slotResetPrefs();

private:
    std::unique_ptr<Ui::CzpPrefsDeleteWidget> ui;
    // The untranslated words of the result; null before Continue.
    const char *m_result = nullptr;
};
