#pragma once

#include "form/szpsupportform.h"

#include <QList>
#include <QString>

// The two input rules of the support request form.

// Not empty; a local part of ASCII letters, digits and !#$%&'*+-/=?^_`{|}~ with single dots
// between them, an '@', and the domain rule ([a-zA-Z0-9_\-\.]+)\.[a-zA-Z]{2,63} to the true end
// of the text. Nothing is trimmed here.
bool isValidEmailAddress(const QString &text);

// The text without leading and trailing blanks (spaces and tabs): what the e-mail fields mean,
// since a pasted address often brings a blank along.
QString zpWithoutOuterBlanks(const QString &text);
// The text of a one-line field as the form reads it: every control character (C0, DEL and C1;
// a pasted tab or line break) a blank, since a line field holds one line of text.
QString zpLineFieldText(const QString &text);
// Empty, or white space only (blanks, tabs, line breaks).
bool zpIsBlank(const QString &text);

// Empty, or containing at least one ASCII digit anywhere.
bool isValidTicketNumber(const QString &text);

// Without a ticket number the description has to say enough on its own.
constexpr int zpMinimumDescriptionLength = 50;

// The longest description the form takes, in characters (UTF-16 code units). Measured on the
// development machine with the dialog's edit: a paragraph of this length, of words or one
// unbroken run, lays out in about 100 ms and takes a key in about 30 ms; a paste (of 15 MiB
// too), a send and a restored draft of it stay well under a second. Five times as much lays
// out in half a second and makes every key take a fifth of a second.
constexpr int zpMaximumDescriptionLength = 200000;
// The longest text of a one-line field: the toolkit's own default for line edits, set by the
// form itself so that it is the form's stated bound.
constexpr int zpMaximumLineLength = 32767;

// What keeps a form from being sent, in the order the check before sending reports it.
enum class EzpFormProblem {
    TicketNumber, // not a valid ticket number
    Subject,      // empty
    Description,  // no ticket number and fewer than zpMinimumDescriptionLength characters
    EmailAddress, // not a valid address
    Confirmation, // differs from the address
};

// Every problem of the form; none when it may be sent.
QList<EzpFormProblem> zpFormProblems(const SzpSupportForm &form);

// The length of a description as the minimum counts it: none for blanks only.
qsizetype zpDescribedLength(const QString &problem);
