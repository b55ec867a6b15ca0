/*
 * Checks the tool's looks (dark, light, and high contrast on top of dark) by reading their style
 * sheets and the colours the code builds, without trusting the toolkit to report mistakes. Two
 * readers serve the tests: ruleBody gathers the declaration blocks of one selector for quick
 * substring checks, while parseSheet takes a sheet apart strictly and refuses it on anything it
 * cannot place. colourOf builds on parseSheet to turn a "selector | property" or "code: name"
 * reference into a colour for the contrast rows. The look must be set before zpStyleSheet or
 * colourOf is read, and cleanup puts the dark look back after every test.
 */
#include "tests/helpers/zpcontrast.h"
#include "widgets/zpdesign.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <optional>

namespace {
// Filled only while collectMessages is the installed handler in sheetsParseCleanly, and cleared
// before each row so an earlier row's warnings cannot fail a later one.
QStringList g_messages;

// Keeps the text of every message of any type and drops the context; nothing is passed on to the
// previous handler while this one is installed.
void collectMessages(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages.append(text);
}

// A declaration block "selector { ... }" of a style sheet, without comments.
QString ruleBody(const QString &sheet, const QString &selector)
{
    // Works on a copy so the caller's sheet stays as it is.
    QString text = sheet;
    // Comments go first so a commented-out rule never counts; the lazy match with
    // DotMatchesEverythingOption lets a comment span lines but end at its first close.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // The selector must follow the start of the text, a closing brace or a comma, and may be
    // followed only by blanks, further selectors or the brace; capture 3 is the body. So "A,
    // QLineEdit {" matches the selector "QLineEdit", but "QLineEdit:focus {" does not.
    const QRegularExpression rule(QStringLiteral("(^|\\}|,)\\s*%1\\s*(,[^{]*)?\\{([^}]*)\\}")
                                      .arg(QRegularExpression::escape(selector)));
    // Bodies of every rule listing the selector are joined, so a declaration found in any of them
    // counts; an empty result means no rule was found.
    QString body;
    auto it = rule.globalMatch(text);
    while (it.hasNext())
        body += it.next().captured(3);
    // Spacing is a matter of taste; compare declarations without it.
    return body.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Removes only blanks, to match a body stripped of all whitespace: "border: 1px solid #202223"
// becomes "border:1pxsolid#202223".
QString compact(QString declaration)
{
    return declaration.remove(QLatin1Char(' '));
}

// One declaration of a style sheet: "selector { property: value; }", with the selector's
// whitespace and the value's runs of whitespace made single blanks.
struct SheetDeclaration
{
    // Every selector of the rule's list, each made single-blanked and joined with ", ", so "A,B"
    // and "A ,  B" give the same key.
    QString selector;
    // The text before the first colon, trimmed.
    QString property;
    // Everything after the first colon, so a colon inside a value such as "url(:/x.png)" stays in
    // it.
    QString value;
};

// Trims both ends and turns each inner run of whitespace into one blank.
QString singleBlanks(const QString &text)
{
    return text.simplified();
}

// Every declaration of the sheet in file order. Whatever the reader cannot place (text outside
// a rule, a brace out of order, a declaration without a colon, an open comment) makes it fail
// with the reason, so that no rule of the sheet can be dropped without notice.
std::optional<QList<SheetDeclaration>> parseSheet(const QString &sheet, QString *error)
{
    QString text;
    for (qsizetype at = 0; at < sheet.size();) {
        const qsizetype open = sheet.indexOf(QLatin1String("/*"), at);
        if (open < 0) {
            text += sheet.mid(at);
            break;
        }
        const qsizetype close = sheet.indexOf(QLatin1String("*/"), open + 2);
        // A comment that is opened but never closed fails with its offset instead of silently
        // swallowing the rest of the sheet.
        if (close < 0) {
            *error = QStringLiteral("comment without end at %1").arg(open);
            return std::nullopt;
        }
        text += sheet.mid(at, open - at) + QLatin1Char(' ');
        at = close + 2;
    }

    // The second pass reads one rule per turn: the head runs from the end of the previous rule to
    // the next '{', and the body runs to the next '}'.
    QList<SheetDeclaration> declarations;
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        const QString head = text.mid(at, open - at);
        // Three faults are caught here. A missing '}' leaves close negative. A stray '}' lands in
        // the head of the next rule. A missing close brace shows as a '{' inside the body, as in
        // "A { color: red;\nB { color: blue; }".
        if (close < 0 || head.contains(QLatin1Char('}'))
            || text.mid(open + 1, close - open - 1).contains(QLatin1Char('{'))) {
            *error = QStringLiteral("braces out of order near \"%1\"").arg(singleBlanks(head));
            return std::nullopt;
        }
        // Each selector of a comma list is normalised separately before the list is joined into
        // the key.
        QStringList selectors = head.split(QLatin1Char(','));
        for (QString &selector : selectors)
            selector = singleBlanks(selector);
        const QString selector = selectors.join(QLatin1String(", "));
        // A trailing or doubled comma, as in "A, {", leaves an empty piece and is refused.
        if (selectors.contains(QString())) {
            *error = QStringLiteral("empty selector in \"%1\"").arg(singleBlanks(head));
            return std::nullopt;
        }
        // Empty pieces, such as the one after the last ';' or a body of blanks, are skipped below.
        const QStringList body = text.mid(open + 1, close - open - 1).split(QLatin1Char(';'));
        for (const QString &declaration : body) {
            if (declaration.trimmed().isEmpty())
                continue;
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            const QString property = colon < 0 ? QString() : declaration.left(colon).trimmed();
            // A piece without a colon leaves the property empty, as in "color red"; a blank inside
            // the property means the piece is not one declaration either.
            if (property.isEmpty() || property.contains(QLatin1Char(' '))) {
                *error = QStringLiteral("no declaration in \"%1 { %2 }\"")
                             .arg(selector, singleBlanks(declaration));
                return std::nullopt;
            }
            // Declarations keep file order, one entry per rule and property, whatever the number
            // of selectors in the list.
            declarations.append({selector, property, singleBlanks(declaration.mid(colon + 1))});
        }
        // The next head starts just past this rule's '}'.
        at = close + 1;
    }
    // Anything other than blanks after the last rule fails, as the "B" in "A { color: red; }\nB"
    // does.
    if (!text.mid(at).trimmed().isEmpty()) {
        *error = QStringLiteral("text outside a rule: \"%1\"").arg(singleBlanks(text.mid(at)));
        return std::nullopt;
    }
    return declarations;
}

// Returns an empty string when the file cannot be opened, and the caller treats that as a failure.
QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Puts the named look in force: the tool's dark one, the family's light one, or high contrast
// on top of the dark one.
void setLook(const QString &look)
{
    // High contrast is only ever set on top of the dark look, because only "light" turns dark off.
    zpSetDarkDesign(look != QLatin1String("light"));
    zpSetHighContrast(look == QLatin1String("high contrast"));
}

// The colour that reference names in the look in force. "selector | property" is the value of
// the last declaration of property in the look's style sheet whose rule lists selector; for
// the property "background", "background-color" counts as well. "code: name" is a colour the
// code builds into the palette or into widgets' own sheets.
QColor colourOf(const QString &reference, QString *error)
{
    // The prefix "code: " is six characters long, hence mid(6).
    if (reference.startsWith(QLatin1String("code: "))) {
        const QString name = reference.mid(6);
        const SzpLinkColours links = zpLinkColours();
        const QHash<QString, QColor> colours{
            {QStringLiteral("placeholder"), QColor(zpPlaceholderTextColorName())},
            {QStringLiteral("link"), links.text},
            {QStringLiteral("link hover"), links.hover},
            {QStringLiteral("link pressed"), links.pressed},
            {QStringLiteral("palette link"), zpLinkColor()},
            {QStringLiteral("window"), zpWindowColor()},
            {QStringLiteral("warning"), zpWarningTextColor()},
        };
        // An unknown name sets the error and returns the invalid QColor that value() gives for a
        // missing key.
        if (!colours.contains(name))
            *error = QStringLiteral("no colour of the code is named \"%1\"").arg(name);
        return colours.value(name);
    }

    // Exactly two parts are needed, a selector and a property.
    const QStringList parts = reference.split(QLatin1String(" | "));
    if (parts.size() != 2) {
        *error = QStringLiteral("not a reference: \"%1\"").arg(reference);
        return QColor();
    }
    // The sheet of the look in force is parsed anew on each call; if parsing fails, the reason
    // parseSheet gave is left in error.
    const std::optional<QList<SheetDeclaration>> sheet = parseSheet(zpStyleSheet(), error);
    if (!sheet)
        return QColor();
    // For example, "QLineEdit | background" also matches "background-color" in a rule such as
    // "QLineEdit, QTextEdit { background-color: ... }".
    QStringList properties{parts.at(1)};
    if (parts.at(1) == QLatin1String("background"))
        properties << QStringLiteral("background-color");
    QString value;
    // The last match wins, as later declarations do in the sheet; the selector must be an exact
    // member of the rule's list, so "QLineEdit:focus" never stands in for "QLineEdit".
    for (const SheetDeclaration &declaration : *sheet) {
        if (properties.contains(declaration.property)
            && declaration.selector.split(QLatin1String(", ")).contains(parts.at(0)))
            value = declaration.value;
    }
    // If nothing matched, the value is empty, the colour is invalid, and the error is set. Only
    // fully opaque colours pass, so "transparent" (valid, alpha 0) is refused.
    const QColor colour(value);
    if (!colour.isValid() || colour.alpha() != 255)
        *error = QStringLiteral("\"%1\" is no opaque colour: \"%2\"").arg(reference, value);
    return colour;
}
} // namespace

