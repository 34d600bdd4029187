#include "base/files/temporary_folder.h"
#include "engine/device/gl_surface.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/texture.h"

#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace brackwold {
namespace {

constexpr Rect View{{-8, -8}, {8, 8}};
constexpr Color Ground{0, 0, 0.5f};
constexpr Color Red{1, 0, 0};

TEST(GlRenderer, PaintsEveryEffectAsDescribed) {
    const GlSurface surface(GlSurface::Kind::Offscreen);
    GlRenderer renderer;

    // Red above, clear below.
    Texture page(TextureFormat::Rgba, 1, 2);
    page.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    const Sprite sprite{.Page = &page, .Uv = {{0, 1}, {1, 0}}, .Size = View.Size()};
    const auto painted = [&](Paint paint) { return [&, paint](DrawList& list) { list.AddSprite({}, sprite, paint); }; };
    const auto masked = [&](bool inverted) {
        return [&, inverted](DrawList& list) {
            list.PushMask({.Shape = &sprite, .Area = View, .Inverted = inverted});
            list.AddRect({}, View, Red);
        };
    };

    const struct {
        const char* Name;
        std::function<void(DrawList&)> Draw;
        Color Above;
        Color Below;
    } cases[] = {
        {"plain", painted({}), Red, Ground},
        {"faded", painted({.Tint = {1, 1, 1, 0.5f}}), {0.5f, 0, 0.25f}, Ground},
        {"additive", painted({.Additive = true}), {1, 0, 0.5f}, Ground},
        {"filled", painted({.FillColor = {0, 1, 0}, .FillPhase = 0.5f}), {0.5f, 0.5f, 0}, Ground},
        {"grey", painted({.Grey = 1}), {0.3f, 0.3f, 0.3f}, Ground},
        {"dissolved", painted({.Dissolve = 1}), Ground, Ground},
        {"masked", masked(false), Red, Ground},
        {"cut out", masked(true), Ground, Red},
        {"softly clipped",
         [](DrawList& list) {
             list.PushClip({{-8, 0}, {8, 8}}, {0, 3});
             list.AddRect({}, View, Red);
         },
         {0.5f, 0, 0.25f},
         Ground},
        {"sector", [](DrawList& list) { list.AddDisc(Affine::From({}, 90, {1, 1}), 8, {Red}, 2, 300); }, Red, Ground},
        {"tall box with a border",
         [](DrawList& list) { list.AddRoundedBox({}, {{-3, -20}, {4, 8}}, 1, {Red, Color::White(), 2.5f}); },
         Color::White(), Red},
    };
    for (const auto& [name, draw, above, below] : cases) {
        DrawList list;
        list.Reset(Ground);
        list.SetView(View);
        draw(list);
        const Picture picture = renderer.Capture(list, 16, 16);
        for (const auto& [row, wanted] : {std::pair{1, above}, std::pair{14, below}}) {
            const auto [r, g, b, a] = picture.At(8, row);
            const Color off = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f} - wanted;
            EXPECT_LT(std::abs(off.R) + std::abs(off.G) + std::abs(off.B) + std::abs(off.A), 0.03f)
                << name << ", row " << row;
        }
    }
}

