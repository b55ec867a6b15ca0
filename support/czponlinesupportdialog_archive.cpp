#include "support/czponlinesupportdialog.h"
#include "transmit/zpfilecollection.h"
#include "transmit/zpsupportarchive.h"
#include "widgets/zpalert.h"

#include <QFile>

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
    EzpArchiveProblem archiveProblem = EzpArchiveProblem::None;
    QFile *file = zpOpenSupportArchive(collectSupportFiles(), &archiveProblem);
    forgetRemovedScreenCopies();
    if (file)
        return file;

    QString problem;
    QString detail;
    switch (archiveProblem) {
    case EzpArchiveProblem::None:
    case EzpArchiveProblem::NoFiles:
        problem = tr("Failed to find any log and preferences files!");
        detail = tr("The tool looked in:") + QLatin1Char('\n')
                 + zpEditionFolders().join(QLatin1Char('\n'));
        break;
    case EzpArchiveProblem::NotWritten:
        problem = tr("Failed to zip logs and preference files into zip archive.");
        break;
    case EzpArchiveProblem::NotReadable:
        problem = tr("Failed to open zip archive for reading.");
        break;
    }

    showAlert(nullptr,
              tr("Transfer error"),
              problem + QLatin1Char(' ') + tr(" Please contact our support staff."),
              detail,
              zpAlertIconPath(),
              false);
    return nullptr;
}
