// The support dialog as the program runs it.
//
//   bench_dialog startup [--no-style-sheet]
//       main() of the program, step for step, ended as soon as the dialog's window has been
//       exposed and painted for the first time. Prints the time from main() to the end of each
//       phase:
//         app_ms=<application object> setup_ms=<set-up> dialog_ms=<dialog built and its draft
//         looked for> exposed_ms=<first exposed>
//   bench_dialog frame FILE
//       As startup, and writes the first frame, the window's pixels as they are on the screen
//       right after the first expose has been handled, to FILE (PNG). Two runs of the same
//       build give the same file; a change that must not alter the first paint is checked by
//       comparing the files of two builds.
//   bench_dialog profile [--no-style-sheet]
//       Where start-up goes. Runs the costly calls that the dialog's construction makes, each on
//       its own and in the dialog's order, timing each: the first use of a font (the font
//       database, which every widget program pays), the screen grab, the logo (the SVG plug-in
//       and its first rendering) and the translators. Then it builds and shows the real dialog,
//       which finds all of these warm, so its own time is the form, its style sheet and the
//       first paint:
//         app_ms=.. setup_ms=.. fonts_ms=.. grab_ms=.. logo_ms=.. translators_ms=.. dialog_ms=..
//         draft_ms=.. show_ms=..
//       (each the time of that step alone), followed by the steps of the form's construction
//       and of its first show as the dialog reports them (form_<step>_ms=.., in their order;
//       form_paint_ms is the rest of the show: the layout's last passes and the first paint).
//   --no-style-sheet drops the application style sheet right after the set-up, to show what the
//   style sheet costs.
//   bench_dialog send [--screenshot] [--ca FILE] [--until-answer]
//       What the user sees of the window while a request is packed: fills the form, optionally
//       chooses "Application Screenshot", starts a 10 ms timer on the GUI thread that records the
//       longest gap between two of its ticks, clicks the send button from the event loop and
//       runs the loop until the dialog reports that the upload has begun ("posted"); with
//       --until-answer until the box with the service's answer is shown instead, exiting 0 for
//       the success box and 1 for any other box. Any message box before that (the input
//       refused, no archive, the certificate question) ends the run with 1. --ca adds the
//       service's certificate to the trusted authorities of this process, as bench_upload does.
//       SUPPORTCOURIER_SERVICE_HOST names the service, XDG_DATA_HOME and TEMP choose the data
//       and working folders. Prints, all times from the click:
//         pause_ms=<longest gap between ticks> pause_end_ms=<when that gap ended>
//         click_ms=<the click's own handling> packed_ms=<archive written>
//         posted_ms=<upload begun> archive_bytes=<archive size>
//         [answer_ms=<answer box shown>] ticks=<ticks after the click>
//   bench_dialog preview [N] [--screenshot]
//       "What will be sent?": fills the form, optionally chooses "Application Screenshot", then
//       N times (default 9) clicks the link and waits until the view is on the screen and
//       painted, and closes it. The view lists the files of XDG_DATA_HOME's fake home. Prints
//       the median and each time:
//         preview_ms=<median> entries=<archive entries listed> runs=<...>
//   bench_dialog language [N]
//       Shows the dialog, then N times (default 9) chooses "German" in the language box as a
//       user does and waits until the dialog shows German texts and has painted them; between
//       two of these it goes back to English. Prints the median and each time:
//         german_ms=<median> english_ms=<median> language_events=<events per switch> runs=<...>
//   bench_dialog --help
//       The modes in short. Words a mode does not take are refused (exit 2).

#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "support/czprequestpreviewdialog.h"
#include "widgets/zpscreens.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSslConfiguration>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer g_sinceMain;

double msSinceMain()
{
    return double(g_sinceMain.nsecsElapsed()) / 1e6;
}

// Notices the first expose of the watched window once it has been handled, that is painted.
class ExposeWatchingApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    QWidget *watched = nullptr;
    bool exitOnExpose = false;
    QString framePath;
    bool exposed = false;
    int languageChanges = 0;
    QString phases;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && receiver == watched)
            ++languageChanges;
        const bool result = QApplication::notify(receiver, event);
        if (!exposed && event->type() == QEvent::Expose && watched
            && receiver == watched->windowHandle() && watched->windowHandle()->isExposed()) {
            exposed = true;
            if (!framePath.isEmpty()) {
                const QPixmap frame = watched->screen()->grabWindow(watched->winId());
                if (frame.isNull() || !frame.save(framePath, "PNG")) {
                    std::fprintf(stderr, "bench_dialog: the first frame could not be written\n");
                    ::_exit(1);
                }
            }
            if (exitOnExpose) {
                std::printf("%s exposed_ms=%.1f\n", qPrintable(phases), msSinceMain());
                std::fflush(stdout);
                // Leave at once: the time of tearing down is no part of starting up.
                ::_exit(0);
            }
        }
        return result;
    }

    // Shows the window and runs the event loop until it has been painted, for at most 10 s.
    void showUntilExposed(QWidget *window)
    {
        watched = window;
        window->show();
        QElapsedTimer timer;
        timer.start();
        while (!exposed && timer.elapsed() < 10000)
            QCoreApplication::processEvents();
    }
};

