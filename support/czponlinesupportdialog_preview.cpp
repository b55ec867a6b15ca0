#include "base/czpapplication.h"
#include "form/zpinputvalidation.h"
#include "locations/zplocations.h"
#include "support/czponlinesupportdialog.h"
#include "support/czprequestpreviewdialog.h"
#include "transmit/zpfilecollection.h"
#include "transmit/zprequestfile.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/zpalert.h"
#include "widgets/zpdesign.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// Links in the dialog's own colours: the accent of hover and focus frames for the text, the
// focus frame itself for keyboard users. The frame is there, transparent, at all times, so
// the focus changes no size. %1 text, %2 under the mouse, %3 focus frame, %4 pressed, %5
// disabled.
const char linkStyle[] = R"(
QPushButton {
    background: transparent;
    border: 1px solid transparent;
    border-radius: 2px;
    padding: 0px 3px;
    height: 14px;
    min-height: 0px;
    color: %1;
    text-decoration: underline;
}
QPushButton:hover { color: %2; border-color: transparent; }
QPushButton:focus { border: 1px solid %3; }
QPushButton:pressed { background: transparent; color: %4; }
QPushButton:disabled { color: %5; text-decoration: none; border-color: transparent; }
)";

} // namespace

QString CzpOnlineSupportDialog::linkStyleSheet()
{
    const SzpLinkColours colours = zpLinkColours();
    return QString::fromLatin1(linkStyle).arg(colours.text.name(),
                                              colours.hover.name(),
                                              colours.focusFrame.name(),
                                              colours.pressed.name(),
                                              colours.disabled.name());
}

QPushButton *CzpOnlineSupportDialog::makeLinkButton(const char *objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pressOnReturn(button);
    return button;
}

SzpRequestPreview CzpOnlineSupportDialog::describeRequest()
{
    // The groups of collectSupportFiles(), with the screenshot told rather than written.
    const SzpSupportForm form = readForm();
    QByteArray screenshot;
    const QString screenshotName = describeScreenshotFile(zpScreenshotGroupPrefix(), &screenshot);
    return zpDescribeSupportRequest(
        form.urlValues(), form.fields(), zpCollectEditionFiles(), screenshotName, screenshot);
}

void CzpOnlineSupportDialog::initRequestLinks()
{
    // At the right of the status line, in room the line leaves free: none of the form's
    // widgets moves or changes its size for them.
    auto *links = new QWidget(this);
    links->setObjectName(QStringLiteral("requestLinksWidget"));
    links->setStyleSheet(linkStyleSheet());
    auto *layout = new QHBoxLayout(links);
    // The status line's layout has no right margin of its own; the links end where the form
    // above them ends.
    layout->setContentsMargins(0, 0, ui->verticalLayout_2->contentsMargins().right(), 0);
    layout->setSpacing(6);
    m_previewRequestButton = makeLinkButton("previewRequestButton", links);
    layout->addWidget(m_previewRequestButton);
    m_saveRequestButton = makeLinkButton("saveRequestButton", links);
    layout->addWidget(m_saveRequestButton);
    ui->statusBarLayout->addWidget(links, 0, Qt::AlignVCenter);

    connect(m_previewRequestButton,
            &QPushButton::clicked,
            this,
            &CzpOnlineSupportDialog::showRequestPreview);
    connect(m_saveRequestButton,
            &QPushButton::clicked,
            this,
            &CzpOnlineSupportDialog::saveRequestToFile);

    // Enabled whenever "Send request" would find nothing to complain about.
    connectFormChanges(&CzpOnlineSupportDialog::updateSaveRequestEnabled);

    // The links stay in reach of the keyboard whatever the status line says (a long message is
    // shortened there and readable whole as its tool tip); they step aside only while a request
    // is sent, when the message and the progress need the line.
    m_requestLinks = links;

    // Reached with Tab after the footer's buttons, before the chain comes round to the
    // language again.
    setTabOrder(ui->resetPrefsButton, m_previewRequestButton);
    setTabOrder(m_previewRequestButton, m_saveRequestButton);
    updateRequestLinkTexts();
    updateSaveRequestEnabled();
}

