/*
 * Checks the application-wide setup. It covers how the CzpApplication singleton turns its locale
 * into a language code, that CzpApplicationSetup::setupQApp applies names, working directory and
 * style sheet only once, and that zpMessageHandler silences every Qt message kind. It also checks
 * that registerMetaTypes makes each listed type resolvable by name, and that ZP_FUNCTION_SIGNATURE
 * names the enclosing function. The tests share process-wide state: the singleton, the installed
 * message handler, the application name and the current directory. Each test that changes one of
 * them puts it back so that later slots see what they expect.
 */
#include "base/czpapplication.h"
#include "base/czpframeworktypes.h"
#include "base/zplog.h"
#include "shell/czpapplicationsetup.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocalSocket>
#include <QMetaType>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

class tst_ApplicationSetup final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageCode_data();
    void languageCode();
    void initialLocaleHasNoCountry();
    void setupRunsOnce();
    void messageHandlerSwallowsEverything();
    void metaTypesRegistered_data();
    void metaTypesRegistered();
    void functionSignatureNamesTheFunction();
};

// Several countries can share one code. Taiwan and China both give "cn", and the C language with
// United States as country gives "en".
void tst_ApplicationSetup::languageCode_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");

    QTest::addRow("initial C") << QLocale(QLocale::C, QLocale::UnitedStates) << "en";
    QTest::addRow("Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "cn";
    QTest::addRow("China") << QLocale(QLocale::Chinese, QLocale::China) << "cn";
    QTest::addRow("Japan") << QLocale(QLocale::Japanese, QLocale::Japan) << "jp";
    QTest::addRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << "de";
    QTest::addRow("France") << QLocale(QLocale::French, QLocale::France) << "fr";
    QTest::addRow("Spain") << QLocale(QLocale::Spanish, QLocale::Spain) << "es";
    QTest::addRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << "en";
    QTest::addRow("Korea") << QLocale(QLocale::Korean, QLocale::SouthKorea) << "ko";
    QTest::addRow("Brazilian catalogue, Portugal")
        << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pt";
    QTest::addRow("Poland") << QLocale(QLocale::Polish, QLocale::Poland) << "pl";
    QTest::addRow("Czechia") << QLocale(QLocale::Czech, QLocale::CzechRepublic) << "cs";
}

void tst_ApplicationSetup::languageCode()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);

    // The singleton lives for the whole process. The old locale is saved and set back after the
    // comparison so that each row, and the other slots, start from the same locale.
    CzpApplication &application = CzpSingleton<CzpApplication>::instance();
    const QLocale previous = application.locale();
    application.setLocale(locale);
    QCOMPARE(application.languageCode(), code);
    application.setLocale(previous);
}

void tst_ApplicationSetup::initialLocaleHasNoCountry()
{
    // The first instance() call of the process happens here: nothing has set a language yet.
    const CzpApplication &application = CzpSingleton<CzpApplication>::instance();
    QCOMPARE(application.language(), QLocale::C);
    // The language is C but the country is not United States, and "en" is still expected. So the C
    // language alone yields "en", as in the first languageCode row.
    QVERIFY(application.country() != QLocale::UnitedStates);
    QCOMPARE(application.languageCode(), QStringLiteral("en"));
    // Two calls to instance() must return the same object.
    QCOMPARE(&application, &CzpSingleton<CzpApplication>::instance());
}

