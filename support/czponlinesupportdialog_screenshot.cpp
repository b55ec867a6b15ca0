#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"
#include "support/czponlinesupportdialog.h"
#include "support/czpscreenshotcoverdialog.h"
#include "transmit/zpcovers.h"
#include "transmit/zpscreencopies.h"
#include "transmit/zpsupportarchive.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpstatusbar.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

enum ScreenshotType { NoScreenshot = 0, ApplicationScreenshot = 1, OwnScreenshot = 2 };

} // namespace

void CzpOnlineSupportDialog::dropPastedCopy(const QFileInfo &file)
{
    zpDropPastedCopy(file.filePath());
}

void CzpOnlineSupportDialog::removeLeftScreenCopies()
{
    zpRemoveLeftScreenCopies();
}

void CzpOnlineSupportDialog::fillScreenshotComboBox()
{
    struct Entry
    {
        QString text;
        int type;
    };
    QList<Entry> entries{{tr("Without Screenshot"), NoScreenshot}};
    if (!applicationScreenshot.isNull())
        entries.append({tr("Application Screenshot"), ApplicationScreenshot});
    entries.append({tr("Own Screenshot"), OwnScreenshot});

    QComboBox *comboBox = ui->screenshotComboBox;
    // Its width follows its texts at every change of language, not only at the first show: the
    // caption column it stands in would otherwise stay as wide as the widest language so far.
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The same room beside the text as at the first show (showEvent): the style sheet's frame,
    // padding and arrow take more than 20 pixels, and a longer translation lost its last letters.
    constexpr int besideText = 40;
    // A later fill, for a change of language, puts only the entries' texts into the new
    // language: the user's choice, its picture and its covers stay as they are.
    bool sameEntries = comboBox->count() == entries.size();
    for (int i = 0; sameEntries && i < comboBox->count(); ++i)
        sameEntries = comboBox->itemData(i).toInt() == entries.at(i).type;
    if (sameEntries) {
        for (int i = 0; i < comboBox->count(); ++i)
            comboBox->setItemText(i, entries.at(i).text);
        fitComboBoxWidth(comboBox, besideText);
        return;
    }

    screenshotType = NoScreenshot;
    comboBox->clear();
    for (const Entry &entry : entries)
        comboBox->addItem(entry.text, entry.type);
    fitComboBoxWidth(comboBox, besideText);
    comboBox->setCurrentIndex(comboBox->findData(screenshotType, Qt::UserRole, Qt::MatchExactly));

    connect(comboBox,
            &QComboBox::currentIndexChanged,
            this,
            &CzpOnlineSupportDialog::slotScreenshotTypeChanged,
            Qt::UniqueConnection);
}

void CzpOnlineSupportDialog::initScreenshotArea()
{
    hoverHintCount = 0;

    CzpDroppableIconArea *area = ui->screenshotArea;
    // The readable formats are first needed at a drag, a paste or the file chooser; asking
    // for them loads every image format plug-in, which building the dialog need not wait for.
    area->setSupportedImageFormatSource(&QImageReader::supportedImageFormats);
    // Process-wide; the dialog is the only reader of pictures the user brings.
    QImageReader::setAllocationLimit(zpPictureLimitMiB);

    connect(area,
            &CzpDroppableIconArea::signalImageFileDropped,
            this,
            &CzpOnlineSupportDialog::slotImageFileDropped);
    connect(area,
            &CzpDroppableIconArea::signalFileTypeNotSupported,
            this,
            &CzpOnlineSupportDialog::slotImageFileNotSupported);
    connect(area,
            &CzpDroppableIconArea::signalNoFileDragged,
            this,
            [this](const QString &supportedImageFiles) {
                showNotice([supportedImageFiles] {
                    return tr("What was dragged is not a file. Drag a picture file of one of "
                              "these types: %1")
                        .arg(supportedImageFiles);
                });
            });
    connect(area, &CzpDroppableIconArea::signalNotLocalFile, this, [this] {
        showNotice(&CzpOnlineSupportDialog::notLocalFileText);
    });
    connect(area, &QAbstractButton::clicked, this, &CzpOnlineSupportDialog::slotIconAreaClicked);
    connect(area,
            &CzpDroppableIconArea::signalFilledAreaHovered,
            this,
            &CzpOnlineSupportDialog::slotIconAreaHovered);

    m_coverHint = new QLabel(ui->descriptionWidget);
    m_coverHint->setObjectName(QStringLiteral("screenshotCoverHint"));
    m_coverHint->setWordWrap(true);
    m_coverHint->setTextFormat(Qt::PlainText);
    m_coverHint->hide();
    fieldCell(area)->addWidget(m_coverHint);

    // The ways in for keyboard users: a file chooser from the area, and a pasted picture.
    connect(area,
            &CzpDroppableIconArea::signalChooseFileRequested,
            this,
            &CzpOnlineSupportDialog::chooseScreenshotFile);
    connect(area,
            &CzpDroppableIconArea::signalEnlargeRequested,
            this,
            &CzpOnlineSupportDialog::showScreenshotCovers);
    // Line edits and the description take Ctrl+V themselves, so this paste is the one of the
    // rest of the dialog: the screenshot area and its combo box, the other combo box and the
    // buttons.
    m_pasteShortcut = new QShortcut(QKeySequence::Paste, this);
    m_pasteShortcut->setContext(Qt::WindowShortcut);
    connect(m_pasteShortcut, &QShortcut::activated, this, &CzpOnlineSupportDialog::pasteScreenshot);
}

