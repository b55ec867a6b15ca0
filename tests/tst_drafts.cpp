// Unsent requests: a form left without a successful send is kept as a private draft and
// restored at the next start, in its language and with its screenshot, and sent unchanged;
// a sound send, an untouched form and --discard-draft leave none; a damaged, foreign or
// linked draft is dropped without a word.

#include "app/czpapplicationsetup.h"
#include "base/czpapplication.h"
#include "support/czponlinesupportdialog.h"
#include "support/zpdraftstore.h"
#include "tests/support/zpsendfixture.h"
#include "tests/support/zptestconstants.h"
#include "tests/support/zptestmain.h"
#include "tests/support/zptlstestserver.h"
#include "widgets/czpdroppableiconarea.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

class tst_Drafts final : public QObject, private ZpSendFixture
{
    Q_OBJECT

public:
    explicit tst_Drafts(const ZpFakeHome &home)
        : ZpSendFixture(&home)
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

    const ZpTrustTestCa trust(m_pki.caCertificate());
    ZpModalAnswerer answerer;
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
    QCOMPARE(zpStatusMessage(second), restored);
    const auto *area = child<CzpDroppableIconArea>(second, "screenshotArea");
    QCOMPARE(!area->icon().isNull(), picture != NoPicture);

    zpSendButton(second)->click();
    QTRY_COMPARE_WITH_TIMEOUT(second->result(), int(QDialog::Accepted), ZpTest::networkTimeout);
    QCOMPARE(answerer.boxes.size(), 1);

    const ZpReceivedRequest request = m_server->requests().constFirst();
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
    QVERIFY(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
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

namespace {
// Modes are set explicitly, whatever the file-creation mask says.
void clearCreationMask()
{
    ::umask(0);
}
} // namespace

ZP_TEST_MAIN_IN_FAKE_HOME_WITH_STEPS(tst_Drafts, clearCreationMask, nullptr)

#include "tst_drafts.moc"
