/*
 * Checks that config records are put together from JSON files, that references between them load
 * on demand, and that the library's Check finds broken references and unread files. The fixture
 * binds the folder test/seasons to one SeasonConfig, whose themes point to files outside that
 * folder, one good and one broken. The last test turns to Assets and paths that it refuses.
 */
#include "base/records/record.h"
#include "engine/assets/config.h"
#include "engine/assets/config_ref.h"
#include "engine/scene/component_reference.h"
#include "tests/engine/content_fixture.h"

#include <istream>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct ThemeConfig {
    int Hue = 0;
    ComponentReference<Component> Banner;
    RECORD(ThemeConfig, Hue, Banner);
};

struct ISeasonConfig {
    virtual ~ISeasonConfig() = default;
};

struct SeasonConfig : ISeasonConfig {
    std::vector<ConfigRef<ThemeConfig>> Themes;
    RECORD(SeasonConfig, Themes);
};

struct ConfigLibraryTest : testing::Test {
    // Runs after Game is built, since the binding goes into its scope.
    ConfigLibraryTest() { BindConfig<SeasonConfig, ISeasonConfig>(Game.Scope(), "test/seasons"); }

    ContentFixture Game{{{"config/test/seasons/a.json", R"({"Themes": ["test/autumn"]})"},
                         {"config/test/seasons/b.json", R"({"Themes": ["test/broken"]})"},
                         {"config/test/autumn.json", R"({"Hue": 30})"},
                         {"config/test/broken.json", R"({"Banner": "test/gone"})"},
                         {"config/test/orphan.json", "{}"}}};
};

TEST_F(ConfigLibraryTest, AFolderIsOneRecordWhoseReferencesLoadOnDemand) {
    const SeasonConfig& seasons = Game.Scope().Resolve<SeasonConfig>();
    EXPECT_EQ(&Game.Scope().Resolve<ISeasonConfig>(), &seasons);
    // a.json and b.json give one theme each and the lists are joined in that order, so Themes[0]
    // is autumn. The broken theme does no harm while nothing loads it.
    ASSERT_EQ(seasons.Themes.size(), 2u);
    EXPECT_EQ(LoadAssetAsyncSafe(&Game.Files, seasons.Themes[0]).Result()->Hue, 30);

    EXPECT_EQ(LoadAssetAsyncSafe(&Game.Files, ConfigRef<ThemeConfig>()).Result(), nullptr);
    // The error is the empty reference's; a broken theme read early would add to the count.
    EXPECT_EQ(Game.Log.Errors.size(), 1u);
}

TEST_F(ConfigLibraryTest, TheCheckFollowsReferencesAndReportsWhatNothingReads) {
    EXPECT_THAT(Game.Files.Shared<ConfigLibrary>().Check(),
                AllOf(Contains(AllOf(HasSubstr("broken.json"), HasSubstr("no template 'test/gone'"))),
                      Contains("config/test/orphan.json: nothing reads this file"),
                      Not(Contains(HasSubstr("autumn")))));
}

TEST(Assets, PathsCannotLeaveTheFolders) {
    // The last path begins with a plain folder name and climbs out after it, so testing just the
    // start of a path would not be enough.
    for (const char* path : {"../CMakeLists.txt", "/etc/passwd", "baked/../build.ninja"}) {
        EXPECT_THROW(Assets::Installed().Read(path), ContentError) << path;
        EXPECT_THROW(Assets::Installed().Open(path), ContentError) << path;
    }
}

} // namespace
} // namespace brackwold
