#include "support/czponlinesupportdialog.h"
#include "transmit/zpfilecollection.h"
#include "transmit/zpsupportarchive.h"
#include "widgets/zpalert.h"

#include <QFile>

#include <memory>

QList<SzpFileGroup> CzpOnlineSupportDialog::collectSupportFiles()
{
    QList<SzpFileGroup> groups = zpCollectEditionFiles();
    groups.append(collectScreenshotFile(zpScreenshotGroupPrefix()));
    return groups;
}

QString CzpOnlineSupportDialog::buildSupportArchive()
{
    const QString path = zpWriteSupportArchive(collectSupportFiles()).path;
    forgetRemovedScreenCopies();
    return path;
}

QFile *CzpOnlineSupportDialog::openSupportArchive()
{
    // Built here rather than through buildSupportArchive(): only the outcome tells an archive
    // that could not be written from something else found at its path.
    const SzpSupportArchive archive = zpWriteSupportArchive(collectSupportFiles());
    forgetRemovedScreenCopies();

    QString problem;
    QString detail;
    if (archive.path.isEmpty()) {
        problem = tr("Failed to find any log and preferences files!");
        detail = tr("The tool looked in:") + QLatin1Char('\n')
                 + zpEditionFolders().join(QLatin1Char('\n'));
    } else {
        auto file = std::make_unique<QFile>(archive.path);
        if (!archive.written || !file->exists())
            problem = tr("Failed to zip logs and preference files into zip archive.");
        else if (!file->open(QIODevice::ReadOnly))
            problem = tr("Failed to open zip archive for reading.");
        else
            return file.release();
    }

    showAlert(nullptr,
              tr("Transfer error"),
              problem + QLatin1Char(' ') + tr(" Please contact our support staff."),
              detail,
              zpAlertIconPath(),
              false);
    return nullptr;
}
