#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QToolButton>

#include <functional>

class QDropEvent;
class QUrl;

// The screenshot area: shows a picture as its icon, takes one dropped image file whose
// suffix is among the readable image formats, and reports drops, refused file types and the
// mouse entering while a picture is shown.
class CzpDroppableIconArea final : public QToolButton
{
    Q_OBJECT

public:
    explicit CzpDroppableIconArea(QWidget *parent = nullptr);

    void setSupportedImageFormats(const QList<QByteArray> &formats);
    // The same, with the list asked for only when it is first needed: at the first drag over
    // the area, offered file or look at the suffixes. Building the list can be costly (the
    // toolkit loads every image format plug-in for it), and a window shows sooner without it.
    void setSupportedImageFormatSource(std::function<QList<QByteArray>()> source);
    QStringList supportedSuffixes() const;

    // A file that reaches the area another way than by a drop (a file chooser, a pasted file
    // address) goes through the same check and ends in the same signals as a dropped one.
    void offerFile(const QString &localPath);

    // The path of a file on this computer that url names, or an empty string. Only a "file:"
    // address without a host is one: a web address, a "file:" address with a host and a path
    // that begins with two slashes or backslashes (a network share) are not, and deciding so
    // touches nothing, so neither a drag nor a paste ever reaches out to a network host.
    static QString localFilePath(const QUrl &url);

Q_SIGNALS:
    void signalImageFileDropped(QFileInfo fileInfo);
    // fileName: the refused file's own name, which tells what was dragged when it has no suffix.
    void
    signalFileTypeNotSupported(QString wrongSuffix, QString supportedFileTypes, QString fileName);
    // A drag that carries no file at all (text, say).
    void signalNoFileDragged(QString supportedFileTypes);
    // A dragged or dropped address that is not a file on this computer.
    void signalNotLocalFile();
    void signalFilledAreaHovered();
    // Return, Enter or Space on the area while it shows no picture: the keyboard's way to
    // the file a mouse user would drop.
    void signalChooseFileRequested();
    // Return or Enter on a shown picture.
    void signalEnlargeRequested();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool acceptsDrag(const QDropEvent *event);
    bool acceptsPath(const QString &localPath);

    bool m_dragOver = false;
    bool m_notLocal = false; // the address last dragged is not a file on this computer
    QFileInfo m_fileInfo;
    mutable QStringList m_supportedSuffixes;
    // Not asked yet; empty once asked.
    mutable std::function<QList<QByteArray>()> m_formatSource;
};
