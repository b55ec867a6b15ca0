#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "support/zptoolsettings.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpstatusbar.h"
#include "widgets/zpdesign.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QStatusBar>

#include <iterator>

namespace {

struct LanguageEntry
{
    const char *iconPath;
    QLocale::Country country;
    // The locale the choice is kept as: the entry's own language in its country, never one
    // the toolkit would guess from the country alone (for the United States that can be
    // Cherokee on some systems).
    const char *localeName;
    // The language in its own name, then in English, so that a user in a language they cannot
    // read still finds theirs by either.
    const char *name;
};

// English first: it is the language until the user chooses another. Every language the tool
// carries a catalogue for follows; the four of the first release keep their places, so a draft
// or a remembered choice of theirs still names the same entry. The later entries have an icon
// in their own script instead of a flag.
constexpr LanguageEntry languageEntries[] = {
    {":/ZP8_items/Logos/eng.png", QLocale::UnitedStates, "en_US", "US/English"},
    {":/ZP8_items/Logos/de.png", QLocale::Germany, "de_DE", "Deutsch \u2014 German"},
    {":/ZP8_items/Logos/fr.png", QLocale::France, "fr_FR", "Fran\u00e7ais \u2014 French"},
    {":/ZP8_items/Logos/es.png", QLocale::Spain, "es_ES", "Espa\u00f1ol \u2014 Spanish"},
    {":/ZP8_items/Logos/it.png", QLocale::Italy, "it_IT", "Italiano \u2014 Italian"},
    {":/ZP8_items/Logos/jp.png", QLocale::Japan, "ja_JP", "\u65e5\u672c\u8a9e \u2014 Japanese"},
    {":/ZP8_items/Logos/ko.png", QLocale::SouthKorea, "ko_KR", "\ud55c\uad6d\uc5b4 \u2014 Korean"},
    {":/ZP8_items/Logos/pt.png", QLocale::Portugal, "pt_PT", "Portugu\u00eas \u2014 Portuguese"},
    {":/ZP8_items/Logos/ru.png",
     QLocale::Russia,
     "ru_RU",
     "\u0420\u0443\u0441\u0441\u043a\u0438\u0439 \u2014 Russian"},
    {":/ZP8_items/Logos/sc.png",
     QLocale::China,
     "zh_CN",
     "\u7b80\u4f53\u4e2d\u6587 \u2014 Chinese (Simplified)"},
    {":/ZP8_items/Logos/tc.png",
     QLocale::Taiwan,
     "zh_TW",
     "\u7e41\u9ad4\u4e2d\u6587 \u2014 Chinese (Traditional)"},
};

// The entry's locale as stored: "ja_JP", "zh_TW". A name, not the toolkit's enumerator value,
// so that the file stays readable and means the same to every version of the toolkit.
QString storedName(const LanguageEntry &entry)
{
    return QString::fromLatin1(entry.localeName);
}

// The flag or tile as an icon made from its file name would be, the @2x artwork included where a
// screen has a higher pixel ratio.
QIcon flagIcon(const QString &path)
{
    QIcon icon;
    zpAddPngToIcon(icon, path);
    if (qGuiApp->devicePixelRatio() > 1.0) {
        QString larger = path;
        larger.insert(larger.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QFile::exists(larger))
            zpAddPngToIcon(icon, larger);
    }
    return icon;
}

} // namespace

void CzpOnlineSupportDialog::fillLanguageComboBox(QComboBox *comboBox)
{
    // The entries are deliberately not translated: a user who picked a language by mistake
    // must still find their own language by its own name or by its English one.
    for (const LanguageEntry &entry : languageEntries) {
        comboBox->addItem(flagIcon(QString::fromLatin1(entry.iconPath)),
                          QString::fromUtf8(entry.name),
                          int(entry.country));
    }
}

void CzpOnlineSupportDialog::initLanguageComboBox()
{
    fillLanguageComboBox(ui->languageComboBox);
    ui->languageComboBox->setMaxVisibleItems(ui->languageComboBox->count());
    // Every name whole, whichever is chosen: beside the text the flag, the frame and the arrow.
    fitComboBoxWidth(ui->languageComboBox, ui->languageComboBox->iconSize().width() + 48);
    connect(ui->languageComboBox,
            SIGNAL(currentIndexChanged(int)),
            this,
            SLOT(slotLanguageChanged(int)));

    // Whatever the system's language, a run starts in the language the user last chose in
    // this list, and in US English until they have chosen one.
    ui->languageComboBox->setCurrentIndex(qMax(0, rememberedLanguageEntry()));
    connect(ui->languageComboBox,
            QOverload<int>::of(&QComboBox::activated),
            this,
            &CzpOnlineSupportDialog::rememberLanguage);
    CzpApplicationSetup::translateQApp(
        QLocale::Country(ui->languageComboBox->currentData().toInt()));
    refreshLanguageTexts();
}

QString CzpOnlineSupportDialog::languageSettingsKey()
{
    return QStringLiteral("language");
}

int CzpOnlineSupportDialog::rememberedLanguageEntry()
{
    const QString name = zpToolSettings().value(languageSettingsKey()).toString();
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < int(std::size(languageEntries)); ++i) {
        if (storedName(languageEntries[i]) == name)
            return i;
    }
    return -1;
}

// Only a choice the user made counts (activated, by mouse, keyboard or wheel); a language put
// back from a draft is not remembered.
void CzpOnlineSupportDialog::rememberLanguage(int entry)
{
    if (entry < 0 || entry >= int(std::size(languageEntries)))
        return;
    QSettings settings = zpToolSettings();
    settings.setValue(languageSettingsKey(), storedName(languageEntries[entry]));
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return;
    // A full disk or a folder that cannot be written: this run goes on in the language chosen,
    // and the user learns why the next one will not start in it.
    const QString file = settings.fileName();
    const QString folder = QFileInfo(file).absolutePath();
    showNotice(
        [file] {
            return tr("Your choice of language could not be kept for the next start: %1 could "
                      "not be written. Make room on the disk or allow writing to its folder, then "
                      "choose the language again.")
                .arg(QDir::toNativeSeparators(file));
        },
        QFileInfo(folder).isDir() ? folder : QString());
}

void CzpOnlineSupportDialog::slotLanguageChanged(int language)
{
    // Only a cleared list reports -1; there is no language to switch to then.
    if (language < 0)
        return;
    const int country = ui->languageComboBox->itemData(language).toInt();
    // Installing the new catalogues posts the language change event that re-applies the form's
    // texts (changeEvent).
    CzpApplicationSetup::translateQApp(QLocale::Country(country));
    refreshLanguageTexts();
    // A message in the language just left would stay unreadable to the user who left it.
    statusBar->clearMessage();
}

void CzpOnlineSupportDialog::refreshLanguageTexts()
{
    // The texts that do not belong to the form; the language change event re-applies the
    // form's own.
    fillScreenshotComboBox();
    updateIntroductionText();
    updateProblemPlaceholder();
    updateScreenshotArea();
}