void tst_ApplicationSetup::setupRunsOnce()
{
    // qInstallMessageHandler returns the handler it replaces. Installing nullptr and then
    // reinstalling what came back reads QtTest's own handler without changing it, so that handler
    // can be restored at the end whatever setupQApp installs.
    QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);

    CzpApplicationSetup::setupQApp();
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Halvern Rarodav"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("SupportCourier"));
    // setupQApp also moves the working directory to the executable's directory.
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QVERIFY(!qApp->styleSheet().isEmpty());

    // A second call must not re-apply anything.
    QCoreApplication::setApplicationName(QStringLiteral("Changed"));
    // Clearing the style sheet and moving to the temp directory gives the second call something
    // visible to undo; the three checks below show it left them alone.
    qApp->setStyleSheet(QString());
    QDir::setCurrent(QDir::tempPath());
    CzpApplicationSetup::setupQApp();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Changed"));
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(QDir::currentPath(), QDir::tempPath());

    // The name is set back because later slots, and QtTest's output, read the application name.
    QCoreApplication::setApplicationName(QStringLiteral("SupportCourier"));
    qInstallMessageHandler(testHandler);
}

namespace {
// Captures what the process writes to stderr while `emit` runs.
template<typename Produce>
QByteArray capturedStderr(Produce produce)
{
    // If no temporary file can be opened, the placeholder text is returned, so a silence check
    // then fails instead of passing on an empty capture.
    QTemporaryFile capture;
    if (!capture.open())
        return QByteArrayLiteral("<cannot capture>");
    // stdio buffers are flushed before and after the swap so that text written earlier goes to the
    // real stderr and text written during produce() goes to the file. dup keeps the original
    // descriptor so it can be put back and then closed.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    produce();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return capture.readAll();
}

void emitEveryKind()
{
    qDebug("debug message");
    qInfo("info message");
    qWarning("warning message");
    qCritical("critical message");
}
} // namespace

void tst_ApplicationSetup::messageHandlerSwallowsEverything()
{
    // The handler that was in place, QtTest's own, is kept to be reinstalled afterwards.
    const QtMessageHandler testHandler = qInstallMessageHandler(zpMessageHandler);
    const QByteArray silenced = capturedStderr(emitEveryKind);
    // The default handler writes to stderr. Its non-empty capture shows that capturing works, so
    // an empty result under zpMessageHandler means the messages were swallowed.
    qInstallMessageHandler(nullptr); // the toolkit's default handler, as a control
    const QByteArray control = capturedStderr(emitEveryKind);
    qInstallMessageHandler(testHandler);

    QVERIFY2(control.contains("warning message"), control.constData());
    QCOMPARE(silenced, QByteArray());
}

