#include "support/czponlinesupportdialog.h"

#include "base/czpapplication.h"
#include "form/zpinputvalidation.h"
#include "prefsreset/czpprefsdeletedialog.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpplaceholdertextedit.h"
#include "widgets/czpstatusbar.h"
#include "widgets/zpscreens.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QtMath>

#include <functional>
#include <memory>

namespace {

CzpOnlineSupportDialog::StepObserver g_stepObserver = nullptr;

} // namespace

void CzpOnlineSupportDialog::setStepObserver(StepObserver observer)
{
    g_stepObserver = observer;
}

void CzpOnlineSupportDialog::noteStep(const char *step)
{
    if (g_stepObserver)
        g_stepObserver(step);
}

CzpOnlineSupportDialog::CzpOnlineSupportDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CzpOnlineSupportWidget>())
{
    // Taken before the dialog is shown, so it pictures the screen as the user left it.
    applicationScreenshot = zpGrabScreen(nullptr);
    noteStep("grab");
    // Copies of the screen that a killed run left behind.
    removeLeftScreenCopies();
    noteStep("copies");

    ui->setupUi(this);
    m_formMinimumSize = minimumSize();
    noteStep("setupui");
    initContentScrolling();
    noteStep("scrolling");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint
                   & ~Qt::WindowMinimizeButtonHint);
    ui->logoArea->setIcon(QIcon(QStringLiteral(":/ZP8_items/Logos/HVN-Logo-Web.svg")));
    noteStep("logo");

    fillScreenshotComboBox();
    initScreenshotArea();
    noteStep("screenshot");
    updateIntroductionText();
    updateProblemPlaceholder();
    noteStep("texts");

    connect(ui->sendRequestButton,
            &QPushButton::clicked,
            this,
            &CzpOnlineSupportDialog::slotPostSupportRequest);
    initSending();
    connect(
        ui->resetPrefsButton, &QPushButton::clicked, this, &CzpOnlineSupportDialog::slotResetPrefs);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QWidget::close);

    initEditFields();
    initPictureIntoTextFields();
    initKeyboardNavigation();
    noteStep("fields");

    statusBar = new CzpStatusBar(this);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(false);
    ui->statusBarLayout->addWidget(statusBar);
    initRequestLinks();
    initNotices();
    orderTabStops();
    noteStep("statusline");

    initLanguageComboBox();
    updateScreenshotArea();
    noteStep("language");

    // After the language set-up, whose refill of the screenshot choice clears the status line:
    // shown before it, the message would never be seen.
    if (applicationScreenshot.isNull())
        showNotice([] { return tr("Could not take application screenshot"); });
}

CzpOnlineSupportDialog::~CzpOnlineSupportDialog()
{
    // A dialog that goes without having been closed (the program ends otherwise) keeps its
    // form all the same.
    if (m_draftsKept && !m_draftSettled)
        keepOrDropDraft();
    dropPastedCopy(droppedImageFile);

    // Destroying a visible dialog moves the focus out of the edit fields while the base class
    // is tearing down, and their editingFinished would reach a half-destroyed dialog.
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits)
        disconnect(edit, nullptr, this, nullptr);
}

namespace {

using Form = Ui::CzpOnlineSupportWidget;

QString textOf(const QWidget *edit)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(edit))
        return zpLineFieldText(line->text());
    return static_cast<const QTextEdit *>(edit)->toPlainText();
}

void setTextOf(QWidget *edit, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit)) {
        line->setText(text);
    } else {
        auto *description = static_cast<CzpPlaceholderTextEdit *>(edit);
        description->prepareWrapping(text);
        description->setPlainText(text);
    }
}

} // namespace

struct CzpOnlineSupportDialog::FormField
{
    QString SzpSupportForm::*value;
    QWidget *(*edit)(const Form &);
    QLabel *(*caption)(const Form &);
    const char *accessibleName;
    // The check when the user leaves the field, for the fields that have one.
    void (CzpOnlineSupportDialog::*editingFinished)();
};

