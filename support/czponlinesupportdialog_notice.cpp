#include "base/czpapplication.h"
#include "form/zpinputvalidation.h"
#include "support/czponlinesupportdialog.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpplaceholderlineedit.h"
#include "widgets/czpstatusbar.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A label for words the user must be able to read whole and copy: it wraps, and the mouse and
// the keyboard can select in it.
QLabel *makeReadableLabel(const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    label->hide();
    return label;
}

} // namespace

void CzpOnlineSupportDialog::initNotices()
{
    // Results the user acts on (where a file went, what a reset did, what was restored) need
    // more room than the status line leaves beside its links, and must not go away before they
    // are read: they stand in a line of their own above the status line, across the dialog,
    // until the next thing the user does.
    m_notice = new QWidget(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    auto *layout = new QHBoxLayout(m_notice);
    const QMargins form = ui->verticalLayout_2->contentsMargins();
    layout->setContentsMargins(form.left(), 4, form.right(), 0);
    layout->setSpacing(6);
    m_noticeLabel = makeReadableLabel("noticeLabel", m_notice);
    m_noticeLabel->show();
    layout->addWidget(m_noticeLabel, 1);
    m_openNoticeFolderButton = makeLinkButton("openNoticeFolderButton", m_notice);
    m_openNoticeFolderButton->setStyleSheet(linkStyleSheet());
    layout->addWidget(m_openNoticeFolderButton, 0, Qt::AlignTop);
    connect(m_openNoticeFolderButton, &QPushButton::clicked, this, [this] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_noticeFolder)))
            statusBar->showMessage(tr("No file manager could be started."), 5000);
    });
    m_notice->hide();
    for (int i = 0; i < ui->verticalLayout->count(); ++i) {
        if (ui->verticalLayout->itemAt(i)->layout() == ui->statusBarLayout) {
            ui->verticalLayout->insertWidget(i, m_notice);
            break;
        }
    }

    // The reasons of the field checks stand under their fields until the field is mended.
    for (QWidget *field : std::initializer_list<QWidget *>{ui->emailLineEdit,
                                                           ui->confirmEmailLineEdit,
                                                           ui->ticketNumberLineEdit,
                                                           ui->subjectLineEdit})
        addFieldNote(field);
    for (auto it = m_fieldNotes.cbegin(); it != m_fieldNotes.cend(); ++it) {
        QWidget *field = it.key();
        connect(static_cast<QLineEdit *>(field), &QLineEdit::textChanged, this, [this, field] {
            // A note already shown follows the typing: it goes once the field is right.
            if (!m_fieldNotes.value(field)->isHidden())
                checkField(field, false);
        });
    }
    // The confirmation is compared with the address: a mended address mends it too.
    connect(ui->emailLineEdit, &QLineEdit::textChanged, this, [this] {
        if (!m_fieldNotes.value(ui->confirmEmailLineEdit)->isHidden())
            checkField(ui->confirmEmailLineEdit, false);
    });

    // The description's minimum is told while it is typed, not first by the alert of "Send
    // request".
    // On the caption's line, at the right: no row of the form moves when it comes or goes.
    m_descriptionCount = makeReadableLabel("descriptionCountLabel", ui->descriptionWidget);
    m_descriptionCount->setWordWrap(false);
    m_descriptionCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // It belongs to the description: tied to it, it is no loose text of the window, which a
    // screen reader would read as the window's description. The description keeps its caption
    // as its name, the first label tied to it.
    m_descriptionCount->setBuddy(ui->textEdit);
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    ui->gridLayout->getItemPosition(
        ui->gridLayout->indexOf(ui->descriptionLabel), &row, &column, &rows, &columns);
    ui->gridLayout->addWidget(m_descriptionCount, row, column + 1, rows, 1);
    connect(ui->textEdit,
            &QTextEdit::textChanged,
            this,
            &CzpOnlineSupportDialog::updateDescriptionCount);
    connect(ui->ticketNumberLineEdit,
            &QLineEdit::textChanged,
            this,
            &CzpOnlineSupportDialog::updateDescriptionCount);
    updateDescriptionCount();

    // The next thing the user does: a notice has been read or is no longer true.
    connectFormChanges(&CzpOnlineSupportDialog::clearNoticeOnEdit);
}

QVBoxLayout *CzpOnlineSupportDialog::fieldCell(QWidget *field)
{
    // The field keeps its parent and its place in the focus chain.
    const QString name = field->objectName() + QStringLiteral("Cell");
    for (int i = 0; i < ui->gridLayout->count(); ++i) {
        QLayoutItem *candidate = ui->gridLayout->itemAt(i);
        if (candidate->widget() != field
            && !(candidate->layout() && candidate->layout()->indexOf(field) >= 0))
            continue;
        auto *cell = qobject_cast<QVBoxLayout *>(candidate->layout());
        if (cell && cell->objectName() == name)
            return cell;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        ui->gridLayout->getItemPosition(i, &row, &column, &rows, &columns);
        QLayoutItem *item = ui->gridLayout->takeAt(i);
        cell = new QVBoxLayout;
        cell->setObjectName(name);
        cell->setSpacing(2);
        cell->addItem(item);
        ui->gridLayout->addLayout(cell, row, column, rows, columns);
        return cell;
    }
    qFatal("%s is not a field of the form", qPrintable(field->objectName()));
}

