/*
 * Shows a support request before it is sent, read-only: a scrolled column holds a form with the
 * request's address, its query values, the typed fields and the body parts, then a group listing
 * the archive entries beside a screenshot thumbnail. The constructor builds the widgets once
 * through the create methods, which keep pointers in members, and setPreview then fills both parts
 * through fillRequest and fillEntries; it may be called again later. Clicking the thumbnail opens
 * CzpScreenshotCoverDialog, and only accepted, changed covers are stored, redrawn and announced
 * through signalCoversChanged. fitIntoScreen sizes and places the window at construction and again
 * on each show.
 */
#include "support/czprequestpreviewdialog.h"

#include "base/czpapplication.h"
#include "support/czpscreenshotcoverdialog.h"
#include "transmit/zpcovers.h"
#include "transmit/zpservicerequest.h"
#include "widgets/zpdesign.h"
#include "widgets/zpscreens.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

// The field names are those the support dialog already gives its fields for screen readers.
const char fieldContext[] = "CzpOnlineSupportDialog";
// Marked for extraction under the support dialog's context but kept untranslated here, so
// fieldName translates them at the moment of use, in whatever language is chosen then.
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

// The locale the application instance holds; this dialog formats its sizes and counts with it.
QLocale chosenLocale()
{
    return CzpSingleton<CzpApplication>::instance().locale();
}

// Width in pixels the thumbnail is scaled to; the thumbnail button and the cover count label are
// given this width plus 8.
constexpr int thumbnailWidth = 160;
// Column 0 of each entry keeps its source file path under this role, and selectedFolder reads it
// back from there.
constexpr int sourcePathRole = Qt::UserRole;
// The size the view opens at where the screen has room for it.
constexpr QSize openingSize(700, 880);

// Shown as it travels, and selectable for copying, but not editable.
QLineEdit *readOnlyLine(const QString &text, const QString &name, QWidget *parent)
{
    auto *line = new QLineEdit(text, parent);
    line->setReadOnly(true);
    line->setAccessibleName(name);
    // Shows the start of a value longer than the field rather than its end.
    line->setCursorPosition(0);
    return line;
}

QPlainTextEdit *readOnlyText(const QString &text, const QString &name, int lines, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(text, parent);
    edit->setReadOnly(true);
    // Read, selected and copied with the keyboard as with the mouse.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setTabChangesFocus(true);
    edit->setAccessibleName(name);
    // No wrapping by default; the callers that want it, the address and the problem text, set it
    // afterwards.
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Caps the height at the given number of lines: a line spacing of 16, 4 lines and a frame
    // width of 1 give 64 + 2 + 8 = 74 pixels, and longer text scrolls inside the field.
    edit->setMaximumHeight(edit->fontMetrics().lineSpacing() * lines + 2 * edit->frameWidth() + 8);
    return edit;
}

