#include "app/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
template<typename T = QWidget>
T *child(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

// Runs `action` on the dialog once its modal loop is running.
template<typename Action>
void whenModal(Action action)
{
    QTimer::singleShot(0, qApp, [action] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            action(dialog);
    });
}
} // namespace

class tst_OnlineSupportDialog final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void formWidgets_data();
    void formWidgets();
    void formTexts_data();
    void formTexts();
    void tabOrder();
    void fixedSizes();

    void opensWithFocusInEmail();
    void windowFlagsAndSizes();
    void introductionAndPlaceholder();
    void growsToFitPlaceholder();
    void keepsGeometryWhenPlaceholderFits();
    void secondShowClearsDescription();
    void languageChangeEmptiesTicketAndSubject();
    void captionsNameTheirFields();
    void destroyedWhileVisible();
    void statusLine();
    void rejectedWays_data();
    void rejectedWays();

    void formGrid_data();
    void formGrid();
    void footerOrder();
};

void tst_OnlineSupportDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CzpApplicationSetup::setupQApp();
}

void tst_OnlineSupportDialog::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()
                || std::none_of(QApplication::topLevelWidgets().cbegin(),
                                QApplication::topLevelWidgets().cend(),
                                [](QWidget *w) { return w->isVisible(); }));
}

void tst_OnlineSupportDialog::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    const QList<QPair<const char *, const char *>> widgets = {
        {"headerWidget", "QWidget"},
        {"widget", "QWidget"},
        {"widget_2", "QWidget"},
        {"logoArea", "CzpIconArea"},
        {"widget_3", "QWidget"},
        {"contentWidget", "QWidget"},
        {"titleLabel", "QLabel"},
        {"textBrowser", "QTextBrowser"},
        {"descriptionWidget", "QWidget"},
        {"emailDescrLabel", "QLabel"},
        {"languageLabel", "QLabel"},
        {"textEdit", "CzpPlaceholderTextEdit"},
        {"descriptionLabel", "QLabel"},
        {"confirmEmailLineEdit", "CzpPlaceholderLineEdit"},
        {"ticketNumberLineEdit", "CzpPlaceholderLineEdit"},
        {"ticketNumberLabel", "QLabel"},
        {"languageComboBox", "QComboBox"},
        {"screenshotArea", "CzpDroppableIconArea"},
        {"emailLabel", "QLabel"},
        {"emailLineEdit", "CzpPlaceholderLineEdit"},
        {"screenshotComboBox", "QComboBox"},
        {"confirmEmailDescrLabel", "QLabel"},
        {"nameDescrLabel", "QLabel"},
        {"nameLabel", "QLabel"},
        {"nameLineEdit", "QLineEdit"},
        {"subjectLabel", "QLabel"},
        {"subjectLineEdit", "CzpPlaceholderLineEdit"},
        {"footerWidget", "QWidget"},
        {"resetPrefsButton", "QPushButton"},
        {"cancelButton", "QPushButton"},
        {"sendRequestButton", "QPushButton"},
        {"statusBar", "QStatusBar"},
    };
    for (const auto &[name, className] : widgets)
        QTest::addRow("%s", name) << QString::fromLatin1(name) << QString::fromLatin1(className);
}

void tst_OnlineSupportDialog::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);

    CzpOnlineSupportDialog dialog;
    const QList<QWidget *> found = dialog.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void tst_OnlineSupportDialog::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");

    QTest::addRow("title") << "titleLabel" << QByteArray("text") << "Zephane Support Request";
    QTest::addRow("email caption") << "emailDescrLabel" << QByteArray("text") << "Email address: ";
    QTest::addRow("language caption") << "languageLabel" << QByteArray("text")
                                      << "Language selection:";
    QTest::addRow("description caption") << "descriptionLabel" << QByteArray("text")
                                         << "Describe your problem here: ";
    QTest::addRow("ticket placeholder")
        << "ticketNumberLineEdit" << QByteArray("placeholderText")
        << "If you already have a number for the current issue";
    QTest::addRow("ticket caption") << "ticketNumberLabel" << QByteArray("text") << "Ticket number: ";
    QTest::addRow("confirmation caption") << "confirmEmailDescrLabel" << QByteArray("text")
                                          << "Confirm Email address: ";
    QTest::addRow("name caption") << "nameDescrLabel" << QByteArray("text") << "Name:";
    QTest::addRow("subject caption") << "subjectLabel" << QByteArray("text") << "Subject:";
    QTest::addRow("email label") << "emailLabel" << QByteArray("text") << "";
    QTest::addRow("name label") << "nameLabel" << QByteArray("text") << "";
    QTest::addRow("logo") << "logoArea" << QByteArray("text") << "";
    QTest::addRow("reset") << "resetPrefsButton" << QByteArray("text") << "Reset preferences";
    QTest::addRow("cancel") << "cancelButton" << QByteArray("text") << "Cancel";
    QTest::addRow("send") << "sendRequestButton" << QByteArray("text") << "Send request";
}