// In the order of the form.
const CzpOnlineSupportDialog::FormField CzpOnlineSupportDialog::formFields[] = {
    {&SzpSupportForm::email,
     [](const Form &form) -> QWidget * { return form.emailLineEdit; },
     [](const Form &form) { return form.emailDescrLabel; },
     QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Email address"),
     &CzpOnlineSupportDialog::slotEMailAddressChanged},
    {&SzpSupportForm::confirmEmail,
     [](const Form &form) -> QWidget * { return form.confirmEmailLineEdit; },
     [](const Form &form) { return form.confirmEmailDescrLabel; },
     QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Confirm email address"),
     &CzpOnlineSupportDialog::slotConfirmEMailAddressChanged},
    {&SzpSupportForm::name,
     [](const Form &form) -> QWidget * { return form.nameLineEdit; },
     [](const Form &form) { return form.nameDescrLabel; },
     QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Name"),
     nullptr},
    {&SzpSupportForm::ticket,
     [](const Form &form) -> QWidget * { return form.ticketNumberLineEdit; },
     [](const Form &form) { return form.ticketNumberLabel; },
     QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Ticket number"),
     &CzpOnlineSupportDialog::slotTicketNumberChanged},
    {&SzpSupportForm::subject,
     [](const Form &form) -> QWidget * { return form.subjectLineEdit; },
     [](const Form &form) { return form.subjectLabel; },
     QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Subject"),
     &CzpOnlineSupportDialog::slotSubjectChanged},
    {&SzpSupportForm::problem,
     [](const Form &form) -> QWidget * { return form.textEdit; },
     [](const Form &form) { return form.descriptionLabel; },
     QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Problem description"),
     nullptr},
};

void CzpOnlineSupportDialog::initEditFields()
{
    ui->nameLineEdit->setFocus(Qt::OtherFocusReason);
    ui->nameLabel->hide();
    ui->emailLineEdit->setFocus(Qt::OtherFocusReason);
    ui->emailLabel->hide();

    // Screen readers announce a field by its caption; the captions sit in another grid cell,
    // so they are tied to their fields explicitly.
    for (const FormField &field : formFields) {
        field.caption(*ui)->setBuddy(field.edit(*ui));
        if (field.editingFinished)
            connect(static_cast<QLineEdit *>(field.edit(*ui)),
                    &QLineEdit::editingFinished,
                    this,
                    field.editingFinished);
    }
    initListCaptions();

    for (QLineEdit *line : std::initializer_list<QLineEdit *>{ui->emailLineEdit,
                                                              ui->confirmEmailLineEdit,
                                                              ui->nameLineEdit,
                                                              ui->ticketNumberLineEdit,
                                                              ui->subjectLineEdit})
        line->setMaxLength(zpMaximumLineLength);
    ui->textEdit->setMaximumLength(zpMaximumDescriptionLength);
    connect(ui->textEdit, &CzpPlaceholderTextEdit::signalInputCut, this, [this] {
        showNotice([] {
            const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
            return tr("The description takes at most %1 characters; what went beyond that was "
                      "left out.")
                .arg(locale.toString(zpMaximumDescriptionLength));
        });
    });
}

SzpSupportForm CzpOnlineSupportDialog::readForm() const
{
    SzpSupportForm form;
    for (const FormField &field : formFields)
        form.*field.value = textOf(field.edit(*ui));
    form.country = ui->languageComboBox->currentData().toInt();
    form.screenshotType = screenshotType;
    form.screenshotCovers = chosenCovers();
    return form;
}

