/*
 * Drives the hero panel's level page: stats, unlockable effects, promotion stars and the upgrade
 * button. The constructor wires the controls once, and these handlers ask for Hero() when they
 * fire, so they act on the hero then shown. SetupViewForHero fills the page for one hero and ties
 * its subscriptions to the disposer it is given. An upgrade changes the hero, and the page follows
 * through those subscriptions.
 */
#include "game/meta/heroes/hero_panel/hero_panel_level_page.h"

#include "base/collections/sequences.h"
#include "base/reactive/combine.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/heroes/views/hero_star_view.h"
#include "game/meta/heroes/views/hero_stat_texts.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/meta/heroes/views/ui_preview_skeletal_view.h"
#include "game/powerups/effects_config.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class HeroUpgradePanelView;

namespace {

constexpr float LevelPopScale = 1.3f;
// Used in place of the damage factor less 1 while the hero is locked, so it is on the same scale:
// 0.01 is one percent.
constexpr double LockedDamageBonus = 0.01;

} // namespace

HeroPanelLevelPagePresenter::HeroPanelLevelPagePresenter(HeroPanelLevelPageView& view)
    : HeroPanelPagePresenter(view), _view(view) {
    view.Left->SetExpanded(true);
    OnAnyTap(*view.UpgradeButton, [this] { OnLevelUpgradeClicked(); });
    // Holding the button must not go on buying levels behind an open celebration.
    view.UpgradeButton->OnButtonHeld()
        .Filter([this] { return !_panels.IsOpen<HeroUpgradePanelView>(); })
        .Subscribe([this] { OnLevelUpgradeClicked(); })
        .AddTo(_disposer);
    view.ResetButton->OnButtonClicked().Subscribe([this] { _reset.OpenForHero(Hero()); }).AddTo(_disposer);
    OnAnyTap(*view.BaseStatsButton, [this] { _baseStatsPanel.ShowHero(Hero()); });
    view.WeaponButton->OnButtonClicked().Subscribe([this] { _armory.Show(Hero().InitialWeapon()); }).AddTo(_disposer);
    view.OnEnabled().Subscribe([&view] { view.EffectsScroll->ScrollTo(0); }).AddTo(_disposer);
    // After a celebration, the page turns to its right side. The level check leaves out a hero
    // that has only just reached level 1.
    ForPanel<HeroUpgradePanelView>(_panels.OnClosed())
        .Filter([this] { return _view.IsActive() && Hero().Level().Value() > 1; })
        .Subscribe([&view] { view.Right->SetExpanded(true); })
        .AddTo(_disposer);
}

void HeroPanelLevelPagePresenter::SetupViewForHero(IDisposer& disposer) {
    const IHeroModel& hero = Hero();
    _view.Description->SetText(hero.Data().DescriptionWithoutDifficulty());
    _view.Weapon->SetSprite(_catalog.GetPowerUp(hero.InitialWeapon()).Icon);
    _view.FieldFigure->SetSkeletonData(hero.Data().SkeletalHeroData);
    _view.Difficulty->SetText(ToLocalizedColored(hero.Data().PlayStyle));
    UpdateHeroBaseStats();
    SetupUnlockableStats(disposer);

    // The streams only say when to refresh. The handlers read the values from the hero again, so a
    // new input to UpdateLevel or SetupUpgradeButton needs its stream added here.
    CombineLatestNonAlloc(hero.Level(), hero.LocalHpStat().NextLevel, hero.LocalDamageStat().NextLevel)
        .Subscribe([this] { UpdateLevel(); })
        .AddTo(disposer);
    CombineLatestNonAlloc(hero.Level(), hero.MaxLevel(), _currencies.GetCurrency(CurrencyType::Coins),
                          _currencies.GetCurrency(CurrencyType::HeroOrb))
        .Subscribe([this] { SetupUpgradeButton(); })
        .AddTo(disposer);
    CombineLatestNonAlloc(hero.PromotionLevel(), hero.Rank(), hero.CanPromote())
        .Subscribe([this, &hero] {
            _view.Stars->Setup(hero.PromotionLevel().Value(), hero.Rank().Value(), hero.CanPromote().Value());
        })
        .AddTo(disposer);
}

void HeroPanelLevelPagePresenter::UpdateHeroBaseStats() {
    int row = 0;
    for (const HeroUnlockableEffectData& effect : Hero().Data().UnlockableEffects) {
        const StatEffectData& change = effect.EffectData.StatEffect;
        // Damage and health have their own labels, which UpdateLevel fills.
        const bool hasOwnRow = Contains(std::array{StatType::WeaponDamage, StatType::CharacterHealth}, change.StatType);
        // Effects beyond the last row of the view are left out.
        if (!IsBaseStat(effect) || hasOwnRow || row == std::ssize(_view.BaseStats))
            continue;
        HeroPanelStatItemView& item = *_view.BaseStats[row++];
        item.Icon->SetSprite(IconOf(_effects, effect));
        item.Caption->SetText(StatsFormatter::ToLocalizedName(_effects, change.StatType));
        item.Amount->SetText(ToRelativeGain(_effects, _config, change));
    }
    // Has to come before the loop below, which counts row down.
    _view.BaseStatsButton->SetVisible(row > 0);
    // Shows the filled rows and hides the rest. With two of four filled, row is 2, 1, 0 and -1 at
    // the checks, so the first two stay.
    for (HeroPanelStatItemView* item : _view.BaseStats)
        item->SetActive(row-- > 0);
}

