// The support dialog's status line: every message it shows, each with its own display time,
// brought about the way the user does (a field left, a file dropped, the screenshot area
// clicked or hovered, "Send request", "Reset preferences") or, for the missing start-up
// screenshot, on a screen without pixels.

#include "base/czpapplication.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zpscreenprobe.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "widgets/czpdroppableiconarea.h"
#include "widgets/czpstatusbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDropEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

enum class EzpTrigger {
    NoStartupScreenshot,
    InvalidEmail,
    InvalidConfirmation,
    DifferentConfirmation,
    EmptySubject,
    InvalidTicket,
    Send,
    ResetPreferences,
    ResetNothing,
    ClickWithScreenshot,
    HoverOverScreenshot,
    UnreadableDrop,
    PictureDrop,
    RefusedFileType,
};

// The time QStatusBar runs for its current message: it keeps one timer of its own for a
// message with a time and none for a message shown until replaced. Waiting the times out for
// real would hold the suite up for a minute; the timer is where they end up. -1 when more
// than one runs, which the status bar never does by itself.
int displayTime(const QStatusBar *statusBar)
{
    int time = 0;
    int running = 0;
    const QList<QTimer *> timers = statusBar->findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
    for (const QTimer *timer : timers) {
        if (timer->isActive()) {
            time = timer->interval();
            ++running;
        }
    }
    return running > 1 ? -1 : time;
}

QStatusBar *statusBarOf(const QWidget *dialog)
{
    return dialog->findChild<QStatusBar *>(QStringLiteral("statusBar"));
}

template<typename T = QWidget>
T *child(const QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

// Child side: the dialog built on a screen without pixels, where the start-up grab gives a null
// picture as a failed grab does.
int runNoGrabProbe()
{
    CzpApplicationSetup::setupQApp();
    CzpOnlineSupportDialog dialog;
    const QStatusBar *statusBar = statusBarOf(&dialog);
    zpscreenprobe::printResult(QJsonObject{
        {QStringLiteral("message"), statusBar->currentMessage()},
        {QStringLiteral("time"), displayTime(statusBar)},
        {QStringLiteral("notice"), dialog.noticeText()},
    });
    return 0;
}

// Drags the file onto the screenshot area and drops it there.
void dropFile(QWidget *area, const QString &path)
{
    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &drop);
}

QString supportedTypes()
{
    QStringList suffixes;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        suffixes.append(QString::fromUtf8(format).toLower());
    return suffixes.join(QStringLiteral(", "));
}

} // namespace

Q_DECLARE_METATYPE(EzpTrigger)

// Stands in for the desktop's image viewer, so that no real one opens.
class ViewerStandIn final : public QObject
{
    Q_OBJECT

public:
    int opened = 0;

public Q_SLOTS:
    void open(const QUrl &) { ++opened; }
};

class tst_StatusLine final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_StatusLine(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void displayTimes_data();
    void displayTimes();
    void sendingMessageWhole_data();
    void sendingMessageWhole();
    void longMessageReadable();
    void messageRepaintedWhole_data();
    void messageRepaintedWhole();

private:
    QTemporaryDir m_files; // the user's own files
    ViewerStandIn m_viewer;
};

void tst_StatusLine::initTestCase()
{
    createPki();
    QVERIFY(m_files.isValid());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
}

void tst_StatusLine::init()
{
    startServer();
    writeLog("a line of the log\n");
}

void tst_StatusLine::cleanup()
{
    closeDialogAndServer();
}

void tst_StatusLine::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void tst_StatusLine::displayTimes_data()
{
    QTest::addColumn<EzpTrigger>("trigger");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("time");

    // kept: not a timed message at all, but words that stay until the user's next action,
    // above the status line or under their field.
    const int kept = -1;
    QTest::addRow("no start-up screenshot")
        << EzpTrigger::NoStartupScreenshot << "Could not take application screenshot" << kept;
    QTest::addRow("e-mail not valid")
        << EzpTrigger::InvalidEmail << "The email address is not valid!" << kept;
    QTest::addRow("confirmation not valid")
        << EzpTrigger::InvalidConfirmation << "The confirmed email address is not valid!" << kept;
    QTest::addRow("confirmation differs")
        << EzpTrigger::DifferentConfirmation << "Email address and confirmed email address differ!"
        << kept;
    QTest::addRow("subject empty") << EzpTrigger::EmptySubject << "The subject is empty!" << kept;
    QTest::addRow("ticket not valid")
        << EzpTrigger::InvalidTicket << "The ticket number is not valid!" << kept;
    QTest::addRow("sending") << EzpTrigger::Send << "Sending support request ..." << 5000;
    // "Continue" with the reset dialog's preset choice, the Zephane preferences.
    QTest::addRow("reset result") << EzpTrigger::ResetPreferences
                                  << "Zephane preferences were deleted." << kept;
    QTest::addRow("reset with nothing to delete")
        << EzpTrigger::ResetNothing << "No preferences were found; nothing was deleted." << kept;
    QTest::addRow("viewer opens soon")
        << EzpTrigger::ClickWithScreenshot << "Image will be shown soon in image viewer" << 2500;
    QTest::addRow("hover hint") << EzpTrigger::HoverOverScreenshot
                                << "Click the screenshot to black out parts of it." << 2500;
    QTest::addRow("unreadable drop")
        << EzpTrigger::UnreadableDrop << "Could not read dropped image file" << kept;
    QTest::addRow("picture dropped")
        << EzpTrigger::PictureDrop << "Own screenshot image file dropped" << 2500;
    QTest::addRow("file type refused")
        << EzpTrigger::RefusedFileType
        << QStringLiteral("File type txt is not supported. Use only: ") + supportedTypes() << kept;
}

