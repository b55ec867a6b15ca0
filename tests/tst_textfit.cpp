// German and French run longer than English: in every language the dialog offers, no caption,
// button, radio button or combo box entry of the support dialog or the reset dialog may be cut
// off, at the support dialog's opening size and at its minimum size.

#include "prefsreset/czpprefsdeletedialog.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "widgets/zpdesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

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
            for (int i = 0; i < combo->count(); ++i) {
                int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
                if (!combo->itemIcon(i).isNull())
                    needed += combo->iconSize().width() + 4;
                if (field.width() < needed)
                    problems << describe(
                        combo, combo->itemText(i), field.size(), QSize(needed, field.height()));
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
    // The language entries chosen one after the other; the last one is checked.
    QTest::addColumn<QList<int>>("choices");
    QTest::addRow("English") << QList<int>{};
    QTest::addRow("German") << QList<int>{1};
    QTest::addRow("French") << QList<int>{2};
    QTest::addRow("Spanish") << QList<int>{3};
    // Switching back refills the screenshot choice in English after the first show.
    QTest::addRow("English after German") << QList<int>{1, 0};
}

void tst_TextFit::supportDialog()
{
    QFETCH(QList<int>, choices);
    const int entry = choices.isEmpty() ? 0 : choices.constLast();

    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize openingSize = dialog.size();

    auto *languages = dialog.findChild<QComboBox *>(QStringLiteral("languageComboBox"));
    QVERIFY(languages);
    for (int choice : choices) {
        languages->setCurrentIndex(choice);
        settle(&dialog);
    }
    QCOMPARE(dialog.size(), openingSize);

    // The language must really be in force, or the check below proves nothing.
    const auto *sendButton
        = dialog.findChild<QAbstractButton *>(QStringLiteral("sendRequestButton"));
    QVERIFY(sendButton);
    QCOMPARE(sendButton->text() == QLatin1String("Send request"), entry == 0);

    QStringList problems;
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
    QTest::addColumn<int>("entry");
    QTest::addRow("English") << 0;
    QTest::addRow("German") << 1;
    QTest::addRow("French") << 2;
    QTest::addRow("Spanish") << 3;
}

void tst_TextFit::resetDialog()
{
    QFETCH(int, entry);
    static const QLocale::Country countries[]
        = {QLocale::UnitedStates, QLocale::Germany, QLocale::France, QLocale::Spain};
    CzpApplicationSetup::translateQApp(countries[entry]);

    CzpPrefsDeleteDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    settle(&dialog);
    QCOMPARE(dialog.width(), 406);
    QVERIFY(dialog.height() >= 249);

    const auto *continueButton
        = dialog.findChild<QAbstractButton *>(QStringLiteral("continuePushButton"));
    QVERIFY(continueButton);
    QCOMPARE(continueButton->text() == QLatin1String("Continue"), entry == 0);

    const QStringList problems = cutOffTexts(&dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
