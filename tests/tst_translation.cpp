// The translation loader and the tool's catalogues: which catalogues each country installs,
// what gets reported when one is missing, and whether the catalogues in the program are
// complete for the code and keep placeholders, line breaks and markup intact.

#include "base/czpapplication.h"
#include "base/zplog.h"
#include "shell/czpapplicationsetup.h"
#include "shell/zptranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The loader's own name as it appears in its reports. isReport requires the text just before a
// report's tail to end with this, so any prefix the log adds in front of the name is allowed.
const QString loaderSignature
    = QStringLiteral("CzpApplicationSetup::translateQApp(QLocale::Country)");

// Contexts that every catalogue must still hold as active after lupdate has been run over the
// sources. If one is missing, the run most likely found none of the tool's code.
const char *const toolContexts[] = {"CzpOnlineSupportDialog",
                                    "CzpOnlineSupportWidget",
                                    "CzpPrefsDeleteDialog",
                                    "CzpPrefsDeleteWidget"};

// Messages gathered by collectReport while it is the log observer, in the order they arrive. init
// empties it before each test function and each data row, so a row counts only its own reports.
QStringList g_reports;

// Passed to zpSetLogObserver. Appending keeps the arrival order, which translateQApp compares with
// the order of its expected tails.
void collectReport(const QString &message)
{
    g_reports.append(message);
}

QString toolkitCataloguePath(const QString &fileName)
{
    // Places the file name in the toolkit's installed translations folder. The file may not exist
    // there, so callers check before loading.
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(fileName);
}

// What the toolkit's standard Cancel button reads with exactly this catalogue file.
QString toolkitCancelText(const QString &path)
{
    QTranslator translator;
    // A missing file or a failed load falls back to the source text. So does an empty lookup,
    // which is what QTranslator returns for a text it does not hold.
    if (QFile::exists(path) && translator.load(path)) {
        const QString text = translator.translate("QPlatformTheme", "Cancel");
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("Cancel");
}

// What the send button reads with exactly this tool catalogue (none: the source text).
QString sendButtonText(const QString &catalogue)
{
    QTranslator translator;
    // An empty catalogue name means no catalogue at all, so the result is the English source text
    // the code marks for translation.
    if (!catalogue.isEmpty() && translator.load(catalogue)) {
        const QString text = translator.translate("CzpOnlineSupportWidget", "Send request");
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("Send request");
}

// "<signature> error: ..." as the loader reports it: the text must end in the given tail and
// name the loader before it.
bool isReport(const QString &report, const QString &tail)
{
    // Chopping the tail leaves what stood before it, and that must end with the loader's name. For
    // example, "...translateQApp(QLocale::Country) Error: ZP language file X could not be loaded!"
    // matches the tail from toolFailureTail("X").
    return report.endsWith(tail) && report.chopped(tail.size()).endsWith(loaderSignature);
}

// The country is written as the integer value of its enum. This tail starts with a lower-case "
// error:", the tool tail with " Error:", and each must match exactly.
QString toolkitFailureTail(QLocale::Country country)
{
    return QStringLiteral(" error: Qt language file could not be loaded for country %1!")
        .arg(int(country));
}

// The catalogue is given as the full resource path the loader asked for, such as
// ":/translations/Language_PL.qm".
QString toolFailureTail(const QString &catalogue)
{
    return QStringLiteral(" Error: ZP language file %1 could not be loaded!").arg(catalogue);
}

// One translation entry from a .ts file. The context is copied from the enclosing context
// element's name.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // empty for a finished translation; "unfinished", "vanished", "obsolete"
};

// The language comes from the root TS element's language attribute. A non-empty error means the
// file could not be opened or its XML broke off; the messages read before an XML error are kept.
struct TsFile
{
    QString language;
    QList<TsMessage> messages;
    QString error;
};

// A streaming pass that only reacts to start elements. It remembers the current context name,
// resets the message at each message element, and appends the message when its translation element
// is read. A source must therefore come before its translation, and a message without a
// translation element is never recorded.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    // On an open failure nothing is parsed, so the language is empty and the list of messages is
    // empty.
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("context")) {
            // Cleared at each new context, so a message seen before that context's name element
            // gets an empty context rather than the previous one.
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Reading an absent type attribute gives an empty string, which the readers here treat
            // as a finished translation.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            ts.messages.append(message);
        }
    }
    // A parse error is reported alongside whatever was collected up to that point.
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

