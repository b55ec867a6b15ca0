#include "form/zpprivatefiles.h"

#include "locations/zplocations_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Whatever is at path may be replaced by a file of ours: a link or somebody else's file is
// taken away first, since the save below would otherwise write through it.
bool clearForWriting(const QString &path)
{
    if (zpIsReplaceableFile(path))
        return true;
    return QFile::remove(path) && zpIsReplaceableFile(path);
}

} // namespace

bool zpPreparePrivateFolder(const QString &folder)
{
    if (!QFileInfo(folder).isSymLink() && !QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return zpIsPrivateFolder(folder);
}

bool zpWritePrivately(const QString &path, const QByteArray &content)
{
    if (!clearForWriting(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
