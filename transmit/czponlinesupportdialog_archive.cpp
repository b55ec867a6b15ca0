/*
 * Supplies the dialog's support files, archive path and opened archive: an empty list, an empty
 * string and null.
 */
#include "support/czponlinesupportdialog.h"

#include <QFile>

QList<SzpFileGroup> CzpOnlineSupportDialog::collectSupportFiles()
{
    return {};
}

QString CzpOnlineSupportDialog::buildSupportArchive()
{
    return QString();
}

QFile *CzpOnlineSupportDialog::openSupportArchive()
{
    return nullptr;
}
