// The files that show the user's screen, without the dialog: the screenshot's copy for the
// archive and the viewer, pasted pictures, the clean-up of copies a run left, the reading of a
// picture the user brings, and the covers burnt into every copy.

#include "tests/helpers/zptestmain.h"
#include "transmit/zpcovers.h"
#include "transmit/zpscreencopies.h"
#include "transmit/zpsupportarchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QPixmap testPicture()
{
    QImage image(160, 96, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(20, 20, 40, 30), Qt::red);
    return QPixmap::fromImage(image);
}

QString tempCopyPath(int counter)
{
    return QStringLiteral("%1/ZP_tmp_screenshot_%2_%3.jpg")
        .arg(QDir::tempPath())
        .arg(counter)
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

bool makeOld(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                               QFileDevice::FileModificationTime);
}

} // namespace

class tst_ScreenCopies final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyIsPrivateAndNeverWrittenThroughALink();
    void collectedCopyIsWhatThePreviewTells();
    void pastedCopies();
    void leftCopiesOfEarlierRuns();
    void readPicture_data();
    void readPicture();
    void coversAreBurntInWholeBlocks();
};

void tst_ScreenCopies::copyIsPrivateAndNeverWrittenThroughALink()
{
    // A link planted at the next free name, pointing at a file of the user's: the copy takes
    // another name, and the file behind the link keeps what it held.
    const QString victim = QDir::tempPath() + QStringLiteral("/victim.txt");
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("precious");
    victimFile.close();
    const QString next
        = zpUniqueTempFilePath(QStringLiteral("ZP_tmp_screenshot"), QStringLiteral("jpg"));
    QVERIFY(QFile::link(victim, next));

    const QString copy = zpWriteScreenCopy(testPicture());
    QVERIFY(!copy.isEmpty());
    QVERIFY(copy != next);
    QVERIFY(QFileInfo(copy).isFile() && !QFileInfo(copy).isSymLink());
    QCOMPARE(QFileInfo(copy).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QVERIFY(victimFile.open(QIODevice::ReadOnly));
    QCOMPARE(victimFile.readAll(), QByteArray("precious"));
    QCOMPARE(QImage(copy).size(), testPicture().size());

    zpRemoveScreenCopy(copy);
    QVERIFY(!QFileInfo::exists(copy));
    QFile::remove(next);
}

void tst_ScreenCopies::collectedCopyIsWhatThePreviewTells()
{
    QVERIFY(zpCollectScreenCopy(QPixmap(), QStringLiteral("ZP9/")).files.isEmpty());

    const QPixmap picture = testPicture();
    QByteArray told;
    const QString entry = zpDescribeScreenCopy(picture, QStringLiteral("ZP9/"), &told);
    QVERIFY(!entry.isEmpty());

    const SzpFileGroup group = zpCollectScreenCopy(picture, QStringLiteral("ZP9/"));
    QCOMPARE(group.files.size(), 1);
    QFile written(group.files.constFirst().filePath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The same bytes under the same entry name: the account cannot drift from what is sent.
    QCOMPARE(written.readAll(), told);
    QCOMPARE(zpArchiveEntryName(group, group.files.constFirst()), entry);
    zpRemoveScreenCopy(written.fileName());
}

void tst_ScreenCopies::pastedCopies()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QString first = zpWritePastedPicture(image);
    const QString second = zpWritePastedPicture(image);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(first != second);
    QCOMPARE(QImage(first), image);

    // A picture of the user's own, even one named like ours, is never taken away.
    const QString own
        = QFileInfo(first).absolutePath() + QStringLiteral("/ZP_pasted_screenshot_own.png");
    QVERIFY(image.save(own));
    zpDropPastedCopy(own);
    QVERIFY(QFileInfo::exists(own));
    zpDropPastedCopy(QString());

    zpDropPastedCopy(first);
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(QFileInfo::exists(second));
    zpDropPastedCopy(second);
    QVERIFY(!QFileInfo::exists(second));
    QFile::remove(own);
}

void tst_ScreenCopies::leftCopiesOfEarlierRuns()
{
    // What a killed run left an hour ago goes; what is in use right now, and anything not
    // named like a copy, stays.
    const QString stale = tempCopyPath(900);
    const QString fresh = tempCopyPath(901);
    const QString other = QDir::tempPath() + QStringLiteral("/holiday.jpg");
    for (const QString &path : {stale, fresh, other}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
    }
    QVERIFY(makeOld(stale));
    QVERIFY(makeOld(other));

    zpRemoveLeftScreenCopies();
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(fresh));
    QVERIFY(QFileInfo::exists(other));
    QFile::remove(fresh);
    QFile::remove(other);
}

void tst_ScreenCopies::readPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<EzpPictureRead>("expected");

    QTest::addRow("png") << QStringLiteral("png") << EzpPictureRead::Read;
    QTest::addRow("not a picture") << QStringLiteral("text") << EzpPictureRead::Unreadable;
    QTest::addRow("folder") << QStringLiteral("folder") << EzpPictureRead::Unreadable;
    QTest::addRow("missing") << QStringLiteral("missing") << EzpPictureRead::Unreadable;
    // A small file that claims more pixels than the limit is refused before it is decoded.
    QTest::addRow("claims too many pixels") << QStringLiteral("bomb") << EzpPictureRead::TooLarge;
#ifdef Q_OS_UNIX
    // Reading a pipe would wait for ever.
    QTest::addRow("named pipe") << QStringLiteral("fifo") << EzpPictureRead::Unreadable;
#endif
}

void tst_ScreenCopies::readPicture()
{
    QFETCH(QString, kind);
    QFETCH(EzpPictureRead, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    if (kind == QLatin1String("png")) {
        QVERIFY(testPicture().save(path, "PNG"));
    } else if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("bomb")) {
        // A valid header of 30000 x 30000 pixels and almost no pixels: 3.4 GB decoded.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("P6\n30000 30000\n255\n") + QByteArray(16, '\0'));
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    }

    QPixmap picture;
    QCOMPARE(zpReadPicture(path, &picture), expected);
    QCOMPARE(picture.isNull(), expected != EzpPictureRead::Read);
    if (expected == EzpPictureRead::Read)
        QCOMPARE(picture.size(), testPicture().size());
}

void tst_ScreenCopies::coversAreBurntInWholeBlocks()
{
    const QImage picture = testPicture().toImage();
    QCOMPARE(zpCoveredImage(picture, {}), picture);

    const QRect cover(40, 30, 10, 5);
    const QImage covered = zpCoveredImage(picture, {cover});
    const QRect burnt = zpBurntArea(cover);
    // Whole 16-pixel blocks, one beyond the cover on every side.
    QCOMPARE(burnt, QRect(16, 0, 64, 64));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool black = covered.pixel(x, y) == qRgb(0, 0, 0);
            QVERIFY2(black == burnt.contains(x, y),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // What is sent keeps every covered pixel black.
    const QString copy = zpWriteScreenCopy(QPixmap::fromImage(covered));
    QVERIFY(!copy.isEmpty());
    const QImage decoded(copy);
    for (int y = cover.top(); y <= cover.bottom(); ++y) {
        for (int x = cover.left(); x <= cover.right(); ++x)
            QVERIFY(qGray(decoded.pixel(x, y)) < 8);
    }
    zpRemoveScreenCopy(copy);
}

ZP_TEST_MAIN_IN_FAKE_HOME(tst_ScreenCopies)

#include "tst_screencopies.moc"
