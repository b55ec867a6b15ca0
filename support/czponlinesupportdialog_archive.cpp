/*
 * Gathers the edition's log and preference files and the screenshot into one support archive, and
 * alerts the user when the archive cannot be made or opened. buildSupportArchive and
 * openSupportArchive both start from collectSupportFiles and call forgetRemovedScreenCopies after
 * the write, whether or not it succeeded. openPackedArchive instead opens a file packed elsewhere,
 * from its result. Either open method returns null only after showArchiveProblem has shown its
 * alert.
 */
#include "support/czponlinesupportdialog.h"
#include "transmit/zpfilecollection.h"
#include "transmit/zpsupportarchive.h"
#include "widgets/zpalert.h"

#include <QDir>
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
    QString writeError;
    QFile *file = zpOpenSupportArchive(collectSupportFiles(), &problem, &writeError);
    forgetRemovedScreenCopies();
    if (!file)
        showArchiveProblem(problem, writeError);
    return file;
}

QFile *CzpOnlineSupportDialog::openPackedArchive(const SzpPackingResult &result)
{
    EzpArchiveProblem problem = result.problem;
    if (problem == EzpArchiveProblem::None) {
        // The unique_ptr deletes the QFile if opening fails; release hands it to the caller, who
        // then owns it, only once it is open for reading.
        auto file = std::make_unique<QFile>(result.path);
        if (file->open(QIODevice::ReadOnly))
            return file.release();
        // A packing that reported no problem but left a file that cannot be read is still shown as
        // a failure.
        problem = EzpArchiveProblem::NotReadable;
    }
    showArchiveProblem(problem, result.writeError);
    return nullptr;
}

void CzpOnlineSupportDialog::showArchiveProblem(EzpArchiveProblem problem,
                                                const QString &writeError)
{
    QString text;
    QString detail;
    switch (problem) {
    // None reaches here when zpOpenSupportArchive returns null without setting a problem, and it
    // is shown like NoFiles.
    case EzpArchiveProblem::None:
    case EzpArchiveProblem::NoFiles:
        text = tr("Failed to find any log and preferences files!");
        detail = tr("The tool looked in:") + QLatin1Char('\n')
                 + zpEditionFolders().join(QLatin1Char('\n'));
        break;
    case EzpArchiveProblem::NotWritten:
        text = tr("Failed to zip logs and preference files into zip archive.");
        // The system's own words say why (a full disk); the folder says where to make room.
        if (!writeError.isEmpty())
            detail = tr("The archive could not be written in %1: %2")
                         .arg(QDir::toNativeSeparators(zpArchiveFolder()), writeError)
                     + QStringLiteral("\n\n")
                     + tr("Make room on that drive, then send again: your request is kept.");
        break;
    case EzpArchiveProblem::NotReadable:
        text = tr("Failed to open zip archive for reading.");
        break;
    }

    // The detail stays empty for NotReadable, and for NotWritten when the system gave no error
    // text.
    showAlert(this,
              tr("Transfer error"),
              text + QLatin1Char(' ') + tr(" Please contact our support staff."),
              detail,
              zpAlertIconPath(),
              false);
}
