#include "support/czponlinesupportdialog.h"

#include "app/czpapplicationsetup.h"

void CzpOnlineSupportDialog::fillLanguageComboBox(QComboBox *comboBox)
{
    Q_UNUSED(comboBox)
}

void CzpOnlineSupportDialog::initLanguageComboBox()
{
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
}

void CzpOnlineSupportDialog::slotLanguageChanged(int language)
{
    Q_UNUSED(language)
}
