#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"
#include "support/czponlinesupportdialog.h"
#include "support/czpscreenshotcoverdialog.h"
#include "transmit/zpsupportarchive.h"
#include "ui_czponlinesupportwidget.h"
#include "widgets/czpcovereditor.h"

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
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

enum ScreenshotType { NoScreenshot = 0, ApplicationScreenshot = 1, OwnScreenshot = 2 };

const char temporaryBaseName[] = "ZP_tmp_screenshot";
const char temporarySuffix[] = "jpg";
constexpr int jpegQuality = 30;

// Shared by every temporary picture of the process; it only ever moves on.
int g_tempFileCounter = 0;

// Copies that show the user's screen: the viewer's and the archive's JPEG files in the
// temporary folder, and pasted pictures in the working folder. Those still there when the
// program ends are removed then; those a killed run left behind, at the next start.
QStringList &pendingCopies()
{
    static QStringList copies;
    return copies;
}

void removePendingCopies()
{
    for (const QString &path : std::as_const(pendingCopies()))
        QFile::remove(path);
    pendingCopies().clear();
}

void keepTrackOf(const QString &path)
{
    static const bool registered = [] {
        qAddPostRoutine(removePendingCopies);
        return true;
    }();
    Q_UNUSED(registered)
    pendingCopies().append(path);
}

void forget(const QString &path)
{
    pendingCopies().removeAll(path);
}

// The one encoding of a screenshot, for the archive's copy, the viewer's copy and the size the
// request's preview tells.
bool encodeScreenshot(const QPixmap &picture, QIODevice *device)
{
    return picture.save(device, "JPG", jpegQuality);
}

// A screenshot shows whatever was on the user's screen, and the temporary folder may be shared
// with other users: the copy is created exclusively (an existing name or a planted link is
// never written through) and readable by its owner only. Returns the path, or an empty string
// when no copy could be written.
QString writeTemporaryJpeg(const QPixmap &picture)
{
    // Someone else may take a free name between the look-up and the creation; the next
    // look-up then sees it taken and moves the counter on.
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString path = CzpOnlineSupportDialog::uniqueTempFilePath(
            QLatin1String(temporaryBaseName), QLatin1String(temporarySuffix));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            return QString();
        }
        const bool saved = encodeScreenshot(picture, &file);
        file.close();
        if (saved && file.error() == QFileDevice::NoError) {
            keepTrackOf(path);
            return path;
        }
        file.remove();
        return QString();
    }
    return QString();
}

// Pictures up to this many bytes of pixels are taken (an 8K screenshot needs about 127 MiB, a
// 60-megapixel photo about 229 MiB); the toolkit's own default of 128 MiB would refuse them.
// Beyond it a picture is refused before it is decoded: a small file that claims a huge size is
// a decompression bomb, not a screenshot.
constexpr int pictureLimitMiB = 512;

enum class EzpPictureRead { Read, Unreadable, TooLarge };

EzpPictureRead readPicture(const QString &path, QPixmap *picture)
{
    // Only a regular file (or a link to one) is opened: reading a named pipe, a device or a
    // socket would wait for ever and freeze the dialog with the typed report in it.
    if (!QFileInfo(path).isFile())
        return EzpPictureRead::Unreadable;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(pictureLimitMiB) << 20)
        return EzpPictureRead::TooLarge;
    // Read anew every time, past the toolkit's cache of pictures by file name: a file written
    // again under the same name within the same second (a pasted picture's, an edited
    // screenshot's) would otherwise come back as the picture it held before.
    const QImage image = reader.read();
    if (image.isNull())
        return EzpPictureRead::Unreadable;
    *picture = QPixmap::fromImage(image);
    return EzpPictureRead::Read;
}

const char pastedBaseName[] = "ZP_pasted_screenshot";

QString workingFolder()
{
    return stripLocationPrefix(dataLocation(TempWork, true));
}

// A copy older than this belongs to no running send or viewer: a viewer copy lives ten
// seconds and an archive copy a few, so another instance's copies in use are left alone.
constexpr qint64 staleCopySeconds = 60;

void removeStaleCopies(const QString &folder, const QString &pattern)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-staleCopySeconds);
    const QFileInfoList entries
        = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || entry.lastModified() > before)
            continue;
#ifdef Q_OS_UNIX
        // The temporary folder may be shared: only the user's own copies are theirs to remove.
        if (entry.ownerId() != ::geteuid())
            continue;
