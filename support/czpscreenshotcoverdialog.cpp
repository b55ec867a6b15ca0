/*
 * Shows a screenshot large through a CzpCoverEditor in a scroll area, where the user adds, selects
 * and removes rectangles that cover parts of it; covers() reads them from the editor once the
 * dialog closes. The constructor builds the description, the hint, the editor and the button row
 * from createCoverRow, then sizes the window to its screen and fits the picture. The editor's
 * change and selection signals drive updateControls, which keeps the count and the buttons in
 * step. fitPicture recomputes the editor's scale on each viewport resize and each switch of the
 * size mode. An opener set through setViewerOpener shows a button that hands the current covers on
 * and reports a failure in a label.
 */
#include "support/czpscreenshotcoverdialog.h"

#include "base/czpapplication.h"
#include "widgets/czpcovereditor.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// The count of covers and the buttons that change them, in the order Tab follows from the
// picture.
QHBoxLayout *CzpScreenshotCoverDialog::createCoverRow()
{
    // Uses m_editor for its connections and its tab order, so the constructor may call it only
    // after making the editor.
    auto *row = new QHBoxLayout;
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("screenshotCoverCountLabel"));
    row->addWidget(m_countLabel, 1);
    auto *addButton = new QPushButton(tr("Add cover"), this);
    addButton->setObjectName(QStringLiteral("addCoverButton"));
    m_removeButton = new QPushButton(tr("Remove cover"), this);
    m_removeButton->setObjectName(QStringLiteral("removeCoverButton"));
    m_removeAllButton = new QPushButton(tr("Remove all covers"), this);
    m_removeAllButton->setObjectName(QStringLiteral("removeAllCoversButton"));
    m_sizeButton = new QPushButton(this);
    m_sizeButton->setObjectName(QStringLiteral("actualSizeButton"));
    m_viewerButton = new QPushButton(tr("Open in image viewer"), this);
    m_viewerButton->setObjectName(QStringLiteral("openInViewerButton"));
    // Hidden until setViewerOpener supplies an opener.
    m_viewerButton->hide();
    for (QPushButton *button :
         {addButton, m_removeButton, m_removeAllButton, m_sizeButton, m_viewerButton}) {
        // None of the row's buttons becomes the default, so Enter keeps going to OK.
        button->setAutoDefault(false);
        row->addWidget(button);
    }

    connect(addButton, &QPushButton::clicked, this, [this] {
        m_editor->addCover();
        // Focus returns to the editor, so the new cover can be moved at once with the keys.
        m_editor->setFocus(Qt::OtherFocusReason);
    });
    connect(m_removeButton, &QPushButton::clicked, m_editor, &CzpCoverEditor::removeSelectedCover);
    connect(m_removeAllButton, &QPushButton::clicked, m_editor, &CzpCoverEditor::removeAllCovers);
    // Each click flips between the fitted and the one-to-one view.
    connect(m_sizeButton, &QPushButton::clicked, this, [this] { setActualSize(!m_actualSize); });
    connect(m_viewerButton, &QPushButton::clicked, this, &CzpScreenshotCoverDialog::openInViewer);

    // Tab goes from the picture through the buttons left to right.
    setTabOrder(m_editor, addButton);
    setTabOrder(addButton, m_removeButton);
    setTabOrder(m_removeButton, m_removeAllButton);
    setTabOrder(m_removeAllButton, m_sizeButton);
    setTabOrder(m_sizeButton, m_viewerButton);
    return row;
}

