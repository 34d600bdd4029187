#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/heroes/hero_promotion_config.h"
#include "game/run/player/heroes/hero_unlockable_effect_data.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"
#include "playtest/core/enum_words.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

void SetHero(Harness& game, CommandLine& words) {
    const auto id = TakeName<HeroId>(words, "NAME");
    IHeroPersistence& hero = *game.Resolve<IHeroPoolPersistence>().Heroes().GetValue(id);
    hero.Level().Set(words.TakeNumber<int>("LEVEL"));
    hero.PromotionLevel().Set(words.TakeNumberOr("PROMOTIONS", 0));
    hero.Rank().Set(words.TakeNumberOr("RANK", hero.PromotionLevel().Value() / HeroPromotionConfig::PromotionsPerRank));
    // The core skills unlock at these hero levels; without SKILLS they keep the levels they have.
    if (const int skills = words.TakeNumberOr("SKILLS", 0); skills > 0)
        for (const int unlockLevel : {20, 40, HeroUnlockableEffectData::UltimateLevel})
            hero.GetSkillLevel(unlockLevel).Set(skills);
    game.Resolve<ITutorialModel>()[TutorialStepId::UnlockHero].Complete();
    // A rank would be celebrated, but not by a game that finds it in the savegame.
    game.Restart();
}

const Registered<ScriptStep> Hero({"hero", "NAME LEVEL [PROMOTIONS [RANK [SKILLS]]]",
                                   "sets a hero's progress and restarts", SetHero});

} // namespace

} // namespace brackwold