void CzpOnlineSupportDialog::chooseScreenshotFile()
{
    QStringList patterns;
    const QStringList suffixes = ui->screenshotArea->supportedSuffixes();
    for (const QString &suffix : suffixes)
        patterns.append(QStringLiteral("*.") + suffix);

    QFileDialog chooser(this,
                        tr("Choose a screenshot"),
                        stripLocationPrefix(dataLocation(Pictures, true)),
                        tr("Images (%1)").arg(patterns.join(QLatin1Char(' '))));
    chooser.setObjectName(QStringLiteral("screenshotFileChooser"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    ui->screenshotArea->offerFile(chooser.selectedFiles().constFirst());
}

void CzpOnlineSupportDialog::pasteScreenshot()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasImage()) {
        // The decoded clipboard picture goes before the file is read back: a large picture
        // would otherwise be held twice.
        bool hadImage = false;
        QString path;
        {
            const QImage image = qvariant_cast<QImage>(data->imageData());
            hadImage = !image.isNull();
            if (hadImage)
                path = zpWritePastedPicture(image);
        }
        if (hadImage) {
            if (path.isEmpty()) {
                showNotice([] { return tr("Could not read dropped image file"); });
            } else if (attachPicture(QFileInfo(path))) {
                m_pictureName.clear();
                m_picturePasted = true;
                statusBar->showMessage(tr("Own screenshot image pasted"), 2500);
            }
            return;
        }
    }

    // Elsewhere in the dialog a paste without a picture is none of the screenshot's business.
    const QWidget *focus = focusWidget();
    if (focus != ui->screenshotArea && focus != ui->screenshotComboBox)
        return;
    // A file copied in a file manager arrives as its address; an address of the web or of a
    // network share is refused before anything is read from it.
    if (data && data->hasUrls()) {
        const QString path = CzpDroppableIconArea::localFilePath(data->urls().constFirst());
        if (path.isEmpty())
            showNotice(&CzpOnlineSupportDialog::notLocalFileText);
        else
            ui->screenshotArea->offerFile(path);
        return;
    }
    statusBar->showMessage(tr("The clipboard holds no image."), 5000);
}

QString CzpOnlineSupportDialog::notLocalFileText()
{
    return tr("Only a file on this computer can be attached. Save the picture to a folder "
              "first, then attach that file.");
}

void CzpOnlineSupportDialog::updateScreenshotArea()
{
    QString text = tr("Drop image here");
    const QPixmap picture = sentScreenshot();
    if (screenshotType == ApplicationScreenshot)
        text = tr("No image available");

    CzpDroppableIconArea *area = ui->screenshotArea;
    if (picture.isNull()) {
        area->setIcon(QIcon());
    } else {
        const int height = area->iconSize().height();
        const int width = static_cast<int>(qint64(height) * picture.width() / picture.height());
        area->setIconSize(QSize(width, height));
        area->setIcon(QIcon(picture));
        text.clear();
    }
    area->setText(text);
    // What the mouse and the keyboard can do here, for the eye and the screen reader.
    const QString ways = picture.isNull()
                             ? tr("Click to choose a picture file, or drop or paste a picture "
                                  "here (Ctrl+V).")
                             : tr("Click to black out parts of the screenshot or to open it in "
                                  "the image viewer. Drop or paste a picture here (Ctrl+V) to "
                                  "use it instead.");
    area->setToolTip(ways);
    area->setAccessibleDescription(ways);
    // Under the picture, for whoever does not hover: what must not be seen can be covered.
    if (m_coverHint) {
        m_coverHint->setText(tr("Click the picture to black out what must not be seen."));
        m_coverHint->setVisible(!picture.isNull());
    }
}

