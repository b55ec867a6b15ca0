#pragma once

#include <QString>

// The texts of the form that travel in the body, as the widgets return them.
struct SzpSupportRequestFields
{
    QString email;
    QString ticket;
    QString subject;
    QString problem;
};
