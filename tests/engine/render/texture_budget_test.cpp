#include "engine/render/gl/texture_budget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::size_t Page = 100;

/// Counts copies as a renderer does: a copy that is missing is made, after room is made for it.
std::vector<std::uint32_t> Bind(TextureBudget& budget, std::uint32_t id, std::size_t bytes = Page) {
    if (budget.Use(id))
        return {};
    std::vector<std::uint32_t> released = budget.MakeRoom(bytes);
    budget.Add(id, bytes);
    return released;
}

TEST(TextureBudget, ReleasesTheLeastRecentlyBoundFirst) {
    TextureBudget budget(3 * Page);
    for (const std::uint32_t id : {1, 2, 3})
        EXPECT_THAT(Bind(budget, id), IsEmpty());
    budget.BeginFrame();
    Bind(budget, 1);

    budget.BeginFrame();
    EXPECT_THAT(Bind(budget, 4), ElementsAre(2));
    budget.BeginFrame();
    EXPECT_THAT(Bind(budget, 5, 2 * Page), ElementsAre(3, 1));
    EXPECT_EQ(budget.Stats().ResidentBytes, 3 * Page);
    EXPECT_EQ(budget.Stats().Releases, 3);
}

TEST(TextureBudget, KeepsAllThatTheRunningFrameBinds) {
    TextureBudget budget(2 * Page);
    Bind(budget, 1);
    budget.BeginFrame();
    Bind(budget, 2);
    Bind(budget, 1);
    // Both are in use, so the third goes over the budget.
    EXPECT_THAT(Bind(budget, 3), IsEmpty());
    EXPECT_EQ(budget.Stats().ResidentBytes, 3 * Page);
    EXPECT_EQ(budget.Stats().PeakBytes, 3 * Page);

    // Between uploads, what the frames leave alone goes once it has been idle for a while, until the copies fit.
    for (std::uint64_t frame = 1; frame < TextureBudget::IdleFrames; ++frame) {
        budget.BeginFrame();
        Bind(budget, 2);
        EXPECT_THAT(budget.Trim(), IsEmpty());
    }
    budget.BeginFrame();
    Bind(budget, 2);
    EXPECT_THAT(budget.Trim(), ElementsAre(1));
    // An upload does not wait.
    EXPECT_THAT(Bind(budget, 4), ElementsAre(3));
    EXPECT_EQ(budget.Stats().ResidentBytes, 2 * Page);
    EXPECT_EQ(budget.Stats().PeakBytes, 3 * Page);
}

TEST(TextureBudget, ReleasesAllThatTheRunningFrameLeftAloneWhenAsked) {
    TextureBudget budget(10 * Page);
    for (const std::uint32_t id : {1, 2, 3, 4})
        Bind(budget, id);
    budget.BeginFrame();
    Bind(budget, 3);
    Bind(budget, 1);
    Bind(budget, 5);
    EXPECT_THAT(budget.Trim(), IsEmpty()) << "within the budget";
    EXPECT_THAT(budget.ReleaseUnbound(), ElementsAre(2, 4));
    EXPECT_EQ(budget.Stats().ResidentBytes, 3 * Page);
    EXPECT_TRUE(budget.Use(1));
    EXPECT_FALSE(budget.Use(2));
}

// A panel's first list is the mark: once it has closed, what was made since and is not drawn goes, and what the
// screen under it had before stays, drawn or not.
TEST(TextureBudget, ReleasesWhatWasMadeSinceAMarkAndTheFrameLeftAloneWhenAsked) {
    TextureBudget budget(10 * Page);
    budget.BeginFrame(1);
    Bind(budget, 1);
    Bind(budget, 2);
    budget.BeginFrame(2);
    for (const std::uint32_t id : {1, 3, 4})
        Bind(budget, id);
    budget.BeginFrame(3);
    Bind(budget, 1);
    Bind(budget, 5);
    EXPECT_THAT(budget.ReleaseUnbound(2), ElementsAre(3, 4));
    EXPECT_EQ(budget.Stats().ResidentBytes, 3 * Page);
    EXPECT_TRUE(budget.Use(2));
}

TEST(TextureBudget, CountsACopyMadeAgainAfterItsRelease) {
    TextureBudget budget(Page);
    Bind(budget, 1);
    budget.BeginFrame();
    EXPECT_THAT(Bind(budget, 2), ElementsAre(1));
    EXPECT_FALSE(budget.Use(1));
    budget.BeginFrame();
    EXPECT_THAT(Bind(budget, 1), ElementsAre(2));
    EXPECT_TRUE(budget.Use(1));

    const TextureStats& stats = budget.Stats();
    EXPECT_EQ(stats.Uploads, 3);
    EXPECT_EQ(stats.Reuploads, 1);
    EXPECT_EQ(stats.Releases, 2);
    EXPECT_EQ(stats.ResidentBytes, Page);
}

TEST(TextureBudget, MeasuresTheMostThatOneFrameBinds) {
    TextureBudget budget(2 * Page);
    Bind(budget, 1);
    Bind(budget, 2);
    budget.BeginFrame();
    for (int again = 0; again < 3; ++again)
        Bind(budget, 1);
    EXPECT_EQ(budget.Stats().PeakFrameBytes, 2 * Page);

    // Made again, or kept from before, a copy counts once in each frame that binds it.
    budget.BeginFrame();
    Bind(budget, 1);
    Bind(budget, 3);
    Bind(budget, 2, 2 * Page);
    Bind(budget, 3);
    EXPECT_EQ(budget.Stats().PeakFrameBytes, 4 * Page);
    budget.BeginFrame();
    Bind(budget, 3);
    EXPECT_EQ(budget.Stats().PeakFrameBytes, 4 * Page);
}

TEST(TextureBudget, MeasuresCopiesWithTheirMipmaps) {
    EXPECT_EQ(TextureBytes(4, 4, 4, 3), 64 + 16 + 4);
    EXPECT_EQ(TextureBytes(16, 2, 4, 3), 128 + 32 + 16 + 8);
    EXPECT_EQ(TextureBytes(1000, 600, 1, 0), 600'000);
    EXPECT_EQ(TextureBytes(2048, 2048, 4, 3), 16 * (1 << 20) * 85 / 64);
}

} // namespace
} // namespace brackwold