TEST(GlRenderer, ReleasesPagesBeyondItsBudgetAndMakesThemAgain) {
    const GlSurface surface(GlSurface::Kind::Offscreen);
    // A page of one pixel takes four bytes: the budget holds two.
    GlRenderer renderer(8);
    using Pixel = std::array<std::uint8_t, 4>;
    const Pixel red{255, 0, 0, 255};
    const Pixel green{0, 255, 0, 255};
    const Pixel yellow{255, 255, 0, 255};
    std::map<Pixel, Texture> pages;
    for (const Pixel& colour : {red, green, yellow})
        pages.try_emplace(colour, TextureFormat::Rgba, 1, 1).first->second.Write(0, 0, 1, 1, colour);
    // Draws a page of each colour side by side, and reads back what shows.
    const auto draw = [&](std::vector<Pixel> colours) {
        DrawList list;
        list.Reset(Ground);
        list.SetView(View);
        std::vector<Sprite> sprites;
        const float width = View.Width() / colours.size();
        for (std::size_t index = 0; index < colours.size(); ++index) {
            const Sprite sprite{.Page = &pages.at(colours[index]), .Uv = {{0, 1}, {1, 0}}, .Size = {width, 16}};
            list.AddSprite(Affine::From({View.Min.X + width * (index + 0.5f), 0}, 0, {1, 1}), sprite);
        }
        const Picture picture = renderer.Capture(list, 48, 16);
        std::vector<Pixel> shown;
        shown.reserve(colours.size());
        for (std::size_t index = 0; index < colours.size(); ++index)
            shown.push_back(picture.At(static_cast<int>((index + 0.5f) * 48 / colours.size()), 8));
        return shown;
    };
    const TextureStats& stats = renderer.Textures();

    EXPECT_EQ(draw({red, green}), (std::vector{red, green}));
    // The red page is drawn after the yellow one is made, and must not be taken for idle meanwhile.
    EXPECT_EQ(draw({yellow, red}), (std::vector{yellow, red}));
    EXPECT_EQ(stats.Releases, 1);
    EXPECT_EQ(stats.Reuploads, 0);
    // The green page went, and comes back from its pixels.
    EXPECT_EQ(draw({green, green}), (std::vector{green, green}));
    EXPECT_EQ(stats.Reuploads, 1);
    EXPECT_EQ(stats.ResidentBytes, 8);

    // A frame that needs more than the budget keeps all that it draws.
    EXPECT_EQ(draw({red, green, yellow}), (std::vector{red, green, yellow}));
    EXPECT_EQ(stats.PeakBytes, 12);
}

// A batch of several pages, drawn one page a draw call as on a software rasteriser: each quad must still show its own
// page, and shapes between them, which sample none, keep their place in the order.
TEST(GlRenderer, DrawsABatchOfPagesOnePageAtATimeAsItWouldAllAtOnce) {
    const GlSurface surface(GlSurface::Kind::Offscreen);
    using Pixel = std::array<std::uint8_t, 4>;
    const std::array<Pixel, 3> colours{Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}, Pixel{255, 255, 0, 255}};
    std::deque<Texture> pages;
    for (const Pixel& colour : colours)
        pages.emplace_back(TextureFormat::Rgba, 1, 1).Write(0, 0, 1, 1, colour);
    // Columns: red, green, red, a white box, yellow, green; the yellow column, drawn after the box, covers its end.
    DrawList list;
    list.Reset(Ground);
    list.SetView(View);
    constexpr int Columns = 6;
    constexpr float Width = View.Width() / Columns;
    const auto column = [&](int index, std::size_t page) {
        const Sprite sprite{.Page = &pages[page], .Uv = {{0, 1}, {1, 0}}, .Size = {Width, 16}};
        list.AddSprite(Affine::From({View.Min.X + Width * (index + 0.5f), 0}, 0, {1, 1}), sprite);
    };
    column(0, 0);
    column(1, 1);
    column(2, 0);
    list.AddRect({}, {{View.Min.X + Width * 3, -8}, {View.Min.X + Width * 4.5f, 8}}, Color::White());
    column(4, 2);
    column(5, 1);
    ASSERT_EQ(list.Batches().size(), 1U);

    GlRenderer together(TextureBudget::DefaultBytes, PageSampling::AllOfTheBatch);
    GlRenderer apart(TextureBudget::DefaultBytes, PageSampling::OneAtATime);
    const Picture wanted = together.Capture(list, 48, 8);
    const Picture shown = apart.Capture(list, 48, 8);
    const Pixel white{255, 255, 255, 255};
    const std::array<Pixel, Columns> middles{colours[0], colours[1], colours[0], white, colours[2], colours[1]};
    for (int index = 0; index < Columns; ++index)
        EXPECT_EQ(shown.At(index * 8 + 4, 4), middles[index]) << "column " << index;
    EXPECT_EQ(shown.At(4 * 8 + 1, 4), colours[2]) << "the box is drawn in its place, before the yellow column";
    EXPECT_EQ(shown.Pixels, wanted.Pixels);
}

