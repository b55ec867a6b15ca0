// What a user with low vision or without a mouse relies on: the high-contrast look that the
// system asks for, with every text of the windows at 7 : 1 or more against its ground, and a
// keyboard focus frame that never looks like the mouse-over frame, in every look; the screenshot
// area that shows where a picture goes without the mouse over it.

#include "prefsreset/czpprefsdeletedialog.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "support/czprequestpreviewdialog.h"
#include "tests/helpers/zpcontrast.h"
#include "tests/helpers/zpmodalbox.h"
#include "tests/helpers/zpscreenprobe.h"
#include "tests/helpers/zptestconstants.h"
#include "widgets/zpalert.h"
#include "widgets/zpdesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// A colour with transparency as it shows on the ground below it.
QColor over(const QColor &top, const QColor &ground)
{
    const double alpha = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * alpha + ground.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + ground.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + ground.blueF() * (1 - alpha)));
}

// The ground a widget's text is drawn on: its own background where it paints one, else that of
// the nearest ancestor that does, down to the window's.
QColor groundOf(const QWidget *widget, QPalette::ColorRole role)
{
    QColor colour = widget->palette().color(role);
    for (const QWidget *w = widget; colour.alpha() == 0 && w->parentWidget();) {
        w = w->parentWidget();
        colour = w->palette().color(w->backgroundRole());
    }
    return colour.alpha() == 255 ? colour : over(colour, QColor(Qt::black));
}

// Every text a window shows, with the two colours it is drawn in and their contrast.
struct TextOnGround
{
    QString what;
    double ratio;
};

QList<TextOnGround> textsOf(const QWidget *window)
{
    QList<TextOnGround> texts;
    const auto add = [&texts](const QWidget *widget,
                              const QString &kind,
                              const QColor &text,
                              const QColor &ground) {
        texts.append({QStringLiteral("%1 %2 (%3 on %4)")
                          .arg(kind, widget->objectName(), text.name(), ground.name()),
                      zpContrastRatio(over(text, ground), ground)});
    };
    QList<const QWidget *> widgets{window};
    for (const QWidget *widget : window->findChildren<QWidget *>())
        widgets.append(widget);
    for (const QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisibleTo(window))
            continue;
        // WCAG exempts the words of a control that cannot be used; high contrast holds them to
        // its ratio all the same.
        if (!widget->isEnabled() && !zpIsHighContrast())
            continue;
        const QPalette &palette = widget->palette();
        const QPalette::ColorGroup group
            = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (!label->text().isEmpty())
                add(label,
                    QStringLiteral("label"),
                    palette.color(group, label->foregroundRole()),
                    groundOf(label, label->backgroundRole()));
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            // A radio button or a check box paints no ground of its own: its words stand on
            // its parent's.
            const bool ownGround = !qobject_cast<const QRadioButton *>(button)
                                   && !qobject_cast<const QCheckBox *>(button);
            const QWidget *parent = button->parentWidget();
            if (!button->text().isEmpty())
                add(button,
                    QStringLiteral("button"),
                    palette.color(group, button->foregroundRole()),
                    ownGround || !parent ? groundOf(button, button->backgroundRole())
                                         : groundOf(parent, parent->backgroundRole()));
        } else if (qobject_cast<const QLineEdit *>(widget)
                   || qobject_cast<const QTextEdit *>(widget)
                   || qobject_cast<const QPlainTextEdit *>(widget)
                   || qobject_cast<const QComboBox *>(widget)) {
            const QColor ground = groundOf(widget, QPalette::Base);
            add(widget, QStringLiteral("field"), palette.color(group, QPalette::Text), ground);
            const auto *line = qobject_cast<const QLineEdit *>(widget);
            const auto *text = qobject_cast<const QTextEdit *>(widget);
            if ((line && !line->placeholderText().isEmpty())
                || (text && !text->placeholderText().isEmpty()))
                add(widget,
                    QStringLiteral("placeholder"),
                    palette.color(group, QPalette::PlaceholderText),
                    ground);
            add(widget,
                QStringLiteral("selection"),
                palette.color(group, QPalette::HighlightedText),
                palette.color(group, QPalette::Highlight));
        }
    }
    return texts;
}