void tst_OnlineSupportDialog::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);

    CzpOnlineSupportDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Zephane Support Request"));
    QWidget *widget = dialog.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property(property.constData()).toString(), text);
}

void tst_OnlineSupportDialog::tabOrder()
{
    const QStringList expected = {
        "logoArea",           "textBrowser",          "languageComboBox",   "emailLineEdit",
        "confirmEmailLineEdit", "nameLineEdit",       "screenshotArea",     "screenshotComboBox",
        "ticketNumberLineEdit", "subjectLineEdit",    "textEdit",           "resetPrefsButton",
        "cancelButton",       "sendRequestButton",
    };
    CzpOnlineSupportDialog dialog;
    QStringList chain;
    QWidget *start = child(dialog, "logoArea");
    QWidget *widget = start;
    do {
        if (expected.contains(widget->objectName()))
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(chain, expected);
}

void tst_OnlineSupportDialog::fixedSizes()
{
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QSize size : {QSize(500, 600), QSize(700, 900)}) {
        dialog.resize(size);
        QTRY_COMPARE(child(dialog, "logoArea")->size(), QSize(120, 90));
        QVERIFY(child(dialog, "widget_2")->width() <= 50);
        QVERIFY(child(dialog, "widget_3")->width() <= 50);
        QCOMPARE(child(dialog, "screenshotArea")->height(), 64);
    }
}

void tst_OnlineSupportDialog::opensWithFocusInEmail()
{
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), child(dialog, "emailLineEdit"));
    QVERIFY(!child(dialog, "emailLabel")->isVisible());
    QVERIFY(!child(dialog, "nameLabel")->isVisible());
    QVERIFY(child(dialog, "emailLineEdit")->isVisible());
}

void tst_OnlineSupportDialog::windowFlagsAndSizes()
{
    CzpOnlineSupportDialog dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.minimumSize(), QSize(500, 600));
    QCOMPARE(dialog.size(), QSize(550, 728));
    QVERIFY(!child<QToolButton>(dialog, "logoArea")->icon().isNull());
}

void tst_OnlineSupportDialog::introductionAndPlaceholder()
{
    CzpOnlineSupportDialog dialog;
    const QString intro = child<QTextBrowser>(dialog, "textBrowser")->toPlainText();
    QVERIFY2(intro.contains(
                 QStringLiteral("Please enter a brief description of your issue and click on \"Send request\".")),
             qPrintable(intro));
    QVERIFY(intro.contains(QStringLiteral("SSL encryption is used to transmit all data.")));

    const QStringList lines
        = child<QTextEdit>(dialog, "textEdit")->placeholderText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.first(),
             QStringLiteral("Please deliver a step-by-step description of the situation, in as few "
                            "words as possible."));
    QVERIFY(lines.last().startsWith(QStringLiteral("- What did you try to remedy the issue")));
    QVERIFY(lines.last().endsWith(QStringLiteral("in what respect?")));
}

