// Unsent requests: a form left without a successful send is kept as a private draft and
// restored at the next start, in its language and with its screenshot, and sent unchanged;
// a sound send, an untouched form and --discard-draft leave none; a damaged, foreign or
// linked draft is dropped without a word.

#include "base/czpapplication.h"
#include "form/zpdraftstore.h"
#include "form/zpinputvalidation.h"
#include "form/zpsentrequests.h"
#include "shell/czpapplicationsetup.h"
#include "shell/zpquitsignals.h"
#include "support/czponlinesupportdialog.h"
#include "support/zptoolsettings.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "widgets/czpdroppableiconarea.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <climits>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The draft follows the typing within a second; the timer's own slack on a busy machine.
constexpr int draftDelay = 1000;
constexpr int draftDelaySlack = 400;
// The typing program types a word this often, and is killed after this much typing.
constexpr int typingInterval = 50;
constexpr int typingBeforeKill = 3000;
const char typingChildOption[] = "--typing-child";

enum CloseWay { CancelButton, EscapeKey, WindowClose, Destroyed };
enum PictureKind { NoPicture, DroppedPicture, DroppedFileGone, ApplicationPicture };

int modeOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

template<typename T = QWidget>
T *child(const QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

enum ContactCase { NextStartFilled, DraftComesFirst, ForgottenFromMenu };

// Opens a dialog as the program does: drafts kept from the start.
std::unique_ptr<CzpOnlineSupportDialog> startDialog(bool discard = false)
{
    auto dialog = std::make_unique<CzpOnlineSupportDialog>();
    dialog->keepDrafts(discard);
    dialog->show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return dialog;
}

void typeForm(CzpOnlineSupportDialog *dialog, const SzpTypedForm &form)
{
    // The language first: its change event empties the ticket number and the subject.
    child<QComboBox>(dialog, "languageComboBox")->setCurrentIndex(form.language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    child<QLineEdit>(dialog, "emailLineEdit")->setText(form.email);
    child<QLineEdit>(dialog, "confirmEmailLineEdit")->setText(form.confirmEmail);
    child<QLineEdit>(dialog, "nameLineEdit")->setText(form.name);
    child<QLineEdit>(dialog, "ticketNumberLineEdit")->setText(form.ticket);
    child<QLineEdit>(dialog, "subjectLineEdit")->setText(form.subject);
    child<QTextEdit>(dialog, "textEdit")->setPlainText(form.problem);
}

QByteArray validDraftJson()
{
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("format"), QStringLiteral("SupportCourier draft")},
                             {QStringLiteral("version"), 1},
                             {QStringLiteral("saved"), QStringLiteral("2026-12-01T10:00:00Z")},
                             {QStringLiteral("email"), QStringLiteral("a@example.com")},
                             {QStringLiteral("confirmEmail"), QStringLiteral("a@example.com")},
                             {QStringLiteral("name"), QStringLiteral("A")},
                             {QStringLiteral("ticket"), QStringLiteral("1")},
                             {QStringLiteral("subject"), QStringLiteral("s")},
                             {QStringLiteral("problem"), QStringLiteral("p")},
                             {QStringLiteral("language"), 248},
                             {QStringLiteral("screenshot"), 0},
                         })
        .toJson();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content) == content.size();
}

} // namespace

class tst_Drafts final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_Drafts(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keptRestoredAndSent_data();
    void keptRestoredAndSent();
    void noDraftWithoutInput_data();
    void noDraftWithoutInput();
    void unsoundDraftIgnored_data();
    void unsoundDraftIgnored();
    void discardDraft_data();
    void discardDraft();
    void writtenWhileTyping();
    void quitFromOutside_data();
    void quitFromOutside();
    void descriptionBeyondLimit();
    void restoredDraftSelectsNothing_data();
    void restoredDraftSelectsNothing();
    void coversOfBothScreenshotsKept();
    void unboundedDraftIsBounded_data();
    void unboundedDraftIsBounded();
    void damagedHistoryKeptAside_data();
    void damagedHistoryKeptAside();
    void contactKeptForNextRequest_data();
    void contactKeptForNextRequest();

private:
    QString m_folder;
};

void tst_Drafts::initTestCase()
{
    createPki();
    m_folder = m_home + QStringLiteral("/data/SupportCourier");
    QCOMPARE(zpDraftFolder(), m_folder);
}

void tst_Drafts::init()
{
    startServer();
    writeLog("log\n");
    QDir(m_folder).removeRecursively();
    QFile::remove(m_folder);
    // Every test starts as a first run: no address or name of an earlier delivery.
    QFile::remove(zpToolSettings().fileName());
}

