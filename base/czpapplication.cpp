#include "base/czpapplication.h"

// Deliberately the C locale (language C, no country): until the dialog picks a language the
// tool has none, and the service is then told "en".
CzpApplication::CzpApplication()
    : m_locale(QLocale::C, QLocale::UnitedStates)
{}

void CzpApplication::setLocale(const QLocale &locale)
{
    m_locale = locale;
}

QLocale::Country CzpApplication::country() const
{
    return m_locale.territory();
}

QLocale::Language CzpApplication::language() const
{
    return m_locale.language();
}

QString CzpApplication::languageCode() const
{
    switch (m_locale.language()) {
    case QLocale::C:
        return QStringLiteral("en");
    // The service predates ISO codes for these two and keeps its own.
    case QLocale::Chinese:
        return QStringLiteral("cn");
    case QLocale::Japanese:
        return QStringLiteral("jp");
    default:
        return m_locale.name().left(2);
    }
}
