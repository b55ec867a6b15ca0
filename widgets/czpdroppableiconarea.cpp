/*
 * A tool button that takes one local image file, by drag or by offerFile, and reports the outcome
 * through signals. A drag's first URL becomes a path through localFilePath, and acceptsPath checks
 * that path against the suffix pattern. acceptsPath leaves the checked file in m_fileInfo, which
 * dragEnterEvent, dropEvent and offerFile read for their signals. The suffix list is set directly
 * or pulled once from a source function. Keys either ask for a file chooser when no icon is shown
 * or ask to enlarge a shown one.
 */
#include "widgets/czpdroppableiconarea.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

CzpDroppableIconArea::CzpDroppableIconArea(QWidget *parent)
    : QToolButton(parent)
{
    setAcceptDrops(true);
}

void CzpDroppableIconArea::setSupportedImageFormats(const QList<QByteArray> &formats)
{
    // Dropping any pending source keeps it from later adding its formats to the list set here.
    m_formatSource = nullptr;
    m_supportedSuffixes.clear();
    for (const QByteArray &format : formats)
        m_supportedSuffixes.append(QString::fromUtf8(format).toLower());
}

void CzpDroppableIconArea::setSupportedImageFormatSource(std::function<QList<QByteArray>()> source)
{
    m_supportedSuffixes.clear();
    m_formatSource = std::move(source);
}

QStringList CzpDroppableIconArea::supportedSuffixes() const
{
    if (m_formatSource) {
        // Moved out and cleared before the call, so the source runs at most once; if it returns
        // nothing, the list stays empty.
        const auto source = std::move(m_formatSource);
        m_formatSource = nullptr;
        for (const QByteArray &format : source())
            m_supportedSuffixes.append(QString::fromUtf8(format).toLower());
    }
    return m_supportedSuffixes;
}

QString CzpDroppableIconArea::localFilePath(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.host().isEmpty())
        return QString();
    const QString path = url.toLocalFile();
    const auto isSeparator
        = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); };
    if (path.isEmpty() || (path.size() >= 2 && isSeparator(path.at(0)) && isSeparator(path.at(1))))
        return QString();
    return path;
}

bool CzpDroppableIconArea::acceptsDrag(const QDropEvent *event)
{
    // Both pieces of state are reset up front so that the signals of an earlier drag cannot leak
    // into this one.
    m_notLocal = false;
    // Nothing of an earlier drag may be told as this one's.
    m_fileInfo = QFileInfo();
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return false;

    // Only the first of several dragged files counts, and only a file on this computer: a
    // picture dragged from a web page or a network share is refused before anything is read.
    const QString path = localFilePath(urls.constFirst());
    if (path.isEmpty()) {
        m_notLocal = true;
        m_fileInfo = QFileInfo();
        return false;
    }
    return acceptsPath(path);
}

bool CzpDroppableIconArea::acceptsPath(const QString &localPath)
{
    const QStringList suffixes = supportedSuffixes();
    // An empty list accepts any path that is not a directory. Otherwise, suffixes png and jpg give
    // ".*\.(png|jpg)$", matched against the lower-cased path, so "Shot.PNG" passes.
    const QString pattern = suffixes.isEmpty()
                                ? QStringLiteral(".*")
                                : QStringLiteral(".*\\.(%1)$").arg(suffixes.join(QLatin1Char('|')));
    const QRegularExpression expression(pattern);

    // This is set before the directory check, so a refused path still gives its suffix and name to
    // the signals.
    m_fileInfo = QFileInfo(localPath);
    if (m_fileInfo.isDir())
        return false;
    return expression.match(localPath.toLower()).hasMatch();
}

void CzpDroppableIconArea::offerFile(const QString &localPath)
{
    if (acceptsPath(localPath)) {
        Q_EMIT signalImageFileDropped(m_fileInfo);
    } else if (!supportedSuffixes().isEmpty()) {
        Q_EMIT signalFileTypeNotSupported(m_fileInfo.suffix(),
                                          supportedSuffixes().join(QStringLiteral(", ")),
                                          m_fileInfo.fileName());
    }
    // Cleared so that no later event reads this file.
    m_fileInfo = QFileInfo();
}

void CzpDroppableIconArea::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // A modifier held down lets the key fall through to the button's own handling.
    if (activates && icon().isNull() && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT signalChooseFileRequested();
        return;
    }
    // Return on a picture shows it large; Space stays the click it always was.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !icon().isNull()
        && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT signalEnlargeRequested();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void CzpDroppableIconArea::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
}

void CzpDroppableIconArea::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    // While a drag is over the area, the pointer entering it is not reported as a hover.
    if (!m_dragOver && !icon().isNull())
        Q_EMIT signalFilledAreaHovered();
}

void CzpDroppableIconArea::dragEnterEvent(QDragEnterEvent *event)
{
    // The toolkit hands drops to disabled widgets too; a disabled area takes none.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    if (acceptsDrag(event)) {
        m_dragOver = true;
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else if (m_notLocal) {
        Q_EMIT signalNotLocalFile();
    } else if (!supportedSuffixes().isEmpty() && m_fileInfo.filePath().isEmpty()) {
        Q_EMIT signalNoFileDragged(supportedSuffixes().join(QStringLiteral(", ")));
    } else if (!supportedSuffixes().isEmpty()) {
        Q_EMIT signalFileTypeNotSupported(m_fileInfo.suffix(),
                                          supportedSuffixes().join(QStringLiteral(", ")),
                                          m_fileInfo.fileName());
    }
}

void CzpDroppableIconArea::dragMoveEvent(QDragMoveEvent *event)
{
    // Accepted without a check, because dragEnterEvent has already refused unsuitable drags.
    event->acceptProposedAction();
}

void CzpDroppableIconArea::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragOver = false;
    m_fileInfo = QFileInfo();
    QToolButton::dragLeaveEvent(event);
}

void CzpDroppableIconArea::dropEvent(QDropEvent *event)
{
    // Checked again at the drop; a refused drop emits nothing.
    if (!isEnabled() || !acceptsDrag(event))
        return;
    event->acceptProposedAction();
    Q_EMIT signalImageFileDropped(m_fileInfo);
}
