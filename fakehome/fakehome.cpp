// Writes a fake user data folder: the log and preference folders of both editions, filled with
// text that looks and compresses like the applications' own logs. The archive benchmark reads a
// large one; scripts/run writes a small one on a machine that has no data of the editions, so
// that a first send has something to pack.
//
//   supportcourier-fakehome [--megabytes N] [--log-files EVEN_N] [--pref-files N]
//   supportcourier-fakehome --help
//
// --log-files counts the current and earlier logs of both editions together; --pref-files is
// per edition (every third one also gets a ".bak" copy).
//
// The folders are those the tool itself resolves, below "Halvern Rarodav" in the user's data
// folder. Outside Windows that folder has to be named: without an absolute XDG_DATA_HOME
// nothing is written, so that a stray start never lands in the user's real data. No file is
// ever overwritten: when one of the files exists already, nothing is written at all (remove the
// editions' folders first to write them again).
//
// The output is the same on every run (a fixed seed). Prints one summary line:
//   files=<log files> log_bytes=<sum> largest_bytes=<largest file> pref_files=<n> pref_bytes=<sum>
//
// Exit codes: 0 written (or --help), 1 a file exists already or cannot be written, 2 the
// arguments or the environment were not understood.

#include "locations/zplocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// xorshift64*: small, fast and the same everywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed ? seed : 0x9e3779b97f4a7c15ULL)
    {}

    std::uint64_t next()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545f4914f6cdd1dULL;
    }
    int below(int limit) { return int(next() % std::uint64_t(limit)); }
    template<typename T, std::size_t N>
    const T &pick(const T (&items)[N])
    {
        return items[next() % N];
    }

private:
    std::uint64_t m_state;
};

const char *const modules[] = {"ScanEngine",
                               "ColorMgmt",
                               "Preview",
                               "JobQueue",
                               "DeviceIO",
                               "License",
                               "Network",
                               "ImageIO",
                               "Calibration",
                               "UI",
                               "Histogram",
                               "DustRemoval",
                               "Prefs",
                               "Updater",
                               "PrintLayout"};
const char *const levels[]
    = {"INFO ", "INFO ", "INFO ", "INFO ", "DEBUG", "DEBUG", "DEBUG", "WARN ", "ERROR"};
const char *const devices[] = {"Film scanner FS-4000 (USB 2.0)",
                               "Flatbed V850 (USB 3.0)",
                               "Slide feeder SF-200",
                               "Network scanner NX-1 (192.0.2.17)",
                               "Virtual scanner (raw import)"};
const char *const profiles[] = {"sRGB IEC61966-2.1",
                                "Adobe RGB (1998)",
                                "ProPhoto RGB",
                                "eciRGB v2",
                                "Gray Gamma 2.2",
                                "Scanner IT8 target 2019-04"};
const char *const folders[] = {"/home/user/Pictures/Scans/2023",
                               "/home/user/Pictures/Archive",
                               "/media/user/EXT/Negatives",
                               "/home/user/Documents/Jobs",
                               "/tmp/zp_work"};
const char *const suffixes[] = {"tif", "jpg", "dng", "png", "raw"};
const char *const states[]
    = {"idle", "warming up", "calibrating", "scanning", "transferring", "processing", "finished"};
const char *const actions[] = {"Load settings",
                               "Save settings",
                               "Open preview",
                               "Zoom 100%",
                               "Rotate 90 degrees",
                               "Crop frame",
                               "Auto exposure",
                               "Grain reduction",
                               "Batch start",
                               "Batch stop"};

void appendf(std::string &out, const char *format, ...) __attribute__((format(printf, 2, 3)));

void appendf(std::string &out, const char *format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length > 0)
        out.append(buffer,
                   std::size_t(length) < sizeof buffer ? std::size_t(length) : sizeof buffer - 1);
}

