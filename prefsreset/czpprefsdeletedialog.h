#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CzpPrefsDeleteWidget;
}

// Lets the user choose whose preferences to reset and runs the reset on Continue.
class CzpPrefsDeleteDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit CzpPrefsDeleteDialog(QWidget *parent = nullptr);
    ~CzpPrefsDeleteDialog() override;

    QString resultMessage() const { return m_resultMessage; }

private Q_SLOTS:
    void slotResetPrefs();

private:
    std::unique_ptr<Ui::CzpPrefsDeleteWidget> ui;
    QString m_resultMessage;
};
