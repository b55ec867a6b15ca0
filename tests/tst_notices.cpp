// What the dialog tells the user and how long it stays: the notice above the status line until
// the next action (a restored draft, a saved request, a reset, a stopped send, a failed grab, a
// cut description) and in the language chosen, the reasons under the checked fields until they
// are mended, the count of the description, alerts that belong to the dialog, the empty
// screenshot area as the way to a picture file, a picture pasted into a text field, the
// picture's sentence after a restart, and what the certificate question and a failed send
// advise.

#include "base/czpapplication.h"
#include "form/zpdraftstore.h"
#include "form/zpinputvalidation.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "support/czpscreenshotcoverdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpscreenprobe.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "widgets/czpdroppableiconarea.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Longer than any time-out a notice or a note might have been given.
constexpr int readingTime = 7000;

const QString emptyAreaWays
    = QStringLiteral("Click to choose a picture file, or drop or paste a picture here (Ctrl+V).");
const QString shownAreaWays
    = QStringLiteral("Click to black out parts of the screenshot or to open it in the image "
                     "viewer. Drop or paste a picture here (Ctrl+V) to use it instead.");
const QString validationTitle = QStringLiteral("Transfer data not valid");
const QString pastedMessage = QStringLiteral("Own screenshot image pasted");
const QString certificateAdvice
    = QStringLiteral("Compare this fingerprint with the one our support staff publish. Choose "
                     "\"Ignore error and transmit data.\" only when the two are the same. When "
                     "you cannot compare them, choose \"Abort\".");
const QString keptAdviceWithoutAddress
    = QStringLiteral("Your request is kept. Send it again later, or use \"Save request…\" and "
                     "send the saved file to our support staff the way you usually reach them.");
const QString keptAdviceWithAddress
    = QStringLiteral("Your request is kept. Send it again later, or use \"Save request…\" and "
                     "e-mail the saved file to our support staff at %1.");

// The screenshot choice's values.
constexpr int withoutScreenshot = 0;
constexpr int applicationScreenshot = 1;
constexpr int ownScreenshot = 2;

template<typename T = QWidget>
T *child(const QWidget *dialog, const QString &name)
{
    T *widget = dialog->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

QDateTime draftSaved()
{
    return QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
}

// A form that may be sent as it is: the ticket number spares the description.
SzpSupportForm draftForm()
{
    SzpSupportForm form;
    form.email = QStringLiteral("a@example.com");
    form.confirmEmail = form.email;
    form.name = QStringLiteral("A");
    form.ticket = QStringLiteral("1");
    form.subject = QStringLiteral("Scanner");
    form.problem = QStringLiteral("p");
    form.country = QLocale::UnitedStates;
    return form;
}

bool writeDraft()
{
    SzpDraft draft;
    draft.saved = draftSaved();
    draft.form = draftForm();
    return zpWriteDraft(draft, QByteArray(), QString());
}

QString restoredNotice(const QString &sentence, const QLocale &locale)
{
    return sentence.arg(locale.toString(draftSaved().toLocalTime(), QLocale::ShortFormat));
}

// Types as the keyboard does, a line break as Return.
void typeInto(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::keyClicks(field, QString(c));
    }
}

