/*
 * Takes pictures of templates, played screens and contact sheets, and logs errors for faults in
 * what they show. Each entry of a Gallery goes through Add, which drops names that lack the
 * filter's text, only prints the name when listing, and otherwise launches a new game for that one
 * picture. The caller's function then poses the game, using a Studio for templates and sheets, and
 * Photograph saves the image before running its checks. The checks log and carry on, so one
 * picture can report several faults.
 */
#include "playtest/core/gallery.h"

#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/text/world_label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/empty_slots.h"
#include "game/ui/format/number_shapes.h"
#include "game/ui/widgets/tutorial_bubble.h"
#include "playtest/core/script.h"
#include "playtest/core/studio.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

/// In canvas units, which on a contact sheet are pixels too.
constexpr Vec2 PageSize{1920, 1920};
constexpr float CaptionHeight = 40;
// Taken off the caption's width, so that captions in neighbouring cells do not touch.
constexpr float CaptionGap = 12;
constexpr float CaptionFontSize = 22;
/// A long name shrinks this far before it counts as not fitting: these sheets are for developers, who zoom in.
constexpr float CaptionMinFontSize = 12;

/// A tutorial's bubble that hides what it points at, or leaves the screen, is as wrong as a text that does not fit.
void CheckTutorialBubbles(const Harness& game, const std::filesystem::path& file) {
    const CanvasSystem& canvases = game.Resolve<CanvasSystem>();
    const Rect screen = canvases.GetScreen().CanvasBounds();
    for (const Canvas* canvas : canvases.ScreenCanvases()) {
        for (const TutorialBubble* bubble : canvas->GetNode().GetAllInChildren<TutorialBubble>()) {
            if (!bubble->IsShowing())
                continue;
            const Rect shown = bubble->BubbleRect();
            // Tested apart from the screen's edge below, so one bubble can be reported for both.
            if (shown.Overlaps(bubble->TargetRect()))
                LogError("{}: the bubble '{}' covers what it points at", file.string(), bubble->GetNode().Name());
            // The part on the screen equals the whole only when nothing sticks out: on a screen
            // ending at 960, a bubble reaching 1000 is cut to 960 and no longer matches.
            if (shown.Intersection(screen) != shown)
                LogError("{}: the bubble '{}' leaves the screen", file.string(), bubble->GetNode().Name());
        }
    }
}

/// Every number that a player reads comes from the formatter, so one in another shape was drawn without it.
void CheckNumbers(const VisibleWidget& widget, const std::filesystem::path& file) {
    const Node& node = widget.Source->GetNode();
    if (const auto loose = Formatter::FindLooseNumber(widget.Text))
        LogError("{}: {:?} in '{}' is {}", file.string(), loose->Number, node.Name(), loose->Fault);
    // Numbers are checked in every widget passed in, shouted words only in texts that sit inside a
    // button.
    if (node.GetInParent<ReactiveButton>() == nullptr)
        return;
    if (const auto word = Formatter::FindShoutedWord(widget.Text))
        LogError("{}: the button '{}' shouts {:?}, where labels keep their texts' case", file.string(), node.Name(),
                 *word);
}

/// A name or an amount that came empty leaves its mark in the sentence around it.
void CheckSlots(const VisibleWidget& widget, const std::filesystem::path& file) {
    if (const auto empty = Formatter::FindEmptySlot(widget.Text))
        LogError("{}: '{}' reads {:?}, where a slot was filled with nothing", file.string(),
                 widget.Source->GetNode().Name(), *empty);
}

/// The texts on the field, damage numbers among them, come from the same formatter as those of the interface.
void CheckFieldNumbers(const Harness& game, const std::filesystem::path& file) {
    for (const WorldLabel* label : game.Resolve<SceneTree>().Root().GetAllInChildren<WorldLabel>()) {
        if (!label->GetNode().IsActive())
            continue;
        // Tags are stripped first, so that digits inside a tag are not taken for a number the
        // player reads.
        const std::string shown = StripRichText(label->Text());
        // A fraction is looked for only when no loose number was found, so a label logs at most
        // one error.
        auto loose = Formatter::FindLooseNumber(shown);
        if (!loose)
            loose = Formatter::FindFraction(shown);
        if (loose)
            LogError("{}: {:?} on the field in '{}' is {}", file.string(), loose->Number, label->GetNode().Name(),
                     loose->Fault);
    }
}

/// The picture is saved even when a text does not fit, so that the fault can be looked at.
void Photograph(const Harness& game, const std::filesystem::path& file, int height) {
    game.SavePicture(file, height);
    for (const VisibleWidget& widget : ListVisibleWidgets(game.Resolve<CanvasSystem>())) {
        if (widget.IsOverflowing)
            LogError("{}: {:?} does not fit in '{}'", file.string(), widget.Text, widget.Source->GetNode().Name());
        CheckNumbers(widget, file);
        CheckSlots(widget, file);
    }
    CheckFieldNumbers(game, file);
    CheckTutorialBubbles(game, file);
}

float CellWidth(const SheetLayout& layout) {
    return PageSize.X / static_cast<float>(layout.Columns);
}

// Pages are square, so there are as many rows as columns: 4 columns give 16 cells.
std::size_t CellsOnAPage(const SheetLayout& layout) {
    return static_cast<std::size_t>(layout.Columns) * static_cast<std::size_t>(layout.Columns);
}

