#include "base/czpapplication.h"
#include "form/zpdraftstore.h"
#include "form/zpinputvalidation.h"
#include "send/czpsupportsend.h"
#include "support/czponlinesupportdialog.h"
#include "support/zptoolsettings.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpstatusbar.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// The longest a change waits to be written into the draft.
constexpr int draftDelayMs = 1000;

// A picture's own bytes are kept where it can still be read; a picture whose file is gone
// (or unreadable now) is kept as PNG.
constexpr qint64 maximumCopiedPictureBytes = 256 << 20;

} // namespace

void CzpOnlineSupportDialog::keepDrafts(bool discard)
{
    if (m_draftsKept)
        return;
    m_draftsKept = true;
    if (discard)
        zpRemoveDraft();
    // A draft is the newer form; without one the next request starts from the last sent.
    if (discard || !restoreDraft())
        fillKeptContact();
    // Cancel, Escape and the window's close button reject; only a delivered request accepts.
    connect(this, &QDialog::finished, this, [this](int) { keepOrDropDraft(); });

    // Not on every key press: the first change starts the timer, the changes within its
    // second go with it.
    m_draftTimer = new QTimer(this);
    m_draftTimer->setSingleShot(true);
    m_draftTimer->setInterval(draftDelayMs);
    connect(m_draftTimer, &QTimer::timeout, this, &CzpOnlineSupportDialog::writeDraft);
    connectFormChanges(&CzpOnlineSupportDialog::scheduleDraft);
    connect(ui->languageComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &CzpOnlineSupportDialog::scheduleDraft);
    connect(ui->screenshotComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &CzpOnlineSupportDialog::scheduleDraft);
    noteStep("draft");
}

void CzpOnlineSupportDialog::scheduleDraft()
{
    if (m_draftTimer && !m_draftSettled && !m_draftTimer->isActive())
        m_draftTimer->start();
}

void CzpOnlineSupportDialog::saveDraftNow()
{
    if (!m_draftsKept || m_draftSettled)
        return;
    m_draftTimer->stop();
    writeDraft();
}

void CzpOnlineSupportDialog::keepOrDropDraft()
{
    if (m_draftSettled)
        return;
    m_draftSettled = true;
    if (m_draftTimer)
        m_draftTimer->stop();
    if (result() == QDialog::Accepted) {
        zpRemoveDraft();
        return;
    }
    writeDraft();
}

