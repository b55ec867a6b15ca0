// An explorer of the support form. It drives the real dialog through random sequences of
// what a user does (typing, erasing and pasting in every field, switching the language,
// choosing, dropping and pasting screenshots, laying and removing covers, "What will be
// sent?", "Save request…", closing and starting again, being ended by SIGTERM, sending) and,
// after every step, checks what must always hold against a record of its own of what the user
// did, never against the dialog's idea of its form:
//
//   kept      a result shown above the status line goes with the next change of a field;
//   shown     every field shows what was typed into it; the language and the screenshot
//             choice are the ones chosen; the screenshot area shows a picture exactly when the
//             choice has one, in that picture's proportions; a reason shown under a field is
//             the problem that field has now, never one it had; the description's count is
//             shown exactly while it is short of the minimum and no ticket number is given,
//             with the number of characters typed;
//   restored  after the program ended (closed, or ended by SIGTERM in a child process) the
//             next start shows the same form;
//   told      "What will be sent?" lists exactly the values the request will carry;
//   delivered a send to a loopback receiver, and a saved request, carry exactly the form:
//             every field byte for byte, the address in the URL (read as any form reader
//             reads a query, '+' as a blank) and in the body, the language's page, and the
//             chosen screenshot in its size, its colour where uncovered and black (every
//             channel at most 16) under every cover.
//
// A sequence that breaks one is shortened to the fewest steps that still break it, and
// printed with the seed that made it.
//
//   tst_formexplorer                         the suite's run: a fixed seed, a bounded time
//   tst_formexplorer --seed 7 --seconds 600  another seed, a longer run

#include "base/czpapplication.h"
#include "form/zpdraftstore.h"
#include "form/zpinputvalidation.h"
#include "shell/czpapplicationsetup.h"
#include "shell/zpquitsignals.h"
#include "support/czponlinesupportdialog.h"
#include "support/czprequestpreviewdialog.h"
#include "support/zptoolsettings.h"
#include "tests/helpers/czpfakehome.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "tests/helpers/zptesttimeouts.h"
#include "widgets/czpcovereditor.h"
#include "widgets/czpdroppableiconarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtGui/private/qzipreader_p.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// main compares argv[1] with this and runs runChild instead of the tests; the Terminate step
// starts this same executable with it.
const char childOption[] = "--explorer-child";
// The seed used unless --seed is given; each episode derives its own seed from it in episodeSteps.
constexpr quint32 suiteSeed = 20261213;
// The suite's run: long enough to reach every kind of step many times over, short enough for
// every CI run. A failure's shortening gets a budget of its own.
constexpr int suiteSeconds = 60;
// Once this many seconds have passed, shortened stops trying candidates and returns the shortest
// sequence it has so far.
constexpr int shorteningSeconds = 120;
// Each episode is this many steps long; a failing episode is cut at the failing step before it is
// shortened.
constexpr int stepsPerEpisode = 40;
// JPEG at the archive's quality blurs a plain colour this much at most, away from edges.
constexpr int colourTolerance = 24;
// A pixel under a cover passes only when each of its channels is at most this value.
constexpr int coveredMaximum = 16;

// The text fields, in the form's order.
const char *const fieldNames[6] = {"emailLineEdit",
                                   "confirmEmailLineEdit",
                                   "nameLineEdit",
                                   "ticketNumberLineEdit",
                                   "subjectLineEdit",
                                   "textEdit"};
// Indexes into fieldNames and SzpRecord::texts, so it must follow the same order as fieldNames.
enum Field { Email, Confirmation, Name, Ticket, Subject, Problem };
// The language choice's entries and the pages they send to.
const char *const languageCodes[]
    = {"en", "de", "fr", "es", "it", "jp", "ko", "pt", "ru", "cn", "cn"};

// The numeric value of each kind is the key of m_stepCounts, and stepName turns it back into words
// for the summary.
enum class EzpStep {
    Type,
    Erase,
    PasteText,
    TypeAddressTwice,
    Language,
    Choose,
    DropPicture,
    DropUnreadable,
    DropWrongType,
    DropWebAddress,
    PastePicture,
    Cover,
    Uncover,
    Preview,
    Save,
    Restart,
    Terminate,
    Send,
    SendWhileChanging,
};

// The words used in step descriptions and in the run's summary of how often each kind was
// performed.
const char *stepName(EzpStep kind)
{
    switch (kind) {
    case EzpStep::Type:
        return "type";
    case EzpStep::Erase:
        return "erase";
    case EzpStep::PasteText:
        return "paste text";
    case EzpStep::TypeAddressTwice:
        return "type the address twice";
    case EzpStep::Language:
        return "choose language";
    case EzpStep::Choose:
        return "choose screenshot";
    case EzpStep::DropPicture:
        return "drop picture";
    case EzpStep::DropUnreadable:
        return "drop unreadable picture";
    case EzpStep::DropWrongType:
        return "drop file of another type";
    case EzpStep::DropWebAddress:
        return "drop web address";
    case EzpStep::PastePicture:
        return "paste picture";
    case EzpStep::Cover:
        return "lay a cover";
    case EzpStep::Uncover:
        return "remove all covers";
    case EzpStep::Preview:
        return "look at \"What will be sent?\"";
    case EzpStep::Save:
        return "save request";
    case EzpStep::Restart:
        return "close and start again";
    case EzpStep::Terminate:
        return "end by SIGTERM and start again";
    case EzpStep::Send:
        return "send";
    case EzpStep::SendWhileChanging:
        return "send, and while it is on its way";
    }
    return "?";
}

