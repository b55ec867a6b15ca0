#include "locations/zplocations_platform.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zpscreenprobe.h"
#include "widgets/czpdroppableiconarea.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QLineEdit>
#include <QLocalServer>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

// The program runs on an offscreen platform with one 1920 x 1080 screen, whose picture is the
// start-up screenshot; the temporary folder is a fresh folder of the test.

namespace {

const QString withoutText = QStringLiteral("Without Screenshot");
const QString applicationText = QStringLiteral("Application Screenshot");
const QString ownText = QStringLiteral("Own Screenshot");
const QString dropHint = QStringLiteral("Drop image here");
const QString hoverHint = QStringLiteral("Click the screenshot to black out parts of it.");
const QString showingSoon = QStringLiteral("Image will be shown soon in image viewer");

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Child side: what the screenshot choice offers when the screen cannot be grabbed.
int runNoGrabProbe()
{
    CzpApplicationSetup::setupQApp();
    CzpOnlineSupportDialog dialog;
    const auto *comboBox = dialog.findChild<QComboBox *>(QStringLiteral("screenshotComboBox"));
    QJsonArray texts;
    QJsonArray types;
    for (int i = 0; i < comboBox->count(); ++i) {
        texts.append(comboBox->itemText(i));
        types.append(comboBox->itemData(i).toInt());
    }
    zpscreenprobe::printResult(
        QJsonObject{{QStringLiteral("texts"), texts}, {QStringLiteral("types"), types}});
    return 0;
}

} // namespace

// Stands in for the desktop's image viewer.
class ViewerStandIn final : public QObject
{
    Q_OBJECT

public:
    struct Opened
    {
        QUrl url;
        bool existed = false;
        QByteArray format;
        QSize size;
    };
    QList<Opened> opened;

public Q_SLOTS:
    void open(const QUrl &url)
    {
        QImageReader reader(url.toLocalFile());
        opened.append({url, QFileInfo::exists(url.toLocalFile()), reader.format(), reader.size()});
    }
};

class tst_Screenshot final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void temporaryFileNames();
    void choiceAndPreview();
    void choiceWithoutGrab();
    void dropWhileWithoutScreenshot();
    void dropFile_data();
    void dropFile();
    void failedDropKeepsEarlierPicture_data();
    void failedDropKeepsEarlierPicture();
    void onlyLocalFilesAreRead_data();
    void onlyLocalFilesAreRead();
    void refusedFileType();
    void hoverHintLimit();
    void noHintAfterClick();
    void clickOpensViewer();
    void clickWithNothingToShow();
    void viewerCopyNeverWrittenThroughLink();
    void languageChangeKeepsDroppedPicture();
    void screenshotFile_data();
    void screenshotFile();
    void pastedPicture_data();
    void pastedPicture();
    void pasteWithoutPicture();
    void manyPastes();
    void keyboardChooser();
    void specialFilesRefused_data();
    void specialFilesRefused();
    void largePictures_data();
    void largePictures();
    void viewerCopyGoneWhenProgramEnds();
    void archiveCopyNameFreedAfterSend();
    void leftCopiesRemovedAtStart();

private:
    QComboBox *comboBox() const
    {
        return m_dialog->findChild<QComboBox *>(QStringLiteral("screenshotComboBox"));
    }
    CzpDroppableIconArea *area() const
    {
        return m_dialog->findChild<CzpDroppableIconArea *>(QStringLiteral("screenshotArea"));
    }
    // Failures stay above the status line until the next action.
    QString noticeText() const { return m_dialog->noticeText(); }
    QString statusMessage() const
    {
        return m_dialog->findChild<QStatusBar *>(QStringLiteral("statusBar"))->currentMessage();
    }
    void clearStatus() const
    {
        m_dialog->findChild<QStatusBar *>(QStringLiteral("statusBar"))->clearMessage();
    }
    int currentType() const { return comboBox()->currentData().toInt(); }
    void choose(int type) const
    {
        comboBox()->setCurrentIndex(comboBox()->findData(type));
        QCOMPARE(currentType(), type);
    }
    void showDialog() const
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    QString writeImage(const QString &name, const QSize &size, const char *format) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_filesDir.filePath(name);
        image.save(path, format);
        return path;
    }
    QString writeText(const QString &name, const QByteArray &content) const
    {
        const QString path = m_filesDir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }
    // Drags the file onto the screenshot area and drops it there, as the user would.
    bool dropFile(const QString &path) const
    {
        QMimeData mimeData;
        mimeData.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, {});
        QCoreApplication::sendEvent(area(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, {});
        QCoreApplication::sendEvent(area(), &drop);
        return true;
    }
    void hoverArea() const
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(area(), &enter);
    }
    QString tempPath(int counter) const
    {
        return m_tempDir.path()
               + QStringLiteral("/ZP_tmp_screenshot_%1_%2.jpg").arg(counter).arg(today());
    }
    static bool ownerOnly(const QString &path)
    {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
        const QFileDevice::Permissions permissions = QFile::permissions(path);
        return permissions.testFlag(QFileDevice::ReadOwner)
               && permissions.testFlag(QFileDevice::WriteOwner) && !(permissions & others);
    }

    QTemporaryDir m_tempDir;  // the system's temporary folder, as far as the program knows
    QTemporaryDir m_filesDir; // the user's own files
    ViewerStandIn m_viewer;
    std::unique_ptr<CzpOnlineSupportDialog> m_dialog;
};