// A page drawn at its size has no use for mipmaps and gets none; drawn small, it gets them, and a fine pattern shows
// as its average rather than as whichever texels the pixels happen to hit.
TEST(GlRenderer, MakesMipmapsOnlyForAPageDrawnSmall) {
    const GlSurface surface(GlSurface::Kind::Offscreen);
    GlRenderer renderer;
    constexpr int Side = 16;
    Texture page(TextureFormat::Rgba, Side, Side);
    std::vector<std::uint8_t> checks;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const std::uint8_t level = (x + y) % 2 == 0 ? 255 : 0;
            checks.insert(checks.end(), {level, level, level, 255});
        }
    }
    page.Write(0, 0, Side, Side, checks);
    const Sprite sprite{.Page = &page, .Uv = {{0, 1}, {1, 0}}, .Size = View.Size()};
    DrawList list;
    list.Reset(Ground);
    list.SetView(View);
    list.AddSprite({}, sprite);
    const TextureStats& stats = renderer.Textures();

    const Picture large = renderer.Capture(list, Side, Side);
    // Texel for texel.
    EXPECT_EQ(std::set({large.At(0, 0)[0], large.At(1, 0)[0]}), std::set<std::uint8_t>({0, 255}));
    EXPECT_EQ(stats.ResidentBytes, TextureBytes(Side, Side, 4, 0));

    const Picture small = renderer.Capture(list, 3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_NEAR(small.At(x, y)[0], 128, 16) << "at " << x << ", " << y;
    EXPECT_EQ(stats.ResidentBytes, TextureBytes(Side, Side, 4, 3));
    EXPECT_EQ(stats.Uploads, 1) << "the copy that gains its mipmaps is the same copy";
    EXPECT_EQ(renderer.Capture(list, Side, Side).Pixels, large.Pixels);
}

// A page that every frame draws below half its size samples its smaller levels only, and its copy leaves out the
// largest, showing the same picture as a whole copy would; drawn at its size, the copy gains that level again.
TEST(GlRenderer, LeavesOutTheLargestLevelOfAPageDrawnOnlySmall) {
    const GlSurface surface(GlSurface::Kind::Offscreen);
    constexpr int Side = 16;
    Texture page(TextureFormat::Rgba, Side, Side);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90, 255});
    }
    page.Write(0, 0, Side, Side, pixels);
    const Sprite sprite{.Page = &page, .Uv = {{0, 1}, {1, 0}}, .Size = View.Size()};
    DrawList list;
    list.Reset(Ground);
    list.SetView(View);
    list.AddSprite({}, sprite);

    GlRenderer whole;
    whole.Capture(list, Side, Side);
    const Picture wanted = whole.Capture(list, 5, 5);

    GlRenderer renderer;
    const TextureStats& stats = renderer.Textures();
    EXPECT_EQ(renderer.Capture(list, 5, 5).Pixels, wanted.Pixels);
    EXPECT_EQ(stats.ResidentBytes, TextureBytes(Side / 2, Side / 2, 4, 2));
    const Picture large = renderer.Capture(list, Side, Side);
    EXPECT_EQ(large.Pixels, whole.Capture(list, Side, Side).Pixels);
    EXPECT_EQ(stats.ResidentBytes, TextureBytes(Side, Side, 4, 3));
}

/// Whether this build's heap is glibc's, whose holes the renderer gives back. The sanitizers bring an allocator of
/// their own, which keeps what is freed: CI runs this check again in a build without them.
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)
constexpr bool HeapIsGlibcs = true;
#else
constexpr bool HeapIsGlibcs = false;
#endif

long ResidentPages() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