// One log entry: a time stamp that only moves forward, a level, a module and a message from a
// handful of templates; now and then a stack trace or a settings dump over several lines.
void appendEntry(std::string &out, Random &random, std::int64_t &clockMs)
{
    clockMs += random.below(900) + 1;
    const std::int64_t seconds = clockMs / 1000;
    appendf(out,
            "2024-%02d-%02d %02d:%02d:%02d.%03d [%s] [%-11s] ",
            int(3 + seconds / 2592000 % 9),
            int(1 + seconds / 86400 % 28),
            int(seconds / 3600 % 24),
            int(seconds / 60 % 60),
            int(seconds % 60),
            int(clockMs % 1000),
            random.pick(levels),
            random.pick(modules));

    switch (random.below(12)) {
    case 0:
        appendf(out,
                "Frame %d acquired: %dx%d px, %d bit, exposure 1/%d s, gain %.2f\n",
                random.below(5000),
                4000 + random.below(3) * 1000,
                3000 + random.below(3) * 500,
                random.below(2) ? 48 : 24,
                30 << random.below(4),
                0.5 + random.below(300) / 100.0);
        break;
    case 1:
        appendf(
            out, "Device %s state changed to '%s'\n", random.pick(devices), random.pick(states));
        break;
    case 2:
        appendf(out,
                "Colour transform %s -> %s built in %d ms (cache %s)\n",
                random.pick(profiles),
                random.pick(profiles),
                random.below(400),
                random.below(3) ? "hit" : "miss");
        break;
    case 3:
        appendf(out,
                "Writing %s/IMG_%05d.%s (%d bytes)\n",
                random.pick(folders),
                random.below(99999),
                random.pick(suffixes),
                100000 + random.below(90000000));
        break;
    case 4:
        appendf(out, "User action: %s\n", random.pick(actions));
        break;
    case 5:
        appendf(out,
                "Job %d: %d of %d images done, %d remaining, ETA %d s\n",
                random.below(900),
                random.below(200),
                200,
                random.below(200),
                random.below(3600));
        break;
    case 6:
        appendf(out,
                "Memory: %d MB used, %d MB cached, %d tiles in pool\n",
                300 + random.below(4000),
                random.below(2000),
                random.below(4096));
        break;
    case 7:
        appendf(out,
                "Histogram black point %d, white point %d, gamma %.2f, clipping %.3f%%\n",
                random.below(40),
                215 + random.below(40),
                0.8 + random.below(80) / 100.0,
                random.below(1000) / 1000.0);
        break;
    case 8:
        appendf(out,
                "USB transfer: %d blocks of %d bytes in %d us, %d retries\n",
                random.below(5000),
                512 << random.below(6),
                random.below(900000),
                random.below(3));
        break;
    case 9:
        if (random.below(8) == 0) {
            appendf(out,
                    "Unhandled status 0x%08x from driver, call stack follows\n",
                    unsigned(random.next()));
            const int depth = 4 + random.below(8);
            for (int i = 0; i < depth; ++i)
                appendf(out,
                        "    #%d 0x%012llx in %s::process() at %s.cpp:%d\n",
                        i,
                        static_cast<unsigned long long>(random.next() & 0xffffffffffULL),
                        random.pick(modules),
                        random.pick(modules),
                        random.below(3000));
        } else {
            appendf(out,
                    "Retrying request after %d ms (attempt %d of 3)\n",
                    random.below(5000),
                    1 + random.below(3));
        }
        break;
    case 10:
        if (random.below(10) == 0) {
            out += "Current settings:\n";
            const int count = 5 + random.below(15);
            for (int i = 0; i < count; ++i)
                appendf(out,
                        "    <setting name=\"%s.%s\" value=\"%d\"/>\n",
                        random.pick(modules),
                        random.pick(states),
                        random.below(100000));
        } else {
            appendf(out,
                    "Preview refreshed in %d ms (%d tiles, zoom %d%%)\n",
                    random.below(2000),
                    random.below(256),
                    25 << random.below(4));
        }
        break;
    default:
        appendf(out,
                "Update check: version %d.%d.%d available=%s\n",
                9,
                random.below(3),
                random.below(20),
                random.below(5) ? "false" : "true");
        break;
    }
}