void tst_Drafts::cleanup()
{
    closeDialogAndServer();
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
}

void tst_Drafts::keptRestoredAndSent_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("picture");
    QTest::addRow("Cancel, German, dropped picture")
        << int(CancelButton) << 1 << int(DroppedPicture);
    QTest::addRow("Escape, English, application screenshot")
        << int(EscapeKey) << 0 << int(ApplicationPicture);
    QTest::addRow("window close, French, dropped file gone since")
        << int(WindowClose) << 2 << int(DroppedFileGone);
    QTest::addRow("program ends without closing, Spanish") << int(Destroyed) << 3 << int(NoPicture);
}

// Typed, left without sending, started again: the same form in the same language with the
// same screenshot, which then travels unchanged; the successful send removes the draft.
void tst_Drafts::keptRestoredAndSent()
{
    QFETCH(int, way);
    QFETCH(int, language);
    QFETCH(int, picture);

    SzpTypedForm form;
    form.language = language;
    form.problem = QStringLiteral("Line one\nline two with \"quotes\" and \\ and \u20ac");
    const QString picturePath = m_home + QStringLiteral("/Pictures/screen.png");
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QVERIFY(QDir().mkpath(QFileInfo(picturePath).path()));
    QVERIFY(image.save(picturePath));

    {
        auto first = startDialog();
        typeForm(first.get(), form);
        auto *choice = child<QComboBox>(first.get(), "screenshotComboBox");
        if (picture == DroppedPicture || picture == DroppedFileGone) {
            child<CzpDroppableIconArea>(first.get(), "screenshotArea")->offerFile(picturePath);
            if (picture == DroppedFileGone)
                QVERIFY(QFile::remove(picturePath));
        } else if (picture == ApplicationPicture) {
            const int index = choice->findData(1);
            if (index < 0)
                QSKIP("No application screenshot on this display.");
            choice->setCurrentIndex(index);
        }
        form.screenshotType = choice->currentIndex();
        QCOMPARE(zpFormOf(first.get()), form);

        switch (way) {
        case CancelButton:
            child<QPushButton>(first.get(), "cancelButton")->click();
            break;
        case EscapeKey:
            QTest::keyClick(first.get(), Qt::Key_Escape);
            break;
        case WindowClose:
            first->close();
            break;
        default:
            break;
        }
        if (way != Destroyed)
            QVERIFY(!first->isVisible());
        first->hide();
    }
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);

    QCOMPARE(modeOf(m_folder), 0700);
    QCOMPARE(modeOf(zpDraftPath()), 0600);
    const QStringList pictures
        = QDir(m_folder).entryList({QStringLiteral("draft-picture.*")}, QDir::Files);
    QCOMPARE(pictures.size(), picture == DroppedPicture || picture == DroppedFileGone ? 1 : 0);
    for (const QString &name : pictures)
        QCOMPARE(modeOf(m_folder + QLatin1Char('/') + name), 0600);
    QVERIFY(QDir(m_folder)
                .entryList({QStringLiteral("*.tmp*")}, QDir::AllEntries | QDir::Hidden)
                .isEmpty());

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    m_dialog = startDialog();
    CzpOnlineSupportDialog *second = m_dialog.get();
    QCOMPARE(zpFormOf(second), form);
    const std::optional<SzpDraft> draft = zpReadDraft();
    QVERIFY(draft);
    const QString restored
        = QCoreApplication::translate("CzpOnlineSupportDialog",
                                      "Your unsent request from %1 has been restored.")
              .arg(CzpSingleton<CzpApplication>::instance().locale().toString(
                  draft->saved.toLocalTime(), QLocale::ShortFormat));
    QCOMPARE(zpNoticeText(second), restored);
    const auto *area = child<CzpDroppableIconArea>(second, "screenshotArea");
    QCOMPARE(!area->icon().isNull(), picture != NoPicture);

    zpSendButton(second)->click();
    QTRY_COMPARE_WITH_TIMEOUT(second->result(), int(QDialog::Accepted), zptest::networkTimeout);
    QCOMPARE(answerer.boxes.size(), 1);

    const SzpReceivedRequest request = m_server->requests().constFirst();
    const QJsonObject parsed = zpParseMultipart(request.header("Content-Type"), request.body);
    const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
    QCOMPARE(parts.size(), 6);
    QCOMPARE(zpPartBody(parts.at(0).toObject()), form.email.toUtf8());
    QCOMPARE(zpPartBody(parts.at(1).toObject()), form.ticket.toUtf8());
    QCOMPARE(zpPartBody(parts.at(2).toObject()), form.subject.toUtf8());
    QCOMPARE(zpPartBody(parts.at(3).toObject()), form.problem.toUtf8());
    const QString languages[]
        = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    QVERIFY2(request.target.startsWith("/zp-service/" + languages[language].toLatin1() + ".html?"),
             request.target.constData());
    QVERIFY(request.target.contains("&name=" + QUrl::toPercentEncoding(form.name) + "&appid=qzc"));
    const QHash<QString, QByteArray> entries = zpZipEntries(parts.at(5).toObject());
    bool screenshotSent = false;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("ZP9/Screenshot/"))) {
            screenshotSent = true;
            const QImage sent = QImage::fromData(it.value());
            if (picture != ApplicationPicture)
                QCOMPARE(sent.size(), image.size());
        }
    }
    QCOMPARE(screenshotSent, picture != NoPicture);

    m_dialog->hide();
    m_dialog.reset();
    QVERIFY(!QFileInfo::exists(zpDraftPath()));
    // Only the list of sent requests, which keeps the number of this one.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(zpSentRequestsPath()).fileName()});
}