// The widget's frame alone: the band of its outer two pixels, the inside blanked, so that a text
// cursor or the text cannot tell two states apart where their frames look alike.
QImage frameOf(QWidget *widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    const int band = 2 * qRound(widget->devicePixelRatioF());
    for (int y = band; y < image.height() - band; ++y) {
        for (int x = band; x < image.width() - band; ++x)
            image.setPixel(x, y, 0);
    }
    return image;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void applyLook(bool dark, bool highContrast)
{
    // The look is applied once at start; here one look follows another, each on the system's
    // palette, without the colours an earlier one put there.
    static const QPalette systemPalette = QGuiApplication::palette();
    QApplication::setPalette(systemPalette);
    if (highContrast)
        qputenv("SUPPORTCOURIER_HIGH_CONTRAST", "1");
    else
        qunsetenv("SUPPORTCOURIER_HIGH_CONTRAST");
    zpApplyLook();
    if (!dark) {
        // The family's light design, as its applications wear it: its window and link colours
        // in the palette, its style sheet.
        zpSetDarkDesign(false);
        QPalette palette = QGuiApplication::palette();
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(zpWindowColor()));
        palette.setBrush(QPalette::All, QPalette::Link, QBrush(zpLinkColor()));
        QApplication::setPalette(palette);
        qApp->setStyleSheet(zpStyleSheet());
    }
}

// The looks a user can get, by name: the tool's dark one, the family's light one, and high
// contrast on top of the dark one.
struct Look
{
    const char *name;
    bool dark;
    bool highContrast;
};

constexpr Look looks[]
    = {{"dark", true, false}, {"light", false, false}, {"high contrast", true, true}};

const Look &lookNamed(const QString &name)
{
    for (const Look &look : looks) {
        if (name == QLatin1String(look.name))
            return look;
    }
    qFatal("no look named %s", qPrintable(name));
    return looks[0];
}

// The drop area's frames as a child on a screen of the given scale draws them: started in each
// language of the list, as the remembered choice of an earlier run starts it, with the pointer
// away from it, then with the keyboard focus on it.
constexpr char dropAreaProbe[] = "dropArea";
constexpr char lookVariable[] = "ZP_SEEING_LOOK";

// The share of the pixels of the widget's outer rows and columns, corners left out, that are of
// colour: some for a dashed frame, all of them for a solid one, none without a frame. width: how
// many rows and columns in from the edge, in the widget's own pixels.
double frameShare(const QImage &image, const QColor &colour, int width, double ratio)
{
    const int corner = qCeil(8 * ratio);
    const int band = qRound(width * ratio);
    int hits = 0;
    int all = 0;
    const auto count = [&](int x, int y) {
        ++all;
        const QColor seen = image.pixelColor(x, y);
        if (qAbs(seen.red() - colour.red()) + qAbs(seen.green() - colour.green())
                + qAbs(seen.blue() - colour.blue())
            <= 24)
            ++hits;
    };
    for (int row = 0; row < band; ++row) {
        for (int x = corner; x < image.width() - corner; ++x) {
            count(x, row);
            count(x, image.height() - 1 - row);
        }
        for (int y = corner; y < image.height() - corner; ++y) {
            count(row, y);
            count(image.width() - 1 - row, y);
        }
    }
    return all ? double(hits) / all : 0.0;
}

