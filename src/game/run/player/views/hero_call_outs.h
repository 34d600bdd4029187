#pragma once

#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"
#include "game/run/player/i_hero_call_outs.h"

namespace brackwold {

class IPlayerHero;
class PlayerFloatingTextView;

/// Call-outs in the hero's announcement colour, from the pool of `run/player/floating_text`.
class HeroCallOuts final : public IHeroCallOuts {
public:
    void Announce(const std::string& text) override;

private:
    IViewPool<PlayerFloatingTextView>& _texts = Inject();
    IPlayerHero& _hero = Inject();
};

} // namespace brackwold
