#include "support/czponlinesupportdialog.h"

void CzpOnlineSupportDialog::fillScreenshotComboBox() {}
void CzpOnlineSupportDialog::initScreenshotArea() {}
void CzpOnlineSupportDialog::updateScreenshotArea() {}
void CzpOnlineSupportDialog::slotScreenshotTypeChanged(int index)
{
    Q_UNUSED(index)
}
void CzpOnlineSupportDialog::slotImageFileDropped(QFileInfo fileInfo)
{
    Q_UNUSED(fileInfo)
}
void CzpOnlineSupportDialog::slotImageFileNotSupported(QString wrongSuffix,
                                                       QString supportedImageFiles)
{
    Q_UNUSED(wrongSuffix)
    Q_UNUSED(supportedImageFiles)
}
void CzpOnlineSupportDialog::slotIconAreaClicked() {}
void CzpOnlineSupportDialog::slotIconAreaHovered() {}

QString CzpOnlineSupportDialog::uniqueTempFilePath(const QString &baseName, const QString &suffix)
{
    Q_UNUSED(baseName)
    Q_UNUSED(suffix)
    return QString();
}

void CzpOnlineSupportDialog::openInImageViewer(const QString &path)
{
    Q_UNUSED(path)
}

SzpFileGroup CzpOnlineSupportDialog::collectScreenshotFile(const QString &prefix)
{
    Q_UNUSED(prefix)
    return SzpFileGroup();
}
