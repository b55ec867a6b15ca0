// "What will be sent?" and "Save request…": the account of the next request against what a
// send really uploads, the view built from it, the place of the two links in the dialog, and a
// saved request filed by the local service's --import against a real send of the same form.

#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "support/czprequestpreviewdialog.h"
#include "support/czpscreenshotcoverdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czpserviceprocess.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpscreenprobe.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "transmit/zpcovers.h"
#include "widgets/czpcovereditor.h"
#include "widgets/czpdroppableiconarea.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <private/qzipreader_p.h>
#include <private/qzipwriter_p.h>
#include <sys/stat.h>

namespace {

// Runs action on the first modal widget of type T, whenever it opens.
template<typename T>
void onceModal(std::function<void(T *)> action)
{
    // The timer is parented to the application so it outlives the caller's scope, and it polls
    // every 20 ms. The caller then clicks whatever opens the modal, and that click blocks in the
    // modal's own event loop. This timer fires inside that loop. Polling has no time limit: if no
    // widget of type T ever becomes the active modal, the timer keeps running.
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        // Any other active modal, or none, is skipped and the next tick tries again. Stopping the
        // timer before the action runs keeps it from firing again while the action is itself
        // blocked. That matters when the action opens a nested modal, as the cover tests do.
        if (auto *widget = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(widget);
        }
    });
    timer->start();
}