void tst_Screenshot::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CzpApplicationSetup::setupQApp();
    QVERIFY(m_tempDir.isValid());
    QVERIFY(m_filesDir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tempDir.path()));
    QCOMPARE(QDir::tempPath(), m_tempDir.path());
#ifdef Q_OS_UNIX
    // Owner-only copies must come from the way they are created, not from a strict umask.
    ::umask(0);
#endif
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
}

void tst_Screenshot::init()
{
    m_viewer.opened.clear();
    m_dialog = std::make_unique<CzpOnlineSupportDialog>();
}

void tst_Screenshot::cleanup()
{
    m_dialog.reset();
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels)
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void tst_Screenshot::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Runs first: nothing has taken a temporary name yet, so the counter still stands at 0.
void tst_Screenshot::temporaryFileNames()
{
    const QString base = QStringLiteral("ZP_tmp_screenshot");
    const QString suffix = QStringLiteral("jpg");

    QCOMPARE(CzpOnlineSupportDialog::uniqueTempFilePath(base, suffix), tempPath(0));
    // Only a taken name moves the counter on.
    QCOMPARE(CzpOnlineSupportDialog::uniqueTempFilePath(base, suffix), tempPath(0));

    QVERIFY(QFile(tempPath(0)).open(QIODevice::WriteOnly));
    QCOMPARE(CzpOnlineSupportDialog::uniqueTempFilePath(base, suffix), tempPath(1));
    // A folder and a link to nowhere take a name as well.
    QVERIFY(QDir().mkdir(tempPath(1)));
    QVERIFY(QFile::link(m_tempDir.filePath(QStringLiteral("nowhere")), tempPath(2)));
    QCOMPARE(CzpOnlineSupportDialog::uniqueTempFilePath(base, suffix), tempPath(3));

    // Freed names are not taken again: the counter keeps its value.
    QVERIFY(QFile::remove(tempPath(0)));
    QVERIFY(QDir().rmdir(tempPath(1)));
    QVERIFY(QFile::remove(tempPath(2)));
    QCOMPARE(CzpOnlineSupportDialog::uniqueTempFilePath(base, suffix), tempPath(3));

    // Every base name and suffix shares the one counter.
    QCOMPARE(
        CzpOnlineSupportDialog::uniqueTempFilePath(QStringLiteral("other"), QStringLiteral("png")),
        m_tempDir.path() + QStringLiteral("/other_3_") + today() + QStringLiteral(".png"));
}

void tst_Screenshot::choiceAndPreview()
{
    QCOMPARE(comboBox()->count(), 3);
    QCOMPARE(comboBox()->itemText(0), withoutText);
    QCOMPARE(comboBox()->itemText(1), applicationText);
    QCOMPARE(comboBox()->itemText(2), ownText);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(comboBox()->itemData(i), QVariant(i));
    QCOMPARE(currentType(), 0);
    QCOMPARE(area()->text(), dropHint);
    QVERIFY(area()->icon().isNull());
    QCOMPARE(statusMessage(), QString());

    m_dialog->findChild<QStatusBar *>(QStringLiteral("statusBar"))
        ->showMessage(QStringLiteral("earlier"));
    choose(1);
    QCOMPARE(area()->iconSize(), QSize(113, 64));
    QVERIFY(!area()->icon().isNull());
    QCOMPARE(area()->text(), QString());
    QCOMPARE(statusMessage(), QString());

    choose(2);
    QVERIFY(area()->icon().isNull());
    QCOMPARE(area()->text(), dropHint);

    choose(0);
    QVERIFY(area()->icon().isNull());
    QCOMPARE(area()->text(), dropHint);

    // The choice needs at least the room of its longest text.
    QVERIFY(comboBox()->minimumWidth()
            > comboBox()->fontMetrics().horizontalAdvance(applicationText));
}

void tst_Screenshot::choiceWithoutGrab()
{
    // A screen without pixels gives a null picture, as a failed grab does.
    const QJsonObject result = zpscreenprobe::run(
        QStringLiteral("noGrab"),
        QJsonArray{zpscreenprobe::screen(QStringLiteral("blank"), 0, 0, 0, 0, 1.0)});
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));
    QCOMPARE(result.value(QStringLiteral("texts")).toArray(), (QJsonArray{withoutText, ownText}));
    QCOMPARE(result.value(QStringLiteral("types")).toArray(), (QJsonArray{0, 2}));
}

