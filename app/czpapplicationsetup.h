#pragma once

#include <QLocale>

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
};