void setDeprecatedAttributes(bool beforeApplication)
{
    // As main() does; no-ops in Qt 6.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (beforeApplication)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    else
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QT_WARNING_POP
}

int startup(ExposeWatchingApplication &application,
            bool withStyleSheet,
            const QString &framePath = QString())
{
    const double appMs = msSinceMain();
    setDeprecatedAttributes(false);
    CzpApplicationSetup::setupQApp();
    if (!withStyleSheet)
        application.setStyleSheet(QString());
    const double setupMs = msSinceMain();

    CzpOnlineSupportDialog dialog;
    // As main() does; the fake home of the benchmark holds no draft.
    dialog.keepDrafts(CzpApplicationSetup::discardDraftRequested(application.arguments()));
    const double dialogMs = msSinceMain();

    application.phases = QStringLiteral("app_ms=%1 setup_ms=%2 dialog_ms=%3")
                             .arg(appMs, 0, 'f', 1)
                             .arg(setupMs, 0, 'f', 1)
                             .arg(dialogMs, 0, 'f', 1);
    application.watched = &dialog;
    application.exitOnExpose = true;
    application.framePath = framePath;
    dialog.exec();
    std::fprintf(stderr, "bench_dialog: the dialog closed without being exposed\n");
    return 1;
}

// The steps of the dialog's construction and first show, as it reports them.
QString g_formSteps;
double g_formStepLast = 0;

void noteFormStep(const char *name)
{
    const double now = msSinceMain();
    g_formSteps += QStringLiteral(" form_%1_ms=%2")
                       .arg(QLatin1String(name))
                       .arg(now - g_formStepLast, 0, 'f', 1);
    g_formStepLast = now;
}

int profile(ExposeWatchingApplication &application, bool withStyleSheet)
{
    QString line;
    double last = 0;
    const auto step = [&](const char *name) {
        const double now = msSinceMain();
        line += QStringLiteral("%1%2_ms=%3")
                    .arg(line.isEmpty() ? QString() : QStringLiteral(" "), QLatin1String(name))
                    .arg(now - last, 0, 'f', 1);
        last = now;
        g_formStepLast = now;
    };
    step("app");

    setDeprecatedAttributes(false);
    CzpApplicationSetup::setupQApp();
    if (!withStyleSheet)
        application.setStyleSheet(QString());
    step("setup");

    // The calls below are those the dialog's construction makes first, in its order.
    volatile int width
        = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Support"));
    Q_UNUSED(width)
    step("fonts");
    const QPixmap screen = zpGrabScreen(nullptr);
    step("grab");
    const QIcon logo(QStringLiteral(":/ZP8_items/Logos/HVN-Logo-Web.svg"));
    const QPixmap logoPixmap = logo.pixmap(QSize(120, 90));
    step("logo");
    CzpApplicationSetup::translateQApp(QLocale::UnitedStates);
    step("translators");

    CzpOnlineSupportDialog::setStepObserver(noteFormStep);
    CzpOnlineSupportDialog dialog;
    step("dialog");
    dialog.keepDrafts(CzpApplicationSetup::discardDraftRequested(application.arguments()));
    step("draft");
    application.showUntilExposed(&dialog);
    noteFormStep("paint");
    step("show");
    CzpOnlineSupportDialog::setStepObserver(nullptr);
    if (!application.exposed) {
        std::fprintf(stderr, "bench_dialog: the dialog was not exposed\n");
        return 1;
    }
    std::printf("%s%s\n", qPrintable(line), qPrintable(g_formSteps));
    return 0;
}

// Chooses "Application Screenshot"; false, after saying so, when the choice is not offered.
bool chooseApplicationScreenshot(QComboBox *screenshots)
{
    const int entry = screenshots->findData(1);
    if (entry < 0) {
        std::fprintf(stderr, "bench_dialog: no application screenshot to choose\n");
        return false;
    }
    screenshots->setCurrentIndex(entry);
    return true;
}