void AddCaption(Studio& studio, const std::string& text, Vec2 cellMiddle, float cellWidth) {
    Label& caption = studio.Interface().CreateChild("caption").Add<Label>();
    caption.SetText(text);
    caption.SetFontSize(CaptionFontSize);
    caption.SetMinFontSize(CaptionMinFontSize);
    caption.SetSize({cellWidth - CaptionGap, CaptionHeight});
    // Puts the caption along the cell's lower edge, then turns units from the page's middle into a
    // share of the page. For a cell 480 wide at (-720, 720) the caption drops 220 to (-720, 500),
    // which becomes about (0.125, 0.76). Dividing both axes by the width holds only while the page
    // is square.
    caption.SetAt((cellMiddle + Vec2::Down() * (cellWidth - CaptionHeight) / 2) / PageSize.X + Vec2::Uniform(0.5f));
}

void LayOutPage(Studio& studio, std::span<const SheetCell> cells, const SheetLayout& layout) {
    const float width = CellWidth(layout);
    // Scales the field so that a cell spans CellUnits: with 4 columns and 6 units, 6 / 480 gives
    // 0.0125 units per pixel and a view 24 units high, which is four cells.
    const float unitsPerPixel = layout.CellUnits / width;
    studio.SetViewHeight(PageSize.Y * unitsPerPixel);
    for (int i = 0; i < std::ssize(cells); ++i) {
        const int row = i / layout.Columns;
        // Counts cells from the top left, with y going down as negative. With 4 columns, cell 5 is
        // in row 1, column 1, so its slot is (1.5, -1.5) and its middle (-240, 240).
        const Vec2 slot{static_cast<float>(i % layout.Columns) + 0.5f, -static_cast<float>(row) - 0.5f};
        const Vec2 middle = Vec2{-PageSize.X, PageSize.Y} / 2 + slot * width;
        Node& place = studio.Field().CreateChild(cells[i].Caption);
        // Raised by half a caption, so that the content is centred in the space left above the
        // text.
        place.SetPosition((middle + Vec2::Up() * CaptionHeight / 2) * unitsPerPixel);
        // Guarded cell by cell, so that one failed build does not cost the page its other cells.
        RunGuarded(cells[i].Caption, [&] { cells[i].Build(place); });
        AddCaption(studio, cells[i].Caption, middle, width);
    }
}

} // namespace

void PhotographTemplate(Harness& game, const std::string& name, const std::filesystem::path& file,
                        const TemplatePose& pose) {
    // A template without a home gives null and is shown without entering anything first. A home
    // has to be entered before the studio is set up.
    if (const TemplateHome* home = HomeOf(name))
        home->Enter(game);
    Studio studio(game);
    studio.SetViewHeight(pose.ViewHeight);
    studio.Show(name);
    // The wait comes after Show, so the picture catches the template as it looks that many seconds
    // into its play.
    game.Wait(pose.Seconds);
    Photograph(game, file, pose.PictureHeight);
}

Gallery::Gallery(std::filesystem::path folder, std::string filter, HarnessOptions options, bool listOnly)
    : _folder(std::move(folder)), _filter(std::move(filter)), _options(std::move(options)), _listOnly(listOnly) {}

// Content given in the options takes precedence; a null pointer there means the installed assets.
Assets& Gallery::Content() const {
    return _options.Content ? *_options.Content : Assets::Installed();
}

// The filter matches anywhere in a name, and an empty one matches every name. A listed name counts
// as found too, since _isEmpty is cleared before the listing returns.
void Gallery::Add(const std::string& name, const std::function<void(Harness&, const std::filesystem::path&)>& take) {
    if (name.find(_filter) == std::string::npos)
        return;
    _isEmpty = false;
    if (_listOnly) {
        fmt::print("{}\n", name);
        return;
    }
    // A failure ends this picture only, and its path is printed only once it has been taken.
    RunGuarded(name, [&] {
        const std::filesystem::path file = _folder / (name + ".png");
        Harness game(_options);
        take(game, file);
        fmt::print("{}\n", file.string());
    });
}

void Gallery::AddScreen(const std::string& name, const std::function<void(Harness&)>& play) {
    // Capturing by reference is enough because the function is run before Add returns; it would
    // not be if Add kept it for later.
    Add(name, [&](Harness& game, const std::filesystem::path& file) {
        play(game);
        Photograph(game, file, Harness::PictureHeight);
    });
}

void Gallery::AddScript(const std::string& name, std::string_view script) {
    AddScreen(name, [&](Harness& game) { RunScript(game, script); });
}

void Gallery::AddTemplate(const std::string& name, const std::string& templateName, const TemplatePose& pose) {
    Add(name,
        [&](Harness& game, const std::filesystem::path& file) { PhotographTemplate(game, templateName, file, pose); });
}

void Gallery::AddSheet(const std::string& name, std::span<const SheetCell> cells, const SheetLayout& layout) {
    // Splits the cells into pages: 40 cells in 4 columns give 16, 16 and 8, named `name`, `name-2`
    // and `name-3`. The span moves on before Add is called, so a page that the filter drops still
    // ends the loop in time. No cells give no page.
    for (int page = 1; !cells.empty(); ++page) {
        const std::span<const SheetCell> onPage = cells.first(std::min(cells.size(), CellsOnAPage(layout)));
        cells = cells.subspan(onPage.size());
        Add(page == 1 ? name : fmt::format("{}-{}", name, page), [&](Harness& game, const std::filesystem::path& file) {
            if (layout.Enter)
                layout.Enter(game);
            Studio studio(game);
            // Has to match PageSize before the layout, whose caption positions and field scale are
            // worked out from it.
            game.Resolve<Screen>().Resize(PageSize);
            LayOutPage(studio, onPage, layout);
            // At least one fixed step runs even for a sheet with 0 seconds, so that what was just
            // built is updated before the picture.
            game.Wait(std::max(layout.Seconds, FrameLoop::FixedDeltaTime));
            Photograph(game, file, RoundToInt(PageSize.Y));
        });
    }
}

} // namespace brackwold
