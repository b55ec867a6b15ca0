#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QToolButton>

class QDropEvent;

// The screenshot area: shows a picture as its icon, takes one dropped image file whose
// suffix is among the readable image formats, and reports drops, refused file types and the
// mouse entering while a picture is shown.
class CzpDroppableIconArea final : public QToolButton
{
    Q_OBJECT

public:
    explicit CzpDroppableIconArea(QWidget *parent = nullptr);

    void setSupportedImageFormats(const QList<QByteArray> &formats);
    QStringList supportedSuffixes() const { return m_supportedSuffixes; }

Q_SIGNALS:
    void signalImageFileDropped(QFileInfo fileInfo);
    void signalFileTypeNotSupported(QString wrongSuffix, QString supportedFileTypes);
    void signalFilledAreaHovered();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool acceptsDrag(const QDropEvent *event);

    bool m_dragOver = false;
    QFileInfo m_fileInfo;
    QStringList m_supportedSuffixes;
};