void HeroPanelLevelPagePresenter::SetupUnlockableStats(IDisposer& disposer) {
    int row = 0;
    for (const HeroUnlockableEffectData& effect : Hero().Data().UnlockableEffects) {
        // Level 0 marks what the hero has from the start, which is not listed here.
        if (effect.UnlockLevel == 0 || row == std::ssize(_view.Effects))
            continue;
        HeroStatView& line = *_view.Effects[row++];
        line.SetEffect(effect);
        // A core effect's text follows the level of its skill, which is looked up by unlock level.
        // Other effects have no skill level, and are described once, at level 1.
        const Observable<int> skillLevel = effect.IsCoreEffect()
                                               ? Observable<int>(Hero().GetSkillLevel(effect.UnlockLevel))
                                               : Observable<int>::Return(1);
        // The callbacks hold references to the line and the effect, so the disposer must end them
        // before either goes away.
        skillLevel
            .Subscribe([this, &line, &effect](int level) {
                line.Description->SetText(effect.GetDescription(_effects, _powerUps, level));
            })
            .AddTo(disposer);
        // An effect with unlock level 5 is locked at hero level 4 and unlocked at 5.
        Hero()
            .Level()
            .Subscribe([&line, &effect](int level) { line.SetIsUnlocked(level >= effect.UnlockLevel); })
            .AddTo(disposer);
    }
    for (HeroStatView* line : _view.Effects)
        line->SetActive(row-- > 0);
}

void HeroPanelLevelPagePresenter::UpdateLevel() {
    const IHeroModel& hero = Hero();
    const int level = hero.Level().Value();
    const bool isUnlocked = level > 0;
    // A locked hero or one at the final level has no next value, so the current one is passed
    // twice. A hero held back only by its rank still shows the gain.
    const bool showsGain = isUnlocked && !hero.IsMaxFinalLevel();
    // Both values are rounded before they are compared or shown, so the text has whole numbers.
    const double hp = std::round(hero.LocalHpStat().Current.Value());
    const double nextHp = showsGain ? std::round(hero.LocalHpStat().NextLevel.Value()) : hp;
    // Damage is a factor, and is shown as what it adds.
    const double damage = isUnlocked ? hero.LocalDamageStat().Current.Value() - 1 : LockedDamageBonus;
    const double nextDamage = showsGain ? hero.LocalDamageStat().NextLevel.Value() - 1 : damage;

    _view.Level->SetText(isUnlocked ? Formatter::LevelX(level) : ScriptLocalization::locked());
    _view.MaxHp->Amount->SetText(StatsFormatter::ParseValue(StatValueType::Flat, hp, nextHp, false));
    _view.Damage->Amount->SetText(StatsFormatter::ParseValue(StatValueType::Percentage, damage, nextDamage, true));
    // A reset leads back to level 1, so there is nothing to undo at or below it.
    _view.ResetButton->SetInteractable(level > 1);
}

void HeroPanelLevelPagePresenter::SetupUpgradeButton() {
    const IHeroModel& hero = Hero();
    _view.UpgradeButton->SetInteractable(hero.CanUpgradeLevel().Value());
    // At the cap, the button explains the limit instead of showing a price, and the cost is not
    // looked up.
    if (hero.IsMaxCurrentLevel()) {
        _view.UpgradeButton->SetText(RankCapText(hero.IsMaxFinalLevel()));
        return;
    }
    // Each currency is coloured by itself, so the player sees which one is short. Holding exactly
    // the amount is enough.
    const auto priced = [this](int amount, CurrencyType currency) {
        const bool isHeld = _currencies.GetCurrency(currency).Value() >= amount;
        return Formatter::Cost{static_cast<double>(amount), currency, Formatter::PriceColor(isHeld)};
    };
    const HeroUpgradeCostData cost = hero.GetUpgradeCost(hero.Level().Value());
    _view.UpgradeButton->SetText(Formatter::UpgradeMultiple(
        {priced(cost.Coins, CurrencyType::Coins), priced(cost.UpgradeOrbs, CurrencyType::HeroOrb)}));
}

void HeroPanelLevelPagePresenter::OnLevelUpgradeClicked() {
    IHeroModel& hero = Hero();
    // The cap is checked first. Otherwise a hero at its cap could be sent to the dialog for
    // missing currency, which would not help.
    if (hero.IsMaxCurrentLevel())
        return ExplainRankCap(hero.IsMaxFinalLevel());
    if (!hero.CanUpgradeLevel().Value())
        return _notEnoughCurrency.Open(hero.GetUpgradePayment());

    // Comes before the highlight and the skill check, as both are about the new level.
    hero.LevelUpgrade();
    _view.Left->SetExpanded(true);
    _highlight.Play({{&_view.Level->GetNode(), LevelPopScale},
                     {&_view.Damage->Amount->GetNode()},
                     {&_view.MaxHp->Amount->GetNode()}});
    // Level() is the new level here. Going from 4 to 5 celebrates a core skill with unlock level
    // 5, and a level without one shows only the highlight.
    if (std::ranges::count(hero.CoreSkills(), hero.Level().Value(), &IHeroCoreSkillModel::UnlockLevel) > 0)
        _celebrations.Show(hero, HeroCelebration::CoreSkillUnlock);
}

} // namespace brackwold
