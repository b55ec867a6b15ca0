#include "support/czprequestpreviewdialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {

// The field names are those the support dialog already gives its fields for screen readers.
const char fieldContext[] = "CzpOnlineSupportDialog";
const char *const emailText = QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Email address");
const char *const nameText = QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Name");
const char *const ticketText = QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Ticket number");
const char *const subjectText = QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Subject");
const char *const problemText = QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Problem description");
const char *const screenshotText = QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Screenshot");
const char *const withoutScreenshotText
    = QT_TRANSLATE_NOOP("CzpOnlineSupportDialog", "Without Screenshot");

QString fieldName(const char *text)
{
    return QCoreApplication::translate(fieldContext, text);
}

constexpr int thumbnailWidth = 160;
constexpr int sourcePathRole = Qt::UserRole;

// Shown as it travels, and selectable for copying, but not editable.
QLineEdit *readOnlyLine(const QString &text, const QString &name, QWidget *parent)
{
    auto *line = new QLineEdit(text, parent);
    line->setReadOnly(true);
    line->setAccessibleName(name);
    line->setCursorPosition(0);
    return line;
}

QString plainToolTip(const QString &text)
{
    return text.isEmpty()
               ? text
               : QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

CzpRequestPreviewDialog::CzpRequestPreviewDialog(const SzpRequestPreview &preview,
                                                 const QPixmap &screenshot,
                                                 QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("requestPreviewDialog"));
    setWindowTitle(tr("What will be sent?"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Made in the order Tab follows: the texts, the entries, Close.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createRequestGroup(preview));
    layout->addWidget(createArchiveGroup(preview, screenshot), 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    entryList->setFocus();
    resize(620, 560);
}

QGroupBox *CzpRequestPreviewDialog::createRequestGroup(const SzpRequestPreview &preview)
{
    auto *requestBox = new QGroupBox(tr("Request"), this);
    auto *fields = new QFormLayout(requestBox);
    fields->addRow(tr("Service address"),
                   readOnlyLine(preview.page.toDisplayString(), tr("Service address"), requestBox));
    const std::pair<const char *, QString> lines[] = {
        {emailText, preview.fields.email},
        {nameText, preview.name},
        {ticketText, preview.fields.ticket},
        {subjectText, preview.fields.subject},
    };
    for (const auto &[text, value] : lines)
        fields->addRow(fieldName(text), readOnlyLine(value, fieldName(text), requestBox));

    auto *problem = new QPlainTextEdit(preview.fields.problem, requestBox);
    problem->setObjectName(QStringLiteral("previewProblem"));
    problem->setReadOnly(true);
    problem->setTabChangesFocus(true);
    problem->setAccessibleName(fieldName(problemText));
    problem->setMaximumHeight(problem->fontMetrics().lineSpacing() * 6);
    fields->addRow(fieldName(problemText), problem);
    return requestBox;
}

QGroupBox *CzpRequestPreviewDialog::createArchiveGroup(const SzpRequestPreview &preview,
                                                       const QPixmap &screenshot)
{
    auto *archiveBox = new QGroupBox(tr("Archive entries"), this);
    auto *listColumn = new QVBoxLayout;
    entryList = createEntryList(preview.entries, archiveBox);
    listColumn->addWidget(entryList);

    auto *totalRow = new QHBoxLayout;
    const QLocale locale;
    auto *total = new QLabel(tr("%1 entries, %2 in all")
                                 .arg(locale.toString(preview.entries.size()),
                                      locale.formattedDataSize(preview.totalSize())),
                             archiveBox);
    total->setObjectName(QStringLiteral("previewTotal"));
    totalRow->addWidget(total, 1);
    openFolderButton = new QPushButton(tr("Open folder"), archiveBox);
    // Says so when the desktop has no program that opens a folder; names come as plain text.
    statusLabel = new QLabel(archiveBox);
    statusLabel->setObjectName(QStringLiteral("previewStatusLabel"));
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setWordWrap(true);
    statusLabel->hide();
    openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    openFolderButton->setAutoDefault(false);
    totalRow->addWidget(openFolderButton);
    listColumn->addLayout(totalRow);
    listColumn->addWidget(statusLabel);

    auto *thumbnail = new QLabel(archiveBox);
    thumbnail->setObjectName(QStringLiteral("previewThumbnail"));
    thumbnail->setAccessibleName(fieldName(screenshotText));
    thumbnail->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    thumbnail->setFixedWidth(thumbnailWidth);
    thumbnail->setWordWrap(true);
    if (screenshot.isNull())
        thumbnail->setText(fieldName(withoutScreenshotText));
    else
        thumbnail->setPixmap(screenshot.scaledToWidth(thumbnailWidth, Qt::SmoothTransformation));

    auto *archiveLayout = new QHBoxLayout(archiveBox);
    archiveLayout->addLayout(listColumn, 1);
    archiveLayout->addWidget(thumbnail);

    connect(openFolderButton,
            &QPushButton::clicked,
            this,
            &CzpRequestPreviewDialog::openSelectedFolder);
    connect(entryList,
            &QTreeWidget::currentItemChanged,
            this,
            &CzpRequestPreviewDialog::updateOpenFolderButton);
    connect(
        entryList, &QTreeWidget::itemActivated, this, &CzpRequestPreviewDialog::openSelectedFolder);
    if (entryList->topLevelItemCount() > 0)
        entryList->setCurrentItem(entryList->topLevelItem(0));
    updateOpenFolderButton();
    return archiveBox;
}

QTreeWidget *CzpRequestPreviewDialog::createEntryList(const QList<SzpArchiveEntry> &entries,
                                                      QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("previewEntryList"));
    list->setAccessibleName(tr("Archive entries"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels({tr("Entry"), tr("Size")});
    const QLocale locale;
    QList<QTreeWidgetItem *> items;
    for (const SzpArchiveEntry &entry : entries) {
        auto *item = new QTreeWidgetItem({entry.name, locale.formattedDataSize(entry.size)});
        item->setData(0, sourcePathRole, entry.sourcePath);
        // A tool tip is read as markup when it looks like some: a file's name must not be.
        item->setToolTip(0, plainToolTip(QDir::toNativeSeparators(entry.sourcePath)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    list->addTopLevelItems(items);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    return list;
}

QString CzpRequestPreviewDialog::selectedFolder() const
{
    const QTreeWidgetItem *item = entryList->currentItem();
    const QString source = item ? item->data(0, sourcePathRole).toString() : QString();
    return source.isEmpty() ? QString() : QFileInfo(source).absolutePath();
}

void CzpRequestPreviewDialog::updateOpenFolderButton()
{
    openFolderButton->setEnabled(!selectedFolder().isEmpty());
}

void CzpRequestPreviewDialog::openSelectedFolder()
{
    const QString folder = selectedFolder();
    if (folder.isEmpty())
        return;
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    statusLabel->setText(
        opened
            ? QString()
            : tr("No file manager could be started for %1.").arg(QDir::toNativeSeparators(folder)));
    statusLabel->setVisible(!opened);
}
