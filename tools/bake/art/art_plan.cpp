/*
 * Turns the parsed art files into one plan of sprites to draw and figures to put together from
 * them. Each file gets a planner that writes to a plan of its own, so files are read in parallel;
 * the plans are then merged in file order, where repeated names are settled. Within a file,
 * sprites, icons and the pieces of figures each gather their variables in layers on a copy, and
 * all are drawn through AddDrawing. Input that breaks a rule throws with its place in the source.
 */
#include "bake/art/art_plan.h"

#include "bake/art/atlas.h"
#include "bake/art/svg_writer.h"
#include "bake/core/bake_error.h"
#include "bake/core/parallel.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {
namespace {

// The field shows 53 pixels a unit on a 1920-pixel screen; the rest is room for scaling up.
constexpr float FieldTexelsPerUnit = 80;
// A figure is also shown large in panels, and a boss must not fill a page by itself.
constexpr float FigureTexelsPerUnit = 110;
constexpr float MinFigureTexels = 200;
constexpr float MaxFigureTexels = 640;
constexpr std::size_t MaxPlanChain = 8;
// Below this, the padding round each picture would take much of a page.
constexpr int MinPageSize = 256;

/// Reads the sprites, icons and figures of one file.
class FilePlanner {
public:
    // The library, file and plan are held by reference and must outlive the planner.
    FilePlanner(const ArtLibrary& library, const ArtLibrary::File& file, ArtPlan& plan)
        : _library(library), _file(file), _plan(plan), _variables(library) {}

    void Run() {
        const pugi::xml_node root = _file.Document.document_element();
        // The house palette and the root's variables come first, since every element below starts
        // from a copy of them.
        _variables.Define(_library.Find("palette", "house", root));
        _variables.Define(root);
        // Palettes, parts and plans are passed over because the library has already indexed them.
        // Any other name is an error, so a misspelt element cannot vanish silently.
        for (const pugi::xml_node element : root) {
            const std::string_view kind = element.name();
            if (kind == "sprite")
                AddVariants(element);
            else if (kind == "icons")
                AddIcons(element);
            else if (kind == "figure")
                AddFigure(element);
            else if (kind != "palette" && kind != "part" && kind != "plan")
                _library.Fail(element, "expected sprite, icons, figure, palette, part or plan");
        }
    }

private:
    std::string IdOf(pugi::xml_node element) const {
        const std::string id = element.attribute("id").value();
        // A missing id splits into no words and "a b" into two, so neither equals the list of the
        // id alone. A comma splits too, so "a,b" is refused.
        if (SplitWords(id) != std::vector{id})
            _library.Fail(element, "needs an id, without spaces");
        return id;
    }

    // Without variants, the element makes one sprite under its own id. With them it makes one for
    // each: id "gem" with "red blue" gives "gem_red" and "gem_blue". A "*" stands for all palettes
    // of the family named in "from".
    void AddVariants(pugi::xml_node element) {
        Variables variables = _variables;
        variables.Define(element);
        const std::string family = variables.Text(element, "from");
        const std::string listed = variables.Text(element, "variants");
        const std::vector<std::string> variants = listed == "*" ? _library.PalettesOf(family) : SplitWords(listed);
        if (variants.empty())
            AddSprite(IdOf(element), element, element, variables);
        // Each variant then gets a group of its own: in group "items", variant "red" goes to
        // "items/red".
        const bool hasOwnPages = variables.Text(element.parent(), "pages") == "variant";
        for (const std::string& variant : variants) {
            const std::size_t sign = variant.find('=');
            const std::string name = variant.substr(0, sign);
            // A fresh copy for each variant keeps one variant's colours out of the next.
            Variables own = variables;
            // The colours come from the first source that applies. "hot=#f00" sets c to "#f00".
            // With a family, its palette of this name must exist. Otherwise a palette of this name
            // is used if there is one, and if not, the name is taken for a variable: "red" sets c
            // to "$red".
            own.Set("variant", name);
            if (sign != std::string::npos)
                own.Set("c", variant.substr(sign + 1));
            else if (!family.empty())
                own.Define(_library.Find("palette", fmt::format("{}/{}", family, name), element));
            else if (const pugi::xml_node palette = _library.TryFind("palette", name, element))
                own.Define(palette);
            else
                own.Set("c", "$" + name);
            // The sprite just added must be the last in the plan, as the line that extends its
            // group relies on it.
            AddSprite(IdOf(element) + "_" + name, element, element, own);
            if (hasOwnPages)
                _plan.Sprites.back().Group += "/" + name;
        }
    }

