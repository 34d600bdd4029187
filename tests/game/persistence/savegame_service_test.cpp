/*
 * Runs the savegame service on an in-memory phone and checks what survives damaged files, failing
 * file operations and documents of other versions. A typical test starts a container through
 * Launch or LaunchOn, changes the section or the files, saves, and starts again to see what the
 * player would get. Files, clock and build settings belong to the fixture and outlive each
 * container, which is how state passes from one start to the next. Different coin counts tell
 * which document was loaded.
 */
#include "base/crypto/encoding.h"
#include "base/json/json.h"
#include "base/random/random.h"
#include "base/text/strings.h"
#include "engine/application.h"
#include "game/app/logging/transient_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/persistence/bind_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/i_storage_notices.h"
#include "game/persistence/persistence_installer.h"
#include "game/persistence/savegame.h"
#include "game/persistence/string_transcoder.h"
#include "tests/game/game_fixture.h"
#include "tests/game/persistence/version_one.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using SavegameConstants::SavegameBackupPath;
using SavegameConstants::SavegameFilePath;
using enum LoadSavegameErrorType;

// A fresh section holds the 5 coins of Create, not the member's default of 0, so a test that reads
// 5 knows that no stored purse was used.
struct PurseSavegame {
    static constexpr const char* SectionKey = "Purse";
    int Coins = 0;
    RECORD(PurseSavegame, Coins);

    static PurseSavegame Create() { return {.Coins = 5}; }
};

// Doubled braces come out as single ones, and sections goes in unchecked, so a test can splice in
// malformed data. The digits 84 must appear once in the result, because tests swap the version
// with ReplaceAll.
std::string DocumentWith(std::string_view sections) {
    return fmt::format(R"({{"Id": "x", "Version": 84, "Data": {{{}}}}})", sections);
}

struct Build final : IEnvironmentProvider {
    bool IsDebug = true;

    bool IsDebugBuild() const override { return IsDebug; }
    bool IsSandboxAnalytics() const override { return IsDebug; }
    Version ClientVersion() const override { return {}; }
};

/// The phone's files, noting the most that one call read.
class ReadWatch final : public IFileSystem {
public:
    explicit ReadWatch(IFileSystem& files) : _files(files) {}

    bool Exists(std::string_view path) override { return _files.Exists(path); }
    using IFileSystem::Read;
    std::optional<std::string> Read(std::string_view path) override {
        std::optional<std::string> content = _files.Read(path);
        // A missing file counts as 0 bytes. Asking for the Size adds nothing, so a file that was
        // only measured does not show here.
        Largest = std::max(Largest, content ? content->size() : 0);
        return content;
    }
    std::optional<std::uint64_t> Size(std::string_view path) override { return _files.Size(path); }
    std::string Where(std::string_view path) override { return _files.Where(path); }
    void Delete(std::string_view path) override { _files.Delete(path); }
    void Move(std::string_view from, std::string_view to) override { _files.Move(from, to); }
    std::vector<std::string> List(std::string_view folder) override { return _files.List(folder); }

    std::size_t Largest = 0;

private:
    void WriteInPlace(std::string_view path, std::string_view content) override { _files.Write(path, content); }

    IFileSystem& _files;
};

/// The savegame service and one section, on files that fail on request.
class SavegameServiceTest : public testing::Test, protected LogCapture {
protected:
    // Quits while the loop, the phone and the build settings still exist, since the container's
    // objects may use them as they shut down.
    ~SavegameServiceTest() override { Quit(); }

    void Launch() {
        Quit();
        _scope = std::make_unique<Container>();
        _scope->BindInterfacesAsSingleTo<Application>();
        _phone.Services(_files).Install(*_scope);
        InstallLogging(*_scope);
        _scope->BindInterfacesToInstance<IEnvironmentProvider>(_build);
        _scope->BindInterfacesAsSingleTo<PreferencesManager>();
        InstallSavegameService(*_scope);
        BindSavegame<PurseSavegame>(*_scope);
        _scope->Start();
        // The subscription follows Start, so Notices holds what is told while the game runs. What
        // the start itself found is asked for with StartNotice.
        Notices.clear();
        _scope->Resolve<IStorageNotices>()
            .OnTold()
            .Subscribe([this](const StorageNotice& notice) { Notices.push_back(notice.Type); })
            .AddTo(_scope->Lifetime());
    }