void tst_Screenshot::dropWhileWithoutScreenshot()
{
    QCOMPARE(currentType(), 0);
    QVERIFY(dropFile(writeImage(QStringLiteral("wide.png"), QSize(200, 100), "PNG")));

    QCOMPARE(currentType(), 2);
    QCOMPARE(area()->iconSize(), QSize(128, 64));
    QVERIFY(!area()->icon().isNull());
    QCOMPARE(area()->text(), QString());
    QCOMPARE(statusMessage(), QStringLiteral("Own screenshot image file dropped"));

    // The area keeps quiet about hovering right after a drop, so the hint comes by itself.
    QTRY_COMPARE_WITH_TIMEOUT(statusMessage(), hoverHint, 5000);

    // A second picture while "Own Screenshot" is chosen replaces the first at once.
    QVERIFY(dropFile(writeImage(QStringLiteral("tall.png"), QSize(100, 200), "PNG")));
    QCOMPARE(currentType(), 2);
    QCOMPARE(area()->iconSize(), QSize(32, 64));
}

void tst_Screenshot::dropFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: a real image of the named format
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("readable");

    QTest::addRow("PNG") << QStringLiteral("shot.png") << QByteArray() << QByteArray("PNG") << true;
    QTest::addRow("JPEG, upper-case suffix")
        << QStringLiteral("SHOT.JPG") << QByteArray() << QByteArray("JPG") << true;
    QTest::addRow("BMP") << QStringLiteral("shot.bmp") << QByteArray() << QByteArray("BMP") << true;
    // The reader goes by the content when the suffix lies.
    QTest::addRow("JPEG named .png")
        << QStringLiteral("really-jpeg.png") << QByteArray() << QByteArray("JPG") << true;
    QTest::addRow("text named .png")
        << QStringLiteral("notes.png") << QByteArray("not a picture") << QByteArray() << false;
    QTest::addRow("empty file") << QStringLiteral("empty.gif") << QByteArray("") << QByteArray()
                                << false;
    QTest::addRow("missing file") << QStringLiteral("gone.png") << QByteArray("-") << QByteArray()
                                  << false;
}

void tst_Screenshot::dropFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, format);
    QFETCH(bool, readable);

    QString path;
    if (!format.isEmpty()) {
        path = writeImage(name, QSize(320, 160), format.constData());
    } else if (content == "-") {
        path = m_filesDir.filePath(name);
    } else {
        path = writeText(name, content);
    }
    choose(2);
    clearStatus();

    QVERIFY(dropFile(path));
    if (readable) {
        QCOMPARE(statusMessage(), QStringLiteral("Own screenshot image file dropped"));
        QCOMPARE(area()->iconSize(), QSize(128, 64));
        QVERIFY(!area()->icon().isNull());
    } else {
        QCOMPARE(noticeText(), QStringLiteral("Could not read dropped image file"));
        QVERIFY(area()->icon().isNull());
        QCOMPARE(area()->text(), dropHint);
        QCOMPARE(m_dialog->collectScreenshotFile(QStringLiteral("ZP9/")).files.size(), 0);
    }
    QCOMPARE(currentType(), 2);
}

// A second drop that fails leaves the first picture chosen, shown and sent, and says why the
// new one was refused: the area never shows a picture the request would not carry.
void tst_Screenshot::failedDropKeepsEarlierPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::addRow("unreadable") << "unreadable"
                                << "Could not read dropped image file";
    QTest::addRow("too large") << "too large"
                               << "The image is too large to attach. Please use a smaller image.";
    QTest::addRow("web address") << "web address"
                                 << "Only a file on this computer can be attached. Save the "
                                    "picture to a folder first, then attach that file.";
}

void tst_Screenshot::failedDropKeepsEarlierPicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    showDialog();
    const QString good = writeImage(QStringLiteral("good.png"), QSize(200, 100), "PNG");
    QVERIFY(dropFile(good));
    QCOMPARE(currentType(), 2);
    const qint64 shownKey = area()->icon().cacheKey();
    QVERIFY(!area()->icon().isNull());

    QMimeData second;
    if (kind == QLatin1String("unreadable")) {
        second.setUrls({QUrl::fromLocalFile(writeText(QStringLiteral("bad.png"), "broken"))});
    } else if (kind == QLatin1String("too large")) {
        second.setUrls({QUrl::fromLocalFile(
            writeText(QStringLiteral("huge.ppm"),
                      QByteArray("P6\n30000 30000\n255\n") + QByteArray(16, '\0')))});
    } else {
        second.setUrls({QUrl(QStringLiteral("http://127.0.0.1:9/picture.png"))});
    }
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &second, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &second, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area(), &drop);
    QCOMPARE(noticeText(), message);

    // Shown, chosen and sent as before.
    QCOMPARE(currentType(), 2);
    QCOMPARE(area()->icon().cacheKey(), shownKey);
    QCOMPARE(area()->iconSize(), QSize(128, 64));
    QVERIFY(zpViewScreenshot(area()));
    QCOMPARE(m_viewer.opened.size(), 1);
    QCOMPARE(m_viewer.opened.constFirst().url, QUrl::fromLocalFile(good));
    const SzpFileGroup sent = m_dialog->collectScreenshotFile(QStringLiteral("ZP9/"));
    QCOMPARE(sent.files.size(), 1);
    QCOMPARE(QImageReader(sent.files.constFirst().filePath()).size(), QSize(200, 100));
    QFile::remove(sent.files.constFirst().filePath());
    m_dialog->hide();
}

