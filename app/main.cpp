#include "app/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Deprecated no-ops in Qt 6, kept because the family's applications set them everywhere.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QT_WARNING_POP

    QApplication application(argc, argv);

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QT_WARNING_POP

    CzpApplicationSetup::setupQApp();

    // The dialog's modal loop is the only event loop; its result is the exit code.
    int result = 0;
    {
        CzpOnlineSupportDialog dialog;
        dialog.keepDrafts(CzpApplicationSetup::discardDraftRequested(application.arguments()));
        result = dialog.exec();
    }
    return result;
}