// Backslashes are escaped first so that those added for '\n' and '"' are not doubled; a"b\c
// becomes "a\"b\\c".
QString quoted(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One step of an episode. randomStep draws field and at for every kind and the other members only
// for the kind that uses them; describe and perform read only the relevant members.
struct SzpStep
{
    EzpStep kind = EzpStep::Type;
    // For SendWhileChanging: what the user tries while the request is on its way, with the
    // parameters below.
    EzpStep during = EzpStep::Type;
    int field = 0;
    int at = 0;    // a position, taken modulo the field's length plus one
    int count = 0; // characters to erase
    QString text;
    int choice = 0; // a language's index or a screenshot type
    // An opaque colour as made by qRgb, used for dropped and pasted pictures.
    QRgb colour = 0;
    // Size in pixels of a dropped or pasted picture.
    QSize size;
    QRect cover; // in thousandths of the picture's width and height

    // For SendWhileChanging, it describes a copy whose kind is the change, so one line reads
    // "send, and while it is on its way" followed by that change's description.
    QString describe() const
    {
        QString line = QString::fromLatin1(stepName(kind));
        if (kind == EzpStep::SendWhileChanging) {
            SzpStep change = *this;
            change.kind = during;
            return line + QLatin1Char(' ') + change.describe();
        }
        switch (kind) {
        case EzpStep::Type:
        case EzpStep::PasteText:
            return line
                   + QStringLiteral(" %1 at %2 into %3")
                         .arg(quoted(text))
                         .arg(at)
                         .arg(QLatin1String(fieldNames[field]));
        case EzpStep::Erase:
            return line
                   + QStringLiteral(" %1 before %2 in %3")
                         .arg(count)
                         .arg(at)
                         .arg(QLatin1String(fieldNames[field]));
        case EzpStep::TypeAddressTwice:
            return line + QLatin1Char(' ') + text;
        case EzpStep::Language:
        case EzpStep::Choose:
            return line + QLatin1Char(' ') + QString::number(choice);
        case EzpStep::DropPicture:
        case EzpStep::PastePicture:
            return line
                   + QStringLiteral(" %1x%2 #%3")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
        case EzpStep::Cover:
            return line
                   + QStringLiteral(" %1,%2 %3x%4 (thousandths)")
                         .arg(cover.x())
                         .arg(cover.y())
                         .arg(cover.width())
                         .arg(cover.height());
        default:
            return line;
        }
    }
};

// A picture the explorer made: one colour all over.
struct SzpPicture
{
    // The colour that fills every pixel of the picture.
    QRgb colour = 0;
    QSize size;
    // An empty size stands for "no picture of the user's own".
    bool isNull() const { return size.isEmpty(); }
};

// What the user did, as the user would remember it.
struct SzpRecord
{
    // Indexed by Field and holding each field's text exactly as typed, before blanks or control
    // characters are changed.
    QString texts[6];
    int language = 0;
    // As chosenPicture reads it: 1 is the start-up screenshot, 2 the user's own picture when there
    // is one, and any other value means no picture.
    int screenshotType = 0;
    SzpPicture own;
    // Covers are kept for each picture separately, so switching the choice keeps both lists; a new
    // own picture clears only ownCovers.
    QList<QRect> applicationCovers;
    QList<QRect> ownCovers;
};

// Addresses the form takes, the awkward ones among them.
const QStringList addresses = {
    QStringLiteral("anna+zephane@example.org"),
    QStringLiteral("a#b@example.org"),
    QStringLiteral("a&b@example.org"),
    QStringLiteral("a%41b@example.org"),
    QStringLiteral("x?y=z@example.org"),
    QStringLiteral("o'neil@example.org"),
    QStringLiteral("j.mueller@example.com"),
    QStringLiteral(" padded@example.com "),
    QStringLiteral("tilde~and_under-score@sub.example.co"),
};

// Texts that make a form complete, and pieces that make it anything at all.
const QStringList wholeTexts = {
    QStringLiteral("Scanner stops"),
    QStringLiteral("4711"),
    QStringLiteral("J\u00fcrgen M\u00fcller & Co"),
    QStringLiteral("The scanner stops after the preview scan. It happens every time, with "
                   "every film type."),
    QStringLiteral("Line one\nLine two\n\nafter an empty line, with \"quotes\" and a \\ too"),
    QStringLiteral("\u5b57\u5e55 \u00e9t\u00e9 \u00df 100 % + # & = ?"),
    // Pasted from a table or a terminal: a line field reads them as blanks.
    QStringLiteral("Column\tcolumn 2\u0085 next\x1b[0m 4711"),
};
// typeText sends the ASCII characters here as key codes and the others as text-only key events;
// the set includes characters that need escaping in a URL query.
const QString typedCharacters = QStringLiteral("abcXYZ019 +#&%?='@._-~\u00fc\u00e9\u5b57\"\\/");

class Random
{
public:
    // Folds the 64-bit seed into 32 bits by XOR of its halves, so both the seed and the episode
    // number change the generator's start.
    explicit Random(quint64 seed)
        : m_generator(quint32(seed ^ (seed >> 32)))
    {}
    // Gives a value in [0, n); n of zero or less gives 0.
    int below(int n) { return n <= 0 ? 0 : int(m_generator.bounded(quint32(n))); }
    // True in about percent out of 100 calls.
    bool chance(int percent) { return below(100) < percent; }
    template<typename T>
    const T &pick(const QList<T> &list)
    {
        return list.at(below(int(list.size())));
    }

private:
    QRandomGenerator m_generator;
};

// Chooses a step kind by weight, then draws field and at for every step, then the parameters of
// the kind, or of the change for SendWhileChanging.
SzpStep randomStep(Random &random)
{
    struct Weight
    {
        EzpStep kind;
        int weight;
    };
    static const Weight weights[] = {
        {EzpStep::Type, 18},
        {EzpStep::Erase, 8},
        {EzpStep::PasteText, 8},
        {EzpStep::TypeAddressTwice, 4},
        {EzpStep::Language, 8},
        {EzpStep::Choose, 8},
        {EzpStep::DropPicture, 5},
        {EzpStep::DropUnreadable, 3},
        {EzpStep::DropWrongType, 2},
        {EzpStep::DropWebAddress, 2},
        {EzpStep::PastePicture, 3},
        {EzpStep::Cover, 5},
        {EzpStep::Uncover, 2},
        {EzpStep::Preview, 3},
        {EzpStep::Save, 1},
        {EzpStep::Restart, 4},
        {EzpStep::Terminate, 1},
        {EzpStep::Send, 3},
        {EzpStep::SendWhileChanging, 3},
    };
    int total = 0;
    for (const Weight &w : weights)
        total += w.weight;
    // The weights add up to 91; for example a roll of 30 passes Type (30-18=12) and Erase
    // (12-8=4), and 4 is below PasteText's 8, so PasteText is chosen.
    int roll = random.below(total);
    SzpStep step;
    for (const Weight &w : weights) {
        if (roll < w.weight) {
            step.kind = w.kind;
            break;
        }
        roll -= w.weight;
    }

    // Drawn for every kind, so a step always names a valid field even when it does not use one.
    step.field = random.below(6);
    // Drawn without knowing any text length; clampedPosition brings it into range when the step
    // runs.
    step.at = random.below(1000);
    EzpStep parameters = step.kind;
    if (step.kind == EzpStep::SendWhileChanging) {
        // What a user may try in a window that answers: type, paste, drop, switch the language
        // from the keyboard.
        static const EzpStep changes[] = {EzpStep::Type,
                                          EzpStep::Erase,
                                          EzpStep::PasteText,
                                          EzpStep::TypeAddressTwice,
                                          EzpStep::Language,
                                          EzpStep::DropPicture,
                                          EzpStep::PastePicture};
        // The change is drawn only from steps that do not close, save or send, and its parameters
        // are drawn below as if it were the step.
        step.during = changes[random.below(int(std::size(changes)))];
        parameters = step.during;
    }
    switch (parameters) {
    case EzpStep::Type:
        // Types 1 to 8 characters, each picked from typedCharacters.
        for (int i = 1 + random.below(8); i > 0; --i)
            step.text += typedCharacters.at(random.below(int(typedCharacters.size())));
        break;
    case EzpStep::Erase:
        // Usually 1 to 5 characters, but one time in five up to 200, enough to empty most fields
        // at once.
        step.count = 1 + random.below(random.chance(20) ? 200 : 5);
        break;
    case EzpStep::PasteText:
        // About three in ten pastes are awkward addresses, whichever field they go into.
        step.text = random.chance(30) ? random.pick(addresses) : random.pick(wholeTexts);
        // Line edits keep a pasted text on one line; the description keeps its breaks.
        if (step.field != Problem)
            step.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        break;
    case EzpStep::TypeAddressTwice:
        step.text = random.pick(addresses);
        break;
    case EzpStep::Language:
        // An index into languageCodes, which is also the language box's index.
        step.choice = random.below(int(std::size(languageCodes)));
        break;
    case EzpStep::Choose:
        // 0, 1 or 2, the same values as SzpRecord::screenshotType.
        step.choice = random.below(3);
        break;
    case EzpStep::DropPicture:
    case EzpStep::PastePicture:
        // Every channel is at least 64, so the colour minus colourTolerance still lies above
        // coveredMaximum and a covered pixel cannot pass as an uncovered one.
        step.colour = qRgb(64 + random.below(192), 64 + random.below(192), 64 + random.below(192));
        // From 40x40 up to 439x339 pixels.
        step.size = QSize(40 + random.below(400), 40 + random.below(300));
        break;
    case EzpStep::Cover: {
        // The corner lies in 0..899 thousandths, so at least 101 thousandths remain for the size.
        const int x = random.below(900);
        const int y = random.below(900);
        // Width and height run from 50 up to what is left to 1000, so a cover never reaches past
        // the picture: for x = 899 the width is 50 to 101.
        step.cover
            = QRect(x, y, 50 + random.below(1000 - x - 49), 50 + random.below(1000 - y - 49));
        break;
    }
    default:
        break;
    }
    return step;
}

QList<SzpStep> episodeSteps(quint32 seed, int episode)
{
    // Mixes seed and episode number, so the same pair always gives the same steps; this lets a
    // failing sequence be replayed and shortened.
    Random random(quint64(seed) * 1000003u + quint64(episode));
    QList<SzpStep> steps;
    for (int i = 0; i < stepsPerEpisode; ++i)
        steps.append(randomStep(random));
    return steps;
}

int clampedPosition(int at, const QString &text)
{
    // Brings a drawn position into 0..length: at 1000 in a 5-character text, 1000 % 6 places the
    // cursor at 4.
    return at % (int(text.size()) + 1);
}

// Decodes a query value as an HTML form reader does: '+' is a blank, %XX a byte.
QString formDecoded(QByteArray value)
{
    // '+' becomes a blank before percent decoding, so an encoded plus stays a plus: "a%2Bb+c"
    // reads "a+b c".
    value.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

// Splits everything after the first '?' on '&' and each field at its first '='; the multimap keeps
// repeated names, so a check can find a value sent twice.
QMultiMap<QString, QString> formQuery(const QByteArray &target)
{
    QMultiMap<QString, QString> values;
    const int question = target.indexOf('?');
    if (question < 0)
        return values;
    const QList<QByteArray> fields = target.mid(question + 1).split('&');
    for (const QByteArray &field : fields) {
        const int equals = field.indexOf('=');
        // Without '=', the whole field becomes the name and its value is a null string.
        values.insert(formDecoded(field.left(equals)),
                      equals < 0 ? QString() : formDecoded(field.mid(equals + 1)));
    }
    return values;
}

// What a request carried, from the wire or from a saved file.
struct SzpDelivered
{
    // Only the path and query, as a request's target would show them.
    QByteArray target; // path and query
    // Form values by name: email, ticket, subject and problem, and for a saved file also url.
    QMap<QString, QString> body;
    // Archive path of each entry mapped to its bytes.
    QHash<QString, QByteArray> entries;
};

SzpDelivered deliveredFromSavedFile(const QString &path, QString *problem)
{
    SzpDelivered delivered;
    QZipReader outer(path);
    const QByteArray text = outer.fileData(QStringLiteral("request.txt"));
    const QByteArray archive = outer.fileData(QStringLiteral("archive.zip"));
    if (text.isEmpty() || archive.isEmpty()) {
        *problem = QStringLiteral("the saved file lacks request.txt or archive.zip");
        return delivered;
    }
    // The header lines end where the problem section starts, so a colon inside the problem text is
    // never taken as a header.
    const int problemAt = text.indexOf("\nproblem:\n");
    const QList<QByteArray> lines = text.left(problemAt).split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(": ");
        if (colon < 0)
            continue;
        QByteArray value;
        for (int i = colon + 2; i < line.size(); ++i) {
            // "\n" and "\r" turn into line breaks, and any other escaped character stands for
            // itself, so "\\" gives a single backslash.
            if (line.at(i) == '\\' && i + 1 < line.size()) {
                const char next = line.at(++i);
                value += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
            } else {
                value += line.at(i);
            }
        }
        delivered.body.insert(QString::fromUtf8(line.left(colon)), QString::fromUtf8(value));
    }
    // The problem text is taken as it is, after the marker, so its line breaks and backslashes
    // need no decoding.
    delivered.body.insert(QStringLiteral("problem"),
                          QString::fromUtf8(text.mid(problemAt + int(qstrlen("\nproblem:\n")))));
    // Parsed strictly, then stripped to path and query so that it compares with a target received
    // on the wire.
    const QUrl url(delivered.body.value(QStringLiteral("url")), QUrl::StrictMode);
    delivered.target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    QBuffer buffer;
    buffer.setData(archive);
    buffer.open(QIODevice::ReadOnly);
    // The inner archive is read from memory through a buffer, without writing it to disk.
    QZipReader inner(&buffer);
    const QList<QZipReader::FileInfo> infos = inner.fileInfoList();
    for (const QZipReader::FileInfo &info : infos)
        delivered.entries.insert(info.filePath, inner.fileData(info.filePath));
    return delivered;
}

// The child side of a "Terminate" step: the program's own start, in the home of the explorer
// that started it, until a signal ends it.
int runChild(int argc, char *argv[])
{
    // The child builds its own application and dialog as a normal start would, inside the home it
    // inherits from the explorer.
    QApplication application(argc, argv);
    CzpApplicationSetup::setupQApp();
    CzpOnlineSupportDialog dialog;
    dialog.keepDrafts(false);
    // On a quit signal the dialog is told to prepare for quitting; the explorer expects an exit
    // code of 0 after sending SIGTERM.
    zpQuitOnSignals([&dialog] { dialog.prepareForQuit(); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &dialog, [&dialog] {
        // The draft is saved as the application quits, and the explorer's next start has to show
        // it.
        dialog.saveDraftNow();
    });
    dialog.show();
    // "ready" is printed from the event loop, so the explorer sends SIGTERM only after exec is
    // running.
    QTimer::singleShot(0, &dialog, [] {
        std::fprintf(stdout, "ready\n");
        std::fflush(stdout);
    });
    return dialog.exec();
}

// Replaced by --seed in main.
quint32 g_seed = suiteSeed;
// Replaced by --seconds in main.
int g_seconds = suiteSeconds;

} // namespace

class tst_FormExplorer final : public QObject
{
    Q_OBJECT

public:
    // Only a reference is kept, so the home must outlive the test object.
    explicit tst_FormExplorer(const CzpFakeHome &home)
        : m_home(home)
    {}

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void explore();

private:
    // Runs the steps from a fresh start; returns the first broken invariant, and the number of
    // steps run until then, or an empty text when all held.
    QString run(const QList<SzpStep> &steps, int *failedAt);
    // Applies a step to the dialog and the same change to m_record; returns a failure for steps
    // that check something themselves, or an empty text.
    QString perform(const SzpStep &step);
    QString checkShown() const;
    // A field's text as the form reads it for sending: a line field's control characters
    // (a pasted tab, say) are blanks.
    QString sentText(int field) const;
    // The reasons under the fields and the description's count, against what was typed.
    QString checkRules() const;
    QString checkBody(const QMap<QString, QString> &body, const QString &channel) const;
    QString checkDelivered(const SzpDelivered &delivered, const QString &channel) const;
    QString checkPreview(QWidget *preview) const;
    // Returns a shorter sequence that still breaks the same invariant, trying until
    // shorteningSeconds runs out.
    QList<SzpStep> shortened(QList<SzpStep> steps, const QString &failure);

    void startDialog();
    void closeDialog();
    QString writePicture(const SzpPicture &picture, const char *suffix);
    void dropUrl(const QUrl &url);
    // Opens a modal window with open() and hands it to inside() once it is the active one.
    void whileModal(const std::function<void()> &open,
                    const char *className,
                    const std::function<void(QWidget *)> &inside);

    template<typename T = QWidget>
    T *widget(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    QString textOf(int field) const;
    const SzpPicture *chosenPicture() const;
    // Null when no picture is chosen; otherwise the list of covers for the chosen picture, which
    // Cover and Uncover steps edit.
    QList<QRect> *chosenCovers();

    const CzpFakeHome &m_home;
    // The test certificates; the CA is trusted and the server uses it for its TLS.
    CzpTestPki m_pki;
    std::unique_ptr<CzpTrustTestCa> m_trust;
    std::unique_ptr<CzpTlsTestServer> m_server;
    std::unique_ptr<CzpModalAnswerer> m_answerer;
    // Replaced at each start and on every Restart, Terminate or delivered send.
    std::unique_ptr<CzpOnlineSupportDialog> m_dialog;
    // Holds pictures, dropped files and saved requests; the counter gives each file a new name.
    QTemporaryDir m_files;
    int m_fileCounter = 0;
    SzpPicture m_application; // the start-up screenshot, as the screen is
    // What the user did, as the checks expect the dialog to show it.
    SzpRecord m_record;
    // The address (twice) and the name of the last delivered request, which a start without a
    // draft fills in.
    SzpRecord m_kept;
    // Keyed by the int of EzpStep and counted over every run, shortening reruns included.
    QHash<int, int> m_stepCounts;
    // Counts delivered requests across the whole exploration.
    int m_sends = 0;
};

// Starts a loopback TLS server whose CA is trusted and points the service host variable at it, so
// every send reaches it; writes a log line so there is a log to gather.
void tst_FormExplorer::initTestCase()
{
    CzpApplicationSetup::setupQApp();
    QString error;
    QVERIFY2(m_pki.create(&error), qPrintable(error));
    m_trust = std::make_unique<CzpTrustTestCa>(m_pki.caCertificate());
    m_server = std::make_unique<CzpTlsTestServer>(m_pki);
    QVERIFY(m_server->listenOnLoopback());
    qputenv("SUPPORTCOURIER_SERVICE_HOST", m_server->hostAndPort().toLatin1());
    QVERIFY(m_home.writeLog("a line of the log\n"));
    QVERIFY(m_files.isValid());
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // In device pixels, the size a screenshot of the whole primary screen has.
    m_application.size = screen->geometry().size() * screen->devicePixelRatio();
}

void tst_FormExplorer::cleanup()
{
    // Each test function ends with no dialog and no draft, so the next starts clean.
    closeDialog();
    zpRemoveDraft();
}

void tst_FormExplorer::startDialog()
{
    m_dialog = std::make_unique<CzpOnlineSupportDialog>();
    m_dialog->keepDrafts(false);
    m_dialog->show();
    // Delivers posted language changes now, so the dialog's texts are translated before the first
    // check reads them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Does nothing when no dialog is open; otherwise closes, hides and destroys it, then lets pending
// events run.
void tst_FormExplorer::closeDialog()
{
    if (!m_dialog)
        return;
    if (m_dialog->isVisible())
        m_dialog->close();
    m_dialog->hide();
    m_dialog.reset();
    QCoreApplication::processEvents();
}

QString tst_FormExplorer::textOf(int field) const
{
    // The description is a QTextEdit; the other five fields are QLineEdits.
    if (field == Problem)
        return widget<QTextEdit>(fieldNames[field])->toPlainText();
    return widget<QLineEdit>(fieldNames[field])->text();
}

// Chooses the picture a send would carry, from the record rather than from the dialog.
const SzpPicture *tst_FormExplorer::chosenPicture() const
{
    if (m_record.screenshotType == 1)
        return &m_application;
    if (m_record.screenshotType == 2 && !m_record.own.isNull())
        return &m_record.own;
    return nullptr;
}

QList<QRect> *tst_FormExplorer::chosenCovers()
{
    if (m_record.screenshotType == 1)
        return &m_record.applicationCovers;
    if (m_record.screenshotType == 2 && !m_record.own.isNull())
        return &m_record.ownCovers;
    return nullptr;
}

QString tst_FormExplorer::writePicture(const SzpPicture &picture, const char *suffix)
{
    // A picture of one colour, saved in the format that the suffix selects.
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(picture.colour);
    const QString path = m_files.filePath(
        QStringLiteral("picture-%1.%2").arg(++m_fileCounter).arg(QLatin1String(suffix)));
    image.save(path);
    return path;
}

// Sends a drag enter and, only if the area accepts it, the drop, as a real drag does; a refused
// drag never gets a drop.
void tst_FormExplorer::dropUrl(const QUrl &url)
{
    QWidget *area = widget("screenshotArea");
    QMimeData data;
    data.setUrls({url});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &drop);
}

// open() blocks in the modal window's own loop, so a 10 ms timer running in that loop finds the
// window, and the QPointer lets inside() run only once per window.
void tst_FormExplorer::whileModal(const std::function<void()> &open,
                                  const char *className,
                                  const std::function<void(QWidget *)> &inside)
{
    QTimer watch;
    QPointer<QWidget> handled;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != handled && modal->inherits(className) && modal->isVisible()) {
            handled = modal;
            inside(modal);
        }
    });
    watch.start(10);
    open();
    watch.stop();
}