// Each test reads the look through the zp design functions; data rows give the expected colours,
// declarations or reference pairs.
class tst_Design final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void colours_data();
    void colours();
    void lookAppliedToPalette();
    void darkRuleValues_data();
    void darkRuleValues();
    void familyRules_data();
    void familyRules();
    void sheetsParseCleanly_data();
    void sheetsParseCleanly();
    void everyRuleOfBothSheets_data();
    void everyRuleOfBothSheets();
    void sheetReaderRefuses_data();
    void sheetReaderRefuses();
    void textContrast_data();
    void textContrast();
};

// Runs after every test function and row, so a light or high-contrast look set by one cannot carry
// into the next.
void tst_Design::cleanup()
{
    zpSetDarkDesign(true);
    zpSetHighContrast(false);
}

// Each row pairs one look with its window, placeholder and link colours and the resource its sheet
// must equal.
void tst_Design::colours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QString>("resource");

    QTest::addRow("dark") << true << QColor(0x38, 0x3a, 0x3c) << "#c0c0c0"
                          << QColor(0x66, 0xa9, 0xf2) << ":/zpDarkStyle.qss";
    QTest::addRow("light") << false << QColor(0xe3, 0xe3, 0xe3) << "#6c6c6c"
                           << QColor(0x35, 0x66, 0x9c) << ":/zp8style.qss";
}

