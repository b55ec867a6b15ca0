// Translations run longer than English, and other fonts draw them wider and taller: in every
// language the dialog offers, no caption, button, radio button or combo box entry of the support
// dialog or the reset dialog may be cut off, at the support dialog's opening size and at its
// minimum size; no hint of the status line may be shortened there; and no message box may be
// narrower than its title or cut off a text of its own, the box that ends a successful send
// included. The hints and the boxes' titles are read from the sources.
//
// Run plainly, the test measures with the machine's own fonts. With ZP_TEXTFIT_FAMILY set, the
// run is one of those tests/tests.cmake makes with a font set-up of its own: the dialogs' texts
// must then be drawn in that family, and the ideographs, kana and hangul of the language FC_LANG
// names in that language's Noto Sans CJK; the run covers that language only, or, when FC_LANG
// names none of them, every language of Latin or Cyrillic script. CTest runs it at scale 2 as well
// (QT_SCALE_FACTOR=2), with the machine's fonts and with DejaVu Sans.

#include "prefsreset/czpprefsdeletedialog.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/zpmodalbox.h"
#include "tests/helpers/zptestmain.h"
#include "widgets/czpstatusbar.h"
#include "widgets/zpalert.h"
#include "widgets/zpdesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>

namespace {

struct SzpLanguage
{
    const char *tag;
    QLocale::Country country;
    const char *fontLanguage; // fontconfig's name; empty for Latin and Cyrillic script
    const char *cjkFamily;    // the family for ideographs, kana and hangul in a font run
};

constexpr SzpLanguage languages[] = {
    {"English", QLocale::UnitedStates, "", ""},
    {"German", QLocale::Germany, "", ""},
    {"French", QLocale::France, "", ""},
    {"Spanish", QLocale::Spain, "", ""},
    {"Italian", QLocale::Italy, "", ""},
    {"Japanese", QLocale::Japan, "ja", "Noto Sans CJK JP"},
    {"Korean", QLocale::SouthKorea, "ko", "Noto Sans CJK KR"},
    {"Portuguese", QLocale::Portugal, "", ""},
    {"Russian", QLocale::Russia, "", ""},
    {"Chinese Simplified", QLocale::China, "zh-cn", "Noto Sans CJK SC"},
    {"Chinese Traditional", QLocale::Taiwan, "zh-tw", "Noto Sans CJK TC"},
};

// The family this run must draw in; empty for the machine's own fonts.
QString runFamily()
{
    return qEnvironmentVariable("ZP_TEXTFIT_FAMILY");
}

// Whether a language belongs in this run. A font run covers the CJK language FC_LANG names, or
// the others when it names none, since fontconfig answers the toolkit's question for Han
// characters in the process's language only.
bool inThisRun(const SzpLanguage &language)
{
    if (runFamily().isEmpty())
        return true;
    QByteArray runLanguage = qgetenv("FC_LANG");
    const bool cjkRun = std::any_of(
        std::begin(languages), std::end(languages), [&runLanguage](const SzpLanguage &candidate) {
            return runLanguage == candidate.fontLanguage;
        });
    if (!cjkRun)
        runLanguage.clear();
    return runLanguage == language.fontLanguage;
}

const SzpLanguage &language(QLocale::Country country)
{
    for (const SzpLanguage &candidate : languages) {
        if (candidate.country == country)
            return candidate;
    }
    qFatal("no language for country %d", int(country));
    return languages[0];
}

// The texts a widget shows, one line each, as they are drawn.
QStringList shownTexts(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        text = button->text().remove(QLatin1Char('&'));
    } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            text += combo->itemText(i) + u'\n';
    } else if (const auto *browser = qobject_cast<const QTextBrowser *>(widget)) {
        text = browser->toPlainText();
    }
    QStringList lines = text.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}\\x{2029}]")));
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    return lines;
}

// Every face that draws a widget's texts, and the lines with a character none of them has.
struct SzpFaces
{
    QSet<QString> families;
    QStringList missing;
};

SzpFaces facesOf(const QWidget *widget)
{
    SzpFaces faces;
    for (const QString &line : shownTexts(widget)) {
        QTextLayout layout(line, widget->font());
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            faces.families.insert(run.rawFont().familyName());
            if (run.glyphIndexes().contains(0))
                faces.missing << line;
        }
    }
    return faces;
}