QString tst_FormExplorer::sentText(int field) const
{
    // The description keeps its text; a line field's text goes through zpLineFieldText.
    return field == Problem ? m_record.texts[field] : zpLineFieldText(m_record.texts[field]);
}

// Compares the dialog with the record: each field's text, the language, the screenshot choice,
// whether a picture is shown and in what proportions, and then the rules.
QString tst_FormExplorer::checkShown() const
{
    for (int field = 0; field < 6; ++field) {
        if (textOf(field) != m_record.texts[field]) {
            return QStringLiteral("shown: %1 shows \"%2\", the user typed \"%3\"")
                .arg(QLatin1String(fieldNames[field]), textOf(field), m_record.texts[field]);
        }
    }
    const auto *languages = widget<QComboBox>("languageComboBox");
    if (languages->currentIndex() != m_record.language)
        return QStringLiteral("shown: language %1, chosen %2")
            .arg(languages->currentIndex())
            .arg(m_record.language);
    const auto *screenshots = widget<QComboBox>("screenshotComboBox");
    if (screenshots->currentData().toInt() != m_record.screenshotType)
        return QStringLiteral("shown: screenshot choice %1, chosen %2")
            .arg(screenshots->currentData().toInt())
            .arg(m_record.screenshotType);
    const auto *area = widget<QAbstractButton>("screenshotArea");
    const SzpPicture *picture = chosenPicture();
    if (area->icon().isNull() != !picture)
        return QStringLiteral("shown: the screenshot area %1 a picture, the choice %2 one")
            .arg(area->icon().isNull() ? QStringLiteral("shows no") : QStringLiteral("shows"),
                 picture ? QStringLiteral("has") : QStringLiteral("has no"));
    if (picture) {
        const int height = area->iconSize().height();
        // The expected width follows from the shown height: a 400x300 picture at height 100 is
        // expected 133 wide, the integer division dropping the fraction.
        const QSize expected(int(qint64(height) * picture->size.width() / picture->size.height()),
                             height);
        if (area->iconSize() != expected)
            return QStringLiteral("shown: the area shows a picture of %1x%2, the chosen one is "
                                  "%3x%4")
                .arg(area->iconSize().width())
                .arg(area->iconSize().height())
                .arg(picture->size.width())
                .arg(picture->size.height());
    }
    return checkRules();
}

