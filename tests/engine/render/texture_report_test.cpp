/*
 * Feeds a report five hand-made frames from three screens and checks the text it builds from them:
 * the total, the largest frame of each screen, and who drew each page.
 */
#include "engine/render/gl/texture_report.h"
#include "engine/render/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

using ::testing::HasSubstr;

constexpr std::size_t MiB = 1 << 20;

TEST(TextureReport, NamesTheLargestFrameOfEachScreenAndWhoDrewEachPage) {
    // The report shortens these names: the folder, the hash and the extension go, the page number
    // stays, so this one reads "figures-sea.0".
    const Texture figures("atlas/figures-sea-3fd609e16fd7.0.png", 8, 8);
    const Texture kit("atlas/ui-c5975c5b560a.1.png", 8, 8);
    TextureReport report;
    report.CountFrame(std::vector<TextureUse>{{&kit, 2 * MiB, 1}}, "Main");
    report.CountFrame(std::vector<TextureUse>{{&kit, 2 * MiB, 1}, {&figures, 16 * MiB, 1}}, "Main > Chapter");
    report.CountFrame(std::vector<TextureUse>{{&kit, 2 * MiB, 1}}, "Main > Chapter");
    report.CountFrame(std::vector<TextureUse>{{&figures, 16 * MiB, 3}}, "Gameplay");
    report.CountFrame(std::vector<TextureUse>{{&kit, 2 * MiB, 1}}, "Main");

    const std::string text = report.Describe();
    EXPECT_THAT(text, HasSubstr("2 pages drawn, 18.0 MiB in all\n"));
    // A screen keeps its largest frame, and the screens come largest first.
    EXPECT_THAT(text, HasSubstr("   18.0  Main > Chapter: figures-sea.0 16.0, ui.1 2.0\n"
                                "   16.0  Gameplay: figures-sea.0 16.0\n"
                                "    2.0  Main: ui.1 2.0\n"));
    // The 3 is the largest count passed in one frame, from Gameplay, not the sum of 4. The number
    // after a screen counts its frames.
    EXPECT_THAT(text, HasSubstr("   16.0   3  figures-sea.0: Gameplay 1, Main > Chapter 1\n"
                                "    2.0   1  ui.1: Main 2, Main > Chapter 2\n"));
}

} // namespace
} // namespace brackwold