// The steps of a send, in ns from the click; -1 until reported. The observer may be called
// from any thread.
QElapsedTimer g_sinceClick;
std::atomic<qint64> g_packedNs{-1};
std::atomic<qint64> g_postedNs{-1};

void noteSendStep(const char *name)
{
    const qint64 now = g_sinceClick.nsecsElapsed();
    if (std::strcmp(name, "packed") == 0)
        g_packedNs.store(now);
    else if (std::strcmp(name, "posted") == 0)
        g_postedNs.store(now);
}

double nsToMs(qint64 ns)
{
    return ns < 0 ? -1.0 : double(ns) / 1e6;
}

struct SendOptions
{
    bool withScreenshot = false;
    bool untilAnswer = false;
    QString caFile;
};

int send(ExposeWatchingApplication &application, const SendOptions &options)
{
    setDeprecatedAttributes(false);
    CzpApplicationSetup::setupQApp();
    if (!options.caFile.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (!tls.addCaCertificates(options.caFile)) {
            std::fprintf(stderr,
                         "bench_dialog: cannot read the certificate %s\n",
                         qPrintable(options.caFile));
            return 1;
        }
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    CzpOnlineSupportDialog dialog;
    application.showUntilExposed(&dialog);

    const auto fill = [&dialog](const char *name, const QString &text) {
        auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
        if (edit)
            edit->setText(text);
        return edit != nullptr;
    };
    const QString email = QStringLiteral("jane.doe@example.com");
    auto *description = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    auto *screenshots = dialog.findChild<QComboBox *>(QStringLiteral("screenshotComboBox"));
    auto *sendButton = dialog.findChild<QPushButton *>(QStringLiteral("sendRequestButton"));
    if (!fill("emailLineEdit", email) || !fill("confirmEmailLineEdit", email)
        || !fill("nameLineEdit", QStringLiteral("Jane Doe"))
        || !fill("subjectLineEdit", QStringLiteral("Scanner stops after the preview"))
        || !fill("ticketNumberLineEdit", QStringLiteral("123456")) || !description || !screenshots
        || !sendButton) {
        std::fprintf(stderr, "bench_dialog: the form lacks a field\n");
        return 1;
    }
    description->setPlainText(QStringLiteral("The preview works, the scan itself stops at 40 %."));
    if (options.withScreenshot && !chooseApplicationScreenshot(screenshots))
        return 1;

    const QFileInfo archive(qEnvironmentVariable("TEMP")
                            + QStringLiteral("/Halvern Rarodav/archive.zip"));
    qint64 archiveBytes = -1;
    bool clicked = false;
    qint64 lastTickNs = 0;
    qint64 pauseNs = 0;
    qint64 pauseEndNs = 0;
    qint64 clickNs = -1;
    int ticks = 0;
    const auto report = [&](const char *answer) {
        std::printf("pause_ms=%.1f pause_end_ms=%.1f click_ms=%.1f packed_ms=%.1f posted_ms=%.1f "
                    "archive_bytes=%lld%s ticks=%d\n",
                    nsToMs(pauseNs),
                    nsToMs(pauseEndNs),
                    nsToMs(clickNs),
                    nsToMs(g_packedNs.load()),
                    nsToMs(g_postedNs.load()),
                    static_cast<long long>(archiveBytes),
                    answer,
                    ticks);
        std::fflush(stdout);
    };

    // The tick runs in every event loop of the GUI thread, the message boxes' own included. A
    // gap between two ticks is a time in which the window could not have answered the user.
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!clicked)
            return;
        const qint64 now = g_sinceClick.nsecsElapsed();
        ++ticks;
        if (now - lastTickNs > pauseNs) {
            pauseNs = now - lastTickNs;
            pauseEndNs = now;
        }
        lastTickNs = now;

        const bool posted = g_postedNs.load() >= 0;
        if (posted && archiveBytes < 0) {
            // The upload reads the archive from here on; it must be there and whole.
            if (sendButton->isEnabled() || !QFileInfo(archive.filePath()).exists()) {
                std::fprintf(stderr, "bench_dialog: the request was posted without its archive\n");
                ::_exit(1);
            }
            archiveBytes = QFileInfo(archive.filePath()).size();
        }
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            const bool delivered = box->text()
                                   == CzpOnlineSupportDialog::tr(
                                       "The required data has been successfully transmitted.");
            if (options.untilAnswer && posted && delivered) {
                report(qPrintable(QStringLiteral(" answer_ms=%1").arg(nsToMs(now), 0, 'f', 1)));
                ::_exit(0);
            }
            std::fprintf(stderr,
                         "bench_dialog: a message box ended the send: %s\n%s\n%s\n",
                         qPrintable(box->windowTitle()),
                         qPrintable(box->text()),
                         qPrintable(box->informativeText()));
            report(qPrintable(QStringLiteral(" answer_ms=%1").arg(nsToMs(now), 0, 'f', 1)));
            ::_exit(1);
        }
        // The first tick after the upload began closes the gap that held it.
        if (!options.untilAnswer && posted) {
            report("");
            ::_exit(0);
        }
    });
    ticker.start();

    // Clicked from the event loop, as a user's click is, once the ticks run.
    QTimer::singleShot(100, [&] {
        CzpOnlineSupportDialog::setStepObserver(noteSendStep);
        g_sinceClick.start();
        lastTickNs = 0;
        clicked = true;
        sendButton->click();
        clickNs = g_sinceClick.nsecsElapsed();
    });
    // A gigabyte of logs takes its time; anything longer hangs.
    QTimer::singleShot(600000, [] {
        std::fprintf(stderr, "bench_dialog: the send did not finish in 10 minutes\n");
        ::_exit(1);
    });
    application.exec();
    std::fprintf(stderr, "bench_dialog: the event loop ended before the send did\n");
    return 1;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Chooses the entry as a click in the list would and waits until the button text has changed