int runDropAreaProbe()
{
    const Look &look = lookNamed(qEnvironmentVariable(lookVariable));
    CzpApplicationSetup::setupQApp();
    applyLook(look.dark, look.highContrast);
    const SzpLinkColours links = zpLinkColours();
    const QColor restFrame(look.highContrast ? 0xffffff : 0x529df0);
    const QColor focusFrame(look.highContrast ? 0xffff00 : 0x529df0);

    QJsonObject result;
    for (const QLocale::Country country : zptest::catalogueCountries) {
        {
            // As an earlier run that chose the language leaves it for this one.
            QSettings settings(QSettings::IniFormat,
                               QSettings::UserScope,
                               QCoreApplication::organizationName(),
                               QCoreApplication::applicationName());
            settings.setValue(QStringLiteral("language"),
                              QLocale(QLocale::AnyLanguage, country).name());
        }
        CzpOnlineSupportDialog dialog;
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            return 2;
        auto *area = dialog.findChild<QAbstractButton *>(QStringLiteral("screenshotArea"));
        auto *languageBox = dialog.findChild<QComboBox *>(QStringLiteral("languageComboBox"));
        if (!area || !languageBox)
            return 3;
        QTest::mouseMove(&dialog, QPoint(1, 1));
        QCoreApplication::processEvents();
        const double ratio = area->devicePixelRatioF();
        const QImage rest = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        area->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QImage focus = area->grab().toImage().convertToFormat(QImage::Format_RGB32);

        result.insert(
            QLocale::territoryToString(country),
            QJsonObject{
                {QStringLiteral("started"), languageBox->currentData().toInt() == country},
                {QStringLiteral("underMouse"), area->underMouse()},
                {QStringLiteral("focus"), area->hasFocus()},
                {QStringLiteral("rest"), frameShare(rest, restFrame, 1, ratio)},
                {QStringLiteral("restInside"), frameShare(rest, restFrame, 2, ratio)},
                {QStringLiteral("focusFrame"), frameShare(focus, focusFrame, 2, ratio)},
                {QStringLiteral("words"),
                 area->palette().color(QPalette::ButtonText) == links.text},
            });
    }
    zpscreenprobe::printResult(result);
    return 0;
}

} // namespace

class tst_Seeing final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void systemAsksForHighContrast_data();
    void systemAsksForHighContrast();
    void textContrast_data();
    void textContrast();
    void contrastMeasureSeesGreyOnGrey_data();
    void contrastMeasureSeesGreyOnGrey();
    void focusFrameIsNotHoverFrame_data();
    void focusFrameIsNotHoverFrame();
    void dropAreaFrame_data();
    void dropAreaFrame();
};

void tst_Seeing::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Before any look has changed the palette: the system's is kept for the looks to come.
    applyLook(true, false);
}

void tst_Seeing::cleanup()
{
    applyLook(true, false);
}

void tst_Seeing::systemAsksForHighContrast_data()
{
    QTest::addColumn<QByteArray>("variable"); // empty: not set
    QTest::addColumn<bool>("highContrast");

    QTest::addRow("not set") << QByteArray() << false;
    QTest::addRow("1") << QByteArray("1") << true;
    QTest::addRow("0") << QByteArray("0") << false;
    QTest::addRow("empty") << QByteArray("") << false;
    QTest::addRow("yes") << QByteArray("yes") << false;
}

void tst_Seeing::systemAsksForHighContrast()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, highContrast);

    if (variable.isNull())
        qunsetenv("SUPPORTCOURIER_HIGH_CONTRAST");
    else
        qputenv("SUPPORTCOURIER_HIGH_CONTRAST", variable);
    zpApplyLook();
    QCOMPARE(zpIsHighContrast(), highContrast);
    QCOMPARE(qApp->styleSheet().contains(QLatin1String("zpHighContrast.qss")), highContrast);
    QCOMPARE(QGuiApplication::palette().color(QPalette::Window) == QColor(Qt::black), highContrast);
    qunsetenv("SUPPORTCOURIER_HIGH_CONTRAST");
}

void tst_Seeing::textContrast_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("window");

    for (const Look &look : looks) {
        for (const char *window : {"support dialog",
                                   "support dialog, notes",
                                   "reset dialog",
                                   "message box",
                                   "what will be sent"}) {
            QTest::addRow("%s, %s", look.name, window)
                << QString::fromLatin1(look.name) << QString::fromLatin1(window);
        }
    }
}