    // Does no harm when no game runs. The frame ends between disposal and destruction, so work put
    // off to the frame's end would still find the container.
    void Quit() {
        if (_scope)
            _scope->Dispose();
        _loop.EndFrame();
        _scope.reset();
    }

    /// Launches on a copy of the files, whatever the running game would write on quitting.
    void LaunchOn(MemoryFileSystem files) {
        Quit();
        _phone.Files = std::move(files);
        _phone.Files.StopFailing();
        Errors.clear();
        Launch();
    }

    // nullopt leaves a file out, while an empty string writes an empty file, which the service
    // reports as corrupted.
    void LaunchOn(std::optional<std::string> main, std::optional<std::string> backup) {
        MemoryFileSystem files;
        if (main)
            files.Write(SavegameFilePath, *main);
        if (backup)
            files.Write(SavegameBackupPath, *backup);
        LaunchOn(files);
    }

    std::vector<std::string> AllContents() {
        std::vector<std::string> contents;
        for (const std::string& path : _phone.Files.List(""))
            contents.push_back(*_phone.Files.Read(path));
        return contents;
    }

    ISavegameService& Service() { return _scope->Resolve<ISavegameService>(); }
    // The reference belongs to the current container and has to be fetched anew after a launch.
    int& Coins() { return _scope->Resolve<PurseSavegame>().Coins; }

    std::vector<StorageNoticeType> Notices;
    FrameLoop _loop;
    HeadlessDevice _phone;
    /// What the game reads and writes through, if not the phone's files themselves.
    IFileSystem* _files = nullptr;
    Build _build;
    std::unique_ptr<Container> _scope;
};

// An absent section and a null one both come from Create without an error. Pets is not bound here,
// yet Save writes it back unchanged.
TEST_F(SavegameServiceTest, DefaultsAbsentSectionsAndKeepsUnknownOnes) {
    for (const char* purse : {"", R"(, "Purse": null)"}) {
        LaunchOn(DocumentWith(fmt::format(R"("Pets": {{"Cats": [1, 2]}}{})", purse)), std::nullopt);
        EXPECT_EQ(Coins(), 5);
        Service().Save();
        EXPECT_EQ(JsonText(ParseJson(*_phone.Files.Read(SavegameBackupPath))["Data"]),
                  R"({"Pets":{"Cats":[1,2]},"Purse":{"Coins":5}})");
        EXPECT_THAT(Errors, testing::IsEmpty());
    }
}

TEST_F(SavegameServiceTest, AReleaseBuildReadsPlainTextAndWritesCipherText) {
    _build.IsDebug = false;
    LaunchOn(DocumentWith(R"("Purse": {"Coins": 7})"), std::nullopt);
    // The first start reads plain text; this second one has to read the Base64 that the first left
    // behind, though the test never calls Save.
    Launch();
    EXPECT_EQ(Coins(), 7);
    EXPECT_TRUE(FromBase64(*_phone.Files.Read(SavegameFilePath)));
    EXPECT_NE(Service().CreateSavegameJsonString(true), Service().CreateSavegameJsonString(true));
}

TEST_F(SavegameServiceTest, AFileThatDoesNotLoadGivesWayToTheBackupAndIsKept) {
    Launch();
    const std::string good = DocumentWith(R"("Purse": {"Coins": 7})");
    // The rows fail at different depths: [] is valid JSON but no object, while the encoded hello
    // decodes well and fails only as JSON, hence its own error. The last row is the good document
    // with as many spaces added as the limit allows bytes, so nothing but its length is wrong.
    const std::pair<std::string, LoadSavegameErrorType> cases[] = {
        {"", CorruptedSavegame},
        {good.substr(0, good.size() - 1), CorruptedSavegame},
        {"[]", CorruptedSavegame},
        {ToBase64(std::string(16, 'a')), CorruptedSavegame},
        {_scope->Resolve<StringTranscoder>().Encode("hello"), JsonParsingError},
        {ReplaceAll(good, "84", "\"84\""), CorruptedSavegame},
        {ReplaceAll(good, "84", "1"), MigrationError},
        {R"({"Id": "x", "Version": 84})", CorruptedSavegame},
        {DocumentWith(R"("Purse": {"Coins": [7]})"), CorruptedSavegame},
        {DocumentWith("\"Pets\": " + std::string(20'000, '[') + std::string(20'000, ']')), CorruptedSavegame},
        {good + std::string(SavegameConstants::MaxSavegameBytes, ' '), CorruptedSavegame}};
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        LaunchOn(text, good);
        EXPECT_EQ(Service().Load(text).ErrorType, error);
        EXPECT_EQ(Coins(), 7);
        Service().Save();
        EXPECT_THAT(AllContents(), testing::Contains(text));
        EXPECT_THAT(Errors, testing::IsEmpty());
        EXPECT_FALSE(Service().StartNotice());
    }
}

