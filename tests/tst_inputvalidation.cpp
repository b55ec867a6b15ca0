/*
 * Checks how the support form judges its input. The email, ticket-number and line-field rules are
 * tested as plain functions over data tables, with a time bound for very long pasted text. The
 * per-field check is tested as run when Return or Tab finishes a field, and validateAllInput as
 * showing one modal box that lists every failing step while it moves the focus. init builds a new
 * dialog before each test function. cleanup destroys it and then requires that no top-level widget
 * is still visible, so a message box left open fails the test that left it.
 */
#include "form/zpinputvalidation.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zpmodalbox.h"
#include "widgets/czpplaceholderlineedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// These are the lines expected in validateAllInput's box, joined by line feeds in the order
// ticket, subject, length, email, confirmation.
const QString lengthMessage = QStringLiteral(
    "Please enter a valid ticket number or describe your problem in the corresponding text "
    "field with at least 50 characters.");
const QString ticketMessage
    = QStringLiteral("Please enter a valid ticket number or leave this field blank.");
const QString subjectMessage = QStringLiteral("Please enter a subject.");
const QString emailMessage = QStringLiteral("Please enter a valid email address.");
const QString confirmMessage = QStringLiteral("Please confirm your email address.");

} // namespace

// init and cleanup run around every test function, so even the rule tests, which never touch it,
// get a fresh dialog.
class tst_InputValidation final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void emailRule_data();
    void emailRule();
    void ticketRule_data();
    void ticketRule();
    void lineFieldText_data();
    void lineFieldText();
    void longPastedText_data();
    void longPastedText();

    void fieldCheck_data();
    void fieldCheck();
    void leavingEmailField();
    void allInput_data();
    void allInput();

private:
    // Looks a field up by objectName and returns null when none has that name, which is why
    // fieldCheck verifies the pointer before use.
    CzpPlaceholderLineEdit *edit(const char *name) const
    {
        return m_dialog->findChild<CzpPlaceholderLineEdit *>(QLatin1String(name));
    }
    // The reasons shown under the fields.
    QString fieldNotes() const { return zpFieldNotes(m_dialog.get()).join(QLatin1Char('\n')); }

    // Built without a parent argument and owned only here, so reset in cleanup is what destroys
    // it.
    std::unique_ptr<CzpOnlineSupportDialog> m_dialog;
};

void tst_InputValidation::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the application set up next does not
    // touch the user's own settings or data.
    QStandardPaths::setTestModeEnabled(true);
    CzpApplicationSetup::setupQApp();
    // setupQApp must set this name; allInput expects it in the box title.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("SupportCourier"));
}

void tst_InputValidation::init()
{
    m_dialog = std::make_unique<CzpOnlineSupportDialog>();
}

