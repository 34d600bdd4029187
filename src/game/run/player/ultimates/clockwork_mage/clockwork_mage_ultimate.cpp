/*
 * Grows a slowing aura with a clock face out of the hero and shrinks it again, while a separate
 * animation track changes the key. Initialize sets up the aura at scale zero, and each switch then
 * tweens from whatever scale it has to full size or to nothing. Slow effects charge the ultimate.
 */
#include "game/run/player/ultimates/clockwork_mage/clockwork_mage_ultimate.h"

#include "engine/animation/rig.h"
#include "engine/scene/template_ref.h"
#include "game/powerups/weapons/chrono_discs/chrono_discs_settings.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/views/slow_aura_view.h"

namespace brackwold {

namespace {

constexpr float GrowSeconds = 0.5f;
/// Above walking and both hands.
constexpr int KeyTrack = 3;

class ClockworkMageUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        ChargeOnStatusEffect(StatusEffectType::Slow);
        _aura.Setup(_settings.UltimateSlowRadius, _settings.UltimateSlowFactor, DamageSourceType::WeaponSecondary,
                    WeaponId::ChronoDiscs);
        // The first activation thus grows from nothing. The clock is a child with the radius as
        // its own scale, so it reaches full size when the aura's scale reaches 1.
        _aura.SetLocalScale(0);
        _aura.GetNode().Instantiate("run/ultimates/stopped_clock").SetLocalScale(_settings.UltimateSlowRadius);
    }

    void SetUltimateActive(bool isActive) override {
        _playerHeroView.HumanoidAnimation().SkeletonAnimation().Play(isActive ? "key_ultimate" : "key_standard", true,
                                                                     KeyTrack);
        // The aura must work while it grows, so it is switched on at once. Switching off waits for
        // OnComplete, so enemies are still slowed while it shrinks.
        if (isActive)
            _aura.SetState(true);
        // A tween still running from the last switch would pull the same scale the other way.
        KillTweens(_aura);
        const auto setScale = [aura = &_aura](float scale) { aura->SetLocalScale(scale); };
        // Starts at the present scale, so an aura cut short at 0.4 shrinks from 0.4 without a
        // jump. The callbacks hold the aura's address, hence the link to it.
        Tween::Value(_aura.LocalScale().X, isActive ? 1 : 0, GrowSeconds, setScale)
            .SetEase(Ease::InOutSine)
            .OnComplete([aura = &_aura, isActive] { aura->SetState(isActive); })
            .SetLink(_aura);
        ToggleUltimateEffect(isActive);
    }

    const ChronoDiscsSettings& _settings = Inject();
    Container& _scope = Inject();
    // The initialiser needs _scope, which must stay declared above it.
    SlowAuraView& _aura = InstantiateOnHero(_scope, "run/ultimates/clockwork_mage_slow_aura").Require<SlowAuraView>();
};

} // namespace

void InstallClockworkMageUltimate(Container& container) {
    BindUltimate<ClockworkMageUltimatePresenter>(container, HeroId::ClockworkMage);
}

} // namespace brackwold
