#pragma once

// Lets a test program run itself again as a child process on an offscreen platform with other
// screens (a configuration file of the offscreen platform). The child does its work in a probe
// function instead of the tests and prints a JSON object on its standard output; the tests of
// the parent compare it. Screen state that is taken once per process (the screen table, the
// cursor table, the start-up screenshot) can only be tried out this way.

#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace zpscreenprobe {

inline constexpr char probeVariable[] = "ZP_SCREEN_PROBE";

// The probe the child is asked to run, or empty in the parent.
QString requestedProbe();

void printResult(const QJsonObject &result);

// One screen of the offscreen platform's configuration.
QJsonObject screen(const QString &name, int x, int y, int width, int height, double ratio);

// Gives this process the offscreen platform with one screen of the given size, unless it is a
// child asked for a probe, which brings its own screens. Call before the application object is
// made; configDir holds the configuration and must outlive that moment.
bool useOneScreen(const QTemporaryDir &configDir, int width, int height);

// Runs this program as a child with the given screens and probe; the probe's result, or an
// object whose "probeError" says what went wrong.
QJsonObject run(const QString &probe,
                const QJsonArray &screens,
                const QProcessEnvironment &extraEnvironment = QProcessEnvironment());

} // namespace zpscreenprobe