// Looks up the push button by object name. It yields nullptr when the dialog has no such child,
// and every caller here dereferences the result directly.
QPushButton *link(const QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Every file below root with its size and time of change: what "writes nothing" is checked
// against.
QMap<QString, QString> filesBelow(const QString &root)
{
    // Each key is an entry's path and each value is "size msecs". Two snapshots compare equal only
    // when no entry appeared, vanished, grew or was touched. Directories count too (AllEntries),
    // so a file created and then removed still changes its folder's time. Hidden and System
    // include the named pipe that writeEditionFiles makes.
    QMap<QString, QString> files;
    QDirIterator it(root,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files.insert(
            info.filePath(),
            QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

// A failing QVERIFY or QCOMPARE here returns from this helper only. The test is marked failed and
// the caller goes on. mkpath creates missing parent folders, so this also rebuilds the edition
// folders after a test removed them.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Yields an empty object both when the file cannot be opened and when its content is not a JSON
// object. A missing request.json therefore compares as {}.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Blocks of solid colour, aligned to the JPEG's blocks, so that the encoding keeps them close.
QImage blockPicture()
{
    // 320 by 192 is 10 by 6 tiles of 32 pixels; 32 is a multiple of the 8 by 8 JPEG block. The
    // index is (x/32 + y/32) % 4, so a tile's right and lower neighbours always take the next
    // colour. For example, pixel (70, 40) gives 2 + 1 = 3, which is qRgb(230, 210, 60).
    QImage image(320, 192, QImage::Format_RGB32);
    const QRgb colours[]
        = {qRgb(200, 40, 40), qRgb(40, 180, 60), qRgb(60, 90, 220), qRgb(230, 210, 60)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[(x / 32 + y / 32) % 4]);
    }
    return image;
}

// The screenshot entry of an archive, decoded.
QImage screenshotOf(const QByteArray &archive)
{
    // The archive is read from memory through a QBuffer. Only the first entry under the screenshot
    // folder is decoded, as JPEG. The result is a null image when there is no such entry or it
    // fails to decode, and callers test isNull.
    QBuffer buffer;
    buffer.setData(archive);
    buffer.open(QIODevice::ReadOnly);
    QZipReader reader(&buffer);
    const QList<QZipReader::FileInfo> infos = reader.fileInfoList();
    for (const QZipReader::FileInfo &info : infos) {
        if (info.filePath.startsWith(QLatin1String("ZP9/Screenshot/")))
            return QImage::fromData(reader.fileData(info.filePath), "JPG");
    }
    return QImage();
}

// Under the cover every channel is at most 16; away from its edges (the JPEG's blocks smear a
// few pixels) the picture is the original within the lossy encoding. Returns an empty string
// or what differs.
QString compareCovered(const QImage &sent, const QImage &original, const QRect &cover, bool covered)
{
    // A size mismatch is reported before any pixel is compared, because pixel() would otherwise
    // read past the smaller image.
    if (sent.size() != original.size())
        return QStringLiteral("size %1x%2").arg(sent.width()).arg(sent.height());
    constexpr int blackLimit = 16;
    constexpr int jpegTolerance = 48;
    // Every pixel under the cover is black, up to its edges; outside the blocks the cover
    // blackens (and the JPEG's ringing just beyond them) the picture is as it was.
    constexpr int edge = 8;
    const QRect inside = cover;
    // Pixels in the band between the cover itself and this widened area are not checked at all.
    // That band is the area zpBurntArea derives from the cover, grown by 8 pixels on each side,
    // where JPEG smearing is allowed. When covered is false, the band plays no part and every
    // block middle is compared.
    const QRect around = zpBurntArea(cover).adjusted(-edge, -edge, edge, edge);
    for (int y = 0; y < sent.height(); ++y) {
        for (int x = 0; x < sent.width(); ++x) {
            const QRgb got = sent.pixel(x, y);
            // QRect::contains includes the edge rows and columns, so the cover's last row and
            // column must be black too.
            if (covered && inside.contains(x, y)) {
                if (qRed(got) > blackLimit || qGreen(got) > blackLimit || qBlue(got) > blackLimit)
                    return QStringLiteral("not black at %1,%2").arg(x).arg(y);
            } else if (!covered || !around.contains(x, y)) {
                const QRgb want = original.pixel(x, y);
                // Block corners lie on colour borders; only the middles of blocks are compared.
                if (x % 32 < 4 || x % 32 > 27 || y % 32 < 4 || y % 32 > 27)
                    continue;
                if (qAbs(qRed(got) - qRed(want)) > jpegTolerance
                    || qAbs(qGreen(got) - qGreen(want)) > jpegTolerance
                    || qAbs(qBlue(got) - qBlue(want)) > jpegTolerance)
                    return QStringLiteral("changed at %1,%2").arg(x).arg(y);
            }
        }
    }
    return QString();
}

// Child side: the view of a request with many entries on the child's screen, and whether its
// Close button is there to be clicked.
int runViewFitProbe()
{
    // Returns -1 unless the requested probe is viewFit, 2 when the view is never exposed, and 0
    // after the result has been printed.
    if (zpscreenprobe::requestedProbe() != QLatin1String("viewFit"))
        return -1;
    CzpApplicationSetup::setupQApp();
    SzpRequestPreview preview;
    preview.url
        = QUrl(QStringLiteral("https://localhost/zp-service/en.html?action=jump&appid=qzc"));
    preview.page = preview.url.adjusted(QUrl::RemoveQuery);
    // Forty lines of problem text and 60 entries of 1000 bytes each make the view taller than the
    // smaller screens in viewFitsTheScreen_data. The parent checks the 60 entries as listRows.
    preview.fields.problem = QStringLiteral("line\n").repeated(40);
    for (int i = 0; i < 60; ++i)
        preview.entries.append({QStringLiteral("ZP9/LogFiles/log%1.txt").arg(i), QString(), 1000});
    CzpRequestPreviewDialog::SzpScreenshot screenshot;
    screenshot.picture = blockPicture();
    // The view is built straight from a hand-made SzpRequestPreview, without a support dialog or a
    // send.
    CzpRequestPreviewDialog view(preview, screenshot, {});
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 2;
    // Pending layout and resize events are handled first, so the geometry read below is the
    // settled one.
    QCoreApplication::processEvents();
    const auto *buttons = view.findChild<QDialogButtonBox *>();
    const QPushButton *close = buttons->button(QDialogButtonBox::Close);
    // The Close button's rectangle is taken in global coordinates, the same space as the screen's
    // available geometry. widgetAt on its centre then tells whether Close is really the widget
    // under that point.
    const QRect closeRect(close->mapToGlobal(QPoint(0, 0)), close->size());
    const auto rect = [](const QRect &r) {
        return QJsonArray{r.x(), r.y(), r.width(), r.height()};
    };
    const auto *list = view.findChild<QTreeWidget *>(QStringLiteral("previewEntryList"));
    // The parent reads exactly these keys: available, frame, close, closeHit and listRows. Each
    // rectangle is an array of x, y, width and height.
    zpscreenprobe::printResult(QJsonObject{
        {QStringLiteral("available"), rect(view.screen()->availableGeometry())},
        {QStringLiteral("frame"), rect(view.frameGeometry())},
        {QStringLiteral("close"), rect(closeRect)},
        {QStringLiteral("closeHit"), QApplication::widgetAt(closeRect.center()) == close},
        {QStringLiteral("listRows"), list->topLevelItemCount()},
    });
    return 0;
}

// Missing array items read as 0, so an absent key yields QRect(0, 0, 0, 0).
QRect rectFrom(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}

} // namespace

// The fixture is inherited privately and supplies the fake home (m_home), the test server
// (m_server), the PKI, openDialog and the sending helpers. The fake home is handed in by the test
// main.
class tst_RequestPreview final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_RequestPreview(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void previewIsWhatIsSent_data();
    void previewIsWhatIsSent();
    void viewOfTheRequest();
    void linksLeaveTheFormInPlace_data();
    void linksLeaveTheFormInPlace();
    void saveRequestFollowsTheForm_data();
    void saveRequestFollowsTheForm();
    void savedRequestImportsAsSent();
    void importRefuses_data();
    void importRefuses();
    void coversLeaveWithThePicture_data();
    void coversLeaveWithThePicture();
    void coverViewFitsThePicture();
    void noFilesSaidFirst();
    void viewFitsTheScreen_data();
    void viewFitsTheScreen();
    void inTheChosenLanguage();

private:
    QString dropPicture(CzpOnlineSupportDialog *dialog, const QImage &image);
    void writeEditionFiles();
    QString dropPicture(CzpOnlineSupportDialog *dialog);
    QString saveThroughTheLink(CzpOnlineSupportDialog *dialog);
};

// The PKI is created once for all test functions. Each test builds its own server in init.
void tst_RequestPreview::initTestCase()
{
    createPki();
}

// Runs before every row. Each row gets a fresh server and freshly written edition files, so a row
// that deleted them (noFilesSaidFirst) leaves nothing missing for the next.
void tst_RequestPreview::init()
{
    startServer();
    writeEditionFiles();
}

void tst_RequestPreview::cleanup()
{
    closeDialogAndServer();
    // A row in German leaves the next test in English again.
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
}

// Both editions, with what the archive leaves out: a folder whose name matches the log
// pattern, a named pipe among the preferences, and a file of another kind.
void tst_RequestPreview::writeEditionFiles()
{
    // These are the two edition folders below the fake home's data folder. b.txt at 3000 bytes and
    // scan.xml.bak at 5000 bytes give the sizes that inTheChosenLanguage expects.
    // PrevLogFiles/old.txt is a directory whose name looks like a log.
    const QString standard = m_home + QStringLiteral("/data/Halvern Rarodav/Zephane 9");
    const QString vivid = m_home + QStringLiteral("/data/Halvern Rarodav/Zephane 9 Vivid");
    writeFile(standard + QStringLiteral("/LogFile.txt"), "current log\n");
    writeFile(standard + QStringLiteral("/PrevLogFiles/b.txt"), QByteArray(3000, 'b'));
    writeFile(standard + QStringLiteral("/PrevLogFiles/A.txt"), "older log\n");
    QVERIFY(QDir().mkpath(standard + QStringLiteral("/PrevLogFiles/old.txt")));
    writeFile(standard + QStringLiteral("/Prefs/view.xml"), QByteArray(40, 'x'));
    writeFile(standard + QStringLiteral("/Prefs/notes.txt"), "not a preference");
    writeFile(vivid + QStringLiteral("/Prefs/scan.xml.bak"), QByteArray(5000, 's'));
    const QString pipe = vivid + QStringLiteral("/Prefs/pipe.xml");
    // init runs before every row and the pipe survives from the previous one. mkfifo fails with
    // EEXIST on an existing path, so the old pipe is removed first.
    QFile::remove(pipe);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
}

QString tst_RequestPreview::dropPicture(CzpOnlineSupportDialog *dialog)
{
    // A plain 320 by 200 picture for tests that need only that some screenshot is attached.
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return dropPicture(dialog, image);
}

QString tst_RequestPreview::dropPicture(CzpOnlineSupportDialog *dialog, const QImage &image)
{
    // The file is always saved to the same path in Pictures, overwriting any earlier one. Its
    // name, scanner.png, is the one the cover view's sentence quotes. The return value is empty
    // only when the image cannot be saved, and every caller checks for that.
    const QString path = m_home + QStringLiteral("/Pictures/scanner.png");
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path))
        return QString();
    dialog->findChild<CzpDroppableIconArea *>(QStringLiteral("screenshotArea"))->offerFile(path);
    return path;
}

void tst_RequestPreview::previewIsWhatIsSent_data()
{
    // Language index 1 is the German row, as the row name says. The picture column decides whether
    // a screenshot entry is expected last.
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("language");
    QTest::addRow("without screenshot, English") << false << 0;
    QTest::addRow("own screenshot, German") << true << 1;
}