bool isActive(const TsMessage &message)
{
    // Unfinished entries still count as active; only entries marked vanished or obsolete are left
    // out of the checks.
    return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

// Sorting makes the comparison ignore order but not count. "%2 of %1" and "%1 of %2" both give
// ["%1", "%2"], while "%1 %1" against "%1" differs.
QStringList sortedMatches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// Unlike sortedMatches this keeps document order, so a translation must use the same tags in the
// same sequence. A "<" with no later ">" is not a tag here.
QStringList tagsOf(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList found;
    QRegularExpressionMatchIterator it = tag.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    return found;
}

const QString sourceDir = QStringLiteral(ZP_SOURCE_DIR);

// name is the base file name under resources/translations and :/translations. language is the
// value expected both in the .ts root and from QTranslator::language().
struct Catalogue
{
    const char *name;
    const char *language;
};

// The ten catalogues the program ships. The Polish and Czech catalogues the loader may ask for are
// deliberately absent, which catalogueResources checks.
const Catalogue catalogues[] = {
    {"Language_DE", "de_DE"},
    {"Language_ES", "es_ES"},
    {"Language_FR", "fr_FR"},
    {"Language_IT", "it_IT"},
    {"Language_JP", "ja_JP"},
    {"Language_KO", "ko_KR"},
    {"Language_PT", "pt_PT"},
    {"Language_RU", "ru_RU"},
    {"Language_SC", "zh_CN"},
    {"Language_TC", "zh_TW"},
};

// Child mode: a copy of this binary beside a qt.conf that points the toolkit's translations
// directory at an empty folder runs the loader for each country given and prints what it did.
void printReport(const QString &message)
{
    // The "report: " prefix lets the parent tell report lines from the probe's own lines; the
    // parent strips its eight characters with mid(8).
    std::printf("report: %s\n", message.toUtf8().constData());
    // Flushed at once so each line reaches the parent's pipe as it is produced.
    std::fflush(stdout);
}

// argv[1] is the probe flag, so countries start at argv[2], each as the integer value of a
// QLocale::Country. The first line printed is the translations path, so the parent can confirm
// that qt.conf took effect. Failures show up in the printed lines, not in the exit code, which is
// always 0.
int runLoaderProbe(int argc, char **argv)
{
    // QLibraryInfo finds the qt.conf beside the binary through the application's directory, so the
    // application object must exist before the path is printed.
    QCoreApplication application(argc, argv);
    std::printf("translations: %s\n",
                QLibraryInfo::path(QLibraryInfo::TranslationsPath).toUtf8().constData());
    // Set once for the whole probe; the process ends without resetting it.
    zpSetLogObserver(printReport);
    for (int i = 2; i < argc; ++i) {
        const int country = std::atoi(argv[i]);
        CzpApplicationSetup::translateQApp(QLocale::Country(country));
        // Empty names print as "toolkit=" or "tool=" with nothing after the sign, which is what
        // the parent expects when nothing could be installed.
        std::printf("country %d: toolkit=%s tool=%s\n",
                    country,
                    zpInstalledToolkitCatalogue().toUtf8().constData(),
                    zpInstalledToolCatalogue().toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

// The first group drives the loader against the program's own resources and the installed toolkit
// catalogues. The second checks the .ts sources against the code and against the compiled
// catalogues.
class tst_Translation final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void catalogueResources_data();
    void catalogueResources();
    void translateQApp_data();
    void translateQApp();
    void switching_data();
    void switching();
    void missingToolkitCatalogues();

    void cataloguesMatchCode();
    void catalogueContents_data();
    void catalogueContents();
};

void tst_Translation::init()
{
    // Without this, reports from an earlier row would be counted against the current one.
    g_reports.clear();
}

void tst_Translation::cleanup()
{
    // Detached here as well, because a failing QVERIFY returns before a test function can detach
    // the observer itself. Switching back to the United States lets each test start from English.
    zpSetLogObserver(nullptr);
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
}

void tst_Translation::catalogueResources_data()
{
    // One row per shipped catalogue, plus two rows for catalogues that must not be present.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language"); // empty: the catalogue must not be there
    for (const Catalogue &catalogue : catalogues) {
        QTest::addRow("%s", catalogue.name)
            << QStringLiteral(":/translations/%1.qm").arg(QLatin1String(catalogue.name))
            << QString::fromLatin1(catalogue.language);
    }
    QTest::addRow("no Polish") << QStringLiteral(":/translations/Language_PL.qm") << QString();
    QTest::addRow("no Czech") << QStringLiteral(":/translations/Language_CZ.qm") << QString();
}

void tst_Translation::catalogueResources()
{
    QFETCH(QString, path);
    QFETCH(QString, language);

    // A catalogue must be present exactly when the row names a language. Rows without a language
    // stop after this check.
    QCOMPARE(QFile(path).exists(), !language.isEmpty());
    if (language.isEmpty())
        return;
    QTranslator translator;
    QVERIFY(translator.load(path));
    // The compiled catalogue must carry the language from the table; for example, Language_JP must
    // report ja_JP.
    QCOMPARE(translator.language(), language);
}

// Czechia and Poland name a tool catalogue that is not shipped, so the loader asks for it and must
// report the failure. The United States and Austria ask for none. The language codes are not
// always ISO codes: China and Taiwan both record "cn", and Japan records "jp". Countries outside
// the table fall back to English but keep their own country.
void tst_Translation::translateQApp_data()
{
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("recordedCountry");
    QTest::addColumn<QString>("toolkitCatalogue");
    QTest::addColumn<QString>("toolCatalogue"); // empty: English, none is asked for
    QTest::addColumn<bool>("toolCatalogueShipped");
    QTest::addColumn<QString>("languageCode");

    const auto tool = [](const char *name) {
        return QStringLiteral(":/translations/%1.qm").arg(QLatin1String(name));
    };
    QTest::addRow("China") << QLocale::China << QLocale::Chinese << QLocale::China << "qt_zh_CN.qm"
                           << tool("Language_SC") << true << "cn";
    QTest::addRow("Czechia") << QLocale::CzechRepublic << QLocale::Czech << QLocale::CzechRepublic
                             << "qt_en.qm" << tool("Language_CZ") << false << "cs";
    QTest::addRow("France") << QLocale::France << QLocale::French << QLocale::France << "qt_fr.qm"
                            << tool("Language_FR") << true << "fr";
    QTest::addRow("Germany") << QLocale::Germany << QLocale::German << QLocale::Germany
                             << "qt_de.qm" << tool("Language_DE") << true << "de";
    QTest::addRow("Italy") << QLocale::Italy << QLocale::Italian << QLocale::Italy << "qt_it.qm"
                           << tool("Language_IT") << true << "it";
    QTest::addRow("Japan") << QLocale::Japan << QLocale::Japanese << QLocale::Japan << "qt_ja.qm"
                           << tool("Language_JP") << true << "jp";
    QTest::addRow("Poland") << QLocale::Poland << QLocale::Polish << QLocale::Poland << "qt_en.qm"
                            << tool("Language_PL") << false << "pl";
    QTest::addRow("Portugal") << QLocale::Portugal << QLocale::Portuguese << QLocale::Portugal
                              << "qt_pt_BR.qm" << tool("Language_PT") << true << "pt";
    QTest::addRow("Russia") << QLocale::Russia << QLocale::Russian << QLocale::Russia << "qt_ru.qm"
                            << tool("Language_RU") << true << "ru";
    QTest::addRow("South Korea") << QLocale::SouthKorea << QLocale::Korean << QLocale::SouthKorea
                                 << "qt_ko.qm" << tool("Language_KO") << true << "ko";
    QTest::addRow("Spain") << QLocale::Spain << QLocale::Spanish << QLocale::Spain << "qt_es.qm"
                           << tool("Language_ES") << true << "es";
    QTest::addRow("Taiwan") << QLocale::Taiwan << QLocale::Chinese << QLocale::Taiwan
                            << "qt_zh_TW.qm" << tool("Language_TC") << true << "cn";
    QTest::addRow("United States")
        << QLocale::UnitedStates << QLocale::English << QLocale::UnitedStates << "qt_en.qm"
        << QString() << false << "en";
    QTest::addRow("Austria, not in the table")
        << QLocale::Austria << QLocale::English << QLocale::Austria << "qt_en.qm" << QString()
        << false << "en";
}

void tst_Translation::translateQApp()
{
    QFETCH(QLocale::Country, country);
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Country, recordedCountry);
    QFETCH(QString, toolkitCatalogue);
    QFETCH(QString, toolCatalogue);
    QFETCH(bool, toolCatalogueShipped);
    QFETCH(QString, languageCode);

    // Start from another language with both catalogues in place, so that each row also shows
    // that nothing of the previous language survives.
    CzpApplicationSetup::translateQApp(country == QLocale::Italy ? QLocale::Russia
                                                                 : QLocale::Italy);
    // Proves the starting language really installed a tool catalogue, so an empty result later
    // comes from the switch under test.
    QVERIFY(!zpInstalledToolCatalogue().isEmpty());

    // The observer is attached only around the call under test, so the preparatory switch's
    // reports are not counted.
    zpSetLogObserver(collectReport);
    CzpApplicationSetup::translateQApp(country);
    zpSetLogObserver(nullptr);

    const CzpApplication &application = CzpSingleton<CzpApplication>::instance();
    QCOMPARE(application.language(), language);
    QCOMPARE(application.country(), recordedCountry);
    QCOMPARE(application.languageCode(), languageCode);

    QStringList expectedTails;
    // The English toolkit catalogue holds no translation at all and does not load; where the
    // toolkit's catalogues are not deployed none loads. Either way the failure is reported.
    const QString toolkitPath = toolkitCataloguePath(toolkitCatalogue);
    // The test loads the toolkit file itself to find out what the loader could achieve in this
    // environment. It therefore passes both with and without the toolkit's catalogues deployed.
    QTranslator toolkitCheck;
    if (QFile::exists(toolkitPath) && toolkitCheck.load(toolkitPath)) {
        QCOMPARE(zpInstalledToolkitCatalogue(), toolkitPath);
    } else {
        QVERIFY(zpInstalledToolkitCatalogue().isEmpty());
        // Only the United States is exempt from the toolkit report. Austria still reports, under
        // its own country, even though it falls back to English.
        if (recordedCountry != QLocale::UnitedStates)
            expectedTails << toolkitFailureTail(recordedCountry);
    }
    // The application-wide lookup must equal what this one file yields. A catalogue of the
    // previous language that was still installed would change the answer.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             toolkitCancelText(toolkitPath));

    if (toolCatalogueShipped) {
        QCOMPARE(zpInstalledToolCatalogue(), toolCatalogue);
        // A shipped catalogue must actually translate the send button, not just be installed.
        QVERIFY(sendButtonText(toolCatalogue) != QLatin1String("Send request"));
    } else {
        QCOMPARE(zpInstalledToolCatalogue(), QString());
        // Failure is reported only when a tool catalogue was asked for and missing. Rows that ask
        // for none, the United States and Austria, expect no report.
        if (!toolCatalogue.isEmpty())
            expectedTails << toolFailureTail(toolCatalogue);
    }
    // Without a shipped catalogue the button must read the English source text, which shows the
    // previous language's catalogue was removed.
    QCOMPARE(QCoreApplication::translate("CzpOnlineSupportWidget", "Send request"),
             sendButtonText(toolCatalogueShipped ? toolCatalogue : QString()));

    // Count and order are both checked: the toolkit report, when there is one, comes before the
    // tool report.
    QCOMPARE(g_reports.size(), expectedTails.size());
    for (int i = 0; i < expectedTails.size(); ++i)
        QVERIFY2(isReport(g_reports.at(i), expectedTails.at(i)), qPrintable(g_reports.at(i)));
}

void tst_Translation::switching_data()
{
    QTest::addColumn<QLocale::Country>("first");
    QTest::addColumn<QLocale::Country>("second");
    QTest::addColumn<QString>("sendButton");

    // Where the second country has no shipped tool catalogue the button falls back to English.
    // Between two shipped languages it shows the second language's text.
    QTest::addRow("Germany, then United States")
        << QLocale::Germany << QLocale::UnitedStates << "Send request";
    QTest::addRow("Germany, then Poland") << QLocale::Germany << QLocale::Poland << "Send request";
    QTest::addRow("France, then Czechia")
        << QLocale::France << QLocale::CzechRepublic << "Send request";
    QTest::addRow("Spain, then Austria") << QLocale::Spain << QLocale::Austria << "Send request";
    QTest::addRow("Spain, then Germany") << QLocale::Spain << QLocale::Germany << "Anfrage senden";
    QTest::addRow("France, then Spain") << QLocale::France << QLocale::Spain << "Enviar solicitud";
}

void tst_Translation::switching()
{
    QFETCH(QLocale::Country, first);
    QFETCH(QLocale::Country, second);
    QFETCH(QString, sendButton);

    CzpApplicationSetup::translateQApp(first);
    // Every first country ships a catalogue, so an English result after the switch can only come
    // from the old catalogue being removed.
    QVERIFY(QCoreApplication::translate("CzpOnlineSupportWidget", "Send request")
            != QLatin1String("Send request"));
    CzpApplicationSetup::translateQApp(second);

    QCOMPARE(QCoreApplication::translate("CzpOnlineSupportWidget", "Send request"), sendButton);
    QCOMPARE(QCoreApplication::translate("CzpPrefsDeleteWidget", "Continue").isEmpty(), false);
    // The country is recorded even when nothing could be installed for it.
    QCOMPARE(CzpSingleton<CzpApplication>::instance().country(), second);
}

void tst_Translation::missingToolkitCatalogues()
{
    // A copy of this binary is run from a temporary folder with its own qt.conf. main sees the
    // probe flag and runs runLoaderProbe instead of the tests.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("tst_translation_probe"));
    // The copy gets its own qt.conf without changing the paths this process already uses.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    // The owner needs execute permission on the copy for QProcess to start it.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString emptyFolder = folder.filePath(QStringLiteral("no-translations"));
    QVERIFY(QDir().mkpath(emptyFolder));

    // The prefix is copied from this process so the other toolkit paths still resolve. Only the
    // translations folder is pointed at the empty folder.
    QFile configuration(folder.filePath(QStringLiteral("qt.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly | QIODevice::Text));
    configuration.write("[Paths]\nPrefix=");
    configuration.write(QLibraryInfo::path(QLibraryInfo::PrefixPath).toUtf8());
    configuration.write("\nTranslations=");
    configuration.write(emptyFolder.toUtf8());
    configuration.write("\n");
    configuration.close();

    // The order matters, because the probe's output is compared line by line in this same order.
    const QList<QLocale::Country> countries
        = {QLocale::Germany, QLocale::UnitedStates, QLocale::Austria, QLocale::Poland};
    QStringList arguments = {QStringLiteral("--probe-translation-loader")};
    for (QLocale::Country country : countries)
        arguments << QString::number(int(country));

    QProcess probe;
    probe.start(program, arguments);
    // Waits up to 60 seconds; a probe that hangs fails here.
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList lines
        = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

    // The toolkit name is always empty here, since nothing can load from an empty folder.
    const auto countryLine = [](QLocale::Country country, const QString &tool) {
        return QStringLiteral("country %1: toolkit= tool=%2").arg(int(country)).arg(tool);
    };
    // Expected lines; report lines are given by their tails.
    const QStringList expected = {
        QStringLiteral("translations: ") + emptyFolder,
        toolkitFailureTail(QLocale::Germany),
        countryLine(QLocale::Germany, QStringLiteral(":/translations/Language_DE.qm")),
        // The United States go unreported: English needs no toolkit catalogue.
        countryLine(QLocale::UnitedStates, QString()),
        toolkitFailureTail(QLocale::Austria),
        countryLine(QLocale::Austria, QString()),
        toolkitFailureTail(QLocale::Poland),
        toolFailureTail(QStringLiteral(":/translations/Language_PL.qm")),
        countryLine(QLocale::Poland, QString()),
    };
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString &line = lines.at(i);
        // Only tails begin with a space, so that is how an expected report line is told apart from
        // a literal line.
        if (expected.at(i).startsWith(u' ')) {
            QVERIFY2(line.startsWith(QLatin1String("report: "))
                         && isReport(line.mid(8), expected.at(i)),
                     qPrintable(line));
        } else {
            QCOMPARE(line, expected.at(i));
        }
    }
}

void tst_Translation::cataloguesMatchCode()
{
    // lupdate over the program's sources into a copy of the catalogues: a text the code marks
    // for translation that a catalogue lacks comes back as unfinished, and so does one a
    // catalogue holds unfinished.
    const QString lupdate = QStringLiteral(ZP_LUPDATE);
    // The lupdate path comes from the build; the test stops at once if no runnable tool is there.
    QVERIFY2(QFileInfo(lupdate).isExecutable(), qPrintable(lupdate + QStringLiteral(" missing")));

    // The script works on copies, so the .ts files in the source tree stay untouched.
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QDir translations(sourceDir + QStringLiteral("/resources/translations"));
    for (const Catalogue &catalogue : catalogues) {
        const QString name = QLatin1String(catalogue.name) + QStringLiteral(".ts");
        QVERIFY2(QFile::copy(translations.filePath(name), copy.filePath(name)), qPrintable(name));
    }

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), lupdate);
    update.setProcessEnvironment(environment);
    // The script gets the lupdate path in LUPDATE and the copy folder as its argument.
    update.start(QStringLiteral("bash"),
                 {sourceDir + QStringLiteral("/scripts/update-translations"), copy.path()});
    QVERIFY(update.waitForFinished(120000));
    // The script's error output becomes the failure message.
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
             update.readAllStandardError().constData());

    QStringList problems;
    for (const Catalogue &catalogue : catalogues) {
        const QString name = QLatin1String(catalogue.name) + QStringLiteral(".ts");
        const TsFile ts = readTs(copy.filePath(name));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        // Collected from active messages only. A context that survives only as vanished does not
        // satisfy the check further down.
        QSet<QString> contexts;
        for (const TsMessage &message : ts.messages) {
            if (!isActive(message))
                continue;
            contexts.insert(message.context);
            // A text is untranslated if lupdate left it unfinished or its translation is empty.
            if (message.type == QLatin1String("unfinished") || message.translation.isEmpty())
                problems
                    << QStringLiteral("%1: %2: \"%3\"").arg(name, message.context, message.source);
        }
        // Guards against a run that found no code at all.
        for (const char *context : toolContexts)
            QVERIFY2(contexts.contains(QLatin1String(context)),
                     qPrintable(name + u' ' + QLatin1String(context)));
    }
    // Every untranslated text from every catalogue is listed in one failure rather than stopping
    // at the first.
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("untranslated (run scripts/update-translations):\n")
                        + problems.join(u'\n')));
}