void replaceText(QLineEdit *field, const QString &text)
{
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

bool isMarked(const QWidget *field)
{
    return field->property("marked").toBool();
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Notes every modal window that opens while it lives and hands each one to action, once; without
// an action the window is closed. A window nobody expected never blocks the test.
class ModalWatch final
{
public:
    explicit ModalWatch(std::function<void(QWidget *)> action = nullptr)
        : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    // The object name of each window, or its class where it has none.
    QStringList opened;

private:
    void poll()
    {
        // The support dialog is modal itself; only the windows it opens are watched.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || qobject_cast<CzpOnlineSupportDialog *>(modal)
            || m_seen.contains(modal))
            return;
        m_seen.append(modal);
        opened.append(modal->objectName().isEmpty()
                          ? QString::fromLatin1(modal->metaObject()->className())
                          : modal->objectName());
        if (m_action)
            m_action(modal);
        if (modal->isVisible())
            modal->close();
    }

    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_seen;
};

// Child side: the dialog on a screen without pixels, whose grab fails. What its notice says at
// the start, in German, and after an edit of the form.
int runNoGrabProbe()
{
    if (zpscreenprobe::requestedProbe() != QLatin1String("noGrab"))
        return -1;
    CzpApplicationSetup::setupQApp();
    CzpOnlineSupportDialog dialog;
    QJsonObject result{{QStringLiteral("atStart"), dialog.noticeText()}};
    auto *languages = child<QComboBox>(&dialog, QStringLiteral("languageComboBox"));
    languages->setCurrentIndex(languages->findData(int(QLocale::Germany)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    result.insert(QStringLiteral("german"), dialog.noticeText());
    languages->setCurrentIndex(languages->findData(int(QLocale::UnitedStates)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    child<QLineEdit>(&dialog, QStringLiteral("subjectLineEdit"))->setText(QStringLiteral("S"));
    result.insert(QStringLiteral("afterEdit"), dialog.noticeText());
    zpscreenprobe::printResult(result);
    return 0;
}

} // namespace

// Stands in for the desktop's file manager and image viewer.
class DesktopStandIn final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

class tst_Notices final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_Notices(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void restoredNoticeStaysUntilTyping();
    void noticeEndsWithTheNextAction_data();
    void noticeEndsWithTheNextAction();
    void languageSwitchTranslatesTheNotice_data();
    void languageSwitchTranslatesTheNotice();
    void savedRequestNamesTheWholePath_data();
    void savedRequestNamesTheWholePath();
    void stoppedSendingIsTold();
    void failedScreenshotIsTold();
    void cutDescriptionIsTold_data();
    void cutDescriptionIsTold();

    void fieldNoteFollowsTheField_data();
    void fieldNoteFollowsTheField();
    void mendedAddressMendsTheConfirmation();
    void sendRequestLeavesTheNotes_data();
    void sendRequestLeavesTheNotes();
    void fieldNotesFollowTheLanguage();

    void descriptionCount_data();
    void descriptionCount();

    void alertsBelongToTheDialog_data();
    void alertsBelongToTheDialog();

    void clickOnTheScreenshotArea_data();
    void clickOnTheScreenshotArea();

    void pasteIntoTextFields_data();
    void pasteIntoTextFields();
    void contextMenuOffersThePicture_data();
    void contextMenuOffersThePicture();

    void pictureSentenceAfterRestart_data();
    void pictureSentenceAfterRestart();

    void certificateQuestionAdvises();
    void failureAlertNamesTheSupportAddress_data();
    void failureAlertNamesTheSupportAddress();

private:
    // A dialog as the program opens it, drafts kept from the start, active on the screen.
    CzpOnlineSupportDialog *startDialog();
    // Saves the request through "Save request…" and its file chooser, to path.
    bool saveRequestTo(CzpOnlineSupportDialog *dialog, const QString &path);
    // The sentence the cover view shows above the dialog's picture.
    QString pictureSentence(CzpOnlineSupportDialog *dialog);
    QString writePicture(const QString &name, const QSize &size) const;
    bool removeEditionFiles() const;

    DesktopStandIn m_desktop;
};

void tst_Notices::initTestCase()
{
    // The fake home is the only one the program sees: its folders are the standard ones, with
    // the editions' files a request carries.
    createPki();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
}

void tst_Notices::init()
{
    startServer();
    writeLog("log\n");
    QDir(zpDraftFolder()).removeRecursively();
    m_desktop.opened.clear();
    QGuiApplication::clipboard()->clear();
}

void tst_Notices::cleanup()
{
    closeDialogAndServer();
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
    qunsetenv("SUPPORTCOURIER_SUPPORT_EMAIL");
    QGuiApplication::clipboard()->clear();
}

void tst_Notices::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

CzpOnlineSupportDialog *tst_Notices::startDialog()
{
    m_dialog = std::make_unique<CzpOnlineSupportDialog>();
    m_dialog->keepDrafts(false);
    m_dialog->show();
    if (!QTest::qWaitForWindowActive(m_dialog.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return m_dialog.get();
}

bool tst_Notices::saveRequestTo(CzpOnlineSupportDialog *dialog, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    bool offered = false;
    ModalWatch watch([&offered, path](QWidget *modal) {
        auto *chooser = qobject_cast<QFileDialog *>(modal);
        if (!chooser || chooser->objectName() != QLatin1String("saveRequestFileChooser"))
            return;
        offered = true;
        chooser->selectFile(path);
        static_cast<QDialog *>(chooser)->accept();
    });
    child<QPushButton>(dialog, QStringLiteral("saveRequestButton"))->click();
    return offered && QFileInfo::exists(path);
}

QString tst_Notices::pictureSentence(CzpOnlineSupportDialog *dialog)
{
    QString sentence;
    ModalWatch watch([&sentence](QWidget *modal) {
        if (auto *view = qobject_cast<CzpScreenshotCoverDialog *>(modal))
            sentence = child<QLabel>(view, QStringLiteral("screenshotDescriptionLabel"))->text();
    });
    auto *area = child<CzpDroppableIconArea>(dialog, QStringLiteral("screenshotArea"));
    area->setFocus(Qt::TabFocusReason);
    // Return on a shown picture opens it large, with its sentence.
    QTest::keyClick(area, Qt::Key_Return);
    return sentence;
}

QString tst_Notices::writePicture(const QString &name, const QSize &size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = m_home + QStringLiteral("/Pictures/") + name;
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path) ? path : QString();
}

bool tst_Notices::removeEditionFiles() const
{
    return QDir(m_fakeHome->dataHome() + QStringLiteral("/Halvern Rarodav")).removeRecursively();
}

// The restored draft is told until the user reads it and goes on: waiting does not take it
// away, the first key does.
void tst_Notices::restoredNoticeStaysUntilTyping()
{
    QVERIFY(writeDraft());
    CzpOnlineSupportDialog *dialog = startDialog();
    QVERIFY(dialog);
    const QString restored
        = restoredNotice(QStringLiteral("Your unsent request from %1 has been restored."),
                         CzpSingleton<CzpApplication>::instance().locale());
    QCOMPARE(dialog->noticeText(), restored);
    QVERIFY(child(dialog, QStringLiteral("notice"))->isVisible());
    // The status line is not where it stands: the links beside it would leave it no room.
    QVERIFY(zpStatusMessage(dialog) != restored);

    QTest::qWait(readingTime);
    QCOMPARE(dialog->noticeText(), restored);
    QVERIFY(child(dialog, QStringLiteral("notice"))->isVisible());

    auto *description = child<QTextEdit>(dialog, QStringLiteral("textEdit"));
    QTRY_COMPARE(QApplication::focusWidget(), description);
    QTest::keyClick(description, Qt::Key_X);
    QCOMPARE(description->toPlainText(), QStringLiteral("px"));
    QCOMPARE(dialog->noticeText(), QString());
    QVERIFY(child(dialog, QStringLiteral("notice"))->isHidden());
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("noticeLabel"))->text(), QString());
}

enum class EzpNextAction { Key, SendStarts, OtherFileType };

void tst_Notices::noticeEndsWithTheNextAction_data()
{
    QTest::addColumn<EzpNextAction>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next"); // the notice after the action; empty for none

    const QString none;
    QTest::addRow("a character in the e-mail address")
        << EzpNextAction::Key << "emailLineEdit" << int(Qt::Key_M) << none;
    QTest::addRow("a character in the confirmation")
        << EzpNextAction::Key << "confirmEmailLineEdit" << int(Qt::Key_M) << none;
    QTest::addRow("a character in the name")
        << EzpNextAction::Key << "nameLineEdit" << int(Qt::Key_B) << none;
    QTest::addRow("a digit in the ticket number")
        << EzpNextAction::Key << "ticketNumberLineEdit" << int(Qt::Key_2) << none;
    QTest::addRow("Backspace in the subject")
        << EzpNextAction::Key << "subjectLineEdit" << int(Qt::Key_Backspace) << none;
    QTest::addRow("a send begins") << EzpNextAction::SendStarts << QString() << 0 << none;
    QTest::addRow("a file of another type is dropped")
        << EzpNextAction::OtherFileType << QString() << 0
        << QStringLiteral("File type txt is not supported. Use only: ");
}

// Any edit of the form, the start of a send or a new notice ends the notice of the restored
// draft; a new one takes its place whole.
void tst_Notices::noticeEndsWithTheNextAction()
{
    QFETCH(EzpNextAction, action);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, next);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    QVERIFY(writeDraft());
    CzpOnlineSupportDialog *dialog = startDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->noticeText().isEmpty());

    switch (action) {
    case EzpNextAction::Key: {
        auto *edit = child<QLineEdit>(dialog, field);
        edit->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        const QString before = edit->text();
        QTest::keyClick(edit, Qt::Key(key));
        QVERIFY(edit->text() != before);
        break;
    }
    case EzpNextAction::SendStarts:
        zpSendButton(dialog)->click();
        QVERIFY(dialog->isSending());
        break;
    case EzpNextAction::OtherFileType: {
        const QString notes = m_home + QStringLiteral("/notes.txt");
        QVERIFY(CzpFakeHome::writeFile(notes, "not a picture"));
        child<CzpDroppableIconArea>(dialog, QStringLiteral("screenshotArea"))->offerFile(notes);
        break;
    }
    }

    if (next.isEmpty()) {
        QCOMPARE(dialog->noticeText(), QString());
        QVERIFY(child(dialog, QStringLiteral("notice"))->isHidden());
    } else {
        QVERIFY2(dialog->noticeText().startsWith(next), qPrintable(dialog->noticeText()));
        QVERIFY(child(dialog, QStringLiteral("notice"))->isVisible());
        // Nothing was saved: the new notice has no folder to open.
        QVERIFY(child(dialog, QStringLiteral("openNoticeFolderButton"))->isHidden());
    }

    if (action == EzpNextAction::SendStarts) {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), zptest::networkTimeout);
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.constFirst().title.endsWith(zptest::successTitle));
    } else {
        QVERIFY(answerer.boxes.isEmpty());
    }
}

