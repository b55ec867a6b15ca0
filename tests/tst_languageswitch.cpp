// Language switching in the support dialog: its entries, one per catalogue the tool carries, the
// start in US English or in the language last chosen, and what choosing another language does
// to the texts and the fields of both dialogs.

#include "base/czpapplication.h"
#include "prefsreset/czpprefsdeletedialog.h"
#include "shell/czpapplicationsetup.h"
#include "shell/zptranslation.h"
#include "support/czponlinesupportdialog.h"
#include "transmit/zpservicerequest.h"
#include "widgets/czpdroppableiconarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

#include <iterator>

namespace {

struct DialogTexts
{
    QString windowTitle;
    QString languageLabel;
    QString emailLabel;
    QString sendButton;
    QString resetButton;
    QString cancelButton;
    QString ticketPlaceholder;
    QString withoutScreenshot;
    QString applicationScreenshot;
    QString ownScreenshot;
    QString introduction;
    QString placeholderFirstLine;
    QString languageCode;
};

struct ResetDialogTexts
{
    QString windowTitle;
    QString introduction;
    QString decision;
    QString zephane;
    QString vivid;
    QString all;
    QString cancel;
    QString continueText;
};

const DialogTexts english = {
    QStringLiteral("Zephane Support Request"),
    QStringLiteral("Language selection:"),
    QStringLiteral("Email address: "),
    QStringLiteral("Send request"),
    QStringLiteral("Reset preferences"),
    QStringLiteral("Cancel"),
    QStringLiteral("If you already have a number for the current issue"),
    QStringLiteral("Without Screenshot"),
    QStringLiteral("Application Screenshot"),
    QStringLiteral("Own Screenshot"),
    QStringLiteral("Please enter a brief description of your issue and click on \"Send request\"."),
    QStringLiteral("Please deliver a step-by-step description of the situation, in as few words "
                   "as possible."),
    QStringLiteral("en"),
};

const DialogTexts german = {
    QStringLiteral("Zephane-Supportanfrage"),
    QStringLiteral("Sprachauswahl:"),
    QStringLiteral("E-Mail-Adresse: "),
    QStringLiteral("Anfrage senden"),
    QStringLiteral("Zurücksetzen …"),
    QStringLiteral("Abbrechen"),
    QStringLiteral("Falls Sie bereits eine Nummer haben"),
    QStringLiteral("Ohne Screenshot"),
    QStringLiteral("Automatischer Screenshot"),
    QStringLiteral("Eigener Screenshot"),
    QStringLiteral("Bitte beschreiben Sie Ihr Anliegen kurz und klicken Sie auf „Anfrage senden“."),
    QStringLiteral(
        "Bitte beschreiben Sie die Situation Schritt für Schritt und so knapp wie möglich."),
    QStringLiteral("de"),
};

const DialogTexts french = {
    QStringLiteral("Demande d'assistance Zephane"),
    QStringLiteral("Choix de la langue\u00a0:"),
    QStringLiteral("Adresse e-mail\u00a0: "),
    QStringLiteral("Envoyer"),
    QStringLiteral("Réinitialiser…"),
    QStringLiteral("Annuler"),
    QStringLiteral("Si vous avez déjà un numéro pour ce problème"),
    QStringLiteral("Sans capture d'écran"),
    QStringLiteral("Capture automatique"),
    QStringLiteral("Votre capture d'écran"),
    QStringLiteral("Veuillez décrire brièvement votre problème, puis cliquer sur "
                   "«\u00a0Envoyer\u00a0»."),
    QStringLiteral("Veuillez décrire la situation étape par étape, aussi brièvement que possible."),
    QStringLiteral("fr"),
};

const DialogTexts spanish = {
    QStringLiteral("Solicitud de soporte de Zephane"),
    QStringLiteral("Selección de idioma:"),
    QStringLiteral("Correo electrónico: "),
    QStringLiteral("Enviar solicitud"),
    QStringLiteral("Borrar preferencias"),
    QStringLiteral("Cancelar"),
    QStringLiteral("Si ya tiene un número para esta incidencia"),
    QStringLiteral("Sin captura de pantalla"),
    QStringLiteral("Captura automática"),
    QStringLiteral("Captura propia"),
    QStringLiteral("Describa brevemente su incidencia y haga clic en «Enviar solicitud»."),
    QStringLiteral("Describa la situación paso a paso, de la forma más concisa posible."),
    QStringLiteral("es"),
};

// The list's entries in their order: the name shown (its own, then the English one, whatever
// the language in force), the country the entry switches to, the locale the choice is kept as,
// its icon's file name, the language page of the service and a text of the window in that
// language.
struct LanguageEntryRow
{
    const char *name;
    QLocale::Country country;
    const char *locale;
    const char *icon;
    const char *page;
    const char *sendButton;
};

const LanguageEntryRow languageEntryRows[] = {
    {"US/English", QLocale::UnitedStates, "en_US", "eng", "en", "Send request"},
    {"Deutsch — German", QLocale::Germany, "de_DE", "de", "de", "Anfrage senden"},
    {"Français — French", QLocale::France, "fr_FR", "fr", "fr", "Envoyer"},
    {"Español — Spanish", QLocale::Spain, "es_ES", "es", "es", "Enviar solicitud"},
    {"Italiano — Italian", QLocale::Italy, "it_IT", "it", "it", "Invia richiesta"},
    {"日本語 — Japanese", QLocale::Japan, "ja_JP", "jp", "jp", "リクエストを送信"},
    {"한국어 — Korean", QLocale::SouthKorea, "ko_KR", "ko", "ko", "요청 보내기"},
    {"Português — Portuguese", QLocale::Portugal, "pt_PT", "pt", "pt", "Enviar pedido"},
    {"Русский — Russian", QLocale::Russia, "ru_RU", "ru", "ru", "Отправить запрос"},
    {"简体中文 — Chinese (Simplified)", QLocale::China, "zh_CN", "sc", "cn", "发送请求"},
    {"繁體中文 — Chinese (Traditional)", QLocale::Taiwan, "zh_TW", "tc", "cn", "傳送請求"},
};

// Builds the expected language list: each row's name decoded from UTF-8, in array order. Every
// test that compares the combo's items against it expects the list to stay like this in every
// language.
QStringList entryTexts()
{
    QStringList texts;
    for (const LanguageEntryRow &row : languageEntryRows)
        texts << QString::fromUtf8(row.name);
    return texts;
}

// Looks up a descendant of parent by object name and type; findChild searches recursively by
// default. A missing widget calls qFatal, which aborts the whole run instead of failing one check,
// so a renamed widget stops every test.
template<typename T>
T *child(const QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// The language change arrives as a posted event, as it does in the running program.
void deliverLanguageChange()
{
    // First delivers the queued LanguageChange events to every receiver, then any other events
    // still posted, including ones posted while the first were handled. Every switch in these
    // tests is followed by a call to this before checking texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents();
}

// Collects the combo's item texts in index order, for comparison with entryTexts().
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The texts of the form's own captions and buttons, by object name.
QMap<QString, QString> formTexts(const QWidget *dialog)
{
    // Keys are object names. A label gives its text; any other button type gives its button text;
    // every other widget is ignored. If two widgets share a name, the one found later wins.
    QMap<QString, QString> texts;
    const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.insert(label->objectName(), label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.insert(button->objectName(), button->text());
    }
    // All unnamed widgets land under the empty key, and removing it keeps them out of every
    // comparison.
    texts.remove(QString());
    return texts;
}

} // namespace

// These declarations let the two structs be used as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(DialogTexts)
Q_DECLARE_METATYPE(ResetDialogTexts)

class tst_LanguageSwitch final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test function, so the settings path it sets holds for the whole run.
    void initTestCase();
    // Runs after every test function and after each of its data rows.
    void cleanup();