void tst_Drafts::noDraftWithoutInput_data()
{
    QTest::addColumn<bool>("restoreFirst");
    QTest::addColumn<bool>("changeLanguage");
    QTest::addRow("untouched") << false << false;
    QTest::addRow("only the language chosen") << false << true;
    QTest::addRow("restored, then emptied") << true << false;
}

// Nothing typed, nothing kept: an untouched form writes no draft, and one emptied by the user
// removes the earlier draft.
void tst_Drafts::noDraftWithoutInput()
{
    QFETCH(bool, restoreFirst);
    QFETCH(bool, changeLanguage);
    if (restoreFirst)
        QVERIFY(writeFile(zpDraftPath(), validDraftJson()));

    m_dialog = startDialog();
    CzpOnlineSupportDialog *dialog = m_dialog.get();
    QCOMPARE(child<QLineEdit>(dialog, "emailLineEdit")->text().isEmpty(), !restoreFirst);
    if (changeLanguage) {
        child<QComboBox>(dialog, "languageComboBox")->setCurrentIndex(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        edit->clear();
    child<QTextEdit>(dialog, "textEdit")->clear();
    child<QPushButton>(dialog, "cancelButton")->click();
    QVERIFY(!QFileInfo::exists(zpDraftPath()));
}

void tst_Drafts::unsoundDraftIgnored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::addRow("truncated") << "truncated" << true;
    QTest::addRow("empty") << "empty" << true;
    QTest::addRow("another format") << "format" << true;
    QTest::addRow("a later version") << "version" << true;
    QTest::addRow("a field of the wrong type") << "type" << true;
    QTest::addRow("a picture outside its folder") << "picture" << true;
    QTest::addRow("covers of the wrong shape") << "covers" << true;
    QTest::addRow("own covers of the wrong shape") << "ownCovers" << true;
    QTest::addRow("symbolic link to a draft") << "link" << true;
    QTest::addRow("another user's file") << "owner" << true;
    QTest::addRow("a folder in its place") << "folder" << false;
    QTest::addRow("the folder is a link") << "folderLink" << false;
}

// A draft the tool cannot trust is neither restored nor mentioned; where it is the user's
// own folder's entry it is removed, and whatever a link points to stays untouched.
void tst_Drafts::unsoundDraftIgnored()
{
    QFETCH(QString, kind);
    QFETCH(bool, removed);

    const QByteArray valid = validDraftJson();
    const QString elsewhere = m_home + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(writeFile(elsewhere + QStringLiteral("/draft.json"), valid));
    QVERIFY(QDir().mkpath(m_folder));
    const QString path = zpDraftPath();
    const auto withField = [&valid](const char *key, const QJsonValue &value) {
        QJsonObject object = QJsonDocument::fromJson(valid).object();
        object.insert(QLatin1String(key), value);
        return QJsonDocument(object).toJson();
    };

    if (kind == QLatin1String("truncated")) {
        QVERIFY(writeFile(path, valid.left(valid.size() / 2)));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(writeFile(path, QByteArray()));
    } else if (kind == QLatin1String("format")) {
        QVERIFY(writeFile(path, withField("format", QStringLiteral("something else"))));
    } else if (kind == QLatin1String("version")) {
        QVERIFY(writeFile(path, withField("version", 2)));
    } else if (kind == QLatin1String("type")) {
        QVERIFY(writeFile(path, withField("email", 5)));
    } else if (kind == QLatin1String("picture")) {
        QVERIFY(writeFile(path, withField("pictureSuffix", QStringLiteral("/../../elsewhere"))));
    } else if (kind == QLatin1String("covers")) {
        QVERIFY(
            writeFile(path, withField("screenshotCovers", QJsonArray{QJsonArray{1, 2, -3, 4}})));
    } else if (kind == QLatin1String("ownCovers")) {
        QVERIFY(writeFile(path, withField("ownCovers", QJsonArray{QJsonArray{1, 2, 3}})));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/draft.json"), path));
    } else if (kind == QLatin1String("owner")) {
        if (::geteuid() != 0)
            QSKIP("Only root can give a file to another user.");
        QVERIFY(writeFile(path, valid));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("folderLink")) {
        QVERIFY(QDir(m_folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere, m_folder));
    }

    m_dialog = startDialog();
    CzpOnlineSupportDialog *dialog = m_dialog.get();
    QCOMPARE(zpFormOf(dialog), zpFormOf(startDialog(true).get()));
    QCOMPARE(child<QLineEdit>(dialog, "emailLineEdit")->text(), QString());
    QCOMPARE(zpStatusMessage(dialog), QString());
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    QFile target(elsewhere + QStringLiteral("/draft.json"));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), valid);
}