// Exclusive creation: a file that appeared since the check is not written over either.
bool writeNewFile(const QString &path, const std::string &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
           && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

bool writeText(const QString &path, std::size_t bytes, Random &random)
{
    std::string text;
    text.reserve(bytes + 1024);
    std::int64_t clock = std::int64_t(random.below(1000000)) * 1000;
    while (text.size() < bytes)
        appendEntry(text, random, clock);
    return writeNewFile(path, text);
}

// The logs of one edition: the earlier ones in their folder, the current one last.
QString logPath(const QString &root, int index, int perEdition)
{
    return index + 1 < perEdition
               ? root + zpPrevLogFilesFolder()
                     + QStringLiteral("/LogFile_%1.txt").arg(index + 1, 3, 10, QLatin1Char('0'))
               : root + QLatin1Char('/') + zpLogFileName();
}

// The index-th preference file of a folder, and its backup copy for every third one.
QStringList preferencePaths(const QString &folder, int index)
{
    const QString base
        = folder + QStringLiteral("/settings_%1.xml").arg(index, 2, 10, QLatin1Char('0'));
    return index % 3 == 1 ? QStringList{base, base + QStringLiteral(".bak")} : QStringList{base};
}

bool writePreferences(const QString &folder,
                      int count,
                      Random &random,
                      std::size_t &bytes,
                      int &files,
                      std::size_t &largest)
{
    // A tiny file (stored, not deflated) first, then files of a few hundred bytes up to a few
    // hundred kilobytes, with a backup copy of every third one.
    for (int i = 0; i < count; ++i) {
        std::string text;
        if (i == 0) {
            text = "<?xml version=\"1.0\"?><prefs/>\n";
        } else {
            text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preferences version=\"9\">\n";
            const int entries = 5 << random.below(12);
            for (int e = 0; e < entries; ++e)
                appendf(text,
                        "  <entry key=\"%s/%s/%d\" type=\"%s\">%d</entry>\n",
                        random.pick(modules),
                        random.pick(states),
                        e,
                        random.below(2) ? "int" : "string",
                        random.below(1000000));
            text += "</preferences>\n";
        }
        for (const QString &name : preferencePaths(folder, i)) {
            if (!writeNewFile(name, text))
                return false;
            bytes += text.size();
            largest = text.size() > largest ? text.size() : largest;
            ++files;
        }
    }
    return true;
}

const char usage[]
    = "usage: supportcourier-fakehome [--megabytes N] [--log-files EVEN_N] [--pref-files N]\n"
      "       supportcourier-fakehome --help\n"
      "\n"
      "Writes the log and preference folders of both Zephane editions, with made-up logs and\n"
      "preferences, below \"Halvern Rarodav\" in $XDG_DATA_HOME. XDG_DATA_HOME must be set to\n"
      "an absolute folder (on Windows the user's application data folder is used): without\n"
      "it nothing is written. Nothing is written either when any of the files exists already;\n"
      "remove the editions' folders first to write them again.\n"
      "\n"
      "  --megabytes N       the logs of both editions together, in MB, up to 1000000\n"
      "                      (default 100)\n"
      "  --log-files EVEN_N  current and earlier logs of both editions together, an even\n"
      "                      number from 2 to 1998 (default 60)\n"
      "  --pref-files N      preference files per edition, 1 to 100, every third one also\n"
      "                      with a \".bak\" copy (default 12)\n"
      "  --help              this text\n"
      "\n"
      "Prints files=, log_bytes=, largest_bytes=, pref_files= and pref_bytes= on one line.\n"
      "Exit codes: 0 written, 1 a file exists already or cannot be written, 2 arguments or\n"
      "environment not understood.\n";

struct SzpFakeHomeOptions
{
    double megabytes = 100;
    int logFiles = 60;
    int prefFilesPerEdition = 12;
    bool help = false;
};

// Empty when every argument is understood, else what is wrong. Reading stops at --help.
QString readOptions(const QStringList &arguments, SzpFakeHomeOptions &options)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            options.help = true;
            return QString();
        }
        const bool megabytes = option == QLatin1String("--megabytes");
        const bool logFiles = option == QLatin1String("--log-files");
        const bool prefFiles = option == QLatin1String("--pref-files");
        if (!megabytes && !logFiles && !prefFiles)
            return QStringLiteral("unknown argument \"%1\"").arg(option);
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(option);
        const QString value = arguments.at(++i);
        bool number = false;
        if (megabytes) {
            options.megabytes = value.toDouble(&number);
            // The upper bound keeps every file's size within reach of size_t.
            if (!number || !std::isfinite(options.megabytes) || options.megabytes <= 0
                || options.megabytes > 1e6)
                return QStringLiteral("--megabytes takes a number above 0 up to 1000000, not "
                                      "\"%1\"")
                    .arg(value);
        } else if (logFiles) {
            options.logFiles = value.toInt(&number);
            // Three digits number the earlier logs.
            if (!number || options.logFiles < 2 || options.logFiles > 1998
                || options.logFiles % 2 != 0)
                return QStringLiteral("--log-files takes an even number from 2 to 1998, not "
                                      "\"%1\"")
                    .arg(value);
        } else {
            options.prefFilesPerEdition = value.toInt(&number);
            // Two digits number the preference files.
            if (!number || options.prefFilesPerEdition < 1 || options.prefFilesPerEdition > 100)
                return QStringLiteral("--pref-files takes a number from 1 to 100, not \"%1\"")
                    .arg(value);
        }
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    SzpFakeHomeOptions options;
    const QString problem = readOptions(QCoreApplication::arguments(), options);
    if (!problem.isEmpty()) {
        std::fprintf(stderr,
                     "supportcourier-fakehome: %s; nothing written\n\n%s",
                     qPrintable(problem),
                     usage);
        return 2;
    }
    if (options.help) {
        std::fputs(usage, stdout);
        return 0;
    }

    const QString userFolder = stripLocationPrefix(dataLocation(UserAppData, true));
