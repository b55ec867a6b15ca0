#include "support/czponlinesupportdialog.h"

#include "app/zpscreens.h"
#include "prefsreset/czpprefsdeletedialog.h"
#include "ui_czponlinesupportwidget.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QScrollBar>
#include <QStatusBar>

CzpOnlineSupportDialog::CzpOnlineSupportDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CzpOnlineSupportWidget>())
{
    // Taken before the dialog is shown, so it pictures the screen as the user left it.
    applicationScreenshot = zpGrabScreen(nullptr);

    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint
                   & ~Qt::WindowMinimizeButtonHint);
    ui->logoArea->setIcon(QIcon(QStringLiteral(":/ZP8_items/Logos/HVN-Logo-Web.svg")));

    fillScreenshotComboBox();
    initScreenshotArea();
    updateIntroductionText();
    updateProblemPlaceholder();

    connect(ui->sendRequestButton,
            &QPushButton::clicked,
            this,
            &CzpOnlineSupportDialog::slotPostSupportRequest);
    connect(ui->resetPrefsButton,
            &QPushButton::clicked,
            this,
            &CzpOnlineSupportDialog::slotResetPrefs);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QWidget::close);

    initEditFields();

    statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(false);
    ui->statusBarLayout->addWidget(statusBar);

    if (applicationScreenshot.isNull())
        statusBar->showMessage(tr("Could not take application screenshot"), 5000);

    initLanguageComboBox();
    updateScreenshotArea();
}

CzpOnlineSupportDialog::~CzpOnlineSupportDialog()
{
    // Destroying a visible dialog moves the focus out of the edit fields while the base class
    // is tearing down, and their editingFinished would reach a half-destroyed dialog.
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits)
        disconnect(edit, nullptr, this, nullptr);
}

void CzpOnlineSupportDialog::initEditFields()
{
    ui->nameLineEdit->setFocus(Qt::OtherFocusReason);
    ui->nameLabel->hide();
    ui->emailLineEdit->setFocus(Qt::OtherFocusReason);
    ui->emailLabel->hide();

    // Screen readers announce a field by its caption; the captions sit in another grid cell,
    // so they are tied to their fields explicitly.
    ui->emailDescrLabel->setBuddy(ui->emailLineEdit);
    ui->confirmEmailDescrLabel->setBuddy(ui->confirmEmailLineEdit);
    ui->nameDescrLabel->setBuddy(ui->nameLineEdit);
    ui->ticketNumberLabel->setBuddy(ui->ticketNumberLineEdit);
    ui->subjectLabel->setBuddy(ui->subjectLineEdit);
    ui->descriptionLabel->setBuddy(ui->textEdit);
    ui->languageLabel->setBuddy(ui->languageComboBox);

    connect(ui->ticketNumberLineEdit,
            &QLineEdit::editingFinished,
            this,
            &CzpOnlineSupportDialog::slotTicketNumberChanged);
    connect(ui->subjectLineEdit,
            &QLineEdit::editingFinished,
            this,
            &CzpOnlineSupportDialog::slotSubjectChanged);
    connect(ui->emailLineEdit,
            &QLineEdit::editingFinished,
            this,
            &CzpOnlineSupportDialog::slotEMailAddressChanged);
    connect(ui->confirmEmailLineEdit,
            &QLineEdit::editingFinished,
            this,
            &CzpOnlineSupportDialog::slotConfirmEMailAddressChanged);
}

void CzpOnlineSupportDialog::updateIntroductionText()
{
    ui->textBrowser->setHtml(
        QStringLiteral("<p>%1</p>")
            .arg(tr("Please enter a brief description of your issue and click on \"Send request\"."))
        + QStringLiteral("<p>%1</p>")
              .arg(tr("The support tool will attach your preferences and log data for support "
                      "analysis and -- if you want to -- a screenshot. SSL encryption is used to "
                      "transmit all data.")));

    // Names for assistive technology; they follow the language like every other text.
    ui->logoArea->setAccessibleName(tr("Halvern Rarodav logo"));
    ui->textBrowser->setAccessibleName(tr("Introduction"));
    ui->screenshotArea->setAccessibleName(tr("Screenshot preview"));
    ui->screenshotArea->setAccessibleDescription(
        tr("Drop an image file here, or click to open the screenshot in the image viewer."));
    ui->screenshotComboBox->setAccessibleName(tr("Screenshot"));
    ui->emailLineEdit->setAccessibleName(tr("Email address"));
    ui->confirmEmailLineEdit->setAccessibleName(tr("Confirm email address"));
    ui->nameLineEdit->setAccessibleName(tr("Name"));
    ui->ticketNumberLineEdit->setAccessibleName(tr("Ticket number"));
    ui->subjectLineEdit->setAccessibleName(tr("Subject"));
    ui->textEdit->setAccessibleName(tr("Problem description"));
}

void CzpOnlineSupportDialog::updateProblemPlaceholder()
{
    const QStringList lines = {
        tr("Please deliver a step-by-step description of the situation, in as few words as "
           "possible."),
        tr("- What are you trying to do, and how does it fail to meet your expectation?"),
        tr("- Did it work in the past, and what had been different then - in outcome or "
           "concerning your setup?"),
        tr("- What did you try to remedy the issue already, and had you at lease been partially "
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

    // Grow the dialog until the whole multi-line placeholder fits: fill the edit with the
    // placeholder, measure, then empty it again.
    const int viewportHeight = ui->textEdit->viewport()->height();
    QRect geometry = this->geometry();
    ui->textEdit->setText(ui->textEdit->placeholderText());
    const QScrollBar *scrollBar = ui->textEdit->verticalScrollBar();
    if (scrollBar->isVisible()) {
        const int contentHeight = scrollBar->maximum() - scrollBar->minimum()
                                  + scrollBar->pageStep();
        if (contentHeight > viewportHeight) {
            geometry.setBottom(geometry.bottom() + contentHeight - viewportHeight);
            setGeometry(geometry);
        }
    }
    ui->textEdit->clear();
}

void CzpOnlineSupportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateIntroductionText();
    }
    QDialog::changeEvent(event);
}

void CzpOnlineSupportDialog::slotResetPrefs()
{
    CzpPrefsDeleteDialog dialog;
    if (dialog.exec())
        statusBar->showMessage(dialog.resultMessage(), 5000);
}
