// What a screen reader is told about the support dialog, read from the accessibility interfaces
// that the toolkit hands to it: the lists' captions with their chosen entries, the window's
// description, and the messages told once as they come (CzpAnnouncer: the milestones of a send,
// the status line's messages, the notice). tests/screenreader/check_orca_walk.py hears the same
// through Orca itself.

#include "form/zpinputvalidation.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "widgets/czpannouncer.h"
#include "widgets/czpstatusbar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextEdit>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <private/qguiapplication_p.h>

namespace {

// The notifications that appeared, in order: what Orca speaks. Each with the id of its
// interface, to read it again later.
struct SzpTold
{
    QString words;
    QAccessible::Id id;
};
QList<SzpTold> g_told;

void recordAccessibilityEvent(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (iface && iface->role() == QAccessible::Notification)
        g_told.append({iface->text(QAccessible::Name), QAccessible::uniqueId(iface)});
}

QStringList toldWords()
{
    QStringList words;
    for (const SzpTold &told : g_told)
        words.append(told.words);
    return words;
}

template<typename T = QWidget>
T *child(const QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

QString uiText(const char *source)
{
    return QCoreApplication::translate("CzpOnlineSupportWidget", source);
}

QString dialogText(const char *source)
{
    return QCoreApplication::translate("CzpOnlineSupportDialog", source);
}

// The caption a screen reader reads a widget by: the first label tied to it.
QAccessibleInterface *captionOf(QWidget *widget)
{
    const auto labels
        = QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first;
}

// The language list's entry of a country.
int languageEntry(const QComboBox *list, QLocale::Country country)
{
    return list->findData(int(country));
}

} // namespace

class tst_ScreenReader final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_ScreenReader(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void announcementsKeepTheirWords();
    void statusLineTellsNewMessagesOnce_data();
    void statusLineTellsNewMessagesOnce();
    void listsAreReadWithTheirEntry_data();
    void listsAreReadWithTheirEntry();
    void windowDescribedByItsPurpose();
    void sendMilestonesToldOnce();
    void noticeToldOnce();

private:
    QAccessible::UpdateHandler m_bridge = nullptr;
};

void tst_ScreenReader::initTestCase()
{
    createPki();
    // As with a screen reader listening: the platform's accessibility is active, and its
    // events go to the record instead of a bridge.
    m_bridge = QAccessible::installUpdateHandler(recordAccessibilityEvent);
    QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void tst_ScreenReader::init()
{
    startServer();
    writeLog("a line of the log\n");
    g_told.clear();
}

void tst_ScreenReader::cleanup()
{
    closeDialogAndServer();
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
    QGuiApplication::clipboard()->clear();
}

void tst_ScreenReader::cleanupTestCase()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(m_bridge);
}

// Each message is an object of its own, a notification of the application: a message told
// right after another is still read with its own words, and no window's name comes first.
void tst_ScreenReader::announcementsKeepTheirWords()
{
    CzpAnnouncer announcer;
    announcer.announce(QStringLiteral("Packing 1 of 3 files"));
    announcer.announce(QString());
    announcer.announce(QStringLiteral("Sent; waiting for the answer ..."));
    QCOMPARE(toldWords(),
             QStringList({QStringLiteral("Packing 1 of 3 files"),
                          QStringLiteral("Sent; waiting for the answer ...")}));

    QAccessibleInterface *first = QAccessible::accessibleInterface(g_told.first().id);
    QVERIFY(first);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Packing 1 of 3 files"));
    QCOMPARE(first->role(), QAccessible::Notification);
    QVERIFY(first->parent());
    QCOMPARE(first->parent()->role(), QAccessible::Application);
    QCOMPARE(first->childCount(), 0);
}

void tst_ScreenReader::statusLineTellsNewMessagesOnce_data()
{
    // Steps: "show:<text>", "quiet:<text>", "announce:<text>", "clear".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("shown"); // the line's message at the end

    QTest::newRow("a message") << QStringList{QStringLiteral("show:Copied")}
                               << QStringList{QStringLiteral("Copied")} << QStringLiteral("Copied");
    QTest::newRow("the same again")
        << QStringList{QStringLiteral("show:Sending"), QStringLiteral("show:Sending")}
        << QStringList{QStringLiteral("Sending")} << QStringLiteral("Sending");
    QTest::newRow("one after another")
        << QStringList{QStringLiteral("show:Sending"), QStringLiteral("show:Stopping")}
        << QStringList{QStringLiteral("Sending"), QStringLiteral("Stopping")}
        << QStringLiteral("Stopping");
    QTest::newRow("quiet figures after a milestone")
        << QStringList{QStringLiteral("show:Packing 0 of 9"),
                       QStringLiteral("quiet:Packing 1 of 9"),
                       QStringLiteral("quiet:Packing 2 of 9")}
        << QStringList{QStringLiteral("Packing 0 of 9")} << QStringLiteral("Packing 2 of 9");
    QTest::newRow("emptied") << QStringList{QStringLiteral("show:Copied"), QStringLiteral("clear")}
                             << QStringList{QStringLiteral("Copied")} << QString();
    QTest::newRow("told, not shown")
        << QStringList{QStringLiteral("quiet:Sent; waiting for the answer: 0:00"),
                       QStringLiteral("announce:Sent; waiting for the answer ...")}
        << QStringList{QStringLiteral("Sent; waiting for the answer ...")}
        << QStringLiteral("Sent; waiting for the answer: 0:00");
}

void tst_ScreenReader::statusLineTellsNewMessagesOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);
    QFETCH(QString, shown);

    CzpStatusBar line;
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&line));
    g_told.clear();
    for (const QString &step : steps) {
        const QString text = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("show:")))
            line.showMessage(text);
        else if (step.startsWith(QLatin1String("quiet:")))
            line.showQuietly(text);
        else if (step.startsWith(QLatin1String("announce:")))
            line.announce(text);
        else
            line.clearMessage();
        // Painted in between, as on the screen: a paint tells nothing.
        line.repaint();
    }
    QCOMPARE(toldWords(), told);
    QCOMPARE(line.currentMessage(), shown);
}