    void startsInEnglish();
    void switchLanguage_data();
    void switchLanguage();
    void sameEntryDoesNothing();
    void columnsAfterSwitches_data();
    void columnsAfterSwitches();
    void resetDialogTexts_data();
    void resetDialogTexts();

    void everyEntry_data();
    void everyEntry();
    void rememberedAcrossStarts_data();
    void rememberedAcrossStarts();
    void choiceNotKeptIsTold();

private:
    // The tool's own settings, here in a folder of the test's own.
    QSettings toolSettings() const;

    // Temporary folder that holds the INI settings for the whole run. It is valid only if its
    // creation succeeded, which initTestCase checks.
    QTemporaryDir m_settingsHome;
};

// Builds a new QSettings object on each call, so a temporary such as toolSettings().remove(...)
// writes its change back when it is destroyed at the end of that statement. The file lies under
// the path given to QSettings::setPath for IniFormat and UserScope.
QSettings tst_LanguageSwitch::toolSettings() const
{
    return QSettings(QSettings::IniFormat,
                     QSettings::UserScope,
                     QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

void tst_LanguageSwitch::initTestCase()
{
    // Makes QStandardPaths return test locations, keeping the run away from the user's real
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    // Stops here if the temporary folder could not be made, before any settings would be written
    // elsewhere.
    QVERIFY(m_settingsHome.isValid());
    // Must come before any IniFormat/UserScope QSettings is created, or that object would resolve
    // the default location.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsHome.path());
    // The organisation and application names become part of the settings file's path inside the
    // temporary folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Halvern Rarodav"));
    QCoreApplication::setApplicationName(QStringLiteral("SupportCourier"));
}

void tst_LanguageSwitch::cleanup()
{
    // Every test function starts as a first run, whatever the one before it chose.
    toolSettings().remove(CzpOnlineSupportDialog::languageSettingsKey());
    // Installs the US catalogues again and delivers the change, so the next function starts in
    // English even if this one switched.
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
    deliverLanguageChange();
    // Undoes the German default locale set by startsInEnglish.
    QLocale::setDefault(QLocale::c());
}

// Even with a German default locale and German catalogues installed, a start with no kept choice
// opens on entry 0 and leaves no tool catalogue installed.
void tst_LanguageSwitch::startsInEnglish()
{
    // A German system, and German catalogues still installed from before.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CzpApplicationSetup::translateQApp(QLocale::Germany);
    deliverLanguageChange();

    CzpOnlineSupportDialog dialog;
    deliverLanguageChange();

    const auto *languages = child<QComboBox>(&dialog, "languageComboBox");
    QCOMPARE(itemTexts(languages), entryTexts());
    // The whole list opens without a scroll bar.
    QCOMPARE(languages->maxVisibleItems(), languages->count());
    QCOMPARE(languages->currentIndex(), 0);

    const CzpApplication &application = CzpSingleton<CzpApplication>::instance();
    QCOMPARE(application.language(), QLocale::English);
    QCOMPARE(application.country(), QLocale::UnitedStates);
    // An empty name from zpInstalledToolCatalogue means no tool catalogue is in force after the
    // start in English.
    QCOMPARE(zpInstalledToolCatalogue(), QString());
    QCOMPARE(dialog.windowTitle(), english.windowTitle);
    QCOMPARE(child<QAbstractButton>(&dialog, "sendRequestButton")->text(), english.sendButton);
    QVERIFY(
        child<QTextBrowser>(&dialog, "textBrowser")->toPlainText().contains(english.introduction));
}

// choices are combo indices applied in turn; texts belong to the last one. screenshotType is the
// screenshot combo's item data: 0 without, 1 application, 2 own.
void tst_LanguageSwitch::switchLanguage_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<DialogTexts>("texts");
    QTest::addColumn<int>("screenshotType"); // chosen before the switch

    // Each language with each screenshot choice; the switch keeps the choice as it keeps
    // the texts.
    QTest::addRow("German, own screenshot") << QList<int>{1} << german << 2;
    QTest::addRow("German, without screenshot") << QList<int>{1} << german << 0;
    QTest::addRow("French, application screenshot") << QList<int>{2} << french << 1;
    QTest::addRow("Spanish, own screenshot") << QList<int>{3} << spanish << 2;
    // Going to German and back to entry 0 checks that every text returns to its English source.
    QTest::addRow("German, then English, application screenshot")
        << QList<int>{1, 0} << english << 1;
    // Two switches in a row: the Spanish texts must replace the French ones, not the English
    // source.
    QTest::addRow("French, then Spanish, own screenshot") << QList<int>{2, 3} << spanish << 2;
}

void tst_LanguageSwitch::switchLanguage()
{
    QFETCH(QList<int>, choices);
    QFETCH(DialogTexts, texts);
    QFETCH(int, screenshotType);

    // A 40×30 picture saved to a temporary folder. It is offered to the drop area only when the
    // row asks for an own screenshot.
    QTemporaryDir pictures;
    QVERIFY(pictures.isValid());
    const QString picturePath = pictures.filePath(QStringLiteral("own.png"));
    QImage own(40, 30, QImage::Format_RGB32);
    own.fill(Qt::darkCyan);
    QVERIFY(own.save(picturePath));

    CzpOnlineSupportDialog dialog;
    deliverLanguageChange();
    // Taken in English before anything is typed. Later each of these texts is run through
    // QCoreApplication::translate to get the value expected after the switch.
    const QMap<QString, QString> englishTexts = formTexts(&dialog);

    auto *email = child<QLineEdit>(&dialog, "emailLineEdit");
    auto *confirmation = child<QLineEdit>(&dialog, "confirmEmailLineEdit");
    auto *name = child<QLineEdit>(&dialog, "nameLineEdit");
    auto *ticket = child<QLineEdit>(&dialog, "ticketNumberLineEdit");
    auto *subject = child<QLineEdit>(&dialog, "subjectLineEdit");
    auto *description = child<QTextEdit>(&dialog, "textEdit");
    auto *screenshots = child<QComboBox>(&dialog, "screenshotComboBox");
    auto *languages = child<QComboBox>(&dialog, "languageComboBox");
    email->setText(QStringLiteral("jo.doe@example.org"));
    confirmation->setText(QStringLiteral("jo.doe@example.org"));
    name->setText(QStringLiteral("Jo Doe"));
    ticket->setText(QStringLiteral("4711"));
    subject->setText(QStringLiteral("Scanner not found"));
    description->setPlainText(QStringLiteral("After the update the scanner is gone."));
    auto *area = child<QAbstractButton>(&dialog, "screenshotArea");
    // Only type 2 needs a file. The cast relies on screenshotArea being a CzpDroppableIconArea.
    if (screenshotType == 2)
        qobject_cast<CzpDroppableIconArea *>(area)->offerFile(picturePath);
    // Selects by item data rather than index, so the order of the screenshot items does not
    // matter.
    screenshots->setCurrentIndex(screenshots->findData(screenshotType));
    QCOMPARE(screenshots->currentData().toInt(), screenshotType);
    // The size the icon is drawn at before the switch. It must be the same after the switch, so
    // the picture is neither dropped nor rescaled.
    const QSize shownBefore = area->icon().actualSize(area->iconSize());
    // The area shows no icon exactly when "without screenshot" is chosen.
    QCOMPARE(area->icon().isNull(), screenshotType == 0);
    // The user is halfway through the subject.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    subject->setFocus();
    subject->setCursorPosition(4);

    // Chosen through the combo box, so the signature-string connection has to carry it.
    for (int choice : choices) {
        languages->setCurrentIndex(choice);
        deliverLanguageChange();
    }

    const CzpApplication &application = CzpSingleton<CzpApplication>::instance();
    // For example, choices {1, 0} must end with languageCode "en".
    QCOMPARE(application.languageCode(), texts.languageCode);
    // The selected entry's item data is its country, and the application must report that same
    // country.
    QCOMPARE(QLocale::Country(languages->currentData().toInt()), application.country());

    QCOMPARE(dialog.windowTitle(), texts.windowTitle);
    QCOMPARE(child<QLabel>(&dialog, "titleLabel")->text(), texts.windowTitle);
    QCOMPARE(child<QLabel>(&dialog, "languageLabel")->text(), texts.languageLabel);
    QCOMPARE(child<QLabel>(&dialog, "emailDescrLabel")->text(), texts.emailLabel);
    QCOMPARE(child<QAbstractButton>(&dialog, "sendRequestButton")->text(), texts.sendButton);
    QCOMPARE(child<QAbstractButton>(&dialog, "resetPrefsButton")->text(), texts.resetButton);
    QCOMPARE(child<QAbstractButton>(&dialog, "cancelButton")->text(), texts.cancelButton);
    QCOMPARE(ticket->placeholderText(), texts.ticketPlaceholder);
    // Raw text: the plain-text view would turn the French no-break spaces into blanks.
    const QString introduction
        = child<QTextBrowser>(&dialog, "textBrowser")->document()->toRawText();
    QVERIFY2(introduction.contains(texts.introduction), qPrintable(introduction));
    // Only the first line of the description placeholder is compared. Checking for three line
    // breaks then confirms the placeholder still has four lines.
    QCOMPARE(description->placeholderText().section(u'\n', 0, 0), texts.placeholderFirstLine);
    QCOMPARE(description->placeholderText().count(u'\n'), 3);

    // The screenshot choice speaks the new language and stays what the user chose, with its
    // picture.
    const QMap<int, QString> screenshotTexts = {
        {0, texts.withoutScreenshot}, {1, texts.applicationScreenshot}, {2, texts.ownScreenshot}};
    // Each item is matched by its data, so the loop works whether two or three screenshot choices
    // are offered.
    QVERIFY(screenshots->count() >= 2);
    for (int i = 0; i < screenshots->count(); ++i)
        QCOMPARE(screenshots->itemText(i), screenshotTexts.value(screenshots->itemData(i).toInt()));
    QCOMPARE(screenshots->currentData().toInt(), screenshotType);
    QCOMPARE(area->icon().isNull(), screenshotType == 0);
    QCOMPARE(area->icon().actualSize(area->iconSize()), shownBefore);

    // Every caption and button of the form follows, not only the ones named above.
    // The status line's links, the screenshot list's caption and the line under the picture
    // are the controller's texts, the rest the form's.
    const QMap<QString, QString> nowTexts = formTexts(&dialog);
    // These object names are translated in the dialog's context; every other name is translated in
    // the widget's context.
    const QStringList controllerTexts = {QStringLiteral("previewRequestButton"),
                                         QStringLiteral("saveRequestButton"),
                                         QStringLiteral("screenshotCaption"),
                                         QStringLiteral("screenshotCoverHint")};
    for (auto it = englishTexts.cbegin(); it != englishTexts.cend(); ++it) {
        // An empty text has nothing to translate, and screenshotArea is left out of this
        // comparison.
        if (it.value().isEmpty() || it.key() == QLatin1String("screenshotArea"))
            continue;
        // For example, cancelButton is "Cancel" in the widget context, so after choosing German it
        // must read "Abbrechen". In an English row, translate returns the source text itself.
        const char *context = controllerTexts.contains(it.key()) ? "CzpOnlineSupportDialog"
                                                                 : "CzpOnlineSupportWidget";
        const QString expected
            = QCoreApplication::translate(context, it.value().toUtf8().constData());
        QCOMPARE(nowTexts.value(it.key()), expected);
    }

    // The language entries keep their English names.
    QCOMPARE(itemTexts(languages), entryTexts());

    // Everything the user typed stays, and so do the focus and the cursor.
    QCOMPARE(ticket->text(), QStringLiteral("4711"));
    QCOMPARE(subject->text(), QStringLiteral("Scanner not found"));
    QCOMPARE(QApplication::focusWidget(), subject);
    QCOMPARE(subject->cursorPosition(), 4);
    QCOMPARE(email->text(), QStringLiteral("jo.doe@example.org"));
    QCOMPARE(confirmation->text(), QStringLiteral("jo.doe@example.org"));
    QCOMPARE(name->text(), QStringLiteral("Jo Doe"));
    QCOMPARE(description->toPlainText(), QStringLiteral("After the update the scanner is gone."));
}

// An empty startIn means no kept choice, so the first dialog opens on entry 0. The last entry
// chosen is what the fresh dialog is started in.
void tst_LanguageSwitch::columnsAfterSwitches_data()
{
    // The language the run starts in (kept from the last), the entries then chosen in turn.
    QTest::addColumn<QString>("startIn");
    QTest::addColumn<QList<int>>("choices");
    // Starts in Russian, switches to German (1) and then English (0), and compares against a fresh
    // start in English.
    QTest::addRow("Russian, German, English") << QStringLiteral("ru_RU") << QList<int>{1, 0};
    QTest::addRow("English, Russian, German, English") << QString() << QList<int>{8, 1, 0};
    // One switch from Portuguese to Japanese (5), checking that a start in one language followed
    // by a single switch matches a fresh Japanese start.
    QTest::addRow("Portuguese, Japanese") << QStringLiteral("pt_PT") << QList<int>{5};
}

// The form's columns after any sequence of switches are those of a start in the language
// switched to last: a caption column kept as wide as a longer language's cuts the fields'
// placeholders.
void tst_LanguageSwitch::columnsAfterSwitches()
{
    QFETCH(QString, startIn);
    QFETCH(QList<int>, choices);

    // Lays out both dialogs at the same fixed size. It returns the ticket field's x offset inside
    // descriptionWidget and its width, so a wider caption column shows up as a larger x and a
    // smaller width.
    const auto columns = [](CzpOnlineSupportDialog &dialog) {
        dialog.resize(700, 760);
        dialog.show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QWidget *form = child<QWidget>(&dialog, "descriptionWidget");
        const auto *ticket = child<QWidget>(&dialog, "ticketNumberLineEdit");
        return QList<int>{ticket->mapTo(form, QPoint()).x(), ticket->width()};
    };

    const QString key = CzpOnlineSupportDialog::languageSettingsKey();
    // Removing the key gives a start with no kept choice; otherwise the start opens in the stored
    // locale.
    if (startIn.isEmpty())
        toolSettings().remove(key);
    else
        toolSettings().setValue(key, startIn);
    QList<int> switched;
    {
        CzpOnlineSupportDialog dialog;
        deliverLanguageChange();
        dialog.show();
        QCoreApplication::processEvents();
        auto *languages = child<QComboBox>(&dialog, "languageComboBox");
        for (int choice : choices) {
            languages->setCurrentIndex(choice);
            deliverLanguageChange();
            QCoreApplication::processEvents();
        }
        switched = columns(dialog);
    }

    // Stores the last choice as a kept one; for choices {1, 0} this writes "en_US".
    toolSettings().setValue(key, QLatin1String(languageEntryRows[choices.constLast()].locale));
    // Resets the language in force, as a new process would have it, so the fresh dialog gets its
    // language from the setting alone.
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
    deliverLanguageChange();
    CzpOnlineSupportDialog fresh;
    deliverLanguageChange();
    // Both lists hold [x, width]; equal lists mean the switches left the columns exactly as a
    // direct start would.
    QCOMPARE(switched, columns(fresh));
}

// Choosing the entry already in force again must leave the typed ticket number, the screenshot
// choice and the country as they were.
void tst_LanguageSwitch::sameEntryDoesNothing()
{
    CzpOnlineSupportDialog dialog;
    auto *languages = child<QComboBox>(&dialog, "languageComboBox");
    languages->setCurrentIndex(1);
    deliverLanguageChange();
    QCOMPARE(dialog.windowTitle(), german.windowTitle);

    auto *ticket = child<QLineEdit>(&dialog, "ticketNumberLineEdit");
    auto *screenshots = child<QComboBox>(&dialog, "screenshotComboBox");
    ticket->setText(QStringLiteral("4711"));
    // Picks the last screenshot item, so a reset of the combo to its first item would show up.
    screenshots->setCurrentIndex(screenshots->count() - 1);

    languages->setCurrentIndex(1);
    deliverLanguageChange();
    QCOMPARE(ticket->text(), QStringLiteral("4711"));
    QCOMPARE(screenshots->currentIndex(), screenshots->count() - 1);
    QCOMPARE(CzpSingleton<CzpApplication>::instance().country(), QLocale::Germany);
}

// entry is the index chosen in the support dialog; texts is what the preferences reset dialog must
// then show.
void tst_LanguageSwitch::resetDialogTexts_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<ResetDialogTexts>("texts");

    QTest::addRow("English")
        << 0
        << ResetDialogTexts{QStringLiteral("Reset Preferences"),
                            QStringLiteral("You are about to delete the preferences files."),
                            QStringLiteral("Please choose the software you want the "
                                           "preferences reset for:"),
                            QStringLiteral("Zephane 9 preferences"),
                            QStringLiteral("Zephane Vivid 9 preferences"),
                            QStringLiteral("All preferences"),
                            QStringLiteral("Cancel"),
                            QStringLiteral("Continue")};
    QTest::addRow("German") << 1
                            << ResetDialogTexts{
                                   QStringLiteral("Einstellungen zurücksetzen"),
                                   QStringLiteral("Sie sind dabei, die Einstellungsdateien zu "
                                                  "löschen."),
                                   QStringLiteral("Welche Einstellungen möchten Sie zurücksetzen?"),
                                   QStringLiteral("Einstellungen von Zephane 9"),
                                   QStringLiteral("Einstellungen von Zephane Vivid 9"),
                                   QStringLiteral("Alle Einstellungen"),
                                   QStringLiteral("Abbrechen"),
                                   QStringLiteral("Weiter")};
    QTest::addRow("French") << 2
                            << ResetDialogTexts{
                                   QStringLiteral("Réinitialiser les préférences"),
                                   QStringLiteral("Vous allez supprimer les fichiers de "
                                                  "préférences."),
                                   QStringLiteral("Quelles préférences souhaitez-vous "
                                                  "réinitialiser\u00a0?"),
                                   QStringLiteral("Préférences de Zephane 9"),
                                   QStringLiteral("Préférences de Zephane Vivid 9"),
                                   QStringLiteral("Toutes les préférences"),
                                   QStringLiteral("Annuler"),
                                   QStringLiteral("Continuer")};
    QTest::addRow("Spanish") << 3
                             << ResetDialogTexts{
                                    QStringLiteral("Restablecer preferencias"),
                                    QStringLiteral("Está a punto de eliminar los archivos de "
                                                   "preferencias."),
                                    QStringLiteral("¿Qué preferencias desea restablecer?"),
                                    QStringLiteral("Preferencias de Zephane 9"),
                                    QStringLiteral("Preferencias de Zephane Vivid 9"),
                                    QStringLiteral("Todas las preferencias"),
                                    QStringLiteral("Cancelar"),
                                    QStringLiteral("Continuar")};
}

