#pragma once

#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"

namespace brackwold {

class IAudioService;
class IRandom;
class Image;
class ParticleEmitter;
struct AnimationConfig;

/// A beam out of a run's chest, up which pictures race until one of them turns out to be the reward.
class PictureStreamView final : public Component {
public:
    /// The beam passes through the reward's place, given in canvas space. One stream of a chest ticks for all.
    void Begin(std::vector<SpriteRef> pictures, Vec2 rewardPlace, Color color, bool ticks);
    void Explode();
    /// The beam flares up and goes out, and takes its pictures with it.
    void End();

private:
    void Update() override;
    void Spawn();

    const AnimationConfig& _config = Inject();
    IAudioService& _audio = Inject();
    IRandom& _random = Inject();

    Image* _beam = nullptr;
    ParticleEmitter* _explosion = nullptr;
    /// Used in turn. There are enough for the first to have left the screen when it is needed again.
    std::vector<Image*> _pictures;
    std::vector<SpriteRef> _choices;
    std::size_t _next = 0;
    float _sinceSpawn = 0;
    bool _isRunning = false;
    bool _ticks = false;

    COMPONENT(PictureStreamView, _beam, _explosion, _pictures);
};

} // namespace brackwold
