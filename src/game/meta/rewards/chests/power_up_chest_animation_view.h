#pragma once

#include "base/tasks/task.h"
#include "game/meta/rewards/chests/drawn_chest_view.h"

namespace brackwold {

class IAudioService;
class IRandom;
class IVibrationService;
class ItemCatalog;
class PictureStreamView;
struct PowerUpsConfig;

/// The colour of a run's chest and of what comes out of it, which is the grander the more it holds.
Color GetColorForItemsCount(int itemsCount);

/// The chest of a run. It swells and bursts, and under fireworks one beam of pictures for each reward runs on until it
/// explodes into that reward. The music pauses for the show, which outlasts the timeline of the opening.
class PowerUpChestAnimationView final : public DrawnChestView {
public:
    void SetupView(ChestVisualType look, int rewardsAmount) override;
    Tween AnimateChestOpen(bool stopParticleSystem, CancellationToken skip,
                           const PowerUpAnimationChestDto& chest) override;
    void ResetAnimation() override;
    std::vector<Vec2> ParticlePositions(int count) const override;

private:
    void OnDisable() override { _show.Clear(); }
    std::vector<SpriteRef> PicturesFor(const PowerUpAnimationChestDto& chest) const;
    void BeginStreams(const std::vector<SpriteRef>& pictures);
    Task<> FireworksLoop(CancellationToken token);
    void LaunchFireballs(bool withLastVolley);
    Task<> FinalizeAnimation(CancellationToken skip, CancellationToken token);
    Task<> PlayItemAppearAnim(int index, CancellationToken token);

    IAudioService& _audio = Inject();
    IVibrationService& _vibration = Inject();
    IRandom& _random = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const ItemCatalog& _catalog = Inject();

    Node* _beams = nullptr;
    /// Rewards rest along this widget's middle.
    Widget* _rewardRow = nullptr;
    ParticleEmitter* _confettiRain = nullptr;
    std::vector<ParticleEmitter*> _fireworks;
    std::vector<ParticleEmitter*> _fireballs;
    std::vector<PictureStreamView*> _streams;
    int _rewardAmount = 1;
    Tween _volleys;
    TransientDisposer _show{Lifetime()};

    COMPONENT(PowerUpChestAnimationView, _beams, _rewardRow, _confettiRain, _fireworks, _fireballs);
};

} // namespace brackwold