// The account lists the entries the receiver gets, in its order, with the sizes it gets, and
// the texts as they arrive; making it and showing it write nothing and take no two seconds.
void tst_RequestPreview::previewIsWhatIsSent()
{
    QFETCH(bool, picture);
    QFETCH(int, language);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    if (language > 0) {
        dialog->findChild<QComboBox *>(QStringLiteral("languageComboBox"))
            ->setCurrentIndex(language);
        // Switching the language combo posts LanguageChange events. Delivering them now
        // retranslates the dialog before it is described. Ticket and subject are then set again
        // from a default SzpTypedForm.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const SzpTypedForm form;
        dialog->findChild<QLineEdit *>(QStringLiteral("ticketNumberLineEdit"))
            ->setText(form.ticket);
        dialog->findChild<QLineEdit *>(QStringLiteral("subjectLineEdit"))->setText(form.subject);
    }
    if (picture)
        QVERIFY(!dropPicture(dialog).isEmpty());

    // The snapshot is taken before both describing and showing the view, and it is compared after
    // the view is closed. This checks that neither step writes into the home.
    const QMap<QString, QString> before = filesBelow(m_home);
    QElapsedTimer clock;
    clock.start();
    const SzpRequestPreview preview = dialog->describeRequest();
    // The screenshot of a send waits two seconds; the account must not.
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    // The handler must be in place before the click, because click() blocks in the view's exec()
    // until reject() ends it.
    onceModal<CzpRequestPreviewDialog>([](CzpRequestPreviewDialog *view) { view->reject(); });
    link(dialog, "previewRequestButton")->click();
    QCOMPARE(filesBelow(m_home), before);

    // The answerer collects the message box that reports the outcome. One box and an accepted
    // dialog mean the send finished.
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    const SzpReceivedRequest request = m_server->requests().constFirst();
    const QJsonObject parsed = zpParseMultipart(request.header("Content-Type"), request.body);
    const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
    // The parts are in this order: e-mail, ticket, subject and problem at 0 to 3, then the archive
    // at 5. Part 4 is not checked here.
    QCOMPARE(parts.size(), 6);
    // zpParseMultipart unpacks the archive part into name and base64 data pairs. The decoded
    // lengths are the uncompressed entry sizes that the account must report.
    const QJsonArray received = parts.at(5).toObject().value(QStringLiteral("zip")).toArray();
    QList<QPair<QString, qint64>> sent;
    for (const QJsonValue &entry : received) {
        const QJsonObject object = entry.toObject();
        sent.append(
            {object.value(QStringLiteral("name")).toString(),
             QByteArray::fromBase64(object.value(QStringLiteral("data")).toString().toLatin1())
                 .size()});
    }
    QList<QPair<QString, qint64>> told;
    for (const SzpArchiveEntry &entry : preview.entries)
        told.append({entry.name, entry.size});
    // The QPair lists compare entry by entry, so both order and sizes must match.
    QCOMPARE(told, sent);
    // Without a picture there are five entries. A dropped picture adds a sixth, and it must be the
    // last one.
    QCOMPARE(told.size(), picture ? 6 : 5);
    QCOMPARE(told.constLast().first.startsWith(QStringLiteral("ZP9/Screenshot/")), picture);

    const QString target = QString::fromLatin1(request.target);
    // The page is the scheme and host plus the target up to its '?'. If the target had no query,
    // indexOf would return -1 and left(-1) would keep the whole target.
    const QString page = QStringLiteral("https://%1%2")
                             .arg(m_server->hostAndPort(), target.left(target.indexOf(u'?')));
    QCOMPARE(preview.page.toString(), page);
    QCOMPARE(preview.page.path(),
             language ? QStringLiteral("/zp-service/de.html")
                      : QStringLiteral("/zp-service/en.html"));
    QCOMPARE(preview.fields.email.toUtf8(), zpPartBody(parts.at(0).toObject()));
    QCOMPARE(preview.fields.ticket.toUtf8(), zpPartBody(parts.at(1).toObject()));
    QCOMPARE(preview.fields.subject.toUtf8(), zpPartBody(parts.at(2).toObject()));
    QCOMPARE(preview.fields.problem.toUtf8(), zpPartBody(parts.at(3).toObject()));
    // The trailing '&' requires the percent-encoded name to be followed by another parameter
    // rather than end the query.
    QVERIFY(target.contains(QStringLiteral("&name=")
                            + QString::fromLatin1(QUrl::toPercentEncoding(preview.name))
                            + QStringLiteral("&")));

    // The whole address as requested, and its values as the service reads them.
    QCOMPARE(preview.url.toEncoded(),
             "https://" + m_server->hostAndPort().toLatin1() + request.target);
    const QList<QPair<QString, QString>> values = preview.queryValues();
    // The account's decoded values must equal the target's values fully decoded by QUrlQuery, in
    // the same order.
    QCOMPARE(values, QUrlQuery(QUrl::fromEncoded(request.target)).queryItems(QUrl::FullyDecoded));
    QStringList keys;
    for (const auto &value : values)
        keys.append(value.first);
    for (const char *key : {"os", "version", "email", "name", "appid"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    QVERIFY(values.contains({QStringLiteral("name"), preview.name}));

    // What is uploaded: the body as it arrived, within the randomness of the boundary; and the
    // archive's compressed size as the receiver got it.
    const qint64 upload = preview.uploadSize();
    const qint64 body = request.body.size();
    QVERIFY2(qAbs(upload - body) <= 64,
             qPrintable(QStringLiteral("%1 told, %2 received").arg(upload).arg(body)));
    // archiveSize is the packed archive as it travels, so it must equal the raw bytes of part 5.
    // It may exceed the unpacked total only by up to 2000 bytes of zip overhead.
    QCOMPARE(preview.archiveSize, zpPartBody(parts.at(5).toObject()).size());
    QVERIFY(preview.archiveSize < preview.totalSize() + 2000);
}

// The view lists what the account holds, opens on the keyboard from the status line's link,
// and offers the folder of a real file only.
void tst_RequestPreview::viewOfTheRequest()
{
    // Shows the view through the keyboard and reads every widget while it is open.
    CzpOnlineSupportDialog *dialog = openDialog();
    QVERIFY(!dropPicture(dialog).isEmpty());
    // The dialog must be the active window, or the key events sent to the link below would not
    // reach it.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const SzpRequestPreview preview = dialog->describeRequest();

    QPushButton *previewLink = link(dialog, "previewRequestButton");
    // The link's accessible name and tab focus are what let a keyboard or screen-reader user reach
    // it.
    QCOMPARE(previewLink->accessibleName(), QStringLiteral("What will be sent?"));
    QVERIFY(previewLink->focusPolicy() & Qt::TabFocus);

    QStringList listed;
    QString total;
    QList<bool> folderOffered;
    QString firstFolder;
    bool thumbnail = false;
    QString shownProblem;
    QString address;
    bool addressWraps = false;
    bool addressSelectable = false;
    QString formParts;
    QString queryValues;
    // Everything is read inside the handler, because the view exists only during its exec(). The
    // reference captures stay valid, since the key click below does not return until the view
    // closes.
    onceModal<CzpRequestPreviewDialog>([&](CzpRequestPreviewDialog *view) {
        auto *list = view->findChild<QTreeWidget *>(QStringLiteral("previewEntryList"));
        auto *open = view->findChild<QPushButton *>(QStringLiteral("openFolderButton"));
        // Each row is made current in turn, and the folder button's state is recorded for that
        // row. The first row's folder is kept so it can be compared with the log folder.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            listed.append(list->topLevelItem(i)->text(0));
            list->setCurrentItem(list->topLevelItem(i));
            folderOffered.append(open->isEnabled());
            if (i == 0)
                firstFolder = view->selectedFolder();
        }
        total = view->findChild<QLabel *>(QStringLiteral("previewTotal"))->text();
        const auto *picture
            = view->findChild<QAbstractButton *>(QStringLiteral("previewThumbnail"));
        thumbnail = !picture->icon().isNull() && picture->isEnabled();
        const auto *addressView
            = view->findChild<QPlainTextEdit *>(QStringLiteral("previewAddress"));
        address = addressView->toPlainText();
        addressWraps = addressView->lineWrapMode() == QPlainTextEdit::WidgetWidth
                       && addressView->wordWrapMode() == QTextOption::WrapAnywhere;
        addressSelectable = addressView->textInteractionFlags() & Qt::TextSelectableByKeyboard;
        formParts
            = view->findChild<QPlainTextEdit *>(QStringLiteral("previewFormParts"))->toPlainText();
        queryValues = view->findChild<QPlainTextEdit *>(QStringLiteral("previewQueryValues"))
                          ->toPlainText();
        shownProblem
            = view->findChild<QPlainTextEdit *>(QStringLiteral("previewProblem"))->toPlainText();
        // Escape rejects the view and ends its exec(), which lets keyClick return.
        QTest::keyClick(view, Qt::Key_Escape);
    });
    // A tab focus reason makes the link the keyboard focus. Space then activates it like a button
    // press.
    previewLink->setFocus(Qt::TabFocusReason);
    QTest::keyClick(previewLink, Qt::Key_Space);
    // The support dialog itself is application-modal; the view must be gone.
    QTRY_VERIFY(!qobject_cast<CzpRequestPreviewDialog *>(QApplication::activeModalWidget()));

    QStringList expected;
    for (const SzpArchiveEntry &entry : preview.entries)
        expected.append(entry.name);
    QCOMPARE(listed, expected);
    QCOMPARE(folderOffered.size(), expected.size());
    QVERIFY(!folderOffered.constLast()); // the screenshot's file exists only while sending
    folderOffered.removeLast();
    QVERIFY(!folderOffered.contains(false));
    // The first listed entry comes from the standard edition's PrevLogFiles folder, so the list
    // starts with the previous logs.
    QCOMPARE(firstFolder, m_home + QStringLiteral("/data/Halvern Rarodav/Zephane 9/PrevLogFiles"));
    QVERIFY2(total.startsWith(QStringLiteral("%1 entries, ").arg(expected.size())),
             qPrintable(total));
    QVERIFY(thumbnail);
    QCOMPARE(shownProblem, SzpTypedForm().problem);
    // The address whole, wrapped where the view is narrower, and selectable.
    QCOMPARE(address, QString::fromUtf8(preview.url.toEncoded()));
    QVERIFY(addressWraps);
    QVERIFY(addressSelectable);
    // Every part of the body with its size: a text as it travels (UTF-8), the archive packed.
    const QLocale c = QLocale::c();
    const QStringList partLines = formParts.split(QLatin1Char('\n'));
    // There is one line per multipart part, six in all, matching the six parts of a send.
    QCOMPARE(partLines.size(), 6);
    QVERIFY2(partLines.contains(
                 QStringLiteral("email, ")
                 + c.formattedDataSize(QByteArrayLiteral("j.mueller@example.com").size())),
             qPrintable(formParts));
    QVERIFY2(partLines.contains(QStringLiteral("problem, ")
                                + c.formattedDataSize(SzpTypedForm().problem.toUtf8().size())),
             qPrintable(formParts));
    for (const QString &line : partLines)
        QVERIFY2(line.endsWith(QLatin1String(" bytes")) || line.endsWith(QLatin1String("KiB"))
                     || line.endsWith(QLatin1String("MiB")),
                 qPrintable(line));
    // The first line names the language page. Every other line is "key = value", with values shown
    // decoded, as the umlauts in the name line show.
    const QStringList lines = queryValues.split(QLatin1Char('\n'));
    QCOMPARE(lines.constFirst(), QStringLiteral("Language page: /zp-service/en.html"));
    QVERIFY(lines.contains(QStringLiteral("appid = qzc")));
    QVERIFY(lines.contains(QStringLiteral("email = j.mueller@example.com")));
    QVERIFY(lines.contains(QStringLiteral("name = J\u00fcrgen M\u00fcller")));
    QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(QLatin1String("os = ")) && line.size() > 5;
    }));
    // The total line must name the predicted upload size in the same formatting.
    QVERIFY2(total.contains(QLocale::c().formattedDataSize(preview.uploadSize())),
             qPrintable(total));
}

