// The spool's incoming folder after a crash: a start removes what a killed writer left at any
// step of filing a request, and leaves alone what a running writer still assembles.

#include "service/requestspool.h"
#include "service/uploadfile.h"

#include <QtTest>

#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace supportservice;
namespace fs = std::filesystem;

namespace {

// The steps of filing a request, as the service takes them: its upload arrives, a folder is
// made to assemble the request in, the upload is moved into it as its archive.
enum class Step { UploadArriving, FolderMade, ArchiveMovedIn };

// Takes the spool's steps up to `step` in incoming, as this process. The upload stays open and
// locked in `upload`, as it does in the service until the request is filed.
bool takeSteps(const fs::path &incoming, Step step, std::unique_ptr<UploadFile> &upload)
{
    std::string error;
    upload = std::make_unique<UploadFile>(incoming);
    if (!upload->open(error) || !upload->write("PK", 2, error))
        return false;
    if (step == Step::UploadArriving)
        return true;
    const fs::path folder = incoming / UploadFile::assemblyFolderName("20261214T120000Z-a1b2c3");
    std::error_code failure;
    if (!fs::create_directory(folder, failure))
        return false;
    if (step == Step::FolderMade)
        return true;
    fs::rename(upload->path(), folder / "archive.zip", failure);
    return !failure;
}

std::vector<std::string> entries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

} // namespace

class tst_RequestSpool final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startClearsWhatNoRunningWriterHolds_data();
    void startClearsWhatNoRunningWriterHolds();
};

void tst_RequestSpool::startClearsWhatNoRunningWriterHolds_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("writerKilled");
    QTest::newRow("upload arriving, writer killed") << Step::UploadArriving << true;
    QTest::newRow("folder made, writer killed") << Step::FolderMade << true;
    QTest::newRow("archive moved in, writer killed") << Step::ArchiveMovedIn << true;
    QTest::newRow("upload arriving, writer running") << Step::UploadArriving << false;
    QTest::newRow("folder made, writer running") << Step::FolderMade << false;
    QTest::newRow("archive moved in, writer running") << Step::ArchiveMovedIn << false;
}

// A second service or an --import on the same spool starts (prepare()) while another writer is
// at some step of filing a request, or after it was killed there.
void tst_RequestSpool::startClearsWhatNoRunningWriterHolds()
{
    QFETCH(Step, step);
    QFETCH(bool, writerKilled);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path root = fs::path(dir.path().toStdString()) / "spool";
    std::string error;
    RequestSpool spool(root);
    QVERIFY2(spool.prepare(error), error.c_str());

    std::unique_ptr<UploadFile> upload;
    if (writerKilled) {
        const pid_t writer = ::fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            std::unique_ptr<UploadFile> childUpload;
            const bool taken = takeSteps(spool.incomingFolder(), step, childUpload);
            ::kill(::getpid(), taken ? SIGKILL : SIGTERM);
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(writer, &status, 0), writer);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
    } else {
        QVERIFY(takeSteps(spool.incomingFolder(), step, upload));
    }
    const std::vector<std::string> before = entries(spool.incomingFolder());
    // Between the folder and the move, the upload lies beside the folder.
    QCOMPARE(before.size(), size_t(step == Step::FolderMade ? 2 : 1));

    RequestSpool restarted(root);
    QVERIFY2(restarted.prepare(error), error.c_str());
    const std::vector<std::string> after = entries(spool.incomingFolder());
    if (writerKilled) {
        QVERIFY2(after.empty(),
                 ("left: " + (after.empty() ? std::string() : after.front())).c_str());
    } else {
        QCOMPARE(after, before);
    }
}

QTEST_GUILESS_MAIN(tst_RequestSpool)
#include "tst_requestspool.moc"
