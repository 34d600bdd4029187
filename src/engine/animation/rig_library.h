#pragma once

#include "base/math/rect.h"
#include "base/records/record.h"
#include "engine/animation/attachment.h"
#include "engine/animation/data/rig_data.h"

#include <map>
#include <string>
#include <vector>

namespace brackwold {

class Assets;
struct Sprite;

/// A rig with the pieces that dress it. The figures of one rig are its skins.
struct Figure {
    std::string Name;
    const RigData* Rig = nullptr;
    /// Field units in one drawing pixel.
    float Scale = 1;
    std::map<std::string, const Sprite*, std::less<>> Pieces;
    /// One for each slot.
    std::vector<Attachment> Usual;
    /// At rest, in drawing pixels.
    Rect Bounds;

    /// A figure need not have every piece; one that it lacks shows nothing.
    Attachment Attach(int slot, std::string_view piece) const;
};

/// The rigs and figures of the game, each read on first use. Get it with `assets.Shared<RigLibrary>()`.
class RigLibrary {
public:
    explicit RigLibrary(Assets& assets);

    /// These throw when there is no such thing, or when its file is broken.
    const RigData& GetRig(const std::string& name);
    const Figure& GetFigure(const std::string& name);

    bool HasFigure(const std::string& name) const { return _baked.contains(name); }
    std::vector<std::string> FigureNames() const;

    /// Reads every rig and figure, and gives a message for each that is broken.
    std::vector<std::string> Check();

private:
    struct BakedFigure {
        std::string Rig;
        float Scale = 1;
        std::string Prefix;
        std::vector<std::string> Pieces;
        RECORD(BakedFigure, Rig, Scale, Prefix, Pieces);
    };

    Figure Assemble(const std::string& name, const BakedFigure& baked);

    Assets& _assets;
    std::map<std::string, BakedFigure> _baked;
    std::map<std::string, RigData> _rigs;
    std::map<std::string, Figure> _figures;
};

} // namespace brackwold
