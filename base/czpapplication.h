#pragma once

#include "base/czpsingleton.h"

#include <QLocale>
#include <QString>

// The language and country the tool currently works in. Only the translation loader changes
// it; the service URL reads its language code.
class CzpApplication final : public CzpSingleton<CzpApplication>
{
public:
    void setLocale(const QLocale &locale);
    QLocale locale() const { return m_locale; }
    QLocale::Country country() const;
    QLocale::Language language() const;
    QString languageCode() const;

private:
    friend class CzpSingleton<CzpApplication>;
    CzpApplication();

    QLocale m_locale;
};