void CzpOnlineSupportDialog::addFieldNote(QWidget *field)
{
    // The note goes under the field in the field's own cell, so that no other row moves.
    QLabel *note = makeReadableLabel("fieldNote", ui->descriptionWidget);
    note->setObjectName(field->objectName() + QStringLiteral("Note"));
    fieldCell(field)->addWidget(note);
    m_fieldNotes.insert(field, note);
}

QString CzpOnlineSupportDialog::fieldProblem(const QWidget *field) const
{
    const SzpSupportForm form = readForm();
    if (field == ui->ticketNumberLineEdit)
        return isValidTicketNumber(form.ticket) ? QString() : tr("The ticket number is not valid!");
    if (field == ui->subjectLineEdit)
        return zpIsBlank(form.subject) ? tr("The subject is empty!") : QString();
    if (field == ui->emailLineEdit) {
        return isValidEmailAddress(zpWithoutOuterBlanks(form.email))
                   ? QString()
                   : tr("The email address is not valid!");
    }
    if (field == ui->confirmEmailLineEdit) {
        const QString confirmation = zpWithoutOuterBlanks(form.confirmEmail);
        if (!isValidEmailAddress(confirmation))
            return tr("The confirmed email address is not valid!");
        if (confirmation != zpWithoutOuterBlanks(form.email))
            return tr("Email address and confirmed email address differ!");
    }
    return QString();
}

void CzpOnlineSupportDialog::checkField(QWidget *field, bool showNew)
{
    const QString problem = fieldProblem(field);
    QLabel *note = m_fieldNotes.value(field);
    if (auto *line = qobject_cast<CzpPlaceholderLineEdit *>(field))
        line->setMarked(!problem.isEmpty());
    if (!note)
        return;
    // Screen readers tell the reason with the field. Set only when it changes: every setting is
    // an event for a screen reader, and one at every key typed floods it.
    const auto describe = [field](const QString &description) {
        if (field->accessibleDescription() != description)
            field->setAccessibleDescription(description);
    };
    if (problem.isEmpty() || (!showNew && note->isHidden())) {
        note->clear();
        note->hide();
        describe(QString());
        return;
    }
    note->setText(problem);
    note->show();
    describe(problem);
}

void CzpOnlineSupportDialog::refreshFieldNotes()
{
    for (auto it = m_fieldNotes.cbegin(); it != m_fieldNotes.cend(); ++it) {
        if (!it.value()->isHidden())
            checkField(it.key(), false);
    }
    updateDescriptionCount();
}

void CzpOnlineSupportDialog::updateDescriptionCount()
{
    if (!m_descriptionCount)
        return;
    const SzpSupportForm form = readForm();
    const qsizetype described = zpDescribedLength(form.problem);
    if (!form.ticket.isEmpty() || described >= zpMinimumDescriptionLength) {
        m_descriptionCount->hide();
        return;
    }
    const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
    m_descriptionCount->setText(
        tr("%1 of at least %2 characters")
            .arg(locale.toString(described), locale.toString(zpMinimumDescriptionLength)));
    m_descriptionCount->show();
}

void CzpOnlineSupportDialog::showNotice(std::function<QString()> text, const QString &folder)
{
    m_noticeText = std::move(text);
    m_noticeFolder = folder;
    refreshNotice();
    m_notice->show();
    // Told to a screen reader as it comes, once: not again when the language changes.
    QAccessibleEvent event(m_noticeLabel, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    statusBar->announce(m_noticeLabel->text());
}

void CzpOnlineSupportDialog::refreshNotice()
{
    if (!m_noticeText)
        return;
    const QString text = m_noticeText();
    m_noticeLabel->setText(text);
    m_noticeLabel->setAccessibleName(text);
    m_openNoticeFolderButton->setText(tr("Open folder"));
    m_openNoticeFolderButton->setAccessibleName(tr("Open the folder of the saved file"));
    m_openNoticeFolderButton->setVisible(!m_noticeFolder.isEmpty());
}

void CzpOnlineSupportDialog::clearNotice()
{
    m_noticeText = nullptr;
    m_noticeFolder.clear();
    if (!m_notice)
        return;
    const bool hadFocus = m_notice->isAncestorOf(focusWidget());
    m_notice->hide();
    m_noticeLabel->clear();
    if (hadFocus)
        ui->textEdit->setFocus(Qt::OtherFocusReason);
}

void CzpOnlineSupportDialog::clearNoticeOnEdit()
{
    // The form's own changes (a restored draft, a language switch) are no action of the user.
    if (m_applyingForm)
        return;
    clearNotice();
}

QString CzpOnlineSupportDialog::noticeText() const
{
    return m_notice && !m_notice->isHidden() ? m_noticeLabel->text() : QString();
}
