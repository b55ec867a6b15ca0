#include "app/czpapplication.h"
#include "support/czponlinesupportdialog.h"
#include "transmit/zpdraftstore.h"
#include "ui_czponlinesupportwidget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QStatusBar>

namespace {

// A picture's own bytes are kept where it can still be read; a picture whose file is gone
// (or unreadable now) is kept as PNG.
constexpr qint64 maximumCopiedPictureBytes = 256 << 20;

} // namespace

void CzpOnlineSupportDialog::keepDrafts(bool discard)
{
    if (draftsKept)
        return;
    draftsKept = true;
    if (discard)
        zpRemoveDraft();
    else
        restoreDraft();
    // Cancel, Escape and the window's close button reject; only a delivered request accepts.
    connect(this, &QDialog::finished, this, [this](int) { keepOrDropDraft(); });
}

bool CzpOnlineSupportDialog::formTouched() const
{
    const QString texts[] = {ui->emailLineEdit->text(),
                             ui->confirmEmailLineEdit->text(),
                             ui->nameLineEdit->text(),
                             ui->ticketNumberLineEdit->text(),
                             ui->subjectLineEdit->text(),
                             ui->textEdit->toPlainText()};
    for (const QString &text : texts) {
        if (!text.isEmpty())
            return true;
    }
    return screenshotType != 0;
}

void CzpOnlineSupportDialog::keepOrDropDraft()
{
    draftSettled = true;
    if (result() == QDialog::Accepted || !formTouched()) {
        zpRemoveDraft();
        return;
    }

    SzpDraft draft;
    draft.saved = QDateTime::currentDateTimeUtc();
    draft.email = ui->emailLineEdit->text();
    draft.confirmEmail = ui->confirmEmailLineEdit->text();
    draft.name = ui->nameLineEdit->text();
    draft.ticket = ui->ticketNumberLineEdit->text();
    draft.subject = ui->subjectLineEdit->text();
    draft.problem = ui->textEdit->toPlainText();
    draft.country = ui->languageComboBox->currentData().toInt();
    draft.screenshotType = screenshotType;

    QByteArray picture;
    QString suffix;
    if (!droppedImage.isNull()) {
        QFile file(droppedImageFile.filePath());
        if (droppedImageFile.isFile() && droppedImageFile.size() <= maximumCopiedPictureBytes
            && file.open(QIODevice::ReadOnly) && !file.isSequential()) {
            picture = file.readAll();
            suffix = droppedImageFile.suffix();
        }
        if (picture.isEmpty() || !QPixmap().loadFromData(picture)) {
            QBuffer buffer(&picture);
            buffer.open(QIODevice::WriteOnly);
            picture.clear();
            droppedImage.save(&buffer, "PNG");
            suffix = QStringLiteral("png");
        }
    }
    zpWriteDraft(draft, picture, suffix);
}

bool CzpOnlineSupportDialog::restoreDraft()
{
    const std::optional<SzpDraft> draft = zpReadDraft();
    if (!draft)
        return false;

    // As if the user chose the language: the switch follows its usual rules and empties the
    // ticket number and the subject when its change event arrives, so that event is let in
    // before the texts are put back. The start-up language change is still pending too.
    const int language = ui->languageComboBox->findData(draft->country);
    if (language >= 0)
        ui->languageComboBox->setCurrentIndex(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    ui->emailLineEdit->setText(draft->email);
    ui->confirmEmailLineEdit->setText(draft->confirmEmail);
    ui->nameLineEdit->setText(draft->name);
    ui->ticketNumberLineEdit->setText(draft->ticket);
    ui->subjectLineEdit->setText(draft->subject);
    ui->textEdit->setPlainText(draft->problem);

    if (!draft->picturePath.isEmpty()) {
        QPixmap picture;
        if (picture.load(draft->picturePath)) {
            droppedImage = picture;
            droppedImageFile = QFileInfo(draft->picturePath);
        }
    }
    // An application screenshot is taken afresh at every start; without one the choice
    // cannot be restored and stays "Without Screenshot".
    const int choice = ui->screenshotComboBox->findData(draft->screenshotType);
    if (choice >= 0)
        ui->screenshotComboBox->setCurrentIndex(choice);
    updateScreenshotArea();

    // Last: changing the screenshot choice clears the status line.
    const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
    statusBar->showMessage(
        tr("Your unsent request from %1 has been restored.")
            .arg(locale.toString(draft->saved.toLocalTime(), QLocale::ShortFormat)),
        5000);
    return true;
}
