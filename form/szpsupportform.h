#pragma once

#include "base/szpsupportrequestfields.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Everything the user fills in on the support form, as one value: what "Send request" sends,
// what "What will be sent?" shows, what "Save request…" writes and what a draft keeps. The
// dialog reads and writes its widgets through this value only.
struct SzpSupportForm
{
    QString email;
    QString confirmEmail;
    QString name;
    QString ticket;
    QString subject;
    QString problem;        // plain text
    int country = 0;        // QLocale::Country of the language choice
    int screenshotType = 0; // the screenshot choice's value; 0 is "Without Screenshot"
    // Parts of the chosen screenshot the user covered, in the picture's pixels; they are filled
    // black in every copy of the picture that leaves the dialog.
    QList<QRect> screenshotCovers;

    // The texts of the form, in the form's order, each with the key a draft keeps it under.
    struct TextField
    {
        QString SzpSupportForm::*value;
        const char *key;
    };
    static const TextField textFields[6];

    // The four texts that travel in the request's body; the e-mail address without the blanks
    // around it, as it is checked.
    SzpSupportRequestFields fields() const;
    // The texts that travel in the request's URL, as buildServiceUrl takes them: the e-mail
    // address, then the name.
    QStringList urlValues() const;
    // Something typed, or a screenshot chosen.
    bool isTouched() const;

    friend bool operator==(const SzpSupportForm &a, const SzpSupportForm &b);
    friend bool operator!=(const SzpSupportForm &a, const SzpSupportForm &b) { return !(a == b); }
};