void tst_InputValidation::cleanup()
{
    m_dialog.reset();
    // Any visible top-level widget, such as an unanswered message box, fails cleanup and is
    // reported by its objectName.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels)
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

// The table expects a local part of ASCII letters, digits and unquoted special characters, with no
// dot at either end and none doubled. Then comes one @, a domain with at least one character
// before its last dot, and an ending of 2 to 63 ASCII letters. Blanks, line feeds and non-ASCII
// characters anywhere fail.
void tst_InputValidation::emailRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::addRow("plain") << QStringLiteral("user@example.com") << true;
    QTest::addRow("dots, dashes and underscores")
        << QStringLiteral("first.last-name_x@mail-server.example.co.uk") << true;
    QTest::addRow("digits in name and domain") << QStringLiteral("user123@42.example7.de") << true;
    QTest::addRow("digits only before the ending") << QStringLiteral("123@456.org") << true;
    QTest::addRow("upper case") << QStringLiteral("USER@EXAMPLE.COM") << true;
    QTest::addRow("two-letter ending") << QStringLiteral("a@b.io") << true;
    // "a@b." plus 63 letters is the longest ending accepted; with 64 the address is refused.
    QTest::addRow("63-letter ending")
        << QStringLiteral("a@b.") + QString(63, QLatin1Char('x')) << true;
    QTest::addRow("64-letter ending")
        << QStringLiteral("a@b.") + QString(64, QLatin1Char('x')) << false;
    QTest::addRow("leading, doubled and trailing dots in the name")
        << QStringLiteral(".a..b.@c.com") << false;
    QTest::addRow("leading dot in the name") << QStringLiteral(".ab@c.com") << false;
    QTest::addRow("doubled dot in the name") << QStringLiteral("a..b@c.com") << false;
    QTest::addRow("trailing dot in the name") << QStringLiteral("ab.@c.com") << false;
    // Dots alone count as the domain as long as something stands between @ and the final dot:
    // "a@..com" passes, "a@.com" does not.
    QTest::addRow("domain of dots") << QStringLiteral("a@..com") << true;
    QTest::addRow("nothing between @ and dot") << QStringLiteral("a@.com") << false;
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("no @") << QStringLiteral("userexample.com") << false;
    QTest::addRow("empty name") << QStringLiteral("@example.com") << false;
    QTest::addRow("two @") << QStringLiteral("a@b@example.com") << false;
    QTest::addRow("no dot after @") << QStringLiteral("user@example") << false;
    QTest::addRow("one-letter ending") << QStringLiteral("user@example.c") << false;
    QTest::addRow("digit in ending") << QStringLiteral("user@example.c0m") << false;
    QTest::addRow("ending of digits") << QStringLiteral("user@example.123") << false;
    QTest::addRow("dash in ending") << QStringLiteral("user@example.co-uk") << false;
    // The local part as RFC 5322 allows it without quotes.
    QTest::addRow("plus sign") << QStringLiteral("anna+zephane@example.org") << true;
    QTest::addRow("apostrophe") << QStringLiteral("o'brien@example.ie") << true;
    QTest::addRow("every special character")
        << QStringLiteral("!#$%&'*+-/=?^_`{|}~@example.com") << true;
    QTest::addRow("specials between dots") << QStringLiteral("a.+.b@example.com") << true;
    QTest::addRow("quoted local part") << QStringLiteral("\"anna\"@example.org") << false;
    QTest::addRow("quoted blank") << QStringLiteral("\"an na\"@example.org") << false;
    QTest::addRow("comma") << QStringLiteral("a,b@example.com") << false;
    QTest::addRow("angle brackets") << QStringLiteral("<a@example.com>") << false;
    QTest::addRow("blank before") << QStringLiteral(" user@example.com") << false;
    QTest::addRow("blank after") << QStringLiteral("user@example.com ") << false;
    QTest::addRow("blank inside") << QStringLiteral("us er@example.com") << false;
    QTest::addRow("tab after") << QStringLiteral("user@example.com\t") << false;
    QTest::addRow("only blanks") << QStringLiteral("   ") << false;
    QTest::addRow("umlaut in name") << QStringLiteral("j\u00fcrgen@example.de") << false;
    QTest::addRow("umlaut in domain") << QStringLiteral("user@ex\u00e4mple.de") << false;
    QTest::addRow("accent in ending") << QStringLiteral("user@example.d\u00e9") << false;
    QTest::addRow("full-width letters")
        << QStringLiteral("\uff55\uff53\uff45\uff52@example.com") << false;
    // U+212A is the Kelvin sign, which case-insensitive matching can fold to k; it must not count
    // as a letter of the ending.
    QTest::addRow("Kelvin sign for k") << QStringLiteral("user@example.\u212a\u212a") << false;
    QTest::addRow("line feed in front") << QStringLiteral("\nuser@example.com") << false;
    QTest::addRow("line feed inside") << QStringLiteral("user@exam\nple.com") << false;
    // The rule holds to the true end: a pasted address with its line feed is refused.
    QTest::addRow("one final line feed") << QStringLiteral("user@example.com\n") << false;
    QTest::addRow("final carriage return and line feed")
        << QStringLiteral("user@example.com\r\n") << false;
    QTest::addRow("two final line feeds") << QStringLiteral("user@example.com\n\n") << false;
}

