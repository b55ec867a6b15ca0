#include "widgets/zpalert.h"

#include "widgets/zpcursors.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <memory>

const char zpAlertButtonStyleSheet[]
    = "QPushButton {padding: 1px 5px 1px 5px; min-width: 60px} "
      "QPushButton:hover {padding: 1px 5px 1px 5px; min-width: 60px}";

namespace {

// A message box knows its final size only while it is being shown (it adds its default button
// and fits itself to the texts then), so the placement on the parent happens right there,
// before the window appears on screen.
class CzpPlacedMessageBox final : public QMessageBox
{
public:
    explicit CzpPlacedMessageBox(QWidget *parent)
        : QMessageBox(parent)
        , m_placeOn(parent)
    {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (m_placeOn) {
            adjustSize();
            move(m_placeOn->mapToGlobal(zpAlertPosition(m_placeOn->size(), size())));
        }
    }

private:
    QPointer<QWidget> m_placeOn;
};

// The informative text of a message box is read as markup when it looks like some; a
// certificate's or a server's words must not be.
void setPlainInformativeText(QMessageBox *box, const QString &text)
{
    box->setInformativeText(text);
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    // A line that is one word (a request number, a file name) is shown whole: the label is at
    // least as wide as the widest such line, so it is never broken at a hyphen or a dot. A
    // very long one (a deep path) may still wrap, rather than make the box wider than a screen.
    constexpr int widestWholeLine = 480;
    label->ensurePolished();
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.contains(QLatin1Char(' ')))
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(word));
    }
    if (widest > 0)
        label->setMinimumWidth(qMin(widest + 2, widestWholeLine));
}

QString styleSheetText()
{
    return QString::fromLatin1(zpAlertButtonStyleSheet);
}

// Makes the box at least as wide as its title needs in the title bar: the title in the system's
// title font, bold as many window managers draw it, beside the title bar's icon and buttons, and
// no wider than the screen. A box sizes itself to what its layout holds whenever it is shown or
// its texts change, and its title is not in there: a spacer as wide is. Called once the box's
// contents are set, since setting some of them lays the box out anew.
void fitTitle(QMessageBox *box)
{
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // An icon, the buttons to minimise, maximise and close, and the margins between them.
    constexpr int iconAndButtons = 120;
    int width = QFontMetrics(font).horizontalAdvance(box->windowTitle()) + iconAndButtons;
    if (const QScreen *screen = box->screen())
        width = qMin(width, screen->availableGeometry().width());
    const QMargins margins = grid->contentsMargins();
    width -= margins.left() + margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(),
                  0,
                  1,
                  grid->columnCount());
}

