#include "support/czponlinesupportdialog.h"
#include "ui_czponlinesupportwidget.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

enum ScreenshotType { NoScreenshot = 0, ApplicationScreenshot = 1, OwnScreenshot = 2 };

const char temporaryBaseName[] = "ZP_tmp_screenshot";
const char temporarySuffix[] = "jpg";
constexpr int jpegQuality = 30;

// Shared by every temporary picture of the process; it only ever moves on.
int g_tempFileCounter = 0;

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
        const bool saved = picture.save(&file, "JPG", jpegQuality);
        file.close();
        if (saved && file.error() == QFileDevice::NoError)
            return path;
        file.remove();
        return QString();
    }
    return QString();
}

} // namespace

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

    screenshotType = NoScreenshot;

    // From the second fill on, clearing and refilling runs slotScreenshotTypeChanged, which
    // takes the choice back to "Without Screenshot".
    QComboBox *comboBox = ui->screenshotComboBox;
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
    area->setSupportedImageFormats(QImageReader::supportedImageFormats());

    connect(area,
            &CzpDroppableIconArea::signalImageFileDropped,
            this,
            &CzpOnlineSupportDialog::slotImageFileDropped);
    connect(area,
            &CzpDroppableIconArea::signalFileTypeNotSupported,
            this,
            &CzpOnlineSupportDialog::slotImageFileNotSupported);
    connect(area, &QAbstractButton::clicked, this, &CzpOnlineSupportDialog::slotIconAreaClicked);
    connect(area,
            &CzpDroppableIconArea::signalFilledAreaHovered,
            this,
            &CzpOnlineSupportDialog::slotIconAreaHovered);
}

void CzpOnlineSupportDialog::updateScreenshotArea()
{
    QString text = tr("Drop image here");
    QPixmap picture;
    if (screenshotType == ApplicationScreenshot) {
        picture = applicationScreenshot;
        text = tr("No image available");
    } else if (screenshotType == OwnScreenshot) {
        picture = droppedImage;
    }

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
    droppedImage = QPixmap();
    droppedImageFile = fileInfo;
    droppedImage.load(fileInfo.filePath());
    if (droppedImage.isNull()) {
        // The area keeps its picture until the next update, but nothing of it is kept.
        droppedImageFile = QFileInfo();
        statusBar->showMessage(tr("Could not read dropped image file"), 5000);
        return;
    }

    // Switching the choice clears the status line, so the switch comes before the message.
    QComboBox *comboBox = ui->screenshotComboBox;
    if (comboBox->currentData().toInt() == OwnScreenshot)
        updateScreenshotArea();
    else
        comboBox->setCurrentIndex(
            comboBox->findData(OwnScreenshot, Qt::UserRole, Qt::MatchExactly));

    statusBar->showMessage(tr("Own screenshot image file dropped"), 2500);
    // The area reports no hovering right after a drop, so the hint comes on its own.
    QTimer::singleShot(2500, this, &CzpOnlineSupportDialog::slotIconAreaHovered);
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
    if (screenshotType == ApplicationScreenshot) {
        path = writeTemporaryJpeg(applicationScreenshot);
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
    openInImageViewer(path);

    // The viewer gets time to read its copy; without a context object the removal also runs
    // after the dialog is gone, as long as the event loop runs.
    if (temporary)
        QTimer::singleShot(10000, [path] { QFile::remove(path); });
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

void CzpOnlineSupportDialog::openInImageViewer(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

SzpFileGroup CzpOnlineSupportDialog::collectScreenshotFile(const QString &prefix)
{
    if (screenshotType == NoScreenshot)
        return SzpFileGroup();
    const QPixmap &picture
        = screenshotType == ApplicationScreenshot ? applicationScreenshot : droppedImage;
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