// and everything that change posted (the language change events, the repaint) is handled.
bool switchLanguage(ExposeWatchingApplication &application,
                    QComboBox *languages,
                    int index,
                    QPushButton *probe,
                    double &ms,
                    int &events)
{
    const QString before = probe->text();
    application.languageChanges = 0;
    QElapsedTimer timer;
    timer.start();
    languages->setCurrentIndex(index);
    while (probe->text() == before) {
        QCoreApplication::processEvents();
        if (timer.elapsed() > 10000)
            return false;
    }
    // The repaint of the new texts is posted while the change events are handled.
    QCoreApplication::processEvents();
    ms = double(timer.nsecsElapsed()) / 1e6;
    events = application.languageChanges;
    return true;
}

int language(ExposeWatchingApplication &application, int runs)
{
    setDeprecatedAttributes(false);
    CzpApplicationSetup::setupQApp();
    CzpOnlineSupportDialog dialog;
    application.showUntilExposed(&dialog);

    auto *languages = dialog.findChild<QComboBox *>(QStringLiteral("languageComboBox"));
    auto *probe = dialog.findChild<QPushButton *>(QStringLiteral("sendRequestButton"));
    if (!application.exposed || !languages || !probe) {
        std::fprintf(stderr, "bench_dialog: the dialog is not shown or lacks its language box\n");
        return 1;
    }
    const int german = languages->findData(int(QLocale::Germany));
    if (german < 0) {
        std::fprintf(stderr, "bench_dialog: no \"German\" in the language box\n");
        return 1;
    }

    std::vector<double> germanMs;
    std::vector<double> englishMs;
    int events = 0;
    QString list;
    for (int run = 0; run < runs; ++run) {
        double ms = 0;
        int backEvents = 0;
        if (!switchLanguage(application, languages, german, probe, ms, events)) {
            std::fprintf(stderr, "bench_dialog: the dialog did not turn German\n");
            return 1;
        }
        germanMs.push_back(ms);
        list
            += QStringLiteral("%1%2").arg(run ? QStringLiteral(",") : QString()).arg(ms, 0, 'f', 1);
        if (!switchLanguage(application, languages, 0, probe, ms, backEvents)) {
            std::fprintf(stderr, "bench_dialog: the dialog did not turn English again\n");
            return 1;
        }
        englishMs.push_back(ms);
    }
    std::printf("german_ms=%.1f english_ms=%.1f language_events=%d runs=%s\n",
                median(germanMs),
                median(englishMs),
                events,
                qPrintable(list));
    return 0;
}