TEST_F(SavegameServiceTest, NeitherFileLoadsTellsThePlayerWhereTheyAreKept) {
    const std::string huge = DocumentWith(R"("Purse": {"Coins": 7})") + std::string(100 << 20, ' ');
    ReadWatch watch(_phone.Files);
    _files = &watch;
    for (const std::string& text : {std::string("\x89PNG\r\n\x1a\n\x00\x01", 10), huge}) {
        Quit();
        // Emptied in place, because the watch holds a reference to this very object.
        _phone.Files = {};
        for (const char* path : {SavegameFilePath, SavegameBackupPath})
            _phone.Files.Write(path, text);
        Errors.clear();
        watch.Largest = 0;
        Launch();
        EXPECT_LE(watch.Largest, SavegameConstants::MaxSavegameBytes) << "a file above the limit is refused unread";
        ASSERT_EQ(Errors.size(), 1u);
        EXPECT_LT(Errors.front().size(), 300u) << Errors.front().substr(0, 300);
        EXPECT_THAT(Errors.front(), testing::Not(testing::HasSubstr("\x1a")));
        const std::optional<StorageNotice> notice = Service().StartNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->Type, StorageNoticeType::StartedOver);
        EXPECT_EQ(notice->Where, "memory:/unreadable");
        // Told before the new savegame is written, which then leaves both old files whole.
        EXPECT_EQ(_phone.Files.List("unreadable").size(), 0u);
        EXPECT_EQ(Coins(), 5);
        Service().Save();
        EXPECT_EQ(_phone.Files.List("unreadable").size(), 2u);
        EXPECT_EQ(std::ranges::count(AllContents(), text), 2);
    }
    // The watch is a local and dies before the fixture. Without these two lines the destructor's
    // Quit would shut the game down on files that are gone.
    Quit();
    _files = nullptr;
}

TEST_F(SavegameServiceTest, ASavegameOfANewerVersionIsLeftAsItIs) {
    const std::string good = DocumentWith(R"("Purse": {"Coins": 7})");
    const std::string newer = ReplaceAll(good, "84", "85");
    // 4294967380 is 4294967296 + 84, so a version cut to 32 bits would read as 84 and pass for one
    // that loads. In the third row the main file is good, and still the newer backup keeps both
    // files from being written.
    const std::pair<std::string, std::string> cases[] = {
        {newer, newer}, {ReplaceAll(good, "84", "4294967380"), good}, {good, newer}, {"damaged", newer}};
    for (const auto& [main, backup] : cases) {
        SCOPED_TRACE(main);
        LaunchOn(main, backup);
        EXPECT_THAT(Errors, testing::ElementsAre(testing::HasSubstr("Reason VersionNotSupported")));
        ASSERT_TRUE(Service().StartNotice());
        EXPECT_EQ(Service().StartNotice()->Type, StorageNoticeType::UpdateNeeded);
        // Neither saving nor quitting may touch the files, and nothing may be put aside as
        // unreadable, not even the damaged main file.
        Service().Save();
        Quit();
        EXPECT_THAT(_phone.Files.List("unreadable"), testing::IsEmpty());
        EXPECT_EQ(*_phone.Files.Read(SavegameFilePath), main);
        EXPECT_EQ(*_phone.Files.Read(SavegameBackupPath), backup);
    }

    // Only a savegame that the player chose in its place, as from the cloud, ends the wait; both files are kept.
    LaunchOn(newer, newer);
    ASSERT_TRUE(Service().Overwrite(good));
    EXPECT_FALSE(Service().StartNotice());
    EXPECT_EQ(std::ranges::count(AllContents(), newer), 2);
    LaunchOn(_phone.Files);
    EXPECT_EQ(Coins(), 7);
}

