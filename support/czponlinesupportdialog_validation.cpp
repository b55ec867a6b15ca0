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

    showAlert(nullptr,
              tr("Transfer data not valid"),
              messages.join(QLatin1Char('\n')),
              QString(),
              zpAlertIconPath(),
              false);
    return false;
}

void CzpOnlineSupportDialog::slotTicketNumberChanged()
{
    const bool valid = isValidTicketNumber(readForm().ticket);
    ui->ticketNumberLineEdit->setMarked(!valid);
    if (!valid)
        statusBar->showMessage(tr("The ticket number is not valid!"), 5000);
}

void CzpOnlineSupportDialog::slotSubjectChanged()
{
    const bool empty = zpIsBlank(readForm().subject);
    ui->subjectLineEdit->setMarked(empty);
    if (empty)
        statusBar->showMessage(tr("The subject is empty!"), 5000);
}

void CzpOnlineSupportDialog::slotEMailAddressChanged()
{
    const bool valid = isValidEmailAddress(zpWithoutOuterBlanks(readForm().email));
    ui->emailLineEdit->setMarked(!valid);
    if (!valid)
        statusBar->showMessage(tr("The email address is not valid!"), 5000);
}

void CzpOnlineSupportDialog::slotConfirmEMailAddressChanged()
{
    const SzpSupportForm form = readForm();
    const QString confirmation = zpWithoutOuterBlanks(form.confirmEmail);
    const bool valid = isValidEmailAddress(confirmation);
    const bool same = confirmation == zpWithoutOuterBlanks(form.email);
    ui->confirmEmailLineEdit->setMarked(!(valid && same));
    if (!valid)
        statusBar->showMessage(tr("The confirmed email address is not valid!"), 5000);
    else if (!same)
        statusBar->showMessage(tr("Email address and confirmed email address differ!"), 5000);
}