// A dragged or pasted address that is not a file on this computer is refused before anything
// is read from it: a listener at the address it names never hears from the tool.
void tst_Screenshot::onlyLocalFilesAreRead_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("drop") << "drop";
    QTest::addRow("paste") << "paste";
}

void tst_Screenshot::onlyLocalFilesAreRead()
{
    QFETCH(QString, how);

    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const QUrl address(
        QStringLiteral("http://127.0.0.1:%1/picture.png").arg(listener.serverPort()));

    showDialog();
    if (how == QLatin1String("drop")) {
        QMimeData data;
        data.setUrls({address});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(area(), &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(area(), &drop);
    } else {
        area()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), area());
        auto *data = new QMimeData;
        data->setUrls({address});
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY2(noticeText().startsWith(QStringLiteral("Only a file on this computer")),
             qPrintable(noticeText()));
    QCOMPARE(currentType(), 0);
    // Long enough for a connection the tool had started to arrive on loopback.
    constexpr int connectionGraceMs = 300;
    QVERIFY(!listener.waitForNewConnection(connectionGraceMs));
    m_dialog->hide();
}

void tst_Screenshot::refusedFileType()
{
    const QString path = writeText(QStringLiteral("notes.txt"), "text");
    QStringList suffixes;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        suffixes.append(QString::fromUtf8(format).toLower());

    QVERIFY(!dropFile(path));
    QCOMPARE(noticeText(),
             QStringLiteral("File type txt is not supported. Use only: ")
                 + suffixes.join(QStringLiteral(", ")));
    QVERIFY(noticeText().contains(QLatin1String("png, ")));
    QCOMPARE(currentType(), 0);

    // A suffix carrying place markers is shown as it is.
    QVERIFY(!dropFile(writeText(QStringLiteral("odd.%2"), "text")));
    QVERIFY(noticeText().startsWith(QLatin1String("File type %2 is not supported. Use only: bmp")));
}

void tst_Screenshot::hoverHintLimit()
{
    // An empty area does not report hovering at all.
    hoverArea();
    QCOMPARE(statusMessage(), QString());

    choose(1);
    int hintsShown = 0;
    for (int i = 0; i < 8; ++i) {
        clearStatus();
        hoverArea();
        if (statusMessage() == hoverHint)
            ++hintsShown;
    }
    QCOMPARE(hintsShown, 5);
}

void tst_Screenshot::noHintAfterClick()
{
    showDialog();
    choose(1);
    QVERIFY(zpViewScreenshot(area()));
    QCOMPARE(statusMessage(), showingSoon);
    clearStatus();
    hoverArea();
    QCOMPARE(statusMessage(), QString());
    m_dialog->hide();
}

void tst_Screenshot::clickOpensViewer()
{
    showDialog();
    choose(1);
    QVERIFY(zpViewScreenshot(area()));
    QCOMPARE(statusMessage(), showingSoon);
    QVERIFY(zpViewScreenshot(area()));

    QCOMPARE(m_viewer.opened.size(), 2);
    const QString first = m_viewer.opened.at(0).url.toLocalFile();
    const QString second = m_viewer.opened.at(1).url.toLocalFile();
    const QRegularExpression name(QStringLiteral("^%1/ZP_tmp_screenshot_(\\d+)_%2\\.jpg$")
                                      .arg(QRegularExpression::escape(m_tempDir.path()), today()));
    const QRegularExpressionMatch firstMatch = name.match(first);
    const QRegularExpressionMatch secondMatch = name.match(second);
    QVERIFY2(firstMatch.hasMatch(), qPrintable(first));
    QVERIFY2(secondMatch.hasMatch(), qPrintable(second));
    // Each click writes a copy of its own.
    QCOMPARE(secondMatch.captured(1).toInt(), firstMatch.captured(1).toInt() + 1);
    for (const ViewerStandIn::Opened &opened : qAsConst(m_viewer.opened)) {
        QVERIFY(opened.existed);
        QCOMPARE(opened.format, QByteArray("jpeg"));
        QCOMPARE(opened.size, QSize(1920, 1080));
        QVERIFY(ownerOnly(opened.url.toLocalFile()));
    }

    // The user's own picture is shown from where it lies.
    const QString ownPicture = writeImage(QStringLiteral("mine.png"), QSize(200, 100), "PNG");
    QVERIFY(dropFile(ownPicture));
    QVERIFY(zpViewScreenshot(area()));
    QCOMPARE(m_viewer.opened.size(), 3);
    QCOMPARE(m_viewer.opened.at(2).url, QUrl::fromLocalFile(ownPicture));
    QCOMPARE(statusMessage(), showingSoon);

    // The viewer's copies go away after ten seconds, also when the dialog is gone by then;
    // the user's own file stays.
    m_dialog.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(first) && !QFileInfo::exists(second), 15000);
    QVERIFY(QFileInfo::exists(ownPicture));
}