// On one device a higher count of saves beats a longer play time, and without counts a longer play
// time beats a later UpdatedUtc, which decides when the rest is equal. Between devices counts and
// play times are not comparable, so UpdatedUtc decides. A full tie goes to the main file.
TEST_F(SavegameServiceTest, OfTwoFilesThatLoadTheLaterSavedWins) {
    const DateTimeOffset early = DateTimeOffset::FromUnixTimeSeconds(1'700'000'000);
    const DateTimeOffset late = early + TimeSpan::FromMinutes(1);
    struct Stamp {
        DateTimeOffset Updated;
        int PlayedMinutes = 0;
        const char* Device = "";
        /// 0 writes none, as an older build did.
        int Saves = 0;
    };
    struct Case {
        Stamp Main;
        Stamp Backup;
        // Names the winner: the main document is written with 1 coin, the backup with 2.
        int Coins;
    };
    const Case cases[] = {
        {{early}, {late}, 2},
        {{late}, {early}, 1},
        {{early}, {early}, 1},
        // The clock was set back: the copy played longer was saved later.
        {{late, 10, "d"}, {early, 11, "d"}, 2},
        {{early, 11, "d"}, {late, 10, "d"}, 1},
        {{early, 10, "d"}, {late, 10, "d"}, 2},
        // One of them comes from another device, as a savegame just taken from the cloud.
        {{early, 11, "d"}, {late, 10, "e"}, 2},
        {{early, 11, "d", 9}, {late, 10, "e", 1}, 2},
        // A cloud copy of this savegame, played less, was adopted while the main file could not be replaced.
        {{late, 11, "d", 7}, {early, 10, "d", 8}, 2},
        {{early, 10, "d", 8}, {late, 11, "d", 7}, 1},
        // The main file was last written by a build that counted no saves.
        {{late, 11, "d"}, {early, 10, "d", 1}, 2},
        {{early, 10, "d", 3}, {late, 10, "d", 3}, 2},
    };
    for (const Case& each : cases) {
        const auto document = [](int coins, const Stamp& stamp) {
            const std::string saves = stamp.Saves ? fmt::format(R"(, "SaveCount": {})", stamp.Saves) : "";
            return fmt::format(R"({{"Id": "x", "Version": 84, "Data": {{"Purse": {{"Coins": {}}}}}, "Metadata": )"
                               R"({{"UpdatedUtc": "{}", "TotalPlayTime": "{}", "DeviceId": "{}"{}}}}})",
                               coins, stamp.Updated.ToString(), TimeSpan::FromMinutes(stamp.PlayedMinutes).ToString(),
                               stamp.Device, saves);
        };
        LaunchOn(document(1, each.Main), document(2, each.Backup));
        EXPECT_EQ(Coins(), each.Coins) << each.Main.PlayedMinutes << " against " << each.Backup.PlayedMinutes
                                       << ", saved " << each.Main.Saves << " against " << each.Backup.Saves;
    }
}

// The backup takes the new state although the main file refuses it, and the player is still told
// that saving fails. Both files load afterwards, and the backup's 2 coins win.
TEST_F(SavegameServiceTest, AMainFileThatCannotBeReplacedGivesWayToTheNewerBackup) {
    const std::string old = DocumentWith(R"("Purse": {"Coins": 1})");
    LaunchOn(old, old);
    _phone.Files.MakeUnwritable(SavegameFilePath);
    Coins() = 2;
    // As the metadata updater does, frame by frame.
    Service().Savegame().Metadata.UpdatedUtc = _phone.Clock.UtcNow() + TimeSpan::FromMinutes(5);
    Service().Save();
    EXPECT_EQ(Notices, std::vector{StorageNoticeType::SavingFails});
    LaunchOn(_phone.Files);
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(*_phone.Files.Read(SavegameFilePath), old);
}

// A cloud copy of the savegame that runs, played for less time, is adopted while a file operation fails: the next
// start plays on the adopted copy, whichever file kept the one it replaced.
TEST_F(SavegameServiceTest, ASavegameAdoptedWhileAFileFailsOutlastsTheOneItReplaced) {
    const auto copy = [](int coins, int playedMinutes) {
        return fmt::format(R"({{"Id": "x", "Version": 84, "Data": {{"Purse": {{"Coins": {}}}}}, "Metadata": )"
                           R"({{"TotalPlayTime": "{}", "DeviceId": "d"}}}})",
                           coins, TimeSpan::FromMinutes(playedMinutes).ToString());
    };
    const std::string played = copy(1, 20);
    // Round n makes the nth file operation fail. The loop ends after the first round that had no
    // such operation, so the undisturbed run is checked too.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        LaunchOn(played, played);
        Service().Save();
        _phone.Files.FailOperation(operation);
        // Overwrite has to succeed even if a file operation fails. By play time alone the replaced
        // savegame, with 20 minutes against 10, would win the next start, so the adopted one must
        // outrank it by something else.
        ASSERT_TRUE(Service().Overwrite(copy(2, 10)));
        const bool hasFailed = _phone.Files.HasFailed();
        Warnings.clear();
        LaunchOn(_phone.Files);
        EXPECT_EQ(Coins(), 2);
        if (!hasFailed)
            break;
    }
}

