#pragma once

#include <QString>

bool isValidEmailAddress(const QString &text);
bool isValidTicketNumber(const QString &text);