enum class EzpNoticeKind { RestoredDraft, SavedRequest, ResetResult };

void tst_Notices::languageSwitchTranslatesTheNotice_data()
{
    QTest::addColumn<EzpNoticeKind>("kind");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    QTest::addRow("restored draft")
        << EzpNoticeKind::RestoredDraft << "Your unsent request from %1 has been restored."
        << "Ihre nicht gesendete Anfrage vom %1 wurde wiederhergestellt.";
    QTest::addRow("saved request")
        << EzpNoticeKind::SavedRequest << "The request has been saved to %1 (%2)."
        << "Die Anfrage wurde unter %1 gespeichert (%2).";
    // The fake home has no preferences to delete.
    QTest::addRow("result of the reset")
        << EzpNoticeKind::ResetResult << "No preferences were found; nothing was deleted."
        << "Es wurden keine Einstellungen gefunden; nichts wurde gelöscht.";
}

// The notice goes into the language chosen, and back, instead of going away; the folder of a
// saved request can still be opened.
void tst_Notices::languageSwitchTranslatesTheNotice()
{
    QFETCH(EzpNoticeKind, kind);
    QFETCH(QString, english);
    QFETCH(QString, german);

    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = nullptr;
    const QString path = m_fakeHome->tmpDir() + QStringLiteral("/requests/Support request.zip");
    switch (kind) {
    case EzpNoticeKind::RestoredDraft:
        QVERIFY(writeDraft());
        dialog = startDialog();
        QVERIFY(dialog);
        break;
    case EzpNoticeKind::SavedRequest:
        dialog = openDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QVERIFY(saveRequestTo(dialog, path));
        break;
    case EzpNoticeKind::ResetResult: {
        dialog = openDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        ModalWatch watch([](QWidget *modal) {
            if (modal->inherits("CzpPrefsDeleteDialog"))
                QTest::mouseClick(child<QPushButton>(modal, QStringLiteral("continuePushButton")),
                                  Qt::LeftButton);
        });
        child<QPushButton>(dialog, QStringLiteral("resetPrefsButton"))->click();
        QCOMPARE(watch.opened.size(), 1);
        break;
    }
    }
    const SzpTypedForm form = zpFormOf(dialog);
    const auto filled = [&](const QString &sentence) {
        const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
        switch (kind) {
        case EzpNoticeKind::RestoredDraft:
            return restoredNotice(sentence, locale);
        case EzpNoticeKind::SavedRequest:
            return sentence.arg(QDir::toNativeSeparators(path),
                                locale.formattedDataSize(QFileInfo(path).size()));
        case EzpNoticeKind::ResetResult:
            break;
        }
        return sentence;
    };
    QCOMPARE(dialog->noticeText(), filled(english));

    auto *languages = child<QComboBox>(dialog, QStringLiteral("languageComboBox"));
    languages->setCurrentIndex(languages->findData(int(QLocale::Germany)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(CzpSingleton<CzpApplication>::instance().locale().language(), QLocale::German);
    QCOMPARE(dialog->noticeText(), filled(german));
    QVERIFY(child(dialog, QStringLiteral("notice"))->isVisible());
    QCOMPARE(child(dialog, QStringLiteral("openNoticeFolderButton"))->isVisible(),
             kind == EzpNoticeKind::SavedRequest);

    languages->setCurrentIndex(languages->findData(int(QLocale::UnitedStates)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dialog->noticeText(), filled(english));
    QVERIFY(zpFormOf(dialog).sameTextsAs(form));
    QVERIFY(answerer.boxes.isEmpty());
}

void tst_Notices::savedRequestNamesTheWholePath_data()
{
    QTest::addColumn<QString>("folders");
    QTest::addRow("folders with blanks")
        << "Support requests of the scanner team/Scanner stops after the preview scan/Second "
           "attempt with another film holder";
    QTest::addRow("one unbroken run")
        << "SupportRequestsOfTheScannerTeam/ScannerStopsAfterThePreviewScan/"
           "SecondAttemptWithAnotherFilmHolder";
}

// Where the request went, whole, in a label that wraps and can be selected and copied, within
// the dialog as it was; "Open folder" opens the folder, not the file.
void tst_Notices::savedRequestNamesTheWholePath()
{
    QFETCH(QString, folders);

    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const QSize sizeBefore = dialog->size();
    const QString path = m_fakeHome->tmpDir() + QLatin1Char('/') + folders
                         + QStringLiteral("/Support request 2026-12-01.zip");
    QVERIFY2(path.size() > 150, qPrintable(path));
    QVERIFY(saveRequestTo(dialog, path));
    QVERIFY(answerer.boxes.isEmpty());

    const QString notice
        = QStringLiteral("The request has been saved to %1 (%2).")
              .arg(QDir::toNativeSeparators(path),
                   CzpSingleton<CzpApplication>::instance().locale().formattedDataSize(
                       QFileInfo(path).size()));
    QCOMPARE(dialog->noticeText(), notice);

    auto *label = child<QLabel>(dialog, QStringLiteral("noticeLabel"));
    QVERIFY(label->wordWrap());
    const Qt::TextInteractionFlags selectable
        = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    QCOMPARE(label->textInteractionFlags() & selectable, selectable);
    QVERIFY(label->isVisible());
    auto *openFolder = child<QPushButton>(dialog, QStringLiteral("openNoticeFolderButton"));
    QVERIFY(openFolder->isVisible());
    QCOMPARE(openFolder->text(), QStringLiteral("Open folder"));

    // All of it in sight: every line the label wraps into, the label and its button inside the
    // dialog, and the dialog no wider than it was.
    QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 high, %2 needed")
                                .arg(label->height())
                                .arg(label->heightForWidth(label->width()))));
    QCOMPARE(dialog->width(), sizeBefore.width());
    const QRect labelRect(label->mapTo(dialog, QPoint()), label->size());
    QVERIFY(dialog->rect().contains(labelRect));
    // Above the status line, never over it.
    const auto *status = child(dialog, QStringLiteral("statusBar"));
    QVERIFY(labelRect.bottom() < status->mapTo(dialog, QPoint()).y());
    QVERIFY(
        dialog->rect().contains(QRect(openFolder->mapTo(dialog, QPoint()), openFolder->size())));

    openFolder->click();
    QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(path).absolutePath())});
    // Opening the folder is no change of the form: the notice stays.
    QCOMPARE(dialog->noticeText(), notice);
}

