#include "shell/zptranslation.h"

#include "base/czpapplication.h"
#include "base/zplog.h"
#include "shell/czpapplicationsetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

struct LanguageRow
{
    QLocale::Country country;
    const char *toolCatalogue; // null: the tool's English source texts apply
    const char *toolkitCatalogue;
    QLocale::Language language;
};

// Poland and Czechia name tool catalogues that are not shipped; their loads fail by design
// and the tool's texts stay English there.
constexpr LanguageRow languageTable[] = {
    {QLocale::China, ":/translations/Language_SC.qm", "qt_zh_CN.qm", QLocale::Chinese},
    {QLocale::CzechRepublic, ":/translations/Language_CZ.qm", "qt_en.qm", QLocale::Czech},
    {QLocale::France, ":/translations/Language_FR.qm", "qt_fr.qm", QLocale::French},
    {QLocale::Germany, ":/translations/Language_DE.qm", "qt_de.qm", QLocale::German},
    {QLocale::Italy, ":/translations/Language_IT.qm", "qt_it.qm", QLocale::Italian},
    {QLocale::Japan, ":/translations/Language_JP.qm", "qt_ja.qm", QLocale::Japanese},
    {QLocale::Poland, ":/translations/Language_PL.qm", "qt_en.qm", QLocale::Polish},
    {QLocale::Portugal, ":/translations/Language_PT.qm", "qt_pt_BR.qm", QLocale::Portuguese},
    {QLocale::Russia, ":/translations/Language_RU.qm", "qt_ru.qm", QLocale::Russian},
    {QLocale::SouthKorea, ":/translations/Language_KO.qm", "qt_ko.qm", QLocale::Korean},
    {QLocale::Spain, ":/translations/Language_ES.qm", "qt_es.qm", QLocale::Spanish},
    {QLocale::Taiwan, ":/translations/Language_TC.qm", "qt_zh_TW.qm", QLocale::Chinese},
};

constexpr LanguageRow englishRow = {QLocale::AnyCountry, nullptr, "qt_en.qm", QLocale::English};

const LanguageRow &languageRow(QLocale::Country country)
{
    for (const LanguageRow &row : languageTable) {
        if (row.country == country)
            return row;
    }
    return englishRow;
}

// Created before main() and destroyed at exit, like the catalogues they hold.
QTranslator g_toolkitTranslator;
QTranslator g_toolTranslator;
bool g_toolkitTranslatorInstalled = false;
bool g_toolTranslatorInstalled = false;

} // namespace

QString zpInstalledToolkitCatalogue()
{
    return g_toolkitTranslatorInstalled ? g_toolkitTranslator.filePath() : QString();
}

QString zpInstalledToolCatalogue()
{
    return g_toolTranslatorInstalled ? g_toolTranslator.filePath() : QString();
}

void CzpApplicationSetup::translateQApp(const QLocale::Country country)
{
    const LanguageRow &row = languageRow(country);
    CzpApplication &application = CzpSingleton<CzpApplication>::instance();
    application.setLocale(QLocale(row.language, country));

    QCoreApplication::removeTranslator(&g_toolkitTranslator);
    g_toolkitTranslatorInstalled = false;
    // Null delimiters and suffix: the toolkit's own file-name search applies (the name with
    // and without ".qm", then shorter names cut at '_' or '.').
    if (g_toolkitTranslator.load(QString::fromLatin1(row.toolkitCatalogue),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QString(),
                                 QString())) {
        // Reports false for a catalogue without translations (Debian's "qt_en.qm" is one),
        // although the translator is in the application's list all the same.
        QCoreApplication::installTranslator(&g_toolkitTranslator);
        g_toolkitTranslatorInstalled = true;
    } else if (application.country() != QLocale::UnitedStates) {
        zpLogMessage(
            QStringLiteral("%1 error: Qt language file could not be loaded for country %2!")
                .arg(ZP_FUNCTION_SIGNATURE)
                .arg(int(application.country())));
    }

    // Removed first in every case, so that English (no tool catalogue) or a failed load never
    // leaves the previous language's texts behind. The tool translator goes in after the
    // toolkit one, so its translations win where both catalogues know a text.
    QCoreApplication::removeTranslator(&g_toolTranslator);
    g_toolTranslatorInstalled = false;
    if (row.toolCatalogue) {
        const QString path = QString::fromLatin1(row.toolCatalogue);
        if (g_toolTranslator.load(path, QString(), QString(), QString())) {
            QCoreApplication::installTranslator(&g_toolTranslator);
            g_toolTranslatorInstalled = true;
        } else {
            zpLogMessage(QStringLiteral("%1 Error: ZP language file %2 could not be loaded!")
                             .arg(ZP_FUNCTION_SIGNATURE, path));
        }
    }
}