void tst_Design::colours()
{
    QFETCH(bool, dark);
    QFETCH(QColor, window);
    QFETCH(QString, placeholder);
    QFETCH(QColor, link);
    QFETCH(QString, resource);

    // The getters answer for the look just set, so this call must come first.
    zpSetDarkDesign(dark);
    QCOMPARE(zpIsDarkDesign(), dark);
    QCOMPARE(zpWindowColor(), window);
    QCOMPARE(zpWindowColor().alpha(), 255);
    QCOMPARE(zpPlaceholderTextColorName(), placeholder);
    // The placeholder edits' own sheets: the colour, and italics besides.
    QCOMPARE(zpPlaceholderDeclarations(),
             QStringLiteral("color: %1; font-style: italic;").arg(placeholder));
    QCOMPARE(zpLinkColor(), link);
    QCOMPARE(zpLinkColours().text, link);

    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(file.readAll());
    QVERIFY(!expected.isEmpty());
    // The sheet must equal the resource's text exactly, not merely contain the checked rules.
    QCOMPARE(zpStyleSheet(), expected);
}

void tst_Design::lookAppliedToPalette()
{
    // Light is set first so the check below shows that applying the look puts the dark one in
    // force.
    zpSetDarkDesign(false);
    zpApplyLook();

    QVERIFY(zpIsDarkDesign());
    const QPalette palette = QGuiApplication::palette();
    // All three colour groups are checked, since a colour set only for Active would change in
    // inactive or disabled windows.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.color(group, QPalette::Link), QColor(0x66, 0xa9, 0xf2));
        QCOMPARE(palette.color(group, QPalette::Window), QColor(0x38, 0x3a, 0x3c));
    }
    // The application's sheet is the look's sheet, so widgets created later take it.
    QCOMPARE(qApp->styleSheet(), zpStyleSheet());
}