TEST_F(SavegameServiceTest, UnreadableFilesSurviveEveryFailureAndEachOther) {
    for (int operation = 1;; ++operation) {
        LaunchOn("main", "backup");
        ASSERT_THAT(Errors, testing::ElementsAre(testing::HasSubstr("Cannot load savegame. Reason CorruptedSavegame")));
        _phone.Files.FailOperation(operation);
        Service().Save();
        const bool hasFailed = _phone.Files.HasFailed();
        _phone.Files.StopFailing();
        Quit();
        // Nothing in the test moves the clock, so a name made from the time alone could repeat and
        // let this text replace one of the first two.
        _phone.Files.Write(SavegameFilePath, "another in the same second");
        Launch();
        Service().Save();
        EXPECT_THAT(AllContents(), testing::IsSupersetOf({"main", "backup", "another in the same second"}));
        if (!hasFailed)
            break;
    }
}

TEST_F(SavegameServiceTest, ASaveThatFailsAnywhereLeavesTheOldStateOrTheNewAndIsTold) {
    using enum StorageNoticeType;
    const std::string old = DocumentWith(R"("Purse": {"Coins": 1})");
    for (const auto fail : {&MemoryFileSystem::FailOperation, &MemoryFileSystem::FailFromOperation}) {
        for (int operation = 1;; ++operation) {
            SCOPED_TRACE(operation);
            LaunchOn(old, old);
            Coins() = 2;
            (_phone.Files.*fail)(operation);
            Service().Save();
            const bool hasFailed = _phone.Files.HasFailed();
            // A round without a failure still has one armed for a later operation, which must not
            // strike the saves below.
            if (!hasFailed)
                _phone.Files.StopFailing();
            EXPECT_EQ(hasFailed, !Errors.empty() || !Warnings.empty());
            // The preferences come first, and report their own failures; the player hears of the savegame's.
            const bool isUnsaved = std::ranges::any_of(Warnings, [](const std::string& line) {
                return line.find("Cannot write savegame") != std::string::npos;
            });
            // Operations 1 and 2 belong to the preferences, so a failure there may come without
            // the savegame's warning; from operation 3 on the warning is required.
            EXPECT_TRUE(isUnsaved || !hasFailed || operation <= 2);
            using Told = std::vector<StorageNoticeType>;
            EXPECT_EQ(Notices, isUnsaved ? Told{SavingFails} : Told{});
            const MemoryFileSystem afterFailure = _phone.Files;

            // While saves go on failing the player is not told again; the first that works says so.
            Service().Save();
            _phone.Files.StopFailing();
            Service().Save();
            // After a single failure the second save already works; after a lasting one the third
            // is the first to work. Both ways give the same two notices.
            EXPECT_EQ(Notices, (isUnsaved ? Told{SavingFails, SavingWorksAgain} : Told{}));
            // LaunchOn clears Errors but not Warnings, and leftovers would make the next round
            // look as if it had failed.
            Warnings.clear();
            LaunchOn(_phone.Files);
            EXPECT_EQ(Coins(), 2);
            LaunchOn(afterFailure);
            // After a failure 1 coin or 2 will do, but not the 5 of a fresh start. Without one,
            // both alternatives are 2.
            EXPECT_THAT(Coins(), testing::AnyOf(hasFailed ? 1 : 2, 2));
            EXPECT_THAT(Errors, testing::IsEmpty());
            if (!hasFailed)
                break;
        }
    }
}