void tst_InputValidation::emailRule()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // On its own, the rule refuses blanks around an address; only the dialog's field checks accept
    // them.
    QCOMPARE(isValidEmailAddress(text), valid);
}

// A ticket number is valid when empty or when it holds at least one ASCII digit anywhere. Digits
// of other scripts, full-width digits and superscripts do not count, and a lone blank is not
// empty.
void tst_InputValidation::ticketRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::addRow("empty") << QString() << true;
    QTest::addRow("number") << QStringLiteral("123456") << true;
    QTest::addRow("letter and digit") << QStringLiteral("A1") << true;
    QTest::addRow("digit first") << QStringLiteral("7abc") << true;
    QTest::addRow("digit in the middle") << QStringLiteral("ab0cd") << true;
    QTest::addRow("digit among blanks") << QStringLiteral("   9   ") << true;
    QTest::addRow("letters") << QStringLiteral("abc") << false;
    QTest::addRow("blank") << QStringLiteral(" ") << false;
    QTest::addRow("punctuation") << QStringLiteral("#-/") << false;
    QTest::addRow("Arabic-Indic digit") << QStringLiteral("\u0663") << false;
    QTest::addRow("full-width digit") << QStringLiteral("\uff11") << false;
    QTest::addRow("superscript two") << QStringLiteral("\u00b2") << false;
}

void tst_InputValidation::ticketRule()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidTicketNumber(text), valid);
}

// Each control character becomes one blank, so the text keeps its length: "\r\n" turns into two
// blanks and NUL, escape and DEL into three. C1 controls count too, and characters outside the
// basic plane pass unchanged.
void tst_InputValidation::lineFieldText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");

    QTest::addRow("plain") << QStringLiteral("Scanner stops") << QStringLiteral("Scanner stops");
    QTest::addRow("letters beyond ASCII and the basic plane")
        << QStringLiteral("Jürgen 山田 \U0001F600") << QStringLiteral("Jürgen 山田 \U0001F600");
    QTest::addRow("pasted tab") << QStringLiteral("a\tb") << QStringLiteral("a b");
    // Without the replacement, a pasted line break would carry a second line into what the service
    // receives.
    QTest::addRow("line breaks smuggling a line") << QStringLiteral("Hello\r\nTicket number: 31337")
                                                  << QStringLiteral("Hello  Ticket number: 31337");
    QTest::addRow("NUL, escape and DEL")
        << QStringLiteral("a") + QChar(0) + QStringLiteral("\x1b\x7f") << QStringLiteral("a   ");
    QTest::addRow("C1: next line and U+009F")
        << QStringLiteral("a\u0085b\u009f") << QStringLiteral("a b ");
    // Format characters are no control characters: a joiner or a direction mark stays.
    QTest::addRow("zero-width joiner and no-break space")
        << QStringLiteral("a\u200db\u00a0c") << QStringLiteral("a\u200db\u00a0c");
}

// What the form reads from a line field is what the service takes: one line of text. The dialog
// reads its line fields so (allInput: a line break after the address).
void tst_InputValidation::lineFieldText()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);

    // Only the conversion is checked here; allInput shows the dialog applies it to its line
    // fields.
    QCOMPARE(zpLineFieldText(typed), read);
}

