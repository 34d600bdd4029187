/*
 * Runs the lucky draw board from setup to payout, along with the small panel that describes its
 * hero. The model drives it: an event starting or a change in unlocked heroes rebuilds the tiles,
 * a change of gems refreshes the price, and the end of the event closes the panel. A click on the
 * draw button starts PerformDraw, a coroutine that locks the ways out, plays the light, rechecks
 * the event and pays through one transaction. One index serves throughout: it is the place in the
 * event's rewards, in the replaced rewards, among the tiles and in the collected draws.
 */
#include "game/shop/wheels/draw/lucky_draw_panel.h"

#include "base/format/format_text.h"
#include "base/random/presentation_random.h"
#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/rewards/reward_target_type.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/pages/i_probabilities_panel_trigger.h"
#include "game/ui/panels/i_back_button_service.h"
#include "game/ui/resources/hud_resources_view.h"
#include "game/ui/widgets/speech_bubble.h"

#include <numeric>

namespace brackwold {

void LuckyDrawItemView::Setup(const SpriteRef& icon, const std::string& title, const std::string& tooltip,
                              bool isPortrait) {
    (isPortrait ? _iconAsset : _icon)->SetSprite(icon);
    // Both images are switched on each call, so a tile that goes from a hero to a plain prize does
    // not keep its portrait on screen.
    _iconAsset->GetNode().SetActive(isPortrait);
    _icon->GetNode().SetActive(!isPortrait);
    _title->SetText(title);
    _tooltip->SetText(tooltip);
}

void LuckyDrawItemView::SetCollected(bool collected) {
    _collected->SetActive(collected);
    // Both images are faded, whichever one is showing, so the fade survives a later Setup that
    // switches between them.
    const float alpha = collected ? 0.6f : 1.0f;
    _icon->SetAlpha(alpha);
    _iconAsset->SetAlpha(alpha);
    for (Node* node : _disabledOnCollected)
        node->SetActive(!collected);
}

// Offset and scale go to the portrait image alone; the plain icon keeps its layout. One scale
// serves both axes, so the portrait is not distorted.
void LuckyDrawItemView::SetOffset(const OffsetMapping& offset) {
    _iconAsset->SetOffset(offset.Offset);
    _iconAsset->GetNode().SetLocalScale({offset.Scale, offset.Scale});
}

void LuckyDrawItemView::SetHighlighted(bool highlighted) {
    _highlight->GetNode().SetActive(highlighted);
}

void LuckyDrawItemView::SetShowInfoButton(bool show) {
    _infoRoot->SetActive(show);
}

void LuckyDrawPanelView::SetCost(const std::string& cost) {
    _drawButton->SetText(cost);
}

void LuckyDrawPanelView::SetTimer(const std::string& text) {
    _timer->SetText(text);
}

void LuckyDrawPanelView::SetShowDrawButton(bool show) {
    _drawRoot->SetActive(show);
    _noMoreDrawsRoot->SetActive(!show);
}

void LuckyDrawPanelPresenter::Initialize() {
    _model.IsActive()
        .IfFalse()
        .Subscribe([this] {
            if (IsOpen())
                Close();
        })
        .AddTo(Lifetime());
}

void LuckyDrawPanelPresenter::InitializeView() {
    LuckyDrawPanelView& view = View();
    _resourceBars.Create(view.HudResources(), Lifetime());
    // Clicks on draw and info are dropped while a draw plays, so a second draw cannot start over
    // the first and the probabilities do not open on top of it.
    view.DrawButton()
        .OnButtonClicked()
        .Filter([this] { return !_animationInProgress; })
        .Subscribe([this] {
            // PerformDraw does not look at the balance itself, so this check must come first. A
            // player short of currency is sent to the gems page of the shop, and nothing is drawn.
            if (CanAffordLuckyDraw())
                PerformDraw().Forget();
            else
                _shop.Show(ShopCategoryType::Gems);
        })
        .AddTo(Lifetime());
    view.InfoButton()
        .OnButtonClicked()
        .Filter([this] { return !_animationInProgress; })
        .Subscribe([this] { _probabilities.Open(_app.LuckyDrawProbabilitiesSite); })
        .AddTo(Lifetime());
    _currencies.GetCurrency(CurrencyType::Gems).Subscribe([this] { UpdateDrawButton(); }).AddTo(Lifetime());
    // A hero bought elsewhere turns into the alternative prize, unless this board has given it.
    _heroes.UnlockedHeroesCount()
        .Changes()
        .Filter([this] { return !_model.HasCollectedHeroFromLuckyDraw(); })
        .Subscribe([this] { SetupDrawVisuals(); })
        .AddTo(Lifetime());
    // Tiles are built here and on a hero change, not at each opening; OnBeforeOpen then refreshes
    // the price, the collected marks and the highlights.
    _model.IsActive().IfTrue().Subscribe([this] { SetupDrawVisuals(); }).AddTo(Lifetime());
    _model.SecondsLeft()
        .Subscribe([this, &view](double seconds) {
            if (seconds <= 0 && IsOpen())
                Close();
            view.SetTimer(Formatter::EndsIn(seconds, Color::White()));
        })
        .AddTo(Lifetime());
}

void LuckyDrawPanelPresenter::SetupDrawVisuals() {
    const LuckyDrawEventData* event = _model.CurrentEvent();
    if (!event)
        return;
    // The old click handler goes before the tiles are refilled: if the hero has since given way to
    // the alternative prize, no tile may still open the hero's panel.
    _infoPanelSubscription.Clear();
    const ItemList rewards = _model.GetReplacedRewards();
    const auto& tiles = View().Tiles();
    const int chapter = _progress.GetHighestUnlockedChapter(GameMode::Normal);
    const ItemDto alternative = event->AlternativeHeroReward.GetPayoutForChapter(chapter);
    // The shorter list sets the limit: with 8 rewards and 10 tiles, tiles 0 to 7 are filled and
    // the loop below hides 8 and 9.
    for (std::size_t index = 0; index < rewards.size() && index < tiles.size(); ++index) {
        const ItemDto& reward = rewards[index];
        LuckyDrawItemView& tile = *tiles[index];
        const ItemData& data = _catalog.GetItem(reward.Id);
        const Formatter::ItemTexts texts = Formatter::GetItemDtoNameAndDescription(data, reward.Amount);
        tile.SetShowInfoButton(false);
        if (data.Item.ItemType == ItemType::Heroes) {
            tile.Setup(_heroConfig.HeroesById.GetValue(data.Item.HeroId).HeroPortrait, texts.Description, {}, true);
            tile.SetShowInfoButton(true);
            tile.SetOffset(event->HeroSpriteOffset);
            _infoPanelSubscription.Set(
                tile.InfoButton().OnButtonClicked().Subscribe([this] { Panels().Open<LuckyDrawInfoPanelView>(); }));
        } else if (reward == alternative && !event->AlternativeRewardSprite.Name.empty()) {
            // The event can bring its own picture for the alternative prize; without a sprite name
            // the catalogue icon below is used.
            tile.Setup(event->AlternativeRewardSprite, texts.Description, texts.Name, false);
        } else {
            tile.Setup(data.Icon, texts.Description, texts.Name, false);
        }
    }
    for (std::size_t index = rewards.size(); index < tiles.size(); ++index)
        tiles[index]->GetNode().SetActive(false);
}

void LuckyDrawPanelPresenter::UpdateCollectedRewards() {
    const auto& tiles = View().Tiles();
    for (std::size_t index = 0; index < tiles.size(); ++index)
        tiles[index]->SetCollected(_model.IsLuckyDrawCollected(static_cast<int>(index)));
}

void LuckyDrawPanelPresenter::UpdateDrawButton() {
    const LuckyDrawEventData* event = _model.CurrentEvent();
    if (!event)
        return;
    const ItemDto cost = *_model.LuckyDrawCost();
    const CurrencyType currency = _catalog.GetItem(cost.Id).Item.CurrencyType;
    View().SetCost(cost.Amount == 0 ? ScriptLocalization::free()
                                    : Formatter::Currency(static_cast<double>(cost.Amount), currency, true));
    // With 8 rewards the button shows while 0 to 7 draws are done; at 8 the other root takes its
    // place.
    View().SetShowDrawButton(_model.LuckyDrawsDone() < static_cast<int>(event->Rewards.size()));
    // A refresh in mid-draw, such as one set off by a gem payment, must leave the button locked.
    View().DrawButton().SetInteractable(!_animationInProgress);
}

bool LuckyDrawPanelPresenter::CanAffordLuckyDraw() const {
    const std::optional<ItemDto> cost = _model.LuckyDrawCost();
    if (!cost)
        return false;
    const CurrencyType currency = _catalog.GetItem(cost->Id).Item.CurrencyType;
    return _currencies.GetCurrency(currency).Value() >= cost->Amount;
}

// Undoes what PerformDraw locks. The guard there calls it, so it must work from whatever point the
// draw stopped at.
void LuckyDrawPanelPresenter::EndDraw() {
    for (LuckyDrawItemView* tile : View().Tiles())
        tile->SetHighlighted(false);
    _backButton.SetActive(true);
    if (ReactiveButton* close = View().CloseButton())
        close->SetInteractable(true);
    // Cleared before UpdateDrawButton, which reads the flag; the other way round the button would
    // stay locked until the next refresh.
    _animationInProgress = false;
    UpdateDrawButton();
}

Task<> LuckyDrawPanelPresenter::PerformDraw() {
    // The event pointer is read only before the first wait, since the model may have another board
    // by the time the coroutine resumes; later steps rely on the id and price copied here.
    const LuckyDrawEventData* event = _model.CurrentEvent();
    const std::optional<ItemDto> price = _model.LuckyDrawCost();
    if (!event || !price)
        co_return;
    const int eventId = _model.Id();
    _animationInProgress = true;
    LuckyDrawPanelView& view = View();
    // However the draw ends (finished, called off, failed, or cut short with the scene), the panel gets its ways out
    // back.
    const Finally restore([this] { EndDraw(); });
    for (LuckyDrawItemView* tile : view.Tiles())
        tile->SetHighlighted(false);
    const double step = _config.StepDuration;
    const int hops = _config.Hops;
    _backButton.SetActive(false);
    view.DrawButton().SetInteractable(false);
    if (ReactiveButton* close = view.CloseButton())
        close->SetInteractable(false);

    // Indexes of the undrawn tiles, in random order. The shuffle concerns the light alone: the
    // prize comes from GetNextDraw.
    std::vector<int> left;
    for (std::size_t index = 0; index < event->Rewards.size() && index < view.Tiles().size(); ++index)
        if (!_model.IsLuckyDrawCollected(static_cast<int>(index)))
            left.push_back(static_cast<int>(index));
    _random.Shuffle(left);
    if (left.size() >= 2) {
        for (int hop = 0; hop < hops; ++hop) {
            LuckyDrawItemView& tile = *view.Tiles()[left[hop % left.size()]];
            tile.SetHighlighted(true);
            _audio.PlaySfx(SfxClipType::TalentSelection, 0);
            // The wait is the step squared over half the hops remaining, so it grows as they run
            // out. With a step of 0.5 and 10 hops the first wait is 0.25 / 5 = 0.05 s and the last
            // 0.25 / 0.5 = 0.5 s. The hop stays below the number of hops, so the divisor never
            // reaches 0.
            const float half = static_cast<float>(hops - hop) * 0.5f;
            co_await AwaitSeconds(static_cast<float>(step * (step / half)));
            tile.SetHighlighted(false);
        }
    }
    // The event may have ended, or moved on to another board, while the light hopped: then nothing is paid.
    if (!_model.IsActive().Value() || _model.Id() != eventId || _model.LuckyDrawCost() != price)
        co_return;
    for (LuckyDrawItemView* tile : view.Tiles())
        tile->SetHighlighted(false);
    // An empty payout ends the draw before anything is paid. Otherwise the index names the tile
    // that blinks and is later marked as collected.
    const auto [payout, index] = _model.GetNextDraw();
    if (!payout)
        co_return;
    LuckyDrawItemView& drawn = *view.Tiles()[index];
    _audio.PlaySfx(SfxClipType::TalentSelection, 1);
    // Even counts light the tile, so it goes on, off, on, off, on over 5 times 0.15 = 0.75 s and
    // stays lit until the prize is granted.
    for (int blink = 0; blink < 5; ++blink) {
        drawn.SetHighlighted(blink % 2 == 0);
        co_await AwaitSeconds(0.15f);
    }
    // The blinking takes time as well, so the same three conditions are tested again; there is no
    // further wait between this test and the transaction.
    if (!_model.IsActive().Value() || _model.Id() != eventId || _model.LuckyDrawCost() != price)
        co_return;
    // The prize is reread from the list the tiles are built from, because a hero unlocked during
    // the blinking may have changed it since GetNextDraw.
    const ItemDto prize = _model.GetReplacedRewards()[index];
    // The board's own hero is marked as its own before it arrives: its arrival must not turn the tile into the
    // alternative prize.
    if (_catalog.GetItem(prize.Id).Item.ItemType == ItemType::Heroes)
        _model.SetCollectedHero();
    // The tile drawn is marked with its payment, so that no listener and no save sees the one without the other.
    const ItemList granted = _transactions.Process(
        TransactionData::LuckyDraw({*price}, {prize}).With([this, index] { _model.OnCollectedLuckyDraw(index); }));
    PresentPrize(granted);
    UpdateCollectedRewards();
    drawn.SetHighlighted(false);
    // The guard lives one frame longer, so the buttons come back only after the prize has been
    // presented.
    co_await NextFrame();
}

void LuckyDrawPanelPresenter::PresentPrize(const ItemList& granted) {
    if (granted.empty())
        return;
    // The first item granted decides how the whole prize is presented; kinds without a case below
    // open no panel.
    const Item& item = _catalog.GetItem(granted.front().Id).Item;
    switch (item.ItemType) {
    case ItemType::Equipment:
    case ItemType::Jewels:
    case ItemType::HeroShards: _rewardsReceived.Show(granted); break;
    case ItemType::Other:
        if (item.CustomItemType == CustomItemType::CommonEquipment ||
            item.CustomItemType == CustomItemType::RareEquipment ||
            item.CustomItemType == CustomItemType::EpicEquipment ||
            item.CustomItemType == CustomItemType::LegendaryEquipment)
            _rewardsReceived.Show(granted);
        break;
    case ItemType::Heroes: _heroUpgrade.Show(_heroes.GetHero(item.HeroId), HeroCelebration::Unlock); break;
    default: break;
    }
}

void LuckyDrawPanelPresenter::OnBeforeOpen() {
    UpdateDrawButton();
    UpdateCollectedRewards();
    // Reward targets of every type are pointed at the close button, and gems and coins at the
    // resource bar, until CloseAsync cancels this.
    if (ReactiveButton* close = View().CloseButton())
        _rewardTargets.OverrideTargets(EnumValues<RewardTargetType>(), close->GetNode());
    _rewardTargets.OverrideTargetsToBar(View().HudResources(), {CurrencyType::Gems, CurrencyType::Coins});
    for (LuckyDrawItemView* tile : View().Tiles())
        tile->SetHighlighted(false);
    _model.SetHasSeenLuckyDrawPanel();
}

Task<> LuckyDrawPanelPresenter::CloseAsync() {
    // The overrides point at nodes of this panel, so they are withdrawn before the base class
    // closes it.
    _rewardTargets.CancelOverrides();
    _backButton.SetActive(true);
    co_await PanelPresenter::CloseAsync();
}

void LuckyDrawInfoPanelView::SetDescription(const std::string& text) {
    _description->SetText(text);
}

// Shows the first hero among the replaced rewards and stops there. If the board holds none, the
// view keeps what it had.
void LuckyDrawInfoPanelPresenter::OnBeforeOpen() {
    const LuckyDrawEventData* event = _model.CurrentEvent();
    if (!event)
        return;
    for (const ItemDto& reward : _model.GetReplacedRewards()) {
        const Item& item = _catalog.GetItem(reward.Id).Item;
        if (item.ItemType != ItemType::Heroes)
            continue;
        const CharacterData& hero = _heroConfig.HeroesById.GetValue(item.HeroId);
        View().SetDescription(FormatText(ScriptLocalization::lucky_draw_info_description(),
                                         Colorize(hero.Name(), Color::FromRgb(0xffeb04))));
        LuckyDrawItemView& tile = View().HeroTile();
        tile.Setup(hero.HeroPortrait, hero.Name(), {}, true);
        tile.SetShowInfoButton(false);
        tile.SetCollected(_model.HasCollectedHeroFromLuckyDraw());
        tile.SetOffset(event->HeroSpriteOffset);
        return;
    }
}

} // namespace brackwold