TEST_F(SavegameServiceTest, OverwritingLeavesTheScopeItsOldSections) {
    Launch();
    EXPECT_FALSE(Service().Overwrite("nonsense"));
    EXPECT_EQ(Errors.size(), 1u);
    ASSERT_TRUE(Service().Overwrite(DocumentWith(R"("Purse": {"Coins": 7})")));
    // Compares the old 5 and leaves 6 in the running section; the 7 read after the launch shows
    // that neither reached the file.
    EXPECT_EQ(Coins()++, 5);
    EXPECT_EQ(_scope->Resolve<PreferencesManager>().UserId(), "x");
    LaunchOn(_phone.Files);
    EXPECT_EQ(Coins(), 7);
}

// Version 0 is not refused: the document is brought up to the current version, and an error is
// logged.
TEST_F(SavegameServiceTest, ADocumentOfNoKnownVersionRunsEveryStepAndSaysSo) {
    Launch();
    ASSERT_TRUE(Service().Overwrite(ReplaceAll(VersionOneSavegame, R"("Version": 1)", R"("Version": 0)")));
    EXPECT_THAT(Errors, testing::ElementsAre(testing::HasSubstr("Missing savegame migration")));
    EXPECT_EQ(Service().Savegame().Version, SavegameConstants::SavegameVersion);
}

// Each damaged document may end in two ways: Overwrite accepts it and the file it wrote loads, or
// it is refused and its text is still kept after a launch and a save.
TEST_F(SavegameServiceTest, AMutatedFileLoadsAndSavesAgainOrIsKept) {
    Launch();
    ASSERT_TRUE(Service().Overwrite(VersionOneSavegame)) << Errors.front();
    const Json samples[] = {ParseJson(VersionOneSavegame), ParseJson(Service().CreateSavegameJsonString(false))};
    const Json oddValues =
        ParseJson(R"([null, true, -1, 2147483647, -2147483648, 9223372036854775807, 1e300, "", [[]], {}])");
    // The fixed seed repeats the same choices on each run, so a failure can be reproduced.
    Random random(1);
    int loaded = 0;
    for (int round = 0; round < 150; ++round) {
        Json document = random.Pick(samples);
        Json* place = &document;
        // Goes down at least one level, so the document as a whole is never replaced, then further
        // with a chance of nine in ten. An empty container ends the walk, as it has no child to
        // pick.
        do {
            place = &*std::next(place->begin(), random.Next(0, static_cast<int>(place->size())));
        } while (place->is_structured() && !place->empty() && random.Proc(0.9f));
        *place = oddValues[random.Next(0, static_cast<int>(oddValues.size()))];
        std::string text = JsonText(document);
        if (random.Proc(0.3f))
            random.Pick(text) = static_cast<char>(random.Next(0, 256));

        if (Service().Overwrite(text)) {
            ++loaded;
            EXPECT_TRUE(Service().Load(*_phone.Files.Read(SavegameFilePath)).IsSuccess()) << text;
            continue;
        }
        LaunchOn(text, std::nullopt);
        Service().Save();
        EXPECT_THAT(AllContents(), testing::Contains(text));
    }
    // Both kinds of outcome have to be common for the test to show anything.
    EXPECT_GT(loaded, 20);
    // Together the two limits ask that at least 21 of the 150 rounds load and at least 21 are
    // refused.
    EXPECT_LT(loaded, 130);
}

} // namespace
} // namespace brackwold