// The confirming button, and beside it one that copies copy.text. Every button of a message box
// closes it, so the copy button's click is taken from the button box and only copies; it is no
// default button either, so that Return, wherever the focus rests, confirms as in any alert.
void addCopyButton(QMessageBox *box, const SzpAlertCopy &copy)
{
    QPushButton *okButton = box->addButton(QMessageBox::Ok);
    box->setDefaultButton(okButton);
    box->setEscapeButton(okButton);

    QPushButton *copyButton = box->addButton(copy.buttonText, QMessageBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("copyButton"));
    copyButton->setAutoDefault(false);
    copyButton->setAccessibleName(copy.accessibleName);
    if (auto *buttonBox = box->findChild<QDialogButtonBox *>())
        QObject::disconnect(copyButton, &QAbstractButton::clicked, buttonBox, nullptr);
    QObject::connect(copyButton, &QAbstractButton::clicked, box, [copyButton, copy] {
        QGuiApplication::clipboard()->setText(copy.text);
        copyButton->setText(copy.copiedText);
        copyButton->setAccessibleName(copy.copiedAccessibleName);
        // Said to a screen reader as it happens: the focus stays on the button.
        QAccessibleEvent event(copyButton, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace

QString zpAlertWindowTitle(const QString &title)
{
    return QStringLiteral("%1 - %2").arg(QCoreApplication::applicationName(), title);
}

QPoint zpAlertPosition(const QSize &parentSize, const QSize &boxSize)
{
    // std::round rounds halves away from zero.
    const int x = static_cast<int>(std::round(parentSize.width() / 2.0))
                  - static_cast<int>(std::floor(boxSize.width() / 2.0));
    const int y = static_cast<int>(std::round(parentSize.height() / 2.0))
                  - static_cast<int>(std::floor(3.0 * boxSize.height() / 4.0));
    return QPoint(x, y);
}

QSize zpQuestionButtonMinimumSize(const QSize &preferredSize)
{
    return QSize(qMax(preferredSize.width() + 30, 70), preferredSize.height() + 2);
}

void showAlert(QWidget *parent,
               const QString &title,
               const QString &text,
               const QString &detail,
               const QString &iconPath,
               bool richText,
               const SzpAlertCopy &copy)
{
    if (!parent)
        parent = findAlertParent();

    // On the heap, because the parent may go away while the box runs and take the box along.
    auto box = std::make_unique<CzpPlacedMessageBox>(parent);
    const QPointer<QMessageBox> guard(box.get());
    box->setWindowTitle(zpAlertWindowTitle(title));
    // Texts that carry outside words (file names, a server's answer) are never read as markup.
    box->setTextFormat(richText ? Qt::RichText : Qt::PlainText);
    box->setText(text);
    if (!detail.isEmpty())
        setPlainInformativeText(box.get(), detail);
    box->setStyleSheet(styleSheetText());
    box->setIconPixmap(QIcon(iconPath).pixmap(QSize(80, 80), QIcon::Normal, QIcon::Off));
    if (!copy.text.isEmpty())
        addCopyButton(box.get(), copy);
    if (parent) {
        // The modal run below still blocks the other windows of the tool.
        box->setWindowModality(Qt::NonModal);
    }
    box->setCursor(zpCursor(1));
    box->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // What an alert says may have to be quoted (a request number): its texts, the informative
    // one too, can be selected and copied with the mouse and the keyboard.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextInteractionFlags(box->textInteractionFlags());
    fitTitle(box.get());
    box->exec();
    if (!guard)
        (void)box.release();
}

bool askIgnoreSslErrors(QWidget *parent,
                        const QString &title,
                        const QString &text,
                        const QString &detail,
                        const QString &acceptText,
                        const QString &rejectText,
                        QPointer<QMessageBox> *openBox)
{
    // On the heap, because the parent may go away while the box runs; the guard tells whether
    // it took the box with it.
    auto box = std::make_unique<QMessageBox>(parent);
    const QPointer<QMessageBox> guard(box.get());

    box->setWindowTitle(zpAlertWindowTitle(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if (!detail.isEmpty())
        setPlainInformativeText(box.get(), detail);
    box->setIcon(QMessageBox::Warning);

    QPushButton *acceptButton = box->addButton(acceptText, QMessageBox::AcceptRole);
    QPushButton *rejectButton = box->addButton(rejectText, QMessageBox::RejectRole);
    box->setDefaultButton(rejectButton);
    box->setEscapeButton(rejectButton);
    const QSize acceptMinimum = zpQuestionButtonMinimumSize(acceptButton->sizeHint());
    const QSize rejectMinimum = zpQuestionButtonMinimumSize(rejectButton->sizeHint());
    acceptButton->setMinimumSize(acceptMinimum);
    rejectButton->setMinimumSize(rejectMinimum);

    box->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    box->setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    box->show();
    box->hide();
    box->setCursor(zpCursor(1));
    box->setStyleSheet(styleSheetText());
    // The sheet's min-width replaces a button's minimum width when it is applied; the roomier
    // minimum measured on the plain buttons wins.
    acceptButton->setMinimumSize(acceptMinimum);
    rejectButton->setMinimumSize(rejectMinimum);

    // The way browsers guard such a button: it comes alive a moment after the box appears.
    acceptButton->setEnabled(false);
    QTimer::singleShot(
        zpQuestionAcceptDelayMs, acceptButton, [acceptButton] { acceptButton->setEnabled(true); });
    if (openBox)
        *openBox = box.get();
    fitTitle(box.get());
    box->exec();
    if (!guard) {
        (void)box.release();
        return false;
    }
    return box->clickedButton() == acceptButton;
}

QWidget *findAlertParent()
{
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *topLevel : topLevels) {
        if (topLevel->objectName() != QLatin1String("Zephane8_mainWindow"))
            continue;
        QWidget *documentWindow = topLevel->findChild<QWidget *>(QStringLiteral("DocumentWindow"));
        if (!documentWindow)
            return nullptr;
        return documentWindow->findChild<QWidget *>(QStringLiteral("document_preview_WDG"));
    }
    return nullptr;
}
