#include "app/zpdesign.h"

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

namespace {
QStringList g_messages;

void collectMessages(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages.append(text);
}

// A declaration block "selector { ... }" of a style sheet, without comments.
QString ruleBody(const QString &sheet, const QString &selector)
{
    QString text = sheet;
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    const QRegularExpression rule(QStringLiteral("(^|\\}|,)\\s*%1\\s*(,[^{]*)?\\{([^}]*)\\}")
                                      .arg(QRegularExpression::escape(selector)));
    QString body;
    auto it = rule.globalMatch(text);
    while (it.hasNext())
        body += it.next().captured(3);
    // Spacing is a matter of taste; compare declarations without it.
    return body.remove(QRegularExpression(QStringLiteral("\\s")));
}

QString compact(QString declaration)
{
    return declaration.remove(QLatin1Char(' '));
}
} // namespace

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
};

void tst_Design::cleanup()
{
    zpSetDarkDesign(true);
}

void tst_Design::colours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("resource");

    QTest::addRow("dark") << true << QColor(0x38, 0x3a, 0x3c) << "#c0c0c0" << ":/zpDarkStyle.qss";
    QTest::addRow("light") << false << QColor(0xe3, 0xe3, 0xe3) << "#898989" << ":/zp8style.qss";
}

void tst_Design::colours()
{
    QFETCH(bool, dark);
    QFETCH(QColor, window);
    QFETCH(QString, placeholder);
    QFETCH(QString, resource);

    zpSetDarkDesign(dark);
    QCOMPARE(zpIsDarkDesign(), dark);
    QCOMPARE(zpWindowColor(), window);
    QCOMPARE(zpWindowColor().alpha(), 255);
    QCOMPARE(zpPlaceholderTextColorName(), placeholder);
    QCOMPARE(zpLinkColor(), QColor(0x00, 0x7a, 0xf4));

    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(file.readAll());
    QVERIFY(!expected.isEmpty());
    QCOMPARE(zpStyleSheet(), expected);
}

void tst_Design::lookAppliedToPalette()
{
    zpSetDarkDesign(false);
    zpApplyLook();

    QVERIFY(zpIsDarkDesign());
    const QPalette palette = QGuiApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.color(group, QPalette::Link), QColor(0x00, 0x7a, 0xf4));
        QCOMPARE(palette.color(group, QPalette::Window), QColor(0x38, 0x3a, 0x3c));
    }
    QCOMPARE(qApp->styleSheet(), zpStyleSheet());
}

void tst_Design::darkRuleValues_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("declarations");

    QTest::addRow("line edit") << "QLineEdit"
                               << QStringList{"background: #706e6f", "height: 18px",
                                              "border: 1px solid #202223", "border-radius: 2px"};
    QTest::addRow("line edit focus") << "QLineEdit:focus"
                                     << QStringList{"border: 1px solid #529df0", "outline: none"};
    QTest::addRow("text edit") << "QTextEdit"
                               << QStringList{"background: #706e6f", "border: 1px solid #202223"};
    QTest::addRow("text browser") << "QTextBrowser" << QStringList{"background: transparent"};
    QTest::addRow("combo box") << "QComboBox"
                               << QStringList{"background: #5c5e60", "border: 1px solid #353232",
                                              "padding: 0px 1px 0px 3px",
                                              "selection-background-color: #256dbc"};
    QTest::addRow("push button") << "QPushButton"
                                 << QStringList{"background: #5c5e60", "height: 18px",
                                                "border: 1px solid #353232"};
    QTest::addRow("push button pressed") << "QPushButton:pressed"
                                         << QStringList{"background: #383a3b",
                                                        "border-color: #529df0"};
    QTest::addRow("tool button hover") << "QToolButton:hover"
                                       << QStringList{"color: #529df0",
                                                      "border: 2px solid #529df0",
                                                      "border-radius: 5px"};
    QTest::addRow("status bar") << "QStatusBar"
                                << QStringList{"background: #42413f", "max-height: 22px"};
    QTest::addRow("message box") << "QMessageBox" << QStringList{"background-color: #383a3c"};
    QTest::addRow("tool tip") << "QToolTip"
                              << QStringList{"color: #ffffff", "background: #252525",
                                             "border: none"};
    QTest::addRow("base") << "*" << QStringList{"color: #c3c3c3", "font-size: 12px"};
    QTest::addRow("disabled") << "*:disabled" << QStringList{"color: #717171"};
}

void tst_Design::darkRuleValues()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, declarations);

    zpSetDarkDesign(true);
    const QString body = ruleBody(zpStyleSheet(), selector);
    QVERIFY2(!body.isEmpty(), qPrintable(selector));
    for (const QString &declaration : declarations)
        QVERIFY2(body.contains(compact(declaration)), qPrintable(selector + QLatin1String(": ") + body));
}

void tst_Design::familyRules_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("declaration");

    QTest::addRow("dark status bar") << true << "CzpOnlineSupportDialog #statusBar"
                                     << "background: #383a3c";
    QTest::addRow("dark dialog") << true << "CzpOnlineSupportDialog" << "background-color: #383a3c";
    QTest::addRow("dark footer") << true << "CzpOnlineSupportDialog #footerWidget"
                                 << "background: #2c2c2c";
    QTest::addRow("dark icon area") << true << "CzpIconArea:hover" << "background: transparent";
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
    QVERIFY2(body.contains(compact(declaration)), qPrintable(selector + QLatin1String(": ") + body));
}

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
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    qApp->setStyleSheet(zpStyleSheet());
    {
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
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previous);
    QVERIFY2(g_messages.filter(QStringLiteral("parse")).isEmpty(),
             qPrintable(g_messages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Design)
#include "tst_design.moc"