void tst_Drafts::discardDraft_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("discard");
    QTest::addRow("no options") << QStringList{"SupportCourier"} << false;
    QTest::addRow("--discard-draft") << QStringList{"SupportCourier", "--discard-draft"} << true;
    QTest::addRow("among other arguments")
        << QStringList{"SupportCourier", "-style", "fusion", "--discard-draft"} << true;
    QTest::addRow("the program's own name") << QStringList{"--discard-draft"} << false;
    QTest::addRow("a similar option") << QStringList{"SupportCourier", "--discard-drafts"} << false;
}

// "--discard-draft" starts with an empty form and deletes the draft; without it the draft is
// restored.
void tst_Drafts::discardDraft()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, discard);
    QCOMPARE(CzpApplicationSetup::discardDraftRequested(arguments), discard);

    QVERIFY(writeFile(zpDraftPath(), validDraftJson()));
    m_dialog = startDialog(CzpApplicationSetup::discardDraftRequested(arguments));
    QCOMPARE(child<QLineEdit>(m_dialog.get(), "emailLineEdit")->text(),
             discard ? QString() : QStringLiteral("a@example.com"));
    QCOMPARE(QFileInfo::exists(zpDraftPath()), !discard);
}

// Typed, not closed: the draft follows within a second, not with every key press.
void tst_Drafts::writtenWhileTyping()
{
    m_dialog = startDialog();
    auto *edit = child<QTextEdit>(m_dialog.get(), "textEdit");
    edit->setFocus();
    QElapsedTimer sinceLastKey;
    QTest::keyClicks(edit, QStringLiteral("The scanner stops"));
    sinceLastKey.start();
    // Not yet: the key presses themselves write nothing.
    QVERIFY(!QFileInfo::exists(zpDraftPath()));
    QTRY_VERIFY_WITH_TIMEOUT(zpReadDraft().has_value(), draftDelay + draftDelaySlack);
    const qint64 latency = sinceLastKey.elapsed();
    std::fprintf(stderr, "draft written %lld ms after the last key\n", latency);
    QCOMPARE(zpReadDraft()->form.problem, QStringLiteral("The scanner stops"));
    QCOMPARE(modeOf(zpDraftPath()), 0600);

    // Emptied again: the draft goes as well.
    edit->clear();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(zpDraftPath()), draftDelay + draftDelaySlack);
}

void tst_Drafts::quitFromOutside_data()
{
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGINT") << int(SIGINT);
    QTest::addRow("SIGHUP") << int(SIGHUP);
    QTest::addRow("SIGKILL") << int(SIGKILL);
}

