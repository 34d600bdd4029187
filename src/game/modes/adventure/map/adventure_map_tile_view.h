#pragma once

#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "game/modes/adventure/adventure_tile_settings.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

/// One tile of the map: its ground, its marks for the current and the next tiles, its picture, flag and reward icon.
class AdventureMapTileView final : public Component {
public:
    AdventureTileId Id;

    void SetIsDarkened(bool darkened, AdventureTileType type);
    /// Hides the flag and the reward icon, as for a level beyond the next gate.
    void SetHideInfo(bool hidden);
    /// Shows the hint above the tile, or hides it when it shows.
    void ShowHint(const std::string& text, bool isTallTile);
    static void SetImage(Image* layer, const SpriteRef& sprite);
    /// The dust that rises as the tile is passed.
    void PlayDustPoofEffect() { DustPoofEffect->Play(); }

    ReactiveButton* Button = nullptr;
    Image* Base = nullptr;
    Image* HighlightCurrent = nullptr;
    Image* HighlightNext = nullptr;
    Image* Decoration = nullptr;
    Image* Flag = nullptr;
    Image* Resource = nullptr;
    SpeechBubbleView* Hint = nullptr;
    Node* SpecialHighlight = nullptr;
    ParticleEmitter* DustPoofEffect = nullptr;

    COMPONENT(AdventureMapTileView, Button, Base, HighlightCurrent, HighlightNext, Decoration, Flag, Resource, Hint,
              SpecialHighlight, DustPoofEffect);
};

} // namespace brackwold
