#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>

// The unit in which files travel from collection into the support archive. An entry is
// named prefix + folder + "/" + file name.
struct SzpFileGroup
{
    QString prefix; // "ZP9/" or "Vivid9/"
    QList<QFileInfo> files;
    QString folder; // "LogFiles", "Preferences" or "Screenshot"
};
