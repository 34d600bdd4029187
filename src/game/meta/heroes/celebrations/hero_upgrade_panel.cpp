/*
 * Shows one panel for two events, a new hero or a new core skill, and queues them so that they
 * never overlap. Completed purchases and outside callers both end in Show, which adds to the queue
 * and tries to open the next entry. ShowNext fills the labels for the kind of event, starts the
 * animation and opens the panel. Each closing calls ShowNext again, until the queue is empty.
 */
#include "game/meta/heroes/celebrations/hero_upgrade_panel.h"

#include "base/collections/sequences.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/views/hero_preview_view.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

constexpr float DelayPerAnimation = 0.25f;
// Only transactions from these sources celebrate by themselves. For others, a caller has to use
// ShowHeroUnlocked or Show.
constexpr std::array PurchaseSources{TransactionSource::IapPurchase, TransactionSource::HeroUnlock,
                                     TransactionSource::GuildHeroPack};

} // namespace

void HeroUpgradePanelView::Animate(HeroCelebration celebration) {
    const bool isUnlock = celebration == HeroCelebration::Unlock;
    // Both groups are set each time, as the last celebration may have been of the other kind.
    _unlockGroup->SetActive(isUnlock);
    _abilityGroup->SetActive(!isUnlock);

    std::vector<Node*> pieces{&Hero->GetNode(), _banner};
    if (isUnlock) {
        pieces.push_back(_weaponCard);
        for (const HeroStatView* skill : Skills)
            pieces.push_back(&skill->GetNode());
    } else {
        pieces.insert(pieces.end(), {&Ability->GetNode(), _abilityCard});
    }
    // One step after the last piece. An unlock with three skills has six pieces, the last at 1.5
    // seconds, and the button follows at 1.75.
    Begin(DelayPerAnimation * static_cast<float>(pieces.size() + 1));
    float seconds = 0;
    for (Node* piece : pieces)
        PopIn(*piece, seconds += DelayPerAnimation);
}

void HeroUpgradePanelPresenter::Initialize() {
    _transactions.OnTransactionCompleted()
        .Filter([](const TransactionData& done) { return Contains(PurchaseSources, done.Source); })
        .Subscribe([this](const TransactionData& done) { ShowHeroUnlocked(done.Payout); })
        .AddTo(Lifetime());
    // Entries that came while the panel was open would wait forever without this.
    ForPanel<HeroUpgradePanelView>(Panels().OnClosed()).Subscribe([this] { ShowNext(); }).AddTo(Lifetime());
}

void HeroUpgradePanelPresenter::ShowHeroUnlocked(const ItemList& payout) {
    for (const ItemDto& paid : payout) {
        // A payout can mix heroes with other items, which are passed over. Two heroes in one
        // payout give two panels in a row.
        if (const Item& item = _catalog.GetItem(paid.Id).Item; item.ItemType == ItemType::Heroes)
            Show(_heroes.GetHero(item.HeroId), HeroCelebration::Unlock);
    }
}

void HeroUpgradePanelPresenter::Show(const IHeroModel& hero, HeroCelebration celebration) {
    _queue.emplace_back(&hero, celebration);
    ShowNext();
}

void HeroUpgradePanelPresenter::ShowNext() {
    // The entry stays in the queue here, and is picked up when the panel closes.
    if (_queue.empty() || IsOpen() || IsAnimating())
        return;
    const auto [hero, celebration] = _queue.front();
    _queue.pop_front();
    View().Hero->SetHero(hero->Data());
    if (celebration == HeroCelebration::Unlock)
        FillUnlock(*hero);
    else
        FillCoreSkill(*hero);
    View().Animate(celebration);
    Open();
}

void HeroUpgradePanelPresenter::FillUnlock(const IHeroModel& hero) {
    HeroUpgradePanelView& view = View();
    view.Header->SetText(Formatter::XUnlocked(hero.Data().Name()));
    view.Weapon->SetSprite(_catalog.GetPowerUp(hero.InitialWeapon()).Icon);
    view.HeroDescription->SetText(hero.Data().DescriptionWithoutDifficulty());
    for (std::size_t index = 0; index < view.Skills.size(); ++index) {
        // The view's slots set the count, so the hero needs at least that many core skills.
        const HeroUnlockableEffectData& effect = hero.CoreSkills().at(index)->EffectData();
        view.Skills[index]->SetEffect(effect);
        view.Skills[index]->Description->SetText(effect.GetEffectName());
    }
}

void HeroUpgradePanelPresenter::FillCoreSkill(const IHeroModel& hero) {
    HeroUpgradePanelView& view = View();
    view.Header->SetText(ScriptLocalization::new_ability_unlocked());
    view.Level->SetText(Formatter::LevelX(hero.Level().Value()));
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills()) {
        // Picks the skill that unlocks at exactly the hero's present level, so the level must be
        // raised before this runs.
        if (skill->UnlockLevel() != hero.Level().Value())
            continue;
        view.Ability->SetEffect(skill->EffectData());
        view.AbilityName->SetText(skill->EffectData().GetEffectName());
        // A skill that has just been unlocked is described at its first level.
        view.AbilityDescription->SetText(skill->EffectData().GetEffectDescription(_effects, _powerUps, 1));
    }
}

} // namespace brackwold