void tst_RequestPreview::linksLeaveTheFormInPlace_data()
{
    // The size the dialog opens at and its minimum size, where the room is tightest.
    QTest::addColumn<QSize>("size");
    QTest::addRow("opening size") << QSize(550, 728);
    QTest::addRow("minimum size") << QSize(500, 600);
}

// Every widget of the form keeps its place and size whether the links are there or not.
void tst_RequestPreview::linksLeaveTheFormInPlace()
{
    QFETCH(QSize, size);
    CzpOnlineSupportDialog *dialog = openDialog(SzpTypedForm());
    dialog->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QWidget *links = dialog->findChild<QWidget *>(QStringLiteral("requestLinksWidget"));
    QVERIFY(links->isVisible());

    // Collects every named widget of the dialog's own window with its rectangle in dialog
    // coordinates. It leaves out Qt's internal qt_ children, the status bar, the links widget and
    // everything inside it. Those are the widgets allowed to move.
    const auto geometries = [dialog] {
        QMap<QString, QRect> map;
        const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            const QString name = widget->objectName();
            // The status line itself may take the room the links leave.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
                || name == QLatin1String("statusBar") || widget->window() != dialog
                || dialog->findChild<QWidget *>(QStringLiteral("requestLinksWidget"))
                       ->isAncestorOf(widget)
                || name == QLatin1String("requestLinksWidget"))
                continue;
            map.insert(name, QRect(widget->mapTo(dialog, QPoint()), widget->size()));
        }
        return map;
    };
    QCoreApplication::processEvents();
    const QMap<QString, QRect> withLinks = geometries();
    // Hiding the links posts a layout request. Sending it and processing events lets the layout
    // settle before the second measurement.
    links->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const QMap<QString, QRect> withoutLinks = geometries();
    links->show();
    // These two checks make sure the maps actually hold form widgets, so an empty map cannot make
    // the comparison pass.
    QVERIFY(withLinks.contains(QStringLiteral("textEdit")));
    QVERIFY(withLinks.contains(QStringLiteral("sendRequestButton")));
    QCOMPARE(withLinks, withoutLinks);

    // And they sit in the status line, not over it or the form.
    const QRect line(
        dialog->findChild<QStatusBar *>(QStringLiteral("statusBar"))->mapTo(dialog, QPoint()),
        dialog->findChild<QStatusBar *>(QStringLiteral("statusBar"))->size());
    const QRect linkRect(links->mapTo(dialog, QPoint()), links->size());
    // Vertically the links lie within the status bar's band. Horizontally they begin right of its
    // last column and end inside the dialog.
    QVERIFY(linkRect.top() >= line.top() && linkRect.bottom() <= line.bottom());
    QVERIFY(linkRect.left() > line.right());
    QVERIFY(linkRect.right() < dialog->width());
}

