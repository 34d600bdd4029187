/*
 * Checks the parts that stand between the game and its machine: window coordinates, the data
 * folder, links from a second start, preferences, opened links and command lines. In the
 * preference tests a store works on a MemoryFileSystem, and another store built on the same files
 * shows what a new launch would find. Files that could not be read are looked for under
 * "unreadable", and LogCapture holds the warnings.
 */
#include "base/files/disk_file_system.h"
#include "base/files/memory_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/log/log.h"
#include "base/time/manual_clock.h"
#include "engine/device/command_line.h"
#include "engine/device/data_folder.h"
#include "engine/device/headless_device.h"
#include "engine/device/letterbox.h"
#include "engine/device/link_inbox.h"
#include "engine/device/preference_store.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(Letterbox, MapsPointsOfAWideDenseWindowOntoTheScreen) {
    // The window has 1000 by 480 points and twice as many pixels each way. A screen of 540 by 960
    // fills the height, which leaves (2000 - 540) / 2 = 730 pixels at each side.
    const Letterbox letterbox({1000, 480}, {2000, 960});
    EXPECT_EQ(letterbox.Viewport(), (Rect{{730, 0}, {1270, 960}}));
    EXPECT_LT(Distance(letterbox.FromWindowPoint({365, 0}), {0, 960}), 0.01f);
    // Points double into pixels and y turns over: (635, 360) is pixel (1270, 720), so x = 1270 -
    // 730 = 540 and y = 960 - 720 = 240.
    EXPECT_LT(Distance(letterbox.FromWindowPoint({635, 360}), {540, 240}), 0.01f);
    // A window that is too tall has its bars above and below, (1200 - 960) / 2 = 120 each.
    EXPECT_EQ(Letterbox({540, 1200}, {540, 1200}).Viewport(), (Rect{{0, 120}, {540, 1080}}));
}

TEST(DataFolder, ServesOneCopyAtATime) {
    const TemporaryFolder home;
    // An optional, so that the test can let go of the folder before its own end.
    std::optional<DataFolder> first(home.Path() / "new");
    EXPECT_THROW(DataFolder(home.Path() / "new"), FileError);
    first.reset();
    // The temporary DataFolder lives until the whole expression is done, so the folder is empty
    // even while it is held.
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder(home.Path() / "new").Path()));
}

TEST(LinkInbox, TakesTheLinksOfASecondStartInOrder) {
    const TemporaryFolder home;
    const DataFolder running(home.Path());
    // The folder is held, but no inbox has been opened on it yet, so the link cannot be delivered.
    EXPECT_THROW(LinkInbox::Send(home.Path(), "brk://brackwold?shop"), FileError);
    LinkInbox inbox(running.Path());
    EXPECT_THROW(DataFolder{home.Path()}, FolderInUse);
    for (const char* link : {"brk://brackwold?shop", "brk://brackwold?joinGuild#7"})
        LinkInbox::Send(home.Path(), link);
    // Two links in one text and a link one byte too long are refused, and Take shows nothing of
    // either.
    EXPECT_THROW(LinkInbox::Send(home.Path(), "brk://brackwold?shop\nbrk://brackwold?arenaMode"), UsageError);
    EXPECT_THROW(LinkInbox::Send(home.Path(), std::string(LinkInbox::MaxLinkBytes + 1, 'a')), UsageError);
    EXPECT_EQ(inbox.Take(), (std::vector<std::string>{"brk://brackwold?shop", "brk://brackwold?joinGuild#7"}));
    EXPECT_TRUE(inbox.Take().empty());
    LinkInbox::Send(home.Path(), "brk://brackwold?loginStreak");
    EXPECT_EQ(inbox.Take(), std::vector<std::string>{"brk://brackwold?loginStreak"});
    // The pipe is no file of the player's.
    EXPECT_TRUE(DiskFileSystem(home.Path()).List("").empty());
}

TEST(PreferenceStore, KeepsValuesAcrossLaunchesAndMovesADamagedFileAside) {
    MemoryFileSystem files;
    const ManualClock clock;
    {
        PreferenceStore store(files, clock);
        store.SetInt("volume", 3);
        // The float takes the int's place under the same key, so GetInt below gives its fallback.
        store.SetFloat("volume", 0.1f);
        store.SetString("name", "Åse \"the\"\nBold");
    }
    // Save was not called: the first store wrote its values as it went out of scope.
    const PreferenceStore store(files, clock);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("name"), "Åse \"the\"\nBold");

    // Damaged, and too large to be read at all: the file is kept, whole, and the next save starts a new one.
    const LogCapture log;
    const std::string damaged[] = {"{\"Floats\": {\"volume\": 0.", std::string(PreferenceStore::MaxFileBytes + 1, ' ')};
    for (const std::string& text : damaged) {
        files.Write("preferences.json", text);
        PreferenceStore fresh(files, clock);
        EXPECT_FALSE(fresh.HasKey("volume"));
        fresh.SetInt("volume", 2);
    }
    EXPECT_EQ(PreferenceStore(files, clock).GetInt("volume"), 2);
    std::vector<std::string> kept;
    for (const std::string& path : files.List("unreadable"))
        kept.push_back(*files.Read(path));
    // The clock stood still, so both files were put aside at the same moment, and still neither
    // replaced the other.
    EXPECT_EQ(kept, std::vector<std::string>(std::begin(damaged), std::end(damaged)));
    EXPECT_TRUE(log.Errors.empty());
    ASSERT_FALSE(log.Warnings.empty());
    EXPECT_LT(log.Warnings.front().size(), 400u);
}

