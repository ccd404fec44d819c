/*
 * Checks that preferences and saves survive restarts, damaged data, a second opener, a full disk
 * and a process killed in mid write. Most tests use the store that the fixture has opened in its
 * data folder; the last one opens its own in a temporary folder, shared in turn by a forked child
 * that writes and the parent that reads.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Engine {
namespace {

using StorageTest = EngineTest;

/// About a late game's size, and different in every byte from its neighbours.
std::string SaveNumber(int number) {
    // 1 gives "1" and 30,000 times 'b', 2 gives "2" and as many 'c', so a text pieced together
    // from two successive saves equals neither.
    return std::to_string(number) + std::string(30'000, static_cast<char>('a' + number % 26));
}

auto FailsToOpen(const char* reason) {
    return ThrowsMessage<FatalError>(HasSubstr(reason));
}

TEST_F(StorageTest, PreferencesOutliveTheRunWithTheirTypes) {
    Preferences& before = Storage::Current().preferences;
    before.SetInt("int", -7);
    before.SetFloat("float", 0.1f);
    before.SetText("text", "'); DROP TABLE 站");
    Restart();

    const Preferences& after = Storage::Current().preferences;
    EXPECT_EQ(after.GetInt("int", 0), -7);
    EXPECT_EQ(after.GetFloat("float", 0), 0.1f);
    EXPECT_EQ(after.GetText("text", ""), "'); DROP TABLE 站");
    // Asking for a text as an integer yields the caller's default, not a conversion.
    EXPECT_EQ(after.GetInt("text", 3), 3);
}

TEST_F(StorageTest, ADamagedSaveIsSetAsideButNeverTheOnlyOne) {
    SaveStore& saves = Storage::Current().saves;
    EXPECT_FALSE(saves.Has("game"));
    for (const char* text : {"first", "second", "damaged"}) saves.Save("game", text);
    saves.Save("other", "text");
    EXPECT_EQ(saves.LoadPrevious("game"), "second");

    // The first call sets "damaged" aside and brings back "second". The next finds nothing older
    // to go back to and must leave "second" in place.
    saves.RevertToPrevious("game");
    saves.RevertToPrevious("game");
    EXPECT_EQ(saves.Load("game"), "second");
    for (const char* text : {"third", "fourth"}) saves.Save("game", text);
    EXPECT_THAT(saves.DamagedTexts("game"), ElementsAre("damaged"));
}

TEST_F(StorageTest, AFolderThatCannotBeUsedIsRefusedAndLeftAlone) {
    Storage::Current().saves.Save("game", "mine");
    EXPECT_THAT([&] { Storage second(dataFolder.Path()); }, FailsToOpen("Another copy"));
    EXPECT_EQ(Storage::Current().saves.Load("game"), "mine");

    const TemporaryFolder other;
    const auto file = other.Path() / "player.db";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store looks at it. The file then serves twice: as a path that cannot hold a folder, and as a
    // database that is none.
    std::ofstream(file) << SaveNumber(1);
    EXPECT_THAT([&] { Storage belowAFile(file / "folder"); }, FailsToOpen("cannot be written"));
    EXPECT_THAT([&] { Storage damaged(other.Path()); }, FailsToOpen("player.db cannot be used"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {}), SaveNumber(1));
}

TEST_F(StorageTest, AFullDiskIsReportedAndLeavesTheOldSave) {
    SaveStore& saves = Storage::Current().saves;
    saves.Save("game", "old");

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{200'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = saves.Save("game", std::string(1'000'000, 'x'));
    // Only the soft limit was lowered, so it can be raised again; the last save below needs that.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("game could not be saved")));
    EXPECT_EQ(saves.Load("game"), "old");
    EXPECT_TRUE(saves.Save("game", "new"));
}

/// Saves rising numbers without end, and reports each to `pipe` once it is saved.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int pipe) {
    Storage storage(folder);
    for (int number = storage.preferences.GetInt("number", 0) + 1;; ++number) {
        storage.preferences.SetInt("number", number);
        // _exit leaves the forked copy of the test program without running its destructors or exit
        // handlers.
        if (!storage.saves.Save("game", SaveNumber(number)) || write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

TEST(Storage, AProcessKilledInMidWriteLeavesTheOldOrTheNewValue) {
    const TemporaryFolder folder;
    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder.Path(), ends[1]);
        // While the parent held a writing end, the draining loop below would wait forever instead
        // of seeing the end of the pipe.
        close(ends[1]);

        int reported = 0;
        ASSERT_GT(read(ends[0], &reported, sizeof reported), 0);
        // From 0 to 11 * 11 * 40 = 4840 microseconds, so the rounds hit the writer at different
        // moments.
        usleep(round * round * 40);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);

        const Storage storage(folder.Path());
        const int number = storage.preferences.GetInt("number", 0);
        // A child killed between saving and reporting is one number ahead of its last report. The
        // number and the save must still match, which requires that they reach the disk together.
        EXPECT_THAT(number, AnyOf(reported, reported + 1));
        EXPECT_TRUE(storage.saves.Load("game") == SaveNumber(number));
        EXPECT_TRUE(number == 1 || storage.saves.LoadPrevious("game") == SaveNumber(number - 1));
    }
}

}  // namespace
}  // namespace Engine