bool CzpOnlineSupportDialog::applyForm(const SzpSupportForm &form)
{
    // As if the user chose the language. Its change event (and the start-up one, still
    // pending) is let in before the texts are put back, so that nothing of the switch reaches
    // the form after them.
    const int language = ui->languageComboBox->findData(form.country);
    if (language >= 0)
        ui->languageComboBox->setCurrentIndex(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Within the form's bounds, whatever wrote the form.
    const QScopedValueRollback<bool> applying(m_applyingForm, true);
    bool shortened = false;
    for (const FormField &field : formFields) {
        const int limit = field.value == &SzpSupportForm::problem ? zpMaximumDescriptionLength
                                                                  : zpMaximumLineLength;
        const QString &text = form.*field.value;
        shortened = shortened || text.size() > limit;
        setTextOf(field.edit(*ui), text.left(limit));
    }

    // A choice that is not offered (an application screenshot that could not be taken at this
    // start) stays "Without Screenshot".
    const int choice = ui->screenshotComboBox->findData(form.screenshotType);
    if (choice >= 0)
        ui->screenshotComboBox->setCurrentIndex(choice);
    setChosenCovers(form.screenshotCovers);
    updateScreenshotArea();
    return shortened;
}

void CzpOnlineSupportDialog::connectFormChanges(void (CzpOnlineSupportDialog::*slot)())
{
    for (const FormField &field : formFields) {
        QWidget *edit = field.edit(*ui);
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            connect(line, &QLineEdit::textChanged, this, slot);
        else
            connect(static_cast<QTextEdit *>(edit), &QTextEdit::textChanged, this, slot);
    }
}

void CzpOnlineSupportDialog::initPictureIntoTextFields()
{
    // People paste where the cursor is. A text field takes no picture: a picture alone on the
    // clipboard, pasted in a field with Ctrl+V or its menu, goes to the screenshot instead of
    // doing nothing.
    for (const FormField &field : formFields) {
        QWidget *edit = field.edit(*ui);
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint &pos) {
            std::unique_ptr<QMenu> menu;
            if (auto *line = qobject_cast<QLineEdit *>(edit))
                menu.reset(line->createStandardContextMenu());
            else
                menu.reset(static_cast<QTextEdit *>(edit)->createStandardContextMenu(pos));
            if (clipboardHasPictureOnly()) {
                menu->addSeparator();
                QAction *paste = menu->addAction(tr("Paste picture as screenshot"));
                paste->setObjectName(QStringLiteral("pastePictureAction"));
                paste->setEnabled(ui->screenshotArea->isEnabled());
                connect(paste, &QAction::triggered, this, &CzpOnlineSupportDialog::pasteScreenshot);
            }
            if (edit == ui->emailLineEdit || edit == ui->confirmEmailLineEdit
                || edit == ui->nameLineEdit)
                addContactEntry(menu.get());
            menu->exec(edit->mapToGlobal(pos));
        });
    }
}

bool CzpOnlineSupportDialog::clipboardHasPictureOnly()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage() && !data->hasText();
}

