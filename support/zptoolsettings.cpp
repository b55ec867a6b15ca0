#include "support/zptoolsettings.h"

#include "locations/zplocations_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString emailKey = QStringLiteral("contact/email");
const QString nameKey = QStringLiteral("contact/name");
const QString keepKey = QStringLiteral("contact/keep");

// Before an address goes into the file, only its owner may read it. The toolkit writes the
// file anew under a temporary name and gives it the permissions of the file it replaces, so a
// file that exists with 0600 stays so; a new one is made so here first.
bool makePrivate(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(
        native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return false;
    struct stat status = {};
    const bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                    && status.st_uid == ::geteuid() && ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
#else
    // The user's own profile folder, which other users cannot read.
    Q_UNUSED(path)
    return true;
#endif
}

} // namespace

QSettings zpToolSettings()
{
#ifndef Q_OS_WIN
    // The toolkit opens the file as it makes the object and would wait there for good on a
    // FIFO put in its place: what is not a regular file is set aside first. (The path is the
    // one the toolkit gives an INI file of the user's on Unix; Windows has no such files.)
    zpSetAsideUnlessRegularFile(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral(".ini"));
#endif
    return QSettings(QSettings::IniFormat,
                     QSettings::UserScope,
                     QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

SzpKeptContact zpKeptContact()
{
    const QSettings settings = zpToolSettings();
    if (!settings.value(keepKey, true).toBool())
        return {};
    return {settings.value(emailKey).toString(), settings.value(nameKey).toString()};
}

bool zpKeepContact(const SzpKeptContact &contact)
{
    QSettings settings = zpToolSettings();
    if (!settings.value(keepKey, true).toBool())
        return true;
    const QString file = settings.fileName();
    if (!QFileInfo(file).absoluteDir().mkpath(QStringLiteral(".")) || !makePrivate(file))
        return false;
    settings.setValue(emailKey, contact.email);
    settings.setValue(nameKey, contact.name);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool zpKeepsContact()
{
    return zpToolSettings().value(keepKey, true).toBool();
}

bool zpSetKeepsContact(bool keep)
{
    QSettings settings = zpToolSettings();
    if (keep) {
        settings.remove(keepKey);
    } else {
        settings.setValue(keepKey, false);
        settings.remove(emailKey);
        settings.remove(nameKey);
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}