void tst_StatusLine::displayTimes()
{
    QFETCH(EzpTrigger, trigger);
    QFETCH(QString, message);
    QFETCH(int, time);

    if (trigger == EzpTrigger::NoStartupScreenshot) {
        const QJsonObject result = zpscreenprobe::run(
            QStringLiteral("noGrab"),
            QJsonArray{zpscreenprobe::screen(QStringLiteral("blank"), 0, 0, 0, 0, 1.0)});
        QVERIFY2(!result.contains(QStringLiteral("probeError")),
                 qPrintable(result.value(QStringLiteral("probeError")).toString()));
        QCOMPARE(result.value(QStringLiteral("notice")).toString(), message);
        QCOMPARE(result.value(QStringLiteral("message")).toString(), QString());
        return;
    }

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_server->setHoldReplies(true);
    CzpOnlineSupportDialog *dialog = openDialog();
    QStatusBar *statusBar = statusBarOf(dialog);
    // A message of the opening (the hint after a language change, say) must not be taken for
    // the one under test; its timer goes with the next round of deferred deletions.
    statusBar->clearMessage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(displayTime(statusBar), 0);

    auto *screenshotChoice = child<QComboBox>(dialog, "screenshotComboBox");
    auto *area = child<QToolButton>(dialog, "screenshotArea");
    const auto leaveField = [dialog](const char *name, const QString &text) {
        auto *field = child<QLineEdit>(dialog, name);
        field->setText(text);
        QMetaObject::invokeMethod(field, "editingFinished");
    };
    const auto chooseScreenshot = [&](int type) {
        screenshotChoice->setCurrentIndex(screenshotChoice->findData(type));
        QCOMPARE(screenshotChoice->currentData().toInt(), type);
    };

    switch (trigger) {
    case EzpTrigger::NoStartupScreenshot:
        break;
    case EzpTrigger::InvalidEmail:
        leaveField("emailLineEdit", QStringLiteral("not an address"));
        break;
    case EzpTrigger::InvalidConfirmation:
        leaveField("confirmEmailLineEdit", QStringLiteral("not an address"));
        break;
    case EzpTrigger::DifferentConfirmation:
        leaveField("confirmEmailLineEdit", QStringLiteral("someone.else@example.com"));
        break;
    case EzpTrigger::EmptySubject:
        leaveField("subjectLineEdit", QString());
        break;
    case EzpTrigger::InvalidTicket:
        leaveField("ticketNumberLineEdit", QStringLiteral("no number"));
        break;
    case EzpTrigger::Send:
        zpSendButton(dialog)->click();
        break;
    case EzpTrigger::ResetPreferences:
    case EzpTrigger::ResetNothing: {
        const QString prefs = m_home + QStringLiteral("/data/Halvern Rarodav/Zephane 9/Prefs");
        if (trigger == EzpTrigger::ResetPreferences) {
            QVERIFY(QDir().mkpath(prefs));
            QFile file(prefs + QStringLiteral("/Scanner.xml"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<prefs/>");
        } else {
            QVERIFY(QDir(prefs).removeRecursively());
        }
        // The reset dialog runs its own loop; its "Continue" is pressed once it is up.
        bool answered = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (answered || !modal || modal == dialog)
                return;
            if (auto *button
                = modal->findChild<QPushButton *>(QStringLiteral("continuePushButton"))) {
                answered = true;
                button->click();
            }
        });
        poll.start(20);
        child<QPushButton>(dialog, "resetPrefsButton")->click();
        QVERIFY(answered);
        break;
    }
    case EzpTrigger::ClickWithScreenshot:
        chooseScreenshot(1);
        QVERIFY(zpViewScreenshot(area));
        QTRY_COMPARE(m_viewer.opened, 1);
        m_viewer.opened = 0;
        break;
    case EzpTrigger::HoverOverScreenshot: {
        chooseScreenshot(1);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(area, &enter);
        break;
    }
    case EzpTrigger::UnreadableDrop: {
        const QString path = m_files.filePath(QStringLiteral("broken.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        dropFile(area, path);
        break;
    }
    case EzpTrigger::PictureDrop: {
        const QString path = m_files.filePath(QStringLiteral("picture.png"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path, "PNG"));
        dropFile(area, path);
        break;
    }
    case EzpTrigger::RefusedFileType: {
        const QString path = m_files.filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text");
        file.close();
        dropFile(area, path);
        break;
    }
    }

    QVERIFY(answerer.boxes.isEmpty());
    if (time >= 0) {
        QCOMPARE(statusBar->currentMessage(), message);
        QCOMPARE(displayTime(statusBar), time);
        return;
    }
    // Kept words stay past any display time, and the status line stays free for what happens.
    QTest::qWait(5500);
    QStringList shown;
    if (!zpNoticeText(dialog).isEmpty())
        shown.append(zpNoticeText(dialog));
    shown += zpFieldNotes(dialog);
    QCOMPARE(shown, QStringList{message});
}

void tst_StatusLine::sendingMessageWhole_data()
{
    QTest::addColumn<int>("country");
    for (const QLocale::Country country : zptest::catalogueCountries)
        QTest::addRow("%s", qPrintable(QLocale::territoryToString(country))) << int(country);
}

// While a request is sent, its message is there in full beside the progress, in every
// language the tool has a catalogue for; the links make room for both.
void tst_StatusLine::sendingMessageWhole()
{
    QFETCH(int, country);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_server->setHoldReplies(true);
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    CzpApplicationSetup::translateQApp(QLocale::Country(country));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // A change of language empties the subject.
    child<QLineEdit>(dialog, "subjectLineEdit")->setText(SzpTypedForm().subject);

    zpSendButton(dialog)->click();
    auto *statusBar = qobject_cast<CzpStatusBar *>(statusBarOf(dialog));
    QVERIFY(statusBar);
    auto *progress = dialog->findChild<QProgressBar *>(QStringLiteral("uploadProgressBar"));
    QVERIFY(progress);
    QTRY_VERIFY(progress->isVisible());
    const QString message
        = QCoreApplication::translate("CzpOnlineSupportDialog", "Sending support request ...");
    QCOMPARE(statusBar->currentMessage(), message);
    QCoreApplication::processEvents();
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("requestLinksWidget"))->isHidden());
    // Measured against the room the line leaves it beside the progress.
    const int room = progress->geometry().left() - 8;
    QVERIFY2(statusBar->fontMetrics().horizontalAdvance(message) <= room,
             qPrintable(QStringLiteral("%1 px for %2 px")
                            .arg(room)
                            .arg(statusBar->fontMetrics().horizontalAdvance(message))));
    QCOMPARE(statusBar->shownMessage(), message);

    // So are the packing's progress and its stop, with the longest figures they tell, and the
    // wait for the answer with the time waited, once the request has gone out.
    const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
    const QString largest
        = locale.formattedDataSize(qint64(999) << 20, 0, QLocale::DataSizeTraditionalFormat);
    const QStringList packingLines = {
        QCoreApplication::translate("CzpOnlineSupportDialog",
                                    "Packing %1 of %2 files (%3 of about %4 written)")
            .arg(locale.toString(888), locale.toString(888), largest, largest),
        QCoreApplication::translate("CzpOnlineSupportDialog",
                                    "Packing %1 of %2 files: compressing %3 (%4)")
            .arg(
                locale.toString(888), locale.toString(888), QStringLiteral("LogFile.txt"), largest),
        QCoreApplication::translate("CzpOnlineSupportDialog",
                                    "Stopping after the current file, %1…")
            .arg(largest),
    };
    for (const QString &packing : packingLines) {
        QVERIFY2(statusBar->fontMetrics().horizontalAdvance(packing) <= room,
                 qPrintable(QStringLiteral("%1: %2 px for %3 px")
                                .arg(packing)
                                .arg(statusBar->fontMetrics().horizontalAdvance(packing))
                                .arg(room)));
    }
    const QString waiting
        = QCoreApplication::translate("CzpOnlineSupportDialog", "Sent; waiting for the answer: %1");
    QTRY_VERIFY_WITH_TIMEOUT(statusBar->currentMessage().startsWith(waiting.arg(QString()))
                                 && statusBar->currentMessage() != waiting.arg(QString()),
                             zptest::networkTimeout);
    QCOMPARE(statusBar->shownMessage(), statusBar->currentMessage());
    const QString longestWait = waiting.arg(QStringLiteral("10:00"));
    QVERIFY2(statusBar->fontMetrics().horizontalAdvance(longestWait) <= room,
             qPrintable(QStringLiteral("%1: %2 px for %3 px")
                            .arg(longestWait)
                            .arg(statusBar->fontMetrics().horizontalAdvance(longestWait))
                            .arg(room)));

    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
}

