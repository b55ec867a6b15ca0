#pragma once

#include <QLocale>
#include <QStringList>

// One-time start-up set-up of the toolkit application: identity, silent message handling,
// look and meta-type registrations; plus the translation loader the dialog calls.
class CzpApplicationSetup final
{
public:
    CzpApplicationSetup() = delete;

    static void setupQApp();
    static void configureQApp();
    static void registerMetaTypes();
    static void translateQApp(const QLocale::Country country);

    // The tool's one command-line option, "--discard-draft": start with an empty form and
    // delete the unsent request of an earlier run. Everything else on the command line is
    // ignored, as it always was.
    static bool discardDraftRequested(const QStringList &arguments);
};