// The reset dialog is built after the switch, so this checks the texts it is created with, not a
// live change.
void tst_LanguageSwitch::resetDialogTexts()
{
    QFETCH(int, entry);
    QFETCH(ResetDialogTexts, texts);

    // The language is chosen where the user chooses it, in the support dialog.
    CzpOnlineSupportDialog supportDialog;
    child<QComboBox>(&supportDialog, "languageComboBox")->setCurrentIndex(entry);
    deliverLanguageChange();

    CzpPrefsDeleteDialog dialog;
    QCOMPARE(dialog.windowTitle(), texts.windowTitle);
    const QString introduction = child<QLabel>(&dialog, "introductionLabel")->text();
    QVERIFY2(introduction.contains(texts.introduction), qPrintable(introduction));
    // The introduction label holds rich text, so only the containment of the sentence and the HTML
    // wrapper around it are checked.
    QVERIFY(introduction.startsWith(QLatin1String("<html><head/><body><p>")));
    QVERIFY(introduction.endsWith(QLatin1String("</p></body></html>")));
    QCOMPARE(child<QLabel>(&dialog, "decisionLabel")->text(), texts.decision);
    QCOMPARE(child<QRadioButton>(&dialog, "deleteZPPrefsRadioButton")->text(), texts.zephane);
    QCOMPARE(child<QRadioButton>(&dialog, "deleteVividPrefsRadioButton")->text(), texts.vivid);
    QCOMPARE(child<QRadioButton>(&dialog, "deleteAllPrefsRadioButton")->text(), texts.all);
    QCOMPARE(child<QAbstractButton>(&dialog, "cancelPushButton")->text(), texts.cancel);
    QCOMPARE(child<QAbstractButton>(&dialog, "continuePushButton")->text(), texts.continueText);
}