void tst_RequestPreview::saveRequestFollowsTheForm_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // The first row edits nothing, so the unchanged form must leave the link enabled.
    QTest::addRow("complete form") << QString() << QString() << true;
    QTest::addRow("ticket without digit") << "ticketNumberLineEdit"
                                          << "abc" << false;
    QTest::addRow("empty subject") << "subjectLineEdit"
                                   << "" << false;
    QTest::addRow("blank subject") << "subjectLineEdit"
                                   << " " << false;
    QTest::addRow("invalid address") << "emailLineEdit"
                                     << "j.mueller@example" << false;
    QTest::addRow("confirmation differs in case") << "confirmEmailLineEdit"
                                                  << "J.mueller@example.com" << false;
    // The problem text is set short in the test itself. The form with a ticket must still enable
    // the link, as the first check shows. Deleting the ticket in this row must disable it.
    QTest::addRow("no ticket, short description") << "ticketNumberLineEdit"
                                                  << "" << false;
}

// "Save request…" is offered exactly while "Send request" would accept the form, and follows
// every keystroke; pressing it on an invalid form is not possible.
void tst_RequestPreview::saveRequestFollowsTheForm()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    SzpTypedForm form;
    form.problem = QStringLiteral("Too short.");
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QPushButton *save = link(dialog, "saveRequestButton");
    QVERIFY(save->isEnabled());
    // selectAll followed by typing replaces the field's text. For the empty row, Delete clears the
    // selection instead, since typing an empty string would change nothing.
    if (!field.isEmpty()) {
        auto *edit = dialog->findChild<QLineEdit *>(field);
        edit->selectAll();
        edit->setFocus();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
    QCOMPARE(save->isEnabled(), enabled);
}

// Clicks "Save request…" and takes what its file chooser offers, as a user who only presses
// Return does. Returns the path, or an empty string when the chooser did not offer the Desktop
// and the dated name.
QString tst_RequestPreview::saveThroughTheLink(CzpOnlineSupportDialog *dialog)
{
    // The expected path is the Desktop folder plus the dated file name in English. The name uses
    // the ISO form of today's date.
    const QString desktop = m_home + QStringLiteral("/Desktop");
    QDir().mkpath(desktop);
    const QString path = desktop
                         + QStringLiteral("/Support request %1.zip")
                               .arg(QDate::currentDate().toString(Qt::ISODate));
    // Removing any earlier file means the later existence check can only pass on a file this save
    // wrote.
    QFile::remove(path);
    bool offered = false;
    // offered is true only when the chooser that opens is the named save chooser, in save mode,
    // with exactly this path preselected. It is then accepted as it stands, as a user pressing
    // Return would.
    onceModal<QFileDialog>([&offered, path](QFileDialog *chooser) {
        offered = chooser->objectName() == QLatin1String("saveRequestFileChooser")
                  && chooser->acceptMode() == QFileDialog::AcceptSave
                  && chooser->selectedFiles() == QStringList{path};
        QMetaObject::invokeMethod(chooser, "accept");
    });
    link(dialog, "saveRequestButton")->click();
    return offered ? path : QString();
}

// The saved file holds the archive and request.txt; the service files it as it files the
// same form sent for real.
void tst_RequestPreview::savedRequestImportsAsSent()
{
    // The service binary is optional, and without it this test is skipped rather than failed.
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QTemporaryDir serviceDir;
    QVERIFY(serviceDir.isValid());
    const QString spool = serviceDir.filePath(QStringLiteral("spool"));
    CzpServiceProcess service;
    QString error;
    QVERIFY2(service.start(serviceDir.filePath(QStringLiteral("data")),
                           {QStringLiteral("--spool"), spool},
                           &error),
             qPrintable(error));
    // This points the dialog's requests at the local service. The saved page below is asserted to
    // use the service's host and port.
    qputenv("SUPPORTCOURIER_SERVICE_HOST", service.hostAndPort().toLatin1());

    SzpTypedForm form;
    // The subject's backslash must be written escaped in request.txt. The problem text holds a
    // blank line, colons, a line reading "problem:" and no final line feed.
    form.subject = QStringLiteral("Line \\ with backslash");
    form.problem = QStringLiteral("First line\nsecond: line\n\nproblem:\nends without line feed");
    CzpOnlineSupportDialog *dialog = openDialog(form);
    const QString saved = saveThroughTheLink(dialog);
    QVERIFY(!saved.isEmpty());
    QTRY_VERIFY(QFileInfo::exists(saved));
    // The whole path, until the user goes on, with the way to its folder.
    QVERIFY(zpNoticeText(dialog).contains(QStringLiteral("has been saved to ")
                                          + QDir::toNativeSeparators(saved)));
    QVERIFY(
        dialog->findChild<QPushButton *>(QStringLiteral("openNoticeFolderButton"))->isVisible());
#ifdef Q_OS_UNIX
    // The user's alone, whatever the file-creation mask.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Only the owner bits may be set, whatever the process's umask.
    QCOMPARE(QFile::permissions(saved) & others, QFileDevice::Permissions());
#endif

    QZipReader reader(saved);
    QStringList names;
    const QList<QZipReader::FileInfo> infos = reader.fileInfoList();
    for (const QZipReader::FileInfo &info : infos)
        names.append(info.filePath);
    // The comparison fixes the order as well as the names: request.txt first, then archive.zip.
    QCOMPARE(names, (QStringList{QStringLiteral("request.txt"), QStringLiteral("archive.zip")}));
    const QByteArray text = reader.fileData(QStringLiteral("request.txt"));
    QVERIFY(text.startsWith("SupportCourier saved request 1\ntime: "));
    QVERIFY(text.contains("\nsubject: Line \\\\ with backslash\n"));
    QVERIFY(text.contains("\npage: https://" + service.hostAndPort().toLatin1()
                          + "/zp-service/en.html\n"));
    // The problem follows its key and ends the file byte for byte. Its own "problem:" line and
    // missing final newline survive unchanged.
    QVERIFY(text.endsWith("\nproblem:\n" + form.problem.toUtf8()));
    QFile archive(archivePath());
    QVERIFY(archive.open(QIODevice::ReadOnly));
    // archive.zip must hold the same bytes as the archive file whose path the fixture's
    // archivePath returns.
    QCOMPARE(reader.fileData(QStringLiteral("archive.zip")), archive.readAll());
    reader.close();

    QProcess import;
    import.start(CzpServiceProcess::binary(),
                 {QStringLiteral("--import"), saved, QStringLiteral("--spool"), spool});
    QVERIFY(import.waitForFinished(zptest::networkTimeout));
    QCOMPARE(import.exitCode(), 0);
    // The id is whatever follows the first three characters of the trimmed standard output. The
    // spool folder of that name must exist.
    const QString importedId = QString::fromUtf8(import.readAllStandardOutput()).trimmed().mid(3);
    const QString importedFolder = spool + QLatin1Char('/') + importedId;
    QVERIFY2(QFileInfo(importedFolder).isDir(), import.readAllStandardError().constData());

    CzpModalAnswerer answerer;
    // The question box that appears during this send is answered with Ignore. That is why two
    // boxes are expected: the question, then the success message.
    answerer.answer(zptest::questionTitle, zptest::ignoreButton);
    zpSendButton(dialog)->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, zptest::networkTimeout);
    QVERIFY2(answerer.boxes.at(1).title.endsWith(zptest::successTitle), qPrintable(service.log()));
    // Apart from the imported folder, exactly one folder must be in the spool, and it belongs to
    // the real send.
    QStringList folders = QDir(spool).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.removeOne(importedId);
    QCOMPARE(folders.size(), 1);
    const QString sentFolder = spool + QLatin1Char('/') + folders.first();

    QJsonObject imported = readJson(importedFolder + QStringLiteral("/request.json"));
    QJsonObject sent = readJson(sentFolder + QStringLiteral("/request.json"));
    // The imported filing records the saved file's name under client.imported.
    QCOMPARE(imported.value(QStringLiteral("client")).toObject().value(QStringLiteral("imported")),
             QJsonValue(QFileInfo(saved).fileName()));
    // id, received and client differ between any two filings. Both copies must be equal once those
    // keys, and the send's idempotency key, are removed.
    for (const char *key : {"id", "received", "client"}) {
        QVERIFY(imported.contains(QLatin1String(key)));
        imported.remove(QLatin1String(key));
        sent.remove(QLatin1String(key));
    }
    // The sent copy carries the tool's Idempotency-Key, which a saved file has no use for.
    QVERIFY(!imported.contains(QLatin1String("idempotencyKey")));
    QVERIFY(!QUuid::fromString(sent.take(QLatin1String("idempotencyKey")).toString()).isNull());
    QVERIFY(!sent.isEmpty());
    QCOMPARE(imported, sent);
    QCOMPARE(QDir(importedFolder).entryList(QDir::Files), QDir(sentFolder).entryList(QDir::Files));
    // The imported folder must not be readable by group or others.
    QCOMPARE(QFileInfo(importedFolder).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFileDevice::Permissions());
}

