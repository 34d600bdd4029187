/*
 * Turns rig files and the baked figure index into cached rigs and figures. The index is parsed in
 * the constructor, while a rig or figure is built when first asked for. GetFigure passes its index
 * entry to Assemble, which gets the rig through GetRig and the sprites from the shared
 * SpriteCatalog, then settles the attachments and bounds. Check drives the same loaders and
 * collects their errors.
 */
#include "engine/animation/rig_library.h"

#include "base/records/serialization.h"
#include "engine/animation/data/rig_reader.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_catalog.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

constexpr std::string_view FigureIndex = "baked/figures.json";

Rect BoundsOf(const std::vector<Attachment>& attachments) {
    Rect bounds;
    for (const auto& [picture, mirrored] : attachments) {
        if (!picture)
            continue;
        const auto [min, max] = picture->Bounds();
        // Mirroring swaps and negates the horizontal limits: a picture from -2 to 5 covers -5 to
        // 2.
        bounds = {{std::min(bounds.Min.X, mirrored ? -max.X : min.X), std::min(bounds.Min.Y, min.Y)},
                  {std::max(bounds.Max.X, mirrored ? -min.X : max.X), std::max(bounds.Max.Y, max.Y)}};
    }
    return bounds;
}

// Only node clips show sprites by name. Those of a rig show pieces, which a figure may lack.
void CheckSprites(const RigData& rig, const SpriteCatalog& sprites) {
    for (const std::string& name : rig.ShownNames) {
        // A rig without bones counts as a node clip here, and Nothing is a name that needs no
        // sprite.
        if (rig.Bones.empty() && name != RigData::Nothing && !sprites.Find(name))
            throw ContentError(RigFilePath(rig.Name), fmt::format("there is no sprite '{}'", name));
    }
}

} // namespace

Attachment Figure::Attach(int slot, std::string_view piece) const {
    const auto found = Pieces.find(piece);
    if (found == Pieces.end())
        return {};
    return {found->second, Rig->Slots[slot].IsMirrored(piece)};
}

RigLibrary::RigLibrary(Assets& assets)
    : _assets(assets),
      _baked(ParseRecord<decltype(_baked)>(assets.Read(FigureIndex), JsonFormat::Tuning(), FigureIndex)) {}

const RigData& RigLibrary::GetRig(const std::string& name) {
    if (const auto known = _rigs.find(name); known != _rigs.end())
        return known->second;
    const auto read = [this](const std::string& path) { return _assets.Read(path); };
    // A map does not move its elements, so the pointer that a Figure keeps to its rig survives
    // later insertions. If ReadRig throws, nothing is stored and the next call reads again.
    return _rigs.emplace(name, ReadRig(name, read)).first->second;
}

const Figure& RigLibrary::GetFigure(const std::string& name) {
    if (const auto known = _figures.find(name); known != _figures.end())
        return known->second;
    const auto baked = _baked.find(name);
    if (baked == _baked.end())
        throw ContentError("art", fmt::format("there is no figure '{}'", name));
    return _figures.emplace(name, Assemble(name, baked->second)).first->second;
}

Figure RigLibrary::Assemble(const std::string& name, const BakedFigure& baked) {
    Figure figure{.Name = name, .Rig = &GetRig(baked.Rig), .Scale = baked.Scale};
    const SpriteCatalog& sprites = _assets.Shared<SpriteCatalog>();
    for (const std::string& piece : baked.Pieces)
        figure.Pieces[piece] = sprites.Get(baked.Prefix + piece);
    for (const SlotData& slot : figure.Rig->Slots) {
        // Taken before the push, the size equals the number of the slot at hand, which Attach
        // needs to look up mirroring.
        const auto index = static_cast<int>(figure.Usual.size());
        // A piece named like the slot wins over the piece that the rig gives the slot.
        figure.Usual.push_back(figure.Attach(index, figure.Pieces.contains(slot.Name) ? slot.Name : slot.Piece));
    }
    figure.Bounds = BoundsOf(figure.Usual);
    return figure;
}

std::vector<std::string> RigLibrary::FigureNames() const {
    std::vector<std::string> names;
    names.reserve(_baked.size());
    for (const auto& [name, figure] : _baked)
        names.push_back(name);
    return names;
}

std::vector<std::string> RigLibrary::Check() {
    std::vector<std::string> problems;
    // Catching around each load lets the remaining rigs and figures be tried after a failure.
    const auto attempt = [&](const auto& load) {
        try {
            load();
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
    };
    for (const std::string& name : _assets.Names("rigs", ".json"))
        attempt([&] { CheckSprites(GetRig(name), _assets.Shared<SpriteCatalog>()); });
    for (const std::string& name : FigureNames())
        attempt([&] { GetFigure(name); });
    return problems;
}

} // namespace brackwold
