#pragma once

#include <QSettings>
#include <QString>

// The tool's own settings: an INI file of the user's (SupportCourier.ini under the
// organization's folder), never one of the applications' stores, so that resetting their
// preferences leaves it alone. It keeps the language last chosen and, after a delivered
// request, the sender's address and name for the next one.
QSettings zpToolSettings();

// The address and the name of the last delivered request, filled in at the next start.
struct SzpKeptContact
{
    QString email;
    QString name;

    bool isEmpty() const { return email.isEmpty() && name.isEmpty(); }
};

// Empty when nothing is kept or the user asked not to keep them.
SzpKeptContact zpKeptContact();
// Keeps them, in a file only the user can read, unless the user asked not to; false when the
// file could not be written.
bool zpKeepContact(const SzpKeptContact &contact);
// Whether a delivered request's address and name are kept (the default), and the user's
// choice: turning it off forgets what is kept at once.
bool zpKeepsContact();
bool zpSetKeepsContact(bool keep);