// Every text of the windows at 4.5 : 1 or more against its ground (WCAG 2 AA) in the dark and
// the light look, at 7 : 1 or more (AAA) in high contrast.
void tst_Seeing::textContrast()
{
    QFETCH(QString, look);
    QFETCH(QString, window);

    const Look &chosen = lookNamed(look);
    applyLook(chosen.dark, chosen.highContrast);
    QCOMPARE(zpIsHighContrast(), chosen.highContrast);
    QCOMPARE(zpIsDarkDesign(), chosen.dark);
    const double least = chosen.highContrast ? 7.0 : 4.5;

    QList<TextOnGround> texts;
    if (window.startsWith(QLatin1String("support dialog"))) {
        CzpOnlineSupportDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (window.endsWith(QLatin1String("notes"))) {
            // Send with an empty form: the notes beside the fields and the notice line speak,
            // after the box that says so.
            zpOnModalMessageBox([](QMessageBox *box) { box->accept(); });
            dialog.findChild<QAbstractButton *>(QStringLiteral("sendRequestButton"))->click();
        }
        settle();
        texts = textsOf(&dialog);
    } else if (window == QLatin1String("reset dialog")) {
        CzpPrefsDeleteDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        settle();
        texts = textsOf(&dialog);
    } else if (window == QLatin1String("message box")) {
        zpOnModalMessageBox([&texts](QMessageBox *box) {
            settle();
            texts = textsOf(box);
            box->accept();
        });
        showAlert(nullptr,
                  QStringLiteral("Title"),
                  QStringLiteral("Text of the box"),
                  QStringLiteral("Details"),
                  zpAlertIconPath(),
                  false);
    } else {
        CzpOnlineSupportDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *preview = dialog.findChild<QAbstractButton *>(QStringLiteral("previewRequestButton"));
        QVERIFY(preview);
        QTimer::singleShot(0, &dialog, [&texts] {
            QWidget *view = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<CzpRequestPreviewDialog *>(view));
            settle();
            texts = textsOf(view);
            view->close();
        });
        preview->click();
    }
    // A title, a text and a button at the least, or the window was not looked at.
    QVERIFY(texts.size() >= 3);

    QStringList below;
    for (const TextOnGround &text : qAsConst(texts)) {
        if (text.ratio < least)
            below << QStringLiteral("%1: %2 : 1").arg(text.what).arg(text.ratio, 0, 'f', 1);
    }
    QVERIFY2(below.isEmpty(), qPrintable(below.join(u'\n')));
}

// The measure itself: the ordinary looks' placeholders are below 7 : 1 against their fields,
// so a measure that found nothing under 7 : 1 there would prove nothing above.
void tst_Seeing::contrastMeasureSeesGreyOnGrey_data()
{
    QTest::addColumn<QString>("look");
    QTest::addRow("dark") << QStringLiteral("dark");
    QTest::addRow("light") << QStringLiteral("light");
}

void tst_Seeing::contrastMeasureSeesGreyOnGrey()
{
    QFETCH(QString, look);

    const Look &chosen = lookNamed(look);
    applyLook(chosen.dark, chosen.highContrast);
    CzpOnlineSupportDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    settle();
    QStringList below;
    for (const TextOnGround &text : textsOf(&dialog)) {
        if (text.ratio < 7.0)
            below << text.what;
    }
    QVERIFY2(!below.filter(QStringLiteral("placeholder ticketNumberLineEdit")).isEmpty(),
             qPrintable(below.join(u'\n')));
}

void tst_Seeing::focusFrameIsNotHoverFrame_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QString>("widget");

    for (const Look &look : looks) {
        for (const char *widget : {"line edit", "text edit", "combo box", "push button"}) {
            QTest::addRow("%s, %s", look.name, widget)
                << look.dark << look.highContrast << QString::fromLatin1(widget);
        }
    }
}

// The widget's frame drawn at rest, under the mouse and with the keyboard focus: three different
// frames, so that neither state can pass for another.
void tst_Seeing::focusFrameIsNotHoverFrame()
{
    QFETCH(bool, dark);
    QFETCH(bool, highContrast);
    QFETCH(QString, widget);

    applyLook(dark, highContrast);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *subject = nullptr;
    if (widget == QLatin1String("line edit"))
        subject = new QLineEdit(QStringLiteral("text"));
    else if (widget == QLatin1String("text edit"))
        subject = new QTextEdit(QStringLiteral("text"));
    else if (widget == QLatin1String("combo box"))
        subject = new QComboBox;
    else
        subject = new QPushButton(QStringLiteral("Send request"));
    if (auto *combo = qobject_cast<QComboBox *>(subject))
        combo->addItem(QStringLiteral("US/English"));
    subject->setFocusPolicy(Qt::StrongFocus);
    auto *other = new QPushButton(QStringLiteral("elsewhere"));
    layout->addWidget(subject);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // The window's margin: on neither widget.
    QTest::mouseMove(&window, QPoint(1, 1));
    QTRY_VERIFY(!subject->underMouse());
    const QImage rest = frameOf(subject);

    // The pointer moved onto it, as a user moves it.
    QTest::mouseMove(subject);
    QTRY_VERIFY(subject->underMouse());
    QCoreApplication::processEvents();
    const QImage hover = frameOf(subject);
    QTest::mouseMove(&window, QPoint(1, 1));
    QTRY_VERIFY(!subject->underMouse());
    QCoreApplication::processEvents();

    subject->setFocus();
    QTRY_VERIFY(subject->hasFocus());
    const QImage focus = frameOf(subject);

    QVERIFY2(hover != rest, "the mouse-over shows nothing");
    QVERIFY2(focus != rest, "the focus shows nothing");
    QVERIFY2(focus != hover, "the focus frame looks like the mouse-over frame");
}

