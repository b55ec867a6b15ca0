// The screenshot area's drag check, driven the way the toolkit drives it: drag-enter, drop
// or drag-leave events carrying fuzzed URL lists, on an area with fuzzed suffix lists. The
// outcome must be the rule's: only the first URL counts, read as a local file whatever its
// scheme; a folder is refused; otherwise the lower-cased path has to end in ".<suffix>" (the
// check's "$" also matches before a line feed that ends the path), and with no suffixes
// everything else is taken. Acceptance, drop action and signals must all follow from that.

#include "fuzz/fuzzsupport.h"
#include "widgets/czpdroppableiconarea.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace {

struct Expected
{
    bool accepted = false;
    bool haveUrl = false;
    bool notLocal = false; // the first URL names no file on this computer
    QString localPath;
};

Expected expectedOutcome(const QMimeData &mime, const QStringList &suffixes)
{
    Expected expected;
    const QList<QUrl> urls = mime.urls();
    if (urls.isEmpty())
        return expected;
    // Only a "file:" URL without a host names a file here, and not one whose path starts
    // with two slashes or backslashes (a network share).
    const QUrl &first = urls.first();
    const QString local = first.toLocalFile();
    const bool share
        = local.startsWith(QLatin1String("//")) || local.startsWith(QLatin1String("\\\\"))
          || local.startsWith(QLatin1String("/\\")) || local.startsWith(QLatin1String("\\/"));
    if (!first.isValid() || first.scheme() != QLatin1String("file") || !first.host().isEmpty()
        || local.isEmpty() || share) {
        expected.notLocal = true;
        return expected;
    }
    expected.haveUrl = true;
    expected.localPath = local;
    if (QFileInfo(expected.localPath).isDir())
        return expected;
    if (suffixes.isEmpty()) {
        expected.accepted = true;
        return expected;
    }
    QString path = expected.localPath.toLower();
    for (int round = 0; round < 2 && !expected.accepted; ++round) {
        for (const QString &suffix : suffixes) {
            if (path.endsWith(QLatin1Char('.') + suffix))
                expected.accepted = true;
        }
        if (!path.endsWith(QLatin1Char('\n')))
            break;
        path.chop(1);
    }
    return expected;
}

