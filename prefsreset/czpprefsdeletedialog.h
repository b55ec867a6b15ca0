#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class CzpPrefsDeleteWidget;
}

// Lets the user choose whose preferences to reset ("Zephane 9", "Zephane Vivid 9" or both) and
// runs the reset on Continue. The support dialog opens it modally and shows resultMessage() in
// its status line once the dialog was accepted.
class CzpPrefsDeleteDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpPrefsDeleteDialog)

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