// "Stop" keeps the request, and says so until the user goes on.
void tst_Notices::stoppedSendingIsTold()
{
    const CzpTrustTestCa trust(m_pki.caCertificate());
    m_server->setHoldReplies(true);
    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const SzpTypedForm typed = zpFormOf(dialog);
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, zptest::networkTimeout);

    child<QPushButton>(dialog, QStringLiteral("stopSendingButton"))->click();
    QTRY_VERIFY(!dialog->isSending());
    const QString stopped = QStringLiteral("Sending was stopped. Your request is kept.");
    QCOMPARE(dialog->noticeText(), stopped);
    QVERIFY(zpSendButton(dialog)->isEnabled());
    QVERIFY(zpFormOf(dialog) == typed);
    // The ending reply reports nothing, neither at once nor a moment later.
    QTest::qWait(500);
    QVERIFY(answerer.boxes.isEmpty());
    QCOMPARE(dialog->noticeText(), stopped);

    auto *subject = child<QLineEdit>(dialog, QStringLiteral("subjectLineEdit"));
    subject->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), subject);
    QTest::keyClick(subject, Qt::Key_S);
    QCOMPARE(dialog->noticeText(), QString());
}

// A start without the application screenshot says so until the user goes on, in the language
// chosen.
void tst_Notices::failedScreenshotIsTold()
{
    // A screen without pixels gives a null picture, as a failed grab does.
    const QJsonObject result = zpscreenprobe::run(
        QStringLiteral("noGrab"),
        QJsonArray{zpscreenprobe::screen(QStringLiteral("blank"), 0, 0, 0, 0, 1.0)});
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));
    QCOMPARE(result.value(QStringLiteral("atStart")).toString(),
             QStringLiteral("Could not take application screenshot"));
    QCOMPARE(result.value(QStringLiteral("german")).toString(),
             QStringLiteral("Der automatische Screenshot konnte nicht erstellt werden"));
    QCOMPARE(result.value(QStringLiteral("afterEdit")).toString(), QString());
}

void tst_Notices::cutDescriptionIsTold_data()
{
    QTest::addColumn<bool>("pasted"); // beyond the maximum; otherwise typed at it
    QTest::addRow("pasted beyond the maximum") << true;
    QTest::addRow("typed at the maximum") << false;
}

// What did not fit into the description is told, not dropped without a word; the edit that
// caused it does not take the notice away, the next one does.
void tst_Notices::cutDescriptionIsTold()
{
    QFETCH(bool, pasted);

    SzpTypedForm form;
    form.problem.clear();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *description = child<QTextEdit>(dialog, QStringLiteral("textEdit"));
    description->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), description);
    if (pasted) {
        QTest::keyClicks(description, QStringLiteral("Log:"));
        QGuiApplication::clipboard()->setText(QString(zpMaximumDescriptionLength, u'x'));
        QTest::keyClick(description, Qt::Key_V, Qt::ControlModifier);
    } else {
        description->setPlainText(QString(zpMaximumDescriptionLength, u'x'));
        description->moveCursor(QTextCursor::End);
        QTest::keyClick(description, Qt::Key_Y);
    }
    QCOMPARE(description->toPlainText().size(), zpMaximumDescriptionLength);
    const QString cut = QStringLiteral("The description takes at most 200,000 characters; what "
                                       "went beyond that was left out.");
    QCOMPARE(dialog->noticeText(), cut);

    QTest::keyClick(description, Qt::Key_Backspace);
    QCOMPARE(dialog->noticeText(), QString());
}

void tst_Notices::fieldNoteFollowsTheField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("address"); // in the e-mail field beforehand
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("further"); // typed once the note is shown
    QTest::addColumn<QString>("furtherReason");
    QTest::addColumn<QString>("mended");

    const QString invalidAddress = QStringLiteral("The email address is not valid!");
    const QString invalidConfirmation = QStringLiteral("The confirmed email address is not valid!");
    const QString differ = QStringLiteral("Email address and confirmed email address differ!");
    const QString invalidTicket = QStringLiteral("The ticket number is not valid!");
    const QString emptySubject = QStringLiteral("The subject is empty!");

    QTest::addRow("e-mail address") << "emailLineEdit" << QString() << "jo" << invalidAddress
                                    << "@example" << invalidAddress << "jo@example.com";
    QTest::addRow("confirmation, then a different address")
        << "confirmEmailLineEdit"
        << "jo@example.com"
        << "jo" << invalidConfirmation << "@example.org" << differ << "jo@example.com";
    QTest::addRow("ticket number") << "ticketNumberLineEdit" << QString() << "abc" << invalidTicket
                                   << "d" << invalidTicket << "4711";
    QTest::addRow("subject of blanks") << "subjectLineEdit" << QString() << " " << emptySubject
                                       << "  " << emptySubject << "Scanner";
}

// Left with a problem, the field is marked and its reason stands under it and with the screen
// reader; typing on, the note follows the text, and the right text takes note and mark away.
void tst_Notices::fieldNoteFollowsTheField()
{
    QFETCH(QString, field);
    QFETCH(QString, address);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, further);
    QFETCH(QString, furtherReason);
    QFETCH(QString, mended);

    SzpTypedForm form;
    form.email = address;
    form.confirmEmail.clear();
    form.ticket.clear();
    form.subject.clear();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *edit = child<QLineEdit>(dialog, field);
    auto *note = child<QLabel>(dialog, field + QStringLiteral("Note"));
    QCOMPARE(note->parentWidget(), edit->parentWidget());

    edit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, typed);
    // Not while the first words are typed.
    QVERIFY(note->isHidden());
    QVERIFY(!isMarked(edit));

    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != edit);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), reason);
    QVERIFY(isMarked(edit));
    QCOMPARE(edit->accessibleDescription(), reason);

    edit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    edit->end(false);
    QTest::keyClicks(edit, further);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), furtherReason);
    QCOMPARE(edit->accessibleDescription(), furtherReason);

    // Mended while typing, without leaving the field.
    replaceText(edit, mended);
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(note->isHidden());
    QVERIFY(!isMarked(edit));
    QCOMPARE(edit->accessibleDescription(), QString());

    // The mended field left again says nothing.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(note->isHidden());
    QVERIFY(!isMarked(edit));
}

// The confirmation differs because the address has a typing error: mending the address mends
// the confirmation's note as well.
void tst_Notices::mendedAddressMendsTheConfirmation()
{
    SzpTypedForm form;
    form.email = QStringLiteral("jo@exmaple.com");
    form.confirmEmail.clear();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *email = child<QLineEdit>(dialog, QStringLiteral("emailLineEdit"));
    auto *confirmation = child<QLineEdit>(dialog, QStringLiteral("confirmEmailLineEdit"));
    auto *note = child<QLabel>(dialog, QStringLiteral("confirmEmailLineEditNote"));

    confirmation->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), confirmation);
    QTest::keyClicks(confirmation, QStringLiteral("jo@example.com"));
    QTest::keyClick(confirmation, Qt::Key_Tab);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Email address and confirmed email address differ!"));
    QVERIFY(isMarked(confirmation));

    email->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), email);
    replaceText(email, QStringLiteral("jo@example.com"));
    QVERIFY(note->isHidden());
    QVERIFY(!isMarked(confirmation));
    QCOMPARE(confirmation->accessibleDescription(), QString());
    QVERIFY(child(dialog, QStringLiteral("emailLineEditNote"))->isHidden());
}