CzpScreenshotCoverDialog::CzpScreenshotCoverDialog(const QImage &picture,
                                                   const QString &description,
                                                   const QList<QRect> &covers,
                                                   QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("screenshotCoverDialog"));
    setWindowTitle(tr("Screenshot"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *sentence = new QLabel(description, this);
    sentence->setObjectName(QStringLiteral("screenshotDescriptionLabel"));
    // Plain text, so the description shows literally.
    sentence->setTextFormat(Qt::PlainText);
    sentence->setWordWrap(true);
    layout->addWidget(sentence);
    auto *hint = new QLabel(tr("Drag over what must not be seen to cover it in black. Keyboard: "
                               "Insert adds a cover, Page Down selects the next, the arrow keys "
                               "move it, Shift and the arrow keys resize it, Delete removes it."),
                            this);
    hint->setObjectName(QStringLiteral("screenshotCoverHintLabel"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_editor = new CzpCoverEditor(this);
    m_editor->setObjectName(QStringLiteral("screenshotCoverEditor"));
    m_editor->setAccessibleName(tr("Screenshot with covers"));
    // The hint doubles as the editor's accessible description, so screen readers get the keyboard
    // help.
    m_editor->setAccessibleDescription(hint->text());
    m_editor->setImage(picture);
    m_editor->setCovers(covers);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("screenshotScrollArea"));
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setWidget(m_editor);
    // Focus goes to the editor, not to its scroll area.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // Watched so that the picture is refitted whenever the viewport's size changes.
    m_scrollArea->viewport()->installEventFilter(this);
    layout->addWidget(m_scrollArea, 1);

    layout->addLayout(createCoverRow());
    m_viewerProblemLabel = new QLabel(this);
    m_viewerProblemLabel->setObjectName(QStringLiteral("viewerProblemLabel"));
    m_viewerProblemLabel->setWordWrap(true);
    m_viewerProblemLabel->hide();
    layout->addWidget(m_viewerProblemLabel);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_editor,
            &CzpCoverEditor::signalCoversChanged,
            this,
            &CzpScreenshotCoverDialog::updateControls);
    connect(m_editor,
            &CzpCoverEditor::signalSelectionChanged,
            this,
            &CzpScreenshotCoverDialog::updateControls);

    // Continues the Tab chain from the last cover button to OK and Cancel.
    setTabOrder(m_viewerButton, buttons);

    // Most of the screen it opens on, never more than its available area.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // 80% of the available area, so 1920x1040 opens at 1536x832; with no screen, a 1024x768 area
    // is assumed.
    resize(available.size() * 0.8);
    setMaximumSize(available.size());
    m_editor->setFocus();
    updateControls();
    // Fitted to the viewport as it is now; the event filter fits again once the layout has sized
    // it.
    fitPicture();
}

QList<QRect> CzpScreenshotCoverDialog::covers() const
{
    return m_editor->covers();
}

void CzpScreenshotCoverDialog::setViewerOpener(std::function<bool(const QList<QRect> &)> open)
{
    m_openInViewer = std::move(open);
    // The button shows only while there is an opener.
    m_viewerButton->setVisible(bool(m_openInViewer));
}

void CzpScreenshotCoverDialog::openInViewer()
{
    // No opener, or an opener that reports success, hides any earlier problem message.
    if (!m_openInViewer || m_openInViewer(m_editor->covers())) {
        m_viewerProblemLabel->hide();
        return;
    }
    m_viewerProblemLabel->setText(tr("No image viewer could be started for the screenshot."));
    m_viewerProblemLabel->show();
    // Said as well as shown: the focus stays on the button.
    QAccessibleEvent said(m_viewerProblemLabel, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

bool CzpScreenshotCoverDialog::isActualSize() const
{
    return m_actualSize;
}

void CzpScreenshotCoverDialog::setActualSize(bool actual)
{
    m_actualSize = actual;
    // Scroll bars only at actual size; fitted, the picture never exceeds the viewport.
    m_scrollArea->setHorizontalScrollBarPolicy(actual ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(actual ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
    fitPicture();
    updateControls();
}

QString CzpScreenshotCoverDialog::coverCountText(int count)
{
    // Zero and one have their own strings; a larger count uses the locale's digits, so 1234
    // becomes "1,234 covers" in English.
    if (count == 0)
        return tr("No covers");
    if (count == 1)
        return tr("1 cover");
    return tr("%1 covers").arg(CzpSingleton<CzpApplication>::instance().locale().toString(count));
}

bool CzpScreenshotCoverDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The room for the picture is known only once the layout has given the viewport its size,
    // which is after the dialog's own resize.
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        fitPicture();
    return QDialog::eventFilter(watched, event);
}

void CzpScreenshotCoverDialog::fitPicture()
{
    const QImage picture = m_editor->image();
    if (picture.isNull())
        return;
    // One to one in the picture's own pixels: a screenshot of a scaled screen has more of them
    // than its screen has device-independent pixels.
    const double ratio = devicePixelRatioF();
    // Actual size puts one picture pixel on each device pixel: at a ratio of 1.5 the scale is
    // 0.667.
    double scale = 1.0 / ratio;
    if (!m_actualSize) {
        const QSize room = m_scrollArea->viewport()->size() - QSize(2, 2);
        // Fitted: a viewport of 802x602 leaves 800x600, and a 1600x900 picture gets min(0.5,
        // 0.667) = 0.5.
        scale = qMin(double(room.width()) / picture.width(),
                     double(room.height()) / picture.height());
        // Never larger than one to one, so a small picture is not enlarged to fill the window.
        scale = qMin(scale, 1.0 / ratio);
    }
    m_editor->setScale(scale);
}

void CzpScreenshotCoverDialog::updateControls()
{
    const int count = int(m_editor->covers().size());
    m_countLabel->setText(coverCountText(count));
    // The editor reports a negative index when no cover is selected.
    m_removeButton->setEnabled(m_editor->selectedCover() >= 0);
    m_removeAllButton->setEnabled(count > 0);
    m_sizeButton->setText(m_actualSize ? tr("Fit to window") : tr("Actual size"));
}
