#include "form/zpinputvalidation.h"

#include <QRegularExpression>

#include <algorithm>

// Neither pattern can backtrack catastrophically: the e-mail pattern is anchored at the start,
// the characters of the local part's atoms exclude the '.' between them and the '@' after them,
// the domain's class excludes the '@', and only the bounded letter ending is retried, so a
// pasted text of any length costs linear time. The e-mail pattern ends at "\z", the true end of
// the text: "$" would also match before a final line feed, and a pasted "name@example.com<line
// feed>" would travel with the line feed in it.

bool isValidEmailAddress(const QString &text)
{
    if (text.isEmpty())
        return false;
    // The local part as RFC 5322 allows it without quotes (a dot-atom): letters, digits and
    // !#$%&'*+-/=?^_`{|}~, with single dots between them. The domain as it always was.
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9!#$%&'*+/=?^_`{|}~\\-]+(\\.[a-zA-Z0-9!#$%&'*+/=?^_`{|}~\\-]+)*"
                       "@([a-zA-Z0-9_\\-\\.]+)\\.[a-zA-Z]{2,63}\\z"));
    return pattern.match(text).hasMatch();
}

QString zpWithoutOuterBlanks(const QString &text)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return from == 0 && to == text.size() ? text : text.mid(from, to - from);
}

QString zpLineFieldText(const QString &text)
{
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString line = text;
    std::replace_if(line.begin(), line.end(), isControl, QLatin1Char(' '));
    return line;
}

bool zpIsBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool isValidTicketNumber(const QString &text)
{
    if (text.isEmpty())
        return true;
    static const QRegularExpression pattern(QStringLiteral("[0-9]+"));
    return pattern.match(text).hasMatch();
}

qsizetype zpDescribedLength(const QString &problem)
{
    // A description of blanks only says nothing, however long it is.
    return zpIsBlank(problem) ? 0 : problem.size();
}

QList<EzpFormProblem> zpFormProblems(const SzpSupportForm &form)
{
    QList<EzpFormProblem> problems;
    if (!isValidTicketNumber(form.ticket))
        problems.append(EzpFormProblem::TicketNumber);
    if (zpIsBlank(form.subject))
        problems.append(EzpFormProblem::Subject);
    if (form.ticket.isEmpty() && zpDescribedLength(form.problem) < zpMinimumDescriptionLength)
        problems.append(EzpFormProblem::Description);
    const QString email = zpWithoutOuterBlanks(form.email);
    if (!isValidEmailAddress(email))
        problems.append(EzpFormProblem::EmailAddress);
    if (zpWithoutOuterBlanks(form.confirmEmail) != email)
        problems.append(EzpFormProblem::Confirmation);
    return problems;
}