// A program that types into the dialog (this test program in its typing mode) is ended from
// outside. A signal it can catch keeps every word and ends it normally; after SIGKILL the
// draft misses at most the last second of typing. A new start restores the text.
void tst_Drafts::quitFromOutside()
{
    QFETCH(int, signal);
    const bool catchable = signal != SIGKILL;

    QProcess typing;
    typing.setProcessChannelMode(QProcess::SeparateChannels);
    // The catchable signals come while the typing goes on and before the first write of the
    // draft; the typing program types this many words and says so.
    const int words = catchable ? 5 : 1000;
    typing.start(QCoreApplication::applicationFilePath(),
                 {QLatin1String(typingChildOption), QString::number(words)});
    QVERIFY(typing.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    QMap<int, qint64> typedAt; // words typed -> when the parent heard of it
    QString last;
    const auto readLines = [&] {
        while (typing.canReadLine()) {
            const QString line = QString::fromUtf8(typing.readLine()).trimmed();
            if (line.startsWith(QLatin1String("typed "))) {
                typedAt.insert(line.mid(6).toInt(), clock.elapsed());
                last = line;
            }
        }
    };
    // A caught signal ends the program normally, with the whole text in the draft; the
    // default action would have killed it.
    QElapsedTimer typingClock;
    const auto ready = [&] {
        readLines();
        if (typedAt.isEmpty())
            return false;
        if (!typingClock.isValid())
            typingClock.start();
        return catchable ? typedAt.contains(words) : typingClock.elapsed() > typingBeforeKill;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ready(), zptest::networkTimeout);

    const qint64 killedAt = clock.elapsed();
    ::kill(pid_t(typing.processId()), signal);
    QVERIFY(typing.waitForFinished(zptest::networkTimeout));
    readLines();
    if (catchable) {
        QCOMPARE(typing.exitStatus(), QProcess::NormalExit);
        QCOMPARE(typing.exitCode(), 0);
    }

    const std::optional<SzpDraft> draft = zpReadDraft();
    QVERIFY(draft.has_value());
    const QString kept = draft->form.problem;
    const int keptWords = int(kept.count(QLatin1Char(' ')));
    if (catchable) {
        QCOMPARE(keptWords, words);
    } else {
        QVERIFY2(typedAt.contains(keptWords), qPrintable(kept));
        const qint64 lost = killedAt - typedAt.value(keptWords);
        std::fprintf(stderr,
                     "SIGKILL: %d words typed, %d kept, the last %lld ms of typing lost\n",
                     typedAt.lastKey(),
                     keptWords,
                     lost);
        QVERIFY2(lost <= draftDelay + draftDelaySlack, qPrintable(QString::number(lost)));
    }

    m_dialog = startDialog();
    QCOMPARE(zpFormOf(m_dialog.get()).problem, kept);
}

// A pasted log of many megabytes: the draft keeps the beginning, the reader takes the draft
// the writer wrote, and the status line says so once.
void tst_Drafts::descriptionBeyondLimit()
{
    m_dialog = startDialog();
    QString problem;
    problem.reserve(int(zpDraftLimitBytes) + 1024 * 1024);
    const QString line
        = QStringLiteral("2026-12-13 10:00:00 scanner: \u00fcberhitzt \"film\"\\n\n");
    while (problem.size() < zpDraftLimitBytes + 1024 * 1024)
        problem += line;
    child<QTextEdit>(m_dialog.get(), "textEdit")->setPlainText(problem);
    const QString notice = QCoreApplication::translate(
        "CzpOnlineSupportDialog",
        "The draft cannot keep a description this long: only its beginning is kept until the "
        "request is sent.");
    QTRY_COMPARE_WITH_TIMEOUT(zpNoticeText(m_dialog.get()), notice, zptest::networkTimeout);
    QVERIFY(QFileInfo(zpDraftPath()).size() <= zpDraftLimitBytes);

    // Once: a further change writes the draft again without a word.
    child<QStatusBar>(m_dialog.get(), "statusBar")->clearMessage();
    child<QLineEdit>(m_dialog.get(), "subjectLineEdit")->setText(QStringLiteral("Log"));
    QTRY_COMPARE_WITH_TIMEOUT(zpReadDraft().value_or(SzpDraft()).form.subject,
                              QStringLiteral("Log"),
                              zptest::networkTimeout);
    QVERIFY(zpStatusMessage(m_dialog.get()).isEmpty());

    const std::optional<SzpDraft> draft = zpReadDraft();
    QVERIFY(draft.has_value());
    QVERIFY(draft->form.problem.size() > zpDraftLimitBytes / 4);
    QVERIFY(problem.startsWith(draft->form.problem));
}

void tst_Drafts::restoredDraftSelectsNothing_data()
{
    QTest::addColumn<QString>("emptyField");
    QTest::addColumn<QString>("focused");
    QTest::addRow("all filled in") << QString() << QStringLiteral("textEdit");
    QTest::addRow("confirmation missing")
        << QStringLiteral("confirmEmail") << QStringLiteral("confirmEmailLineEdit");
    QTest::addRow("subject missing")
        << QStringLiteral("subject") << QStringLiteral("subjectLineEdit");
}

// A restored draft selects no text, so the first key press adds to it; the focus is where the
// user goes on.
void tst_Drafts::restoredDraftSelectsNothing()
{
    QFETCH(QString, emptyField);
    QFETCH(QString, focused);
    QJsonObject object = QJsonDocument::fromJson(validDraftJson()).object();
    if (!emptyField.isEmpty())
        object.insert(emptyField, QString());
    QVERIFY(writeFile(zpDraftPath(), QJsonDocument(object).toJson()));
    QFile::setPermissions(zpDraftPath(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_dialog = startDialog();
    QApplication::setActiveWindow(m_dialog.get());
    QTRY_VERIFY(QApplication::focusWidget());
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focused);
    const QList<QLineEdit *> lines = m_dialog->findChildren<QLineEdit *>();
    for (const QLineEdit *line : lines)
        QVERIFY2(!line->hasSelectedText(), qPrintable(line->objectName()));
    QVERIFY(!child<QTextEdit>(m_dialog.get(), "textEdit")->textCursor().hasSelection());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    if (focused == QLatin1String("textEdit"))
        QCOMPARE(zpFormOf(m_dialog.get()).problem, QStringLiteral("px"));
}

namespace {

// The typing mode: the dialog as the program runs it, with the program's quit signals, and a
// user who types a word every typingInterval into the description and reports each one.
int typeIntoDialog(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CzpApplicationSetup::setupQApp();
    const int words = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    CzpOnlineSupportDialog dialog;
    dialog.keepDrafts(false);
    zpQuitOnSignals([&dialog] { dialog.prepareForQuit(); });
    dialog.show();
    auto *edit = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    edit->setFocus();
    int typed = 0;
    QTimer typing;
    typing.setInterval(typingInterval);
    QObject::connect(&typing, &QTimer::timeout, &dialog, [&] {
        if (typed >= words)
            return;
        QTest::keyClicks(edit, QStringLiteral("w%1 ").arg(typed));
        ++typed;
        std::fprintf(stdout, "typed %d\n", typed);
        std::fflush(stdout);
    });
    typing.start();
    return dialog.exec();
}

} // namespace

// A user covers their own picture and the application screenshot, and ends with one of them
// chosen: the covers of the other are kept through the next start and the next draft as well,
// so that choosing it again never sends it uncovered.
void tst_Drafts::coversOfBothScreenshotsKept()
{
    QVERIFY(QDir().mkpath(m_folder));
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(m_folder + QStringLiteral("/draft-picture.png")));
    const QList<QRect> ownCovers{QRect(10, 10, 20, 20), QRect(100, 50, 30, 30)};
    const QList<QRect> applicationCovers{QRect(0, 0, 50, 50)};
    const auto json = [](const QList<QRect> &covers) {
        QJsonArray list;
        for (const QRect &c : covers)
            list.append(QJsonArray{c.x(), c.y(), c.width(), c.height()});
        return list;
    };
    QJsonObject object = QJsonDocument::fromJson(validDraftJson()).object();
    object.insert(QStringLiteral("screenshot"), 2);
    object.insert(QStringLiteral("pictureSuffix"), QStringLiteral("png"));
    object.insert(QStringLiteral("screenshotCovers"), json(ownCovers));
    object.insert(QStringLiteral("ownCovers"), json(ownCovers));
    object.insert(QStringLiteral("applicationCovers"), json(applicationCovers));
    QVERIFY(writeFile(zpDraftPath(), QJsonDocument(object).toJson()));

    m_dialog = startDialog();
    auto *choice = child<QComboBox>(m_dialog.get(), "screenshotComboBox");
    QCOMPARE(choice->currentData().toInt(), 2);
    // The application screenshot chosen now, and the program closed.
    choice->setCurrentIndex(choice->findData(1));
    m_dialog->close();
    m_dialog.reset();

    std::optional<SzpDraft> draft = zpReadDraft();
    QVERIFY(draft.has_value());
    QCOMPARE(draft->form.screenshotType, 1);
    QCOMPARE(draft->form.screenshotCovers, applicationCovers);
    QCOMPARE(draft->applicationCovers, applicationCovers);
    QCOMPARE(draft->ownCovers, ownCovers);

    // Back to the own picture after another start: its covers are there.
    m_dialog = startDialog();
    choice = child<QComboBox>(m_dialog.get(), "screenshotComboBox");
    choice->setCurrentIndex(choice->findData(2));
    m_dialog->close();
    m_dialog.reset();
    draft = zpReadDraft();
    QVERIFY(draft.has_value());
    QCOMPARE(draft->form.screenshotCovers, ownCovers);
    QCOMPARE(draft->applicationCovers, applicationCovers);
}

// A draft written by anything (an older tool, a hand, a full disk) holds more than the form
// takes: the dialog still opens at once, cuts the description to the form's limit and says
// so, and keeps the covers few and within their picture.
void tst_Drafts::unboundedDraftIsBounded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("a 15 MiB description on one line") << "description";
    QTest::addRow("200 000 covers") << "many covers";
    QTest::addRow("covers at INT_MAX") << "huge covers";
}