#endif
        QFile::remove(entry.filePath());
    }
}

// A pasted picture becomes a file like a dropped one, private to the user: an exclusive new
// name in the working folder, readable by its owner only. Empty when it cannot be written.
QString writePastedPicture(const QImage &image)
{
    const QString folder = workingFolder();
    if (!zpIsPrivateFolder(folder))
        return QString();
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    constexpr int attempts = 100;
    for (int counter = 0; counter < attempts; ++counter) {
        const QString path = QStringLiteral("%1/%2_%3_%4.png")
                                 .arg(folder, QLatin1String(pastedBaseName))
                                 .arg(counter)
                                 .arg(date);
        QFile file(path);
        if (!zpOpenNewPrivateFile(file, QIODevice::NotOpen)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            return QString();
        }
        const bool saved = image.save(&file, "PNG");
        file.close();
        if (saved && file.error() == QFileDevice::NoError) {
            keepTrackOf(path);
            return path;
        }
        file.remove();
        return QString();
    }
    return QString();
}

} // namespace

void CzpOnlineSupportDialog::dropPastedCopy(const QFileInfo &file)
{
    // A pasted picture's file is ours alone, and of no use once another picture replaced it
    // (the draft keeps a copy of its own): left until the program ends, a user who pastes
    // often would use up its names.
    const QString path = file.filePath();
    if (path.isEmpty() || !file.fileName().startsWith(QLatin1String(pastedBaseName))
        || !pendingCopies().contains(path))
        return;
    QFile::remove(path);
    forget(path);
}

void CzpOnlineSupportDialog::removeLeftScreenCopies()
{
    removeStaleCopies(QDir::tempPath(),
                      QStringLiteral("%1_*_*.%2")
                          .arg(QLatin1String(temporaryBaseName), QLatin1String(temporarySuffix)));
    // Looked at where it would be, without making the folder at every start.
    removeStaleCopies(QDir::fromNativeSeparators(zpWorkingFolder()),
                      QStringLiteral("%1_*.png").arg(QLatin1String(pastedBaseName)));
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
    // A later fill, for a change of language, puts only the entries' texts into the new
    // language: the user's choice, its picture and its covers stay as they are.
    bool sameEntries = comboBox->count() == entries.size();
    for (int i = 0; sameEntries && i < comboBox->count(); ++i)
        sameEntries = comboBox->itemData(i).toInt() == entries.at(i).type;
    if (sameEntries) {
        for (int i = 0; i < comboBox->count(); ++i)
            comboBox->setItemText(i, entries.at(i).text);
        fitComboBoxWidth(comboBox, 20);
        return;
    }

    screenshotType = NoScreenshot;
    comboBox->clear();
    for (const Entry &entry : entries)
        comboBox->addItem(entry.text, entry.type);
    fitComboBoxWidth(comboBox, 20);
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
    QImageReader::setAllocationLimit(pictureLimitMiB);

    connect(area,
            &CzpDroppableIconArea::signalImageFileDropped,
            this,
            &CzpOnlineSupportDialog::slotImageFileDropped);
    connect(area,
            &CzpDroppableIconArea::signalFileTypeNotSupported,
            this,
            &CzpOnlineSupportDialog::slotImageFileNotSupported);
    connect(area, &CzpDroppableIconArea::signalNotLocalFile, this, [this] {
        statusBar->showMessage(notLocalFileText(), 0);
    });
    connect(area, &QAbstractButton::clicked, this, &CzpOnlineSupportDialog::slotIconAreaClicked);
    connect(area,
            &CzpDroppableIconArea::signalFilledAreaHovered,
            this,
            &CzpOnlineSupportDialog::slotIconAreaHovered);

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
    auto *paste = new QShortcut(QKeySequence::Paste, this);
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, &CzpOnlineSupportDialog::pasteScreenshot);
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
                path = writePastedPicture(image);
        }
        if (hadImage) {
            if (path.isEmpty())
                statusBar->showMessage(tr("Could not read dropped image file"), 5000);
            else if (attachPicture(QFileInfo(path)))
                statusBar->showMessage(tr("Own screenshot image pasted"), 2500);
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
            statusBar->showMessage(notLocalFileText(), 0);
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
    const EzpPictureRead read = readPicture(fileInfo.filePath(), &picture);
    if (read != EzpPictureRead::Read) {
        statusBar->showMessage(read == EzpPictureRead::TooLarge
                                   ? tr("The image is too large to attach. Please use a "
                                        "smaller image.")
                                   : tr("Could not read dropped image file"),
                               5000);
        return false;
    }
    if (droppedImageFile.filePath() != fileInfo.filePath())
        dropPastedCopy(droppedImageFile);
    droppedImage = picture;
    droppedImageFile = fileInfo;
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
                                                       QString supportedImageFiles)
{
    statusBar->showMessage(
        tr("File type %1 is not supported. Use only: %2").arg(wrongSuffix, supportedImageFiles), 0);
}