void tst_Seeing::dropAreaFrame_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QByteArray>("scale"); // QT_SCALE_FACTOR

    for (const Look &look : looks) {
        for (const char *scale : {"1", "2"}) {
            QTest::addRow("%s, scale %s", look.name, scale)
                << QString::fromLatin1(look.name) << QByteArray(scale);
        }
    }
}

// The screenshot area says that it takes a picture by a dashed frame and words in the link
// colour, whatever the language it starts in, the scale and the look, with the pointer nowhere
// near it; its keyboard focus is the thicker solid frame of every other control, unlike its frame
// at rest.
void tst_Seeing::dropAreaFrame()
{
    QFETCH(QString, look);
    QFETCH(QByteArray, scale);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    environment.insert(QString::fromLatin1(lookVariable), look);
    environment.insert(QStringLiteral("SUPPORTCOURIER_HIGH_CONTRAST"),
                       lookNamed(look).highContrast ? QStringLiteral("1") : QStringLiteral("0"));
    const QJsonObject result
        = zpscreenprobe::run(QString::fromLatin1(dropAreaProbe),
                             {zpscreenprobe::screen(QStringLiteral("main"), 0, 0, 1920, 1080, 1.0)},
                             environment);
    QVERIFY2(!result.contains(QStringLiteral("probeError")),
             qPrintable(result.value(QStringLiteral("probeError")).toString()));

    QStringList problems;
    for (const QLocale::Country country : zptest::catalogueCountries) {
        const QString name = QLocale::territoryToString(country);
        const QJsonObject seen = result.value(name).toObject();
        const auto problem = [&problems, &name, &seen](const char *what) {
            problems << QStringLiteral("%1: %2 (%3)")
                            .arg(name,
                                 QLatin1String(what),
                                 QString::fromUtf8(
                                     QJsonDocument(seen).toJson(QJsonDocument::Compact)));
        };
        if (seen.isEmpty()) {
            problem("not looked at");
            continue;
        }
        if (!seen.value(QStringLiteral("started")).toBool())
            problem("did not start in the language");
        if (seen.value(QStringLiteral("underMouse")).toBool())
            problem("under the mouse");
        if (!seen.value(QStringLiteral("focus")).toBool())
            problem("took no focus");
        // Dashed (dotted at scale 2): some of the outermost pixels but not all, and a thin
        // frame.
        const double rest = seen.value(QStringLiteral("rest")).toDouble();
        if (rest < 0.1 || rest > 0.9)
            problem("no dashed frame at rest");
        if (seen.value(QStringLiteral("restInside")).toDouble() > 0.6)
            problem("the frame at rest is as thick as the focus frame");
        if (seen.value(QStringLiteral("focusFrame")).toDouble() < 0.9)
            problem("no solid two-pixel frame with the focus");
        if (!seen.value(QStringLiteral("words")).toBool())
            problem("its words are not in the link colour");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

int main(int argc, char *argv[])
{
    // One large screen, as on a desktop; the drop area's test runs children at other scales.
    QTemporaryDir configDir;
    if (!zpscreenprobe::useOneScreen(configDir, 1920, 1080))
        return 1;

    QApplication application(argc, argv);
    if (zpscreenprobe::requestedProbe() == QLatin1String(dropAreaProbe))
        return runDropAreaProbe();

    tst_Seeing test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_seeing.moc"
