/*
 * Fills the panel for one enemy or boss and keeps its bounty block current while it is open. A
 * trigger event clears the previous opening's bindings, writes name, description, ratings and
 * figure, then hands the matching record and a claim callback to the shared bounty step, which
 * opens the panel. From then on, changes in the record redraw the block, and a press on the claim
 * button goes to the model, not the view. Trigger subscriptions last as long as the presenter;
 * bounty subscriptions last for one opening.
 */
#include "game/meta/collection/panels/enemy_collection_info_panel.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "engine/animation/rig.h"
#include "engine/text/label.h"
#include "game/enemies/enemy_archetype_mapping_config.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/collection/bestiary_preview_config.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/enemy_appearance_config.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

// Used both for the total earned so far and for the "+2%" shown as the gain from the next tier.
constexpr int BonusPercentPerTier = 2;
constexpr float PreviewFit = 260;

// Both bounds are inclusive: 0.5 is low, 0.75 is medium and 0.8 is high. Zero would also read as
// low, so the caller filters it out first.
std::string LevelWord(float resistance) {
    if (resistance <= 0.5f)
        return ScriptLocalization::low();
    return resistance <= 0.75f ? ScriptLocalization::medium() : ScriptLocalization::high();
}

} // namespace

void EnemyCollectionInfoPanelView::Name(const std::string& name) {
    _name->SetText(name);
}

void EnemyCollectionInfoPanelView::Description(const std::string& text) {
    _description->SetText(text);
}

void EnemyCollectionInfoPanelView::Stats(int health, int damage, int speed) {
    _maxHpSlider->SetValue(static_cast<float>(health));
    _damageSlider->SetValue(static_cast<float>(damage));
    _speedSlider->SetValue(static_cast<float>(speed));
}

void EnemyCollectionInfoPanelView::ShowPreview(const FigureRef& figure, const OffsetMapping& offset) {
    _preview->SetFigure(figure);
    // The mapping's scale multiplies the common fit, so a scale of 1.5 gives 390 and a scale of 1
    // keeps 260.
    _preview->SetFit(PreviewFit * offset.Scale);
    _preview->GetNode().SetLocalPosition(offset.Offset);
}

void EnemyCollectionInfoPanelPresenter::Initialize() {
    _trigger.OpenEnemy()
        .Subscribe([this](const CollectionEnemyData* enemy) { OnEnemyTrigger(*enemy); })
        .AddTo(Lifetime());
    _trigger.OpenBoss().Subscribe([this](const CollectionBossData* boss) { OnBossTrigger(*boss); }).AddTo(Lifetime());
}

Task<> EnemyCollectionInfoPanelPresenter::CloseAsync() {
    co_await PanelPresenter::CloseAsync();
    // Cleared only once the base close has finished, so the bounty block goes on following its
    // record until then.
    _panelDisposer.Clear();
}

void EnemyCollectionInfoPanelPresenter::OnEnemyTrigger(const CollectionEnemyData& enemy) {
    EnemyCollectionInfoPanelView& view = View();
    // A trigger can arrive without a close in between. Bindings left from the last entry would
    // keep writing its bounty into this view, and one press would claim for both.
    _panelDisposer.Clear();
    view.Name(enemy.Name());
    view.IsElite(enemy.IsElite);
    view.Description(GetDescription(enemy));
    const auto [health, damage, speed] = _previews.RatingsOf(enemy.Stats);
    view.Stats(health, damage, speed);
    view.ShowPreview(enemy.Figure, _previews.OffsetOf(enemy.Type));
    // The claim callback outlives this call, so it captures a copy of the type instead of the
    // reference to the enemy.
    const EnemyNormalType type = enemy.Type;
    OpenWithBounty(_persistence.GetEnemy(type), enemy.Name(), [this, type] { _model.CollectBounty(type); });
}

void EnemyCollectionInfoPanelPresenter::OnBossTrigger(const CollectionBossData& boss) {
    EnemyCollectionInfoPanelView& view = View();
    _panelDisposer.Clear();
    view.Name(boss.Name());
    // The view is reused between openings, so the tag must be switched off or it would stay on
    // after an elite enemy.
    view.IsElite(false);
    view.Description(_appearances.AppendAppearances(boss.Description(), EnemyId::Boss(boss.Type)));
    // Bosses skip the ratings lookup and show all three bars at the maximum.
    view.Stats(BestiaryPreviewConfig::MaxRating, BestiaryPreviewConfig::MaxRating, BestiaryPreviewConfig::MaxRating);
    view.ShowPreview(boss.Figure, _previews.OffsetOf(boss.Type));
    const EnemyBossType type = boss.Type;
    OpenWithBounty(_persistence.GetBoss(type), boss.Name(), [this, type] { _model.CollectBounty(type); });
}

void EnemyCollectionInfoPanelPresenter::OpenWithBounty(CollectionEnemyItemPersistence& record, const std::string& name,
                                                       std::function<void()> claim) {
    // The block and the button are bound before the panel opens, and both bindings go to the
    // disposer that the next trigger or close clears.
    FillBounty(record, name);
    View().CollectionBounty().ClaimBountyButton().OnButtonClicked().Subscribe(std::move(claim)).AddTo(_panelDisposer);
    Open();
}

