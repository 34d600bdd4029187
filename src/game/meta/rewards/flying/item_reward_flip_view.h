#pragma once

#include "base/math/color.h"
#include "base/tween/tween.h"
#include "engine/scene/component.h"

namespace brackwold {

class Image;
class IAudioService;
class ParticleEmitter;
class RewardView;

/// Turns a card face up. From epic on, light gathers behind it first with a rising hum, so that the player knows
/// before seeing it; a legendary or better lands with a fanfare.
class ItemRewardFlipView final : public Component {
public:
    Tween FlipAnimation(RewardView& card);
    void ResetView();

private:
    void AppendEpicReveal(const Tween& flip);
    void AppendLegendaryReveal(const Tween& flip);
    void AppendAscendedReveal(const Tween& flip);
    void Land();
    Tween GatherLight(Color color, float size, float seconds);
    Tween Swell(float scale, float seconds, Ease ease) const;
    /// About the vertical axis, in degrees.
    Tween Turn(float from, float to, float seconds, Ease ease);

    Node* _swell = nullptr;
    Node* _turn = nullptr;
    Image* _halo = nullptr;
    ParticleEmitter* _gathering = nullptr;
    ParticleEmitter* _landing = nullptr;
    IAudioService& _audio = Inject();

    COMPONENT(ItemRewardFlipView, _swell, _turn, _halo, _gathering, _landing);
};

} // namespace brackwold