void CzpOnlineSupportDialog::slotScreenshotTypeChanged(int index)
{
    Q_UNUSED(index)
    const QVariant type = ui->screenshotComboBox->currentData();
    screenshotType = type.isValid() ? type.toInt() : NoScreenshot;
    updateScreenshotArea();
    // The choice is made before the status line exists while the dialog is being built.
    if (statusBar)
        statusBar->clearMessage();
}

void CzpOnlineSupportDialog::slotImageFileDropped(QFileInfo fileInfo)
{
    if (attachPicture(fileInfo))
        statusBar->showMessage(tr("Own screenshot image file dropped"), 2500);
}

bool CzpOnlineSupportDialog::attachPicture(const QFileInfo &fileInfo)
{
    // Read aside first: a picture that cannot be taken leaves the one the area shows, and
    // the request carries, exactly as it was.
    QPixmap picture;
    const EzpPictureRead read = zpReadPicture(fileInfo.filePath(), &picture);
    if (read != EzpPictureRead::Read) {
        const bool tooLarge = read == EzpPictureRead::TooLarge;
        showNotice([tooLarge] {
            return tooLarge ? tr("The image is too large to attach. Please use a smaller image.")
                            : tr("Could not read dropped image file");
        });
        return false;
    }
    if (droppedImageFile.filePath() != fileInfo.filePath())
        dropPastedCopy(droppedImageFile);
    droppedImage = picture;
    droppedImageFile = fileInfo;
    m_pictureName = fileInfo.fileName();
    m_picturePasted = false;
    m_ownCovers.clear();

    // Switching the choice clears the status line, so the switch comes before the caller's
    // message.
    QComboBox *comboBox = ui->screenshotComboBox;
    // The same choice with another picture is a change of the form too.
    if (comboBox->currentData().toInt() == OwnScreenshot) {
        updateScreenshotArea();
        scheduleDraft();
    } else {
        comboBox->setCurrentIndex(
            comboBox->findData(OwnScreenshot, Qt::UserRole, Qt::MatchExactly));
    }

    // The area reports no hovering right after a drop, so the hint comes on its own.
    QTimer::singleShot(2500, this, &CzpOnlineSupportDialog::slotIconAreaHovered);
    return true;
}

void CzpOnlineSupportDialog::slotImageFileNotSupported(QString wrongSuffix,
                                                       QString supportedImageFiles,
                                                       QString fileName)
{
    showNotice([wrongSuffix, supportedImageFiles, fileName] {
        if (wrongSuffix.isEmpty()) {
            return tr("The file %1 has no file type. Use only: %2")
                .arg(fileName, supportedImageFiles);
        }
        return tr("File type %1 is not supported. Use only: %2")
            .arg(wrongSuffix, supportedImageFiles);
    });
}

void CzpOnlineSupportDialog::slotIconAreaClicked()
{
    // Where the picture is, a click lays covers over it (the viewer is one button in there);
    // with nothing to show it chooses a picture, as the area's tool tip says.
    if (chosenScreenshot()) {
        showScreenshotCovers();
        return;
    }
    if (screenshotType == NoScreenshot || screenshotType == OwnScreenshot) {
        chooseScreenshotFile();
        return;
    }
    statusBar->showMessage(tr("No screenshot to show in image viewer"), 5000);
}

