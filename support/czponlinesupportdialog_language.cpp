#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "ui_czponlinesupportwidget.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QStatusBar>

namespace {

struct LanguageEntry
{
    const char *iconPath;
    QLocale::Country country;
    QLocale::Language language; // QLocale::AnyLanguage: the entry has the fixed text below
};

// Only these four are offered, although the resources carry catalogues for more languages.
constexpr LanguageEntry languageEntries[] = {
    {":/ZP8_items/Logos/eng.png", QLocale::UnitedStates, QLocale::AnyLanguage},
    {":/ZP8_items/Logos/de.png", QLocale::Germany, QLocale::German},
    {":/ZP8_items/Logos/fr.png", QLocale::France, QLocale::French},
    {":/ZP8_items/Logos/es.png", QLocale::Spain, QLocale::Spanish},
};

// The flag as an icon made from its file name would be, the @2x artwork included where a screen
// has a higher pixel ratio. The files are read as the PNG images they are: a reader left to find
// the format first asks every image-format plug-in whether it reads PNG, which loads them all
// before the dialog's first paint.
QIcon flagIcon(const QString &path)
{
    QIcon icon;
    const auto add = [&icon](const QString &file) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    };
    add(path);
    if (qGuiApp->devicePixelRatio() > 1.0) {
        QString larger = path;
        larger.insert(larger.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QFile::exists(larger))
            add(larger);
    }
    return icon;
}

} // namespace

void CzpOnlineSupportDialog::fillLanguageComboBox(QComboBox *comboBox)
{
    // The entries are deliberately not translated: a user who picked a language by mistake
    // must still find their own language's name in English, the tool's source language.
    for (const LanguageEntry &entry : languageEntries) {
        const QString text = entry.language == QLocale::AnyLanguage
                                 ? QStringLiteral("US/English")
                                 : QLocale::languageToString(entry.language);
        comboBox->addItem(flagIcon(QString::fromLatin1(entry.iconPath)), text, int(entry.country));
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

    // Whatever the system's language, every run starts in US English.
    ui->languageComboBox->setCurrentIndex(0);
    CzpApplicationSetup::translateQApp(
        QLocale::Country(ui->languageComboBox->currentData().toInt()));
    refreshLanguageTexts();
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