void tst_Notices::sendRequestLeavesTheNotes_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("confirmEmail");
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("notes"); // of the e-mail, confirmation, ticket and subject

    QTest::addRow("empty form") << QString() << QString() << QString() << QString()
                                << QStringList{
                                       QStringLiteral("The email address is not valid!"),
                                       QStringLiteral("The confirmed email address is not valid!"),
                                       QString(),
                                       QStringLiteral("The subject is empty!")};
    QTest::addRow("every field wrong")
        << "jo@example"
        << "jo@example.com"
        << "abc"
        << "   "
        << QStringList{QStringLiteral("The email address is not valid!"),
                       QStringLiteral("Email address and confirmed email address differ!"),
                       QStringLiteral("The ticket number is not valid!"),
                       QStringLiteral("The subject is empty!")};
    QTest::addRow("only the confirmation")
        << "jo@example.com"
        << "JO@example.com"
        << "4711"
        << "Scanner"
        << QStringList{QString(),
                       QStringLiteral("Email address and confirmed email address differ!"),
                       QString(),
                       QString()};
}

// "Send request" on a form with problems: once its alert is closed, the reasons stand at their
// fields, and stay there.
void tst_Notices::sendRequestLeavesTheNotes()
{
    QFETCH(QString, email);
    QFETCH(QString, confirmEmail);
    QFETCH(QString, ticket);
    QFETCH(QString, subject);
    QFETCH(QStringList, notes);

    SzpTypedForm form;
    form.email = email;
    form.confirmEmail = confirmEmail;
    form.ticket = ticket;
    form.subject = subject;
    form.problem.clear();
    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    zpSendButton(dialog)->click();
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(answerer.boxes.constFirst().title.endsWith(validationTitle));
    QVERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QVERIFY(!dialog->isSending());

    const QStringList fields = {QStringLiteral("emailLineEdit"),
                                QStringLiteral("confirmEmailLineEdit"),
                                QStringLiteral("ticketNumberLineEdit"),
                                QStringLiteral("subjectLineEdit")};
    const auto checkNotes = [&] {
        for (int i = 0; i < fields.size(); ++i) {
            const QString &reason = notes.at(i);
            auto *field = child(dialog, fields.at(i));
            auto *note = child<QLabel>(dialog, fields.at(i) + QStringLiteral("Note"));
            QVERIFY2(note->isVisible() == !reason.isEmpty(), qPrintable(fields.at(i)));
            if (!reason.isEmpty())
                QCOMPARE(note->text(), reason);
            QCOMPARE(field->accessibleDescription(), reason);
            QVERIFY2(isMarked(field) == !reason.isEmpty(), qPrintable(fields.at(i)));
        }
    };
    checkNotes();
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(readingTime);
    checkNotes();
}

// The reasons under the fields go into the language chosen, for the eye and the screen reader,
// and stay.
void tst_Notices::fieldNotesFollowTheLanguage()
{
    SzpTypedForm form;
    form.email = QStringLiteral("jo@example");
    form.confirmEmail = QStringLiteral("jo@example.com");
    form.ticket = QStringLiteral("abc");
    form.subject.clear();
    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    zpSendButton(dialog)->click();
    QCOMPARE(answerer.boxes.size(), 1);

    const QStringList fields = {QStringLiteral("emailLineEdit"),
                                QStringLiteral("confirmEmailLineEdit"),
                                QStringLiteral("ticketNumberLineEdit"),
                                QStringLiteral("subjectLineEdit")};
    const QStringList english
        = {QStringLiteral("The email address is not valid!"),
           QStringLiteral("Email address and confirmed email address differ!"),
           QStringLiteral("The ticket number is not valid!"),
           QStringLiteral("The subject is empty!")};
    const QStringList german
        = {QStringLiteral("Die E-Mail-Adresse ist ungültig!"),
           QStringLiteral("E-Mail-Adresse und Bestätigung stimmen nicht überein!"),
           QStringLiteral("Die Ticketnummer ist ungültig!"),
           QStringLiteral("Der Betreff ist leer!")};
    // What differs from reasons; empty when every note and description says it.
    const auto notesDiffer = [&](const QStringList &reasons) {
        QStringList differ;
        for (int i = 0; i < fields.size(); ++i) {
            const auto *note = child<QLabel>(dialog, fields.at(i) + QStringLiteral("Note"));
            const QString shown = note->isVisible() ? note->text() : QStringLiteral("(hidden)");
            const QString told = child(dialog, fields.at(i))->accessibleDescription();
            if (shown != reasons.at(i) || told != reasons.at(i))
                differ.append(QStringLiteral("%1: %2 / %3").arg(fields.at(i), shown, told));
        }
        return differ.join(QStringLiteral("; "));
    };
    QVERIFY2(notesDiffer(english).isEmpty(), qPrintable(notesDiffer(english)));

    auto *languages = child<QComboBox>(dialog, QStringLiteral("languageComboBox"));
    languages->setCurrentIndex(languages->findData(int(QLocale::Germany)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY2(notesDiffer(german).isEmpty(), qPrintable(notesDiffer(german)));

    languages->setCurrentIndex(languages->findData(int(QLocale::UnitedStates)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY2(notesDiffer(english).isEmpty(), qPrintable(notesDiffer(english)));
}

void tst_Notices::descriptionCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<QString>("count");         // empty: hidden
    QTest::addColumn<QString>("withoutTicket"); // once the ticket number is taken away

    const QString sentence
        = QStringLiteral("The scanner stops after the preview scan, every time it is used.");
    const QString none;
    QTest::addRow("nothing typed")
        << QString() << QString() << "0 of at least 50 characters" << none;
    QTest::addRow("a few words") << "Scanner hangs" << QString() << "13 of at least 50 characters"
                                 << none;
    QTest::addRow("blanks and line breaks only")
        << "   \n  \n " << QString() << "0 of at least 50 characters" << none;
    QTest::addRow("one character short")
        << sentence.left(49) << QString() << "49 of at least 50 characters" << none;
    QTest::addRow("the minimum") << sentence.left(50) << QString() << none << none;
    QTest::addRow("a ticket number, nothing described")
        << QString() << "4711" << none << "0 of at least 50 characters";
    QTest::addRow("a ticket number and a few words")
        << "Scanner hangs"
        << "1" << none << "13 of at least 50 characters";
}

// Beside the caption, while the description is too short for a request without a ticket
// number: what has been typed so far against the minimum.
void tst_Notices::descriptionCount()
{
    QFETCH(QString, typed);
    QFETCH(QString, ticket);
    QFETCH(QString, count);
    QFETCH(QString, withoutTicket);

    SzpTypedForm form;
    form.ticket.clear();
    form.problem.clear();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *label = child<QLabel>(dialog, QStringLiteral("descriptionCountLabel"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("0 of at least 50 characters"));

    auto *description = child<QTextEdit>(dialog, QStringLiteral("textEdit"));
    description->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), description);
    typeInto(description, typed);
    QCOMPARE(description->toPlainText(), typed);
    auto *ticketEdit = child<QLineEdit>(dialog, QStringLiteral("ticketNumberLineEdit"));
    ticketEdit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), ticketEdit);
    QTest::keyClicks(ticketEdit, ticket);

    QCOMPARE(label->isVisible(), !count.isEmpty());
    if (!count.isEmpty())
        QCOMPARE(label->text(), count);

    if (!withoutTicket.isEmpty()) {
        replaceText(ticketEdit, QString());
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), withoutTicket);
    }
}

