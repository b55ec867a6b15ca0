#pragma once

#include <QString>

// The two input rules of the support request form.

// Not empty, and matched by ^([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_\-\.]+)\.[a-zA-Z]{2,63}$ (ASCII
// letters only, nothing trimmed).
bool isValidEmailAddress(const QString &text);

// Empty, or containing at least one ASCII digit anywhere.
bool isValidTicketNumber(const QString &text);