void tst_ScreenReader::listsAreReadWithTheirEntry_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("context"); // of the caption's text in the catalogues
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<bool>("captionShown");

    QTest::newRow("language") << QStringLiteral("languageComboBox")
                              << QByteArray("CzpOnlineSupportWidget")
                              << QByteArray("Language selection:") << true;
    // It stands in the captions' column: its caption is for screen readers only.
    QTest::newRow("screenshot") << QStringLiteral("screenshotComboBox")
                                << QByteArray("CzpOnlineSupportDialog") << QByteArray("Screenshot:")
                                << false;
}

// On Linux the toolkit names a list by its entry, and a screen reader reads a list with a
// caption by the caption alone: the caption carries the entry, for every choice and in every
// language.
void tst_ScreenReader::listsAreReadWithTheirEntry()
{
    QFETCH(QString, list);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, caption);
    QFETCH(bool, captionShown);

    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *combo = dialog->findChild<QComboBox *>(list);
    QVERIFY(combo);
    QAccessibleInterface *captionIface = captionOf(combo);
    QVERIFY2(captionIface, "the list has no caption");
    auto *label = qobject_cast<QLabel *>(captionIface->object());
    QVERIFY(label);
    QCOMPARE(label->buddy(), combo);
    QCOMPARE(label->isVisible(), captionShown);

    // The caption's words as the language in force has them, then the entry as the list shows
    // it.
    const auto expected = [&] {
        return QCoreApplication::translate(context.constData(), caption.constData()).trimmed()
               + QLatin1Char(' ') + combo->currentText();
    };
    QVERIFY(!combo->currentText().isEmpty());
    QCOMPARE(captionIface->text(QAccessible::Name), expected());

    // Another choice (for the language list, another language).
    combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(captionIface->text(QAccessible::Name), expected());

    // German: the caption and the list's entries in it.
    auto *languages = child<QComboBox>(dialog, "languageComboBox");
    const int german = languageEntry(languages, QLocale::Germany);
    QVERIFY(german >= 0);
    languages->setCurrentIndex(german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(uiText("Language selection:") != QLatin1String("Language selection:"));
    QCOMPARE(captionIface->text(QAccessible::Name), expected());
}