    // One part, "icon" unless the element names another, is drawn once for each entry in the
    // element's text.
    void AddIcons(pugi::xml_node element) {
        const pugi::xml_node part = _library.Find("part", element.attribute("part").as_string("icon"), element);
        Variables variables = _variables;
        variables.Define(part);
        variables.Define(element);
        std::string list;
        // The space keeps the last word of one text node from running into the first of the next.
        for (const pugi::xml_node text : element)
            list.append(text.value()).append(" ");
        for (const std::string& entry : SplitWords(list)) {
            // "life=heart" draws the icon "heart" under the id "life". A bare "heart-plus" serves
            // as both, and its id becomes "heart_plus".
            const std::size_t sign = entry.find('=');
            const std::string icon = entry.substr(sign == std::string::npos ? 0 : sign + 1);
            // Called only for its check: an unknown icon fails here, at the element that lists it.
            _library.IconPath(icon, element);
            variables.Set("icon", icon);
            std::string id = entry.substr(0, sign);
            std::ranges::replace(id, '-', '_');
            AddSprite(id, element, part, variables);
        }
    }

    // Files of a folder share a group unless their root says pages="file": then "items/gems.xml"
    // has the group "items/gems" instead of "items".
    std::string Group() const {
        if (_variables.Text(_file.Document.document_element(), "pages") == "file")
            return _file.Folder + "/" + _file.Source.Path.stem().string();
        return _file.Folder;
    }

    /// A file's `pagesize` bounds the pages of its group; with none, they may be as large as any.
    int PageSize() const {
        const pugi::xml_node root = _file.Document.document_element();
        const float size = _variables.Number(root, "pagesize", Atlas::PageSize);
        // Both bounds are allowed. A fraction is cut off afterwards, so 512.5 becomes 512.
        if (size < MinPageSize || size > Atlas::PageSize)
            _library.Fail(root, fmt::format("pagesize must lie between {} and {}", MinPageSize, Atlas::PageSize));
        return static_cast<int>(size);
    }

    // Errors and repeats are reported at `place`, while `drawing` is what gets drawn; for an icon,
    // these are the list and the part. The caller fills in the rest through the reference before
    // it adds another sprite.
    SpriteRecipe& AddDrawing(const std::string& id, pugi::xml_node place, pugi::xml_node drawing,
                             const Variables& variables) {
        return _plan.Sprites.emplace_back(SpriteRecipe{.Name = _file.Folder + "/" + id,
                                                       .Place = _library.PlaceOf(place),
                                                       .Folder = _file.Folder,
                                                       .Group = Group(),
                                                       .Drawing = SvgWriter(_library).Write(drawing, variables),
                                                       .PageSize = PageSize()});
    }

    void AddSprite(const std::string& id, pugi::xml_node place, pugi::xml_node drawing, const Variables& variables) {
        SpriteRecipe& sprite = AddDrawing(id, place, drawing, variables);
        sprite.Unit = variables.Setting("unit", drawing);
        sprite.Detail = variables.Setting("detail", drawing);
        // The default detail below divides by the unit, so zero must be caught first.
        if (sprite.Unit <= 0)
            _library.Fail(place, "unit must be above 0");
        // Without a detail, a unit of 40 gives 80 / 40 = 2, while a unit of 1 gives 1 instead of
        // 80.
        if (sprite.Detail <= 0)
            sprite.Detail = sprite.Unit == 1 ? 1 : FieldTexelsPerUnit / sprite.Unit;

        // One number makes a square. "64 32" makes a box of that size from the origin, with its
        // pivot in the middle, at 32, 16.
        if (const std::vector<float> size = variables.Numbers(drawing, "size", {1, 2}); !size.empty()) {
            sprite.Box = {{}, {size.front(), size.back()}};
            sprite.Pivot = sprite.Box->Size / 2;
        }
        // A drawing with a size or box of its own is not given the parent's box. This must come
        // after the size is read, since it asks whether that has set a box.
        const pugi::xml_node framed = sprite.Box || drawing.attribute("box") ? drawing : place.parent();
        // Four numbers are a corner and a size. One or two are a size centred on the origin: "100"
        // gives the corner -50, -50 and the size 100 by 100.
        if (const std::vector<float> box = variables.Numbers(framed, "box", {1, 2, 4}); box.size() == 4)
            sprite.Box = {{box[0], box[1]}, {box[2], box[3]}};
        else if (!box.empty())
            sprite.Box = {Vec2{box.front(), box.back()} / -2, {box.front(), box.back()}};
        // Read last, so that a stated pivot replaces the middle that a size has set.
        if (const std::vector<float> pivot = variables.Numbers(drawing, "pivot", {2}); !pivot.empty())
            sprite.Pivot = {pivot[0], pivot[1]};

        // Fewer numbers repeat round the sides: "8 4" gives 8, 4, 8, 4, and "8" gives 8 for each.
        const std::vector<float> slice = variables.Numbers(drawing, "slice", {1, 2, 4});
        for (std::size_t side = 0; side < sprite.Slice.size() && !slice.empty(); ++side)
            sprite.Slice[side] = slice[side % slice.size()];
    }

