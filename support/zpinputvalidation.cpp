#include "support/zpinputvalidation.h"

#include <QRegularExpression>

// Neither pattern can backtrack catastrophically: the e-mail pattern is anchored at the start,
// its two repeated classes exclude the '@' that separates them, and only the bounded letter
// ending is retried, so a pasted text of any length costs linear time. The e-mail pattern
// ends at "\z", the true end of the text: "$" would also match before a final line feed, and
// a pasted "name@example.com<line feed>" would travel with the line feed in it.

bool isValidEmailAddress(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QRegularExpression pattern(
        QStringLiteral("^([a-zA-Z0-9_\\-\\.]+)@([a-zA-Z0-9_\\-\\.]+)\\.[a-zA-Z]{2,63}\\z"));
    return pattern.match(text).hasMatch();
}

bool isValidTicketNumber(const QString &text)
{
    if (text.isEmpty())
        return true;
    static const QRegularExpression pattern(QStringLiteral("[0-9]+"));
    return pattern.match(text).hasMatch();
}

QList<EzpFormProblem> formProblems(const SzpSupportForm &form)
{
    QList<EzpFormProblem> problems;
    if (!isValidTicketNumber(form.ticket))
        problems.append(EzpFormProblem::TicketNumber);
    if (form.subject.isEmpty())
        problems.append(EzpFormProblem::Subject);
    if (form.ticket.isEmpty() && form.problem.size() < zpMinimumDescriptionLength)
        problems.append(EzpFormProblem::Description);
    if (!isValidEmailAddress(form.email))
        problems.append(EzpFormProblem::EmailAddress);
    if (form.confirmEmail != form.email)
        problems.append(EzpFormProblem::Confirmation);
    return problems;
}