std::string EnemyCollectionInfoPanelPresenter::ResistanceLine(const EnemyStatsData& stats,
                                                              const EnemyCollectionConfig& catalogue) {
    // The order here is the order in which several resistances are listed.
    const std::pair<std::string, float> pairs[] = {
        {Colorize(ScriptLocalization::slow(), Colors::Slow), stats.SlowResistance},
        {Colorize(ScriptLocalization::burn(), Colors::Burn), stats.BurnResistance},
        {Colorize(ScriptLocalization::freeze(), Colors::Freeze), stats.FreezeResistance},
        {Colorize(ScriptLocalization::poison(), Colors::Poison), stats.PoisonResistance},
        {Colorize(ScriptLocalization::push_back(), Colors::Pushback), stats.PushbackResistance},
        {Colorize(ScriptLocalization::bleeding(), Colors::BleedingDamage), stats.BleedingResistance},
        {Colorize(ScriptLocalization::stun(), Colors::Stun), stats.StunResistance},
    };
    std::vector<const std::pair<std::string, float>*> resisted;
    for (const auto& pair : pairs) {
        if (pair.second > 0)
            resisted.push_back(&pair);
    }
    if (resisted.empty())
        return {};
    // Only a lone resistance carries a level word: slow at 0.6 alone reads as medium. With burn at
    // 0.3 beside it, the text just names slow and burn, without levels.
    if (resisted.size() == 1)
        return FormatText(catalogue.SingleResistances(), LevelWord(resisted.front()->second), resisted.front()->first);
    std::string labels;
    for (const auto* pair : resisted)
        labels += pair->first + ", ";
    // Drops the last comma and space. The list holds at least two names here, so there is always a
    // separator to cut.
    labels.resize(labels.size() - 2);
    return FormatText(catalogue.MultipleResistances(), labels);
}

std::string EnemyCollectionInfoPanelPresenter::GetDescription(const CollectionEnemyData& enemy) const {
    const std::string base = _appearances.AppendAppearances(enemy.Description(), EnemyId::Normal(enemy.Type),
                                                            _archetypes.IsGlobalEnemy(enemy.Type));
    const std::string line = ResistanceLine(enemy.Stats, _catalogue);
    return line.empty() ? base : base + "\n\n" + line;
}

void EnemyCollectionInfoPanelPresenter::FillBounty(CollectionEnemyItemPersistence& record, const std::string& name) {
    View().CollectionBounty().DescriptionText(ScriptLocalization::bonus_damage_against() + " " + name);
    // The claimable flag settles after the claimed count, so both are followed.
    CombineLatestNonAlloc(record.HighestCollectedBounty(), record.BountyClaimable())
        .Subscribe([this, &record] { SetBountyLevel(record); })
        .AddTo(_panelDisposer);
}

void EnemyCollectionInfoPanelPresenter::SetBountyLevel(CollectionEnemyItemPersistence& record) {
    CollectionBountyView& bounty = View().CollectionBounty();
    const int claimed = record.HighestCollectedBounty().Value();
    const bool claimable = record.BountyClaimable().Value();
    bounty.NotificationVisible(claimable);
    bounty.BountyClaimable(claimable);
    // While a reward waits, the bar stays full and the count is set against the target of the tier
    // being claimed, indexed by the number already claimed. Otherwise it measures progress to the
    // next target.
    if (claimable) {
        bounty.Progress(1);
        bounty.ProgressText(Formatter::XoutY(record.Count(), record.GetBountyTargetAtLevel(claimed)));
        bounty.ProgressColor(Colors::FulfilledColor);
    } else {
        const int target = record.GetNextBountyTarget();
        // A count of 30 against a target of 120 fills a quarter of the bar. A target of zero or
        // less shows a full bar and avoids dividing by zero.
        bounty.Progress(target > 0 ? static_cast<float>(record.Count()) / static_cast<float>(target) : 1);
        bounty.ProgressText(record.IsMaxBountyTier() ? ScriptLocalization::maxed_out_short()
                                                     : Formatter::XoutY(record.Count(), target));
        bounty.ProgressColor(Colors::UnFulfilledColor);
    }
    // A waiting reward counts as more to come even at the maximum tier; without that, the claim
    // group would be hidden before the last reward could be taken.
    const bool hasMore = !record.IsMaxBountyTier() || claimable;
    // Three claimed tiers give 6, shown as "6% +2%" while more remains and as "6%" afterwards.
    const int percent = BonusPercentPerTier * claimed;
    bounty.BonusText(hasMore ? FormatText("{0}% {1}", percent,
                                          Colorize(fmt::format("+{}%", BonusPercentPerTier), Colors::FulfilledColor))
                             : FormatText("{0}%", percent));
    // The level shown starts at one, so a record with nothing claimed is at level 1.
    bounty.BountyLevel(claimed + 1);
    View().IsClaimBountyVisible(hasMore);
}

} // namespace brackwold
