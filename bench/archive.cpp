// Writes the support archive from the user's data folders with the tool's own code: the four
// log and preference groups of both editions, collected and archived as a send does (without
// the screenshot, whose fixed wait is no work of the archive).
//
//   bench_archive
//   bench_archive --help
//
// XDG_DATA_HOME chooses the data folders and TEMP the working folder. Prints
//   archive=<path> bytes=<size> entries=<n> ms=<collect and write>
// and exits non-zero when no complete archive was written.

#include "locations/zplocations.h"
#include "transmit/zpfilecollection.h"
#include "transmit/zpsupportarchive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

const char usage[]
    = "usage: bench_archive\n"
      "Collects both editions' log and preference files and writes the support archive with\n"
      "the tool's own code. XDG_DATA_HOME chooses the data folders, TEMP the working folder.\n"
      "Prints archive=<path> bytes=<size> entries=<n> ms=<collect and write>.\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Takes nothing but --help: anything else is a mistake, not a reason to write an archive.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const bool help = arguments.size() == 2
                          && (arguments.at(1) == QLatin1String("--help")
                              || arguments.at(1) == QLatin1String("-h"));
        std::fputs(usage, help ? stdout : stderr);
        return help ? 0 : 2;
    }

    QElapsedTimer timer;
    timer.start();

    const QString standard = editionDirectory(Standard, true);
    const QString vivid = editionDirectory(Vivid, true);
    const QString standardPrefix = QStringLiteral("ZP9/");
    const QString vividPrefix = QStringLiteral("Vivid9/");
    const QList<SzpFileGroup> groups = {
        collectLogFiles(standard, standardPrefix),
        collectLogFiles(vivid, vividPrefix),
        collectPreferenceFiles(standard, standardPrefix),
        collectPreferenceFiles(vivid, vividPrefix),
    };
    const SzpSupportArchive archive = zpWriteSupportArchive(groups);
    const qint64 elapsed = timer.elapsed();

    int entries = 0;
    for (const SzpFileGroup &group : groups)
        entries += int(group.files.size());

    if (archive.path.isEmpty() || !archive.written) {
        std::fprintf(stderr,
                     "bench_archive: no archive written (%s)\n",
                     archive.path.isEmpty() ? "no files found" : qPrintable(archive.path));
        return 1;
    }
    std::printf("archive=%s bytes=%lld entries=%d ms=%lld\n",
                qPrintable(archive.path),
                static_cast<long long>(QFileInfo(archive.path).size()),
                entries,
                static_cast<long long>(elapsed));
    return 0;
}
