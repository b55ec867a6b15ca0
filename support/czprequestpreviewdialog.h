#pragma once

#include "transmit/zprequestpreview.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

class QFormLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QTreeWidget;
class QWidget;

// "What will be sent?": a read-only account of the next request, as the support dialog
// describes it (CzpOnlineSupportDialog::describeRequest): the address with its query and each of
// the query's values, every text of the body, the archive's entries in archive order with their
// sizes, what the archive unpacks to and what is uploaded, and the screenshot, which opens
// large to be looked at and covered where it shows what is private. When the editions' folders
// held no file it says so, and where it looked. From a listed file the user can open its folder
// in the file manager. Sizes and numbers are those of the chosen language.
class CzpRequestPreviewDialog final : public QDialog
{
    Q_OBJECT

public:
    struct SzpScreenshot
    {
        QImage picture; // as chosen, without its covers; null for none
        QString description;
        QList<QRect> covers;
    };

    CzpRequestPreviewDialog(const SzpRequestPreview &preview,
                            const SzpScreenshot &screenshot,
                            const QStringList &missingFolders,
                            QWidget *parent = nullptr);

    // The account again, after the covers changed what the screenshot weighs.
    void setPreview(const SzpRequestPreview &preview);

    QList<QRect> covers() const { return m_screenshot.covers; }

    // The folder of the selected entry's file; empty for none, or for an entry whose file is
    // only made when sending.
    QString selectedFolder() const;

    // Opens the screenshot large, with its covers.
    void showScreenshot();

Q_SIGNALS:
    void signalCoversChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGroupBox *createRequestGroup();
    QLabel *createMissingFilesLabel(const QStringList &missingFolders, QWidget *parent) const;
    QVBoxLayout *createPictureColumn(QWidget *parent);
    QGroupBox *createArchiveGroup(const QStringList &missingFolders);
    void fillRequest(const SzpRequestPreview &preview);
    void fillEntries(const SzpRequestPreview &preview);
    void updateThumbnail();
    void openSelectedFolder();
    void updateOpenFolderButton();
    void fitIntoScreen();

    SzpScreenshot m_screenshot;
    QFormLayout *m_requestFields = nullptr;
    QWidget *m_requestBox = nullptr;
    QTreeWidget *m_entryList = nullptr;
    QLabel *m_totalLabel = nullptr;
    QPushButton *m_openFolderButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    QToolButton *m_thumbnailButton = nullptr;
    QLabel *m_coverCountLabel = nullptr;
};
