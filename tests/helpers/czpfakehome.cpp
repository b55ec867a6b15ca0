/*
 * Builds the test home's folders, saves the present value of every variable it will change, then
 * points those variables into the home. The destructor puts back exactly the saved values,
 * unsetting the ones that were unset before.
 */
#include "tests/helpers/czpfakehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace {

const char *const userVariables[]
    = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TEMP", "TMPDIR"};
const char *const systemVariables[] = {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

} // namespace

CzpFakeHome::CzpFakeHome(Folders folders)
    : m_folders(folders)
{
    // With no temporary folder, nothing is created or remembered and the environment stays
    // untouched, so the destructor restores nothing.
    if (!m_dir.isValid())
        return;
    for (const char *folder : {"data", "config", "cache", "temp", "tmp", "sysdata", "sysconfig"})
        QDir(root()).mkpath(QString::fromLatin1(folder));

    const auto remember = [this](const char *name) {
        m_earlier.append(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    };
    for (const char *name : userVariables)
        remember(name);
    // System variables are saved only when they will be set, so a User home never touches them on
    // the way out.
    if (m_folders == Folders::UserAndSystem) {
        for (const char *name : systemVariables)
            remember(name);
    }
    pointEnvironment();
}

CzpFakeHome::~CzpFakeHome()
{
    // A later test must not find the variables naming folders that are gone.
    for (const auto &[name, value] : qAsConst(m_earlier)) {
        // An empty optional means the variable was unset, which differs from a variable set to an
        // empty value.
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void CzpFakeHome::pointEnvironment() const
{
    if (!m_dir.isValid())
        return;
    qputenv("HOME", QFile::encodeName(root()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome()));
    qputenv("TEMP", QFile::encodeName(temp()));
    qputenv("TMPDIR", QFile::encodeName(tmpDir()));
    if (m_folders == Folders::UserAndSystem) {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(systemData()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemConfig()));
    }
}

bool CzpFakeHome::writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // The parent folders are made first; Truncate replaces any earlier content of the file.
    if (!QDir().mkpath(QFileInfo(path).path())
        || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size()) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool CzpFakeHome::writeLog(const QByteArray &content) const
{
    return writeFile(zephaneFolder() + QStringLiteral("/LogFile.txt"), content);
}