#ifndef Q_OS_WIN
    // Only where the caller says: the user's own data folder is never the default.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)) {
        std::fprintf(stderr,
                     "supportcourier-fakehome: XDG_DATA_HOME is %s; set it to the absolute "
                     "folder to write into. Nothing written.\n",
                     dataHome.isEmpty() ? "not set" : "not an absolute path");
        return 2;
    }
    if (QDir::cleanPath(userFolder) != QDir::cleanPath(dataHome)) {
        std::fprintf(stderr,
                     "supportcourier-fakehome: the editions' data folder is %s here, not "
                     "XDG_DATA_HOME (%s). Nothing written.\n",
                     qPrintable(userFolder),
                     qPrintable(dataHome));
        return 2;
    }
#endif

    // Per edition: earlier logs of uneven sizes, and a current log several times larger.
    const int perEdition = options.logFiles / 2;
    std::vector<double> weights;
    for (int edition = 0; edition < 2; ++edition) {
        for (int i = 0; i + 1 < perEdition; ++i)
            weights.push_back(1.0 + ((i * 37 + edition * 11) % 13) / 10.0);
        weights.push_back(edition == 0 ? 9.0 : 5.0);
    }
    double weightSum = 0;
    for (double weight : weights)
        weightSum += weight;
    const double unit = options.megabytes * 1e6 / weightSum;

    const QString roots[] = {userFolder + editionDirectory(Standard, true),
                             userFolder + editionDirectory(Vivid, true)};

    // Every file is checked before the first one is written, so that a refusal leaves
    // everything as it was.
    for (const QString &root : roots) {
        QStringList planned;
        for (int i = 0; i < perEdition; ++i)
            planned.append(logPath(root, i, perEdition));
        for (int i = 0; i < options.prefFilesPerEdition; ++i)
            planned.append(preferencePaths(root + zpPrefsFolder(), i));
        for (const QString &path : std::as_const(planned)) {
            const QFileInfo info(path);
            if (info.exists() || info.isSymLink()) {
                std::fprintf(stderr,
                             "supportcourier-fakehome: %s exists already; nothing written "
                             "(remove the editions' folders first)\n",
                             qPrintable(path));
                return 1;
            }
        }
    }

    Random random(20240314);
    std::size_t logBytes = 0;
    std::size_t largest = 0;
    std::size_t prefBytes = 0;
    int prefFiles = 0;
    std::size_t weightIndex = 0;
    for (const QString &root : roots) {
        const QString prefs = root + zpPrefsFolder();
        if (!QDir().mkpath(root + zpPrevLogFilesFolder()) || !QDir().mkpath(prefs)) {
            std::fprintf(stderr, "supportcourier-fakehome: cannot create %s\n", qPrintable(root));
            return 1;
        }
        for (int i = 0; i < perEdition; ++i) {
            const std::size_t bytes = std::size_t(weights[weightIndex++] * unit);
            const QString path = logPath(root, i, perEdition);
            if (!writeText(path, bytes, random)) {
                std::fprintf(
                    stderr, "supportcourier-fakehome: cannot write %s\n", qPrintable(path));
                return 1;
            }
            const std::size_t written = std::size_t(QFileInfo(path).size());
            logBytes += written;
            largest = written > largest ? written : largest;
        }
        if (!writePreferences(
                prefs, options.prefFilesPerEdition, random, prefBytes, prefFiles, largest)) {
            std::fprintf(stderr,
                         "supportcourier-fakehome: cannot write the preferences in %s\n",
                         qPrintable(prefs));
            return 1;
        }
    }
    std::printf("files=%d log_bytes=%zu largest_bytes=%zu pref_files=%d pref_bytes=%zu\n",
                options.logFiles,
                logBytes,
                largest,
                prefFiles,
                prefBytes);
    return 0;
}