// In a font run: the dialog's texts are drawn in the run's family, its ideographs, kana and
// hangul in cjkFamily, and nothing in any other face or as a missing glyph. The machine's own
// set-up may draw them as it likes.
QStringList wrongFaces(const QWidget *root, const QString &cjkFamily)
{
    const QString family = runFamily();
    if (family.isEmpty())
        return {};

    QStringList problems;
    QSet<QString> used;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root))
            continue;
        const SzpFaces faces = facesOf(widget);
        if (faces.families.isEmpty())
            continue;
        // The face the toolkit resolved the style sheet's family to, which also sets the
        // metrics of every line, its height included.
        const QString resolved = QFontInfo(widget->font()).family();
        if (resolved != family) {
            problems << QStringLiteral("%1: font \"%2\" instead of \"%3\"")
                            .arg(widget->objectName(), resolved, family);
        }
        // The language list names every language in its own script, so its Japanese, Korean
        // and Chinese names take the faces of those scripts in every run; none may be missing.
        const bool everyScript = widget->objectName() == QLatin1String("languageComboBox");
        for (const QString &face : faces.families) {
            if (face != family && face != cjkFamily && !everyScript) {
                problems << QStringLiteral("%1: drawn in \"%2\"").arg(widget->objectName(), face);
            }
        }
        for (const QString &line : faces.missing) {
            problems << QStringLiteral("%1: no glyph for a character of \"%2\"")
                            .arg(widget->objectName(), line);
        }
        used += faces.families;
    }
    if (!cjkFamily.isEmpty() && !used.contains(cjkFamily))
        problems << QStringLiteral("no text drawn in \"%1\"").arg(cjkFamily);
    return problems;
}

// Everything the user reads in a widget, with the room it needs beside the room it has.
QStringList cutOffTexts(const QWidget *root)
{
    QStringList problems;
    const auto describe = [](const QWidget *widget, const QString &text, QSize has, QSize wants) {
        return QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
            .arg(widget->objectName(), text)
            .arg(has.width())
            .arg(has.height())
            .arg(wants.width())
            .arg(wants.height());
    };

    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root))
            continue;

        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            QSize wants = label->minimumSizeHint();
            if (label->wordWrap())
                wants.setHeight(label->heightForWidth(label->width()));
            if (label->width() < wants.width() || label->height() < wants.height())
                problems << describe(label, label->text(), label->size(), wants);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            const QSize wants = button->sizeHint();
            if (button->width() < wants.width() || button->height() < wants.height())
                problems << describe(button, button->text(), button->size(), wants);
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            // Every entry, not only the current one: the closed box shows whichever is chosen.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.iconSize = combo->iconSize();
            const QRect field = combo->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const QFontMetrics metrics = combo->fontMetrics();
            for (int i = 0; i < combo->count(); ++i) {
                int needed = metrics.horizontalAdvance(combo->itemText(i));
                if (!combo->itemIcon(i).isNull())
                    needed += combo->iconSize().width() + 4;
                if (field.width() < needed || field.height() < metrics.height()) {
                    problems << describe(
                        combo, combo->itemText(i), field.size(), QSize(needed, metrics.height()));
                }
            }
        }
    }
    return problems;
}

