#include "support/czpscreenshotcoverdialog.h"

#include "base/czpapplication.h"
#include "widgets/czpcovereditor.h"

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

    editor = new CzpCoverEditor(this);
    editor->setObjectName(QStringLiteral("screenshotCoverEditor"));
    editor->setAccessibleName(tr("Screenshot with covers"));
    editor->setAccessibleDescription(hint->text());
    editor->setImage(picture);
    editor->setCovers(covers);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("screenshotScrollArea"));
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollArea->setWidget(editor);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->viewport()->installEventFilter(this);
    layout->addWidget(scrollArea, 1);

    auto *row = new QHBoxLayout;
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("screenshotCoverCountLabel"));
    row->addWidget(countLabel, 1);
    auto *addButton = new QPushButton(tr("Add cover"), this);
    addButton->setObjectName(QStringLiteral("addCoverButton"));
    removeButton = new QPushButton(tr("Remove cover"), this);
    removeButton->setObjectName(QStringLiteral("removeCoverButton"));
    removeAllButton = new QPushButton(tr("Remove all covers"), this);
    removeAllButton->setObjectName(QStringLiteral("removeAllCoversButton"));
    sizeButton = new QPushButton(this);
    sizeButton->setObjectName(QStringLiteral("actualSizeButton"));
    for (QPushButton *button : {addButton, removeButton, removeAllButton, sizeButton}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(addButton, &QPushButton::clicked, this, [this] {
        editor->addCover();
        editor->setFocus(Qt::OtherFocusReason);
    });
    connect(removeButton, &QPushButton::clicked, editor, &CzpCoverEditor::removeSelectedCover);
    connect(removeAllButton, &QPushButton::clicked, editor, &CzpCoverEditor::removeAllCovers);
    connect(sizeButton, &QPushButton::clicked, this, [this] { setActualSize(!actualSize); });
    connect(editor,
            &CzpCoverEditor::signalCoversChanged,
            this,
            &CzpScreenshotCoverDialog::updateControls);
    connect(editor,
            &CzpCoverEditor::signalSelectionChanged,
            this,
            &CzpScreenshotCoverDialog::updateControls);

    setTabOrder(editor, addButton);
    setTabOrder(addButton, removeButton);
    setTabOrder(removeButton, removeAllButton);
    setTabOrder(removeAllButton, sizeButton);
    setTabOrder(sizeButton, buttons);

    // Most of the screen it opens on, never more than its available area.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(available.size() * 0.8);
    setMaximumSize(available.size());
    editor->setFocus();
    updateControls();
    fitPicture();
}

QList<QRect> CzpScreenshotCoverDialog::covers() const
{
    return editor->covers();
}

bool CzpScreenshotCoverDialog::isActualSize() const
{
    return actualSize;
}

void CzpScreenshotCoverDialog::setActualSize(bool actual)
{
    actualSize = actual;
    scrollArea->setHorizontalScrollBarPolicy(actual ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(actual ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    fitPicture();
    updateControls();
}

QString CzpScreenshotCoverDialog::coverCountText(int count)
{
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
    if (watched == scrollArea->viewport() && event->type() == QEvent::Resize)
        fitPicture();
    return QDialog::eventFilter(watched, event);
}

void CzpScreenshotCoverDialog::fitPicture()
{
    const QImage picture = editor->image();
    if (picture.isNull())
        return;
    // One to one in the picture's own pixels: a screenshot of a scaled screen has more of them
    // than its screen has device-independent pixels.
    const double ratio = devicePixelRatioF();
    double scale = 1.0 / ratio;
    if (!actualSize) {
        const QSize room = scrollArea->viewport()->size() - QSize(2, 2);
        scale = qMin(double(room.width()) / picture.width(),
                     double(room.height()) / picture.height());
        scale = qMin(scale, 1.0 / ratio);
    }
    editor->setScale(scale);
}

void CzpScreenshotCoverDialog::updateControls()
{
    const int count = int(editor->covers().size());
    countLabel->setText(coverCountText(count));
    removeButton->setEnabled(editor->selectedCover() >= 0);
    removeAllButton->setEnabled(count > 0);
    sizeButton->setText(actualSize ? tr("Fit to window") : tr("Actual size"));
}