QString tst_FormExplorer::checkRules() const
{
    // Expected messages are looked up in the dialog's translation context, so the check holds in
    // every language.
    const auto translated = [](const char *text) {
        return QCoreApplication::translate("CzpOnlineSupportDialog", text);
    };
    const QString email = zpWithoutOuterBlanks(sentText(Email));
    const QString confirmation = zpWithoutOuterBlanks(sentText(Confirmation));
    struct Rule
    {
        int field;
        QString problem; // what is wrong with the field as typed; empty when nothing is
    };
    // The email, confirmation, ticket and subject rules; a field that passes has an empty problem.
    const Rule rules[] = {
        {Email,
         isValidEmailAddress(email) ? QString() : translated("The email address is not valid!")},
        {Confirmation,
         !isValidEmailAddress(confirmation)
             ? translated("The confirmed email address is not valid!")
         : confirmation != email ? translated("Email address and confirmed email address differ!")
                                 : QString()},
        {Ticket,
         isValidTicketNumber(sentText(Ticket)) ? QString()
                                               : translated("The ticket number is not valid!")},
        {Subject, zpIsBlank(sentText(Subject)) ? translated("The subject is empty!") : QString()},
    };
    for (const Rule &rule : rules) {
        const auto *note
            = widget<QLabel>((QByteArray(fieldNames[rule.field]) + "Note").constData());
        if (!note)
            return QStringLiteral("shown: %1 has no note")
                .arg(QLatin1String(fieldNames[rule.field]));
        // A hidden note passes whatever its text; a shown one must name the field's present
        // problem, never an earlier one.
        if (!note->isHidden() && note->text() != rule.problem)
            return QStringLiteral("shown: under %1 stands \"%2\", its problem is \"%3\"")
                .arg(QLatin1String(fieldNames[rule.field]), note->text(), rule.problem);
    }

    const auto *count = widget<QLabel>("descriptionCountLabel");
    const qsizetype described = zpDescribedLength(m_record.texts[Problem]);
    // The count is due only when the ticket field is empty as typed and the described length is
    // below the minimum; a ticket of blanks counts as given.
    const bool short_ = m_record.texts[Ticket].isEmpty() && described < zpMinimumDescriptionLength;
    if (!count || count->isHidden() == short_)
        return QStringLiteral("shown: the description's count is %1 with %2 characters and "
                              "ticket \"%3\"")
            .arg(count && !count->isHidden() ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(described)
            .arg(m_record.texts[Ticket]);
    if (short_) {
        // Numbers are formatted in the application's locale, as the dialog formats them.
        const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
        const QString expected
            = translated("%1 of at least %2 characters")
                  .arg(locale.toString(described), locale.toString(zpMinimumDescriptionLength));
        if (count->text() != expected)
            return QStringLiteral("shown: the count says \"%1\", typed were %2 characters")
                .arg(count->text())
                .arg(described);
    }
    return QString();
}

// Compares the four body values with the record, the address trimmed and the line fields as
// sentText reads them.
QString tst_FormExplorer::checkBody(const QMap<QString, QString> &body,
                                    const QString &channel) const
{
    const QPair<const char *, QString> parts[] = {{"email", zpWithoutOuterBlanks(sentText(Email))},
                                                  {"ticket", sentText(Ticket)},
                                                  {"subject", sentText(Subject)},
                                                  {"problem", m_record.texts[Problem]}};
    for (const auto &[name, want] : parts) {
        if (body.value(QLatin1String(name)) != want)
            return QStringLiteral("%1: the body's %2 is \"%3\", the form says \"%4\"")
                .arg(channel, QLatin1String(name), body.value(QLatin1String(name)), want);
    }
    return QString();
}

// Checks one delivery in order: the address and name each appear once in the URL, the appid, the
// language's page, the body, then the screenshot's count, size, black covers and uncovered colour.
QString tst_FormExplorer::checkDelivered(const SzpDelivered &delivered,
                                         const QString &channel) const
{
    const QString email = zpWithoutOuterBlanks(sentText(Email));
    const QMultiMap<QString, QString> query = formQuery(delivered.target);
    const auto mismatch = [&channel](const QString &what, const QString &got, const QString &want) {
        return QStringLiteral("%1: %2 is \"%3\", the form says \"%4\"")
            .arg(channel, what, got, want);
    };
    if (query.values(QStringLiteral("email")) != QStringList{email})
        return mismatch(QStringLiteral("the URL's address"),
                        query.values(QStringLiteral("email")).join(QStringLiteral("\", \"")),
                        email);
    if (query.values(QStringLiteral("name")) != QStringList{sentText(Name)})
        return mismatch(QStringLiteral("the URL's name"),
                        query.values(QStringLiteral("name")).join(QStringLiteral("\", \"")),
                        sentText(Name));
    if (query.value(QStringLiteral("appid")) != QLatin1String("qzc"))
        return mismatch(QStringLiteral("the URL's appid"),
                        query.value(QStringLiteral("appid")),
                        QStringLiteral("qzc"));
    // For language 1 the target must start with "/zp-service/de.html?".
    const QString page = QStringLiteral("/zp-service/%1.html")
                             .arg(QLatin1String(languageCodes[m_record.language]));
    if (!delivered.target.startsWith(page.toLatin1() + '?'))
        return mismatch(QStringLiteral("the page"), QString::fromLatin1(delivered.target), page);
    if (const QString wrong = checkBody(delivered.body, channel); !wrong.isEmpty())
        return wrong;

    QStringList screenshots;
    for (auto it = delivered.entries.cbegin(); it != delivered.entries.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("ZP9/Screenshot/")))
            screenshots.append(it.key());
    }
    const SzpPicture *picture = chosenPicture();
    // The archive holds one screenshot entry when a picture is chosen and none otherwise.
    if (screenshots.size() != (picture ? 1 : 0))
        return QStringLiteral("%1: %2 screenshots in the archive, the form has %3")
            .arg(channel)
            .arg(screenshots.size())
            .arg(picture ? 1 : 0);
    if (!picture)
        return QString();
    // The screenshot is decoded as JPEG, and its size has to equal the chosen picture's size.
    const QImage sent = QImage::fromData(delivered.entries.value(screenshots.constFirst()), "JPG");
    if (sent.size() != picture->size)
        return QStringLiteral("%1: the screenshot is %2x%3, the chosen picture %4x%5")
            .arg(channel)
            .arg(sent.width())
            .arg(sent.height())
            .arg(picture->size.width())
            .arg(picture->size.height());
    const QList<QRect> covers
        = m_record.screenshotType == 1 ? m_record.applicationCovers : m_record.ownCovers;
    for (const QRect &cover : covers) {
        // A cover is clipped to the image, so only pixels inside the picture are checked.
        const QRect inside = cover.intersected(sent.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb pixel = sent.pixel(x, y);
                if (qRed(pixel) > coveredMaximum || qGreen(pixel) > coveredMaximum
                    || qBlue(pixel) > coveredMaximum)
                    return QStringLiteral("%1: pixel %2,%3 under the cover %4,%5 %6x%7 is "
                                          "#%8, not black")
                        .arg(channel)
                        .arg(x)
                        .arg(y)
                        .arg(cover.x())
                        .arg(cover.y())
                        .arg(cover.width())
                        .arg(cover.height())
                        .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
    }
    // The colour is checked only for the user's own picture, whose colour the record knows; the
    // start-up screenshot shows whatever was on the screen.
    if (m_record.screenshotType == 2) {
        // Away from every cover and the blocks around it, the picture's own colour.
        for (int y = 4; y < sent.height() - 4; y += 7) {
            for (int x = 4; x < sent.width() - 4; x += 7) {
                const QRect near(x - 40, y - 40, 81, 81);
                if (std::any_of(covers.cbegin(), covers.cend(), [&near](const QRect &cover) {
                        return cover.intersects(near);
                    }))
                    continue;
                const QRgb pixel = sent.pixel(x, y);
                const QRgb want = picture->colour;
                if (qAbs(qRed(pixel) - qRed(want)) > colourTolerance
                    || qAbs(qGreen(pixel) - qGreen(want)) > colourTolerance
                    || qAbs(qBlue(pixel) - qBlue(want)) > colourTolerance)
                    return QStringLiteral("%1: uncovered pixel %2,%3 is #%4, the picture's "
                                          "colour #%5")
                        .arg(channel)
                        .arg(x)
                        .arg(y)
                        .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'))
                        .arg(want & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return QString();
}

// Reads the preview window's widgets into a delivery and compares them with the record; the
// read-only line edits are taken in the order email, name, ticket, subject.
QString tst_FormExplorer::checkPreview(QWidget *preview) const
{
    const QString channel = QStringLiteral("told");
    const QString email = zpWithoutOuterBlanks(sentText(Email));
    const auto *address = preview->findChild<QPlainTextEdit *>(QStringLiteral("previewAddress"));
    if (!address)
        return QStringLiteral("told: no address in \"What will be sent?\"");
    SzpDelivered told;
    told.target = QUrl(address->toPlainText(), QUrl::StrictMode)
                      .toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    // The read-only lines: e-mail, name, ticket number, subject.
    QStringList lines;
    const QList<QLineEdit *> edits = preview->findChildren<QLineEdit *>();
    for (const QLineEdit *edit : edits) {
        if (edit->isReadOnly())
            lines.append(edit->text());
    }
    // Fewer than four read-only lines means a value is not shown at all.
    if (lines.size() < 4)
        return QStringLiteral("told: %1 value lines, not 4").arg(lines.size());
    told.body.insert(QStringLiteral("email"), lines.at(0));
    told.body.insert(QStringLiteral("ticket"), lines.at(2));
    told.body.insert(QStringLiteral("subject"), lines.at(3));
    const auto *problem = preview->findChild<QPlainTextEdit *>(QStringLiteral("previewProblem"));
    told.body.insert(QStringLiteral("problem"), problem ? problem->toPlainText() : QString());
    // The name is not part of the body, so it is compared with the form here.
    if (lines.at(1) != sentText(Name))
        return QStringLiteral("told: the name is \"%1\", the form says \"%2\"")
            .arg(lines.at(1), sentText(Name));
    const auto *values = preview->findChild<QPlainTextEdit *>(QStringLiteral("previewQueryValues"));
    if (!values
        || !values->toPlainText()
                .split(QLatin1Char('\n'))
                .contains(QStringLiteral("email = ") + email))
        return QStringLiteral("told: the address's values do not list \"email = %1\"").arg(email);
    // The screenshot's entry is listed exactly when one will be sent.
    const auto *entries = preview->findChild<QTreeWidget *>(QStringLiteral("previewEntryList"));
    int listed = 0;
    for (int i = 0; entries && i < entries->topLevelItemCount(); ++i)
        listed += entries->topLevelItem(i)->text(0).startsWith(QLatin1String("ZP9/Screenshot/"));
    // The preview lists a screenshot entry exactly when the form has a picture.
    if (listed != (chosenPicture() ? 1 : 0))
        return QStringLiteral("told: %1 screenshot entries listed, the form has %2")
            .arg(listed)
            .arg(chosenPicture() ? 1 : 0);
    // The screenshot is shown with the covers the user laid on it.
    QList<QRect> covers;
    if (chosenPicture())
        covers = m_record.screenshotType == 1 ? m_record.applicationCovers : m_record.ownCovers;
    const auto *view = qobject_cast<CzpRequestPreviewDialog *>(preview);
    // The covers shown must equal those laid on the chosen picture, and must be empty when there
    // is no picture.
    if (!view || view->covers() != covers)
        return QStringLiteral("told: the screenshot is shown with %1 covers, the user laid %2")
            .arg(view ? view->covers().size() : -1)
            .arg(covers.size());
    const QMultiMap<QString, QString> query = formQuery(told.target);
    if (query.values(QStringLiteral("email")) != QStringList{email})
        return QStringLiteral("told: the shown address's query has the address \"%1\", the "
                              "form says \"%2\"")
            .arg(query.values(QStringLiteral("email")).join(QStringLiteral("\", \"")), email);
    if (const QString wrong = checkBody(told.body, channel); !wrong.isEmpty())
        return wrong;
    return QString();
}

namespace {

// Builds the form from the record through the table of member pointers, so completeness is judged
// from what the user did, not from the dialog.
SzpSupportForm formOf(const SzpRecord &record)
{
    SzpSupportForm form;
    for (int field = 0; field < 6; ++field)
        form.*SzpSupportForm::textFields[field].value = record.texts[field];
    form.screenshotType = record.screenshotType;
    return form;
}

// A form with nothing typed and no screenshot chosen leaves no draft behind; the next start is
// a fresh one.
bool isUntouched(const SzpRecord &record)
{
    return record.screenshotType == 0
           && std::all_of(std::begin(record.texts), std::end(record.texts), [](const QString &t) {
                  return t.isEmpty();
              });
}

// Types the text key by key; letters outside Latin-1 come as a keyboard layout sends them, with
// their text and no key code of their own.
void typeText(QWidget *widget, const QString &text)
{
    // ASCII characters go through keyClick with their key codes; the others go as press and
    // release events that carry only the text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// Gives the widget the keyboard focus as a click would, and waits until it has it.
void focus(QWidget *widget)
{
    // Waits up to 2 seconds for the focus and carries on even if it never arrives; the later check
    // then reports what went wrong.
    widget->window()->activateWindow();
    widget->setFocus(Qt::MouseFocusReason);
    QElapsedTimer clock;
    clock.start();
    while (QApplication::focusWidget() != widget && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

QString tst_FormExplorer::perform(const SzpStep &step)
{
    // Counted before the step runs, so steps that fail are counted as well.
    ++m_stepCounts[int(step.kind)];
    // A reference to the drawn field's recorded text, so the text steps below edit the record in
    // place.
    QString &text = m_record.texts[step.field];
    QWidget *edit = widget(fieldNames[step.field]);
    // Clamped to the record's current length, which the checks hold equal to the field's.
    const int at = clampedPosition(step.at, text);
    const auto placeCursor = [edit, at] {
        focus(edit);
        if (auto *line = qobject_cast<QLineEdit *>(edit)) {
            // Deselecting makes typed or pasted text go in at the cursor instead of replacing a
            // selection.
            line->deselect();
            line->setCursorPosition(at);
        } else {
            auto *textEdit = static_cast<QTextEdit *>(edit);
            QTextCursor cursor = textEdit->textCursor();
            cursor.setPosition(at);
            textEdit->setTextCursor(cursor);
        }
    };

    switch (step.kind) {
    case EzpStep::Type:
        placeCursor();
        typeText(edit, step.text);
        text.insert(at, step.text);
        break;
    case EzpStep::Erase:
        placeCursor();
        for (int i = 0; i < step.count; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        // Mirrors the backspaces: at 3 with count 5 only the first 3 characters go; at 10 with
        // count 2 those at 8 and 9 go.
        text.remove(qMax(0, at - step.count), qMin(at, step.count));
        break;
    case EzpStep::PasteText:
        // The clipboard is filled before the field gets the focus and Ctrl+V.
        QGuiApplication::clipboard()->setText(step.text);
        placeCursor();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        text.insert(at, step.text);
        break;
    case EzpStep::TypeAddressTwice:
        // Select all, then type: both address fields end up holding exactly the address.
        for (int field : {Email, Confirmation}) {
            auto *line = widget<QLineEdit>(fieldNames[field]);
            focus(line);
            line->selectAll();
            typeText(line, step.text);
            m_record.texts[field] = step.text;
        }
        break;
    case EzpStep::Language:
        widget<QComboBox>("languageComboBox")->setCurrentIndex(step.choice);
        // Delivers the language change now, so the checks see the translated texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        m_record.language = step.choice;
        break;
    case EzpStep::Choose: {
        auto *screenshots = widget<QComboBox>("screenshotComboBox");
        // A choice the box does not offer leaves both the box and the record unchanged.
        const int index = screenshots->findData(step.choice);
        if (index >= 0) {
            screenshots->setCurrentIndex(index);
            m_record.screenshotType = step.choice;
        }
        break;
    }
    case EzpStep::DropPicture: {
        const SzpPicture picture{step.colour, step.size};
        dropUrl(QUrl::fromLocalFile(writePicture(picture, "png")));
        // A dropped picture becomes the own picture with no covers, and the choice switches to it.
        m_record.own = picture;
        m_record.ownCovers.clear();
        m_record.screenshotType = 2;
        break;
    }
    // The record stays unchanged, so the checks afterwards require that a file that is not a
    // picture leaves the form as it was.
    case EzpStep::DropUnreadable:
    case EzpStep::DropWrongType: {
        // Text under a picture's name, or under its own.
        const QString path = m_files.filePath(QStringLiteral("file-%1.%2")
                                                  .arg(++m_fileCounter)
                                                  .arg(step.kind == EzpStep::DropUnreadable
                                                           ? QLatin1String("png")
                                                           : QLatin1String("txt")));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("not a picture");
        file.close();
        dropUrl(QUrl::fromLocalFile(path));
        break;
    }
    case EzpStep::DropWebAddress:
        // A dropped web address must leave the form unchanged too, since the record is not
        // touched.
        dropUrl(QUrl(QStringLiteral("http://127.0.0.1:9/picture.png")));
        break;
    case EzpStep::PastePicture: {
        QImage image(step.size, QImage::Format_RGB32);
        image.fill(step.colour);
        QGuiApplication::clipboard()->setImage(image);
        focus(widget("screenshotArea"));
        QTest::keyClick(widget("screenshotArea"), Qt::Key_V, Qt::ControlModifier);
        // A pasted picture replaces the own picture and its covers just as a dropped one does.
        m_record.own = SzpPicture{step.colour, step.size};
        m_record.ownCovers.clear();
        m_record.screenshotType = 2;
        break;
    }
    case EzpStep::Cover:
    case EzpStep::Uncover: {
        const SzpPicture *picture = chosenPicture();
        // Without a picture Return on the area opens the file chooser instead; there is
        // nothing to cover.
        if (!picture)
            break;
        // Turns thousandths into pixels: 100,200 300x400 on a 400x300 picture gives 40,60 120x120,
        // and qMax keeps each side at least one pixel.
        const QRect cover(step.cover.x() * picture->size.width() / 1000,
                          step.cover.y() * picture->size.height() / 1000,
                          qMax(1, step.cover.width() * picture->size.width() / 1000),
                          qMax(1, step.cover.height() * picture->size.height() / 1000));
        QWidget *area = widget("screenshotArea");
        whileModal(
            [area] {
                focus(area);
                QTest::keyClick(area, Qt::Key_Return);
            },
            "CzpScreenshotCoverDialog",
            [&step, cover](QWidget *view) {
                auto *editor = view->findChild<CzpCoverEditor *>();
                if (step.kind == EzpStep::Cover)
                    editor->setCovers(editor->covers() << cover);
                else
                    editor->removeAllCovers();
                // Accepts the cover dialog, so the covers apply to the form.
                view->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
        if (step.kind == EzpStep::Cover)
            chosenCovers()->append(cover);
        else
            chosenCovers()->clear();
        break;
    }
    case EzpStep::Preview: {
        // Kept as the result if the preview window never shows up.
        QString told = QStringLiteral("told: \"What will be sent?\" did not open");
        whileModal([this] { widget<QAbstractButton>("previewRequestButton")->click(); },
                   "CzpRequestPreviewDialog",
                   [this, &told](QWidget *view) {
                       told = checkPreview(view);
                       // Closes the preview without changing anything on the form.
                       static_cast<QDialog *>(view)->reject();
                   });
        return told;
    }
    case EzpStep::Save: {
        auto *save = widget<QAbstractButton>("saveRequestButton");
        // The save button must be enabled exactly when the record's form has no problems.
        const bool complete = zpFormProblems(formOf(m_record)).isEmpty();
        if (save->isEnabled() != complete)
            return QStringLiteral("saved: \"Save request…\" is %1 for a form that is %2")
                .arg(save->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                     complete ? QStringLiteral("complete") : QStringLiteral("not complete"));
        if (!complete)
            break;
        // A new path for each save, so an earlier saved file is never read by mistake.
        const QString path = m_files.filePath(QStringLiteral("saved-%1.zip").arg(++m_fileCounter));
        whileModal([save] { save->click(); },
                   "QFileDialog",
                   [&path](QWidget *chooser) {
                       auto *files = static_cast<QFileDialog *>(chooser);
                       // The file chooser is answered by code, so the test never waits for a user.
                       files->selectFile(path);
                       static_cast<QDialog *>(files)->accept();
                   });
        QString problem;
        const SzpDelivered saved = deliveredFromSavedFile(path, &problem);
        if (!problem.isEmpty())
            return QStringLiteral("saved: ") + problem;
        return checkDelivered(saved, QStringLiteral("saved"));
    }
    case EzpStep::Restart:
    case EzpStep::Terminate: {
        // The dialog is closed before the child starts or the next start begins.
        closeDialog();
        if (step.kind == EzpStep::Terminate) {
            QProcess child;
            // The same executable, started with childOption, runs as the program in the same fake
            // home.
            child.start(QCoreApplication::applicationFilePath(), {QLatin1String(childOption)});
            if (!child.waitForStarted())
                return QStringLiteral("restored: the child program did not start");
            QElapsedTimer clock;
            clock.start();
            // Waits for the child's "ready", up to the network timeout, before sending the signal.
            while (!child.readAllStandardOutput().contains("ready")
                   && clock.elapsed() < zptest::networkTimeout)
                child.waitForReadyRead(100);
            ::kill(pid_t(child.processId()), SIGTERM);
            if (!child.waitForFinished(zptest::networkTimeout))
                return QStringLiteral("restored: the child program did not end on SIGTERM");
            // Only an orderly end with exit code 0 counts; otherwise the code and the last part of
            // the child's error output are reported.
            if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                return QStringLiteral("restored: the child program ended with %1 (%2)")
                    .arg(child.exitCode())
                    .arg(QString::fromLocal8Bit(child.readAllStandardError().right(300)));
        }
        // No draft of a form that holds nothing, or only what the last delivery filled in: the
        // next start fills that in again.
        SzpRecord rest = m_record;
        // When the address, its confirmation and the name still hold what the last delivery filled
        // in, they are set aside to see whether anything else was typed.
        if (rest.texts[0] == m_kept.texts[0] && rest.texts[1] == m_kept.texts[1]
            && rest.texts[2] == m_kept.texts[2]) {
            for (int field = 0; field < 3; ++field)
                rest.texts[field].clear();
        }
        // A form with nothing else typed leaves no draft, so the next start shows only what the
        // last delivery filled in.
        if (isUntouched(m_record) || isUntouched(rest))
            m_record = m_kept;
        // The draft keeps the form as it is read: a line field's control characters as blanks.
        for (int field = 0; field < 6; ++field)
            m_record.texts[field] = sentText(field);
        // The restarted dialog must show the form as the draft keeps it.
        startDialog();
        const QString shown = checkShown();
        return shown.isEmpty() ? QString() : QStringLiteral("restored: ") + shown;
    }
    case EzpStep::Send:
    case EzpStep::SendWhileChanging: {
        // Completeness is judged from the record, so a send the dialog should refuse is told apart
        // from one it should carry out.
        const bool complete = zpFormProblems(formOf(m_record)).isEmpty();
        const qsizetype before = m_server->requests().size();
        // Set up before the click, so a request that arrives at once is not missed.
        QSignalSpy received(m_server.get(), &CzpTlsTestServer::requestReceived);
        // Only a complete form holds the reply, since an incomplete one sends nothing.
        const bool changing = step.kind == EzpStep::SendWhileChanging && complete;
        QString changeFailure;
        // The answer waits until the user has tried the change: the request is on its way
        // all the while.
        m_server->setHoldReplies(changing);
        zpSendButton(m_dialog.get())->click();
        if (!complete) {
            QCoreApplication::processEvents();
            // An incomplete form must leave the server without a new request and the dialog open.
            if (m_server->requests().size() != before || !m_dialog->isVisible())
                return QStringLiteral("delivered: a form that is not complete was sent");
            break;
        }
        if (changing) {
            // The window answers during a send, and shows what is being sent: whatever the
            // user tries, the form stays as it was at the click.
            const SzpRecord sent = m_record;
            SzpStep change = step;
            change.kind = step.during;
            QString failure;
            // The language is changed with the Down key, as a user would try it, and the record is
            // not updated: the form must stay as it was at the click.
            if (change.kind == EzpStep::Language) {
                auto *languages = widget<QComboBox>("languageComboBox");
                focus(languages);
                QTest::keyClick(languages, Qt::Key_Down);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            } else {
                // Runs the change as an ordinary step; it edits m_record, which is set back just
                // below.
                failure = perform(change);
            }
            // Restores the record from before the change, so checkShown demands the form at the
            // time of the click.
            m_record = sent;
            if (failure.isEmpty())
                failure = checkShown();
            m_server->setHoldReplies(false);
            // Lets the held reply go, so the request ends before any failure is reported.
            m_server->releaseHeldReplies();
            // Told after the request has ended, so that the next start finds no send under way.
            if (!failure.isEmpty())
                changeFailure = QStringLiteral("sent as shown: ") + failure;
        }
        // The spy may already hold the request; otherwise this waits for it up to the network
        // timeout.
        if (received.isEmpty() && !received.wait(zptest::networkTimeout))
            return QStringLiteral("delivered: a complete form was not sent");
        QElapsedTimer clock;
        clock.start();
        // Waits until the dialog reports Accepted, which it has to do once the request is taken.
        while (m_dialog->result() != QDialog::Accepted && clock.elapsed() < zptest::networkTimeout)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ++m_sends;
        // The last request the server received is the one this send made.
        const SzpReceivedRequest request = m_server->requests().constLast();
        const QJsonObject parsed = zpParseMultipart(request.header("Content-Type"), request.body);
        SzpDelivered delivered;
        delivered.target = request.target;
        const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
        for (const QJsonValue &value : parts) {
            const QJsonObject part = value.toObject();
            QString name;
            for (const auto &[header, content] : zpPartHeaders(part)) {
                if (header.compare(QLatin1String("Content-Disposition"), Qt::CaseInsensitive) == 0)
                    name = content.section(QLatin1Char('"'), 1, 1);
            }
            // The part named zip holds the archive; every other part goes into the body under its
            // name.
            if (name == QLatin1String("zip"))
                delivered.entries = zpZipEntries(part);
            else
                delivered.body.insert(name, QString::fromUtf8(zpPartBody(part)));
        }
        const QString failure = checkDelivered(delivered, QStringLiteral("delivered"));
        if (!failure.isEmpty())
            return failure;
        if (m_dialog->result() != QDialog::Accepted)
            return QStringLiteral("delivered: the dialog did not close after the request was "
                                  "taken");
        // The program ends after a delivered request; the next start is a fresh one, with the
        // address (twice) and the name of this request filled in.
        m_kept = SzpRecord();
        // The next start fills both address fields with the trimmed address and the name field
        // with the name as sent.
        m_kept.texts[0] = m_kept.texts[1] = zpWithoutOuterBlanks(sentText(0));
        m_kept.texts[2] = sentText(2);
        closeDialog();
        // The record now describes the fresh start that the next checks expect.
        m_record = m_kept;
        startDialog();
        // A failure during the change is reported only now, after the reply went out and the
        // dialog started again.
        if (!changeFailure.isEmpty())
            return changeFailure;
        break;
    }
    }
    // Lets the events this step caused run before the caller checks the dialog.
    QCoreApplication::processEvents();
    return QString();
}

// Every run starts clean: no dialog, no draft, no tool settings file, and an empty record, so a
// sequence always gives the same result.
QString tst_FormExplorer::run(const QList<SzpStep> &steps, int *failedAt)
{
    closeDialog();
    zpRemoveDraft();
    QFile::remove(zpToolSettings().fileName());
    m_record = m_kept = SzpRecord();
    startDialog();
    for (int i = 0; i < steps.size(); ++i) {
        // A copy of the record before the step, to see whether it changed a field.
        const SzpRecord before = m_record;
        QString failure = perform(steps.at(i));
        if (failure.isEmpty())
            failure = checkShown();
        // A result kept above the status line lasts until the user's next change of the form;
        // a start again changes nothing the user typed, whatever the draft made of it.
        const bool started
            = steps.at(i).kind == EzpStep::Restart || steps.at(i).kind == EzpStep::Terminate;
        // Only a change to the texts counts as an edit; restarts are left out since they type
        // nothing.
        bool edited = false;
        for (int field = 0; field < 6 && !started; ++field)
            edited = edited || before.texts[field] != m_record.texts[field];
        // A notice still shown after the form changed breaks "kept".
        if (failure.isEmpty() && edited && !m_dialog->noticeText().isEmpty())
            failure = QStringLiteral("kept: \"%1\" still stands after the form was changed")
                          .arg(m_dialog->noticeText());
        if (!failure.isEmpty()) {
            *failedAt = i;
            return failure;
        }
    }
    *failedAt = -1;
    return QString();
}

// Tries removing chunks of steps, starting with half the sequence; a removal stays when the rerun
// breaks the same invariant, and the chunk is halved once a whole pass removes nothing.
QList<SzpStep> tst_FormExplorer::shortened(QList<SzpStep> steps, const QString &failure)
{
    // Which invariant broke: the shortened sequence has to break the same one.
    const QString invariant = failure.section(QLatin1Char(':'), 0, 0);
    QElapsedTimer clock;
    clock.start();
    for (qsizetype chunk = steps.size() / 2; chunk >= 1;) {
        bool removed = false;
        for (qsizetype start = 0;
             start < steps.size() && clock.elapsed() < shorteningSeconds * 1000;) {
            QList<SzpStep> candidate = steps;
            candidate.remove(start, qMin(chunk, steps.size() - start));
            int at = -1;
            const QString found = run(candidate, &at);
            if (!found.isEmpty() && found.section(QLatin1Char(':'), 0, 0) == invariant) {
                // Keeps the candidate only up to its failing step, and start is not advanced, so
                // the steps that moved up to start are tried next.
                steps = candidate.mid(0, at + 1);
                removed = true;
            } else {
                start += chunk;
            }
        }
        // A spent time budget ends the shortening with the shortest sequence found so far.
        if (clock.elapsed() >= shorteningSeconds * 1000)
            break;
        if (!removed)
            chunk /= 2;
    }
    return steps;
}

void tst_FormExplorer::explore()
{
    // Alive for the whole exploration, across every episode.
    CzpModalAnswerer answerer;
    QElapsedTimer clock;
    clock.start();
    int episodes = 0;
    int steps = 0;
    // Runs episodes until the time is up; each uses a different seed derived from g_seed.
    while (clock.elapsed() < qint64(g_seconds) * 1000) {
        const QList<SzpStep> sequence = episodeSteps(g_seed, episodes);
        int at = -1;
        const QString failure = run(sequence, &at);
        ++episodes;
        // A failing episode counts only the steps run up to and including the one that failed.
        steps += failure.isEmpty() ? int(sequence.size()) : at + 1;
        if (failure.isEmpty())
            continue;

        std::fprintf(stderr,
                     "explorer: seed %u, episode %d, step %d: %s\nexplorer: shortening...\n",
                     g_seed,
                     episodes - 1,
                     at + 1,
                     qPrintable(failure));
        // Only the prefix up to the failing step is shortened.
        const QList<SzpStep> shortest = shortened(sequence.mid(0, at + 1), failure);
        int shortAt = -1;
        // Runs the shortest sequence again so the report gives its failure message, falling back
        // to the first failure if this run passes.
        const QString shortFailure = run(shortest, &shortAt);
        QString report = QStringLiteral("seed %1, episode %2: %3\nthe shortest sequence found "
                                        "(%4 steps):")
                             .arg(g_seed)
                             .arg(episodes - 1)
                             .arg(shortFailure.isEmpty() ? failure : shortFailure)
                             .arg(shortest.size());
        for (int i = 0; i < shortest.size(); ++i)
            report += QStringLiteral("\n  %1. %2").arg(i + 1).arg(shortest.at(i).describe());
        // Fails with the seed, the episode and each step described, so the failure can be
        // replayed.
        QFAIL(qPrintable(report));
    }
    // Lists how often each step kind ran, across all runs.
    QString counts;
    for (auto it = m_stepCounts.cbegin(); it != m_stepCounts.cend(); ++it)
        counts += QStringLiteral(" %1=%2")
                      .arg(QLatin1String(stepName(EzpStep(it.key()))))
                      .arg(it.value());
    std::fprintf(stderr,
                 "explorer: seed %u: %d episodes, %d steps, %d requests delivered in %lld s;%s\n",
                 g_seed,
                 episodes,
                 steps,
                 m_sends,
                 clock.elapsed() / 1000,
                 qPrintable(counts));
    // Guards against a run whose time budget allowed no episode at all.
    QVERIFY(episodes > 0);
}

int main(int argc, char *argv[])
{
    // The child mode is checked before anything else reads the arguments.
    if (argc > 1 && qstrcmp(argv[1], childOption) == 0)
        return runChild(argc, argv);
    // The explorer's own options, taken out before the test library reads the rest.
    QList<char *> arguments;
    // --seed and --seconds are taken out together with their values; every other argument is
    // passed on to the test library.
    for (int i = 0; i < argc; ++i) {
        if (i + 1 < argc && qstrcmp(argv[i], "--seed") == 0) {
            g_seed = quint32(QByteArray(argv[++i]).toUInt());
        } else if (i + 1 < argc && qstrcmp(argv[i], "--seconds") == 0) {
            g_seconds = QByteArray(argv[++i]).toInt();
        } else {
            arguments.append(argv[i]);
        }
    }
    int count = int(arguments.size());
    // A trailing null pointer, since argv[argc] is conventionally null.
    arguments.append(nullptr);
    return zpExecInFakeHome<tst_FormExplorer>(count, arguments.data());
}

#include "tst_formexplorer.moc"