// A message longer than its line wraps onto more lines, the line growing while it is shown; one
// longer than three lines is shortened there, readable whole as the line's tool tip and
// accessible description; and the links stay where the keyboard reaches them.
void tst_StatusLine::longMessageReadable()
{
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *statusBar = qobject_cast<CzpStatusBar *>(statusBarOf(dialog));
    QVERIFY(statusBar);
    auto *area = child<CzpDroppableIconArea>(dialog, "screenshotArea");
    // A name that would be markup if it were read as such: the refusal stands whole above the
    // status line, as plain text.
    Q_EMIT area->signalFileTypeNotSupported(
        QStringLiteral("<b>txt</b>"), supportedTypes(), QStringLiteral("<b>notes</b>.txt"));
    const QString message = zpNoticeText(dialog);
    QVERIFY(message.startsWith(QStringLiteral("File type <b>txt</b> is not supported.")));
    QCOMPARE(child<QLabel>(dialog, "noticeLabel")->textFormat(), Qt::PlainText);
    QVERIFY(child<QLabel>(dialog, "noticeLabel")->wordWrap());

    // The status line itself wraps what does not fit on one line.
    const int oneLine = statusBar->height();
    statusBar->showMessage(message);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    statusBar->repaint();
    QCOMPARE(statusBar->shownMessage(), message);
    QVERIFY(statusBar->shownLines().size() > 1);
    QVERIFY(statusBar->height() > oneLine);
    QVERIFY(statusBar->toolTip().isEmpty());

    // And shortens what does not fit on three.
    const QString longer = message + QLatin1Char(' ') + message + QLatin1Char(' ') + message;
    statusBar->showMessage(longer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    statusBar->repaint();
    const QString shown = statusBar->shownMessage();
    QVERIFY2(shown != longer && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QCOMPARE(statusBar->shownLines().size(), CzpStatusBar::maximumLines);
    for (const QString &line : statusBar->shownLines())
        QVERIFY(statusBar->fontMetrics().horizontalAdvance(line.trimmed()) < statusBar->width());
    QCOMPARE(statusBar->accessibleDescription(), longer);
    QVERIFY2(statusBar->toolTip().contains(longer.toHtmlEscaped()),
             qPrintable(statusBar->toolTip()));

    QWidget *links = dialog->findChild<QWidget *>(QStringLiteral("requestLinksWidget"));
    QVERIFY(links->isVisible());
    auto *previewLink = child<QPushButton>(dialog, "previewRequestButton");
    child<QWidget>(dialog, "textEdit")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), previewLink);
    QCOMPARE(statusBar->currentMessage(), longer);

    // Back to one line once the message has gone.
    statusBar->clearMessage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(statusBar->height(), oneLine);
}