void tst_OnlineSupportDialog::growsToFitPlaceholder()
{
    CzpOnlineSupportDialog dialog;
    // A font large enough that the placeholder cannot fit the opening size (the application
    // style sheet decides fonts, so the size has to come from a sheet too).
    dialog.setStyleSheet(QStringLiteral("CzpPlaceholderTextEdit { font-size: 40px; }"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *edit = child<QTextEdit>(dialog, "textEdit");
    QVERIFY(dialog.height() > 728);
    QVERIFY(edit->toPlainText().isEmpty());
    edit->setPlainText(edit->placeholderText());
    QTRY_COMPARE(edit->verticalScrollBar()->maximum(), 0);
    edit->clear();
    dialog.close();
}

void tst_OnlineSupportDialog::keepsGeometryWhenPlaceholderFits()
{
    CzpOnlineSupportDialog dialog;
    dialog.resize(550, 1000);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.height(), 1000);
    dialog.close();
}

void tst_OnlineSupportDialog::secondShowClearsDescription()
{
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = child<QTextEdit>(dialog, "textEdit");
    edit->setPlainText(QStringLiteral("typed before hiding"));
    dialog.hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(edit->toPlainText().isEmpty());
    dialog.close();
}

void tst_OnlineSupportDialog::languageChangeEmptiesTicketAndSubject()
{
    CzpOnlineSupportDialog dialog;
    const QList<QPair<const char *, QString>> typed = {
        {"emailLineEdit", QStringLiteral("user@example.com")},
        {"confirmEmailLineEdit", QStringLiteral("user@example.com")},
        {"nameLineEdit", QStringLiteral("Jo Doe")},
        {"ticketNumberLineEdit", QStringLiteral("12345")},
        {"subjectLineEdit", QStringLiteral("Scanner hangs")},
    };
    for (const auto &[name, text] : typed)
        child<QLineEdit>(dialog, name)->setText(text);
    child<QTextEdit>(dialog, "textEdit")->setPlainText(QStringLiteral("What happened"));

    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &languageChange);

    QCOMPARE(child<QLineEdit>(dialog, "ticketNumberLineEdit")->text(), QString());
    QCOMPARE(child<QLineEdit>(dialog, "subjectLineEdit")->text(), QString());
    QCOMPARE(child<QLineEdit>(dialog, "emailLineEdit")->text(), QStringLiteral("user@example.com"));
    QCOMPARE(child<QLineEdit>(dialog, "confirmEmailLineEdit")->text(),
             QStringLiteral("user@example.com"));
    QCOMPARE(child<QLineEdit>(dialog, "nameLineEdit")->text(), QStringLiteral("Jo Doe"));
    QCOMPARE(child<QTextEdit>(dialog, "textEdit")->toPlainText(), QStringLiteral("What happened"));
    QVERIFY(!child<QTextBrowser>(dialog, "textBrowser")->toPlainText().isEmpty());
}

void tst_OnlineSupportDialog::captionsNameTheirFields()
{
    CzpOnlineSupportDialog dialog;
    const QList<QPair<const char *, const char *>> buddies = {
        {"emailDescrLabel", "emailLineEdit"},
        {"confirmEmailDescrLabel", "confirmEmailLineEdit"},
        {"nameDescrLabel", "nameLineEdit"},
        {"ticketNumberLabel", "ticketNumberLineEdit"},
        {"subjectLabel", "subjectLineEdit"},
        {"descriptionLabel", "textEdit"},
        {"languageLabel", "languageComboBox"},
    };
    for (const auto &[label, field] : buddies)
        QCOMPARE(child<QLabel>(dialog, label)->buddy(), child(dialog, field));
    for (const char *name : {"logoArea", "screenshotArea", "emailLineEdit", "confirmEmailLineEdit",
                             "nameLineEdit", "ticketNumberLineEdit", "subjectLineEdit", "textEdit"})
        QVERIFY2(!child(dialog, name)->accessibleName().isEmpty(), name);
}

void tst_OnlineSupportDialog::destroyedWhileVisible()
{
    auto *dialog = new CzpOnlineSupportDialog;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *email = child<QLineEdit>(*dialog, "emailLineEdit");
    QCOMPARE(QApplication::focusWidget(), email);
    QTest::keyClicks(email, QStringLiteral("not an address"));
    delete dialog; // must not run a field check on the dying dialog
    QVERIFY(QApplication::topLevelWidgets().isEmpty()
            || !QApplication::activeWindow());
}

void tst_OnlineSupportDialog::statusLine()
{
    CzpOnlineSupportDialog dialog;
    auto *status = child<QStatusBar>(dialog, "statusBar");
    QVERIFY(status);
    QVERIFY(!status->isSizeGripEnabled());
    QCOMPARE(status->parentWidget(), &dialog);
}

void tst_OnlineSupportDialog::rejectedWays_data()
{
    QTest::addColumn<int>("way");
    QTest::addRow("Cancel button") << 0;
    QTest::addRow("Escape key") << 1;
    QTest::addRow("window close") << 2;
}

void tst_OnlineSupportDialog::rejectedWays()
{
    QFETCH(int, way);

    CzpOnlineSupportDialog dialog;
    whenModal([way](QDialog *modal) {
        switch (way) {
        case 0:
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(modal, Qt::Key_Escape);
            break;
        default:
            modal->close();
        }
    });
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(!dialog.isVisible());
}

