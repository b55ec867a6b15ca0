/*
 * Checks the screen service's device pixel ratios, its one-time listing and its screen grabs
 * against fake screen set-ups, each in a child process. The parent sends each data row's screens
 * to zpscreenprobe::run. The same binary, started as the "screens" probe, calls the service in a
 * fixed order, collects its info messages and prints them with the answers as JSON. The parent
 * then compares the messages, the ratio of each index, a repeated and a negative query, and the
 * grab sizes with the row's expectations.
 */
#include "tests/helpers/zpscreenprobe.h"
#include "widgets/zpscreens.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace {

// Info messages of the child in the order they were logged. The list is compared whole, so any
// extra or missing report fails the test.
QStringList g_infoMessages;

// Every other message type is dropped, so warnings or debug output from the toolkit cannot enter
// the compared list.
void collectInfoMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtInfoMsg)
        g_infoMessages.append(text);
}

// A null pixmap becomes an empty array, which the parent expects for the primary grab when there
// is no screen; any other pixmap becomes [width, height].
QJsonArray sizeArray(const QPixmap &pixmap)
{
    return pixmap.isNull() ? QJsonArray() : QJsonArray{pixmap.width(), pixmap.height()};
}

// Child side: asks the screen service what a program of this screen set-up would ask it.
int runScreensProbe()
{
    qInstallMessageHandler(collectInfoMessages);

    const QList<QScreen *> screens = QGuiApplication::screens();
    // Index 0 is asked first and then again, so the parent can check that the second answer equals
    // the first and that it logs nothing more.
    QJsonArray ratios;
    ratios.append(zpDevicePixelRatio(0));
    const double repeated = zpDevicePixelRatio(0);
    // This call comes after the first ratio query, yet the expected messages hold the listing only
    // once, at the front.
    zpListScreens();
    // The indexes run up to screens.size(), one past the last 0-based screen; for one screen,
    // index 1 answers 0.
    for (int i = 1; i <= screens.size(); ++i)
        ratios.append(zpDevicePixelRatio(i));
    // A negative index is expected to answer 0 and to log its report last.
    const double negative = zpDevicePixelRatio(-1);

    QJsonArray widgetGrabs;
    for (const QScreen *screen : screens) {
        QWidget widget;
        // A 10 x 10 widget at the centre of a screen lies on that screen only, so its grab should
        // be that screen's full size.
        widget.setGeometry(QRect(screen->geometry().center(), QSize(10, 10)));
        widgetGrabs.append(sizeArray(zpGrabScreen(&widget)));
    }

    // The default handler is restored here, so nothing after the probe's own calls joins the list.
    qInstallMessageHandler(nullptr);
    zpscreenprobe::printResult(QJsonObject{
        {QStringLiteral("messages"), QJsonArray::fromStringList(g_infoMessages)},
        {QStringLiteral("ratios"), ratios},
        {QStringLiteral("repeated"), repeated},
        {QStringLiteral("negative"), negative},
        {QStringLiteral("primaryGrab"), sizeArray(zpGrabScreen(nullptr))},
        {QStringLiteral("widgetGrabs"), widgetGrabs},
    });
    return 0;
}

QString ratioMessage(const QString &ratio, int index)
{
    return QStringLiteral("Using device pixel ratio of %1 for screen %2").arg(ratio).arg(index);
}

} // namespace

class tst_Screens final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenSetUps_data();
    void screenSetUps();
};

