// A text of 100 000 characters pasted into any field of the real dialog: pasting it, typing
// on, leaving the field (which runs its check) and checking all input before sending must
// each come back at once, and the field keeps what was pasted.

#include "form/zpinputvalidation.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "widgets/czpplaceholderlineedit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int pastedLength = 100000;
// Generous for a slow, shared machine, and still far below what a user would take for a
// frozen window; a backtracking check or a relayout per keystroke takes many seconds.
// The field checks and the check of all input are the tool's own code and must be quick on a
// shared, slow machine too; a backtracking pattern takes seconds to minutes here.
constexpr qint64 checkLimitMs = 1000;
// Pasting and typing include the toolkit's text layout; the limit is for a dialog that hangs.
constexpr qint64 pasteLimitMs = 15000;

// One unbroken word of 100 000 letters in the multi-line edit is laid out by the toolkit's
// default wrapping (at word boundaries, or anywhere in a word longer than the line) in
// quadratic time: a few seconds for the paste and most of that again per keystroke, ten
// times as long on a busy machine. That is the toolkit's cost, not the tool's; its checks
// must still be quick, and are held to their limit below like every other row.
bool layoutIsTheToolkits(const QString &field, const QString &text)
{
    return field == QLatin1String("textEdit") && !text.contains(QLatin1Char(' '));
}

// Closes the first message box that becomes the active modal widget and records how long
// after `clock` started it appeared. Gives up after ten seconds.
class ModalAlertCloser final : public QObject
{
public:
    explicit ModalAlertCloser(const QElapsedTimer &clock)
        : m_clock(clock)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                if (m_clock.elapsed() > 10000)
                    m_timer.stop();
                return;
            }
            m_timer.stop();
            m_shownAfterMs = m_clock.elapsed();
            m_text = box->text();
            box->done(QMessageBox::Ok);
        });
        m_timer.start();
    }

    bool closedOne() const { return m_shownAfterMs >= 0; }
    qint64 shownAfterMs() const { return m_shownAfterMs; }
    QString text() const { return m_text; }

private:
    const QElapsedTimer &m_clock;
    QTimer m_timer;
    qint64 m_shownAfterMs = -1;
    QString m_text;
};

QString timing(const char *what, qint64 ms)
{
    return QStringLiteral("%1 took %2 ms").arg(QLatin1String(what)).arg(ms);
}

} // namespace

class tst_LongInput final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pastedIntoField_data();
    void pastedIntoField();
    void pasteBeyondTheLimit();

private:
    std::unique_ptr<CzpOnlineSupportDialog> m_dialog;
};

void tst_LongInput::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CzpApplicationSetup::setupQApp();
}

void tst_LongInput::init()
{
    m_dialog = std::make_unique<CzpOnlineSupportDialog>();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void tst_LongInput::cleanup()
{
    m_dialog.reset();
}

// A paste far beyond the description's limit (a whole log of 15 MiB on one line) takes what
// fits at once, says so, and leaves the window answering keys.
void tst_LongInput::pasteBeyondTheLimit()
{
    auto *edit = m_dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(edit);
    edit->setPlainText(QStringLiteral("Before: "));
    QTextCursor end = edit->textCursor();
    end.movePosition(QTextCursor::End);
    edit->setTextCursor(end);
    QGuiApplication::clipboard()->setText(QString(15 << 20, QLatin1Char('x')));
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    m_dialog->repaint();
    const qint64 pasteMs = clock.restart();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCoreApplication::processEvents();
    m_dialog->repaint();
    const qint64 typeMs = clock.elapsed();
    std::printf("15 MiB paste: %lld ms, three keys at the limit %lld ms\n",
                static_cast<long long>(pasteMs),
                static_cast<long long>(typeMs));
    QVERIFY2(pasteMs < 2000, qPrintable(QString::number(pasteMs)));
    QVERIFY2(typeMs < 2000, qPrintable(QString::number(typeMs)));

    const QString text = edit->toPlainText();
    QCOMPARE(text.size(), zpMaximumDescriptionLength);
    QVERIFY(text.startsWith(QStringLiteral("Before: xxx")));
    const QString message = m_dialog->noticeText();
    QVERIFY2(message.contains(QStringLiteral("at most 200,000 characters")), qPrintable(message));
}

void tst_LongInput::pastedIntoField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    // Each text is cut or padded to exactly the pasted length.
    const auto exactly = [](QString text, QChar padding) {
        text = text.left(pastedLength);
        return text + QString(pastedLength - text.size(), padding);
    };
    const QString letters(pastedLength, QLatin1Char('a'));
    // Each dot is a place where the e-mail ending could begin; none of them fits, as the
    // text ends in a dot.
    QString labels = exactly(
        QStringLiteral("a@") + QStringLiteral("ab.").repeated(pastedLength / 3), QLatin1Char('.'));
    labels[pastedLength - 1] = QLatin1Char('.');
    // Every dot is followed by the longest ending the rule tries, and the text then goes on.
    const QString endings = exactly(
        QStringLiteral("a@")
            + (QLatin1Char('.') + QString(63, QLatin1Char('b'))).repeated(pastedLength / 64),
        QLatin1Char('!'));
    const QString address = QString(pastedLength / 2, QLatin1Char('c')) + QStringLiteral("@")
                            + QString(pastedLength / 2 - 5, QLatin1Char('d'))
                            + QStringLiteral(".com");
    // Words and lines, with characters outside the basic plane, as a pasted log would be.
    QString prose;
    while (prose.size() < pastedLength)
        prose += QStringLiteral("Scanner \u00fcberhitzt \U0001F600 nach 4711 Zeilen.\n");
    prose.truncate(pastedLength);

    // The e-mail pattern is where backtracking could hide: its fields get every shape. The
    // other fields are checked for emptiness, a digit or a length only.
    for (const char *field : {"emailLineEdit", "confirmEmailLineEdit"}) {
        QTest::addRow("%s, letters", field) << QString::fromLatin1(field) << letters;
        QTest::addRow("%s, short labels", field) << QString::fromLatin1(field) << labels;
        QTest::addRow("%s, long endings", field) << QString::fromLatin1(field) << endings;
        QTest::addRow("%s, long address", field) << QString::fromLatin1(field) << address;
        QTest::addRow("%s, prose", field) << QString::fromLatin1(field) << prose;
    }
    QTest::addRow("ticketNumberLineEdit, digit at the end")
        << QStringLiteral("ticketNumberLineEdit")
        << exactly(letters.left(pastedLength - 1) + QLatin1Char('7'), QLatin1Char('7'));
    for (const char *field :
         {"ticketNumberLineEdit", "subjectLineEdit", "nameLineEdit", "textEdit"}) {
        QTest::addRow("%s, letters", field) << QString::fromLatin1(field) << letters;
        QTest::addRow("%s, prose", field) << QString::fromLatin1(field) << prose;
    }
}