void tst_Drafts::unboundedDraftIsBounded()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(m_folder));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(m_folder + QStringLiteral("/draft-picture.png")));
    QJsonObject object = QJsonDocument::fromJson(validDraftJson()).object();
    object.insert(QStringLiteral("screenshot"), 2);
    object.insert(QStringLiteral("pictureSuffix"), QStringLiteral("png"));
    QJsonArray covers;
    if (kind == QLatin1String("description")) {
        object.insert(QStringLiteral("problem"), QString(15 << 20, QLatin1Char('x')));
    } else if (kind == QLatin1String("many covers")) {
        for (int i = 0; i < 200000; ++i)
            covers.append(QJsonArray{i % 290, i % 190, 10, 10});
    } else {
        covers.append(QJsonArray{INT_MAX, INT_MAX, INT_MAX, INT_MAX});
        covers.append(QJsonArray{250, 150, INT_MAX, INT_MAX});
    }
    if (!covers.isEmpty()) {
        object.insert(QStringLiteral("screenshotCovers"), covers);
        object.insert(QStringLiteral("ownCovers"), covers);
    }
    QVERIFY(writeFile(zpDraftPath(), QJsonDocument(object).toJson(QJsonDocument::Compact)));

    QElapsedTimer clock;
    clock.start();
    m_dialog = startDialog();
    QCoreApplication::processEvents();
    m_dialog->repaint();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));

    const QString problem = child<QTextEdit>(m_dialog.get(), "textEdit")->toPlainText();
    if (kind == QLatin1String("description")) {
        QCOMPARE(problem, QString(zpMaximumDescriptionLength, QLatin1Char('x')));
        QVERIFY2(zpNoticeText(m_dialog.get()).contains(QStringLiteral("was shortened")),
                 qPrintable(zpNoticeText(m_dialog.get())));
    }
    // The covers as the dialog keeps them, read back from the draft it writes.
    m_dialog->close();
    m_dialog.reset();
    const std::optional<SzpDraft> draft = zpReadDraft();
    QVERIFY(draft.has_value());
    QVERIFY(draft->ownCovers.size() <= zpDraftMaximumCovers);
    for (const QRect &cover : draft->ownCovers)
        QVERIFY(QRect(0, 0, 300, 200).contains(cover));
    if (kind == QLatin1String("many covers"))
        QCOMPARE(draft->ownCovers.size(), zpDraftMaximumCovers);
    if (kind == QLatin1String("huge covers"))
        QCOMPARE(draft->ownCovers, QList<QRect>{QRect(250, 150, 50, 50)});
}

