/*
 * Runs the choice of a talent once a purchase asks for one. The model's signal opens the panel and
 * spins the reels; the player then either reshuffles, which spins again, or picks, which hands the
 * talent to the model and closes the panel. Two fields carry the state: the roll on show, and the
 * flag that lets input through while the reels rest. The controls are worked out afresh from both
 * and from the model, so a change to either has to be followed by a refresh.
 */
#include "game/meta/talents/panels/talents_selection_panel_presenter.h"

#include "engine/scene/node_tweens.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/talents/panels/talent_view.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talent_selection_model.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/powerups/effects_config.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/formatter.h"

#include <array>

namespace brackwold {

namespace {

constexpr float SpinSeconds = 1.1f;
constexpr float SecondsBetweenReels = 0.25f;
constexpr float BadgePunchSize = 0.15f;
constexpr float BadgePunchSeconds = 0.3f;

/// Of the chance badge, by rarity.
constexpr std::array BadgeSprites{"ui/tag_green", "ui/tag_blue", "ui/tag_violet", "ui/tag_yellow"};

} // namespace

void TalentsSelectionPanelPresenter::Initialize() {
    _selection.ShowTalentOptions().Subscribe([this] { OpenAndSpin().Forget(); }).AddTo(Lifetime());
}

void TalentsSelectionPanelPresenter::Dispose() {
    // Called whether or not a pick is pending; nothing here checks first.
    _selection.Abandon();
    PanelPresenter::Dispose();
}

void TalentsSelectionPanelPresenter::InitializeView() {
    TalentSelectionPanelView& view = View();
    _resourceBars.Create(*view.Resources, Lifetime());
    // The slot is captured by value, so that each handler keeps its own index after the loop has
    // moved on.
    for (std::size_t slot = 0; slot < view.Reels.size(); ++slot)
        view.Reels[slot]->Result().OnButtonClicked().Subscribe([this, slot] { Pick(slot); }).AddTo(Lifetime());
    view.ReshuffleButton->OnButtonClicked().Subscribe([this] { Reshuffle(); }).AddTo(Lifetime());
    // Capturing a reference by reference binds to the view itself, not to the local name, so the
    // handler may outlive this method but not the view.
    view.ChanceBadge->OnButtonClicked().Subscribe([&view] { view.ChancesBubble->Trigger(); }).AddTo(Lifetime());
}

void TalentsSelectionPanelPresenter::OnBeforeOpen() {
    // An empty roll marks the first spin of this opening: the reshuffle button stays hidden, and
    // the reels have no earlier result to start from.
    _roll.clear();
    View().HeaderText->SetText(ScriptLocalization::talent_header_spin());
    View().ChancesBubble->SetVisible(false);
    for (TalentReelView* reel : View().Reels) {
        reel->Rewind();
        for (TalentView* card : reel->Cards())
            card->ShowLocked(TalentRarity::Common);
    }
    // Gems bought in the shop that a short reshuffle opened come back to a price that they now pay.
    _currencies.GetCurrency(CurrencyType::Gems)
        .Changes()
        .Subscribe([this] { RefreshControls(); })
        .AddTo(OpenDisposer());
    RefreshControls();
}

Task<> TalentsSelectionPanelPresenter::OpenAndSpin() {
    // The opening is awaited first, so that the reels do not spin before it has finished.
    co_await OpenAsync();
    co_await Spin();
}

Task<> TalentsSelectionPanelPresenter::Spin() {
    // Input is shut off before the reels change, so a tap during the spin can neither pick nor
    // reshuffle. On a reshuffle the old roll is still held here, so the button can stay visible
    // but disabled.
    _awaitsPlayer = false;
    RefreshControls();
    FillReels();
    const Tween spin = Tween::Sequence(View()).SetUnscaled();
    // The spins overlap. With three slots they start at 0, 0.25 and 0.5 seconds, so the last
    // 1.1-second spin ends at 1.6.
    for (std::size_t slot = 0; slot < _roll.size(); ++slot)
        spin.Insert(SecondsBetweenReels * static_cast<float>(slot),
                    View().Reels[slot]->Spin(_roll[slot]->Rarity, SpinSeconds));
    co_await spin;

    // Set before the refresh, which reads it to enable the reshuffle button and to show the
    // chances.
    _awaitsPlayer = true;
    View().HeaderText->SetText(ScriptLocalization::talent_selection_header());
    RefreshControls();
}

void TalentsSelectionPanelPresenter::FillReels() {
    // Stores the new roll and keeps the old one for the first cards, in one step.
    const TalentList previous = std::exchange(_roll, _selection.GetRolledTalents());
    // The first reel stands for the others, so they need at least as many cards.
    const std::size_t length = View().Reels.front()->Cards().size();
    // One flat list serves the reels in blocks of their length. With 10 cards per reel, place 4 of
    // slot 1 takes decoy 14. The first decoy of a block goes unused.
    const TalentList decoys = _selection.GetSpinTalents(static_cast<int>(length * _roll.size()));
    for (std::size_t slot = 0; slot < _roll.size(); ++slot) {
        TalentReelView& reel = *View().Reels.at(slot);
        reel.Rewind();
        // After a reshuffle the first card repeats the talent that the slot had stopped on. On the
        // first spin it stays locked, as set on opening.
        if (!previous.empty())
            Offer(*reel.Cards().front(), *previous[slot]);
        for (std::size_t place = 1; place < length; ++place)
            Offer(*reel.Cards()[place], *decoys[slot * length + place]);
        // Written after the decoys, so that the rolled talent wins if its card was among those
        // just filled.
        Offer(reel.Result(), *_roll[slot]);
    }
}

void TalentsSelectionPanelPresenter::Offer(TalentView& card, const TalentData& talent) const {
    // Shows the level that the pick would bring: a talent at level 4 is offered at 5, an unowned
    // one at 1.
    card.ShowOffered(_effects, talent, _persistence.LevelOf(talent).Value() + 1);
}

void TalentsSelectionPanelPresenter::Reshuffle() {
    if (!_awaitsPlayer)
        return;
    // Too few gems lead to the shop and leave the roll and the flag alone, so the player can come
    // back and choose. A reshuffle that the model refuses changes nothing on the reels either.
    if (!_selection.CanAffordReshuffle())
        _shop.Show(ShopCategoryType::Gems);
    else if (_selection.Reshuffle())
        Spin().Forget();
}

void TalentsSelectionPanelPresenter::Pick(std::size_t slot) {
    // While the reshuffle lesson is active, a tap on a card does nothing.
    if (!_awaitsPlayer || _selection.ReshuffleTutorialActive())
        return;
    // Cleared before the model is told, so a second tap or a call back into this panel cannot pick
    // twice.
    _awaitsPlayer = false;
    _selection.SelectTalent(*_roll[slot]);
    Close();
}

void TalentsSelectionPanelPresenter::RefreshControls() {
    TalentSelectionPanelView& view = View();
    const int remaining = _selection.ReshufflesRemaining();
    const bool isTutorial = _selection.ReshuffleTutorialActive();
    const bool isAvailable = !_roll.empty() && _selection.IsReshuffleAvailable();
    // The button can be visible without inviting: with no reshuffles left, or during a later spin,
    // it shows but does not react.
    const bool invites = isAvailable && remaining > 0 && _awaitsPlayer;

    view.ReshuffleButton->SetVisible(isAvailable);
    view.ReshuffleButton->SetInteractable(invites);
    if (isTutorial)
        view.ReshuffleButton->SetText(ScriptLocalization::free());
    else if (remaining == 0)
        view.ReshuffleButton->SetText(ScriptLocalization::talent_cant_reshuffle());
    else
        view.ReshuffleButton->SetText(
            Formatter::Reshuffle(_selection.ReshuffleGemCost(), _selection.CanAffordReshuffle()));
    view.RemainingShuffles->SetText(invites ? Formatter::TalentReshuffleRemaining(remaining) : "");

    view.Tutorial->SetActive(isTutorial && _awaitsPlayer);
    view.TutorialText->SetText(_selection.RollNumber() == 0 ? ScriptLocalization::tutorial_reroll_text_1()
                                                            : ScriptLocalization::tutorial_reroll_text_2());
    // Hidden on each refresh and brought back by ShowChances, so the badge punches again whenever
    // a refresh shows it, a change of gems included.
    view.ChanceBadge->SetVisible(false);
    if (invites && !isTutorial)
        ShowChances();
}

/// Those of the roll on show, against the first.
void TalentsSelectionPanelPresenter::ShowChances() {
    // Built from what can still be drawn, not from the three talents on show. The list ascends, so
    // its last entry is the highest rarity. With Common, Rare and Epic left, the bubble lists Rare
    // and Epic, and the badge shows Epic.
    std::vector<TalentRarity> rarities = RaritiesOf(_selection.FilterAvailableTalents());
    std::erase(rarities, TalentRarity::Common);
    if (rarities.empty())
        return;
    const auto& chances = _config.ChancesPerRollValue;
    // Rolls beyond the list use its last entry: with three entries, roll 5 reads index 2. The list
    // needs at least one.
    const std::string& chance = chances.at(std::min<std::size_t>(_selection.RollNumber(), chances.size() - 1));
    const auto describe = [&chance](TalentRarity rarity, bool isToolTip) {
        return Formatter::TalentChanceDescription(ToLocalizedString(rarity), ToColor(rarity), chance, isToolTip);
    };
    std::string lines;
    for (const TalentRarity rarity : rarities)
        lines += (lines.empty() ? "" : "\n") + describe(rarity, true);
    View().ChancesBubble->SetText(lines);

    ReactiveButton& badge = *View().ChanceBadge;
    badge.SetVisible(true);
    badge.SetText(describe(rarities.back(), false));
    badge.SetSprite(SpriteRef(BadgeSprites.at(static_cast<std::size_t>(rarities.back()))));
    PunchScale(badge.GetNode(), BadgePunchSize, BadgePunchSeconds, {.Vibrato = 1});
}

} // namespace brackwold
