#include "prefsreset/czpprefsdeletedialog.h"

#include "locations/zplocations.h"
#include "prefsreset/czppreferencefileremover.h"
#include "ui_czpprefsdeletewidget.h"

#include <QLayout>
#include <QList>

CzpPrefsDeleteDialog::CzpPrefsDeleteDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CzpPrefsDeleteWidget>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(
        ui->continuePushButton, &QPushButton::clicked, this, &CzpPrefsDeleteDialog::slotResetPrefs);
    // close() rejects the dialog, exactly like Escape and the title bar's close button.
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &QWidget::close);

    // The width stays; the height is what the texts need at that width, never less than the
    // designed 249 pixels. A language or font whose introduction or question wraps to more
    // lines gets them instead of a cut-off last line, and a longer question wraps instead of
    // widening the dialog.
    ensurePolished();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

CzpPrefsDeleteDialog::~CzpPrefsDeleteDialog() = default;

void CzpPrefsDeleteDialog::slotResetPrefs()
{
    const bool all = ui->deleteAllPrefsRadioButton->isChecked();
    const bool zephane = ui->deleteZPPrefsRadioButton->isChecked();
    const bool vivid = ui->deleteVividPrefsRadioButton->isChecked();

    QList<int> editions;
    if (all || zephane)
        editions.append(Standard);
    if (all || vivid)
        editions.append(Vivid);

    // Told before the reset: afterwards the kept settings cannot be told from a reset's.
    const bool found = CzpPreferenceFileRemover::hasPreferences(editions);
    if (!CzpPreferenceFileRemover::removePreferences(editions))
        m_result = QT_TR_NOOP("No preferences were deleted.");
    else if (!found)
        m_result = QT_TR_NOOP("No preferences were found; nothing was deleted.");
    else if (all)
        m_result = QT_TR_NOOP("Zephane and Vivid preferences were deleted.");
    else if (zephane)
        m_result = QT_TR_NOOP("Zephane preferences were deleted.");
    else if (vivid)
        m_result = QT_TR_NOOP("Vivid preferences were deleted.");

    accept();
}
