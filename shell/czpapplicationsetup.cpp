/*
 * Prepares the Qt application once per process. setupQApp runs only on its first call: it moves
 * the working directory to the executable's folder, then sets the application's identity, message
 * handler, window icon and look. It then registers the value types that queued signals and
 * QVariant carry. discardDraftRequested reads one command-line flag.
 */
#include "shell/czpapplicationsetup.h"

#include "base/czpframeworktypes.h"
#include "base/zplog.h"
#include "widgets/zpdesign.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLocalSocket>
#include <QMetaType>

#include <vector>

namespace {
// The flag is set before any step runs, so every later call to setupQApp does nothing.
bool g_setupDone = false;

// Every window without an icon of its own shows this one in its title bar and the task bar:
// both dialogs and the message boxes. The images are those of the Windows executable's icon.
QIcon applicationIcon()
{
    QIcon icon;
    // Each size fills in "%1", for example supportcourier-48.png, so Qt can choose the closest
    // image for each place the icon appears.
    for (const int size : {16, 24, 32, 48, 64, 256})
        zpAddPngToIcon(icon, QStringLiteral(":/ZP8_items/AppIcon/supportcourier-%1.png").arg(size));
    return icon;
}
} // namespace

void CzpApplicationSetup::setupQApp()
{
    if (g_setupDone)
        return;
    g_setupDone = true;

    // Relative paths used later resolve against the executable's folder instead of the folder it
    // was launched from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    configureQApp();
    registerMetaTypes();
}

void CzpApplicationSetup::configureQApp()
{
    // QSettings builds its default storage location from these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Halvern Rarodav"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("halvern-rarodav.example"));
    QCoreApplication::setApplicationName(QStringLiteral("SupportCourier"));
    // Installed during setup so that Qt's messages from here on reach zpMessageHandler.
    qInstallMessageHandler(zpMessageHandler);
    QGuiApplication::setWindowIcon(applicationIcon());
    zpApplyLook();
}

void CzpApplicationSetup::registerMetaTypes()
{
    // The quoted names are the spellings in which signal and slot signatures look these types up.
    // Registering a QList under a "QVector<…>" name lets signatures written with QVector still
    // resolve.
    qRegisterMetaType<CzpArrayT<int>>("CzpArray");
    qRegisterMetaType<CzpArrayT<float>>("CzpArrayF");
    qRegisterMetaType<CzpPointT<double>>("CzpPointD");
    qRegisterMetaType<QList<CzpPointT<double>>>("QVector<CzpPointD>");
    qRegisterMetaType<CzpPolygonT<CzpPointT<double>>>("CzpPolygonD");
    qRegisterMetaType<CzpRectT<int>>("CzpRect");
    qRegisterMetaType<CzpRectT<double>>("CzpRectD");
    qRegisterMetaType<CzpRotatedRectT<double>>("CzpRotatedRectD");
    qRegisterMetaType<CzpSizeT<double>>("CzpSizeD");
    qRegisterMetaType<EzpColorMode>("EzpColorMode");
    qRegisterMetaType<std::vector<bool>>("std::vector<bool>");
    qRegisterMetaType<QList<float>>("QVector<float>");
    qRegisterMetaType<QList<double>>("QVector<double>");
    qRegisterMetaType<QList<CzpRotatedRectT<double>>>("QVector<CzpRotatedRectD>");
    qRegisterMetaType<QList<QPair<double, CzpPointT<double>>>>("QVector<QPair<double,CzpPointD> >");
    qRegisterMetaType<QPair<QString, EzpImportStatus>>("CzpImportDeviceStatus");
    qRegisterMetaType<EzpImportState>("EzpImportState");
    qRegisterMetaType<EzpChartType>("EzpChartType");
    qRegisterMetaType<QList<CzpBitmapBaseSPtr>>("QList<CzpBitmapBaseSPtr>");
    qRegisterMetaType<QLocalSocket::LocalSocketError>("QLocalSocket::LocalSocketError");
    qRegisterMetaType<SzpPDFSettings>("SzpPDFSettings");
    qRegisterMetaType<QHash<int, QImage>>("QHash<int, QImage>");
    qRegisterMetaType<QDir>("QDir");
    qRegisterMetaType<QList<QDir>>("QList<QDir>");
    qRegisterMetaType<QFileInfoList>("QFileInfoList");
}

// Searching from index 1 finds the flag at any later position, and a repeated flag changes
// nothing. When only the program path is passed, the result is false.
bool CzpApplicationSetup::discardDraftRequested(const QStringList &arguments)
{
    // The first argument is the program itself.
    return arguments.indexOf(QStringLiteral("--discard-draft"), 1) >= 0;
}
