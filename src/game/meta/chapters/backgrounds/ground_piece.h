#pragma once

#include "engine/render/sprite_renderer.h"

#include <string>

namespace brackwold {

/// A sprite of art/grounds/ground.svg, which lets one layout serve every area. It shows nothing until it has a theme.
class GroundPiece final : public SpriteRenderer {
public:
    void SetTheme(const std::string& theme) { SetSprite("grounds/" + _piece + "_" + theme); }

    COMPONENT(GroundPiece, _piece);

private:
    std::string _piece;
};

} // namespace brackwold