// Each row lists declarations that must appear, with blanks ignored, somewhere in the dark sheet's
// rules for the selector.
void tst_Design::darkRuleValues_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("declarations");

    QTest::addRow("line edit") << "QLineEdit"
                               << QStringList{"background: #4e4c4d",
                                              "height: 18px",
                                              "border: 1px solid #202223",
                                              "border-radius: 2px"};
    QTest::addRow("line edit focus")
        << "QLineEdit:focus" << QStringList{"border: 2px solid #529df0", "outline: none"};
    QTest::addRow("text edit") << "QTextEdit"
                               << QStringList{"background: #4e4c4d", "border: 1px solid #202223"};
    QTest::addRow("text browser") << "QTextBrowser" << QStringList{"background: transparent"};
    QTest::addRow("combo box") << "QComboBox"
                               << QStringList{"background: #5c5e60",
                                              "border: 1px solid #353232",
                                              "padding: 0px 1px 0px 3px",
                                              "selection-background-color: #256dbc"};
    QTest::addRow("push button") << "QPushButton"
                                 << QStringList{"background: #5c5e60",
                                                "height: 18px",
                                                "border: 1px solid #353232"};
    QTest::addRow("push button pressed")
        << "QPushButton:pressed" << QStringList{"background: #383a3b", "border-color: #529df0"};
    QTest::addRow("tool button hover")
        << "QToolButton:hover"
        << QStringList{"color: #66a9f2", "border: 2px solid #529df0", "border-radius: 5px"};
    QTest::addRow("status bar") << "QStatusBar"
                                << QStringList{"background: #42413f", "max-height: 22px"};
    QTest::addRow("message box") << "QMessageBox" << QStringList{"background-color: #383a3c"};
    QTest::addRow("tool tip") << "QToolTip"
                              << QStringList{
                                     "color: #ffffff", "background: #252525", "border: none"};
    QTest::addRow("base") << "*" << QStringList{"color: #dcdcdc", "font-size: 12px"};
    QTest::addRow("disabled") << "*:disabled" << QStringList{"color: #717171"};
}

void tst_Design::darkRuleValues()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, declarations);

    zpSetDarkDesign(true);
    const QString body = ruleBody(zpStyleSheet(), selector);
    // An empty body means no rule lists the selector at all, which is reported apart from a
    // missing declaration.
    QVERIFY2(!body.isEmpty(), qPrintable(selector));
    for (const QString &declaration : declarations)
        QVERIFY2(body.contains(compact(declaration)),
                 qPrintable(selector + QLatin1String(": ") + body));
}

// Rules for the dialog's own widgets in each look; the leading dot in ".CzpOnlineSupportDialog
// QLineEdit" is the Qt selector for the class itself, not its subclasses.
void tst_Design::familyRules_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("declaration");

    QTest::addRow("dark status bar") << true << "CzpOnlineSupportDialog #statusBar"
                                     << "background: #383a3c";
    QTest::addRow("dark dialog") << true << "CzpOnlineSupportDialog"
                                 << "background-color: #383a3c";
    QTest::addRow("dark footer") << true << "CzpOnlineSupportDialog #footerWidget"
                                 << "background: #2c2c2c";
    QTest::addRow("dark icon area") << true << "CzpIconArea:hover"
                                    << "background: transparent";
    QTest::addRow("light status bar") << false << "CzpOnlineSupportDialog #statusBar"
                                      << "background: #ffffff";
    QTest::addRow("light dialog") << false << "CzpOnlineSupportDialog"
                                  << "background-color: #ffffff";
    QTest::addRow("light line edit") << false << ".CzpOnlineSupportDialog QLineEdit"
                                     << "background: #f0f0f0";
    QTest::addRow("light footer") << false << "CzpOnlineSupportDialog #footerWidget"
                                  << "background: #efefef";
}

void tst_Design::familyRules()
{
    QFETCH(bool, dark);
    QFETCH(QString, selector);
    QFETCH(QString, declaration);

    zpSetDarkDesign(dark);
    const QString body = ruleBody(zpStyleSheet(), selector);
    QVERIFY2(body.contains(compact(declaration)),
             qPrintable(selector + QLatin1String(": ") + body));
}

