/*
 * Fills two sheets with the hero as a run shows it: one of states and effects, one of the whole
 * roster, plain and evolved. HeroCell makes every cell, as a callback that puts a new hero into
 * the cell's node, dresses it by its id and then hands it to a pose. A pose therefore starts from
 * a fresh hero and changes only what its picture is about.
 */
#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/world_bar.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/damage_source_type.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/hero_id_extensions.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/views/invincibility_aura_view.h"
#include "game/run/player/views/player_coin_counter_view.h"
#include "game/run/player/views/player_level_up_view.h"
#include "game/run/player/views/slow_aura_view.h"
#include "playtest/core/gallery.h"

namespace brackwold {

namespace {

using Hero = PlayerHeroView;

// The pose is a plain function pointer, so a lambda passed here may capture nothing. The callback
// keeps copies of the pose and the id, and stays valid after this function has returned.
SheetCell HeroCell(std::string caption, void (*pose)(Hero&), HeroId id = HeroId::ArcaneMage) {
    return {std::move(caption), [pose, id](Node& place) {
                Hero& hero = place.Instantiate("run/player/hero").Require<Hero>();
                hero.HumanoidAnimation().SetHero(
                    place.Scope().Resolve<HeroConfig>().HeroesById.GetValue(id).SkeletalHeroData);
                // Hidden before the pose runs, so that CountCoins can bring the counter back. The
                // other way round, its picture would lose the coins.
                hero.CoinCounterView().Hide();
                pose(hero);
            }};
}

void Evolve(Hero& hero) {
    hero.HumanoidAnimation().IsHeroEvolved(true);
}

// Leaves the two bars at different lengths, 0.6 for health and 0.8 for the yellow one, which is
// switched on here together with its glow.
void Charge(Hero& hero) {
    hero.HealthSlider().SetValue(0.6f);
    hero.SecondarySlider().SetActive(true);
    hero.SecondarySlider().SetFillColor(Color::FromRgb(0xffeb04));
    hero.SecondarySlider().SetValue(0.8f);
    hero.SecondarySliderGlow().SetActive(true);
}

void Aim(Hero& hero) {
    hero.SetAimArrowVisible(true);
    hero.SetCharacterMovementAngle(-90);
}

void CountCoins(Hero& hero) {
    hero.CoinCounterView().DoTransition(true);
    hero.CoinCounterView().UpdateText("128");
}

// The aura hangs below the hero's own node. It gets its values in Setup before SetState turns it
// on.
void SlowOthers(Hero& hero) {
    auto& aura = hero.GetNode().Instantiate("run/player/slow_aura").Require<SlowAuraView>();
    aura.Setup(3.5f, 0, DamageSourceType::WizardSet);
    aura.SetState(true);
}

void AddStates(Gallery& gallery) {
    const SheetCell cells[] = {
        HeroCell("evolved mage", Evolve),
        HeroCell("evolved knight", Evolve, HeroId::Knight),
        HeroCell("aim arrow", Aim, HeroId::Knight),
        HeroCell("ultimate", Charge),
        HeroCell("coins", CountCoins),
        HeroCell("slow aura", SlowOthers),
        HeroCell("hit", [](Hero& hero) { hero.HumanoidAnimation().SetMaterial(PlayerMaterialType::Hit); }),
        HeroCell("invincible", [](Hero& hero) { hero.InvincibilityAura().SetState(true); }),
        HeroCell("level up", [](Hero& hero) { hero.LevelUpView().Play(); }),
        HeroCell("revive", [](Hero& hero) { hero.Revive().Forget(); }),
        HeroCell("rage",
                 [](Hero& hero) {
                     hero.GetNode().Instantiate("powerups/rage_aura").Require<ParticleEmitter>().SetPlaying(true);
                 }),
        HeroCell("overheat", [](Hero& hero) { hero.SetOverheatAuraVisible(true); }),
        HeroCell("barrier", [](Hero& hero) { hero.SetDeflectiveBarrierVisible(true); }),
        HeroCell("air shield",
                 [](Hero& hero) {
                     hero.GetNode().Instantiate("powerups/weapons/quarter_staff/air_shield").SetActive(true);
                 }),
        HeroCell("slowed", [](Hero& hero) { hero.SetSlowedFxVisible(true); }),
        HeroCell("death", [](Hero& hero) { hero.SetState(PlayerState::Dead); }),
    };
    // The 16 cells fill four rows of 4, so one more state would begin a fifth row.
    gallery.AddSheet("heroes/states", cells, {.Columns = 4, .CellUnits = 8, .Seconds = 0.35f, .Enter = nullptr});
}

/// Each hero as it starts a run, under the name players read, and next to it with its weapon evolved.
void AddFigures(Gallery& gallery) {
    std::vector<SheetCell> cells;
    // The order of the sheet is that of HeroSorting, and a hero added there appears without a
    // change here. The config comes from the gallery's content, as there is no cell yet whose
    // scope could supply it.
    for (const HeroId id : LoadConfig<HeroConfig>(gallery.Content(), "heroes/roster").HeroSorting) {
        cells.push_back(HeroCell(ToLocalizedName(id), [](Hero& hero) { hero.SetUiVisible(false); }, id));
        cells.push_back(HeroCell(
            "evolved",
            [](Hero& hero) {
                hero.SetUiVisible(false);
                Evolve(hero);
            },
            id));
    }
    // Each hero takes two neighbouring cells, so a row of 6 holds three heroes. An odd number of
    // columns would part some heroes from their evolved figure.
    gallery.AddSheet("heroes/figures", cells, {.Columns = 6, .CellUnits = 6.5f, .Seconds = 0.1f, .Enter = nullptr});
}

// The sections have names of their own, though both sheets are filed under "heroes/".
const Registered<GallerySection> Figures({"hero figures", AddFigures});
const Registered<GallerySection> States({"heroes", AddStates});

} // namespace

} // namespace brackwold