// The window tells what it is for; the description's count belongs to the description, and
// is no loose text that a screen reader would take for the window's description.
void tst_ScreenReader::windowDescribedByItsPurpose()
{
    SzpTypedForm form;
    form.ticket.clear();
    form.problem = QStringLiteral("Too short.");
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    auto *count = child<QLabel>(dialog, "descriptionCountLabel");
    QVERIFY(count);
    QVERIFY(count->isVisible());
    const QString description
        = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Description);
    QVERIFY(description.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 5);
    QVERIFY2(!description.contains(QRegularExpression(QStringLiteral("\\d"))),
             qPrintable(description));

    auto *problem = child<QTextEdit>(dialog, "textEdit");
    const auto tied
        = QAccessible::queryAccessibleInterface(count)->relations(QAccessible::Labelled);
    QCOMPARE(tied.size(), 1);
    QCOMPARE(tied.first().first->object(), problem);
    // The description keeps its caption as its name.
    QAccessibleInterface *caption = captionOf(problem);
    QVERIFY(caption);
    QCOMPARE(caption->object(), child<QLabel>(dialog, "descriptionLabel"));
    QCOMPARE(QAccessible::queryAccessibleInterface(problem)->text(QAccessible::Name),
             dialogText("Problem description"));
}

// A send tells its milestones once each: the start, the packing's first line, the request sent
// and its answer awaited. Neither the figures that follow nor the seconds of the wait are told,
// and the box that ends the send speaks for itself.
void tst_ScreenReader::sendMilestonesToldOnce()
{
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_server->setHoldReplies(true);
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    g_told.clear();

    zpSendButton(dialog)->click();
    const QString waiting = dialogText("Sent; waiting for the answer: %1");
    auto *line = qobject_cast<CzpStatusBar *>(dialog->findChild<QStatusBar *>());
    QVERIFY(line);
    // Two ticks of the wait's clock on the line.
    QTRY_COMPARE_WITH_TIMEOUT(
        line->currentMessage(), waiting.arg(QStringLiteral("0:02")), zptest::networkTimeout);
    const QStringList told = toldWords();
    QCOMPARE(told.size(), 3);
    QCOMPARE(told.at(0), dialogText("Sending support request ..."));
    const QRegularExpression packing(
        QStringLiteral("^Packing \\d+ of \\d+ files( \\(.* written\\)|: compressing .*)$"));
    QVERIFY2(packing.match(told.at(1)).hasMatch(), qPrintable(told.at(1)));
    QCOMPARE(told.at(2), dialogText("Sent; waiting for the answer ..."));

    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    QVERIFY(answerer.boxes.first().title.endsWith(zptest::successTitle));
    QCOMPARE(toldWords(), told);
}

// A result kept above the status line is told as it comes, and not again when the language
// changes and it is shown in the new one.
void tst_ScreenReader::noticeToldOnce()
{
    SzpTypedForm form;
    form.problem.clear();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *description = child<QTextEdit>(dialog, "textEdit");
    description->setPlainText(QString(zpMaximumDescriptionLength, u'x'));
    description->moveCursor(QTextCursor::End);
    g_told.clear();
    QTest::keyClick(description, Qt::Key_Y);
    const QString cut = dialog->noticeText();
    QVERIFY(!cut.isEmpty());
    QCOMPARE(toldWords(), QStringList{cut});

    auto *languages = child<QComboBox>(dialog, "languageComboBox");
    languages->setCurrentIndex(languageEntry(languages, QLocale::Germany));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(dialog->noticeText() != cut);
    QCOMPARE(toldWords(), QStringList{cut});
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_ScreenReader)

#include "tst_screenreader.moc"
