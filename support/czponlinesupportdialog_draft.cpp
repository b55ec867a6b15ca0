#include "base/czpapplication.h"
#include "support/czponlinesupportdialog.h"
#include "support/zpdraftstore.h"
#include "ui_czponlinesupportwidget.h"

#include <QBuffer>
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
    noteStep("draft");
}

void CzpOnlineSupportDialog::keepOrDropDraft()
{
    draftSettled = true;
    SzpDraft draft;
    draft.form = readForm();
    if (result() == QDialog::Accepted || !draft.form.isTouched()) {
        zpRemoveDraft();
        return;
    }
    draft.saved = QDateTime::currentDateTimeUtc();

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

    // The picture first: the screenshot choice of the form may be the one that shows it.
    if (!draft->picturePath.isEmpty()) {
        QPixmap picture;
        if (picture.load(draft->picturePath)) {
            droppedImage = picture;
            droppedImageFile = QFileInfo(draft->picturePath);
        }
    }
    applyForm(draft->form);

    // Last: changing the screenshot choice clears the status line.
    const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
    statusBar->showMessage(
        tr("Your unsent request from %1 has been restored.")
            .arg(locale.toString(draft->saved.toLocalTime(), QLocale::ShortFormat)),
        5000);
    return true;
}