void tst_Screenshot::clickWithNothingToShow()
{
    // With no picture to show, the click chooses one: the file chooser opens, and closing it
    // leaves everything as it was.
    showDialog();
    QStringList opened;
    QTimer watch;
    connect(&watch, &QTimer::timeout, m_dialog.get(), [&opened] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QLatin1String("screenshotFileChooser")) {
            opened.append(modal->objectName());
            static_cast<QDialog *>(modal)->reject();
        }
    });
    watch.start(20);
    for (int type : {0, 2}) {
        choose(type);
        opened.clear();
        QTest::mouseClick(area(), Qt::LeftButton);
        QCOMPARE(opened, QStringList{QStringLiteral("screenshotFileChooser")});
        QCOMPARE(currentType(), type);
        QVERIFY(area()->toolTip().startsWith(QLatin1String("Click to choose a picture file")));
    }

    // A picture to show opens the cover editor, and from there the viewer, not the chooser.
    choose(1);
    opened.clear();
    QVERIFY(zpViewScreenshot(area()));
    QVERIFY(opened.isEmpty());
    QCOMPARE(m_viewer.opened.size(), 1);
    QVERIFY(area()->toolTip().startsWith(QLatin1String("Click to black out parts")));
    m_dialog->hide();
}

// The temporary folder may be shared: a link planted under the next name must not make the
// program write the screen's picture into a file of someone else's choosing.
void tst_Screenshot::viewerCopyNeverWrittenThroughLink()
{
    const QString victim = writeText(QStringLiteral("victim.txt"), "precious");
    const QString planted = CzpOnlineSupportDialog::uniqueTempFilePath(
        QStringLiteral("ZP_tmp_screenshot"), QStringLiteral("jpg"));
    QVERIFY(QFile::link(victim, planted));

    showDialog();
    choose(1);
    QVERIFY(zpViewScreenshot(area()));

    QCOMPARE(m_viewer.opened.size(), 1);
    const QString written = m_viewer.opened.first().url.toLocalFile();
    QVERIFY(written != planted);
    QCOMPARE(m_viewer.opened.first().format, QByteArray("jpeg"));
    QVERIFY(ownerOnly(written));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::ReadOnly));
    QCOMPARE(victimFile.readAll(), QByteArray("precious"));
    m_dialog->hide();
}

void tst_Screenshot::languageChangeKeepsDroppedPicture()
{
    QVERIFY(dropFile(writeImage(QStringLiteral("kept.png"), QSize(300, 100), "PNG")));
    QCOMPARE(currentType(), 2);

    auto *languages = m_dialog->findChild<QComboBox *>(QStringLiteral("languageComboBox"));
    languages->setCurrentIndex(1);
    languages->setCurrentIndex(0);

    // The same entries, the same choice, the same picture shown.
    QCOMPARE(comboBox()->count(), 3);
    QCOMPARE(currentType(), 2);
    QCOMPARE(area()->iconSize(), QSize(192, 64));
    QVERIFY(!area()->icon().isNull());
}

void tst_Screenshot::screenshotFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dropFirst");
    QTest::addColumn<QSize>("pictureSize"); // empty: no file

    QTest::addRow("without screenshot") << 0 << true << QSize();
    QTest::addRow("application screenshot") << 1 << false << QSize(1920, 1080);
    QTest::addRow("own screenshot") << 2 << true << QSize(250, 125);
    QTest::addRow("own screenshot not dropped") << 2 << false << QSize();
}

void tst_Screenshot::screenshotFile()
{
    QFETCH(int, type);
    QFETCH(bool, dropFirst);
    QFETCH(QSize, pictureSize);

    QString dropped;
    if (dropFirst) {
        dropped = writeImage(QStringLiteral("own.png"), QSize(250, 125), "PNG");
        QVERIFY(dropFile(dropped));
    }
    choose(type);

    QElapsedTimer timer;
    timer.start();
    const SzpFileGroup group = m_dialog->collectScreenshotFile(QStringLiteral("ZP9/"));
    const qint64 elapsed = timer.elapsed();

    if (pictureSize.isEmpty()) {
        QCOMPARE(group.prefix, QString());
        QCOMPARE(group.folder, QString());
        QVERIFY(group.files.isEmpty());
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
        return;
    }

    QCOMPARE(group.prefix, QStringLiteral("ZP9/"));
    QCOMPARE(group.folder, QStringLiteral("Screenshot"));
    QCOMPARE(group.files.size(), 1);
    const QString path = group.files.first().filePath();
    QCOMPARE(QFileInfo(path).absolutePath(), m_tempDir.path());
    QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("ZP_tmp_screenshot_")));
    QVERIFY(path != dropped);
    // An own picture travels re-encoded, never as the dropped file itself.
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), pictureSize);
    QVERIFY(ownerOnly(path));
    QVERIFY2(elapsed >= 2000, qPrintable(QString::number(elapsed)));
    QVERIFY(QFile::remove(path));
}