// Each row is about 100000 characters long, and its expected answers follow the same rules as the
// short tables.
void tst_InputValidation::longPastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("validEmail");
    QTest::addColumn<bool>("validTicket");

    constexpr int length = 100000;
    const QString letters(length, QLatin1Char('a'));
    QTest::addRow("letters") << letters << false << false;
    QTest::addRow("letters after @") << QStringLiteral("a@") + letters << false << false;
    QTest::addRow("letters before @") << letters + QStringLiteral("@") << false << false;
    QTest::addRow("dots after @") << QStringLiteral("a@") + QString(length, QLatin1Char('.'))
                                  << false << false;
    // "a." repeated 50000 times ends in a dot, so no ending ever follows.
    QTest::addRow("short labels, no ending")
        << QStringLiteral("a@") + QStringLiteral("a.").repeated(length / 2) << false << false;
    // Every dot is followed by the longest ending the pattern tries, then the text goes on.
    QTest::addRow("longest endings, bad last character")
        << QStringLiteral("a@")
               + (QLatin1Char('.') + QString(63, QLatin1Char('a'))).repeated(length / 64)
               + QStringLiteral("!")
        << false << false;
    QTest::addRow("blank at the end") << letters + QStringLiteral("@b.com ") << false << false;
    QTest::addRow("many @") << QStringLiteral("a@").repeated(length / 2) << false << false;
    // 50000 letters, @, 50000 letters and ".com" make a valid address; it holds no digit, so it is
    // no ticket number.
    QTest::addRow("long valid address")
        << QString(length / 2, QLatin1Char('a')) + QStringLiteral("@")
               + QString(length / 2, QLatin1Char('b')) + QStringLiteral(".com")
        << true << false;
    // 100000 sevens hold a digit and pass the ticket rule, but without an @ they are no address.
    QTest::addRow("digits") << QString(length, QLatin1Char('7')) << false << true;
    QTest::addRow("one digit at the end") << letters + QStringLiteral("1") << false << true;
}

// A text pasted into a field is checked when the field is left: it must not freeze the dialog
// however long it is.
void tst_InputValidation::longPastedText()
{
    QFETCH(QString, text);
    QFETCH(bool, validEmail);
    QFETCH(bool, validTicket);

    QElapsedTimer timer;
    timer.start();
    const bool email = isValidEmailAddress(text);
    // Each rule is timed on its own in nanoseconds, and the timer restarts between them.
    const qint64 emailTime = timer.nsecsElapsed();
    timer.restart();
    const bool ticket = isValidTicketNumber(text);
    const qint64 ticketTime = timer.nsecsElapsed();

    QCOMPARE(email, validEmail);
    QCOMPARE(ticket, validTicket);
    // 500 ms in nanoseconds: each rule must stay under it, and a failure prints both times in
    // milliseconds.
    const qint64 limit = 500 * 1000 * 1000;
    QVERIFY2(
        emailTime < limit && ticketTime < limit,
        qPrintable(QStringLiteral("%1 ms and %2 ms").arg(emailTime / 1e6).arg(ticketTime / 1e6)));
}