enum class EzpAlertWay {
    EmptyFormSent,
    SavedWithoutFiles,
    SentWithoutFiles,
    SentToRefusedPort,
    CertificateAborted,
    Delivered,
    StoppedWhileSending,
};

void tst_Notices::alertsBelongToTheDialog_data()
{
    QTest::addColumn<EzpAlertWay>("way");
    QTest::addColumn<QStringList>("titles"); // the ends of the boxes' titles, in their order

    QTest::addRow("\"Send request\" on an empty form")
        << EzpAlertWay::EmptyFormSent << QStringList{validationTitle};
    QTest::addRow("\"Save request…\" without any files")
        << EzpAlertWay::SavedWithoutFiles << QStringList{QStringLiteral("Save request")};
    QTest::addRow("\"Send request\" without any files")
        << EzpAlertWay::SentWithoutFiles << QStringList{zptest::transferErrorTitle};
    QTest::addRow("sent to a port where nothing listens")
        << EzpAlertWay::SentToRefusedPort << QStringList{zptest::failureTitle};
    QTest::addRow("certificate question, aborted")
        << EzpAlertWay::CertificateAborted
        << QStringList{zptest::questionTitle, zptest::notSentTitle};
    QTest::addRow("delivered") << EzpAlertWay::Delivered << QStringList{zptest::successTitle};
    QTest::addRow("closed while sending")
        << EzpAlertWay::StoppedWhileSending << QStringList{QCoreApplication::applicationName()};
}

// Every alert and question of the dialog is its own window's: on top of it, placed on it and
// going with it.
void tst_Notices::alertsBelongToTheDialog()
{
    QFETCH(EzpAlertWay, way);
    QFETCH(QStringList, titles);

    std::unique_ptr<CzpTrustTestCa> trust;
    if (way != EzpAlertWay::CertificateAborted)
        trust = std::make_unique<CzpTrustTestCa>(m_pki.caCertificate());
    if (way == EzpAlertWay::SavedWithoutFiles || way == EzpAlertWay::SentWithoutFiles)
        QVERIFY(removeEditionFiles());
    if (way == EzpAlertWay::SentToRefusedPort) {
        const quint16 port = freeLoopbackPort();
        QVERIFY(port > 0);
        qputenv("SUPPORTCOURIER_SERVICE_HOST", QByteArray("127.0.0.1:") + QByteArray::number(port));
    }
    if (way == EzpAlertWay::StoppedWhileSending)
        m_server->setHoldReplies(true);

    CzpModalAnswerer answerer;
    answerer.answer(zptest::questionTitle, zptest::abortButton);
    // "Yes" to the question whether to stop sending, in the toolkit's words for the button.
    const QString yes = QMessageBox(QMessageBox::Question, QString(), QString(), QMessageBox::Yes)
                            .button(QMessageBox::Yes)
                            ->text();
    answerer.answer(QCoreApplication::applicationName(), yes);
    QList<QPointer<QWidget>> owners;
    answerer.whileOpen = [&owners](const CzpModalAnswerer::Box &) {
        owners.append(QApplication::activeModalWidget()->parentWidget());
    };

    SzpTypedForm form;
    if (way == EzpAlertWay::EmptyFormSent)
        form.email = form.confirmEmail = form.name = form.ticket = form.subject = form.problem
            = QString();
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    if (way == EzpAlertWay::SavedWithoutFiles) {
        child<QPushButton>(dialog, QStringLiteral("saveRequestButton"))->click();
    } else {
        zpSendButton(dialog)->click();
        if (way == EzpAlertWay::StoppedWhileSending) {
            QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, zptest::networkTimeout);
            dialog->reject();
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), int(titles.size()), zptest::networkTimeout);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));

    QCOMPARE(owners.size(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        const CzpModalAnswerer::Box &box = answerer.boxes.at(i);
        QVERIFY2(box.title.endsWith(titles.at(i)), qPrintable(box.title));
        const QWidget *owner = owners.at(i);
        QVERIFY2(owner == dialog,
                 qPrintable(QStringLiteral("\"%1\" belongs to %2")
                                .arg(box.title,
                                     owner ? QString::fromLatin1(owner->metaObject()->className())
                                           : QStringLiteral("no window"))));
    }
}

void tst_Notices::clickOnTheScreenshotArea_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("dropFirst");
    QTest::addColumn<bool>("chooser"); // the click opens the file chooser
    QTest::addColumn<bool>("choose");  // and a file is chosen in it
    QTest::addColumn<int>("choiceAfter");

    QTest::addRow("Without Screenshot, chooser cancelled")
        << withoutScreenshot << false << true << false << withoutScreenshot;
    QTest::addRow("Without Screenshot, file chosen")
        << withoutScreenshot << false << true << true << ownScreenshot;
    QTest::addRow("Own Screenshot without picture, chooser cancelled")
        << ownScreenshot << false << true << false << ownScreenshot;
    QTest::addRow("Own Screenshot without picture, file chosen")
        << ownScreenshot << false << true << true << ownScreenshot;
    QTest::addRow("Own Screenshot with a dropped picture")
        << ownScreenshot << true << false << false << ownScreenshot;
    QTest::addRow("Application Screenshot")
        << applicationScreenshot << false << false << false << applicationScreenshot;
}

