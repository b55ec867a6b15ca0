/*
 * Runs this program again as a child on the offscreen platform, with screens taken from a JSON
 * file, and carries the child's answer back. The parent's run() writes that file, puts the probe
 * name in the environment and reads the child's standard output. The child finds the name through
 * requestedProbe(), leaves its screens to that environment in useOneScreen() and reports through
 * printResult(). Any failure on the way comes back as a "probeError" object, not as an empty
 * result.
 */
#include "tests/helpers/zpscreenprobe.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace zpscreenprobe {

QString requestedProbe()
{
    return qEnvironmentVariable(probeVariable);
}

void printResult(const QJsonObject &result)
{
    const QByteArray json = QJsonDocument(result).toJson(QJsonDocument::Compact);
    // Standard output must carry this object alone, because anything else the child prints there
    // makes the parent's parse fail.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
}

QJsonObject screen(const QString &name, int x, int y, int width, int height, double ratio)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("x"), x},
                       {QStringLiteral("y"), y},
                       {QStringLiteral("width"), width},
                       {QStringLiteral("height"), height},
                       {QStringLiteral("logicalDpi"), 96},
                       {QStringLiteral("dpr"), ratio}};
}

bool useOneScreen(const QTemporaryDir &configDir, int width, int height)
{
    // A child's QT_QPA_PLATFORM already names the parent's configuration, so it is left untouched
    // and counts as success.
    if (!requestedProbe().isEmpty())
        return true;
    const QString configPath = configDir.filePath(QStringLiteral("screens.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(
        QJsonDocument(
            QJsonObject{{QStringLiteral("screens"),
                         QJsonArray{screen(QStringLiteral("main"), 0, 0, width, height, 1.0)}}})
            .toJson());
    config.close();
    // The platform reads this when the application object is made, so it must be set before then.
    // The path goes in as local 8-bit bytes.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    return true;
}

QJsonObject
run(const QString &probe, const QJsonArray &screens, const QProcessEnvironment &extraEnvironment)
{
    const auto failure = [](const QString &why) {
        return QJsonObject{{QStringLiteral("probeError"), why}};
    };

    // The folder and its file last until run returns, which is after the child has finished with
    // them.
    QTemporaryDir configDir;
    if (!configDir.isValid())
        return failure(QStringLiteral("no temporary folder for the screen configuration"));
    const QString configPath = configDir.filePath(QStringLiteral("screens.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return failure(config.errorString());
    config.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), screens}}).toJson());
    config.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + configPath);
    environment.insert(QString::fromLatin1(probeVariable), probe);
    const QStringList extraKeys = extraEnvironment.keys();
    // These are inserted last, so an extra variable overrides even the platform and probe entries.
    for (const QString &key : extraKeys)
        environment.insert(key, extraEnvironment.value(key));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    // Waits at most one minute. On a timeout the child is still running when QProcess goes out of
    // scope, and its destructor kills it.
    if (!child.waitForFinished(60000))
        return failure(QStringLiteral("child did not finish: ") + child.errorString());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        return failure(QStringLiteral("child failed with %1: %2")
                           .arg(child.exitCode())
                           .arg(QString::fromLocal8Bit(child.readAllStandardError())));
    }
    QJsonParseError parseError;
    const QJsonDocument document
        = QJsonDocument::fromJson(child.readAllStandardOutput(), &parseError);
    // A result that parses but is not an object, such as an array, also counts as unreadable.
    if (!document.isObject())
        return failure(QStringLiteral("unreadable result: ") + parseError.errorString());
    return document.object();
}

} // namespace zpscreenprobe