bool CzpOnlineSupportDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The field would take the key for its own paste and find no text: the override is
    // refused, and the key press goes to the screenshot.
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)
        && clipboardHasPictureOnly() && ui->screenshotArea->isEnabled()) {
        for (const FormField &field : formFields) {
            if (field.edit(*ui) != watched)
                continue;
            event->accept();
            if (type == QEvent::KeyPress)
                pasteScreenshot();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CzpOnlineSupportDialog::initListCaptions()
{
    ui->languageLabel->setBuddy(ui->languageComboBox);
    // The screenshot list stands where the other rows have their captions and needs none on
    // the screen; a screen reader gets one all the same, beside the list, where the toolkit
    // looks for a list's caption.
    m_screenshotCaption = new QLabel(ui->screenshotComboBox->parentWidget());
    m_screenshotCaption->setObjectName(QStringLiteral("screenshotCaption"));
    m_screenshotCaption->hide();
    m_screenshotCaption->setBuddy(ui->screenshotComboBox);
    for (QComboBox *list : {ui->languageComboBox, ui->screenshotComboBox})
        connect(list,
                &QComboBox::currentTextChanged,
                this,
                &CzpOnlineSupportDialog::updateListCaptions);
    updateListCaptions();
}

void CzpOnlineSupportDialog::updateListCaptions()
{
    // On Linux the toolkit gives a list its chosen entry as its name, and a screen reader reads
    // a list that has a caption by the caption's name, not by the list's: so the caption's name
    // carries the entry ("Language selection: US/English"), and the entry is heard with its
    // caption, before the list's role. The captions' texts stay as they are seen.
    m_screenshotCaption->setText(tr("Screenshot:"));
    for (QLabel *caption : {ui->languageLabel, m_screenshotCaption}) {
        const auto *list = static_cast<const QComboBox *>(caption->buddy());
        caption->setAccessibleName(
            (caption->text().trimmed() + QLatin1Char(' ') + list->currentText()).trimmed());
    }
}

void CzpOnlineSupportDialog::initKeyboardNavigation()
{
    // Return finishes the field it is pressed in, and nothing else: a dialog makes its first
    // push button the default, and Return in the e-mail field would open the reset dialog.
    for (QPushButton *button : {ui->resetPrefsButton, ui->cancelButton, ui->sendRequestButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // A focused button is pressed by Return as by Space, the footer's and the links' alike.
    for (QPushButton *button : {ui->resetPrefsButton, ui->cancelButton, ui->sendRequestButton})
        pressOnReturn(button);

    // Tab leaves the description instead of typing a tab into it. The logo does nothing and
    // the introduction is read, not edited: Tab passes them by.
    ui->textEdit->setTabChangesFocus(true);
    ui->logoArea->setFocusPolicy(Qt::NoFocus);
    ui->textBrowser->setFocusPolicy(Qt::ClickFocus);
}

void CzpOnlineSupportDialog::orderTabStops()
{
    // Tab follows what is seen: row by row, left to right, the links under the form, then the
    // footer from left to right; from the last button it comes round to the language.
    const QList<QWidget *> stops = {ui->languageComboBox,
                                    ui->emailLineEdit,
                                    ui->confirmEmailLineEdit,
                                    ui->nameLineEdit,
                                    ui->screenshotComboBox,
                                    ui->screenshotArea,
                                    ui->ticketNumberLineEdit,
                                    ui->subjectLineEdit,
                                    ui->textEdit,
                                    m_openNoticeFolderButton,
                                    m_previewRequestButton,
                                    m_saveRequestButton,
                                    m_stopSendingButton,
                                    ui->resetPrefsButton,
                                    ui->cancelButton,
                                    ui->sendRequestButton};
    QWidget *previous = nullptr;
    for (QWidget *stop : stops) {
        if (!stop)
            continue;
        if (previous)
            setTabOrder(previous, stop);
        previous = stop;
    }
}

namespace {

// Return and Enter press the button that has the focus, as Space does; without it a keyboard
// user who tabbed to a button of this dialog would find Return dead there (its buttons are no
// dialog defaults, so that Return in a field never presses one).
class ReturnPresses final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled() || modifiers != Qt::NoModifier
            || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void CzpOnlineSupportDialog::pressOnReturn(QPushButton *button)
{
    button->installEventFilter(new ReturnPresses(button));
}

namespace {

// Keeps the form as tall as the scroll area shows it, and no shorter than its layouts allow:
// between the two the description gives up height, below that the form scrolls. (A resizable
// scroll area would keep the form at its preferred height instead, because the wrapped title
// gives it a height for every width.)
class ContentFitter final : public QObject
{
public:
    ContentFitter(QScrollArea *area, std::function<int(int)> minimumHeightForWidth)
        : QObject(area)
        , m_viewport(area->viewport())
        , m_content(area->widget())
        , m_minimumHeightForWidth(std::move(minimumHeightForWidth))
    {
        m_viewport->installEventFilter(this);
        m_content->installEventFilter(this);
    }

    // Compares with the pointers kept: the filter also sees the events of the area's
    // destruction, when the area is no scroll area any more.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Resize && watched == m_viewport)
            || (type == QEvent::LayoutRequest && watched == m_content)) {
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        const QSize room = m_viewport->size();
        const int height = qMax(room.height(), m_minimumHeightForWidth(room.width()));
        if (m_content->size() != QSize(room.width(), height))
            m_content->resize(room.width(), height);
    }

    QWidget *m_viewport;
    QWidget *m_content;
    std::function<int(int)> m_minimumHeightForWidth;
};

} // namespace

void CzpOnlineSupportDialog::initContentScrolling()
{
    // On a small screen (a laptop at 150 % or 200 %) the form may not fit: then the form
    // scrolls between the header and the status line, while the footer with its buttons stays
    // in sight. Where the screen is large enough, nothing scrolls and nothing looks different.
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("contentScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    delete ui->verticalLayout->replaceWidget(ui->contentWidget, scrollArea);
    scrollArea->setWidget(ui->contentWidget);
    // The dialog's own background shows through, as it did without the scroll area.
    scrollArea->viewport()->setAutoFillBackground(false);
    ui->contentWidget->setAutoFillBackground(false);

    // The description's own minimum height would let its rows overlap: the rows count.
    new ContentFitter(scrollArea, [this](int width) {
        const QLayout *content = ui->verticalLayout_2;
        const QLayout *rows = ui->gridLayout;
        const auto minimumFor = [width](const QLayout *layout) {
            return layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width)
                                               : layout->totalMinimumSize().height();
        };
        const int ownMinimum = ui->descriptionWidget->minimumHeight();
        return minimumFor(content) - ownMinimum + qMax(ownMinimum, minimumFor(rows));
    });
}

QSize CzpOnlineSupportDialog::roomOnScreen(QRect *available) const
{
    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (available)
        *available = area;
    if (area.isEmpty())
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return area.size().shrunkBy(windowFrame());
}

QMargins CzpOnlineSupportDialog::windowFrame() const
{
    // The window manager reports the frame only once the window is on the screen; until then
    // the title bar is reckoned at the style's height for it.
    const QWindow *window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    if (!frame.isNull() || (windowFlags() & Qt::FramelessWindowHint))
        return frame;
    return QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 0, 0);
}

void CzpOnlineSupportDialog::fitIntoScreen()
{
    QRect available;
    const QSize room = roomOnScreen(&available);
    setMinimumSize(m_formMinimumSize.boundedTo(room));
    QRect geometry = this->geometry();
    geometry.setSize(geometry.size().boundedTo(room));
    if (!available.isEmpty()) {
        // Title bar to footer inside the available area, the top first.
        geometry = zpPlaceInside(geometry, available, windowFrame());
    }
    if (geometry != this->geometry())
        setGeometry(geometry);
}

void CzpOnlineSupportDialog::updateIntroductionText()
{
    ui->textBrowser->setHtml(
        QStringLiteral("<p>%1</p>")
            .arg(
                tr("Please enter a brief description of your issue and click on \"Send request\"."))
        + QStringLiteral("<p>%1</p>")
              .arg(tr("The support tool will attach your preferences and log data for support "
                      "analysis and -- if you want to -- a screenshot. SSL encryption is used to "
                      "transmit all data.")));

    // Names for assistive technology; they follow the language like every other text. The
    // window's description, which a screen reader reads after its title, says what it is for.
    setAccessibleDescription(tr("Sends your problem description, with the log and preference "
                                "files of the Zephane applications, to our support staff."));
    ui->logoArea->setAccessibleName(tr("Halvern Rarodav logo"));
    ui->textBrowser->setAccessibleName(tr("Introduction"));
    ui->screenshotArea->setAccessibleName(tr("Screenshot preview"));
    ui->screenshotComboBox->setAccessibleName(tr("Screenshot"));
    for (const FormField &field : formFields)
        field.edit(*ui)->setAccessibleName(tr(field.accessibleName));
}

void CzpOnlineSupportDialog::updateProblemPlaceholder()
{
    const QStringList lines = {
        tr("Please deliver a step-by-step description of the situation, in as few words as "
           "possible."),
        tr("- What are you trying to do, and how does it fail to meet your expectation?"),
        tr("- Did it work in the past, and what had been different then - in outcome or "
           "concerning your setup?"),
        tr("- What did you try to remedy the issue already, and had you at least been partially "
           "successful - in what respect?"),
    };
    ui->textEdit->setPlaceholderText(lines.join(QLatin1Char('\n')));
}

void CzpOnlineSupportDialog::fitComboBoxWidth(QComboBox *comboBox, int extra)
{
    const QFontMetrics metrics(comboBox->font());
    int widest = 0;
    for (int i = 0; i < comboBox->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(comboBox->itemText(i)));
    if (widest > 0)
        comboBox->setMinimumWidth(widest + extra);
}

void CzpOnlineSupportDialog::showEvent(QShowEvent *event)
{
    fitComboBoxWidth(ui->screenshotComboBox, 40);
    QDialog::showEvent(event);
    noteStep("showcombo");

    // Grow the dialog until the whole multi-line placeholder fits. The placeholder is laid out
    // on a document of its own, never in the edit: a show after hiding or restoring the window
    // must not touch what the user has typed there.
    // The dialog never grows beyond the screen, and on a screen smaller than the form it
    // opens smaller than the form's own sizes; the form then scrolls.
    fitIntoScreen();
    const int viewportHeight = ui->textEdit->viewport()->height();
    const int contentHeight = placeholderHeight();
    if (contentHeight > viewportHeight) {
        QRect geometry = this->geometry();
        geometry.setBottom(geometry.bottom() + contentHeight - viewportHeight);
        geometry.setHeight(qMin(geometry.height(), roomOnScreen().height()));
        setGeometry(geometry);
        fitIntoScreen();
    }
    noteStep("showfit");
}

int CzpOnlineSupportDialog::placeholderHeight() const
{
    // The height the edit's scroll range would have with the placeholder as its text: laid
    // out like the edit's own document, and once more at the narrower width that the
    // scroll bar then leaves, as the edit itself would do.
    const QTextEdit *edit = ui->textEdit;
    const QTextDocument *own = edit->document();
    const auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(own->defaultFont());
    document->setDefaultTextOption(own->defaultTextOption());
    document->setDocumentMargin(own->documentMargin());
    const QString text = edit->placeholderText();
    if (Qt::mightBeRichText(text))
        document->setHtml(text);
    else
        document->setPlainText(text);

    const auto heightAt = [&document](int width) {
        document->setTextWidth(width);
        return qCeil(document->size().height());
    };
    const int width = edit->viewport()->width();
    const int height = heightAt(width);
    if (height <= edit->viewport()->height()
        || edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return height;
    const QScrollBar *scrollBar = edit->verticalScrollBar();
    const int barWidth = scrollBar->isVisible() ? 0 : scrollBar->sizeHint().width();
    return heightAt(width - barWidth);
}

void CzpOnlineSupportDialog::setFormLocked(bool locked)
{
    // Read-only rather than disabled: the texts stay readable, selectable and in reach of the
    // keyboard and the screen reader.
    for (const FormField &field : formFields) {
        QWidget *edit = field.edit(*ui);
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->setReadOnly(locked);
        else if (auto *text = qobject_cast<QTextEdit *>(edit))
            text->setReadOnly(locked);
    }
    // The language chooses the service's page, the picture travels, and a reset would delete
    // the preference files being packed.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->languageComboBox,
                                                            ui->screenshotComboBox,
                                                            ui->screenshotArea,
                                                            ui->resetPrefsButton}) {
        // A disabled widget hands the focus on along the chain, maybe to Cancel: the
        // keyboard rests instead, and goes back when the send ends.
        if (locked && widget->hasFocus())
            widget->clearFocus();
        widget->setEnabled(!locked);
    }
    m_pasteShortcut->setEnabled(!locked);
}

void CzpOnlineSupportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateListCaptions();
        updateIntroductionText();
        updateRequestLinkTexts();
        refreshNotice();
        refreshFieldNotes();
    }
    QDialog::changeEvent(event);
}

void CzpOnlineSupportDialog::slotResetPrefs()
{
    CzpPrefsDeleteDialog dialog;
    clearNotice();
    if (dialog.exec() && dialog.result()) {
        // Translated again at a switch of the language; the reset's dialog is gone by then.
        const SzpPrefsResetResult result = *dialog.result();
        showNotice([result] { return result.message(); });
    }
}