void tst_OnlineSupportDialog::formGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");
    QTest::addColumn<QStringList>("boxItems"); // the items of a box layout in its cell

    QTest::addRow("languageLabel") << "languageLabel" << 1 << 0 << 1 << QStringList();
    QTest::addRow("languageComboBox") << "languageComboBox" << 1 << 1 << 1 << QStringList();
    QTest::addRow("emailDescrLabel") << "emailDescrLabel" << 2 << 0 << 1 << QStringList();
    QTest::addRow("horizontalLayout_4")
        << "horizontalLayout_4" << 2 << 1 << 1 << QStringList{"emailLabel", "emailLineEdit"};
    QTest::addRow("confirmEmailDescrLabel")
        << "confirmEmailDescrLabel" << 3 << 0 << 1 << QStringList();
    QTest::addRow("confirmEmailLineEdit") << "confirmEmailLineEdit" << 3 << 1 << 1 << QStringList();
    QTest::addRow("nameDescrLabel") << "nameDescrLabel" << 4 << 0 << 1 << QStringList();
    QTest::addRow("horizontalLayout_5")
        << "horizontalLayout_5" << 4 << 1 << 1 << QStringList{"nameLabel", "nameLineEdit"};
    QTest::addRow("screenshotComboBox") << "screenshotComboBox" << 5 << 0 << 1 << QStringList();
    QTest::addRow("screenshotArea") << "screenshotArea" << 5 << 1 << 1 << QStringList();
    QTest::addRow("ticketNumberLabel") << "ticketNumberLabel" << 6 << 0 << 1 << QStringList();
    QTest::addRow("ticketNumberLineEdit") << "ticketNumberLineEdit" << 6 << 1 << 1 << QStringList();
    QTest::addRow("subjectLabel") << "subjectLabel" << 7 << 0 << 1 << QStringList();
    QTest::addRow("subjectLineEdit") << "subjectLineEdit" << 7 << 1 << 1 << QStringList();
    QTest::addRow("descriptionLabel") << "descriptionLabel" << 8 << 0 << 1 << QStringList();
    QTest::addRow("textEdit") << "textEdit" << 10 << 0 << 2 << QStringList();
}

namespace {
QString itemName(QLayoutItem *item)
{
    if (item->widget())
        return item->widget()->objectName();
    if (item->layout())
        return item->layout()->objectName();
    return QStringLiteral("(spacer)");
}
} // namespace

// Each widget of the form's grid in its cell; the grid holds the sixteen cells and nothing else
// (rows 0 and 9 stay empty).
void tst_OnlineSupportDialog::formGrid()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columnSpan);
    QFETCH(QStringList, boxItems);

    CzpOnlineSupportDialog dialog;
    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QCOMPARE(grid->parentWidget(), child(dialog, "descriptionWidget"));
    QCOMPARE(grid->count(), 16);

    int found = -1;
    for (int index = 0; index < grid->count(); ++index) {
        if (itemName(grid->itemAt(index)) == name) {
            QVERIFY2(found < 0, "in two cells");
            found = index;
        }
    }
    QVERIFY2(found >= 0, "not in the grid");
    int actualRow = -1;
    int actualColumn = -1;
    int rowSpan = 0;
    int actualColumnSpan = 0;
    grid->getItemPosition(found, &actualRow, &actualColumn, &rowSpan, &actualColumnSpan);
    QCOMPARE(actualRow, row);
    QCOMPARE(actualColumn, column);
    QCOMPARE(rowSpan, 1);
    QCOMPARE(actualColumnSpan, columnSpan);

    if (QLayout *box = grid->itemAt(found)->layout()) {
        QStringList items;
        for (int index = 0; index < box->count(); ++index)
            items.append(itemName(box->itemAt(index)));
        QCOMPARE(items, boxItems);
    } else {
        QVERIFY(boxItems.isEmpty());
    }
}

void tst_OnlineSupportDialog::footerOrder()
{
    CzpOnlineSupportDialog dialog;
    auto *footer = dialog.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_2"));
    QVERIFY(footer);
    QCOMPARE(footer->parentWidget(), child(dialog, "footerWidget"));

    QStringList items;
    for (int index = 0; index < footer->count(); ++index)
        items.append(itemName(footer->itemAt(index)));
    QCOMPARE(items,
             (QStringList{"resetPrefsButton", "(spacer)", "cancelButton", "sendRequestButton"}));
    // The spacer is what pushes "Cancel" and "Send request" to the right.
    QCOMPARE(footer->itemAt(1)->spacerItem()->sizePolicy().horizontalPolicy(),
             QSizePolicy::Expanding);

    // And so they stand on the screen, left to right.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int reset = child(dialog, "resetPrefsButton")->geometry().right();
    const int cancel = child(dialog, "cancelButton")->geometry().left();
    QVERIFY(reset < cancel);
    QVERIFY(child(dialog, "cancelButton")->geometry().right()
            < child(dialog, "sendRequestButton")->geometry().left());
    dialog.close();
}

QTEST_MAIN(tst_OnlineSupportDialog)
#include "tst_onlinesupportdialog.moc"
