#pragma once

#include "base/tween/tween.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"

namespace brackwold {

class FloatingPosition;
class HeroShardView;
class IAudioService;
class Image;
class ItemRewardFlipView;
class Label;
class ParticleEmitter;
class ReactiveButton;
struct AnimationConfig;

/// A reward in the air: one icon of a cloud, or a thing that has come out of a chest. It is pooled, and its timelines
/// run in real time. Places are in canvas space.
class ItemRewardView final : public Component {
public:
    /// Blank, and as yet of no size.
    void ResetView(Vec2 position);
    /// The plate is a tile behind the icon.
    void SetIcon(const SpriteRef& icon, const SpriteRef& plate = {});
    void SetBottomText(const std::string& text);
    void SetGlow(Color color);
    /// Puts a card in place of the icon.
    HeroShardView& ShowCard();

    bool CanFlip() const;
    HeroShardView& Card() const { return *_card; }
    ReactiveButton& CardButton() const { return *_cardButton; }
    Tween FlipAnimation() const;

    /// Later items wait their turn, and sound a little higher. An ordinary item is thrown to its place, and a power-up
    /// pops up there.
    Tween CreateAppearAnimation(int itemIndex, Vec2 place, float scale);
    Tween CreatePowerUpAppearAnimation(int itemIndex, Vec2 place, float scale);
    Tween CreateDisappearAnimation(Vec2 goal);
    Tween CreatePowerUpDisappearAnimation();
    /// The whole life of one icon of a cloud.
    Tween CreateAnimation(Vec2 goal, std::function<void()> onHit);

private:
    Tween BeginAppearing(int itemIndex);
    void Settle();
    Tween BeginLeaving();
    Tween Fly(Vec2 goal) const;
    Tween AppendHit(const Tween& timeline);

    const AnimationConfig& _config = Inject();
    IAudioService& _audio = Inject();

    Node* _body = nullptr;
    FloatingPosition* _floating = nullptr;
    Image* _plate = nullptr;
    Image* _icon = nullptr;
    Image* _plateIcon = nullptr;
    Label* _amount = nullptr;
    Image* _glow = nullptr;
    ReactiveButton* _cardButton = nullptr;
    HeroShardView* _card = nullptr;
    ItemRewardFlipView* _flip = nullptr;
    ParticleEmitter* _appearance = nullptr;
    ParticleEmitter* _trail = nullptr;
    ParticleEmitter* _hit = nullptr;

    COMPONENT(ItemRewardView, _body, _floating, _plate, _icon, _plateIcon, _amount, _glow, _cardButton, _card, _flip,
              _appearance, _trail, _hit);
};

} // namespace brackwold
