#include "form/zpdraftstore.h"
#include "shell/czpapplicationsetup.h"
#include "shell/czpsingleinstance.h"
#include "shell/zpquitsignals.h"
#include "support/czponlinesupportdialog.h"
#include "transmit/czparchivejob.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdlib>
#include <optional>

namespace {

// The dialog while it is open, for the one way out that passes no event loop: the display
// connection breaking (the X server ended), on which the toolkit calls exit() at once.
CzpOnlineSupportDialog *g_openDialog = nullptr;

void keepDraftAtExit()
{
    if (g_openDialog)
        g_openDialog->saveDraftNow();
}

} // namespace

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

    // One window per user: a second start shows the first one's window and ends, so a draft
    // has one writer.
    std::optional<CzpSingleInstance> single;
    CzpSingleInstance &instance
        = single.emplace(CzpSingleInstance::lockFolder(zpPrepareDraftFolder()));
    instance.setOtherHostQuestion(&CzpSingleInstance::askStartBesideOtherHost);
    instance.setSilentOwnerQuestion(&CzpSingleInstance::askStartBesideSilentOwner);
    if (!instance.claim())
        return 0;
    // Should another start take the lock over while this one is stopped, this one leaves the
    // draft to it when it runs on.
    zpSetDraftWriterCheck([&instance] { return instance.mayWriteDrafts(); });

    // The dialog's modal loop is the only event loop; its result is the exit code.
    int result = 0;
    {
        CzpOnlineSupportDialog dialog;
        instance.setWindow(&dialog);
        QObject::connect(&instance,
                         &CzpSingleInstance::signalRaiseRequested,
                         &dialog,
                         &CzpOnlineSupportDialog::noteStartedAgain);
        dialog.keepDrafts(CzpApplicationSetup::discardDraftRequested(application.arguments()));
        // Whatever ends the program from outside takes the typed text into the draft first.
        zpQuitOnSignals([&dialog] { dialog.prepareForQuit(); });
        QObject::connect(&application,
                         &QGuiApplication::commitDataRequest,
                         &dialog,
                         [&dialog](QSessionManager &) { dialog.saveDraftNow(); });
        QObject::connect(&application, &QCoreApplication::aboutToQuit, &dialog, [&dialog] {
            dialog.saveDraftNow();
        });
        g_openDialog = &dialog;
        std::atexit(keepDraftAtExit);
        result = dialog.exec();
        g_openDialog = nullptr;
    }
    zpSetDraftWriterCheck({});
    // The window is gone: a new start may have the lock (and the draft) at once, while the
    // entry being compressed for a window closed during its packing is finished behind it and
    // the partial archive removed, before the end.
    single.reset();
    CzpArchiveJob::waitForAbandoned();
    return result;
}