// A click where no picture is shown chooses a picture file, as the area's tool tip says; with a
// picture shown it opens the cover editor, and no chooser, where the image viewer is one button
// away.
void tst_Notices::clickOnTheScreenshotArea()
{
    QFETCH(int, choice);
    QFETCH(bool, dropFirst);
    QFETCH(bool, chooser);
    QFETCH(bool, choose);
    QFETCH(int, choiceAfter);

    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *area = child<CzpDroppableIconArea>(dialog, QStringLiteral("screenshotArea"));
    auto *choices = child<QComboBox>(dialog, QStringLiteral("screenshotComboBox"));
    const QString picture = writePicture(QStringLiteral("chosen.png"), QSize(256, 128));
    QVERIFY(!picture.isEmpty());
    if (dropFirst)
        area->offerFile(picture);
    const int index = choices->findData(choice);
    QVERIFY2(index >= 0, "the choice is not offered");
    choices->setCurrentIndex(index);

    const bool empty = area->icon().isNull();
    QCOMPARE(empty, chooser);
    QCOMPARE(area->toolTip(), empty ? emptyAreaWays : shownAreaWays);
    QCOMPARE(area->accessibleDescription(), area->toolTip());

    QPointer<QWidget> chooserParent;
    ModalWatch watch([&](QWidget *modal) {
        if (modal->objectName() == QLatin1String("screenshotCoverDialog")) {
            if (auto *viewer
                = modal->findChild<QPushButton *>(QStringLiteral("openInViewerButton")))
                viewer->click();
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        auto *files = qobject_cast<QFileDialog *>(modal);
        if (!files)
            return;
        chooserParent = files->parentWidget();
        if (choose) {
            files->selectFile(picture);
            static_cast<QDialog *>(files)->accept();
        } else {
            files->reject();
        }
    });
    QTest::mouseClick(area, Qt::LeftButton);
    QCOMPARE(watch.opened,
             QStringList{chooser ? QStringLiteral("screenshotFileChooser")
                                 : QStringLiteral("screenshotCoverDialog")});
    if (chooser)
        QCOMPARE(chooserParent.data(), static_cast<QWidget *>(dialog));
    QVERIFY(answerer.boxes.isEmpty());

    QCOMPARE(choices->currentData().toInt(), choiceAfter);
    const bool shown = !chooser || choose;
    QCOMPARE(!area->icon().isNull(), shown);
    QCOMPARE(area->toolTip(), shown ? shownAreaWays : emptyAreaWays);
    QCOMPARE(area->accessibleDescription(), area->toolTip());
    if (choose)
        QCOMPARE(zpStatusMessage(dialog), QStringLiteral("Own screenshot image file dropped"));
    // The viewer gets the picture shown, from the cover editor, never on a click that chose one.
    QCOMPARE(m_desktop.opened.size(), chooser ? 0 : 1);
    if (dropFirst)
        QCOMPARE(m_desktop.opened.constFirst(), QUrl::fromLocalFile(picture));
}

enum class EzpClipboard { Picture, Text, PictureAndText };

namespace {

void fillClipboard(EzpClipboard content)
{
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    auto *data = new QMimeData;
    if (content != EzpClipboard::Text)
        data->setImageData(picture);
    if (content != EzpClipboard::Picture)
        data->setText(QStringLiteral("pasted"));
    QGuiApplication::clipboard()->setMimeData(data);
}

void addFieldRows(const QList<QPair<EzpClipboard, const char *>> &contents)
{
    const char *const fields[] = {"emailLineEdit",
                                  "confirmEmailLineEdit",
                                  "nameLineEdit",
                                  "ticketNumberLineEdit",
                                  "subjectLineEdit",
                                  "textEdit"};
    for (const auto &[content, what] : contents) {
        for (const char *field : fields)
            QTest::addRow("%s, %s", what, field) << content << QString::fromLatin1(field);
    }
}

QString fieldText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    return static_cast<const QTextEdit *>(field)->toPlainText();
}

// The field with "typed" in it, the cursor at its end, and the keyboard in it.
bool prepareField(QWidget *field)
{
    // The keyboard first: a line edit reached with Tab selects its whole text.
    field->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }))
        return false;
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->setText(QStringLiteral("typed"));
        line->end(false);
    } else {
        auto *text = static_cast<QTextEdit *>(field);
        text->setPlainText(QStringLiteral("typed"));
        text->moveCursor(QTextCursor::End);
    }
    return true;
}

} // namespace

void tst_Notices::pasteIntoTextFields_data()
{
    QTest::addColumn<EzpClipboard>("content");
    QTest::addColumn<QString>("field");
    addFieldRows({{EzpClipboard::Picture, "picture alone"},
                  {EzpClipboard::Text, "text"},
                  {EzpClipboard::PictureAndText, "picture and text"}});
}

// Ctrl+V where the cursor is: a picture alone on the clipboard becomes the own screenshot and
// leaves the field as it was; with text on the clipboard the field pastes the text.
void tst_Notices::pasteIntoTextFields()
{
    QFETCH(EzpClipboard, content);
    QFETCH(QString, field);

    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *edit = child(dialog, field);
    QVERIFY(prepareField(edit));
    fillClipboard(content);

    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    const bool picture = content == EzpClipboard::Picture;
    QCOMPARE(fieldText(edit), picture ? QStringLiteral("typed") : QStringLiteral("typedpasted"));
    const auto *area = child<CzpDroppableIconArea>(dialog, QStringLiteral("screenshotArea"));
    const auto *choices = child<QComboBox>(dialog, QStringLiteral("screenshotComboBox"));
    QCOMPARE(choices->currentData().toInt(), picture ? ownScreenshot : withoutScreenshot);
    QCOMPARE(!area->icon().isNull(), picture);
    if (picture)
        QCOMPARE(zpStatusMessage(dialog), pastedMessage);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void tst_Notices::contextMenuOffersThePicture_data()
{
    QTest::addColumn<EzpClipboard>("content");
    QTest::addColumn<QString>("field");
    addFieldRows({{EzpClipboard::Picture, "picture alone"}, {EzpClipboard::Text, "text"}});
}

// The field's menu offers the picture alone on the clipboard as the screenshot, and taking the
// offer attaches it; with text on the clipboard the menu is the field's own.
void tst_Notices::contextMenuOffersThePicture()
{
    QFETCH(EzpClipboard, content);
    QFETCH(QString, field);

    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *edit = child(dialog, field);
    QVERIFY(prepareField(edit));
    fillClipboard(content);

    bool menuShown = false;
    QString offered;
    bool enabled = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        menuShown = true;
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("pastePictureAction"));
        menu->close();
        if (!paste)
            return;
        offered = paste->text();
        enabled = paste->isEnabled();
        paste->trigger();
    });
    poll.start(10);
    // The menu key: the field's menu at its cursor.
    QContextMenuEvent request(
        QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &request);
    poll.stop();
    QVERIFY(menuShown);

    const bool picture = content == EzpClipboard::Picture;
    QCOMPARE(offered, picture ? QStringLiteral("Paste picture as screenshot") : QString());
    QCOMPARE(enabled, picture);
    QCOMPARE(fieldText(edit), QStringLiteral("typed"));
    const auto *choices = child<QComboBox>(dialog, QStringLiteral("screenshotComboBox"));
    QCOMPARE(choices->currentData().toInt(), picture ? ownScreenshot : withoutScreenshot);
    if (picture)
        QCOMPARE(zpStatusMessage(dialog), pastedMessage);
}

enum class EzpKeptPicture { Pasted, Dropped, DroppedFileGone, OlderDraft, PathAsName };

void tst_Notices::pictureSentenceAfterRestart_data()
{
    QTest::addColumn<EzpKeptPicture>("kept");
    QTest::addColumn<QString>("before"); // in the dialog the picture came to
    QTest::addColumn<QString>("after");  // in the dialogs of the next starts

    const QString pasted = QStringLiteral("The pasted picture, as it will be sent.");
    const QString dropped = QStringLiteral("The picture scanner shot.png, as it will be sent.");
    QTest::addRow("pasted") << EzpKeptPicture::Pasted << pasted << pasted;
    QTest::addRow("dropped file") << EzpKeptPicture::Dropped << dropped << dropped;
    QTest::addRow("dropped file removed since")
        << EzpKeptPicture::DroppedFileGone << dropped << dropped;
    QTest::addRow("draft of an earlier version")
        << EzpKeptPicture::OlderDraft << dropped
        << QStringLiteral("The picture kept with your unsent request, as it will be sent.");
    QTest::addRow("a path where the name belongs")
        << EzpKeptPicture::PathAsName << dropped
        << QStringLiteral("The picture secret.png, as it will be sent.");
}