// Suffixes are image format names: letters and digits, in either case.
QByteArray formatName(const QByteArray &raw)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789PNGJ";
    QByteArray name;
    for (const char c : raw)
        name.append(alphabet[static_cast<unsigned char>(c) % (sizeof alphabet - 1)]);
    return name;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    zpfuzz::prepareToolkit();
    static std::unique_ptr<QApplication> application = std::make_unique<QApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zpfuzz::ByteReader input{data, size};
    const std::uint8_t mode = input.byte();
    const int suffixCount = mode & 7;
    QList<QByteArray> formats;
    for (int i = 0; i < suffixCount; ++i)
        formats.append(formatName(input.piece()));

    // Either a URL list as the dragging program would write it, or URLs parsed from lines.
    auto mime = std::make_unique<QMimeData>();
    const QByteArray rest = input.rest();
    if (mode & 8) {
        mime->setData(QStringLiteral("text/uri-list"), rest);
    } else {
        QList<QUrl> urls;
        const QList<QByteArray> lines = rest.split('\x01');
        for (const QByteArray &line : lines) {
            if (!line.isEmpty() || lines.size() == 1)
                urls.append(QUrl(QString::fromUtf8(line)));
        }
        if (!rest.isEmpty())
            mime->setUrls(urls);
    }

    CzpDroppableIconArea area;
    area.setSupportedImageFormats(formats);
    QStringList suffixes;
    for (const QByteArray &format : formats)
        suffixes.append(QString::fromUtf8(format).toLower());
    ZP_FUZZ_CHECK(area.supportedSuffixes() == suffixes, "the suffix list was not taken as given");

    QList<QFileInfo> dropped;
    QList<QPair<QString, QString>> refusals;
    int notLocal = 0;
    QObject::connect(&area, &CzpDroppableIconArea::signalNotLocalFile, [&notLocal] { ++notLocal; });
    QObject::connect(&area,
                     &CzpDroppableIconArea::signalImageFileDropped,
                     [&](const QFileInfo &info) { dropped.append(info); });
    QObject::connect(&area,
                     &CzpDroppableIconArea::signalFileTypeNotSupported,
                     [&](const QString &wrong, const QString &supported) {
                         refusals.append({wrong, supported});
                     });

    const Expected expected = expectedOutcome(*mime, suffixes);
    const QString joined = suffixes.join(QStringLiteral(", "));
    const QString refusedSuffix
        = expected.haveUrl ? QFileInfo(expected.localPath).suffix() : QString();
    // A drag that carries no file is told as such, never by an earlier drag's file type.
    int noFile = 0;
    QObject::connect(
        &area, &CzpDroppableIconArea::signalNoFileDragged, [&](const QString &supported) {
            ++noFile;
            ZP_FUZZ_CHECK(supported == joined,
                          "a drag without a file names the wrong supported types");
        });

    const Qt::DropActions actions
        = (mode & 16) ? Qt::DropActions(Qt::MoveAction) : Qt::CopyAction | Qt::MoveAction;
    const Qt::DropAction proposed = (mode & 16) ? Qt::MoveAction : Qt::CopyAction;

    QDragEnterEvent enter(QPoint(4, 4), actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &enter);
    ZP_FUZZ_CHECK(enter.isAccepted() == expected.accepted, "drag entry judged against the rule");
    if (expected.accepted) {
        // Copy when the source allows it; otherwise the proposed action stays.
        ZP_FUZZ_CHECK(enter.dropAction() == ((mode & 16) ? Qt::MoveAction : Qt::CopyAction),
                      "the accepted drag has the wrong drop action");
        ZP_FUZZ_CHECK(refusals.isEmpty(), "an accepted drag was reported as refused");
    } else if (expected.notLocal) {
        ZP_FUZZ_CHECK(notLocal == 1 && refusals.isEmpty(),
                      "an address of no file here was not reported as such, once");
    } else if (suffixes.isEmpty()) {
        ZP_FUZZ_CHECK(refusals.isEmpty(), "a refusal was reported without any suffixes");
    } else if (!expected.haveUrl) {
        ZP_FUZZ_CHECK(noFile == 1 && refusals.isEmpty(),
                      "a drag without a file was not reported once as such");
    } else {
        ZP_FUZZ_CHECK(refusals.size() == 1, "a refused drag was not reported once");
        ZP_FUZZ_CHECK(refusals.constFirst().first == refusedSuffix,
                      "the refusal names the wrong suffix");
        ZP_FUZZ_CHECK(refusals.constFirst().second == joined,
                      "the refusal names the wrong supported types");
    }

    // The toolkit hands drops and drag-leaves only to the widget that took the drag entry.
    const bool leaveInstead = expected.accepted && (mode & 32);
    if (leaveInstead) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&area, &leave);
    } else {
        QDropEvent drop(QPointF(4, 4), actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &drop);
        ZP_FUZZ_CHECK(drop.isAccepted() == expected.accepted, "the drop judged against the rule");
        if (expected.accepted) {
            ZP_FUZZ_CHECK(drop.dropAction() == proposed,
                          "the drop did not take the proposed action");
        }
    }
    ZP_FUZZ_CHECK(dropped.size() == (expected.accepted && !leaveInstead ? 1 : 0),
                  "drop signal count");
    if (!dropped.isEmpty()) {
        ZP_FUZZ_CHECK(dropped.constFirst().filePath() == QFileInfo(expected.localPath).filePath(),
                      "the dropped file is not the first URL's");
    }

    // A drag without URLs is refused and told as a drag without a file, whatever came before.
    refusals.clear();
    noFile = 0;
    QMimeData text;
    text.setText(QStringLiteral("plain text"));
    QDragEnterEvent again(QPoint(4, 4), actions, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &again);
    ZP_FUZZ_CHECK(!again.isAccepted(), "a drag without URLs was taken");
    if (suffixes.isEmpty()) {
        ZP_FUZZ_CHECK(refusals.isEmpty(), "a refusal was reported without any suffixes");
    } else {
        ZP_FUZZ_CHECK(noFile == 1 && refusals.isEmpty(),
                      "a drag without URLs was not reported once as a drag without a file");
    }
    return 0;
}
