/*
 * Derives the request's body fields and URL values, the touched test and equality from one support
 * form. Each check walks the six texts through the textFields table of member pointers, so every
 * text is covered without being named.
 */
#include "form/szpsupportform.h"

#include "form/zpinputvalidation.h"

#include <algorithm>

const SzpSupportForm::TextField SzpSupportForm::textFields[6] = {
    {&SzpSupportForm::email, "email"},
    {&SzpSupportForm::confirmEmail, "confirmEmail"},
    {&SzpSupportForm::name, "name"},
    {&SzpSupportForm::ticket, "ticket"},
    {&SzpSupportForm::subject, "subject"},
    {&SzpSupportForm::problem, "problem"},
};

SzpSupportRequestFields SzpSupportForm::fields() const
{
    return SzpSupportRequestFields{zpWithoutOuterBlanks(email), ticket, subject, problem};
}

QStringList SzpSupportForm::urlValues() const
{
    return {zpWithoutOuterBlanks(email), name};
}

bool SzpSupportForm::isTouched() const
{
    // A chosen screenshot alone counts as touched. country is not asked, so a changed language
    // choice with all texts empty is not touched.
    return screenshotType != 0
           || std::any_of(std::begin(textFields), std::end(textFields), [this](const TextField &f) {
                  return !(this->*f.value).isEmpty();
              });
}

bool operator==(const SzpSupportForm &a, const SzpSupportForm &b)
{
    // Covers compare element by element in order, so the same rectangles in another order make the
    // forms unequal.
    return a.country == b.country && a.screenshotType == b.screenshotType
           && a.screenshotCovers == b.screenshotCovers
           && std::all_of(
               std::begin(SzpSupportForm::textFields),
               std::end(SzpSupportForm::textFields),
               [&a, &b](const SzpSupportForm::TextField &f) { return a.*f.value == b.*f.value; });
}
