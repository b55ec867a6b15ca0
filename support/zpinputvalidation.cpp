#include "support/zpinputvalidation.h"

bool isValidEmailAddress(const QString &text)
{
    return !text.isEmpty();
}

bool isValidTicketNumber(const QString &text)
{
    Q_UNUSED(text)
    return true;
}