QString plainToolTip(const QString &text)
{
    // The paragraph makes Qt read the tip as rich text, so the text is HTML-escaped to show
    // literally and white-space:pre keeps it on one line with its spaces; an empty text stays
    // empty so that no tip appears.
    return text.isEmpty()
               ? text
               : QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

CzpRequestPreviewDialog::CzpRequestPreviewDialog(const SzpRequestPreview &preview,
                                                 const SzpScreenshot &screenshot,
                                                 const QStringList &missingFolders,
                                                 QWidget *parent)
    : QDialog(parent)
    , m_screenshot(screenshot)
{
    setObjectName(QStringLiteral("requestPreviewDialog"));
    setWindowTitle(tr("What will be sent?"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The account scrolls; the Close button below it stays in reach on any screen. Made in the
    // order Tab follows: the texts, the entries, the screenshot, Close.
    auto *layout = new QVBoxLayout(this);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("previewContent"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // The form starts empty; its rows come from setPreview below.
    contentLayout->addWidget(createRequestGroup());
    // The archive group takes the stretch, so spare height goes to it rather than to the request
    // form.
    contentLayout->addWidget(createArchiveGroup(missingFolders), 1);
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("previewScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    // Content is held to the viewport's width, so long texts must wrap or scroll inside their own
    // fields.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes no Tab stop of its own, so Tab moves from field to field.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidget(content);
    layout->addWidget(scrollArea, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // setPreview needs m_requestFields, m_requestBox and m_entryList, so it can only run after
    // both groups exist.
    setPreview(preview);
    m_entryList->setFocus();
    // The dialog is not yet visible here, so this sizes and centres it against the parent's
    // screen; showEvent repeats it with the real frame.
    fitIntoScreen();
}

void CzpRequestPreviewDialog::fitIntoScreen()
{
    // Before showing, the dialog's own screen need not be the one it will open on, so the parent's
    // is used when there is a parent.
    const QScreen *screen
        = parentWidget() && !isVisible() ? parentWidget()->screen() : this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // With no screen or an empty area the size is left as it is.
    if (available.isEmpty())
        return;
    // The frame as the window manager reports it once the window is shown; before, a title
    // bar of the style's height.
    const QWindow *window = windowHandle();
    // The window handle reports null margins until the window has been shown.
    const QMargins frame = window && !window->frameMargins().isNull()
                               ? window->frameMargins()
                               : QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    // For example, an available area of 1920x1040 with a 30-pixel title bar leaves room for
    // 1920x1010.
    const QSize room = available.size().shrunkBy(frame);
    // Never more than the room, so even a very small screen can hold the window.
    setMinimumSize(QSize(320, 240).boundedTo(room));
    setMaximumSize(room);
    QRect geometry = this->geometry();
    // Only the first placement takes the opening size and centres it; once shown, the user's size
    // and position are kept and only shrunk and moved back into the area.
    if (!isVisible()) {
        geometry.setSize(openingSize);
        geometry.moveCenter(available.center());
    }
    geometry.setSize(geometry.size().boundedTo(room));
    // Title bar to Close inside the available area, the top first.
    geometry = zpPlaceInside(geometry, available, frame);
    // No setGeometry when nothing changed, so a show that needs no move leaves the window alone.
    if (geometry != this->geometry())
        setGeometry(geometry);
}

void CzpRequestPreviewDialog::showEvent(QShowEvent *event)
{
    // Refits once shown, when the window reports its frame margins and the dialog knows its own
    // screen.
    QDialog::showEvent(event);
    fitIntoScreen();
}

QGroupBox *CzpRequestPreviewDialog::createRequestGroup()
{
    auto *box = new QGroupBox(tr("Request"));
    // The box is kept as the parent for the widgets fillRequest makes on each refill.
    m_requestBox = box;
    m_requestFields = new QFormLayout(box);
    return box;
}

void CzpRequestPreviewDialog::fillRequest(const SzpRequestPreview &preview)
{
    // removeRow deletes each row's widgets, so a second setPreview rebuilds the form instead of
    // adding rows below the old ones.
    while (m_requestFields->rowCount() > 0)
        m_requestFields->removeRow(0);
    QWidget *parent = m_requestBox;

    // Whole, wrapped anywhere (an address has no blanks to wrap at), and selectable.
    auto *address = readOnlyText(
        QString::fromUtf8(preview.url.toEncoded()), tr("Service address"), 4, parent);
    address->setObjectName(QStringLiteral("previewAddress"));
    address->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    address->setWordWrapMode(QTextOption::WrapAnywhere);
    m_requestFields->addRow(tr("Service address"), address);

    // The address's values as the service reads them, one a line: what the query carries
    // besides what the user typed.
    QStringList values{tr("Language page: %1").arg(preview.page.path())};
    const QList<QPair<QString, QString>> query = preview.queryValues();
    for (const auto &[key, value] : query)
        values.append(QStringLiteral("%1 = %2").arg(key, value));
    auto *queryValues = readOnlyText(
        values.join(QLatin1Char('\n')), tr("Values in the address"), int(values.size()), parent);
    queryValues->setObjectName(QStringLiteral("previewQueryValues"));
    m_requestFields->addRow(tr("Values in the address"), queryValues);

    // The four single-line fields, each labelled and named with the support dialog's translated
    // field name.
    const std::pair<const char *, QString> lines[] = {
        {emailText, preview.fields.email},
        {nameText, preview.name},
        {ticketText, preview.fields.ticket},
        {subjectText, preview.fields.subject},
    };
    for (const auto &[text, value] : lines)
        m_requestFields->addRow(fieldName(text), readOnlyLine(value, fieldName(text), parent));

    auto *problem = readOnlyText(preview.fields.problem, fieldName(problemText), 6, parent);
    problem->setObjectName(QStringLiteral("previewProblem"));
    problem->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_requestFields->addRow(fieldName(problemText), problem);

    // The six parts of the body in their order, each with what it weighs: a text as it
    // travels (UTF-8), the archive packed.
    const QLocale locale = chosenLocale();
    QStringList parts;
    // Three cases per part: the archive shows its file name and the packed size the preview gives;
    // a part with no field shows its fixed value and that value's length in bytes; any other part
    // shows the UTF-8 size of the text it takes from the typed fields, so "Grüße" weighs 7 bytes.
    for (const SzpBodyPart &part : zpBodyParts) {
        const QString name = QLatin1String(part.name);
        //: The archive's part of the request body: its name, its file name and its packed size.
        if (part.isArchive())
            parts.append(tr("%1 = %2, %3")
                             .arg(name,
                                  QLatin1String(part.fileName),
                                  locale.formattedDataSize(preview.archiveSize)));
        else if (!part.field)
            //: A fixed part of the request body: its name, its value and the value's size.
            parts.append(tr("%1 = %2, %3")
                             .arg(name,
                                  QLatin1String(part.value),
                                  locale.formattedDataSize(qstrlen(part.value))));
        else
            //: A text part of the request body: its name and the size of its text.
            parts.append(tr("%1, %2").arg(
                name, locale.formattedDataSize(part.text(preview.fields).toUtf8().size())));
    }
    // Held to 6 lines; more parts scroll within the field.
    auto *formParts = readOnlyText(parts.join(QLatin1Char('\n')), tr("Form parts"), 6, parent);
    formParts->setObjectName(QStringLiteral("previewFormParts"));
    m_requestFields->addRow(tr("Form parts"), formParts);
}

QLabel *CzpRequestPreviewDialog::createMissingFilesLabel(const QStringList &missingFolders,
                                                         QWidget *parent) const
{
    auto *missing = new QLabel(parent);
    missing->setObjectName(QStringLiteral("previewMissingFilesLabel"));
    // Plain text, so folder names show literally even where they look like markup.
    missing->setTextFormat(Qt::PlainText);
    missing->setWordWrap(true);
    missing->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QString text = tr("No log or preference files were found. The tool looked in:")
                   + QLatin1Char('\n') + missingFolders.join(QLatin1Char('\n'));
    // The warning that nothing can be sent is added only when there is no screenshot either; with
    // one, the label only reports where it looked.
    if (m_screenshot.picture.isNull())
        text += QLatin1Char('\n') + tr("Without them the request cannot be sent.");
    missing->setText(text);
    // Coloured through a style sheet with zpWarningTextColor.
    missing->setStyleSheet(
        QStringLiteral("QLabel { color: %1; }").arg(zpWarningTextColor().name()));
    return missing;
}

QVBoxLayout *CzpRequestPreviewDialog::createPictureColumn(QWidget *parent)
{
    auto *pictureColumn = new QVBoxLayout;
    // A tool button: the push buttons of the style sheet have the height of one line of text.
    m_thumbnailButton = new QToolButton(parent);
    m_thumbnailButton->setObjectName(QStringLiteral("previewThumbnail"));
    m_thumbnailButton->setAccessibleName(fieldName(screenshotText));
    m_thumbnailButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_thumbnailButton->setFocusPolicy(Qt::StrongFocus);
    // Fixed width, so the column does not grow with the dialog and the entry list takes the spare
    // width.
    m_thumbnailButton->setFixedWidth(thumbnailWidth + 8);
    pictureColumn->addWidget(m_thumbnailButton);
    m_coverCountLabel = new QLabel(parent);
    m_coverCountLabel->setObjectName(QStringLiteral("previewCoverCountLabel"));
    m_coverCountLabel->setWordWrap(true);
    m_coverCountLabel->setFixedWidth(thumbnailWidth + 8);
    pictureColumn->addWidget(m_coverCountLabel);
    // The stretch keeps the thumbnail and its count at the top of the column.
    pictureColumn->addStretch(1);

    connect(
        m_thumbnailButton, &QToolButton::clicked, this, &CzpRequestPreviewDialog::showScreenshot);
    return pictureColumn;
}

QGroupBox *CzpRequestPreviewDialog::createArchiveGroup(const QStringList &missingFolders)
{
    auto *archiveBox = new QGroupBox(tr("Archive entries"));
    auto *listColumn = new QVBoxLayout;

    // The label exists only when folders were reported without files.
    if (!missingFolders.isEmpty())
        listColumn->addWidget(createMissingFilesLabel(missingFolders, archiveBox));

    m_entryList = new QTreeWidget(archiveBox);
    m_entryList->setObjectName(QStringLiteral("previewEntryList"));
    m_entryList->setAccessibleName(tr("Archive entries"));
    m_entryList->setRootIsDecorated(false);
    m_entryList->setUniformRowHeights(true);
    m_entryList->setAllColumnsShowFocus(true);
    m_entryList->setHeaderLabels({tr("Entry"), tr("Size")});
    // The name column takes all spare width, and the size column only what its text needs.
    m_entryList->header()->setStretchLastSection(false);
    m_entryList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_entryList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // At least five lines high, so the list stays usable when the dialog is small.
    m_entryList->setMinimumHeight(m_entryList->fontMetrics().lineSpacing() * 5);
    listColumn->addWidget(m_entryList, 1);

    auto *totalRow = new QHBoxLayout;
    m_totalLabel = new QLabel(archiveBox);
    m_totalLabel->setObjectName(QStringLiteral("previewTotal"));
    m_totalLabel->setWordWrap(true);
    totalRow->addWidget(m_totalLabel, 1);
    m_openFolderButton = new QPushButton(tr("Open folder"), archiveBox);
    m_openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    // Never becomes the dialog's default button, so Enter is not taken over by it.
    m_openFolderButton->setAutoDefault(false);
    totalRow->addWidget(m_openFolderButton);
    listColumn->addLayout(totalRow);
    // Says so when the desktop has no program that opens a folder; names come as plain text.
    m_statusLabel = new QLabel(archiveBox);
    m_statusLabel->setObjectName(QStringLiteral("previewStatusLabel"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->hide();
    listColumn->addWidget(m_statusLabel);

    auto *archiveLayout = new QHBoxLayout(archiveBox);
    archiveLayout->addLayout(listColumn, 1);
    archiveLayout->addLayout(createPictureColumn(archiveBox));

    connect(m_openFolderButton,
            &QPushButton::clicked,
            this,
            &CzpRequestPreviewDialog::openSelectedFolder);
    // The button's enabled state follows the current entry.
    connect(m_entryList,
            &QTreeWidget::currentItemChanged,
            this,
            &CzpRequestPreviewDialog::updateOpenFolderButton);
    // Double-click or Enter on an entry opens its folder as the button does.
    connect(m_entryList,
            &QTreeWidget::itemActivated,
            this,
            &CzpRequestPreviewDialog::openSelectedFolder);
    // m_screenshot is already set by the constructor's initialiser, so the thumbnail can be drawn
    // now.
    updateThumbnail();
    return archiveBox;
}

void CzpRequestPreviewDialog::setPreview(const SzpRequestPreview &preview)
{
    fillRequest(preview);
    fillEntries(preview);
}

void CzpRequestPreviewDialog::fillEntries(const SzpRequestPreview &preview)
{
    // Remembers the current row so that a refill keeps the same row current; with none, row 0.
    const int current = m_entryList->currentItem()
                            ? m_entryList->indexOfTopLevelItem(m_entryList->currentItem())
                            : 0;
    m_entryList->clear();
    const QLocale locale = chosenLocale();
    QList<QTreeWidgetItem *> items;
    for (const SzpArchiveEntry &entry : preview.entries) {
        auto *item = new QTreeWidgetItem({entry.name, locale.formattedDataSize(entry.size)});
        item->setData(0, sourcePathRole, entry.sourcePath);
        // A tool tip is read as markup when it looks like some: a file's name must not be.
        item->setToolTip(0, plainToolTip(QDir::toNativeSeparators(entry.sourcePath)));
        // Sizes are right-aligned so that their digits line up.
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    m_entryList->addTopLevelItems(items);
    if (m_entryList->topLevelItemCount() > 0)
        m_entryList->setCurrentItem(
            m_entryList->topLevelItem(qBound(0, current, m_entryList->topLevelItemCount() - 1)));
    // Called directly too: an empty list sets no current item, and the button must still turn off.
    updateOpenFolderButton();

    // An upload told from samples of large files says so.
    const QString total = preview.archiveSizeEstimated
                              ? tr("%1 entries, %2 when unpacked; about %3 to upload")
                              : tr("%1 entries, %2 when unpacked; %3 to upload");
    // The entry count in the locale's digits, then the unpacked total and the upload size the
    // preview computes.
    m_totalLabel->setText(total.arg(locale.toString(preview.entries.size()),
                                    locale.formattedDataSize(preview.totalSize()),
                                    locale.formattedDataSize(preview.uploadSize())));
}

void CzpRequestPreviewDialog::updateThumbnail()
{
    // Without a picture the button becomes a disabled text label and no cover count is shown.
    if (m_screenshot.picture.isNull()) {
        m_thumbnailButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        m_thumbnailButton->setText(fieldName(withoutScreenshotText));
        m_thumbnailButton->setEnabled(false);
        m_coverCountLabel->hide();
        return;
    }
    // The picture, passed with its covers through zpCoveredImage, is scaled to the thumbnail
    // width, keeping its aspect ratio: 1920x1080 becomes 160x90.
    const QImage shown = zpCoveredImage(m_screenshot.picture, m_screenshot.covers)
                             .scaledToWidth(thumbnailWidth, Qt::SmoothTransformation);
    m_thumbnailButton->setIcon(QPixmap::fromImage(shown));
    // The icon size is set to the image's, so the button does not shrink it to the default icon
    // size.
    m_thumbnailButton->setIconSize(shown.size());
    m_thumbnailButton->setToolTip(tr("Show the screenshot large and cover what is private"));
    // The description repeats the tool tip for screen readers.
    m_thumbnailButton->setAccessibleDescription(m_thumbnailButton->toolTip());
    m_coverCountLabel->setText(
        CzpScreenshotCoverDialog::coverCountText(int(m_screenshot.covers.size())));
}

void CzpRequestPreviewDialog::showScreenshot()
{
    if (m_screenshot.picture.isNull())
        return;
    // Modal: exec returns only once the cover dialog is closed, and it works on its own copy of
    // the covers.
    CzpScreenshotCoverDialog view(
        m_screenshot.picture, m_screenshot.description, m_screenshot.covers, this);
    // Cancel, or OK with the same covers, leaves everything as it was and emits nothing.
    if (view.exec() != QDialog::Accepted || view.covers() == m_screenshot.covers)
        return;
    m_screenshot.covers = view.covers();
    updateThumbnail();
    Q_EMIT signalCoversChanged();
}

QString CzpRequestPreviewDialog::selectedFolder() const
{
    const QTreeWidgetItem *item = m_entryList->currentItem();
    const QString source = item ? item->data(0, sourcePathRole).toString() : QString();
    // An entry with an empty source path gives no folder; otherwise it gives the directory part of
    // the absolute path, so /data/logs/a.log gives /data/logs.
    return source.isEmpty() ? QString() : QFileInfo(source).absolutePath();
}

void CzpRequestPreviewDialog::updateOpenFolderButton()
{
    // Disabled when the current entry has no source file, or when there is no current entry.
    m_openFolderButton->setEnabled(!selectedFolder().isEmpty());
}

void CzpRequestPreviewDialog::openSelectedFolder()
{
    const QString folder = selectedFolder();
    if (folder.isEmpty())
        return;
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    // Success clears and hides the message, so an earlier failure does not linger; a failure names
    // the folder with native separators.
    m_statusLabel->setText(
        opened
            ? QString()
            : tr("No file manager could be started for %1.").arg(QDir::toNativeSeparators(folder)));
    m_statusLabel->setVisible(!opened);
}