// The list of sent requests holds numbers the user may still need: a list that cannot be read
// is kept under a name of its own, and the next send begins a new one.
void tst_Drafts::damagedHistoryKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("not JSON") << QByteArray("{\"format\": \"SupportCourier sent req");
    QTest::addRow("another format") << QByteArray("{\"format\": \"something else\"}");
    QTest::addRow("binary") << QByteArray("\x00\x01\x02\xff", 4);
}

void tst_Drafts::damagedHistoryKeptAside()
{
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(writeFile(zpSentRequestsPath(), content));

    QString aside;
    QVERIFY(zpRecordSentRequest(
        SzpSentRequest{QDateTime::currentDateTimeUtc(), QStringLiteral("s"), QStringLiteral("R-1")},
        &aside));
    QVERIFY(!aside.isEmpty());
    QVERIFY2(QFileInfo(aside).fileName().startsWith(QStringLiteral("sent-requests.damaged-")),
             qPrintable(aside));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    const QList<SzpSentRequest> now = zpSentRequests();
    QCOMPARE(now.size(), 1);
    QCOMPARE(now.constFirst().requestNumber, QStringLiteral("R-1"));

    // A sound list is added to, and nothing is set aside.
    QString again;
    QVERIFY(zpRecordSentRequest(
        SzpSentRequest{QDateTime::currentDateTimeUtc(), QStringLiteral("t"), QStringLiteral("R-2")},
        &again));
    QVERIFY(again.isEmpty());
    QCOMPARE(zpSentRequests().size(), 2);
}

