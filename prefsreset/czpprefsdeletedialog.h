#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Ui {
class CzpPrefsDeleteWidget;
}

// What a reset did: its summary and, when some folder could not be cleaned, which folders were
// cleaned and which not. A folder that was not there is in neither list.
struct SzpPrefsResetResult
{
    const char *summary = nullptr; // untranslated words, a literal valid for the program's life
    QStringList cleaned;           // native paths
    QStringList failed;
    // In the language in force when it is called.
    QString message() const;
};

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

    QString resultMessage() const { return m_result ? m_result->message() : QString(); }
    // The reset's result, to be told again in another language; none before Continue.
    const std::optional<SzpPrefsResetResult> &result() const { return m_result; }

private Q_SLOTS:
    void slotResetPrefs();

private:
    std::unique_ptr<Ui::CzpPrefsDeleteWidget> ui;
    // None before Continue.
    std::optional<SzpPrefsResetResult> m_result;
};
