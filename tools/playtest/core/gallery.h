#pragma once

#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

#include <span>

namespace brackwold {

struct TemplatePose {
    /// How long it runs before the picture is taken.
    float Seconds = 0.5f;

    /// How many units of the field the picture is high.
    float ViewHeight = 18;
    int PictureHeight = Harness::PictureHeight;
};

/// Photographs a template on its own, in a newly launched game.
void PhotographTemplate(Harness& game, const std::string& name, const std::filesystem::path& file,
                        const TemplatePose& pose = {});

/// One thing on a contact sheet. It is built below a node that stands in the middle of its cell, on the field.
struct SheetCell {
    std::string Caption;
    std::function<void(Node& place)> Build;
};

struct SheetLayout {
    int Columns = 5;

    /// How many units of the field a cell is wide.
    float CellUnits = 4;

    /// How long the cells run before the picture is taken.
    float Seconds = 0;

    /// Brings the game to the scope that the cells need.
    std::function<void(Harness&)> Enter;
};

/// The pictures of `playtest gallery`. Each is made in a newly launched game, and only if its name passes the filter;
/// one that fails is logged and the rest go on. A name is a path without the extension: "panels/shop".
class Gallery {
public:
    /// One that only lists makes no picture, and prints the names that pass the filter instead.
    Gallery(std::filesystem::path folder, std::string filter, HarnessOptions options, bool listOnly = false);

    Assets& Content() const;
    bool IsEmpty() const { return _isEmpty; }

    /// The screen as `play` leaves it.
    void AddScreen(const std::string& name, const std::function<void(Harness&)>& play);

    /// The screen at the end of a script: `gallery.AddScript("panels/shop", "tap shopButton\n wait 1")`.
    void AddScript(const std::string& name, std::string_view script);
    void AddTemplate(const std::string& name, const std::string& templateName, const TemplatePose& pose = {});

    /// As many pages as the cells need: NAME.png, NAME-2.png and so on.
    void AddSheet(const std::string& name, std::span<const SheetCell> cells, const SheetLayout& layout = {});

private:
    void Add(const std::string& name, const std::function<void(Harness&, const std::filesystem::path&)>& take);

    std::filesystem::path _folder;
    std::string _filter;
    HarnessOptions _options;
    bool _listOnly = false;
    bool _isEmpty = true;
};

/// Pictures that belong together, such as those of one feature.
struct GallerySection {
    std::string_view Name;
    void (*Fill)(Gallery& gallery);
};

} // namespace brackwold