void tst_Screens::screenSetUps_data()
{
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<QString>("listing");
    // Text of each ratio as reported for index 0, 1, ... and one index past the last screen.
    QTest::addColumn<QStringList>("ratioTexts");
    // One value per entry of ratioTexts, in the same index order; the last is 0, for the index
    // past the last screen.
    QTest::addColumn<QList<double>>("ratios");

    using zpscreenprobe::screen;

    QTest::addRow("one screen at 1.5")
        << QJsonArray{screen(QStringLiteral("s0"), 0, 0, 1920, 1080, 1.5)}
        << QStringLiteral("Available screens: \n"
                          "Geometry: 0x0 1920x1080 IsPrimary=1 DevicePixelRatio=1.5 name=s0\n"
                          "bDiffPixelRatio is 0")
        << QStringList{QStringLiteral("1.5"), QStringLiteral("0")} << QList<double>{1.5, 0.0};

    QTest::addRow("1, 2 and 2 differ at the first pair")
        << QJsonArray{screen(QStringLiteral("left"), 0, 0, 1280, 1024, 1.0),
                      screen(QStringLiteral("middle"), 1280, 0, 1920, 1080, 2.0),
                      screen(QStringLiteral("right"), 3200, -120, 800, 600, 2.0)}
        << QStringLiteral("Available screens: \n"
                          "Geometry: 0x0 1280x1024 IsPrimary=1 DevicePixelRatio=1 name=left\n"
                          "Geometry: 1280x0 1920x1080 IsPrimary=0 DevicePixelRatio=2 name=middle\n"
                          "Geometry: 3200x-120 800x600 IsPrimary=0 DevicePixelRatio=2 name=right\n"
                          "bDiffPixelRatio is 1")
        << QStringList{QStringLiteral("1"),
                       QStringLiteral("2"),
                       QStringLiteral("2"),
                       QStringLiteral("0")}
        << QList<double>{1.0, 2.0, 2.0, 0.0};

    QTest::addRow("1, 1 and 1.25 differ at the last pair")
        << QJsonArray{screen(QStringLiteral("a"), 0, 0, 1024, 768, 1.0),
                      screen(QStringLiteral("b"), 1024, 0, 1024, 768, 1.0),
                      screen(QStringLiteral("c"), 2048, 0, 1024, 768, 1.25)}
        << QStringLiteral("Available screens: \n"
                          "Geometry: 0x0 1024x768 IsPrimary=1 DevicePixelRatio=1 name=a\n"
                          "Geometry: 1024x0 1024x768 IsPrimary=0 DevicePixelRatio=1 name=b\n"
                          "Geometry: 2048x0 1024x768 IsPrimary=0 DevicePixelRatio=1.25 name=c\n"
                          "bDiffPixelRatio is 1")
        << QStringList{QStringLiteral("1"),
                       QStringLiteral("1"),
                       QStringLiteral("1.25"),
                       QStringLiteral("0")}
        << QList<double>{1.0, 1.0, 1.25, 0.0};

    QTest::addRow("equal neighbours")
        << QJsonArray{screen(QStringLiteral("a"), 0, 0, 1024, 768, 2.0),
                      screen(QStringLiteral("b"), -1024, 0, 1024, 768, 2.0)}
        << QStringLiteral("Available screens: \n"
                          "Geometry: 0x0 1024x768 IsPrimary=1 DevicePixelRatio=2 name=a\n"
                          "Geometry: -1024x0 1024x768 IsPrimary=0 DevicePixelRatio=2 name=b\n"
                          "bDiffPixelRatio is 0")
        << QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0")}
        << QList<double>{2.0, 2.0, 0.0};

    // A recorded ratio is handed out as recorded, also below 1.
    QTest::addRow("ratio below 1 recorded")
        << QJsonArray{screen(QStringLiteral("small"), 0, 0, 640, 480, 0.5)}
        << QStringLiteral("Available screens: \n"
                          "Geometry: 0x0 640x480 IsPrimary=1 DevicePixelRatio=0.5 name=small\n"
                          "bDiffPixelRatio is 0")
        << QStringList{QStringLiteral("0.5"), QStringLiteral("0")} << QList<double>{0.5, 0.0};

    QTest::addRow("ratio written in its shortest exact form")
        << QJsonArray{screen(QStringLiteral("thirds"), 0, 0, 1440, 900, 4.0 / 3.0)}
        << QStringLiteral("Available screens: \n"
                          "Geometry: 0x0 1440x900 IsPrimary=1 "
                          "DevicePixelRatio=1.3333333333333333 name=thirds\n"
                          "bDiffPixelRatio is 0")
        << QStringList{QStringLiteral("1.3333333333333333"), QStringLiteral("0")}
        << QList<double>{4.0 / 3.0, 0.0};

    // With no screen the listing has no geometry line, index 0 is already past the end and answers
    // 0, and there are no widget grabs.
    QTest::addRow("no screen") << QJsonArray()
                               << QStringLiteral("Available screens: \nbDiffPixelRatio is 0")
                               << QStringList{QStringLiteral("0")} << QList<double>{0.0};
}

// The listing and the ratio reports come once per process whatever is asked how often; each
// screen set-up therefore runs in a child process of its own.
void tst_Screens::screenSetUps()
{
    QFETCH(QJsonArray, screens);
    QFETCH(QString, listing);
    QFETCH(QStringList, ratioTexts);
    QFETCH(QList<double>, ratios);

    // The string names the probe that main looks for with requestedProbe; the two must match, or
    // the child runs the test instead of the probe.
    const QJsonObject result = zpscreenprobe::run(QStringLiteral("screens"), screens);
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));

    // The expected order is the listing, then the report of each index from 0 to screens.size(),
    // then the report for -1. For "one screen at 1.5" that is the listing, "1.5 for screen 0", "0
    // for screen 1" and "0 for screen -1".
    QStringList expectedMessages{listing};
    for (int i = 0; i < ratioTexts.size(); ++i)
        expectedMessages.append(ratioMessage(ratioTexts.at(i), i));
    expectedMessages.append(ratioMessage(QStringLiteral("0"), -1));
    QCOMPARE(result.value(QStringLiteral("messages")).toVariant().toStringList(), expectedMessages);

    const QJsonArray reported = result.value(QStringLiteral("ratios")).toArray();
    QCOMPARE(reported.size(), ratios.size());
    for (int i = 0; i < ratios.size(); ++i)
        QCOMPARE(reported.at(i).toDouble(-1.0), ratios.at(i));
    QCOMPARE(result.value(QStringLiteral("repeated")).toDouble(-1.0), ratios.first());
    QCOMPARE(result.value(QStringLiteral("negative")).toDouble(-1.0), 0.0);

    // The grab covers the whole screen the widget is on (the offscreen platform grabs in
    // device-independent pixels); without a widget, the primary screen.
    const QJsonArray widgetGrabs = result.value(QStringLiteral("widgetGrabs")).toArray();
    QCOMPARE(widgetGrabs.size(), screens.size());
    for (int i = 0; i < screens.size(); ++i) {
        const QJsonObject screen = screens.at(i).toObject();
        const QJsonArray expectedSize{screen.value(QStringLiteral("width")),
                                      screen.value(QStringLiteral("height"))};
        QCOMPARE(widgetGrabs.at(i).toArray(), expectedSize);
        // Screen 0 of every set-up is listed with IsPrimary=1, so the grab without a widget is
        // compared with that screen's size.
        if (i == 0)
            QCOMPARE(result.value(QStringLiteral("primaryGrab")).toArray(), expectedSize);
    }
    if (screens.isEmpty())
        QCOMPARE(result.value(QStringLiteral("primaryGrab")).toArray(), QJsonArray());
}

int main(int argc, char *argv[])
{
    // The application is built before the branch because both sides need it: the probe asks it for
    // screens and creates widgets, and qExec runs under it.
    QApplication application(argc, argv);
    if (zpscreenprobe::requestedProbe() == QLatin1String("screens"))
        return runScreensProbe();

    tst_Screens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