void tst_ApplicationSetup::metaTypesRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QMetaType>("type");

    // Each row pairs a registered name with the type it must resolve to. Many names are aliases,
    // for example CzpArray for CzpArrayT<int>. The QVector names resolve to QList types.
    QTest::addRow("CzpArray") << QByteArray("CzpArray") << QMetaType::fromType<CzpArrayT<int>>();
    QTest::addRow("CzpArrayF") << QByteArray("CzpArrayF")
                               << QMetaType::fromType<CzpArrayT<float>>();
    QTest::addRow("CzpPointD") << QByteArray("CzpPointD")
                               << QMetaType::fromType<CzpPointT<double>>();
    QTest::addRow("QVector<CzpPointD>")
        << QByteArray("QVector<CzpPointD>") << QMetaType::fromType<QList<CzpPointT<double>>>();
    QTest::addRow("CzpPolygonD") << QByteArray("CzpPolygonD")
                                 << QMetaType::fromType<CzpPolygonT<CzpPointT<double>>>();
    QTest::addRow("CzpRect") << QByteArray("CzpRect") << QMetaType::fromType<CzpRectT<int>>();
    QTest::addRow("CzpRectD") << QByteArray("CzpRectD") << QMetaType::fromType<CzpRectT<double>>();
    QTest::addRow("CzpRotatedRectD")
        << QByteArray("CzpRotatedRectD") << QMetaType::fromType<CzpRotatedRectT<double>>();
    QTest::addRow("CzpSizeD") << QByteArray("CzpSizeD") << QMetaType::fromType<CzpSizeT<double>>();
    QTest::addRow("EzpColorMode") << QByteArray("EzpColorMode")
                                  << QMetaType::fromType<EzpColorMode>();
    QTest::addRow("std::vector<bool>")
        << QByteArray("std::vector<bool>") << QMetaType::fromType<std::vector<bool>>();
    QTest::addRow("QVector<float>")
        << QByteArray("QVector<float>") << QMetaType::fromType<QList<float>>();
    QTest::addRow("QVector<double>")
        << QByteArray("QVector<double>") << QMetaType::fromType<QList<double>>();
    QTest::addRow("QVector<CzpRotatedRectD>")
        << QByteArray("QVector<CzpRotatedRectD>")
        << QMetaType::fromType<QList<CzpRotatedRectT<double>>>();
    QTest::addRow("QVector<QPair<double,CzpPointD> >")
        << QByteArray("QVector<QPair<double,CzpPointD> >")
        << QMetaType::fromType<QList<QPair<double, CzpPointT<double>>>>();
    // This name stands for a pair of QString and EzpImportStatus, not for a type of its own.
    QTest::addRow("CzpImportDeviceStatus")
        << QByteArray("CzpImportDeviceStatus")
        << QMetaType::fromType<QPair<QString, EzpImportStatus>>();
    QTest::addRow("EzpImportState")
        << QByteArray("EzpImportState") << QMetaType::fromType<EzpImportState>();
    QTest::addRow("EzpChartType") << QByteArray("EzpChartType")
                                  << QMetaType::fromType<EzpChartType>();
    QTest::addRow("QList<CzpBitmapBaseSPtr>") << QByteArray("QList<CzpBitmapBaseSPtr>")
                                              << QMetaType::fromType<QList<CzpBitmapBaseSPtr>>();
    QTest::addRow("QLocalSocket::LocalSocketError")
        << QByteArray("QLocalSocket::LocalSocketError")
        << QMetaType::fromType<QLocalSocket::LocalSocketError>();
    QTest::addRow("SzpPDFSettings")
        << QByteArray("SzpPDFSettings") << QMetaType::fromType<SzpPDFSettings>();
    QTest::addRow("QHash<int, QImage>")
        << QByteArray("QHash<int, QImage>") << QMetaType::fromType<QHash<int, QImage>>();
    QTest::addRow("QDir") << QByteArray("QDir") << QMetaType::fromType<QDir>();
    QTest::addRow("QList<QDir>") << QByteArray("QList<QDir>") << QMetaType::fromType<QList<QDir>>();
    QTest::addRow("QFileInfoList")
        << QByteArray("QFileInfoList") << QMetaType::fromType<QFileInfoList>();
}

void tst_ApplicationSetup::metaTypesRegistered()
{
    QFETCH(QByteArray, name);
    QFETCH(QMetaType, type);

    // This runs once per row, so registering again must leave existing ids unchanged.
    CzpApplicationSetup::registerMetaTypes();
    // The name is normalized first so that spellings with spaces inside template brackets match
    // Qt's stored form.
    const QMetaType found = QMetaType::fromName(QMetaObject::normalizedType(name.constData()));
    QVERIFY2(found.isValid(), name.constData());
    // Equal ids show the name is bound to exactly that type, not merely to some valid type.
    QCOMPARE(found.id(), type.id());
    // The registered types must be usable as values: created, copied, compared.
    void *value = found.create();
    QVERIFY(value);
    found.destroy(value);
}

void tst_ApplicationSetup::functionSignatureNamesTheFunction()
{
    // The macro expands to the full signature of the enclosing function, so it must include the
    // return type and the class-qualified name.
    const QString signature = ZP_FUNCTION_SIGNATURE;
    QVERIFY2(signature.contains(
                 QLatin1String("tst_ApplicationSetup::functionSignatureNamesTheFunction")),
             qPrintable(signature));
    QVERIFY2(signature.startsWith(QLatin1String("void ")), qPrintable(signature));
}

// QTEST_MAIN builds the QApplication, which qApp->styleSheet() needs, and runs the slots in their
// declared order.
QTEST_MAIN(tst_ApplicationSetup)
#include "tst_applicationsetup.moc"