// Many small blocks freed below one that stays are holes in glibc's heap, which it keeps. A frame that made a page's
// copy, or released the other screens' pages, gives their memory back.
TEST(GlRenderer, AFrameThatMadeOrReleasedCopiesGivesFreedMemoryBack) {
    if (!HeapIsGlibcs)
        GTEST_SKIP() << "this build's allocator is not glibc's, whose heap this watches";
    const GlSurface surface(GlSurface::Kind::Offscreen);
    GlRenderer renderer;
    Texture page(TextureFormat::Rgba, 1, 1);
    page.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    const Sprite sprite{.Page = &page, .Uv = {{0, 1}, {1, 0}}, .Size = View.Size()};
    const auto frame = [](bool releasesOthers, const Sprite* drawn) {
        DrawList list;
        list.Reset(Ground);
        list.SetView(View);
        if (releasesOthers)
            list.SetReleasesTexturesMadeFrom(0);
        if (drawn)
            list.AddSprite({}, *drawn);
        return list;
    };
    // The driver compiles what drawing a page takes at its first draw, into whatever holes the heap has: a page
    // drawn first keeps that out of what is measured.
    Texture warmUp(TextureFormat::Rgba, 1, 1);
    warmUp.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    const Sprite warmUpSprite{.Page = &warmUp, .Uv = {{0, 1}, {1, 0}}, .Size = View.Size()};
    renderer.Capture(frame(false, &warmUpSprite), 4, 4);
    const long megabyte = (1 << 20) / sysconf(_SC_PAGESIZE);

    const struct {
        const char* Name;
        DrawList Frame;
        bool GivesBack;
    } cases[] = {
        {"a frame like any other", frame(false, nullptr), false},
        {"a frame that releases the other pages", frame(true, nullptr), true},
        {"a frame that makes a copy", frame(false, &sprite), true},
        {"a frame that draws that copy again", frame(false, &sprite), false},
    };
    for (const auto& [name, list, givesBack] : cases) {
        constexpr std::size_t Blocks = 4096;
        constexpr std::size_t BlockBytes = 8192;
        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t block = 0; block < Blocks; ++block) {
            blocks.emplace_back(new char[BlockBytes]);
            std::memset(blocks.back().get(), 1, BlockBytes);
        }
        const std::unique_ptr<char[]> staying(new char[BlockBytes]);
        // Seen from outside: an optimiser drops a block that nothing reads, and the freed ones then go back with the
        // heap's top at once, leaving no hole to give back.
        char* volatile seen = staying.get();
        (void)seen;
        blocks.clear();
        const long held = ResidentPages();
        renderer.Capture(list, 4, 4);
        if (givesBack)
            EXPECT_GT(held - ResidentPages(), 24 * megabyte) << name;
        else
            EXPECT_LT(held - ResidentPages(), megabyte) << name;
    }
}

// Pages read from their files together: drawn small, then at their size, each copy is made anew from its file with
// the level that it lacked, and shows what a renderer that drew them at their size first shows.
TEST(GlRenderer, PagesReadTogetherGainTheirLargestLevelFromTheirFiles) {
    const GlSurface surface(GlSurface::Kind::Offscreen);
    const TemporaryFolder folder;
    constexpr int Side = 16;
    std::deque<Texture> pages;
    for (const std::uint8_t blue : {40, 200}) {
        Picture picture{Side, Side};
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x)
                picture.Pixels.insert(picture.Pixels.end(), {static_cast<std::uint8_t>(x * 16),
                                                             static_cast<std::uint8_t>(y * 16), blue, 255});
        }
        const std::filesystem::path file = folder.Path() / fmt::format("page{}.png", blue);
        picture.SavePng(file);
        pages.emplace_back(file, Side, Side);
    }
    DrawList list;
    list.Reset(Ground);
    list.SetView(View);
    for (int index = 0; index < 2; ++index) {
        const Sprite sprite{.Page = &pages[index], .Uv = {{0, 1}, {1, 0}}, .Size = {8, 16}};
        list.AddSprite(Affine::From({index == 0 ? -4.0f : 4.0f, 0}, 0, {1, 1}), sprite);
    }

    GlRenderer renderer;
    renderer.Capture(list, 5, 5);
    EXPECT_EQ(renderer.Textures().ResidentBytes, 2 * TextureBytes(Side / 2, Side / 2, 4, 2));
    const Picture grown = renderer.Capture(list, 2 * Side, Side);
    EXPECT_EQ(renderer.Textures().ResidentBytes, 2 * TextureBytes(Side, Side, 4, 3));
    GlRenderer fresh;
    EXPECT_EQ(grown.Pixels, fresh.Capture(list, 2 * Side, Side).Pixels);
}

} // namespace
} // namespace brackwold