// A picture alone on the clipboard, pasted anywhere in the form, ends like a dropped file:
// stored as an owner-only PNG in the working folder, "Own Screenshot" chosen, and in the
// archive as the screenshot.
void tst_Screenshot::pastedPicture_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("taken");

    QTest::addRow("screenshot area") << "screenshotArea" << true;
    QTest::addRow("screenshot choice") << "screenshotComboBox" << true;
    QTest::addRow("language choice") << "languageComboBox" << true;
    QTest::addRow("send button") << "sendRequestButton" << true;
    // A text field takes no picture: people paste where the cursor is.
    QTest::addRow("e-mail field") << "emailLineEdit" << true;
    QTest::addRow("description") << "textEdit" << true;
}

void tst_Screenshot::pastedPicture()
{
    QFETCH(QString, focus);
    QFETCH(bool, taken);

    showDialog();
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(picture);
    QWidget *target = m_dialog->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

    const QString folder = m_tempDir.filePath(QStringLiteral("Halvern Rarodav"));
    const QStringList pasted
        = QDir(folder).entryList({QStringLiteral("ZP_pasted_screenshot_*.png")}, QDir::Files);
    if (!taken) {
        QCOMPARE(currentType(), 0);
        QVERIFY(pasted.isEmpty());
        return;
    }
    QCOMPARE(pasted.size(), 1);
    const QString path = folder + QLatin1Char('/') + pasted.constFirst();
    QVERIFY(ownerOnly(path));
    QCOMPARE(QImage(path).size(), picture.size());
    QCOMPARE(currentType(), 2);
    QVERIFY(!area()->icon().isNull());
    QCOMPARE(statusMessage(), QStringLiteral("Own screenshot image pasted"));
    // A text field keeps its text.
    if (const auto *line = qobject_cast<QLineEdit *>(target))
        QCOMPARE(line->text(), QString());
    if (const auto *text = qobject_cast<QTextEdit *>(target))
        QCOMPARE(text->toPlainText(), QString());

    const SzpFileGroup screenshot = m_dialog->collectSupportFiles().constLast();
    QCOMPARE(screenshot.folder, QStringLiteral("Screenshot"));
    QCOMPARE(screenshot.files.size(), 1);
    QCOMPARE(QImageReader(screenshot.files.constFirst().filePath()).size(), picture.size());
    QVERIFY(QFile::remove(screenshot.files.constFirst().filePath()));
    QVERIFY(QFile::remove(path));
}

void tst_Screenshot::pasteWithoutPicture()
{
    showDialog();
    area()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), area());

    QGuiApplication::clipboard()->setText(QStringLiteral("just words"));
    QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(statusMessage(), QStringLiteral("The clipboard holds no image."));
    QCOMPARE(currentType(), 0);

    // A file copied in a file manager arrives as its address and is taken from where it lies.
    const QString file = writeImage(QStringLiteral("copied.png"), QSize(300, 100), "PNG");
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file)});
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(currentType(), 2);
    QCOMPARE(area()->iconSize(), QSize(192, 64));
    QVERIFY(zpViewScreenshot(area()));
    QCOMPARE(m_viewer.opened.size(), 1);
    QCOMPARE(m_viewer.opened.constFirst().url, QUrl::fromLocalFile(file));
}

// Every paste is taken, however many come in one run, and only the picture in use keeps a
// file in the working folder.
void tst_Screenshot::manyPastes()
{
    showDialog();
    area()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), area());
    const QString folder = QDir::fromNativeSeparators(zpWorkingFolder());
    for (int i = 0; i < 120; ++i) {
        QImage image(30 + i, 20, QImage::Format_RGB32);
        image.fill(QColor(i, 100, 200));
        QGuiApplication::clipboard()->setImage(image);
        clearStatus();
        QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(statusMessage(), QStringLiteral("Own screenshot image pasted"));
        QCOMPARE(area()->iconSize(), QSize(64 * (30 + i) / 20, 64));
        QCOMPARE(
            QDir(folder).entryList({QStringLiteral("ZP_pasted_screenshot_*")}, QDir::Files).size(),
            1);
    }
    m_dialog->hide();
}