void CzpOnlineSupportDialog::slotIconAreaClicked()
{
    QString path;
    bool temporary = false;
    if (screenshotType == ApplicationScreenshot || !m_ownCovers.isEmpty()) {
        // A covered picture is shown as it will be sent, never the user's own file.
        const QPixmap picture = sentScreenshot();
        if (!picture.isNull())
            path = writeTemporaryJpeg(picture);
        temporary = true;
    } else if (screenshotType == OwnScreenshot) {
        path = droppedImageFile.filePath();
    }

    if (screenshotType == NoScreenshot || path.isEmpty()) {
        statusBar->showMessage(tr("No screenshot to show in image viewer"), 5000);
        return;
    }

    hoverHintCount = 5;
    statusBar->showMessage(tr("Image will be shown soon in image viewer"), 2500);
    if (!openInImageViewer(path))
        statusBar->showMessage(tr("No image viewer could be started for the screenshot."), 5000);

    // The viewer gets time to read its copy; without a context object the removal also runs
    // after the dialog is gone, as long as the event loop runs.
    if (temporary)
        QTimer::singleShot(10000, [path] {
            QFile::remove(path);
            forget(path);
        });
}

void CzpOnlineSupportDialog::slotIconAreaHovered()
{
    if (hoverHintCount >= 5)
        return;
    ++hoverHintCount;
    statusBar->showMessage(tr("Click screenshot to open in image viewer."), 2500);
}

QString CzpOnlineSupportDialog::uniqueTempFilePath(const QString &baseName, const QString &suffix)
{
    const QString stem = QDir::tempPath() + QLatin1Char('/') + baseName;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const auto name = [&] {
        return QStringLiteral("%1_%2_%3.%4")
            .arg(stem, QString::number(g_tempFileCounter), date, suffix);
    };
    QString path = name();
    // A dangling link counts as taken too: nothing is ever written through it.
    while (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        ++g_tempFileCounter;
        path = name();
    }
    return path;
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
    return QPixmap::fromImage(CzpCoverEditor::coveredImage(picture->toImage(), covers));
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
    return tr("The picture %1, as it will be sent.")
        .arg(QDir::toNativeSeparators(droppedImageFile.fileName()));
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
    const QPixmap picture = sentScreenshot();
    if (picture.isNull())
        return QString();
    // Encoded in memory exactly as the file of a send would be, and named as that file will
    // be: the name is only looked up, nothing is created.
    QBuffer encoded(content);
    encoded.open(QIODevice::WriteOnly);
    if (!encodeScreenshot(picture, &encoded))
        return QString();
    const QFileInfo file(
        uniqueTempFilePath(QLatin1String(temporaryBaseName), QLatin1String(temporarySuffix)));
    const SzpFileGroup group{prefix, {}, QStringLiteral("Screenshot")};
    return zpArchiveEntryName(group, file);
}

void CzpOnlineSupportDialog::forgetRemovedScreenCopies()
{
    // A name once ours may be another program's file by the time this program ends (the
    // copy of another instance's viewer): only what is still there now stays on the list.
    QStringList &copies = pendingCopies();
    copies.erase(std::remove_if(copies.begin(),
                                copies.end(),
                                [](const QString &path) {
                                    const QFileInfo info(path);
                                    return !info.exists() && !info.isSymLink();
                                }),
                 copies.end());
}

SzpFileGroup CzpOnlineSupportDialog::collectScreenshotFile(const QString &prefix)
{
    const QPixmap picture = sentScreenshot();
    if (picture.isNull())
        return SzpFileGroup();

    const QString path = writeTemporaryJpeg(picture);
    if (path.isEmpty())
        return SzpFileGroup();

    QThread::sleep(2);
    if (!QFileInfo::exists(path))
        return SzpFileGroup();
    return SzpFileGroup{prefix, {QFileInfo(path)}, QStringLiteral("Screenshot")};
}
