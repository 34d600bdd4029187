/*
 * Checks that quads kept from earlier frames are renewed when something they depend on changes.
 * Each change gets a fresh stage with two identical pictures: one is drawn for several frames and
 * so kept, the other stays inactive. Both then get the same change, the second is activated, and a
 * single built frame must hold the same bytes for both.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/solid.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/text/label.h"
#include "tests/engine/canvas/canvas_fixture.h"

#include <cstring>
#include <functional>

namespace brackwold {
namespace {

/// A text, a round gradient and a sliced image, named after `twin`.
std::string Twin(std::string_view twin, bool active) {
    // The twin's name goes in front of each child's name, so both pictures can lie in one canvas
    // and a change can pick its target by name.
    return fmt::format(R"(<Widget name="{0}" anchor="fill" active="{1}">
                            <Solid name="{0}Backdrop" anchor="fill" color="#4670c4" colorTo="#27205a" gradient="radial"/>
                            <Image name="{0}Card" sprite="ui/button_blue" size="240,90"/>
                            <Label name="{0}Text" text="Short" fontSize="40" outline="0.1" width="300"/>
                          </Widget>)",
                       twin, active);
}

/// Each change, made to a picture that has been kept for frames, must show as it does on a picture drawn anew.
TEST(KeptQuads, AChangeShowsAsOnAPictureDrawnAnew) {
    struct Change {
        const char* What;
        std::function<void(CanvasStage&, const std::string&)> Make;
    };
    // The first entry changes nothing and so shows that the twins match to begin with. Changes to
    // "place" act on the shared parent and ignore the twin's name; being made twice does no harm,
    // as they set values rather than add to them.
    const std::vector<Change> changes{
        {"nothing", [](CanvasStage&, const std::string&) {}},
        {"text", [](CanvasStage& s, const std::string& t) { s.Get<Label>(t + "Text").SetText("Shore"); }},
        {"text colour", [](CanvasStage& s, const std::string& t) { s.Get(t + "Text").SetColor({1, 0, 0, 1}); }},
        {"outline", [](CanvasStage& s, const std::string& t) { s.Get<Label>(t + "Text").SetOutline(0.2f); }},
        {"font size", [](CanvasStage& s, const std::string& t) { s.Get<Label>(t + "Text").SetFontSize(30); }},
        {"width", [](CanvasStage& s, const std::string& t) { s.Get(t + "Text").SetWidth(90); }},
        {"place", [](CanvasStage& s, const std::string&) { s.Get("place").SetOffset({30, -20}); }},
        {"fade", [](CanvasStage& s, const std::string&) { s.Get("place").SetAlpha(0.5f); }},
        {"gradient", [](CanvasStage& s, const std::string& t) { s.Get(t + "Backdrop").SetColor({0, 1, 0, 1}); }},
        {"sprite",
         [](CanvasStage& s, const std::string& t) { s.Get<Image>(t + "Card").SetSprite({"ui/button_green"}); }},
        {"fill", [](CanvasStage& s, const std::string& t) { s.Get<Image>(t + "Card").SetFillAmount(0.5f); }},
        {"grey", [](CanvasStage& s, const std::string& t) { s.Get<Image>(t + "Card").SetGrey(true); }},
    };
    for (const Change& change : changes) {
        // The twins lie on one another; the second is drawn only from the frame of the change.
        CanvasStage stage(
            fmt::format(R"(<Widget name="place" size="600,400">{}{}</Widget>)", Twin("one", true), Twin("two", false)));
        RenderSystem& render = stage.Host.Services().Resolve<RenderSystem>();
        // Draws only the first twin, as the second is inactive, so that its quads are old by the
        // time of the change.
        for (int frame = 0; frame < 3; ++frame)
            render.BuildFrame();
        for (const std::string twin : {"one", "two"})
            change.Make(stage, twin);
        stage.Root.Find("two")->SetActive(true);

        const std::span<const DrawQuad> quads = render.BuildFrame().Quads();
        // Both twins must give the same number of quads before the list can be split in the
        // middle; the earlier sibling's quads come first.
        ASSERT_EQ(quads.size() % 2, 0u) << change.What;
        const std::size_t half = quads.size() / 2;
        // Compares whole quads byte for byte, so any difference in position, texture coordinates
        // or tint fails, without a tolerance.
        EXPECT_EQ(std::memcmp(quads.data(), quads.data() + half, half * sizeof(DrawQuad)), 0) << change.What;
    }
}

} // namespace
} // namespace brackwold