bool CzpOnlineSupportDialog::showInImageViewer(const QList<QRect> &covers)
{
    const QPixmap *picture = chosenScreenshot();
    if (!picture)
        return false;
    QString path;
    bool temporary = false;
    if (screenshotType == OwnScreenshot && covers.isEmpty()) {
        path = droppedImageFile.filePath();
    } else {
        // A covered picture is shown as it will be sent, never the user's own file.
        path = zpWriteScreenCopy(
            covers.isEmpty() ? *picture
                             : QPixmap::fromImage(zpCoveredImage(picture->toImage(), covers)));
        temporary = true;
    }
    if (path.isEmpty())
        return false;

    hoverHintCount = 5;
    statusBar->showMessage(tr("Image will be shown soon in image viewer"), 2500);
    const bool opened = openInImageViewer(path);
    if (!opened)
        statusBar->showMessage(tr("No image viewer could be started for the screenshot."), 5000);
    // The viewer gets time to read its copy; without a context object the removal also runs
    // after the dialog is gone, as long as the event loop runs.
    if (temporary)
        QTimer::singleShot(10000, [path] { zpRemoveScreenCopy(path); });
    return opened;
}

void CzpOnlineSupportDialog::slotIconAreaHovered()
{
    if (hoverHintCount >= 5)
        return;
    ++hoverHintCount;
    statusBar->showQuietly(tr("Click the screenshot to black out parts of it."), 2500);
}

QString CzpOnlineSupportDialog::uniqueTempFilePath(const QString &baseName, const QString &suffix)
{
    return zpUniqueTempFilePath(baseName, suffix);
}

bool CzpOnlineSupportDialog::openInImageViewer(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

const QPixmap *CzpOnlineSupportDialog::chosenScreenshot() const
{
    if (screenshotType == NoScreenshot)
        return nullptr;
    const QPixmap &picture
        = screenshotType == ApplicationScreenshot ? applicationScreenshot : droppedImage;
    return picture.isNull() ? nullptr : &picture;
}

QPixmap CzpOnlineSupportDialog::sentScreenshot() const
{
    const QPixmap *picture = chosenScreenshot();
    if (!picture)
        return QPixmap();
    const QList<QRect> covers = chosenCovers();
    if (covers.isEmpty())
        return *picture;
    return QPixmap::fromImage(zpCoveredImage(picture->toImage(), covers));
}

QList<QRect> CzpOnlineSupportDialog::chosenCovers() const
{
    if (screenshotType == ApplicationScreenshot)
        return m_applicationCovers;
    if (screenshotType == OwnScreenshot && !droppedImage.isNull())
        return m_ownCovers;
    return {};
}

void CzpOnlineSupportDialog::setChosenCovers(const QList<QRect> &covers)
{
    if (screenshotType == ApplicationScreenshot)
        m_applicationCovers = covers;
    else if (screenshotType == OwnScreenshot && !droppedImage.isNull())
        m_ownCovers = covers;
}

QString CzpOnlineSupportDialog::screenshotDescription() const
{
    if (screenshotType == ApplicationScreenshot)
        return tr("The whole screen as it was when the tool started.");
    if (m_picturePasted)
        return tr("The pasted picture, as it will be sent.");
    // A draft of an earlier version keeps the picture without its name.
    if (m_pictureName.isEmpty())
        return tr("The picture kept with your unsent request, as it will be sent.");
    return tr("The picture %1, as it will be sent.").arg(m_pictureName);
}

void CzpOnlineSupportDialog::showScreenshotCovers()
{
    const QPixmap *picture = chosenScreenshot();
    if (!picture) {
        statusBar->showMessage(tr("No screenshot to show in image viewer"), 5000);
        return;
    }
    CzpScreenshotCoverDialog view(
        picture->toImage(), screenshotDescription(), chosenCovers(), this);
    view.setViewerOpener([this](const QList<QRect> &covers) { return showInImageViewer(covers); });
    if (view.exec() != QDialog::Accepted)
        return;
    setChosenCovers(view.covers());
    updateScreenshotArea();
    showCoverCount();
}

void CzpOnlineSupportDialog::showCoverCount()
{
    statusBar->showMessage(
        tr("Screenshot: %1")
            .arg(CzpScreenshotCoverDialog::coverCountText(int(chosenCovers().size()))),
        5000);
}

QString CzpOnlineSupportDialog::describeScreenshotFile(const QString &prefix,
                                                       QByteArray *content) const
{
    return zpDescribeScreenCopy(sentScreenshot(), prefix, content);
}

void CzpOnlineSupportDialog::forgetRemovedScreenCopies()
{
    zpForgetRemovedScreenCopies();
}

SzpFileGroup CzpOnlineSupportDialog::collectScreenshotFile(const QString &prefix)
{
    return zpCollectScreenCopy(sentScreenshot(), prefix);
}