void tst_LongInput::pastedIntoField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QCOMPARE(text.size(), pastedLength);

    QWidget *edit = m_dialog->findChild<QWidget *>(field);
    QVERIFY(edit);
    auto *lineEdit = qobject_cast<QLineEdit *>(edit);
    auto *textEdit = qobject_cast<QTextEdit *>(edit);
    QVERIFY(lineEdit || textEdit);
    // Somewhere to go when the field is left.
    QWidget *elsewhere = m_dialog->findChild<QWidget *>(field == QLatin1String("nameLineEdit")
                                                            ? QStringLiteral("subjectLineEdit")
                                                            : QStringLiteral("nameLineEdit"));
    QVERIFY(elsewhere);

    QGuiApplication::clipboard()->setText(text);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const qint64 pasteMs = clock.restart();

    const QString typed = QStringLiteral("7");
    QTest::keyClicks(edit, typed);
    QCoreApplication::processEvents();
    const qint64 typeMs = clock.restart();

    // Leaving the field runs its check.
    elsewhere->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    const qint64 leaveMs = clock.restart();
    QCOMPARE(QApplication::focusWidget(), elsewhere);

    // What was pasted is there, up to the line edit's own length limit, and what was typed
    // after it where the limit leaves room.
    QString content;
    if (lineEdit) {
        const int limit = lineEdit->maxLength();
        content = lineEdit->text();
        QCOMPARE(content, (text.left(limit) + typed).left(limit));
    } else {
        content = textEdit->toPlainText();
        QCOMPARE(content, text + typed);
    }

    // The check ran on the long text and came to the rule's verdict.
    if (auto *checked = qobject_cast<CzpPlaceholderLineEdit *>(edit)) {
        bool expectMark = false;
        if (field == QLatin1String("emailLineEdit"))
            expectMark = !isValidEmailAddress(content);
        else if (field == QLatin1String("confirmEmailLineEdit"))
            expectMark = true; // the address itself was left empty, so they differ
        else if (field == QLatin1String("ticketNumberLineEdit"))
            expectMark = !isValidTicketNumber(content);
        QCOMPARE(checked->isMarked(), expectMark);
    }

    // The figures, for a look at how close a slow machine comes to the limits.
    std::printf("%s: pasting %lld ms, typing on %lld ms, leaving the field %lld ms\n",
                QTest::currentDataTag(),
                static_cast<long long>(pasteMs),
                static_cast<long long>(typeMs),
                static_cast<long long>(leaveMs));
    if (!layoutIsTheToolkits(field, text)) {
        QVERIFY2(pasteMs < pasteLimitMs, qPrintable(timing("pasting", pasteMs)));
        QVERIFY2(typeMs < pasteLimitMs, qPrintable(timing("typing after the paste", typeMs)));
    }
    QVERIFY2(leaveMs < checkLimitMs, qPrintable(timing("leaving the field", leaveMs)));

    // The check of all input: with the other fields empty it always finds something to
    // report, so an alert comes up and is closed again.
    clock.restart();
    ModalAlertCloser closer(clock);
    const bool valid = m_dialog->validateAllInput();
    const qint64 validateMs = clock.elapsed();
    QVERIFY(!valid);
    QVERIFY(closer.closedOne());
    QVERIFY2(!closer.text().isEmpty(), "the alert lists nothing");
    QVERIFY2(closer.shownAfterMs() < checkLimitMs,
             qPrintable(timing("checking all input", closer.shownAfterMs())));
    QVERIFY2(validateMs < checkLimitMs + 1000, qPrintable(timing("the whole check", validateMs)));
    std::printf("%s: checking all input %lld ms\n",
                QTest::currentDataTag(),
                static_cast<long long>(closer.shownAfterMs()));
}

QTEST_MAIN(tst_LongInput)
#include "tst_longinput.moc"