// One row per entry, named by its UTF-8 display name through the "%s" format.
void tst_LanguageSwitch::everyEntry_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(languageEntryRows)); ++i)
        QTest::addRow("%s", languageEntryRows[i].name) << i;
}

// Entry i shows its own icon, pixel for pixel, switches the window to its language and sends
// the request to its language's page.
void tst_LanguageSwitch::everyEntry()
{
    QFETCH(int, index);
    const LanguageEntryRow &row = languageEntryRows[index];

    CzpOnlineSupportDialog dialog;
    deliverLanguageChange();
    auto *languages = child<QComboBox>(&dialog, "languageComboBox");
    // The combo has exactly as many entries as the table has rows.
    QCOMPARE(languages->count(), int(std::size(languageEntryRows)));
    QCOMPARE(languages->itemText(index), QString::fromUtf8(row.name));
    QCOMPARE(languages->itemData(index).toInt(), int(row.country));

    // Pixels only, whatever formats and ratios the two pictures carry.
    const auto comparable = [](const QImage &image) {
        QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(1.0);
        return pixels;
    };
    const auto iconFile = [](const char *icon, const char *suffix) {
        return QStringLiteral(":/ZP8_items/Logos/%1%2.png")
            .arg(QLatin1String(icon), QLatin1String(suffix));
    };
    const QSize size = languages->iconSize();
    const QImage normal(iconFile(row.icon, ""));
    // Drawn for the combo's icon size, and at twice that for double-density screens, where the
    // icon picks the "@2x" file by itself.
    QCOMPARE(normal.size(), size);
    QCOMPARE(QImage(iconFile(row.icon, "@2x")).size(), size * 2);
    // Asking for a pixmap at ratio 1.0 makes the icon use the normal file, which is then compared
    // with the file read directly.
    QCOMPARE(comparable(languages->itemIcon(index).pixmap(size, 1.0).toImage()),
             comparable(normal));
    // The icons differ from each other, or the comparison above would prove nothing.
    for (const LanguageEntryRow &other : languageEntryRows) {
        if (&other != &row)
            QVERIFY2(comparable(QImage(iconFile(other.icon, ""))) != comparable(normal),
                     other.icon);
    }

    languages->setCurrentIndex(index);
    deliverLanguageChange();
    QCOMPARE(child<QAbstractButton>(&dialog, "sendRequestButton")->text(),
             QString::fromUtf8(row.sendButton));
    QCOMPARE(CzpSingleton<CzpApplication>::instance().country(), row.country);
    // With an empty list the URL's path names the language's page; for entry 10 this is
    // "/zp-service/cn.html", the same page as entry 9.
    QCOMPARE(buildServiceUrl(QStringList()).path(),
             QStringLiteral("/zp-service/%1.html").arg(QLatin1String(row.page)));

    // Chosen as a user does, the entry is kept as its own language's locale: never one of
    // another language that shares the country (Cherokee for the United States on some
    // systems), which the next start would not know.
    languages->setCurrentIndex((index + 1) % languages->count());
    deliverLanguageChange();
    languages->setFocus();
    // Home selects entry 0; then index presses of Down land on the entry under test.
    QTest::keyClick(languages, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(languages, Qt::Key_Down);
    deliverLanguageChange();
    QCOMPARE(languages->currentIndex(), index);
    // The kept value must be the row's locale string, and its language and territory must agree
    // with what the application now has in force.
    const QString kept
        = toolSettings().value(CzpOnlineSupportDialog::languageSettingsKey()).toString();
    QCOMPARE(kept, QLatin1String(row.locale));
    QCOMPARE(QLocale(kept).language(), CzpSingleton<CzpApplication>::instance().language());
    QCOMPARE(QLocale(kept).territory(), row.country);
}

// An empty stored value means the key is removed. secondStart is the index the second dialog must
// open on.
void tst_LanguageSwitch::rememberedAcrossStarts_data()
{
    // What the settings hold before the first start, the entries the user chooses from the
    // keyboard in it, and the entry the second start opens with.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("secondStart");

    QTest::addRow("nothing chosen") << QString() << QList<int>{} << 0;
    QTest::addRow("Japanese") << QString() << QList<int>{5} << 5;
    QTest::addRow("Traditional Chinese, not Simplified") << QString() << QList<int>{10} << 10;
    // A later keyboard choice of English replaces the earlier Russian one, so the second start is
    // entry 0.
    QTest::addRow("Russian, then English") << QString() << QList<int>{8, 0} << 0;
    QTest::addRow("Korean kept, nothing chosen") << QStringLiteral("ko_KR") << QList<int>{} << 6;
    QTest::addRow("Korean kept, German chosen") << QStringLiteral("ko_KR") << QList<int>{1} << 1;
    // A locale with no entry in the list opens on entry 0.
    QTest::addRow("a language the list lacks") << QStringLiteral("pl_PL") << QList<int>{} << 0;
    // A stored value that is no locale at all also opens on entry 0.
    QTest::addRow("not a language") << QStringLiteral("\\x00") << QList<int>{} << 0;
}

void tst_LanguageSwitch::rememberedAcrossStarts()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, choices);
    QFETCH(int, secondStart);

    const QString key = CzpOnlineSupportDialog::languageSettingsKey();
    {
        // Checks that the file really lies in the temporary folder, so the run cannot touch the
        // user's own settings.
        QSettings settings = toolSettings();
        QVERIFY2(settings.fileName().startsWith(m_settingsHome.path()),
                 qPrintable(settings.fileName()));
        if (stored.isEmpty())
            settings.remove(key);
        else
            settings.setValue(key, stored);
    }

    {
        CzpOnlineSupportDialog dialog;
        deliverLanguageChange();
        auto *languages = child<QComboBox>(&dialog, "languageComboBox");
        // Among the stored values, only "ko_KR" matches an entry (6); no value, "pl_PL" and the
        // invalid value all open on entry 0.
        const int first = stored == QLatin1String("ko_KR") ? 6 : 0;
        QCOMPARE(languages->currentIndex(), first);
        QCOMPARE(CzpSingleton<CzpApplication>::instance().country(),
                 languageEntryRows[first].country);
        // Set from a draft or by the program: not a choice of the user's.
        languages->setCurrentIndex(3);
        deliverLanguageChange();
        // Chosen as a user does: the keys that walk the closed list to the entry.
        languages->setFocus();
        for (int choice : choices) {
            // Each choice starts from Home, so the number of Down presses equals the target index
            // whatever entry was selected before.
            QTest::keyClick(languages, Qt::Key_Home);
            for (int i = 0; i < choice; ++i)
                QTest::keyClick(languages, Qt::Key_Down);
            deliverLanguageChange();
            QCOMPARE(languages->currentIndex(), choice);
        }
    }

    // The next start, the language in force from the first one reset as a new process has it.
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
    deliverLanguageChange();
    // The second start reads only the settings written during the first, since that dialog has
    // already been destroyed.
    CzpOnlineSupportDialog dialog;
    deliverLanguageChange();
    const auto *languages = child<QComboBox>(&dialog, "languageComboBox");
    QCOMPARE(languages->currentIndex(), secondStart);
    const LanguageEntryRow &row = languageEntryRows[secondStart];
    QCOMPARE(CzpSingleton<CzpApplication>::instance().country(), row.country);
    QCOMPARE(child<QAbstractButton>(&dialog, "sendRequestButton")->text(),
             QString::fromUtf8(row.sendButton));
    // Only after a keyboard choice must the setting hold the row's locale. Without one, only the
    // opened entry is checked, such as 0 for the invalid value.
    if (!choices.isEmpty()) {
        QCOMPARE(toolSettings().value(key).toString(), QLatin1String(row.locale));
    }
}