// emailAddress goes into the address field first, for a confirmation to be compared with. marked
// is whether the checked field is flagged afterwards, and message is the note expected under the
// fields, empty when none.
void tst_InputValidation::fieldCheck_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("emailAddress");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("message");

    const QByteArray email = "emailLineEdit";
    const QByteArray confirm = "confirmEmailLineEdit";
    const QByteArray subject = "subjectLineEdit";
    const QByteArray ticket = "ticketNumberLineEdit";
    const QString address = QStringLiteral("user@example.com");

    QTest::addRow("bad address") << email << QString() << QStringLiteral("foo") << true
                                 << QStringLiteral("The email address is not valid!");
    QTest::addRow("good address") << email << QString() << address << false << QString();
    QTest::addRow("empty address") << email << QString() << QString() << true
                                   << QStringLiteral("The email address is not valid!");
    QTest::addRow("confirmation equal") << confirm << address << address << false << QString();
    // The confirmation is compared exactly, letter case included, although the rule accepts both
    // spellings.
    QTest::addRow("confirmation in other letter case")
        << confirm << address << QStringLiteral("User@Example.com") << true
        << QStringLiteral("Email address and confirmed email address differ!");
    QTest::addRow("confirmation of another address")
        << confirm << address << QStringLiteral("other@example.com") << true
        << QStringLiteral("Email address and confirmed email address differ!");
    // When the confirmation is itself invalid, its validity note is shown instead of the
    // difference note.
    QTest::addRow("bad confirmation")
        << confirm << address << QStringLiteral("foo") << true
        << QStringLiteral("The confirmed email address is not valid!");
    // A bad address confirmed the same way is still a bad confirmation.
    QTest::addRow("bad confirmation of a bad address")
        << confirm << QStringLiteral("foo") << QStringLiteral("foo") << true
        << QStringLiteral("The confirmed email address is not valid!");
    QTest::addRow("empty subject")
        << subject << QString() << QString() << true << QStringLiteral("The subject is empty!");
    QTest::addRow("subject of blanks") << subject << QString() << QStringLiteral("   ") << true
                                       << QStringLiteral("The subject is empty!");
    // The field check ignores blanks and tabs around the address, although isValidEmailAddress on
    // its own refuses them.
    QTest::addRow("address with blanks around it")
        << email << QString() << QStringLiteral("  user@example.com\t") << false << QString();
    QTest::addRow("confirmation with a trailing blank")
        << confirm << QStringLiteral("user@example.com") << QStringLiteral("user@example.com ")
        << false << QString();
    QTest::addRow("ticket of letters") << ticket << QString() << QStringLiteral("abc") << true
                                       << QStringLiteral("The ticket number is not valid!");
    QTest::addRow("ticket with a digit")
        << ticket << QString() << QStringLiteral("A1") << false << QString();
    QTest::addRow("no ticket") << ticket << QString() << QString() << false << QString();
}

// Return in a field finishes its editing, as leaving it does.
void tst_InputValidation::fieldCheck()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, emailAddress);
    QFETCH(QString, text);
    QFETCH(bool, marked);
    QFETCH(QString, message);

    // For rows checking the address field itself, this value is overwritten just below by the
    // row's text.
    edit("emailLineEdit")->setText(emailAddress);
    CzpPlaceholderLineEdit *checked = edit(field.constData());
    QVERIFY(checked);
    checked->setText(text);
    // Return finishes editing in a line edit, which runs the same check as leaving the field.
    QTest::keyClick(checked, Qt::Key_Return);

    QCOMPARE(checked->isMarked(), marked);
    QCOMPARE(fieldNotes(), message);

    // A later success takes the mark and the reason away.
    if (marked) {
        // Each field gets a text that passes its own check: the confirmation gets the stored
        // address, the others a fixed valid value.
        if (field == "confirmEmailLineEdit")
            checked->setText(emailAddress);
        else if (field == "emailLineEdit")
            checked->setText(QStringLiteral("user@example.com"));
        else if (field == "subjectLineEdit")
            checked->setText(QStringLiteral("Crash"));
        else
            checked->setText(QStringLiteral("42"));
        // With a bad stored address, a matching confirmation is still invalid, so this row cannot
        // show a later success and stops here.
        if (field == "confirmEmailLineEdit" && !isValidEmailAddress(emailAddress))
            return;
        QTest::keyClick(checked, Qt::Key_Return);
        QVERIFY(!checked->isMarked());
        QCOMPARE(fieldNotes(), QString());
    }
}

void tst_InputValidation::leavingEmailField()
{
    // The dialog must be shown and active for real focus changes; QTRY_COMPARE waits until the
    // address field holds the first focus.
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    CzpPlaceholderLineEdit *email = edit("emailLineEdit");
    QTRY_COMPARE(QApplication::focusWidget(), email);

    QTest::keyClicks(email, QStringLiteral("foo"));
    // Tab moves the focus to the confirmation and so finishes editing the address.
    QTest::keyClick(email, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), edit("confirmEmailLineEdit"));
    QVERIFY(email->isMarked());
    // The marked property must agree with isMarked.
    QCOMPARE(email->property("marked").toBool(), true);
    QCOMPARE(fieldNotes(), QStringLiteral("The email address is not valid!"));
    // Editing the address does not check the confirmation again.
    QVERIFY(!edit("confirmEmailLineEdit")->isMarked());
    // Hiding the dialog keeps cleanup's check on visible top-level widgets from failing.
    m_dialog->hide();
}