// The tool's sources, where the tests below find the texts of the status line and the titles of
// the message boxes, so that a text added there is checked without a change here.
QStringList sourceFiles()
{
    QStringList files;
    for (const char *folder : {"support", "widgets", "shell", "prefsreset"}) {
        QDirIterator it(QStringLiteral(ZP_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp")},
                        QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

// The arguments of the call whose opening parenthesis is at open, split at its top-level commas,
// or none when the call does not end.
QStringList callArguments(const QString &source, qsizetype open)
{
    QStringList arguments;
    QString current;
    int depth = 0;
    for (qsizetype at = open + 1; at < source.size(); ++at) {
        const QChar c = source.at(at);
        if (c == u'"' || c == u'\'') {
            // A literal, escapes and all.
            const qsizetype start = at;
            for (++at; at < source.size() && source.at(at) != c; ++at) {
                if (source.at(at) == u'\\')
                    ++at;
            }
            current += source.mid(start, at - start + 1);
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        if (c == u')' || c == u']' || c == u'}') {
            if (depth == 0) {
                arguments << current.trimmed();
                return arguments;
            }
            --depth;
        }
        if (c == u',' && depth == 0) {
            arguments << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    return {};
}

// The source texts of the tr() calls in an argument that are not completed by arguments of their
// own (.arg()), literals joined and unescaped as the compiler does.
QStringList plainTrTexts(const QString &argument)
{
    static const QRegularExpression call(
        QStringLiteral(R"re(\btr\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)(\s*\.\s*arg\b)?)re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList texts;
    for (auto it = call.globalMatch(argument); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.hasCaptured(2))
            continue;
        QString text;
        for (auto part = literal.globalMatch(match.captured(1)); part.hasNext();)
            text += part.next().captured(1);
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        text.replace(QLatin1String("\\\""), QLatin1String("\""));
        text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        texts << text;
    }
    return texts;
}

// The plain tr() texts that the sources pass as argument number argument (from 0) to every
// call of function.
QStringList textsPassedTo(const QString &function, int argument)
{
    QStringList texts;
    const QRegularExpression call(
        QStringLiteral("(?<![\\w>.:])%1\\s*\\(").arg(QRegularExpression::escape(function)));
    for (const QString &path : sourceFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto it = call.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QStringList arguments = callArguments(source, match.capturedEnd() - 1);
            if (arguments.size() > argument) {
                for (const QString &text : plainTrTexts(arguments.at(argument))) {
                    if (!texts.contains(text))
                        texts << text;
                }
            }
        }
    }
    return texts;
}

// The context of every source text in the catalogues, which the toolkit's translate() needs.
QHash<QString, QByteArray> translationContexts()
{
    QHash<QString, QByteArray> contexts;
    QFile file(QStringLiteral(ZP_SOURCE_DIR "/resources/translations/Language_DE.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return contexts;
    QXmlStreamReader reader(&file);
    QByteArray context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("name"))
            context = reader.readElementText().toUtf8();
        else if (reader.name() == QLatin1String("source"))
            contexts.insert(reader.readElementText(), context);
    }
    return contexts;
}

// The texts with their translation in the language in force; a text without a context in the
// catalogues is a problem of its own.
QList<QPair<QString, QString>> translated(const QStringList &texts, QStringList *problems)
{
    static const QHash<QString, QByteArray> contexts = translationContexts();
    QList<QPair<QString, QString>> result;
    for (const QString &text : texts) {
        if (!contexts.contains(text)) {
            *problems << QStringLiteral("not in the catalogues: \"%1\"").arg(text);
            continue;
        }
        result.append({text,
                       QCoreApplication::translate(contexts.value(text).constData(),
                                                   text.toUtf8().constData())});
    }
    return result;
}

// The room a message box's title needs in the title bar: the title in the window manager's
// title font, bold as many draw it, and the title bar's icon and buttons beside it.
int titleRoom(const QString &windowTitle)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    constexpr int iconAndButtons = 100;
    return QFontMetrics(font).horizontalAdvance(windowTitle) + iconAndButtons;
}

void settle(QWidget *window)
{
    // Language changes and the layouts they trigger arrive as posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (window->layout())
        window->layout()->activate();
}

} // namespace

class tst_TextFit final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void supportDialog_data();
    void supportDialog();
    void resetDialog_data();
    void resetDialog();
    void statusHints_data();
    void statusHints();
    void alertTitles_data();
    void alertTitles();
    void successBox_data();
    void successBox();
};

void tst_TextFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The product's own style sheet decides fonts and paddings, so it must be in force here, and
    // the boxes' titles begin with the program's name.
    zpApplyLook();
    QCoreApplication::setApplicationName(QStringLiteral("SupportCourier"));
}

void tst_TextFit::cleanupTestCase()
{
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
}

void tst_TextFit::supportDialog_data()
{
    // The languages chosen one after the other; the last one is checked.
    QTest::addColumn<QList<int>>("choices");
    for (const SzpLanguage &entry : languages) {
        if (inThisRun(entry))
            QTest::addRow("%s", entry.tag) << QList<int>{int(entry.country)};
    }
    // Switching back refills the screenshot choice in English after the first show.
    if (inThisRun(language(QLocale::UnitedStates))) {
        QTest::addRow("English after German")
            << QList<int>{int(QLocale::Germany), int(QLocale::UnitedStates)};
    }
}

void tst_TextFit::supportDialog()
{
    QFETCH(QList<int>, choices);
    const SzpLanguage &chosen = language(QLocale::Country(choices.constLast()));

    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize openingSize = dialog.size();

    auto *languageBox = dialog.findChild<QComboBox *>(QStringLiteral("languageComboBox"));
    QVERIFY(languageBox);
    for (int country : choices) {
        const int entry = languageBox->findData(country);
        QVERIFY2(entry >= 0,
                 qPrintable(QStringLiteral("no entry for %1 in the language list")
                                .arg(QLocale::territoryToString(QLocale::Country(country)))));
        languageBox->setCurrentIndex(entry);
        settle(&dialog);
    }
    QCOMPARE(dialog.size(), openingSize);

    // The language must really be in force, or the check below proves nothing.
    const auto *sendButton
        = dialog.findChild<QAbstractButton *>(QStringLiteral("sendRequestButton"));
    QVERIFY(sendButton);
    QCOMPARE(sendButton->text() == QLatin1String("Send request"),
             chosen.country == QLocale::UnitedStates);

    QStringList problems = wrongFaces(&dialog, QString::fromLatin1(chosen.cjkFamily));
    for (const QString &problem : cutOffTexts(&dialog))
        problems << QStringLiteral("opening size: ") + problem;

    dialog.resize(dialog.minimumSize());
    settle(&dialog);
    QCOMPARE(dialog.size(), QSize(500, 600));
    for (const QString &problem : cutOffTexts(&dialog))
        problems << QStringLiteral("minimum size: ") + problem;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void tst_TextFit::resetDialog_data()
{
    QTest::addColumn<int>("country");
    for (const SzpLanguage &entry : languages) {
        if (inThisRun(entry))
            QTest::addRow("%s", entry.tag) << int(entry.country);
    }
}

void tst_TextFit::resetDialog()
{
    QFETCH(int, country);
    const SzpLanguage &chosen = language(QLocale::Country(country));
    CzpApplicationSetup::translateQApp(chosen.country);

    CzpPrefsDeleteDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    settle(&dialog);
    QCOMPARE(dialog.width(), 406);
    QVERIFY(dialog.height() >= 249);

    const auto *continueButton
        = dialog.findChild<QAbstractButton *>(QStringLiteral("continuePushButton"));
    QVERIFY(continueButton);
    QCOMPARE(continueButton->text() == QLatin1String("Continue"),
             chosen.country == QLocale::UnitedStates);

    QStringList problems = wrongFaces(&dialog, QString::fromLatin1(chosen.cjkFamily));
    problems << cutOffTexts(&dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void tst_TextFit::statusHints_data()
{
    resetDialog_data();
}

// Every hint the status line shows whole, beside the links, at the dialog's opening size and at
// its minimum size: a hint is worth nothing cut. (Messages that carry a file name or other
// outside words are no hints; the line shortens one that would need too many lines, and its tool
// tip holds it whole.)
void tst_TextFit::statusHints()
{
    QFETCH(int, country);
    const SzpLanguage &chosen = language(QLocale::Country(country));

    const QStringList hints = textsPassedTo(QStringLiteral("statusBar->showMessage"), 0);
    QVERIFY2(hints.size() >= 5, qPrintable(hints.join(u'\n')));

    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *languageBox = dialog.findChild<QComboBox *>(QStringLiteral("languageComboBox"));
    QVERIFY(languageBox);
    languageBox->setCurrentIndex(languageBox->findData(country));
    settle(&dialog);
    auto *statusBar = dialog.findChild<CzpStatusBar *>(QStringLiteral("statusBar"));
    QVERIFY(statusBar);
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("requestLinksWidget"))->isVisible());

    QStringList problems;
    const QList<QPair<QString, QString>> texts = translated(hints, &problems);
    // The language must really be in force, or the check below proves nothing.
    QCOMPARE(std::any_of(texts.cbegin(),
                         texts.cend(),
                         [](const auto &text) { return text.first != text.second; }),
             chosen.country != QLocale::UnitedStates);
    for (const QSize size : {dialog.size(), dialog.minimumSize()}) {
        dialog.resize(size);
        settle(&dialog);
        for (const auto &text : texts) {
            statusBar->showMessage(text.second);
            settle(&dialog);
            if (statusBar->shownMessage() != text.second) {
                problems << QStringLiteral("%1 wide: \"%2\" shown as \"%3\"")
                                .arg(size.width())
                                .arg(text.second, statusBar->shownMessage());
            }
        }
    }
    statusBar->clearMessage();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void tst_TextFit::alertTitles_data()
{
    resetDialog_data();
}

// Every message box's title whole in its title bar, and nothing in the box cut off.
void tst_TextFit::alertTitles()
{
    QFETCH(int, country);
    const SzpLanguage &chosen = language(QLocale::Country(country));
    CzpApplicationSetup::translateQApp(chosen.country);

    QStringList titles = textsPassedTo(QStringLiteral("showAlert"), 1);
    titles << textsPassedTo(QStringLiteral("askIgnoreSslErrors"), 1);
    QVERIFY2(titles.size() >= 8, qPrintable(titles.join(u'\n')));

    QStringList problems;
    for (const auto &title : translated(titles, &problems)) {
        for (const bool question : {false, true}) {
            QString shownTitle;
            int width = 0;
            QStringList cut;
            zpOnModalMessageBox([&](QMessageBox *box) {
                settle(box);
                shownTitle = box->windowTitle();
                width = box->width();
                cut = cutOffTexts(box);
                box->reject();
            });
            const QString text = QStringLiteral("Text");
            if (question) {
                askIgnoreSslErrors(nullptr,
                                   title.second,
                                   text,
                                   QString(),
                                   QStringLiteral("Yes"),
                                   QStringLiteral("No"));
            } else {
                showAlert(nullptr, title.second, text, QString(), zpAlertIconPath(), false);
            }
            if (shownTitle.isEmpty()) {
                problems << QStringLiteral("no box for \"%1\"").arg(title.second);
                continue;
            }
            if (width < titleRoom(shownTitle)) {
                problems << QStringLiteral("\"%1\": %2 wide, the title needs %3")
                                .arg(shownTitle)
                                .arg(width)
                                .arg(titleRoom(shownTitle));
            }
            problems << cut;
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void tst_TextFit::successBox_data()
{
    resetDialog_data();
}

// The box at the end of a successful send, as the dialog shows it: its title, text, request
// number, the address the answer goes to and the copy button, before and after the copy.
void tst_TextFit::successBox()
{
    QFETCH(int, country);
    const SzpLanguage &chosen = language(QLocale::Country(country));
    CzpApplicationSetup::translateQApp(chosen.country);

    const auto tr = [](const char *text) {
        return QCoreApplication::translate("CzpOnlineSupportDialog", text);
    };
    const QString number = QStringLiteral("SC-20240611-4F7K-92QD");
    const QString detail = tr("Your request number:\n%1").arg(number) + QStringLiteral("\n\n")
                           + tr("Our support staff will answer by e-mail to %1.")
                                 .arg(QStringLiteral("jane.doe@example.com"));
    const SzpAlertCopy copy{number,
                            tr("Copy number"),
                            tr("Copy the request number"),
                            tr("Copied"),
                            tr("Request number copied")};
    QCOMPARE(copy.buttonText == QLatin1String("Copy number"),
             chosen.country == QLocale::UnitedStates);

    QStringList problems;
    bool seen = false;
    zpOnModalMessageBox([&](QMessageBox *box) {
        seen = true;
        settle(box);
        const auto check = [&](const QString &when) {
            for (const QString &problem : cutOffTexts(box))
                problems << when + QStringLiteral(": ") + problem;
            if (box->width() < titleRoom(box->windowTitle())) {
                problems << QStringLiteral("%1: \"%2\": %3 wide, the title needs %4")
                                .arg(when, box->windowTitle())
                                .arg(box->width())
                                .arg(titleRoom(box->windowTitle()));
            }
        };
        check(QStringLiteral("shown"));
        auto *copyButton = box->findChild<QAbstractButton *>(QStringLiteral("copyButton"));
        if (copyButton) {
            copyButton->click();
            settle(box);
            check(QStringLiteral("copied"));
        } else {
            problems << QStringLiteral("no copy button");
        }
        box->accept();
    });
    showAlert(nullptr,
              tr("Data successfully transmitted"),
              tr("The required data has been successfully transmitted."),
              detail,
              zpAlertIconPath(),
              false,
              copy);
    QVERIFY(seen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_TextFit)

#include "tst_textfit.moc"