// The picture is told as the user knows it, also when the dialog brings it back from a draft
// (whose copy of the picture has a name of its own), and at the start after that.
void tst_Notices::pictureSentenceAfterRestart()
{
    QFETCH(EzpKeptPicture, kept);
    QFETCH(QString, before);
    QFETCH(QString, after);

    CzpOnlineSupportDialog *dialog = startDialog();
    QVERIFY(dialog);
    child<QLineEdit>(dialog, QStringLiteral("subjectLineEdit"))->setText(QStringLiteral("Scan"));
    auto *area = child<CzpDroppableIconArea>(dialog, QStringLiteral("screenshotArea"));
    const QString file = writePicture(QStringLiteral("scanner shot.png"), QSize(320, 200));
    QVERIFY(!file.isEmpty());
    if (kept == EzpKeptPicture::Pasted) {
        QImage picture(300, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QGuiApplication::clipboard()->setImage(picture);
        area->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), area);
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(zpStatusMessage(dialog), pastedMessage);
    } else {
        area->offerFile(file);
    }
    QCOMPARE(pictureSentence(dialog), before);
    // The draft then keeps the picture as it was read, under a name of its own.
    if (kept == EzpKeptPicture::DroppedFileGone)
        QVERIFY(QFile::remove(file));
    child<QPushButton>(dialog, QStringLiteral("cancelButton"))->click();
    QVERIFY(!dialog->isVisible());
    m_dialog.reset();
    if (kept == EzpKeptPicture::OlderDraft || kept == EzpKeptPicture::PathAsName) {
        QFile draft(zpDraftPath());
        QVERIFY(draft.open(QIODevice::ReadWrite));
        QJsonObject object = QJsonDocument::fromJson(draft.readAll()).object();
        QCOMPARE(object.value(QStringLiteral("pictureName")).toString(),
                 QStringLiteral("scanner shot.png"));
        QVERIFY(!object.contains(QStringLiteral("picturePasted")));
        object.remove(QStringLiteral("pictureName"));
        if (kept == EzpKeptPicture::PathAsName)
            object.insert(QStringLiteral("pictureName"),
                          QStringLiteral("../../Pictures/secret.png"));
        QVERIFY(draft.resize(0));
        QVERIFY(draft.seek(0));
        QVERIFY(draft.write(QJsonDocument(object).toJson()) > 0);
    }

    for (int start = 0; start < 2; ++start) {
        dialog = startDialog();
        QVERIFY(dialog);
        QCOMPARE(
            child<QComboBox>(dialog, QStringLiteral("screenshotComboBox"))->currentData().toInt(),
            ownScreenshot);
        QCOMPARE(pictureSentence(dialog), after);
        child<QPushButton>(dialog, QStringLiteral("cancelButton"))->click();
        m_dialog.reset();
    }
}

// The question says how to decide, and the status line says what the send waits for while it is
// open; the answer "Abort" ends in the alert of a refused certificate with what to do next.
void tst_Notices::certificateQuestionAdvises()
{
    CzpModalAnswerer answerer;
    answerer.answer(zptest::questionTitle, zptest::abortButton);
    QString statusDuringQuestion;
    answerer.whileOpen = [&](const CzpModalAnswerer::Box &box) {
        if (box.title.endsWith(zptest::questionTitle))
            statusDuringQuestion = zpStatusMessage(m_dialog.get());
    };

    CzpOnlineSupportDialog *dialog = openDialog();
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));

    const CzpModalAnswerer::Box question = answerer.boxes.at(0);
    QVERIFY2(question.title.endsWith(zptest::questionTitle), qPrintable(question.title));
    const QStringList paragraphs = question.detail.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.constLast(), certificateAdvice);
    // Right after the fingerprint it asks to be compared with.
    const QString fingerprint = QString::fromLatin1(
        m_pki.serverCertificate().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
    QVERIFY2(paragraphs.value(paragraphs.size() - 2)
                 .endsWith(QStringLiteral("\nSHA-256 fingerprint: ") + fingerprint),
             qPrintable(question.detail));
    QCOMPARE(statusDuringQuestion,
             QStringLiteral("Waiting for your answer about the server's certificate ..."));

    // The user's own choice: said as such, the request kept, no advice to contact anyone.
    const CzpModalAnswerer::Box alert = answerer.boxes.at(1);
    QVERIFY2(alert.title.endsWith(zptest::notSentTitle), qPrintable(alert.title));
    QCOMPARE(alert.text, zptest::notSentText);
    QCOMPARE(alert.detail,
             QStringLiteral("You chose not to send over a connection whose certificate could not "
                            "be verified.\n\nYour request is kept. You can send it again, or use "
                            "\"Save request…\"."));
    QCOMPARE(zpStatusMessage(dialog), QString());
    QVERIFY(zpSendButton(dialog)->isEnabled());
    QVERIFY(m_server->requests().isEmpty());
}

void tst_Notices::failureAlertNamesTheSupportAddress_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("variable"); // SUPPORTCOURIER_SUPPORT_EMAIL
    QTest::addColumn<QString>("address");     // named in the alert; empty for none

    QTest::addRow("not set") << false << QByteArray() << QString();
    QTest::addRow("an address") << true << QByteArray("help@example.com") << "help@example.com";
    QTest::addRow("an address between blanks")
        << true << QByteArray("  help@example.com ") << "help@example.com";
    QTest::addRow("empty") << true << QByteArray() << QString();
    QTest::addRow("not an address") << true << QByteArray("help at example dot com") << QString();
}

// A send that failed keeps the request, and the alert says how it can still reach the support
// staff: by the address the installation names, or the usual way where it names none.
void tst_Notices::failureAlertNamesTheSupportAddress()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, variable);
    QFETCH(QString, address);

    if (set)
        qputenv("SUPPORTCOURIER_SUPPORT_EMAIL", variable);
    const quint16 port = freeLoopbackPort();
    QVERIFY(port > 0);
    const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
    qputenv("SUPPORTCOURIER_SERVICE_HOST", host.toLatin1());

    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    const CzpModalAnswerer::Box alert = answerer.boxes.constFirst();
    QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
    QCOMPARE(
        alert.detail,
        QStringLiteral("The support service at %1 could not be reached: the connection was "
                       "refused.\n\n")
                .arg(host)
            + (address.isEmpty() ? keptAdviceWithoutAddress : keptAdviceWithAddress.arg(address)));
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
}

int main(int argc, char *argv[])
{
    // One large screen, whose picture is the application screenshot.
    QTemporaryDir screenConfig;
    if (!zpscreenprobe::useOneScreen(screenConfig, 1920, 1080))
        return 1;
    return zpExecInFakeHome<tst_Notices>(argc, argv, SzpTestMainSteps{nullptr, runNoGrabProbe});
}

#include "tst_notices.moc"
