#include "prefsreset/czpprefsdeletedialog.h"

#include "ui_czpprefsdeletewidget.h"

CzpPrefsDeleteDialog::CzpPrefsDeleteDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CzpPrefsDeleteWidget>())
{
    ui->setupUi(this);
}

CzpPrefsDeleteDialog::~CzpPrefsDeleteDialog() = default;

void CzpPrefsDeleteDialog::slotResetPrefs() {}
