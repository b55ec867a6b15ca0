/*
 * Checks the support form before a request is sent and keeps per-field notes current while the
 * user types. validateAllInput turns each problem reported by zpFormProblems for the current form
 * into one message, refreshes every noted field, and shows all messages together in a single
 * alert. The four change slots recheck only the field that changed.
 */
#include "form/zpinputvalidation.h"
#include "support/czponlinesupportdialog.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/zpalert.h"

#include <QStatusBar>
#include <QStringList>

bool CzpOnlineSupportDialog::validateAllInput()
{
    QStringList messages;
    const QList<EzpFormProblem> problems = zpFormProblems(readForm());
    // Each case that sets focus overrides the one before, so the keyboard lands on the last
    // focusing problem in the list; a Description problem moves no focus.
    for (const EzpFormProblem problem : problems) {
        switch (problem) {
        case EzpFormProblem::TicketNumber:
            messages.append(tr("Please enter a valid ticket number or leave this field blank."));
            ui->ticketNumberLineEdit->setFocus();
            break;
        case EzpFormProblem::Subject:
            messages.append(tr("Please enter a subject."));
            ui->subjectLineEdit->setFocus();
            break;
        case EzpFormProblem::Description:
            messages.append(tr("Please enter a valid ticket number or describe your problem in "
                               "the corresponding text field with at least %1 characters.")
                                .arg(zpMinimumDescriptionLength));
            break;
        case EzpFormProblem::EmailAddress:
            messages.append(tr("Please enter a valid email address."));
            ui->emailLineEdit->setFocus();
            break;
        case EzpFormProblem::Confirmation:
            messages.append(tr("Please confirm your email address."));
            ui->emailLineEdit->setFocus();
            break;
        }
    }

    if (messages.isEmpty())
        return true;

    // The reasons stay at their fields once the alert is closed.
    for (auto it = m_fieldNotes.cbegin(); it != m_fieldNotes.cend(); ++it)
        checkField(it.key(), true);

    // Returning false makes slotPostSupportRequest stop before it locks the form or starts
    // packing.
    showAlert(this,
              tr("Transfer data not valid"),
              messages.join(QLatin1Char('\n')),
              QString(),
              zpAlertIconPath(),
              false);
    return false;
}

void CzpOnlineSupportDialog::slotTicketNumberChanged()
{
    checkField(ui->ticketNumberLineEdit, true);
}

void CzpOnlineSupportDialog::slotSubjectChanged()
{
    checkField(ui->subjectLineEdit, true);
}

void CzpOnlineSupportDialog::slotEMailAddressChanged()
{
    checkField(ui->emailLineEdit, true);
}

void CzpOnlineSupportDialog::slotConfirmEMailAddressChanged()
{
    checkField(ui->confirmEmailLineEdit, true);
}
