/*
 * Drives the support dialog through widgets found by object name: it types a form into a freshly
 * shown dialog, reads fields, status line, notes and notice back, and steps through the screenshot
 * cover editor. CzpModalAnswerer polls the active modal widget every 20 ms, records each message
 * box once and answers it by rules matched on the title's end. Both pollers are timers, so they
 * must be running before the code that opens a modal window, which blocks in that window's own
 * event loop while the timer callbacks fire inside it.
 */
#include "tests/helpers/zpdialogdriver.h"

#include "support/czponlinesupportdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

// A missing widget aborts the run with qFatal instead of returning null, so callers dereference
// the result directly.
template<typename T>
T *child(const QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

} // namespace

bool SzpTypedForm::sameTextsAs(const SzpTypedForm &other) const
{
    return email == other.email && confirmEmail == other.confirmEmail && name == other.name
           && ticket == other.ticket && subject == other.subject && problem == other.problem;
}

// Full equality adds the two combo indices, which sameTextsAs leaves out.
bool SzpTypedForm::operator==(const SzpTypedForm &other) const
{
    return sameTextsAs(other) && language == other.language
           && screenshotType == other.screenshotType;
}

QString SzpTypedForm::describe() const
{
    return QStringLiteral("email=%1 confirm=%2 name=%3 ticket=%4 subject=%5 problem=%6 "
                          "language=%7 screenshot=%8")
        .arg(email, confirmEmail, name, ticket, subject, problem)
        .arg(language)
        .arg(screenshotType);
}

std::unique_ptr<CzpOnlineSupportDialog> zpOpenTypedDialog(const SzpTypedForm &form)
{
    auto dialog = std::make_unique<CzpOnlineSupportDialog>();
    dialog->show();
    // Showing and then flushing posted events lets the dialog's start-up work run first, so it
    // cannot empty the fields typed below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    child<QLineEdit>(dialog.get(), "emailLineEdit")->setText(form.email);
    child<QLineEdit>(dialog.get(), "confirmEmailLineEdit")->setText(form.confirmEmail);
    child<QLineEdit>(dialog.get(), "nameLineEdit")->setText(form.name);
    child<QLineEdit>(dialog.get(), "ticketNumberLineEdit")->setText(form.ticket);
    child<QLineEdit>(dialog.get(), "subjectLineEdit")->setText(form.subject);
    child<QTextEdit>(dialog.get(), "textEdit")->setPlainText(form.problem);
    // A negative index keeps the dialog's own choice; -1 is the form's default.
    if (form.language >= 0)
        child<QComboBox>(dialog.get(), "languageComboBox")->setCurrentIndex(form.language);
    if (form.screenshotType >= 0)
        child<QComboBox>(dialog.get(), "screenshotComboBox")->setCurrentIndex(form.screenshotType);
    return dialog;
}

SzpTypedForm zpFormOf(const QWidget *dialog)
{
    SzpTypedForm form;
    form.email = child<QLineEdit>(dialog, "emailLineEdit")->text();
    form.confirmEmail = child<QLineEdit>(dialog, "confirmEmailLineEdit")->text();
    form.name = child<QLineEdit>(dialog, "nameLineEdit")->text();
    form.ticket = child<QLineEdit>(dialog, "ticketNumberLineEdit")->text();
    form.subject = child<QLineEdit>(dialog, "subjectLineEdit")->text();
    form.problem = child<QTextEdit>(dialog, "textEdit")->toPlainText();
    // The real indices are read back, so a typed form whose choices are -1 differs from its
    // read-back under ==, yet can still match under sameTextsAs.
    form.language = child<QComboBox>(dialog, "languageComboBox")->currentIndex();
    form.screenshotType = child<QComboBox>(dialog, "screenshotComboBox")->currentIndex();
    return form;
}

QPushButton *zpSendButton(const QWidget *dialog)
{
    return child<QPushButton>(dialog, "sendRequestButton");
}

QString zpStatusMessage(const QWidget *dialog)
{
    return child<QStatusBar>(dialog, "statusBar")->currentMessage();
}

QStringList zpFieldNotes(const QWidget *dialog)
{
    QStringList shown;
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Only labels whose object name ends in "Note" count; isHidden checks the label's own
        // hidden state, not whether the dialog is on screen.
        if (label->objectName().endsWith(QLatin1String("Note")) && !label->isHidden())
            shown.append(label->text());
    }
    return shown;
}