    void AddFigure(pugi::xml_node element) {
        // Runs from the figure to the plan that it finally rests on.
        std::vector<pugi::xml_node> chain{element};
        while (const pugi::xml_attribute plan = chain.back().attribute("plan")) {
            // A figure may rest on up to eight plans. The limit also ends a chain of plans that
            // leads back to itself, which would otherwise grow without end.
            if (chain.size() > MaxPlanChain)
                _library.Fail(element, "its plans build on each other");
            // The search starts from the link that names the plan, so a plan in that link's own
            // file is preferred, not one in the figure's.
            chain.push_back(_library.Find("plan", plan.value(), chain.back()));
        }

        Variables variables = _variables;
        std::map<std::string, pugi::xml_node> pieces;
        // Goes from the deepest plan back to the figure, so that a nearer piece replaces a deeper
        // one with the same id. If a plan has "head" and "arm" and the figure has "head", the
        // figure keeps its own head and the plan's arm.
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
            variables.Define(*link);
            for (const pugi::xml_node piece : *link) {
                if (std::string_view(piece.name()) != "piece")
                    _library.Fail(*link, "holds only pieces");
                pieces[IdOf(piece)] = piece;
            }
        }
        AddPieces(element, pieces, variables);
    }

    void AddPieces(pugi::xml_node element, const std::map<std::string, pugi::xml_node>& pieces,
                   const Variables& variables) {
        const std::string id = IdOf(element);
        const float size = variables.Setting("size", element);
        const float across = variables.Setting("across", element);
        // The prefix followed by a piece's name must equal the name of its sprite: piece "head" of
        // figure "orc" in folder "monsters" is "monsters/orc/head". A size of 3 and an across of
        // 300 give a scale of 0.01.
        FigureRecipe figure{.Name = id,
                            .Place = _library.PlaceOf(element),
                            .Rig = variables.Expand("$rig", element),
                            .Prefix = fmt::format("{}/{}/", _file.Folder, id),
                            .Scale = size / across,
                            .Group = Group()};
        for (const auto& [name, piece] : pieces) {
            // The piece's overrides go to a copy, so they do not reach the pieces after it.
            Variables own = variables;
            own.Override(piece);
            SpriteRecipe& sprite = AddDrawing(fmt::format("{}/{}", id, name), element, piece, own);
            // The limits hold for the texels of the whole size, before the division. With an
            // across of 100, size 3 gives 330 / 100 = 3.3, size 1 is raised from 110 to 200 and
            // gives 2, and size 10 is cut from 1100 to 640 and gives 6.4.
            sprite.Detail = std::clamp(size * FigureTexelsPerUnit, MinFigureTexels, MaxFigureTexels) / across;
            // A piece that draws nothing leaves neither a sprite nor a name in the figure, so a
            // figure can drop a plan's piece by redefining it as blank. The sprite is the last one
            // added, and its reference must not be used after the pop.
            if (SvgWriter::IsBlank(sprite.Drawing))
                _plan.Sprites.pop_back();
            else
                figure.Pieces.push_back(name);
        }
        _plan.Figures.push_back(std::move(figure));
    }

    const ArtLibrary& _library;
    const ArtLibrary::File& _file;
    ArtPlan& _plan;
    // Holds what the whole file shares and stays as Run set it up; the methods that add to it work
    // on copies.
    Variables _variables;
};

// Two features may list the same icon, so a repeat that draws the same is dropped without complaint.
void Merge(ArtPlan& whole, std::vector<ArtPlan>& plans) {
    // Keeps indices into the merged sprites, which stay right while that list grows.
    std::map<std::string, std::size_t> sprites;
    std::map<std::string, std::string> figures;
    for (ArtPlan& plan : plans) {
        for (FigureRecipe& figure : plan.Figures) {
            // Figures go by their bare id, without the folder, so two folders cannot both have an
            // "orc", even if the two are alike.
            if (const auto [known, isNew] = figures.emplace(figure.Name, figure.Place); !isNew)
                throw BakeError(figure.Place, fmt::format("'{}' is already defined at {}", figure.Name, known->second));
            whole.Figures.push_back(std::move(figure));
        }
        for (SpriteRecipe& sprite : plan.Sprites) {
            // Sprites go by folder and id. When a repeat has the same drawing, the first in file
            // order stays, with its own box, group and detail.
            const auto [known, isNew] = sprites.emplace(sprite.Name, whole.Sprites.size());
            if (isNew)
                whole.Sprites.push_back(std::move(sprite));
            else if (const SpriteRecipe& first = whole.Sprites[known->second]; first.Drawing != sprite.Drawing)
                throw BakeError(sprite.Place, fmt::format("'{}' is already defined at {}", sprite.Name, first.Place));
        }
    }
}

} // namespace

ArtPlan PlanArt(const ArtLibrary& library) {
    // Sized before the work starts, so that each job writes only to its own element and needs no
    // lock.
    std::vector<ArtPlan> plans(library.Files().size());
    ParallelFor(plans.size(),
                [&](std::size_t index) { FilePlanner(library, library.Files()[index], plans[index]).Run(); });
    ArtPlan whole;
    // Merging by index keeps the order of the result, and which of two repeats comes first,
    // independent of how the threads ran.
    Merge(whole, plans);
    return whole;
}

} // namespace brackwold