void tst_RequestPreview::importRefuses_data()
{
    QTest::addColumn<QByteArray>("requestText");
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("reason");

    // This is a complete saved request that the service accepts. Each row below breaks exactly one
    // thing in it, and the reason column is a substring that must appear on standard error.
    const QByteArray goodText = "SupportCourier saved request 1\n"
                                "url: https://localhost:8443/zp-service/en.html?action=jump"
                                "&jp=getsupport&os=Linux__64&version=9.1.7"
                                "&email=a@example.com&name=&appid=qzc\n"
                                "email: a@example.com\nticket: 1\nsubject: s\nstandalone: 1\n"
                                "problem:\ntext";
    QByteArray goodArchive;
    {
        // The inner scope makes the writer finish the zip before goodArchive is used.
        QBuffer buffer(&goodArchive);
        buffer.open(QIODevice::WriteOnly);
        QZipWriter writer(&buffer);
        writer.addFile(QStringLiteral("ZP9/LogFiles/LogFile.txt"), "log");
    }

    QTest::addRow("not a saved request")
        << QByteArray("hello\n") + goodText << goodArchive << "not a saved request";
    QTest::addRow("address the tool would not send")
        << QByteArray(goodText).replace("email: a@example.com", "email: a@example") << goodArchive
        << "e-mail address is not valid";
    QTest::addRow("another page") << QByteArray(goodText).replace("/zp-service/", "/other/")
                                  << goodArchive << "another page";
    QTest::addRow("missing field") << QByteArray(goodText).replace("ticket: 1\n", "") << goodArchive
                                   << "lacks the field \"ticket\"";
    QTest::addRow("unknown escape") << QByteArray(goodText).replace("subject: s", "subject: \\t")
                                    << goodArchive << "unknown escape";
    QTest::addRow("archive not a zip")
        << goodText << QByteArray("PK but not really") << "the archive";
    // An empty request text makes importRefuses write no request.txt at all, leaving only
    // archive.zip.
    QTest::addRow("no request.txt") << QByteArray() << goodArchive << "holds no request.txt";
}

