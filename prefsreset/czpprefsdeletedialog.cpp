#include "prefsreset/czpprefsdeletedialog.h"

#include "locations/zplocations.h"
#include "prefsreset/czppreferencefileremover.h"
#include "ui_czpprefsdeletewidget.h"

#include <QDir>
#include <QLayout>
#include <QList>
#include <QLocale>

QString SzpPrefsResetResult::message() const
{
    if (!summary)
        return QString();
    if (failed.isEmpty())
        return CzpPrefsDeleteDialog::tr(summary);
    const QLocale locale;
    const auto list = [&locale](const QStringList &paths) {
        QStringList quoted;
        for (const QString &path : paths)
            quoted.append(locale.quoteString(path));
        return locale.createSeparatedList(quoted);
    };
    if (cleaned.isEmpty()) {
        return CzpPrefsDeleteDialog::tr(
                   "No preferences were deleted. Could not be cleaned: %1. A Zephane application "
                   "that is running may be holding files there; quit it and reset again.")
            .arg(list(failed));
    }
    return CzpPrefsDeleteDialog::tr(
               "Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A "
               "Zephane application that is running may be holding files there; quit it and "
               "reset again.")
        .arg(list(cleaned), list(failed));
}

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
    QList<SzpFolderReset> folders;
    SzpPrefsResetResult result;
    if (!CzpPreferenceFileRemover::removePreferences(editions, &folders))
        result.summary = QT_TR_NOOP("No preferences were deleted.");
    else if (!found)
        result.summary = QT_TR_NOOP("No preferences were found; nothing was deleted.");
    else if (all)
        result.summary = QT_TR_NOOP("Zephane and Vivid preferences were deleted.");
    else if (zephane)
        result.summary = QT_TR_NOOP("Zephane preferences were deleted.");
    else if (vivid)
        result.summary = QT_TR_NOOP("Vivid preferences were deleted.");
    // The remover counts a missing folder as done; told beside a failure it would read as a
    // folder cleaned, so only folders that were there are named.
    for (const SzpFolderReset &folder : folders) {
        if (!folder.existed)
            continue;
        const QString path = QDir::toNativeSeparators(QDir::cleanPath(folder.path));
        (folder.cleaned ? result.cleaned : result.failed).append(path);
    }
    m_result = result;

    accept();
}