// Each look's sheet is checked on its own.
void tst_Design::sheetsParseCleanly_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("dark") << true;
    QTest::addRow("light") << false;
}

// The toolkit reports a sheet it cannot parse only as a warning and then drops the whole
// sheet, so a single typo would silently turn the look off.
void tst_Design::sheetsParseCleanly()
{
    QFETCH(bool, dark);

    zpSetDarkDesign(dark);
    g_messages.clear();
    // The handler is installed before the sheet is set, since parse warnings may come when the
    // sheet is set or when widgets are polished.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    qApp->setStyleSheet(zpStyleSheet());
    {
        // One widget of each styled kind is shown and grabbed so that every part of the sheet is
        // applied and painted; the block destroys the window before the sheet is cleared.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        layout->addWidget(new QComboBox(&window));
        layout->addWidget(new QPushButton(QStringLiteral("Button"), &window));
        layout->addWidget(new QRadioButton(QStringLiteral("Radio"), &window));
        layout->addWidget(new QToolButton(&window));
        layout->addWidget(new QTextBrowser(&window));
        layout->addWidget(new QProgressBar(&window));
        layout->addWidget(new QScrollBar(&window));
        layout->addWidget(new QStatusBar(&window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
    }
    // The sheet is cleared before the previous handler comes back, so messages from clearing are
    // still collected here and not printed.
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previous);
    // Only messages containing "parse" fail the test; other warnings are shown in the failure text
    // but are allowed.
    QVERIFY2(g_messages.filter(QStringLiteral("parse")).isEmpty(),
             qPrintable(g_messages.join(QLatin1Char('\n'))));
}

// The column is the index of the look's value in each table line: 2 for dark, 3 for light.
void tst_Design::everyRuleOfBothSheets_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("column");

    QTest::addRow("dark") << ":/zpDarkStyle.qss" << 2;
    QTest::addRow("light") << ":/zp8style.qss" << 3;
}

// Both sheets against one table (tests/data/stylesheet_rules.tsv): a row per selector and
// property with the dark and the light value, empty where a sheet has no such declaration. A
// changed value, a lost or an added declaration fails.
void tst_Design::everyRuleOfBothSheets()
{
    QFETCH(QString, resource);
    QFETCH(int, column);

    QFile tableFile(QFINDTESTDATA("data/stylesheet_rules.tsv"));
    QVERIFY2(tableFile.open(QIODevice::ReadOnly | QIODevice::Text),
             qPrintable(tableFile.fileName()));
    const QStringList lines = QString::fromUtf8(tableFile.readAll()).split(QLatin1Char('\n'));
    // The header must match exactly, which pins the column order that the column numbers rely on.
    QCOMPARE(lines.value(0), QStringLiteral("selector\tproperty\tdark\tlight"));
    QHash<QPair<QString, QString>, QString> expected;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        if (lines.at(index).isEmpty())
            continue;
        const QStringList fields = lines.at(index).split(QLatin1Char('\t'));
        // Line numbers in the messages count from one, hence index + 1.
        QVERIFY2(fields.size() == 4, qPrintable(QStringLiteral("line %1").arg(index + 1)));
        const QPair<QString, QString> key(fields.at(0), fields.at(1));
        // A selector and property listed twice in the table fail, whichever column is read.
        QVERIFY2(!expected.contains(key), qPrintable(QStringLiteral("line %1").arg(index + 1)));
        // An empty field means the sheet must have no such declaration, so it never enters the
        // expectation.
        if (!fields.at(column).isEmpty())
            expected.insert(key, fields.at(column));
    }

    const QString sheet = readResource(resource);
    QVERIFY2(!sheet.isEmpty(), qPrintable(resource));
    QString error;
    // The strict reader is used so no rule of the sheet can be left out of the comparison.
    const std::optional<QList<SheetDeclaration>> parsed = parseSheet(sheet, &error);
    QVERIFY2(parsed, qPrintable(error));

    QStringList differences;
    QSet<QPair<QString, QString>> seen;
    // Each parsed declaration is checked for repeats, for presence in the table and for its value;
    // all differences are gathered before failing so one run shows them all.
    for (const SheetDeclaration &declaration : *parsed) {
        const QPair<QString, QString> key(declaration.selector, declaration.property);
        const QString where = declaration.selector + QLatin1String(" { ") + declaration.property
                              + QLatin1String(": ");
        if (seen.contains(key))
            differences.append(QStringLiteral("declared twice: ") + where + declaration.value);
        seen.insert(key);
        if (!expected.contains(key))
            differences.append(QStringLiteral("not in the table: ") + where + declaration.value);
        else if (expected.value(key) != declaration.value)
            differences.append(QStringLiteral("changed: ") + where + declaration.value
                               + QLatin1String(", table: ") + expected.value(key));
    }
    // The table's declarations that the sheet never had.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!seen.contains(it.key()))
            differences.append(QStringLiteral("missing from the sheet: ") + it.key().first
                               + QLatin1String(" { ") + it.key().second + QLatin1String(": ")
                               + it.value());
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    // With no differences, this count check still guards against a sheet and a table whose entries
    // differ only in number.
    QCOMPARE(parsed->size(), expected.size());

    // The application's own reading of the resource is the text compared here.
    zpSetDarkDesign(column == 2);
    // The sheet the application serves for the look is the file just compared with the table.
    QCOMPARE(zpStyleSheet(), sheet);
}