QString zpNoticeText(const QWidget *dialog)
{
    const auto *notice = child<QWidget>(dialog, "notice");
    // An empty string means the notice area is hidden; its label is then not read.
    return notice->isHidden() ? QString() : child<QLabel>(dialog, "noticeLabel")->text();
}

// Times recorded in Box are measured from this moment.
CzpModalAnswerer::CzpModalAnswerer()
    : m_start(QDateTime::currentMSecsSinceEpoch())
{
    connect(&m_timer, &QTimer::timeout, this, &CzpModalAnswerer::poll);
    // With a 20 ms poll, keepOpen times and answer times are accurate to about that step.
    m_timer.start(20);
}

void CzpModalAnswerer::answer(const QString &titleSuffix, const QString &buttonText)
{
    // A keep-open time of 0 lets the box be answered at the first poll that sees it.
    m_rules.append({titleSuffix, buttonText, 0});
}

void CzpModalAnswerer::keepOpen(const QString &titleSuffix, int milliseconds)
{
    // An empty button text means that, after the wait, the first button or another matching rule's
    // button is clicked.
    m_rules.append({titleSuffix, QString(), milliseconds});
}

int CzpModalAnswerer::count(const QString &titleSuffix) const
{
    return int(std::count_if(boxes.cbegin(), boxes.cend(), [&](const Box &box) {
        return box.title.endsWith(titleSuffix);
    }));
}

void CzpModalAnswerer::poll()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch() - m_start;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // m_handled stops a box that is still up just after its click from being answered a second
    // time.
    if (!box || !box->isVisible() || m_handled.contains(box))
        return;

    // A box is recorded only when the active box changes, so polls while it is kept open add no
    // new entry and whileOpen runs once.
    if (m_current != box) {
        m_current = box;
        Box seen{box->windowTitle(), box->text(), box->informativeText(), {}, now, 0};
        const QList<QAbstractButton *> buttons = box->buttons();
        for (QAbstractButton *button : buttons)
            seen.buttons.append(button->text());
        boxes.append(seen);
        if (whileOpen)
            whileOpen(seen);
    }
    Box &seen = boxes.last();

    // The first button is the default; value(0) yields null for a box without buttons, which leads
    // to reject below.
    QAbstractButton *choice = box->buttons().value(0);
    // Every matching rule is checked in the order added: one still inside its keep-open time ends
    // this poll, and the last matching button text that exists wins. Example: keepOpen("Error",
    // 500) then answer("Error", "Retry") waits until 500 ms after opening, then clicks Retry.
    for (const Rule &rule : qAsConst(m_rules)) {
        if (!seen.title.endsWith(rule.titleSuffix))
            continue;
        if (now - seen.openedAt < rule.keepOpenMs)
            return;
        if (!rule.buttonText.isEmpty()) {
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *button : buttons) {
                if (button->text() == rule.buttonText)
                    choice = button;
            }
        }
    }
    // A button that takes no click yet (the certificate question's accept button during its
    // first second) is waited for, as a person would.
    if (choice && !choice->isEnabled())
        return;
    // The box is marked before the click, so a poll running while the click is processed finds it
    // done.
    m_handled.append(box);
    seen.answeredAt = now;
    if (choice)
        choice->click();
    else
        box->reject();
}

bool zpViewScreenshot(QWidget *area, int key)
{
    bool viewed = false;
    QTimer poll;
    // Runs inside the event loop that the click below starts for the modal cover editor; pressing
    // the viewer button and then rejecting the editor lets the click return.
    QObject::connect(&poll, &QTimer::timeout, [&poll, &viewed] {
        auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!editor || editor->objectName() != QLatin1String("screenshotCoverDialog"))
            return;
        poll.stop();
        if (auto *viewer = editor->findChild<QPushButton *>(QStringLiteral("openInViewerButton"))) {
            viewer->click();
            viewed = true;
        }
        editor->reject();
    });
    // Started before the click, because the click returns only once the editor has closed.
    poll.start(10);
    if (key)
        QTest::keyClick(area, Qt::Key(key));
    else
        QTest::mouseClick(area, Qt::LeftButton);
    // False when no editor with that object name became the active modal window, or when it had no
    // viewer button.
    return viewed;
}