// Return, Enter or Space on the empty area opens a chooser of image files; a chosen file ends
// like a drop. With a picture shown, Space opens the cover editor as a click does.
void tst_Screenshot::keyboardChooser()
{
    showDialog();
    const QString file = writeImage(QStringLiteral("chosen.png"), QSize(256, 128), "PNG");
    area()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), area());

    QStringList filters;
    QTimer::singleShot(0, this, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        QCOMPARE(chooser->objectName(), QStringLiteral("screenshotFileChooser"));
        filters = chooser->nameFilters();
        chooser->selectFile(file);
        static_cast<QDialog *>(chooser)->accept();
    });
    QTest::keyClick(area(), Qt::Key_Space);
    QCOMPARE(filters.size(), 1);
    QVERIFY2(filters.constFirst().contains(QStringLiteral("*.png"))
                 && filters.constFirst().contains(QStringLiteral("*.jpeg")),
             qPrintable(filters.constFirst()));
    QCOMPARE(currentType(), 2);
    QCOMPARE(area()->iconSize(), QSize(128, 64));
    QCOMPARE(statusMessage(), QStringLiteral("Own screenshot image file dropped"));

    QVERIFY(zpViewScreenshot(area(), Qt::Key_Space));
    QCOMPARE(m_viewer.opened.size(), 1);
    QCOMPARE(m_viewer.opened.constFirst().url, QUrl::fromLocalFile(file));
}

// A name that leads to something other than a regular file is refused at once: reading a
// named pipe would freeze the dialog with the typed report in it.
void tst_Screenshot::specialFilesRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("named pipe") << "pipe";
    QTest::addRow("socket") << "socket";
    QTest::addRow("device behind a link") << "device";
}

void tst_Screenshot::specialFilesRefused()
{
#ifndef Q_OS_UNIX
    QSKIP("pipes, sockets and devices by name are Unix matters");
#else
    QFETCH(QString, kind);
    const QString path = m_filesDir.filePath(kind + QStringLiteral(".png"));
    QLocalServer server;
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("socket"))
        QVERIFY(server.listen(path));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    QVERIFY(dropFile(writeImage(QStringLiteral("good.png"), QSize(200, 100), "PNG")));
    QCOMPARE(currentType(), 2);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(dropFile(path));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(noticeText(), QStringLiteral("Could not read dropped image file"));
    // The earlier picture stays chosen and shown.
    QCOMPARE(currentType(), 2);
    QCOMPARE(area()->iconSize(), QSize(128, 64));
    QFile::remove(path);
#endif
}

// Real pictures beyond the toolkit's default limit are taken; a file that claims a size no
// screenshot has is refused as too large before anything is decoded.
void tst_Screenshot::largePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("taken");

    QTest::addRow("8K screenshot") << "8k.png" << QSize(7680, 4320) << true;
    QTest::addRow("claims 30000 x 30000") << "bomb.ppm" << QSize(30000, 30000) << false;
}

void tst_Screenshot::largePictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, taken);

    QString path;
    if (taken) {
        path = writeImage(name, size, "PNG");
    } else {
        // A valid header and almost no pixels: decoding it would allocate 3.4 GB.
        path = writeText(
            name,
            QStringLiteral("P6\n%1 %2\n255\n").arg(size.width()).arg(size.height()).toLatin1()
                + QByteArray(16, '\0'));
    }
    QCOMPARE(QImageReader(path).size(), size);

    QVERIFY(dropFile(path));
    if (taken) {
        QCOMPARE(currentType(), 2);
        QCOMPARE(statusMessage(), QStringLiteral("Own screenshot image file dropped"));
        QCOMPARE(area()->iconSize(), QSize(64 * size.width() / size.height(), 64));
    } else {
        QCOMPARE(currentType(), 0);
        QCOMPARE(noticeText(),
                 QStringLiteral("The image is too large to attach. Please use a smaller image."));
    }
}

// The viewer's copy is removed when the program ends, even before its ten seconds are up.
void tst_Screenshot::viewerCopyGoneWhenProgramEnds()
{
    const QJsonObject result = zpscreenprobe::run(
        QStringLiteral("viewerCopy"),
        QJsonArray{zpscreenprobe::screen(QStringLiteral("main"), 0, 0, 640, 480, 1.0)});
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));
    const QJsonArray copies = result.value(QStringLiteral("copies")).toArray();
    QCOMPARE(copies.size(), 1);
    QVERIFY(!QFileInfo::exists(m_tempDir.filePath(copies.at(0).toString())));
}

// The archive's copy of the screen is removed by the send; a file that takes its name later
// (another instance's viewer copy) is not this program's to remove when it ends.
void tst_Screenshot::archiveCopyNameFreedAfterSend()
{
    const QJsonObject result = zpscreenprobe::run(
        QStringLiteral("archiveCopy"),
        QJsonArray{zpscreenprobe::screen(QStringLiteral("main"), 0, 0, 640, 480, 1.0)});
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));
    const QString other = result.value(QStringLiteral("other")).toString();
    QVERIFY2(other.startsWith(m_tempDir.path()), qPrintable(other));
    QVERIFY2(QFileInfo::exists(other), qPrintable(other));
    QFile::remove(other);
}