// Each row breaks one rule of the reader.
void tst_Design::sheetReaderRefuses_data()
{
    QTest::addColumn<QString>("sheet");

    QTest::addRow("open comment") << "A { color: red; }\n/* B { color: blue; }";
    QTest::addRow("missing close brace") << "A { color: red;\nB { color: blue; }";
    QTest::addRow("stray close brace") << "A { color: red; } }\nB { color: blue; }";
    QTest::addRow("declaration without colon") << "A { color red; }";
    QTest::addRow("text after the last rule") << "A { color: red; }\nB";
    QTest::addRow("empty selector in a list") << "A, { color: red; }";
}

// What the table comparison rests on: a sheet the reader cannot take apart fully is refused,
// never read in part.
void tst_Design::sheetReaderRefuses()
{
    QFETCH(QString, sheet);

    QString error;
    // Refusal must come with a reason; an empty error would leave a failure unexplained.
    QVERIFY(!parseSheet(sheet, &error));
    QVERIFY(!error.isEmpty());
    // A well-formed sheet with a selector list, a pseudo-state and a colon inside a value must
    // still be read, so the reader is not simply refusing everything.
    QVERIFY(
        parseSheet(QStringLiteral("A, B:hover { color: red; background: url(:/x.png) }"), &error));
}

// Rows are built from a table of text and ground references and repeated for every look.
void tst_Design::textContrast_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ground");

    // Every text the tool shows on the ground it is drawn on; disabled words are exempt (WCAG),
    // except in high contrast, which holds them to its ratio as well.
    const struct
    {
        // The part of the tool, used in the row's name.
        const char *what;
        // References in the form colourOf reads: "selector | property" or "code: name".
        const char *text;
        const char *ground;
    } pairs[] = {
        {"labels, notice and field notes on the dialog",
         "* | color",
         "CzpOnlineSupportDialog | background"},
        {"labels on the reset dialog and \"What will be sent?\"", "* | color", "code: window"},
        {"message box words", "* | color", "QMessageBox | background"},
        {"introduction", "* | color", "CzpOnlineSupportDialog #textBrowser | background"},
        {"status line", "* | color", "CzpOnlineSupportDialog #statusBar | background"},
        {"typed text in line edits", "* | color", "QLineEdit | background"},
        {"typed text in the description", "* | color", "QTextEdit | background"},
        {"text of \"What will be sent?\"", "* | color", "QPlainTextEdit | background"},
        {"placeholder in line edits", "code: placeholder", "QLineEdit | background"},
        {"placeholder in the description", "code: placeholder", "QTextEdit | background"},
        {"selected text in line edits",
         "QLineEdit | selection-color",
         "QLineEdit | selection-background-color"},
        {"selected text in the description",
         "QTextEdit | selection-color",
         "QTextEdit | selection-background-color"},
        {"button words", "* | color", "QPushButton | background"},
        {"pressed button words", "* | color", "QPushButton:pressed | background"},
        {"combo box words", "* | color", "QComboBox | background"},
        {"drop-down list entries", "* | color", "QComboBox QAbstractItemView | background"},
        {"chosen drop-down list entry",
         "QListView::item:selected | color",
         "QListView::item:selected | background"},
        {"context menu", "* | color", "QMenu | background"},
        {"chosen menu entry", "QMenu::item:selected | color", "QMenu::item:selected | background"},
        {"tool tips", "QToolTip | color", "QToolTip | background"},
        {"links in the status line",
         "code: link",
         "CzpOnlineSupportDialog #statusBar | background"},
        {"link beside the notice", "code: link", "CzpOnlineSupportDialog | background"},
        {"link under the mouse",
         "code: link hover",
         "CzpOnlineSupportDialog #statusBar | background"},
        {"pressed link", "code: link pressed", "CzpOnlineSupportDialog #statusBar | background"},
        {"links in texts", "code: palette link", "code: window"},
        {"screenshot area's words",
         "CzpDroppableIconArea | color",
         "CzpOnlineSupportDialog | background"},
        {"screenshot area's words under the mouse",
         "CzpDroppableIconArea:hover | color",
         "CzpOnlineSupportDialog | background"},
        {"tool button words under the mouse",
         "QToolButton:hover | color",
         "CzpOnlineSupportDialog | background"},
        {"list of \"What will be sent?\"", "* | color", "QTreeView | background"},
        {"its alternate rows", "* | color", "QTreeView | alternate-background-color"},
        {"its chosen entry",
         "QTreeView::item:selected | color",
         "QTreeView::item:selected | background"},
        {"its header", "QHeaderView::section | color", "QHeaderView::section | background"},
        {"its header under the mouse",
         "QHeaderView::section:hover | color",
         "QHeaderView::section | background"},
        {"files that will be missing", "code: warning", "code: window"},
    };
    // Row names read "look: what", for example "dark: status line".
    for (const char *look : {"dark", "light", "high contrast"}) {
        for (const auto &pair : pairs) {
            QTest::addRow("%s: %s", look, pair.what)
                << QString::fromLatin1(look) << QString::fromLatin1(pair.text)
                << QString::fromLatin1(pair.ground);
        }
    }
    // The light dialog gives its line edits a tint of their own.
    QTest::addRow("light: typed text in the dialog's line edits")
        << "light"
        << "* | color"
        << ".CzpOnlineSupportDialog QLineEdit | background";
    // The placeholder is also drawn on the light dialog's own tinted line edits.
    QTest::addRow("light: placeholder in the dialog's line edits")
        << "light"
        << "code: placeholder"
        << ".CzpOnlineSupportDialog QLineEdit | background";
    // Only high contrast holds disabled words to a ratio, so this row exists for it alone.
    QTest::addRow("high contrast: disabled words") << "high contrast"
                                                   << "*:disabled | color"
                                                   << "CzpOnlineSupportDialog | background";
}

