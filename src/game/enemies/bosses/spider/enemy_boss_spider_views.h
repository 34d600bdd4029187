#pragma once

#include "engine/audio/sound_ref.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

class Animator;
class ParticleEmitter;

class EnemyBossSpiderView final : public EnemyView {
public:
    COMPONENT(EnemyBossSpiderView, EggTemplate, WebTemplate, SfxShootEgg, SfxShootWeb);

    struct Animations {
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Walk = "walking";
        static constexpr std::string_view ShootEggs = "eggs";
        static constexpr std::string_view Spit = "spit";
        static constexpr std::string_view Stun = "stun";
    };

    Vec2 WebSpawnPosition() const;
    Task<> Die() override;

    TemplateRef EggTemplate;
    TemplateRef WebTemplate;
    SoundRef SfxShootEgg;
    SoundRef SfxShootWeb;
};

/// An egg wobbles, cracks and bursts by its own animation.
class EnemyBossSpiderEggView final : public Component {
public:
    COMPONENT(EnemyBossSpiderEggView);
};

/// A web: first a ball in flight, then a snare on the floor.
class EnemyBossSpiderWebView final : public Component {
public:
    COMPONENT(EnemyBossSpiderWebView, _spit, _web, _fx);

    void ShowSpit(Vec2 direction);
    void ShowWeb();
    void HideWeb();

private:
    Node* _spit = nullptr;
    Animator* _web = nullptr;
    ParticleEmitter* _fx = nullptr;
};

} // namespace brackwold
