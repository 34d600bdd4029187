#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class Image;
class ParticleEmitter;
struct CharacterData;

/// A hero seen from the front, large and breathing.
class HeroPreviewView final : public Component {
public:
    void SetHero(const CharacterData& hero);
    void PlayLevelUpParticles();

private:
    void Awake() override;

    Image* _portrait = nullptr;
    ParticleEmitter* _levelUp = nullptr;

    COMPONENT(HeroPreviewView, _portrait, _levelUp);
};

} // namespace brackwold
