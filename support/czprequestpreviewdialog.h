#pragma once

#include "transmit/zprequestpreview.h"

#include <QDialog>
#include <QPixmap>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

// "What will be sent?": a read-only account of the next request, as the support dialog
// describes it (CzpOnlineSupportDialog::describeRequest): the page, every text as it travels,
// the archive's entries in archive order with their sizes and the total, and a thumbnail of
// the screenshot. From a listed file the user can open its folder in the file manager.
class CzpRequestPreviewDialog final : public QDialog
{
    Q_OBJECT

public:
    CzpRequestPreviewDialog(const SzpRequestPreview &preview,
                            const QPixmap &screenshot,
                            QWidget *parent = nullptr);

    // The folder of the selected entry's file; empty for none, or for an entry whose file is
    // only made when sending.
    QString selectedFolder() const;

private:
    QGroupBox *createRequestGroup(const SzpRequestPreview &preview);
    QGroupBox *createArchiveGroup(const SzpRequestPreview &preview, const QPixmap &screenshot);
    QTreeWidget *createEntryList(const QList<SzpArchiveEntry> &entries, QWidget *parent);
    void openSelectedFolder();
    void updateOpenFolderButton();

    QTreeWidget *entryList = nullptr;
    QPushButton *openFolderButton = nullptr;
    QLabel *statusLabel = nullptr;
};