// Each pair at 4.5 : 1 or more (WCAG 2 AA) in the dark and the light look, at 7 : 1 or more
// (AAA) in high contrast, read from the style sheets and from the colours the code builds.
void tst_Design::textContrast()
{
    QFETCH(QString, look);
    QFETCH(QString, text);
    QFETCH(QString, ground);

    // The look must be in force before colourOf reads the sheet and the code's colours.
    setLook(look);
    QString error;
    // colourOf sets error only on failure, so an error left from the text reference fails here
    // before the ground is read.
    const QColor textColour = colourOf(text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QColor groundColour = colourOf(ground, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The threshold follows the look now in force, so only the high-contrast rows are held to 7 :
    // 1.
    const double least = zpIsHighContrast() ? 7.0 : 4.5;
    const double ratio = zpContrastRatio(textColour, groundColour);
    // On failure the message gives both colours by name and the ratio to two decimals, for example
    // "#c0c0c0 on #4e4c4d: 4.12 : 1, at least 4.5 : 1".
    QVERIFY2(ratio >= least,
             qPrintable(QStringLiteral("%1 on %2: %3 : 1, at least %4 : 1")
                            .arg(textColour.name(), groundColour.name())
                            .arg(ratio, 0, 'f', 2)
                            .arg(least)));
}

// QTEST_MAIN builds the application the widget tests need before running every test function.
QTEST_MAIN(tst_Design)
#include "tst_design.moc"
