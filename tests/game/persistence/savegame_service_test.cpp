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
#include "game/persistence/persistence_installer.h"
#include "game/persistence/savegame.h"
#include "game/persistence/string_transcoder.h"
#include "tests/game/game_fixture.h"
#include "tests/game/persistence/version_one.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using SavegameConstants::SavegameBackupPath;
using SavegameConstants::SavegameFilePath;
using enum LoadSavegameErrorType;

struct PurseSavegame {
    static constexpr const char* SectionKey = "Purse";
    int Coins = 0;
    RECORD(PurseSavegame, Coins);

    static PurseSavegame Create() { return {.Coins = 5}; }
};

std::string DocumentWith(std::string_view sections) {
    return fmt::format(R"({{"Id": "x", "Version": 84, "Data": {{{}}}}})", sections);
}

struct Build final : IEnvironmentProvider {
    bool IsDebug = true;

    bool IsDebugBuild() const override { return IsDebug; }
    bool IsSandboxAnalytics() const override { return IsDebug; }
    Version ClientVersion() const override { return {}; }
};

/// The savegame service and one section, on files that fail on request.
class SavegameServiceTest : public testing::Test, protected LogCapture {
protected:
    ~SavegameServiceTest() override { Quit(); }

    void Launch() {
        Quit();
        _scope = std::make_unique<Container>();
        _scope->BindInterfacesAsSingleTo<Application>();
        _phone.Services().Install(*_scope);
        InstallLogging(*_scope);
        _scope->BindInterfacesToInstance<IEnvironmentProvider>(_build);
        _scope->BindInterfacesAsSingleTo<PreferencesManager>();
        InstallSavegameService(*_scope);
        BindSavegame<PurseSavegame>(*_scope);
        _scope->Start();
    }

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
    int& Coins() { return _scope->Resolve<PurseSavegame>().Coins; }

    FrameLoop _loop;
    HeadlessDevice _phone;
    Build _build;
    std::unique_ptr<Container> _scope;
};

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
    Launch();
    EXPECT_EQ(Coins(), 7);
    EXPECT_TRUE(FromBase64(*_phone.Files.Read(SavegameFilePath)));
    EXPECT_NE(Service().CreateSavegameJsonString(true), Service().CreateSavegameJsonString(true));
}

TEST_F(SavegameServiceTest, AFileThatDoesNotLoadGivesWayToTheBackupAndIsKept) {
    Launch();
    const std::string good = DocumentWith(R"("Purse": {"Coins": 7})");
    const std::pair<std::string, LoadSavegameErrorType> cases[] = {
        {"", CorruptedSavegame},
        {good.substr(0, good.size() - 1), CorruptedSavegame},
        {"[]", CorruptedSavegame},
        {ToBase64(std::string(16, 'a')), CorruptedSavegame},
        {_scope->Resolve<StringTranscoder>().Encode("hello"), JsonParsingError},
        {ReplaceAll(good, "84", "\"84\""), CorruptedSavegame},
        {ReplaceAll(good, "84", "85"), VersionNotSupported},
        {ReplaceAll(good, "84", "4294967380"), VersionNotSupported},
        {ReplaceAll(good, "84", "1"), MigrationError},
        {R"({"Id": "x", "Version": 84})", CorruptedSavegame},
        {DocumentWith(R"("Purse": {"Coins": [7]})"), CorruptedSavegame},
        {DocumentWith("\"Pets\": " + std::string(20'000, '[') + std::string(20'000, ']')), CorruptedSavegame}};
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        LaunchOn(text, good);
        EXPECT_EQ(Service().Load(text).ErrorType, error);
        EXPECT_EQ(Coins(), 7);
        Service().Save();
        EXPECT_THAT(AllContents(), testing::Contains(text));
        EXPECT_THAT(Errors, testing::IsEmpty());
    }
}

TEST_F(SavegameServiceTest, UnreadableFilesSurviveEveryFailureAndEachOther) {
    const std::string newer = R"({"Version": 85})";
    for (int operation = 1;; ++operation) {
        LaunchOn(newer, "backup");
        ASSERT_THAT(Errors, testing::ElementsAre(testing::HasSubstr("Cannot load savegame. Reason CorruptedSavegame")));
        _phone.Files.FailOperation(operation);
        Service().Save();
        const bool hasFailed = _phone.Files.HasFailed();
        _phone.Files.StopFailing();
        Quit();
        _phone.Files.Write(SavegameFilePath, "another in the same second");
        Launch();
        Service().Save();
        EXPECT_THAT(AllContents(), testing::IsSupersetOf({newer.c_str(), "backup", "another in the same second"}));
        if (!hasFailed)
            break;
    }
}

TEST_F(SavegameServiceTest, ASaveThatFailsAnywhereLeavesTheOldStateOrTheNew) {
    const std::string old = DocumentWith(R"("Purse": {"Coins": 1})");
    for (const auto fail : {&MemoryFileSystem::FailOperation, &MemoryFileSystem::FailFromOperation}) {
        for (int operation = 1;; ++operation) {
            LaunchOn(old, old);
            Coins() = 2;
            (_phone.Files.*fail)(operation);
            Service().Save();
            const bool hasFailed = _phone.Files.HasFailed();
            EXPECT_EQ(hasFailed, !Errors.empty() || !Warnings.empty());
            Warnings.clear();
            LaunchOn(_phone.Files);
            EXPECT_THAT(Coins(), testing::AnyOf(hasFailed ? 1 : 2, 2)) << operation;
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
    EXPECT_EQ(Coins()++, 5);
    EXPECT_EQ(_scope->Resolve<PreferencesManager>().UserId(), "x");
    LaunchOn(_phone.Files);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(SavegameServiceTest, ADocumentOfNoKnownVersionRunsEveryStepAndSaysSo) {
    Launch();
    ASSERT_TRUE(Service().Overwrite(ReplaceAll(VersionOneSavegame, R"("Version": 1)", R"("Version": 0)")));
    EXPECT_THAT(Errors, testing::ElementsAre(testing::HasSubstr("Missing savegame migration")));
    EXPECT_EQ(Service().Savegame().Version, SavegameConstants::SavegameVersion);
}

TEST_F(SavegameServiceTest, AMutatedFileLoadsAndSavesAgainOrIsKept) {
    Launch();
    ASSERT_TRUE(Service().Overwrite(VersionOneSavegame)) << Errors.front();
    const Json samples[] = {ParseJson(VersionOneSavegame), ParseJson(Service().CreateSavegameJsonString(false))};
    const Json oddValues =
        ParseJson(R"([null, true, -1, 2147483647, -2147483648, 9223372036854775807, 1e300, "", [[]], {}])");
    Random random(1);
    int loaded = 0;
    for (int round = 0; round < 150; ++round) {
        Json document = random.Pick(samples);
        Json* place = &document;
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
    EXPECT_LT(loaded, 130);
}

} // namespace
} // namespace brackwold