TEST(PreferenceStore, AFileOfAnotherShapeIsKeptAsideWithWhatStillReads) {
    MemoryFileSystem files;
    const ManualClock clock;
    const LogCapture log;
    // Valid JSON, but not as the store writes it: a value of the wrong kind, and a key that it does not know.
    const std::string wrong =
        R"({"Integers": {"volume": "loud", "level": 4}, "Strings": {"Device.Id": "d-1", "name": 7}, "Extra": 1})";
    files.Write("preferences.json", wrong);
    {
        const PreferenceStore store(files, clock);
        EXPECT_EQ(store.GetString("Device.Id"), "d-1") << "the device stays itself";
        EXPECT_EQ(store.GetInt("level"), 4);
        EXPECT_FALSE(store.HasKey("volume"));
        EXPECT_FALSE(store.HasKey("name"));
    }
    ASSERT_EQ(files.List("unreadable").size(), 1u);
    EXPECT_EQ(*files.Read(files.List("unreadable")[0]), wrong);
    EXPECT_EQ(PreferenceStore(files, clock).GetString("Device.Id"), "d-1") << "and is written back";
    EXPECT_FALSE(log.Warnings.empty());

    for (const char* other : {"7", R"({"Strings": []})", R"({"Floats": {"volume": true}})"}) {
        SCOPED_TRACE(other);
        files.Write("preferences.json", other);
        EXPECT_FALSE(PreferenceStore(files, clock).HasKey("Device.Id"));
    }
    // One from the first part and one for each of the three texts. The file written back in
    // between was not put aside again.
    EXPECT_EQ(files.List("unreadable").size(), 4u);
}

TEST(PreferenceStore, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
    MemoryFileSystem files;
    const ManualClock clock;
    files.Write("preferences.json", "damaged");
    files.MakeUnwritable("preferences.json");
    PreferenceStore store(files, clock);
    store.SetInt("volume", 2);
    // The damaged file is still in its place, so this save must leave it alone. The value stays in
    // memory, and the second Save writes it without another SetInt.
    store.Save();
    EXPECT_EQ(*files.Read("preferences.json"), "damaged");
    files.MakeWritable("preferences.json");
    store.Save();
    EXPECT_EQ(PreferenceStore(files, clock).GetInt("volume"), 2);
}

TEST(PreferenceStore, ASaveThatFailsIsWarnedOfKeepsTheOldFileAndIsTriedAgain) {
    MemoryFileSystem files;
    const LogCapture log;
    const ManualClock clock;
    PreferenceStore store(files, clock);
    store.SetInt("volume", 3);
    store.Save();
    store.SetInt("volume", 4);
    // The first and then the second file operation of a save fails, and either way a new store
    // still reads 3.
    for (int operation = 1; operation <= 2; ++operation) {
        files.FailOperation(operation);
        store.Save();
        files.StopFailing();
        EXPECT_EQ(PreferenceStore(files, clock).GetInt("volume"), 3);
    }
    // The disk's trouble, once for a run of failures.
    EXPECT_TRUE(log.Errors.empty());
    EXPECT_EQ(log.Warnings.size(), 1u);
    // Nothing was set since the failures, but the 4 is still waiting to be saved.
    store.Save();
    EXPECT_EQ(PreferenceStore(files, clock).GetInt("volume"), 4);
}

TEST(LinkOpener, OpensOnlyWebAndMailLinks) {
    HeadlessDevice device;
    for (const char* url : {"file:///bin/sh", "--help", "/usr/bin/env", "", "mailto:a@example.com"})
        device.Open(url);
    EXPECT_EQ(device.OpenedLinks, std::vector<std::string>{"mailto:a@example.com"});
}

TEST(CommandLine, TakesOptionsFromAnywhereAndReportsTheRest) {
    CommandLine line("tap --seed 7 \"Play #1\" 1x extra # a comment");
    EXPECT_EQ(line.TakeOption("--seed", 1), 7);
    EXPECT_EQ(line.Take("STEP"), "tap");
    EXPECT_EQ(line.Take("NODE"), "Play #1");
    // The failed number is used up all the same, as TakeRest finds "extra" next. The bare # and
    // what follows it are dropped, while the # in quotes belongs to its word.
    EXPECT_THROW(line.TakeNumber<float>("SECONDS"), UsageError);
    EXPECT_THROW(line.RequireEnd(), UsageError);
    EXPECT_EQ(line.TakeRest("TEXT"), "extra");
    EXPECT_THROW(line.Take("MORE"), UsageError);
}

} // namespace
} // namespace brackwold
