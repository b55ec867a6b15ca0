// Translations run longer than English, and other fonts draw them wider and taller: in every
// language the dialog offers, no caption, button, radio button or combo box entry of the support
// dialog or the reset dialog may be cut off, at the support dialog's opening size and at its
// minimum size.
//
// Run plainly, the test measures with the machine's own fonts. With ZP_TEXTFIT_FAMILY set, the
// run is one of those tests/tests.cmake makes with a font set-up of its own: the dialogs' texts
// must then be drawn in that family, and the ideographs, kana and hangul of the language FC_LANG
// names in that language's Noto Sans CJK; the run covers that language only, or, when FC_LANG
// names none of them, every language of Latin or Cyrillic script.

#include "prefsreset/czpprefsdeletedialog.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/zptestmain.h"
#include "widgets/zpdesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLayout>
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
        for (const QString &face : faces.families) {
            if (face != family && face != cjkFamily) {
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
};

void tst_TextFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The product's own style sheet decides fonts and paddings, so it must be in force here.
    zpApplyLook();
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

ZP_TEST_MAIN_IN_FAKE_HOME(tst_TextFit)
#include "tst_textfit.moc"