// Where the settings cannot be written (here a file stands where their folder must go, which
// holds for every user, the super-user too), the dialog goes on in the language chosen and says
// that the next start will not.
void tst_LanguageSwitch::choiceNotKeptIsTold()
{
    QTemporaryDir blocked;
    QVERIFY(blocked.isValid());
    // An empty file named "settings" is created. Setting the settings path to it leaves no folder
    // where the settings file would go.
    QFile blocker(blocked.filePath(QStringLiteral("settings")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker.fileName());
    // The guard restores the path when the function returns, including the early return of a
    // failed check, so later functions write to the temporary folder again.
    const auto restore = qScopeGuard([this] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsHome.path());
    });

    CzpOnlineSupportDialog dialog;
    deliverLanguageChange();
    auto *languages = child<QComboBox>(&dialog, "languageComboBox");
    // No notice is shown before any choice is made.
    QVERIFY(dialog.noticeText().isEmpty());
    languages->setFocus();
    // From entry 0, one Down press chooses German, entry 1.
    QTest::keyClick(languages, Qt::Key_Down);
    deliverLanguageChange();

    QCOMPARE(CzpSingleton<CzpApplication>::instance().country(), QLocale::Germany);
    QCOMPARE(child<QAbstractButton>(&dialog, "sendRequestButton")->text(), german.sendButton);
    // Told in the language just chosen, naming the file.
    const QString notice = dialog.noticeText();
    // The notice names the settings file with the platform's native separators.
    QVERIFY2(notice.contains(QDir::toNativeSeparators(toolSettings().fileName())),
             qPrintable(notice));
    // Compared with the German translation of the source text in the dialog's context, with the
    // file name filled in for %1.
    QCOMPARE(notice,
             QCoreApplication::translate("CzpOnlineSupportDialog",
                                         "Your choice of language could not be kept for the next "
                                         "start: %1 could not be written. Make room on the disk "
                                         "or allow writing to its folder, then choose the "
                                         "language again.")
                 .arg(QDir::toNativeSeparators(toolSettings().fileName())));
    // Not starting with the English source shows the notice really is translated into the language
    // just chosen.
    QVERIFY2(!notice.startsWith(QLatin1String("Your choice")), qPrintable(notice));
    // Nothing was stored, since the write failed.
    QVERIFY(!toolSettings().contains(CzpOnlineSupportDialog::languageSettingsKey()));
}

QTEST_MAIN(tst_LanguageSwitch)
#include "tst_languageswitch.moc"