void tst_StatusLine::messageRepaintedWhole_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addRow("first message") << QString() << QStringLiteral("The subject is empty!");
    QTest::addRow("shorter message")
        << QStringLiteral("Will this message be shortened? Wait and see what follows: "
                          "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")
        << QStringLiteral("Text copied");
    QTest::addRow("cleared") << QStringLiteral("The subject is empty!") << QString();
}

// When the message changes the line repaints only the part where the toolkit keeps messages:
// what is on the screen then must be what a repaint of the whole line shows.
void tst_StatusLine::messageRepaintedWhole()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QStatusBar *statusBar = statusBarOf(dialog);
    const auto onScreen = [dialog, statusBar] {
        QCoreApplication::processEvents();
        const QRect area(statusBar->mapTo(dialog, QPoint(0, 0)), statusBar->size());
        return dialog->screen()
            ->grabWindow(dialog->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    };

    statusBar->showMessage(before);
    statusBar->repaint();
    QVERIFY(!onScreen().isNull());
    statusBar->showMessage(after);
    const QImage changed = onScreen();
    statusBar->repaint();
    const QImage whole = onScreen();
    QCOMPARE(changed.size(), whole.size());
    QVERIFY(changed == whole);
}

namespace {
// A child asked for the probe runs it instead of the tests.
int runRequestedProbe()
{
    return zpscreenprobe::requestedProbe() == QLatin1String("noGrab") ? runNoGrabProbe() : -1;
}
} // namespace

// The sending archives the fake home's files, the reset looks for preferences there.
ZP_TEST_MAIN_IN_FAKE_HOME_WITH_STEPS(tst_StatusLine, nullptr, runRequestedProbe)

#include "tst_statusline.moc"
