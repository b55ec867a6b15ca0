#include "locations/zplocations_platform.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/zpdesign.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

#include <iterator>

namespace {

struct LanguageEntry
{
    const char *iconPath;
    QLocale::Country country;
    const char *name; // in English, whatever the language in force
};

// English first: it is the language until the user chooses another. Every language the tool
// carries a catalogue for follows; the four of the first release keep their places, so a draft
// or a remembered choice of theirs still names the same entry. The later entries have an icon
// in their own script instead of a flag.
constexpr LanguageEntry languageEntries[] = {
    {":/ZP8_items/Logos/eng.png", QLocale::UnitedStates, "US/English"},
    {":/ZP8_items/Logos/de.png", QLocale::Germany, "German"},
    {":/ZP8_items/Logos/fr.png", QLocale::France, "French"},
    {":/ZP8_items/Logos/es.png", QLocale::Spain, "Spanish"},
    {":/ZP8_items/Logos/it.png", QLocale::Italy, "Italian"},
    {":/ZP8_items/Logos/jp.png", QLocale::Japan, "Japanese"},
    {":/ZP8_items/Logos/ko.png", QLocale::SouthKorea, "Korean"},
    {":/ZP8_items/Logos/pt.png", QLocale::Portugal, "Portuguese"},
    {":/ZP8_items/Logos/ru.png", QLocale::Russia, "Russian"},
    {":/ZP8_items/Logos/sc.png", QLocale::China, "Chinese (Simplified)"},
    {":/ZP8_items/Logos/tc.png", QLocale::Taiwan, "Chinese (Traditional)"},
};

// The tool's own settings: an INI file beside the applications' stores, never one of theirs,
// so that resetting their preferences leaves it alone.
QSettings toolSettings()
{
#ifndef Q_OS_WIN
    // The toolkit opens the file as it makes the object and would wait there for good on a
    // FIFO put in its place: what is not a regular file is set aside first. (The path is the
    // one the toolkit gives an INI file of the user's on Unix; Windows has no such files.)
    zpSetAsideUnlessRegularFile(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral(".ini"));
#endif
    return QSettings(QSettings::IniFormat,
                     QSettings::UserScope,
                     QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

// The entry's locale as stored: "ja_JP", "zh_TW". A name, not the toolkit's enumerator value,
// so that the file stays readable and means the same to every version of the toolkit.
QString storedName(const LanguageEntry &entry)
{
    return QLocale(QLocale::AnyLanguage, entry.country).name();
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
    // must still find their own language's name in English, the tool's source language.
    for (const LanguageEntry &entry : languageEntries) {
        comboBox->addItem(flagIcon(QString::fromLatin1(entry.iconPath)),
                          QString::fromLatin1(entry.name),
                          int(entry.country));
    }
}

void CzpOnlineSupportDialog::initLanguageComboBox()
{
    fillLanguageComboBox(ui->languageComboBox);
    ui->languageComboBox->setMaxVisibleItems(ui->languageComboBox->count());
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
    const QString name = toolSettings().value(languageSettingsKey()).toString();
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
    QSettings settings = toolSettings();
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
