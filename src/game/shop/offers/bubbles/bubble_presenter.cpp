/*
 * Decides which offers and events get a bubble on the main screen and refills the row when that
 * may have changed. Initialize collects the offers to watch and points their changes at one queued
 * refill; OnOfferChanged then drops the subscriptions of the last filling, gathers a fresh list of
 * details and lays it over the same views. The details point at the models' own reactive
 * properties, so countdowns and marks move on between refills without a new gathering.
 */
#include "game/shop/offers/bubbles/bubble_presenter.h"

#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/catalogue/iap_unlock_condition_data.h"
#include "game/shop/daily_rewards/i_shop_ad_rewards_bubble_presenter.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/road_header.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"
#include "game/shop/growth_fund/growth_fund_config.h"
#include "game/shop/growth_fund/growth_fund_panel.h"
#include "game/shop/growth_fund/i_growth_fund_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/new_years_boost/i_new_years_boost_model.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"
#include "game/shop/offers/bubbles/bubble_row.h"
#include "game/shop/offers/bubbles/i_bubble_helper.h"
#include "game/shop/offers/bubbles/i_more_bubbles_panel.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/widgets/offer_bubble_view.h"

#include <algorithm>

namespace brackwold {

namespace {

// A fund whose every step is paid leads to nothing more. Its bubble would keep a place that a running event needs,
// as the boost's goes once it is maxed out.
bool IsPaidOut(const IGrowthFundModel& fund, const GrowthFundConfig& config) {
    // The purchase is tested first, so an unbought fund never counts as paid out, whatever its
    // steps say. For a bought fund with an empty reward list all_of is true, and its bubble goes.
    return fund.IsPurchased().Value() && std::ranges::all_of(config.RewardData, [&fund](const auto& reward) {
               return fund.HasRewardBeenClaimed(reward);
           });
}

// The first condition on a chapter decides, even if more follow. An offer without one gives 0, so
// AddAreaPack ranks it behind a pack with a positive chapter.
int UnlockChapter(const IIapPackageModel& offer) {
    for (const IapUnlockConditionData& condition : offer.Definition().UnlockConditions())
        if (condition.Type() == IapUnlockType::ChapterUnlocked)
            return condition.Chapter();
    return 0;
}

} // namespace

void BubblePresenter::Initialize() {
    // Both lists are gathered only here, and they hold pointers to offers that the shop keeps. An
    // offer that the shop adds later would be neither watched nor shown. Only this first list asks
    // for a bubble and a time limit; the progression offers are taken by type alone.
    for (IGenericOfferModel* offer : _shop.AllGenericOffers())
        if (offer->HasBubble() && offer->IsTimeLimited())
            _timeLimitedOfferModels.push_back(offer);
    _progressionOffers = _shop.GenericOffersOfType(IapType::ProgressionOffer);
    // Changes within one frame make one refill, in the next.
    const auto queueRefill = [this] { _queuedRefill.Queue(); };
    for (IGenericOfferModel* offer : _timeLimitedOfferModels)
        offer->AvailableForPurchase().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    for (IGenericOfferModel* offer : _progressionOffers)
        offer->AvailableForPurchase().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    // The daily reward adds no details of its own, but whether its bubble shows changes the room
    // left for the others.
    _dailyRewards.CanCollect().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    _offerRoad.IsActive().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    _treasureRoad.IsActive().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    _offerList.IsActive().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    // Notified at each change of the trial's state, so that a claim turns the label into the countdown.
    _noAds.ShowNoAdsTrial().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    // The boost's bubble comes with its window and goes with it.
    _newYearsBoost.State().Changes().Subscribe(queueRefill).AddTo(_lifetime);
    // Claims are watched because the last one can make the fund paid out, which takes its bubble
    // away.
    _growthFund.GrowthFundChapterRewardsClaimed().ObserveCountChanged().Subscribe(queueRefill).AddTo(_lifetime);
    // The first filling is direct, as the subscriptions above only queue one when something
    // changes.
    OnOfferChanged();
}

void BubblePresenter::OnOfferChanged() {
    // Has to come first. The old subscriptions write into the same views, so a countdown left
    // alive would overwrite the label of the bubble that now has its place, and an old click
    // handler would run beside the new one.
    _transientDisposer.Clear();
    const std::vector<BubbleDetails> details = GatherBubbleDetails();
    // The day's free reward takes a place only when its bubble shows: a place kept for a hidden bubble would hide a
    // running event's. What does not fit waits behind the last bubble.
    const std::size_t room = _bubbleViews.size() - (_dailyRewardBubble.IsShown() && !_bubbleViews.empty() ? 1 : 0);
    // With five views and the free reward showing, the room is 4. The test for an empty row keeps
    // 0 - 1 from wrapping round to a huge unsigned number.
    const std::vector<BubbleView*> filled =
        FillBubbleRow(details, _bubbleViews, room, _helper, _moreBubbles, _transientDisposer);
    // Views and details are paired by index, so FillBubbleRow must return the views in the order
    // of the details. The loop ends with the filled views because there can be fewer of them than
    // details.
    for (std::size_t index = 0; index < filled.size(); ++index)
        if (details[index].OnBubbleActivated)
            details[index].OnBubbleActivated(*filled[index]);
}

std::vector<BubbleDetails> BubblePresenter::GatherBubbleDetails() {
    std::vector<BubbleDetails> details;
    // The order of these calls is the order of the row, and so also the priority: when room runs
    // short, what is added last is the first to lose its place. A new kind of bubble has to be put
    // in with that in mind.
    AddNoAdsTrial(details);
    AddChapterTracks(details);
    AddOfferEvents(details);
    AddTimedOffers(details);
    AddAreaPack(details);
    return details;
}

void BubblePresenter::AddChapterTracks(std::vector<BubbleDetails>& details) {
    const NewYearsBoostState boost = _newYearsBoost.State().Value();
    // Inactive and MaxedOut show nothing. In the two running states a purchase keeps the bubble
    // even outside the chapter range, so a buyer can still open the track from here; without a
    // purchase the range decides.
    if ((boost == NewYearsBoostState::GameModeNormal || boost == NewYearsBoostState::GameModeHard) &&
        (_newYearsBoost.IsPurchased().Value() || _newYearsBoost.IsInChapterRange().Value()))
        details.push_back({.Description = Translate("new_years_boost_bubble"),
                           .BubbleIcon = _newYearsBoostConfig.Bubble,
                           .BubbleClick =
                               [this] {
                                   _newYearsBoost.VisitBubbleNotification();
                                   _panels.Open<NewYearsBoostPanelView>();
                               },
                           .ShowNotification = &_newYearsBoost.HasNotification()});
    // All three tests must hold. With an unlock chapter of 20, a highest normal chapter of 20
    // passes and 19 does not; progress in hard mode does not count. A purchase again stands in for
    // the range, until the last step is paid.
    if (_progress.GetHighestUnlockedChapter(GameMode::Normal) >= _unlocks.GrowthFundUnlockChapter &&
        (_growthFund.IsPurchased().Value() || _growthFund.IsInChapterRange().Value()) &&
        !IsPaidOut(_growthFund, _growthFundConfig))
        details.push_back({.Description = Translate("growth_fund_bubble"),
                           .BubbleIcon = _growthFundConfig.Bubble,
                           .BubbleClick =
                               [this] {
                                   _growthFund.VisitBubbleNotification();
                                   _panels.Open<GrowthFundPanelView>();
                               },
                           .ShowNotification = &_growthFund.HasNotification()});
}

void BubblePresenter::AddOfferEvents(std::vector<BubbleDetails>& details) {
    // The event is tested as well as the flag because the details dereference it. The list has no
    // free indicator, so that pointer stays null and the helper hides the mark.
    if (_offerList.IsActive().Value() && _offerList.CurrentEvent())
        details.push_back({.SecondsLeft = &_offerList.SecondsLeft(),
                           .Name = Translate("offer_list_title"),
                           .OfferRoad = true,
                           .BubbleIcon = _offerList.CurrentEvent()->List.Bubble,
                           .BubbleClick =
                               [this] {
                                   _offerList.VisitBubbleNotification();
                                   _offerListPanel.ShowPanel();
                               },
                           .ShowNotification = &_offerList.ShowNotification()});
    // The free indicator is followed live through its property, so claiming the free tiers can
    // clear it without a refill.
    if (_treasureRoad.IsActive().Value() && _treasureRoad.CurrentEvent())
        details.push_back({.SecondsLeft = &_treasureRoad.SecondsLeft(),
                           .Name = RoadHeader(_treasureRoad.CurrentEvent()->Visuals.HeaderLocaKey),
                           .OfferRoad = true,
                           .BubbleIcon = _treasureRoad.CurrentEvent()->Visuals.BubbleIcon,
                           .BubbleClick =
                               [this] {
                                   _treasureRoad.VisitBubbleNotification();
                                   _treasureRoadPanel.ShowPanel();
                               },
                           .ShowNotification = &_treasureRoad.ShowNotification(),
                           .ShowFreeIndicator = &_treasureRoad.HasFreeTiersClaimable()});
    if (_offerRoad.IsActive().Value() && _offerRoad.CurrentEvent())
        details.push_back({.SecondsLeft = &_offerRoad.SecondsLeft(),
                           .Name = RoadHeader(_offerRoad.CurrentEvent()->Visuals.HeaderLocaKey),
                           .OfferRoad = true,
                           .BubbleIcon = _offerRoad.CurrentEvent()->Visuals.Icon,
                           .BubbleClick =
                               [this] {
                                   _offerRoad.VisitBubbleNotification();
                                   _offerRoadPanel.ShowPanel();
                               },
                           .ShowNotification = &_offerRoad.ShowNotification(),
                           .ShowFreeIndicator = &_offerRoad.HasFreeTiersClaimable()});
}

// The timed bundles on sale, the higher priority first, and of equals the one that ends sooner.
void BubblePresenter::AddTimedOffers(std::vector<BubbleDetails>& details) {
    // A separate list of pointers, so that sorting leaves _timeLimitedOfferModels in the shop's
    // order.
    std::vector<IGenericOfferModel*> timed;
    std::ranges::copy_if(_timeLimitedOfferModels, std::back_inserter(timed),
                         [](const IGenericOfferModel* offer) { return offer->AvailableForPurchase().Value(); });
    // Offers of priority 5 with 100 seconds, 5 with 40 and 9 with 900 come out as 9, then 5 with
    // 40, then 5 with 100. The sort is stable, so offers equal in both keep the shop's order and
    // do not swap places from one refill to the next.
    std::ranges::stable_sort(timed, [](const IGenericOfferModel* a, const IGenericOfferModel* b) {
        if (a->Definition().Priority() != b->Definition().Priority())
            return a->Definition().Priority() > b->Definition().Priority();
        return a->SecondsLeft().Value() < b->SecondsLeft().Value();
    });
    for (IGenericOfferModel* offer : timed) {
        // The initialisers below must follow the field order of BubbleDetails, as C++20 requires.
        // The click handler captures the pointer by value, since the loop variable is gone when
        // the tap comes. ShowNotification already gives a pointer here, hence no address is taken.
        const IIapDefinitionData& definition = offer->Definition();
        details.push_back({.SecondsLeft = &offer->SecondsLeft(),
                           .Name = definition.LocalizedName(),
                           .BubbleIcon = definition.BubbleIcon(),
                           .ShowPercentageOff = definition.ShowPercentageOff(),
                           .OfferValue = definition.OfferValue(),
                           .BubbleClick = [this, offer] { OnOfferTap(*offer); },
                           .ShowNotification = offer->ShowNotification()});
    }
}

// Among the area packs on sale, the one of the furthest area; the first of equals.
void BubblePresenter::AddAreaPack(std::vector<BubbleDetails>& details) {
    IGenericOfferModel* areaPack = nullptr;
    // Only a strictly greater chapter replaces the choice: packs of chapters 30, 50 and 50 leave
    // the second. The null test stands before the comparison, which would otherwise dereference no
    // pack at the first candidate.
    for (IGenericOfferModel* offer : _progressionOffers)
        if (offer->AvailableForPurchase().Value() && (!areaPack || UnlockChapter(*offer) > UnlockChapter(*areaPack)))
            areaPack = offer;
    if (areaPack)
        details.push_back({.Description = Translate("area_pack"),
                           .BubbleIcon = areaPack->Definition().BubbleIcon(),
                           .OfferValue = areaPack->Definition().OfferValue(),
                           .BubbleClick = [this, areaPack] { OnOfferTap(*areaPack); },
                           .ShowNotification = areaPack->ShowNotification()});
}

// First of all while it waits in the inbox, which the bubble opens, and while it runs, when the bubble leads to the
// purchase that keeps ads off for good.
void BubblePresenter::AddNoAdsTrial(std::vector<BubbleDetails>& details) {
    if (!_noAds.ShowNoAdsTrial().Value())
        return;
    // Without a catalogue entry the bubble still appears, with an empty icon.
    const ItemData* trial = _items.TryGetCustomItem(CustomItemType::NoAdsTrial);
    const SpriteRef icon = trial ? trial->Icon : SpriteRef();
    const NoAdsTrialState state = _noAds.TrialState().Value();
    // In the inbox the trial has a fixed label, and once running a countdown, so the change of
    // state needs a refill and not just a new text. Any other state adds nothing, even while the
    // trial is to be shown.
    if (state == NoAdsTrialState::AddedToInbox)
        details.push_back({.Description = Translate("no_ads_trial"), .BubbleIcon = icon, .BubbleClick = [this] {
                               _panels.Open<InboxPanelView>();
                           }});
    else if (state == NoAdsTrialState::Running)
        details.push_back({.SecondsLeft = &_noAds.NoAdsTrialSecondsLeft(), .BubbleIcon = icon, .BubbleClick = [this] {
                               _offerPopup.ShowNoAdsOfferPopup();
                           }});
}

void BubblePresenter::OnOfferTap(IGenericOfferModel& offer) {
    offer.Visit();
    // An offer without a details popup leads to the shop's special category as a whole, not to the
    // offer itself. Timed bundles and area packs both come through here.
    if (offer.Definition().HasDetailsPopup())
        _details.OpenForOffer(offer, OfferPopupOpenBehaviour::Default);
    else
        _shopPanel.Show(ShopCategoryType::Special);
}

} // namespace brackwold
