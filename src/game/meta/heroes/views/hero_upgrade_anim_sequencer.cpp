/*
 * Pops a list of nodes in turn and sets off the sparks below each as it starts. The tweens are
 * kept so that the next call can complete them before it begins its own.
 */
#include "game/meta/heroes/views/hero_upgrade_anim_sequencer.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/node_tweens.h"

namespace brackwold {

namespace {

// A pop lasts 0.165 + 0.06 + 0.075 = 0.3 seconds, so each starts 0.05 seconds before the one ahead
// of it ends.
constexpr float DelayPerAnimation = 0.25f;
constexpr float SwellSeconds = 0.165f;
constexpr float HoldSeconds = 0.06f;
constexpr float SettleSeconds = 0.075f;

} // namespace

Tween CreatePop(Node& node, float peakScale) {
    return Tween::Sequence(node)
        .Append(TweenScale(node, peakScale, SwellSeconds).SetEase(Ease::InOutQuad))
        .AppendInterval(HoldSeconds)
        .Append(TweenScale(node, 1, SettleSeconds).SetEase(Ease::InQuint));
}

void HeroUpgradeAnimSequencer::Play(const std::vector<HeroUpgradeAnimElement>& elements) {
    for (const Tween& pop : std::exchange(_pops, {}))
        pop.Complete(false);
    for (const auto& [target, scale] : elements) {
        // The list was emptied above, so the delays run 0, 0.25, 0.5 and so on.
        const float delay = DelayPerAnimation * static_cast<float>(_pops.size());
        _pops.push_back(CreatePop(*target, scale).SetDelay(delay).OnStart([target] {
            if (auto* sparks = target->GetInChildren<ParticleEmitter>())
                sparks->Play();
        }));
    }
}

} // namespace brackwold
