// Linked into every test program: before anything else runs, the user's configuration folder is
// pointed at an empty folder of the program's own, removed at exit. The tool's own settings (the
// remembered language) are read from there, so no test reads or writes the real store, and no
// test, nor an earlier run of it, decides the language another one starts in. A fake home made
// later points the variable at its own folder instead.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

void pointConfigHome()
{
    static QTemporaryDir configHome(QDir::tempPath()
                                    + QStringLiteral("/supportcourier-test-config-XXXXXX"));
    if (configHome.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    else
        qFatal("no folder for the test's settings in %s", qPrintable(QDir::tempPath()));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(pointConfigHome)