void CzpOnlineSupportDialog::updateRequestLinkTexts()
{
    if (!m_previewRequestButton)
        return;
    m_previewRequestButton->setText(tr("What will be sent?"));
    m_previewRequestButton->setAccessibleName(m_previewRequestButton->text());
    m_saveRequestButton->setText(tr("Save request…"));
    m_saveRequestButton->setAccessibleName(m_saveRequestButton->text());
}

void CzpOnlineSupportDialog::updateSaveRequestEnabled()
{
    m_saveRequestButton->setEnabled(zpFormProblems(readForm()).isEmpty());
}

CzpRequestPreviewDialog::SzpScreenshot CzpOnlineSupportDialog::previewScreenshot() const
{
    CzpRequestPreviewDialog::SzpScreenshot shown;
    if (const QPixmap *picture = chosenScreenshot()) {
        shown.picture = picture->toImage();
        shown.description = screenshotDescription();
        shown.covers = chosenCovers();
    }
    return shown;
}

QStringList CzpOnlineSupportDialog::missingFileFolders(const SzpRequestPreview &preview)
{
    // Only the screenshot, or nothing at all: the editions' folders held no file.
    const bool editionFiles
        = std::any_of(preview.entries.cbegin(),
                      preview.entries.cend(),
                      [](const SzpArchiveEntry &entry) { return !entry.sourcePath.isEmpty(); });
    return editionFiles ? QStringList() : zpEditionFolders();
}

void CzpOnlineSupportDialog::showRequestPreview()
{
    const SzpRequestPreview preview = describeRequest();
    CzpRequestPreviewDialog view(preview, previewScreenshot(), missingFileFolders(preview), this);
    // Covers laid in the view are the form's from then on, and the view tells the new sizes.
    connect(&view, &CzpRequestPreviewDialog::signalCoversChanged, this, [this, &view] {
        setChosenCovers(view.covers());
        updateScreenshotArea();
        view.setPreview(describeRequest());
    });
    view.exec();
}

QString CzpOnlineSupportDialog::savedRequestDefaultName(const QDate &date)
{
    // The date in the form file names sort by, whatever the language.
    return tr("Support request %1.zip").arg(date.toString(Qt::ISODate));
}

void CzpOnlineSupportDialog::saveRequestToFile()
{
    // The checks of "Send request" first, with their alert.
    if (!validateAllInput())
        return;
    // Said before the file is named: without any file there is no request to save.
    const SzpRequestPreview preview = describeRequest();
    if (preview.entries.isEmpty()) {
        showAlert(this,
                  tr("Save request"),
                  tr("No log or preference files were found, so the request cannot be saved "
                     "or sent."),
                  tr("The tool looked in:") + QLatin1Char('\n')
                      + zpEditionFolders().join(QLatin1Char('\n')),
                  zpAlertIconPath(),
                  false);
        return;
    }

    // Without a Desktop folder the chooser would start wherever the program was started.
    QString folder = stripLocationPrefix(dataLocation(Desktop, true));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog chooser(this,
                        tr("Save request"),
                        folder + QLatin1Char('/') + savedRequestDefaultName(QDate::currentDate()),
                        tr("Zip archives (*.zip)"));
    chooser.setObjectName(QStringLiteral("saveRequestFileChooser"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(QStringLiteral("zip"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString path = chooser.selectedFiles().constFirst();

    // The archive a send would upload, built the same way and with the same alerts.
    const std::unique_ptr<QFile> archive(openSupportArchive());
    if (!archive)
        return;
    const QByteArray archiveBytes = archive->readAll();
    archive->close();

    const SzpSupportForm form = readForm();
    SzpSavedRequest request;
    request.url = buildServiceUrl(form.urlValues());
    request.name = form.name;
    request.fields = form.fields();
    request.time = QDateTime::currentDateTimeUtc();
    const QString shown = QDir::toNativeSeparators(path);
    if (archiveBytes.isEmpty() || !zpWriteSavedRequest(path, archiveBytes, request)) {
        showAlert(this,
                  tr("Save request"),
                  tr("The request could not be saved to %1.").arg(shown),
                  QString(),
                  zpAlertIconPath(),
                  false);
        return;
    }
    const qint64 size = QFileInfo(path).size();
    showNotice(
        [shown, size] {
            const QLocale locale = CzpSingleton<CzpApplication>::instance().locale();
            return tr("The request has been saved to %1 (%2).")
                .arg(shown, locale.formattedDataSize(size));
        },
        QFileInfo(path).absolutePath());
}