void CzpOnlineSupportDialog::writeDraft()
{
    SzpDraft draft;
    draft.form = readForm();
    if (!draft.form.isTouched() || isOnlyKeptContact(draft.form)) {
        zpRemoveDraft();
        m_draftPictureKey = 0;
        return;
    }
    draft.saved = QDateTime::currentDateTimeUtc();
    draft.applicationCovers = m_applicationCovers;
    if (!droppedImage.isNull())
        draft.ownCovers = m_ownCovers;
    draft.requestKey = m_send->requestKeyOf(draft.form, keyPicture());
    draft.pictureName = m_pictureName;
    draft.picturePasted = m_picturePasted;

    QByteArray picture;
    QString suffix;
    // The picture is written once, not with every change of the texts.
    if (!droppedImage.isNull() && droppedImage.cacheKey() == m_draftPictureKey
        && QFileInfo(m_draftPicturePath).isFile()) {
        draft.picturePath = m_draftPicturePath;
    } else if (!droppedImage.isNull()) {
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
    bool shortened = false;
    const bool written = zpWriteDraft(draft, picture, suffix, &shortened);
    if (written && !picture.isEmpty()) {
        m_draftPictureKey = droppedImage.cacheKey();
        m_draftPicturePath = zpDraftFolder() + QStringLiteral("/draft-picture.") + suffix.toLower();
    } else if (droppedImage.isNull()) {
        m_draftPictureKey = 0;
    }
    if (shortened && !m_draftShortenedShown && !m_draftSettled) {
        m_draftShortenedShown = true;
        showNotice([] {
            return tr("The draft cannot keep a description this long: only its beginning is "
                      "kept until the request is sent.");
        });
    }
}

bool CzpOnlineSupportDialog::restoreDraft()
{
    const std::optional<SzpDraft> draft = zpReadDraft();
    if (!draft)
        return false;

    // The picture first: the screenshot choice of the form may be the one that shows it.
    if (!draft->picturePath.isEmpty()) {
        // Not through the toolkit's cache of pictures by file name: the draft's picture file
        // is written again under the same name.
        const QImage picture(draft->picturePath);
        if (!picture.isNull()) {
            droppedImage = QPixmap::fromImage(picture);
            droppedImageFile = QFileInfo(draft->picturePath);
            m_pictureName = draft->pictureName;
            m_picturePasted = draft->picturePasted;
        }
    }
    const bool shortened = applyForm(draft->form);
    // A draft of this version keeps the covers of the screenshot not chosen as well.
    if (!draft->applicationCovers.isEmpty())
        m_applicationCovers = draft->applicationCovers;
    if (!draft->ownCovers.isEmpty() && !droppedImage.isNull())
        m_ownCovers = draft->ownCovers;
    // Each cover within its picture: whatever wrote the draft, a cover never reaches past it.
    const auto clamped = [](const QList<QRect> &covers, const QSize &size) {
        QList<QRect> inside;
        for (const QRect &cover : covers) {
            const QRect part = cover.intersected(QRect(QPoint(0, 0), size));
            if (!part.isEmpty())
                inside.append(part);
        }
        return inside;
    };
    m_applicationCovers = clamped(m_applicationCovers, applicationScreenshot.size());
    m_ownCovers = clamped(m_ownCovers, droppedImage.size());
    updateScreenshotArea();
    if (!draft->requestKey.isEmpty())
        m_send->restoreRequestKey(draft->requestKey, readForm(), keyPicture());
    if (!draft->picturePath.isEmpty() && !droppedImage.isNull()) {
        m_draftPictureKey = droppedImage.cacheKey();
        m_draftPicturePath = draft->picturePath;
    }
    // Now, and once more after the dialog is shown: showing it sends its focus widget a
    // focus event of the Tab kind, which selects the whole text of a line edit.
    focusWhereLeftOff();
    QTimer::singleShot(0, this, &CzpOnlineSupportDialog::focusWhereLeftOff);

    // In the language chosen when it is read.
    const QDateTime saved = draft->saved.toLocalTime();
    showNotice([saved, shortened] {
        const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
        const QString when = locale.toString(saved, QLocale::ShortFormat);
        if (shortened)
            return tr("Your unsent request from %1 has been restored; its description was "
                      "longer than %2 characters and was shortened to that.")
                .arg(when, locale.toString(zpMaximumDescriptionLength));
        return tr("Your unsent request from %1 has been restored.").arg(when);
    });
    return true;
}

void CzpOnlineSupportDialog::focusWhereLeftOff()
{
    // Restored texts are not selected, so the first key press adds to them instead of
    // replacing one. The focus goes to the first field still empty, or to the end of the
    // description, where a user who had filled everything in was most likely writing.
    const QList<QLineEdit *> lines = {ui->emailLineEdit,
                                      ui->confirmEmailLineEdit,
                                      ui->nameLineEdit,
                                      ui->ticketNumberLineEdit,
                                      ui->subjectLineEdit};
    for (QLineEdit *line : lines) {
        line->deselect();
        line->setCursorPosition(line->text().size());
    }
    QTextCursor end = ui->textEdit->textCursor();
    end.movePosition(QTextCursor::End);
    ui->textEdit->setTextCursor(end);

    for (QLineEdit *line : lines) {
        // The ticket number may stay empty; it is the one field not asked for.
        if (line->text().isEmpty() && line != ui->ticketNumberLineEdit) {
            line->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    ui->textEdit->setFocus(Qt::OtherFocusReason);
}

void CzpOnlineSupportDialog::fillKeptContact()
{
    const SzpKeptContact contact = zpKeptContact();
    if (contact.isEmpty())
        return;
    SzpSupportForm form = readForm();
    form.email = contact.email;
    form.confirmEmail = contact.email;
    form.name = contact.name;
    applyForm(form);
    m_keptEmail = form.email;
    m_keptName = form.name;
    focusWhereLeftOff();
}

bool CzpOnlineSupportDialog::isOnlyKeptContact(const SzpSupportForm &form) const
{
    if (m_keptEmail.isEmpty() && m_keptName.isEmpty())
        return false;
    if (form.email != m_keptEmail || form.confirmEmail != m_keptEmail || form.name != m_keptName)
        return false;
    SzpSupportForm rest = form;
    rest.email.clear();
    rest.confirmEmail.clear();
    rest.name.clear();
    return !rest.isTouched();
}

void CzpOnlineSupportDialog::addContactEntry(QMenu *menu)
{
    // In the menus of the address and the name: whether the next start fills them in.
    menu->addSeparator();
    QAction *keep = menu->addAction(tr("Keep address and name for the next request"));
    keep->setObjectName(QStringLiteral("keepContactAction"));
    keep->setCheckable(true);
    keep->setChecked(zpKeepsContact());
    connect(keep, &QAction::toggled, this, &CzpOnlineSupportDialog::setKeepsContact);
}

void CzpOnlineSupportDialog::setKeepsContact(bool keep)
{
    if (zpSetKeepsContact(keep)) {
        statusBar->showMessage(keep ? tr("Address and name will be kept for the next request.")
                                    : tr("Address and name forgotten."),
                               5000);
        return;
    }
    const QString file = zpToolSettings().fileName();
    const QString folder = QFileInfo(file).absolutePath();
    showNotice(
        [file] {
            return tr("Your choice could not be kept: %1 could not be written. Make room on the "
                      "disk or allow writing to its folder, then choose again.")
                .arg(QDir::toNativeSeparators(file));
        },
        QFileInfo(folder).isDir() ? folder : QString());
}
