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
    EzpArchiveProblem problem = EzpArchiveProblem::None;
    QFile *file = zpOpenSupportArchive(collectSupportFiles(), &problem);
    forgetRemovedScreenCopies();
    if (!file)
        showArchiveProblem(problem);
    return file;
}

QFile *CzpOnlineSupportDialog::openPackedArchive(const SzpPackingResult &result)
{
    EzpArchiveProblem problem = result.problem;
    if (problem == EzpArchiveProblem::None) {
        auto file = std::make_unique<QFile>(result.path);
        if (file->open(QIODevice::ReadOnly))
            return file.release();
        problem = EzpArchiveProblem::NotReadable;
    }
    showArchiveProblem(problem);
    return nullptr;
}

void CzpOnlineSupportDialog::showArchiveProblem(EzpArchiveProblem problem)
{
    QString text;
    QString detail;
    switch (problem) {
    case EzpArchiveProblem::None:
    case EzpArchiveProblem::NoFiles:
        text = tr("Failed to find any log and preferences files!");
        detail = tr("The tool looked in:") + QLatin1Char('\n')
                 + zpEditionFolders().join(QLatin1Char('\n'));
        break;
    case EzpArchiveProblem::NotWritten:
        text = tr("Failed to zip logs and preference files into zip archive.");
        break;
    case EzpArchiveProblem::NotReadable:
        text = tr("Failed to open zip archive for reading.");
        break;
    }

    showAlert(this,
              tr("Transfer error"),
              text + QLatin1Char(' ') + tr(" Please contact our support staff."),
              detail,
              zpAlertIconPath(),
              false);
}