// focus is the objectName of the widget expected to hold the focus afterwards. The rows expect it
// on the field of the last failing step that moves it: a failed confirmation moves it to the
// address field, while a short description leaves it where it was.
void tst_InputValidation::allInput_data()
{
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");

    const QString address = QStringLiteral("user@example.com");
    const QString fifty(50, QLatin1Char('x'));
    const QString fortyNine(49, QLatin1Char('x'));
    // Nothing to correct, or only the description: the focus stays where the user left it.
    const QString unmoved = QStringLiteral("nameLineEdit");

    // An empty ticket is valid, so the description length is checked too; the focus ends on the
    // address field, the last step that failed.
    QTest::addRow("everything empty")
        << QString() << QString() << QString() << QString() << QString()
        << QStringList{subjectMessage, lengthMessage, emailMessage}
        << QStringLiteral("emailLineEdit");
    QTest::addRow("complete") << QString() << QStringLiteral("Crash") << fifty << address << address
                              << QStringList() << unmoved;
    QTest::addRow("description one short")
        << QString() << QStringLiteral("Crash") << fortyNine << address << address
        << QStringList{lengthMessage} << unmoved;
    // 25 characters outside the basic plane are 50 UTF-16 code units.
    QTest::addRow("description counted in code units")
        << QString() << QStringLiteral("Crash") << QStringLiteral("\U0001F600").repeated(25)
        << address << address << QStringList() << unmoved;
    QTest::addRow("ticket instead of a description")
        << QStringLiteral("A1") << QStringLiteral("Crash") << QStringLiteral("short") << address
        << address << QStringList() << unmoved;
    // Any ticket text skips the length check, also one that fails its own check.
    QTest::addRow("ticket of letters")
        << QStringLiteral("abc") << QStringLiteral("Crash") << QString() << address << address
        << QStringList{ticketMessage} << QStringLiteral("ticketNumberLineEdit");
    // A subject of blanks counts as empty.
    QTest::addRow("subject of blanks")
        << QString() << QStringLiteral("  ") << fifty << address << address
        << QStringList{subjectMessage} << QStringLiteral("subjectLineEdit");
    // Blanks do not count towards the 50 characters, so 50 of them fail the length check.
    QTest::addRow("description of blanks")
        << QString() << QStringLiteral("Crash") << QString(50, QLatin1Char(' ')) << address
        << address << QStringList{lengthMessage} << unmoved;
    // " \n\t" twenty times is 60 characters, all blanks or line breaks, and it still fails.
    QTest::addRow("description of blanks and line breaks")
        << QString() << QStringLiteral("Crash") << QStringLiteral(" \n\t").repeated(20) << address
        << address << QStringList{lengthMessage} << unmoved;
    QTest::addRow("plus address, pasted with blanks")
        << QString() << QStringLiteral("Crash") << fifty
        << QStringLiteral(" anna+zephane@example.org")
        << QStringLiteral("anna+zephane@example.org ") << QStringList() << unmoved;
    // A line field holds one line: a pasted line break or tab is read as a blank, so one at
    // an end goes with the blanks around the address, and one inside still breaks it.
    QTest::addRow("line break after the address")
        << QString() << QStringLiteral("Crash") << fifty << QStringLiteral("anna@example.org\n")
        << QStringLiteral("anna@example.org\r\n") << QStringList() << unmoved;
    QTest::addRow("line break inside the address")
        << QString() << QStringLiteral("Crash") << fifty << QStringLiteral("anna@exam\nple.org")
        << QStringLiteral("anna@exam\nple.org") << QStringList{emailMessage}
        << QStringLiteral("emailLineEdit");
    // The tab is read as a blank. That counts as ticket text, so the length check is skipped, yet
    // the ticket rule refuses a lone blank.
    QTest::addRow("tab as the ticket number")
        << QStringLiteral("\t") << QStringLiteral("Crash") << QString() << address << address
        << QStringList{ticketMessage} << QStringLiteral("ticketNumberLineEdit");
    // Both messages appear, but the focus goes to the subject, the later of the two steps.
    QTest::addRow("ticket and subject")
        << QStringLiteral("abc") << QString() << QString() << address << address
        << QStringList{ticketMessage, subjectMessage} << QStringLiteral("subjectLineEdit");
    QTest::addRow("confirmation in other letter case")
        << QString() << QStringLiteral("Crash") << fifty << address
        << QStringLiteral("USER@example.com") << QStringList{confirmMessage}
        << QStringLiteral("emailLineEdit");
    // A bad address repeated in the confirmation gives only the address message, not the
    // confirmation one.
    QTest::addRow("same bad address twice")
        << QString() << QStringLiteral("Crash") << fifty << QStringLiteral("foo")
        << QStringLiteral("foo") << QStringList{emailMessage} << QStringLiteral("emailLineEdit");
    // "x" is ticket text, so no length message appears; every other step adds its message in
    // order.
    QTest::addRow("every step fails")
        << QStringLiteral("x") << QString() << QString() << QStringLiteral("foo")
        << QStringLiteral("bar")
        << QStringList{ticketMessage, subjectMessage, emailMessage, confirmMessage}
        << QStringLiteral("emailLineEdit");
}