void tst_Translation::catalogueContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    // One row per shipped catalogue, named after it.
    for (const Catalogue &catalogue : catalogues)
        QTest::addRow("%s", catalogue.name)
            << QString::fromLatin1(catalogue.name) << QString::fromLatin1(catalogue.language);
}

// Checks each active source entry's translation against its own source text and against what the
// compiled resource catalogue returns.
void tst_Translation::catalogueContents()
{
    QFETCH(QString, name);
    QFETCH(QString, language);

    const TsFile ts = readTs(sourceDir + QStringLiteral("/resources/translations/") + name
                             + QStringLiteral(".ts"));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, language);

    QTranslator compiled;
    // The compiled catalogue comes from the program's resources, not from a build folder.
    QVERIFY(compiled.load(QStringLiteral(":/translations/") + name + QStringLiteral(".qm")));

    // Matches numbered markers such as %1 or %10. Forms like %n or %L1 have no digit right after %
    // and are not counted.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList problems;
    int active = 0;
    for (const TsMessage &message : ts.messages) {
        if (!isActive(message))
            continue;
        ++active;
        const QString where
            = message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\": ");
        // The same placeholders in any order; the count of each must match.
        if (sortedMatches(placeholder, message.translation)
            != sortedMatches(placeholder, message.source))
            problems << where + QStringLiteral("placeholders differ");
        // Each translation must keep exactly as many line breaks as its source.
        if (message.translation.count(u'\n') != message.source.count(u'\n'))
            problems << where + QStringLiteral("line breaks differ");
        // Tags must appear in the same sequence as in the source.
        if (tagsOf(message.translation) != tagsOf(message.source))
            problems << where + QStringLiteral("markup differs");
        // The program carries exactly what the source file says.
        const QString inProgram = compiled.translate(message.context.toUtf8().constData(),
                                                     message.source.toUtf8().constData());
        // A difference names the text the program would actually show.
        if (inProgram != message.translation)
            problems << where + QStringLiteral("the program has \"%1\"").arg(inProgram);
    }
    // Guards against a file that parsed to no active entries at all.
    QVERIFY(active > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

int main(int argc, char **argv)
{
    // The probe branch must come before the application object below, because runLoaderProbe
    // builds its own and a process holds only one.
    if (argc > 1 && std::strcmp(argv[1], "--probe-translation-loader") == 0)
        return runLoaderProbe(argc, argv);

    QCoreApplication application(argc, argv);
    tst_Translation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translation.moc"
