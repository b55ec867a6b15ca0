#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QRect>

#include <functional>

class CzpCoverEditor;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// The screenshot that will be sent, large: fitted into the window or one to one, with a
// sentence saying what it is, and the covers the user lays over what is private
// (CzpCoverEditor). OK keeps the covers, Cancel and Escape leave them as they were.
class CzpScreenshotCoverDialog final : public QDialog
{
    Q_OBJECT

public:
    CzpScreenshotCoverDialog(const QImage &picture,
                             const QString &description,
                             const QList<QRect> &covers,
                             QWidget *parent = nullptr);

    QList<QRect> covers() const;
    bool isActualSize() const;
    void setActualSize(bool actual);
    // Adds "Open in image viewer": the picture with the covers laid so far goes to the
    // desktop's viewer through open, which returns false when no viewer could be started.
    void setViewerOpener(std::function<bool(const QList<QRect> &covers)> open);

    // "No covers", "1 cover", "%n covers", in the chosen language.
    static QString coverCountText(int count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHBoxLayout *createCoverRow();
    void fitPicture();
    void updateControls();
    void openInViewer();

    CzpCoverEditor *m_editor = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_sizeButton = nullptr;
    QPushButton *m_viewerButton = nullptr;
    // Says why the viewer did not open, under the buttons.
    QLabel *m_viewerProblemLabel = nullptr;
    std::function<bool(const QList<QRect> &)> m_openInViewer;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_removeAllButton = nullptr;
    bool m_actualSize = false;
};