void tst_InputValidation::allInput()
{
    QFETCH(QString, ticket);
    QFETCH(QString, subject);
    QFETCH(QString, description);
    QFETCH(QString, email);
    QFETCH(QString, confirmation);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);

    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // setText does not emit QLineEdit's editingFinished, so only validateAllInput judges these
    // fields.
    edit("ticketNumberLineEdit")->setText(ticket);
    edit("subjectLineEdit")->setText(subject);
    m_dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->setPlainText(description);
    edit("emailLineEdit")->setText(email);
    edit("confirmEmailLineEdit")->setText(confirmation);
    // The focus starts on the name field, which no step checks, so each row can show whether
    // validation moved it.
    m_dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->setFocus();

    bool alertShown = false;
    QString title;
    QString text;
    QString informativeText;
    bool iconShown = false;
    // The handler runs once the modal box appears. It records what the box shows and clicks OK,
    // which ends the box's modal loop inside validateAllInput.
    QPointer<QTimer> waiting = zpOnModalMessageBox([&](QMessageBox *box) {
        alertShown = true;
        title = box->windowTitle();
        text = box->text();
        informativeText = box->informativeText();
        iconShown = !box->iconPixmap().isNull();
        box->button(QMessageBox::Ok)->click();
    });

    const bool valid = m_dialog->validateAllInput();

    QCOMPARE(valid, messages.isEmpty());
    if (valid) {
        QVERIFY(!alertShown);
        // No box came, so the waiting timer is deleted to keep it from acting in a later test; the
        // QPointer is null if the timer is already gone, and deleting null does nothing.
        delete waiting.data();
    } else {
        QVERIFY(alertShown);
        QCOMPARE(title, QStringLiteral("SupportCourier - Transfer data not valid"));
        // One box lists all messages, one per line, with no informative text.
        QCOMPARE(text, messages.join(QLatin1Char('\n')));
        QCOMPARE(informativeText, QString());
        QVERIFY(iconShown);
    }
    // QTRY_VERIFY waits until the focus settles after the box has closed.
    QTRY_VERIFY(m_dialog->focusWidget());
    QCOMPARE(m_dialog->focusWidget()->objectName(), focus);

    m_dialog->hide();
}

// QTEST_MAIN creates a QApplication, which the dialog's widgets need.
QTEST_MAIN(tst_InputValidation)
#include "tst_inputvalidation.moc"
