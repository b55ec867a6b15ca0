// The yardstick for the tool's start-up: the least a Qt Widgets program does to show a dialog
// with one line edit. Ends the process as soon as the dialog's window has been exposed and
// painted for the first time, and prints the time from main() to that moment:
//   exposed_ms=<ms>
// Takes no arguments but --help.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const char usage[] = "usage: bench_minimal_dialog\n"
                     "Shows a dialog with one line edit and ends after its first paint, printing\n"
                     "exposed_ms=<ms from main()>: the yardstick for bench_dialog startup.\n";

QElapsedTimer g_sinceMain;

// Notices the first expose of the watched window once it has been handled, that is painted.
class ExposeWatchingApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    QWidget *watched = nullptr;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool result = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Expose && watched && receiver == watched->windowHandle()
            && watched->windowHandle()->isExposed()) {
            std::printf("exposed_ms=%.1f\n", double(g_sinceMain.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            // Leave at once: the time of tearing down is no part of starting up.
            ::_exit(0);
        }
        return result;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    g_sinceMain.start();
    // Before the application object, which needs a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    ExposeWatchingApplication application(argc, argv);
    // The toolkit has taken its own options out by now.
    if (QCoreApplication::arguments().size() > 1) {
        std::fputs(usage, stderr);
        return 2;
    }

    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(&dialog));
    application.watched = &dialog;
    return dialog.exec();
}