void tst_Drafts::contactKeptForNextRequest_data()
{
    QTest::addColumn<int>("after");
    QTest::addRow("next start") << int(NextStartFilled);
    QTest::addRow("a draft comes first") << int(DraftComesFirst);
    QTest::addRow("forgotten from the name's menu") << int(ForgottenFromMenu);
}

// After a delivered request the next start fills in the address (twice) and the name, kept in a
// file only the user can read, and the keyboard goes on to the subject; those alone are no
// draft. A draft of an unsent request is newer and comes first. The fields' menu forgets them
// at once, and nothing is kept after the next delivery either.
void tst_Drafts::contactKeptForNextRequest()
{
    QFETCH(int, after);
    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    const SzpTypedForm sent;
    const auto send = [](CzpOnlineSupportDialog *dialog, const SzpTypedForm &form) {
        typeForm(dialog, form);
        zpSendButton(dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), zptest::networkTimeout);
        dialog->hide();
    };
    send(startDialog().get(), sent);
    const QString settingsFile = zpToolSettings().fileName();
    QCOMPARE(modeOf(settingsFile), 0600);
    QCOMPARE(zpKeptContact().email, sent.email);

    if (after == DraftComesFirst) {
        auto second = startDialog();
        child<QLineEdit>(second.get(), "nameLineEdit")->setText(QStringLiteral("Another Name"));
        child<QLineEdit>(second.get(), "subjectLineEdit")->setText(QStringLiteral("Follow-up"));
        child<QPushButton>(second.get(), "cancelButton")->click();
        QVERIFY(QFileInfo::exists(zpDraftPath()));
    } else if (after == ForgottenFromMenu) {
        auto second = startDialog();
        auto *name = child<QLineEdit>(second.get(), "nameLineEdit");
        bool wasChecked = false;
        QString entry;
        QTimer::singleShot(0, qApp, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *keep
                = menu ? menu->findChild<QAction *>(QStringLiteral("keepContactAction")) : nullptr;
            if (keep) {
                entry = keep->text();
                wasChecked = keep->isChecked();
                keep->trigger();
            }
            if (menu)
                menu->close();
        });
        // As the menu key or Shift+F10 opens it.
        QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(4, 4));
        QApplication::sendEvent(name, &opened);
        QCOMPARE(entry, QStringLiteral("Keep address and name for the next request"));
        QVERIFY(wasChecked);
        QVERIFY(zpKeptContact().isEmpty());
        QVERIFY(!zpToolSettings().contains(QStringLiteral("contact/email")));
        child<QPushButton>(second.get(), "cancelButton")->click();
    }

    auto next = startDialog();
    const SzpTypedForm shown = zpFormOf(next.get());
    switch (after) {
    case NextStartFilled:
        QCOMPARE(shown.email, sent.email);
        QCOMPARE(shown.confirmEmail, sent.email);
        QCOMPARE(shown.name, sent.name);
        QVERIFY(shown.ticket.isEmpty() && shown.subject.isEmpty() && shown.problem.isEmpty());
        QCOMPARE(next->focusWidget(), child(next.get(), "subjectLineEdit"));
        child<QPushButton>(next.get(), "cancelButton")->click();
        QVERIFY(!QFileInfo::exists(zpDraftPath()));
        break;
    case DraftComesFirst:
        QCOMPARE(shown.email, sent.email);
        QCOMPARE(shown.name, QStringLiteral("Another Name"));
        QCOMPARE(shown.subject, QStringLiteral("Follow-up"));
        break;
    case ForgottenFromMenu:
        QVERIFY(shown.email.isEmpty() && shown.confirmEmail.isEmpty() && shown.name.isEmpty());
        QVERIFY(!QFileInfo::exists(zpDraftPath()));
        send(next.get(), sent);
        QVERIFY(zpKeptContact().isEmpty());
        QVERIFY(!zpToolSettings().contains(QStringLiteral("contact/email")));
        break;
    }
}

namespace {
// Modes are set explicitly, whatever the file-creation mask says.
void clearCreationMask()
{
    ::umask(0);
}
} // namespace

int main(int argc, char *argv[])
{
    // The typing program works in the home of the test that started it.
    if (argc > 1 && qstrcmp(argv[1], typingChildOption) == 0)
        return typeIntoDialog(argc, argv);
    return zpExecInFakeHome<tst_Drafts>(argc, argv, SzpTestMainSteps{clearCreationMask, nullptr});
}

#include "tst_drafts.moc"
