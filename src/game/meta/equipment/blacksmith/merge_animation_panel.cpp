/*
 * Turns a finished merge into the contents of a panel and a sequence of tweens. `AnimateMerge`
 * picks the result from the payout, lets one of the two setup methods fill the slots and text
 * lines, opens the panel and then builds the sequence. The setup method returns how many lines it
 * filled, and that many are revealed. The views are reused from one merge to the next, so
 * positions, scale and visibility are put back each time. The transaction is kept for
 * `CloseAsync`, which may pass its payout on to the rewards panel.
 */
#include "game/meta/equipment/blacksmith/merge_animation_panel.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/powerups/effects_config.h"
#include "game/ui/format/number_formatter.h"

#include <stdexcept>

namespace brackwold {

namespace {

constexpr float ShakeSeconds = 1;
constexpr float ShakeStrength = 20;
constexpr int ShakeVibrato = 20;
constexpr float MoveStart = 0.5f;
constexpr float MoveSeconds = 0.5f;
constexpr float PopScale = 2;
constexpr float PopSeconds = 0.15f;
constexpr float LineInterval = 0.2f;
constexpr float LineSeconds = 0.3f;
constexpr float LineOvershoot = 3;

} // namespace

// A line shows either a description or a pair of values, and the two parts share the flag so that
// they cannot both be on.
void MergeEffectView::SetIsDescription(bool isDescription) const {
    Description->SetActive(isDescription);
    ValueGroup->SetActive(!isDescription);
}

void MergeAnimationPanelPresenter::ShowMergeAnimation(const TransactionData& transaction) {
    AnimateMerge(transaction).Forget();
}

// Without an anchor the slot stays where it is.
void MergeAnimationPanelPresenter::PlaceSlot(int index, const Widget* anchor) {
    EquipmentFuseSlotView& slot = *View().EquipmentSlots[index];
    if (anchor)
        slot.GetNode().SetPosition(anchor->GetNode().Position());
}

// Level 1 gives the base value itself: with a base of 10 and 2 per level, level 5 gives 10 + 2 × 4
// = 18. A rarity that the slot's main effect does not list throws.
std::string MergeAnimationPanelPresenter::MainEffectValue(EquipmentType slot, EquipmentRarity rarity, int level) const {
    const EquipmentMainEffectData& main = _config.MainEffects.GetValue(slot);
    const auto found = std::ranges::find(main.ValuesPerRarity, rarity, &EquipmentMainEffectValue::Rarity);
    if (found == main.ValuesPerRarity.end())
        throw std::out_of_range(fmt::format("Slot {} has no main effect at rarity {}", slot, rarity));
    const float value = found->BaseValue + found->IncreasePerLevel * static_cast<float>(level - 1);
    return StatsFormatter::ParseValue(_effects, main.StatType, main.OperationType, value, true);
}

std::string MergeAnimationPanelPresenter::JewelEffectValue(const JewelData& jewel, int level) const {
    const UpgradeableEffectData& effect = jewel.Effect;
    return StatsFormatter::ParseValue(_effects, effect.StatType, effect.OperationType, jewel.GetEffectValue(level),
                                      true);
}

// Fills the panel for a fuse and returns the number of effect lines in use: the level cap and the
// main effect, plus a third when the new rarity unlocks an effect.
int MergeAnimationPanelPresenter::SetupEquipment(const ItemData& payout, int level,
                                                 const TransactionData& transaction) {
    MergeAnimationPanelView& view = View();
    const EquipmentData* item = _config.FindItem(payout.Item.EquipmentId);
    if (!item)
        throw std::out_of_range(fmt::format("Equipment {} is not configured", payout.Item.EquipmentId));
    const EquipmentRarity rarity = payout.Item.EquipmentRarity;
    view.Title->SetText(ScriptLocalization::fuse());
    // The rarity before the fuse is taken as one step below the result, held at 0 so that the
    // lowest rarity does not turn into a negative value.
    const auto before = static_cast<EquipmentRarity>(std::max(0, static_cast<int>(rarity) - 1));
    view.ResultingItem->GetNode().SetLocalScale(1);
    view.ResultingItem->SetInUse(true);
    view.ResultingItem->SetIcon(item->Icon);
    view.ResultingItem->SetRarity(_sprites, rarity);
    for (int index = 0; index < std::ssize(view.EquipmentSlots); ++index) {
        EquipmentFuseSlotView& slot = *view.EquipmentSlots[index];
        const bool shown = index < std::ssize(transaction.Payment);
        // The last animation moved the slots to the centre, so they have to be put back before
        // they can fly again.
        PlaceSlot(index, index < std::ssize(view.EquipmentPositions) ? view.EquipmentPositions[index] : nullptr);
        slot.SetInUse(shown);
        slot.GetNode().SetActive(shown);
        if (!shown)
            continue;
        const ItemData& used = _catalog.GetItem(transaction.Payment[index].Id);
        // If the used item is not configured, the slot keeps its earlier icon, while a missing
        // result item throws above.
        if (const EquipmentData* usedItem = _config.FindItem(used.Item.EquipmentId))
            slot.SetIcon(usedItem->Icon);
        slot.SetRarity(_sprites, used.Item.EquipmentRarity);
    }
    MergeEffectView& cap = *view.MergeEffectViews[0];
    cap.SetIsDescription(false);
    cap.Title->SetText(ScriptLocalization::level_cap());
    cap.ValueBefore->SetText(Formatter::Amount(_config.GetLevelCap(before)));
    cap.ValueAfter->SetText(Formatter::Amount(_config.GetLevelCap(rarity)));
    MergeEffectView& main = *view.MergeEffectViews[1];
    main.SetIsDescription(false);
    main.Title->SetText(StatsFormatter::ToLocalizedName(_effects, _config.MainEffects.GetValue(item->Type).StatType));
    // Both values use the same level, so the difference between them comes from the rarity alone.
    main.ValueBefore->SetText(MainEffectValue(item->Type, before, level));
    main.ValueAfter->SetText(MainEffectValue(item->Type, rarity, level));
    const auto unlocked = std::ranges::find(item->RarityEffects, rarity, &EquipmentRarityEffectData::Rarity);
    if (unlocked == item->RarityEffects.end())
        return 2;
    MergeEffectView& line = *view.MergeEffectViews[2];
    line.SetIsDescription(true);
    line.Title->SetText(ScriptLocalization::new_effect());
    line.Description->SetText(GetEffectDescription(_effects, _powerUps, unlocked->EffectData));
    return 3;
}

// Fills the panel for a jewel merge and returns 1, as a single line compares the effect at the
// level below with the effect at the new level.
int MergeAnimationPanelPresenter::SetupJewel(const ItemData& payout, int level, const TransactionData& transaction) {
    MergeAnimationPanelView& view = View();
    const JewelData* jewel = _jewels.Find(payout.Item.JewelType);
    if (!jewel)
        throw std::out_of_range(fmt::format("Jewel {} is not configured", payout.Item.JewelType));
    view.Title->SetText(ScriptLocalization::merge());
    view.ResultingItem->GetNode().SetLocalScale(1);
    view.ResultingItem->SetInUse(true);
    view.ResultingItem->SetIcon(jewel->GetIcon(level));
    view.ResultingItem->SetRarity(_sprites, jewel->GetRarity(level));
    for (int index = 0; index < std::ssize(view.EquipmentSlots); ++index) {
        EquipmentFuseSlotView& slot = *view.EquipmentSlots[index];
        const bool shown = index < std::ssize(transaction.Payment);
        slot.SetInUse(shown);
        slot.GetNode().SetActive(shown);
        if (!shown)
            continue;
        PlaceSlot(index, index < std::ssize(view.JewelPositions) ? view.JewelPositions[index] : nullptr);
        // The used jewels are drawn from the result's jewel data at their own levels; their ids
        // are not looked up.
        const ItemDto& used = transaction.Payment[index];
        slot.SetIcon(jewel->GetIcon(used.Level));
        slot.SetRarity(_sprites, jewel->GetRarity(used.Level));
    }
    MergeEffectView& line = *view.MergeEffectViews[0];
    line.SetIsDescription(false);
    line.Title->SetText(StatsFormatter::ToLocalizedName(_effects, jewel->Effect.StatType));
    line.ValueBefore->SetText(JewelEffectValue(*jewel, level - 1));
    line.ValueAfter->SetText(JewelEffectValue(*jewel, level));
    return 1;
}

// Takes the transaction by value because the coroutine suspends while the panel opens, when the
// caller's object may be gone. `result` points into this copy.
Task<> MergeAnimationPanelPresenter::AnimateMerge(TransactionData transaction) {
    _lastTransactionData = transaction;
    const ItemDto* result = nullptr;
    const ItemData* resultData = nullptr;
    // The first equipment or jewel in the payout is the one animated, and other entries before it
    // are passed over. After an automatic merge of several triples that is the first item made.
    for (const ItemDto& payout : transaction.Payout) {
        const ItemData& data = _catalog.GetItem(payout.Id);
        if (data.Item.ItemType == ItemType::Equipment || data.Item.ItemType == ItemType::Jewels) {
            result = &payout;
            resultData = &data;
            break;
        }
    }
    if (!result)
        throw std::out_of_range("A merge animation needs equipment or a jewel among the payout");
    MergeAnimationPanelView& view = View();
    view.Burst->StopAndClear();
    const int lines = resultData->Item.ItemType == ItemType::Equipment
                          ? SetupEquipment(*resultData, result->Level, transaction)
                          : SetupJewel(*resultData, result->Level, transaction);
    // Everything that the sequence reveals is hidden before the panel opens, so the outcome is not
    // on show early.
    for (MergeEffectView* line : view.MergeEffectViews)
        line->SetVisible(false);
    view.ResultingItem->GetNode().SetActive(false);

    co_await OpenAsync();
    // A sequence left from an earlier merge would go on moving the same nodes, so it is stopped
    // before the new one takes its place.
    _sequence.Kill();
    _sequence = Tween::Sequence(view.GetNode());
    const Vec2 center = view.MergeCenter->GetNode().Position();
    for (EquipmentFuseSlotView* slot : view.EquipmentSlots) {
        // Clears any offset that an interrupted shake left behind. The shake moves the inner item
        // and the flight moves the slot's own node, so the two can overlap without writing the
        // same position.
        slot->GrpItem().SetLocalPosition({});
        _sequence.Insert(0, ShakePosition(slot->GrpItem(), ShakeStrength, ShakeSeconds,
                                          {.Vibrato = ShakeVibrato, .Randomness = 90, .FadesOut = false}));
        _sequence.Insert(MoveStart, TweenMove(slot->GetNode(), center, MoveSeconds).SetEase(Ease::InCubic));
    }
    _sequence.AppendCallback([&view] {
        for (EquipmentFuseSlotView* slot : view.EquipmentSlots)
            slot->GetNode().SetActive(false);
    });
    _sequence.AppendCallback([this, &view] {
        view.Burst->Play();
        view.ResultingItem->GetNode().SetActive(true);
        _audio.PlaySfx(SfxClipType::HeroUnlock, 0, 1, 1);
    });
    // Two yoyo loops take the scale from 1 to 2 and back to 1.
    _sequence.Append(TweenScale(view.ResultingItem->GetNode(), PopScale, PopSeconds).SetLoops(2, LoopType::Yoyo));
    for (int index = 0; index < lines; ++index) {
        MergeEffectView& line = *view.MergeEffectViews[index];
        // The lines are made visible while the sequence is being built, and the scale of 0 keeps
        // them unseen until their own tween begins.
        line.GetNode().SetLocalScale(0);
        line.SetVisible(true);
        _sequence.AppendInterval(LineInterval);
        _sequence.Append(TweenScale(line.GetNode(), 1, LineSeconds).SetEase(Ease::OutBack, LineOvershoot));
    }
    // Sets the same end state as the callbacks above: the result is shown and the slots are
    // hidden.
    _sequence.OnComplete([&view] {
        view.ResultingItem->GetNode().SetActive(true);
        for (EquipmentFuseSlotView* slot : view.EquipmentSlots)
            slot->GetNode().SetActive(false);
    });
    _sequence.KeepAlive();
}

// The first request to close during the animation only finishes the animation and leaves the panel
// open, so the player can still read the result. A later request closes it.
Task<> MergeAnimationPanelPresenter::CloseAsync() {
    if (_sequence.IsPlaying()) {
        _sequence.Complete();
        co_return;
    }
    if (IsAnimating())
        co_return;
    co_await PanelPresenter::CloseAsync();
    // A single result has just been shown by the animation. With two or more, as after an
    // automatic merge of six copies, the rewards panel lists the whole payout once this panel has
    // closed.
    if (_lastTransactionData.Payout.size() > 1)
        _rewards.Show(_lastTransactionData.Payout);
}

} // namespace brackwold