// A file that is not a sound saved request is refused with its reason, and nothing is filed.
void tst_RequestPreview::importRefuses()
{
    QFETCH(QByteArray, requestText);
    QFETCH(QByteArray, archive);
    QFETCH(QString, reason);
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("saved.zip"));
    {
        // The writer's scope closes the file before the service reads it.
        QZipWriter writer(file);
        if (!requestText.isEmpty())
            writer.addFile(QStringLiteral("request.txt"), requestText);
        writer.addFile(QStringLiteral("archive.zip"), archive);
    }
    const QString spool = dir.filePath(QStringLiteral("spool"));
    QProcess import;
    import.start(CzpServiceProcess::binary(),
                 {QStringLiteral("--import"), file, QStringLiteral("--spool"), spool});
    QVERIFY(import.waitForFinished(zptest::networkTimeout));
    // Exit code 1 means a refusal. The reason must be on standard error, and neither a spool
    // folder nor anything in .incoming may remain.
    QCOMPARE(import.exitCode(), 1);
    const QString log = QString::fromUtf8(import.readAllStandardError());
    QVERIFY2(log.contains(reason), qPrintable(log));
    QCOMPARE(QDir(spool).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(spool + QStringLiteral("/.incoming"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// How the cover is laid, and how the picture then leaves: sent, saved, or kept in a draft and sent
// from a new dialog.
enum class EzpCovering { Keyboard, MouseInView, KeyboardThenRemoveAll };
enum class EzpLeaving { Send, Save, DraftThenSend };

void tst_RequestPreview::coversLeaveWithThePicture_data()
{
    QTest::addColumn<EzpCovering>("covering");
    QTest::addColumn<EzpLeaving>("leaving");
    QTest::addColumn<bool>("covered");
    QTest::addRow("keyboard on the form, sent")
        << EzpCovering::Keyboard << EzpLeaving::Send << true;
    QTest::addRow("mouse in the view, saved")
        << EzpCovering::MouseInView << EzpLeaving::Save << true;
    QTest::addRow("kept in a draft, sent after restoring")
        << EzpCovering::Keyboard << EzpLeaving::DraftThenSend << true;
    QTest::addRow("all removed again, sent")
        << EzpCovering::KeyboardThenRemoveAll << EzpLeaving::Send << false;
}

// What the user covers is black in the archive's JPEG, in the one sent and in the one saved,
// and after a draft was restored; the rest of the picture is what was dropped. Removing the
// covers gives the picture back whole.
void tst_RequestPreview::coversLeaveWithThePicture()
{
    QFETCH(EzpCovering, covering);
    QFETCH(EzpLeaving, leaving);
    QFETCH(bool, covered);

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    // The first dialog keeps a draft, so the cover survives when it is rejected and a new dialog
    // opens later in this row.
    if (leaving == EzpLeaving::DraftThenSend)
        dialog->keepDrafts(true);
    const QImage original = blockPicture();
    QVERIFY(!dropPicture(dialog, original).isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *area = dialog->findChild<CzpDroppableIconArea *>(QStringLiteral("screenshotArea"));

    QRect cover;
    QString sentence;
    bool editorHadFocus = true;
    bool returnAccepted = true;
    // The nested handler is set inside the outer one, once the preview view is open. Clicking the
    // thumbnail opens the cover view, and its exec() blocks until the inner handler accepts.
    if (covering == EzpCovering::MouseInView) {
        onceModal<CzpRequestPreviewDialog>([&](CzpRequestPreviewDialog *view) {
            onceModal<CzpScreenshotCoverDialog>([&](CzpScreenshotCoverDialog *coverView) {
                auto *editor = coverView->findChild<CzpCoverEditor *>();
                // Picture coordinates are scaled to widget coordinates. The drag from (64, 64) to
                // (192, 128) covers two tiles by two; at a scale of 0.5 it runs from (32, 32) to
                // (96, 64) on the editor. covers() gives the cover back in picture coordinates.
                const double scale = editor->scale();
                const auto at = [scale](int x, int y) {
                    return QPoint(qRound(x * scale), qRound(y * scale));
                };
                QTest::mousePress(editor, Qt::LeftButton, {}, at(64, 64));
                QTest::mouseMove(editor, at(120, 100));
                QTest::mouseRelease(editor, Qt::LeftButton, {}, at(192, 128));
                cover = editor->covers().value(0);
                sentence
                    = coverView->findChild<QLabel *>(QStringLiteral("screenshotDescriptionLabel"))
                          ->text();
                coverView->accept();
            });
            view->findChild<QAbstractButton *>(QStringLiteral("previewThumbnail"))->click();
            view->reject();
        });
        link(dialog, "previewRequestButton")->click();
    } else {
        // The keyboard alone: Return on the thumbnail, Insert lays a cover, Return keeps it.
        // Nothing in here may end early: a view left open would never return.
        onceModal<CzpScreenshotCoverDialog>([&](CzpScreenshotCoverDialog *coverView) {
            auto *editor = coverView->findChild<CzpCoverEditor *>();
            editorHadFocus = coverView->focusWidget() == editor;
            QTest::keyClick(editor, Qt::Key_Insert);
            cover = coverView->covers().value(0);
            QTest::keyClick(editor, Qt::Key_Return);
            returnAccepted = coverView->result() == QDialog::Accepted;
            if (coverView->isVisible())
                coverView->reject();
        });
        // Tab focus makes the screenshot area take the keyboard. Return on it opens the cover
        // view.
        area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(area, Qt::Key_Return);
        // The status line counts the covers. A second opening removes them all and accepts, and
        // the status must then report none. The picture must then leave uncovered, as the row's
        // covered column says.
        if (covering == EzpCovering::KeyboardThenRemoveAll) {
            QVERIFY(zpStatusMessage(dialog).contains(QStringLiteral("1 cover")));
            onceModal<CzpScreenshotCoverDialog>([](CzpScreenshotCoverDialog *coverView) {
                coverView->findChild<QPushButton *>(QStringLiteral("removeAllCoversButton"))
                    ->click();
                coverView->accept();
            });
            QTest::keyClick(area, Qt::Key_Return);
            QVERIFY(zpStatusMessage(dialog).contains(QStringLiteral("No covers")));
        }
    }
    // Waits until only the support dialog, or nothing, is modal, so no view is left open before
    // leaving.
    QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == dialog);
    // The cover must span at least one full 32-pixel tile each way. Otherwise the black check
    // would test almost nothing.
    QVERIFY2(cover.width() >= 32 && cover.height() >= 32,
             qPrintable(QStringLiteral("%1x%2").arg(cover.width()).arg(cover.height())));
    if (covering == EzpCovering::MouseInView)
        QCOMPARE(sentence, QStringLiteral("The picture scanner.png, as it will be sent."));

    QImage sent;
    // The saved file is read back, and the screenshot is taken from the archive.zip inside it.
    if (leaving == EzpLeaving::Save) {
        const QString saved = saveThroughTheLink(dialog);
        QVERIFY(!saved.isEmpty());
        QTRY_VERIFY(QFileInfo::exists(saved));
        QZipReader reader(saved);
        sent = screenshotOf(reader.fileData(QStringLiteral("archive.zip")));
    } else {
        if (leaving == EzpLeaving::DraftThenSend) {
            // Rejecting the first dialog keeps its draft. Replacing m_dialog then creates a new
            // dialog, which must report the draft as restored.
            dialog->reject();
            m_dialog = std::make_unique<CzpOnlineSupportDialog>();
            dialog = m_dialog.get();
            dialog->keepDrafts(false);
            dialog->show();
            QCoreApplication::processEvents();
            QVERIFY(zpNoticeText(dialog).contains(QStringLiteral("restored")));
        }
        zpSendButton(dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const SzpReceivedRequest request = m_server->requests().constFirst();
        const QJsonArray parts = zpParseMultipart(request.header("Content-Type"), request.body)
                                     .value(QStringLiteral("parts"))
                                     .toArray();
        // Part 5 is the archive, as in previewIsWhatIsSent.
        sent = screenshotOf(zpPartBody(parts.at(5).toObject()));
    }
    QVERIFY(!sent.isNull());
    const QString difference = compareCovered(sent, original, cover, covered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A large picture opens fitted into the window, whole and as large as the window allows; "Actual
// size" shows it one to one, to be scrolled.
void tst_RequestPreview::coverViewFitsThePicture()
{
    // The picture is larger than any window here, so it must be scaled down to fit.
    QImage picture(3000, 2000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    CzpScreenshotCoverDialog view(picture, QStringLiteral("A picture."), {});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *editor = view.findChild<CzpCoverEditor *>();
    const QWidget *viewport = view.findChild<QScrollArea *>()->viewport();
    // Fitted means whole inside the viewport and filling at least nine tenths of its width or
    // height. The wait allows for a resize that arrives after the first exposure.
    QTRY_VERIFY(editor->width() >= viewport->width() * 9 / 10
                || editor->height() >= viewport->height() * 9 / 10);
    QVERIFY(editor->width() <= viewport->width() && editor->height() <= viewport->height());

    view.findChild<QPushButton *>(QStringLiteral("actualSizeButton"))->click();
    // At actual size the editor is the picture in device-independent pixels. For example, at a
    // device pixel ratio of 2 the 3000 by 2000 picture becomes 1500 by 1000.
    QCOMPARE(editor->size(), QSize(3000, 2000) / view.devicePixelRatioF());
    QVERIFY(view.isActualSize());
    view.close();
}

// Without log or preference files the view says so before anything is tried, names the
// folders looked in and that the request cannot go; "Save request…" says it before it asks
// for a file name.
void tst_RequestPreview::noFilesSaidFirst()
{
    // This removes both edition folders. init writes them again before the next test.
    QVERIFY(QDir(m_home + QStringLiteral("/data/Halvern Rarodav")).removeRecursively());
    CzpOnlineSupportDialog *dialog = openDialog();

    QString said;
    QString total;
    // If the label is absent, said stays empty and the startsWith check below fails.
    onceModal<CzpRequestPreviewDialog>([&](CzpRequestPreviewDialog *view) {
        if (auto *label = view->findChild<QLabel *>(QStringLiteral("previewMissingFilesLabel")))
            said = label->text();
        total = view->findChild<QLabel *>(QStringLiteral("previewTotal"))->text();
        view->reject();
    });
    link(dialog, "previewRequestButton")->click();
    QVERIFY2(said.startsWith(QStringLiteral("No log or preference files were found.")),
             qPrintable(said));
    QVERIFY(said.contains(
        QDir::toNativeSeparators(m_home + QStringLiteral("/data/Halvern Rarodav/Zephane 9"))));
    QVERIFY(said.contains(QDir::toNativeSeparators(
        m_home + QStringLiteral("/data/Halvern Rarodav/Zephane 9 Vivid"))));
    QVERIFY(said.endsWith(QStringLiteral("Without them the request cannot be sent.")));
    QVERIFY2(total.startsWith(QStringLiteral("0 entries")), qPrintable(total));

    // The box comes first, and no file chooser after it.
    QStringList opened;
    // Records each modal's class name in the order the modals appear, with consecutive repeats
    // dropped, and rejects any file chooser so it cannot block. Parenting to the dialog ties the
    // timer's life to it.
    auto *watch = new QTimer(dialog);
    watch->setInterval(10);
    connect(watch, &QTimer::timeout, [&opened] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const QString kind = QString::fromLatin1(modal->metaObject()->className());
        if (opened.isEmpty() || opened.constLast() != kind)
            opened.append(kind);
        if (auto *chooser = qobject_cast<QFileDialog *>(modal))
            chooser->reject();
    });
    watch->start();
    CzpModalAnswerer answerer;
    link(dialog, "saveRequestButton")->click();
    watch->stop();
    // Exactly one box, the save's own, must appear before any chooser. Its detail names the Vivid
    // folder.
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(answerer.boxes.constFirst().title.endsWith(QStringLiteral("Save request")));
    QVERIFY(
        answerer.boxes.constFirst().text.startsWith(QStringLiteral("No log or preference files")));
    QVERIFY(answerer.boxes.constFirst().detail.contains(QStringLiteral("Zephane 9 Vivid")));
    QVERIFY(!opened.contains(QStringLiteral("QFileDialog")));
}

void tst_RequestPreview::viewFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    // An empty scale inserts nothing into the child's environment.
    QTest::addColumn<QByteArray>("scale"); // QT_SCALE_FACTOR, empty for none
    QTest::addRow("1920x1080") << QSize(1920, 1080) << QByteArray();
    QTest::addRow("1280x720") << QSize(1280, 720) << QByteArray();
    QTest::addRow("960x540") << QSize(960, 540) << QByteArray();
    QTest::addRow("1920x1080 at scale 1.5") << QSize(1920, 1080) << QByteArray("1.5");
    QTest::addRow("1920x1080 at scale 2") << QSize(1920, 1080) << QByteArray("2");
}

// A long request on a small or scaled screen: the view stays inside the available area, its
// contents scroll, and Close is there to be clicked.
void tst_RequestPreview::viewFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QByteArray, scale);
    // The environment starts empty, and only QT_SCALE_FACTOR is added when the row has a scale.
    // The probe name "viewFit" is the one runViewFitProbe answers to.
    QProcessEnvironment environment;
    if (!scale.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    const QJsonObject result = zpscreenprobe::run(
        QStringLiteral("viewFit"),
        {zpscreenprobe::screen(QStringLiteral("main"), 0, 0, screen.width(), screen.height(), 1.0)},
        environment);
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));
    const QRect available = rectFrom(result.value(QStringLiteral("available")));
    const QRect frame = rectFrom(result.value(QStringLiteral("frame")));
    // On failure the message gives the frame's size and position against the available area.
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("view %1x%2 at %3,%4 in %5x%6")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY(available.contains(rectFrom(result.value(QStringLiteral("close")))));
    QVERIFY(result.value(QStringLiteral("closeHit")).toBool());
    // All 60 entries made in runViewFitProbe must be rows of the list.
    QCOMPARE(result.value(QStringLiteral("listRows")).toInt(), 60);
}

// German: sizes with its unit and decimal comma in the view and the status line, and the file
// name "Save request…" offers in German words.
void tst_RequestPreview::inTheChosenLanguage()
{
    // The form itself chooses German, so ticket and subject are set again after the language
    // change has been delivered.
    SzpTypedForm form;
    form.language = 1;
    CzpOnlineSupportDialog *dialog = openDialog(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    dialog->findChild<QLineEdit *>(QStringLiteral("ticketNumberLineEdit"))->setText(form.ticket);
    dialog->findChild<QLineEdit *>(QStringLiteral("subjectLineEdit"))->setText(form.subject);

    QStringList sizes;
    QString total;
    onceModal<CzpRequestPreviewDialog>([&](CzpRequestPreviewDialog *view) {
        auto *list = view->findChild<QTreeWidget *>(QStringLiteral("previewEntryList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            sizes.append(list->topLevelItem(i)->text(1));
        total = view->findChild<QLabel *>(QStringLiteral("previewTotal"))->text();
        view->reject();
    });
    link(dialog, "previewRequestButton")->click();
    // 3000 bytes of b.txt, 5000 of scan.xml.bak.
    QVERIFY2(sizes.contains(QStringLiteral("2,93 KiB")), qPrintable(sizes.join(u'|')));
    QVERIFY2(sizes.contains(QStringLiteral("4,88 KiB")), qPrintable(sizes.join(u'|')));
    // The total must use the German units and decimal comma, not the English "bytes".
    QVERIFY2(!total.contains(QLatin1String(" bytes")) && total.contains(QLatin1Char(',')),
             qPrintable(total));

    const QString desktop = m_home + QStringLiteral("/Desktop");
    QDir().mkpath(desktop);
    // A box in place of the chooser would otherwise wait for ever.
    CzpModalAnswerer answerer;
    QString offered;
    // Only the preselected file name is read, and the chooser is rejected so nothing is written.
    onceModal<QFileDialog>([&offered](QFileDialog *chooser) {
        offered = QFileInfo(chooser->selectedFiles().value(0)).fileName();
        chooser->reject();
    });
    link(dialog, "saveRequestButton")->click();
    QCOMPARE(
        offered,
        QStringLiteral("Supportanfrage %1.zip").arg(QDate::currentDate().toString(Qt::ISODate)));
}

// runViewFitProbe is handed to the test main as the step it can run. It acts only when the
// requested probe is viewFit, which is the probe zpscreenprobe::run asks for in viewFitsTheScreen.
ZP_TEST_MAIN_IN_FAKE_HOME_WITH_STEPS(tst_RequestPreview, nullptr, runViewFitProbe)

#include "tst_requestpreview.moc"