int preview(ExposeWatchingApplication &application, int runs, bool withScreenshot)
{
    setDeprecatedAttributes(false);
    CzpApplicationSetup::setupQApp();
    CzpOnlineSupportDialog dialog;
    application.showUntilExposed(&dialog);

    const QString email = QStringLiteral("jane.doe@example.com");
    const auto fill = [&dialog](const char *name, const QString &text) {
        auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
        if (edit)
            edit->setText(text);
        return edit != nullptr;
    };
    auto *description = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    auto *screenshots = dialog.findChild<QComboBox *>(QStringLiteral("screenshotComboBox"));
    auto *link = dialog.findChild<QPushButton *>(QStringLiteral("previewRequestButton"));
    if (!fill("emailLineEdit", email) || !fill("confirmEmailLineEdit", email)
        || !fill("subjectLineEdit", QStringLiteral("Scanner stops after the preview"))
        || !description || !screenshots || !link) {
        std::fprintf(stderr, "bench_dialog: the form lacks a field or the link\n");
        return 1;
    }
    description->setPlainText(QStringLiteral("The preview works, the scan itself stops at 40 %."));
    if (withScreenshot && !chooseApplicationScreenshot(screenshots))
        return 1;

    std::vector<double> times;
    QString list;
    int entries = -1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        double ms = -1;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *view = qobject_cast<CzpRequestPreviewDialog *>(QApplication::activeModalWidget());
            if (!view || !view->windowHandle() || !view->windowHandle()->isExposed())
                return;
            watch.stop();
            // The first paint is posted with the expose.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            ms = double(timer.nsecsElapsed()) / 1e6;
            entries = view->findChild<QTreeWidget *>()->topLevelItemCount();
            view->reject();
        });
        watch.start();
        timer.start();
        link->click();
        if (ms < 0) {
            std::fprintf(stderr, "bench_dialog: the view did not open\n");
            return 1;
        }
        times.push_back(ms);
        list
            += QStringLiteral("%1%2").arg(run ? QStringLiteral(",") : QString()).arg(ms, 0, 'f', 1);
    }
    std::printf("preview_ms=%.1f entries=%d runs=%s\n", median(times), entries, qPrintable(list));
    return 0;
}

const char usage[]
    = "usage: bench_dialog startup [--no-style-sheet] | frame FILE | profile [--no-style-sheet]\n"
      "       | send [--screenshot] [--ca FILE] [--until-answer] | preview [N] [--screenshot]\n"
      "       | language [N]\n"
      "The support dialog as the program runs it, timed for scripts/bench: start-up, its first\n"
      "frame, where start-up goes, the event loop during a send, \"What will be sent?\" and the\n"
      "language switch (bench/dialog.cpp and bench/README.md tell what each prints).\n";

// Whether the words after the mode are the ones it takes: its options, --ca's FILE, frame's
// FILE, and the N of preview and language right after the mode.
bool knownArguments(const QStringList &arguments)
{
    const QString mode = arguments.value(1, QStringLiteral("startup"));
    QStringList options;
    bool file = false;
    bool count = false;
    if (mode == QLatin1String("startup") || mode == QLatin1String("profile")) {
        options = {QStringLiteral("--no-style-sheet")};
    } else if (mode == QLatin1String("frame")) {
        file = true;
    } else if (mode == QLatin1String("send")) {
        options = {QStringLiteral("--screenshot"),
                   QStringLiteral("--until-answer"),
                   QStringLiteral("--ca")};
    } else if (mode == QLatin1String("preview")) {
        options = {QStringLiteral("--screenshot")};
        count = true;
    } else if (mode == QLatin1String("language")) {
        count = true;
    } else {
        return false;
    }
    if (file)
        return arguments.size() == 3;
    for (int i = 2; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        if (i == 2 && count && word.toInt() >= 1)
            continue;
        if (!options.contains(word))
            return false;
        if (word == QLatin1String("--ca") && ++i >= arguments.size())
            return false;
    }
    return true;
}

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
    setDeprecatedAttributes(true);
    ExposeWatchingApplication application(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (!knownArguments(arguments)) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString mode = arguments.value(1, QStringLiteral("startup"));
    if (mode == QLatin1String("startup"))
        return startup(application, !arguments.contains(QStringLiteral("--no-style-sheet")));
    if (mode == QLatin1String("frame"))
        return startup(application, true, arguments.at(2));
    if (mode == QLatin1String("profile"))
        return profile(application, !arguments.contains(QStringLiteral("--no-style-sheet")));
    if (mode == QLatin1String("send")) {
        SendOptions options;
        options.withScreenshot = arguments.contains(QStringLiteral("--screenshot"));
        options.untilAnswer = arguments.contains(QStringLiteral("--until-answer"));
        const int ca = arguments.indexOf(QStringLiteral("--ca"));
        if (ca > 0)
            options.caFile = arguments.value(ca + 1);
        return send(application, options);
    }
    if (mode == QLatin1String("preview"))
        return preview(application,
                       std::max(1, arguments.value(2, QStringLiteral("9")).toInt()),
                       arguments.contains(QStringLiteral("--screenshot")));
    return language(application, std::max(1, arguments.value(2, QStringLiteral("9")).toInt()));
}