// Copies of the screen that a killed run left behind are removed at the next start; fresh
// ones (another running instance's) and other files stay.
void tst_Screenshot::leftCopiesRemovedAtStart()
{
    m_dialog.reset();
    const QString working = m_tempDir.filePath(QStringLiteral("Halvern Rarodav"));
    QVERIFY(QDir().mkpath(working));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const auto place = [](const QString &path, const QDateTime &time) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // Written out first: a write still buffered would set the time anew on closing.
        if (file.write("x") != 1 || !file.flush())
            return false;
        return !time.isValid() || file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    const QString staleViewer
        = m_tempDir.filePath(QStringLiteral("ZP_tmp_screenshot_7_2026-01-02.jpg"));
    const QString stalePaste = working + QStringLiteral("/ZP_pasted_screenshot_0_2026-01-02.png");
    const QString freshViewer
        = m_tempDir.filePath(QStringLiteral("ZP_tmp_screenshot_8_2026-01-02.jpg"));
    const QString otherFile = m_tempDir.filePath(QStringLiteral("holiday.jpg"));
    QVERIFY(place(staleViewer, old));
    QVERIFY(place(stalePaste, old));
    QVERIFY(place(freshViewer, QDateTime()));
    QVERIFY(place(otherFile, old));

    m_dialog = std::make_unique<CzpOnlineSupportDialog>();
    QVERIFY(!QFileInfo::exists(staleViewer));
    QVERIFY(!QFileInfo::exists(stalePaste));
    QVERIFY(QFileInfo::exists(freshViewer));
    QVERIFY(QFileInfo::exists(otherFile));
    QFile::remove(freshViewer);
    QFile::remove(otherFile);
}

// Child side: a viewer copy written, then the program ends before its ten seconds are up.
static int runViewerCopyProbe()
{
    CzpApplicationSetup::setupQApp();
    ViewerStandIn viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    CzpOnlineSupportDialog dialog;
    auto *comboBox = dialog.findChild<QComboBox *>(QStringLiteral("screenshotComboBox"));
    comboBox->setCurrentIndex(comboBox->findData(1));
    const auto copies = [] {
        return QDir(QDir::tempPath())
            .entryList({QStringLiteral("ZP_tmp_screenshot_*.jpg")}, QDir::Files);
    };
    const QStringList before = copies();
    if (!zpViewScreenshot(
            dialog.findChild<CzpDroppableIconArea *>(QStringLiteral("screenshotArea")))) {
        zpscreenprobe::printResult(
            QJsonObject{{QStringLiteral("probeError"), QStringLiteral("no cover editor opened")}});
        return 0;
    }
    QStringList made = copies();
    for (const QString &name : before)
        made.removeAll(name);
    zpscreenprobe::printResult(
        QJsonObject{{QStringLiteral("copies"), QJsonArray::fromStringList(made)}});
    return 0;
}

// Child side: an archive built with the application screenshot, whose copy the archive
// writer removes; then another program writes a file of that name, and this one ends.
static int runArchiveCopyProbe()
{
    CzpApplicationSetup::setupQApp();
    CzpOnlineSupportDialog dialog;
    auto *comboBox = dialog.findChild<QComboBox *>(QStringLiteral("screenshotComboBox"));
    comboBox->setCurrentIndex(comboBox->findData(1));
    const QString copy = CzpOnlineSupportDialog::uniqueTempFilePath(
        QStringLiteral("ZP_tmp_screenshot"), QStringLiteral("jpg"));
    const QString archive = dialog.buildSupportArchive();
    QJsonObject result{{QStringLiteral("archive"), archive}};
    if (QFileInfo::exists(copy)) {
        result.insert(QStringLiteral("probeError"), QStringLiteral("the copy was not removed"));
    } else {
        QFile other(copy);
        other.open(QIODevice::WriteOnly);
        other.write("another instance's viewer copy");
        result.insert(QStringLiteral("other"), copy);
    }
    zpscreenprobe::printResult(result);
    return 0;
}

int main(int argc, char *argv[])
{
    // The program's own screen set-up; a child asked for a probe brings its own.
    QTemporaryDir configDir;
    if (!zpscreenprobe::useOneScreen(configDir, 1920, 1080))
        return 1;

    QApplication application(argc, argv);
    if (zpscreenprobe::requestedProbe() == QLatin1String("noGrab"))
        return runNoGrabProbe();
    if (zpscreenprobe::requestedProbe() == QLatin1String("viewerCopy"))
        return runViewerCopyProbe();
    if (zpscreenprobe::requestedProbe() == QLatin1String("archiveCopy"))
        return runArchiveCopyProbe();

    tst_Screenshot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenshot.moc"
