#include "support/czponlinesupportdialog.h"

bool CzpOnlineSupportDialog::validateAllInput()
{
    return true;
}

void CzpOnlineSupportDialog::slotTicketNumberChanged() {}
void CzpOnlineSupportDialog::slotSubjectChanged() {}
void CzpOnlineSupportDialog::slotEMailAddressChanged() {}
void CzpOnlineSupportDialog::slotConfirmEMailAddressChanged() {}
