/*
 * Three models that decide which talent offers are shown and when one pops up by itself. The first
 * two listen to the server time, the talents' total level and the availability of their offers,
 * and run Select again on a change to publish a current offer and a flag. The popup model reads
 * both current offers, prefers the talent offer, and keeps the server day of the last pop in the
 * persistence, so that a day is spent once. Initialize must collect the offers before it
 * subscribes, as the subscriptions are built from those lists.
 */
#include "game/meta/talents/offers/talent_offer_models.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"
#include "game/shop/packages/i_generic_offer_model.h"

#include <algorithm>

namespace brackwold {

namespace {

// Merges one change stream per offer into a single signal. It carries no value, so the subscriber
// has to read the offers again.
Observable<Unit> AnyAvailabilityChange(const std::vector<IGenericOfferModel*>& offers) {
    std::vector<Observable<Unit>> changes;
    changes.reserve(offers.size());
    for (IGenericOfferModel* offer : offers)
        changes.push_back(offer->AvailableForPurchase().Changes().AsUnit());
    return Merge(changes);
}

} // namespace

void TalentSelectionOfferModel::Initialize() {
    _offers = _shop->GenericOffersOfType(IapType::TalentOffer);
    for (IGenericOfferModel* offer : _shop->AllGenericOffers()) {
        if (offer->Definition().Id() == StarterPackageId) {
            _starterPackage = offer;
            break;
        }
    }
    // Select uses the starter offer without a null check, so a catalogue that lacks it has to fail
    // here.
    if (!_starterPackage)
        throw std::out_of_range(fmt::format("The catalogue lacks the starter talent offer {}", StarterPackageId));
    _persistence.TalentOfferClaimed().Subscribe([this](int offerId) { Award(offerId); }).AddTo(_disposer);
    // The total level is among the triggers because a level gained in another way can max a talent
    // and so make an offer invalid.
    Merge(_serverTime.LastReceivedTime().AsUnit(), _persistence.TalentOfferClaimed().AsUnit(),
          _talents.Level().AsUnit(), AnyAvailabilityChange(_offers))
        .Subscribe([this] { Select(); })
        .AddTo(_disposer);
}

// The keys point into the configuration, which owns the talents; the map must not outlive it.
OrderedDictionary<const TalentData*, int>
TalentSelectionOfferModel::GetOfferTalents(const IIapPackageModel& offer) const {
    OrderedDictionary<const TalentData*, int> talents;
    for (const TalentOfferData& entry : _config.TalentsOfferConfig.TalentsForOffer(offer.Definition().Id()))
        talents.Add(&_config.GetTalent(entry.Talent), entry.Levels);
    return talents;
}

bool TalentSelectionOfferModel::AreTalentsValid(const IIapPackageModel& offer) const {
    const std::vector<TalentOfferData>& talents = _config.TalentsOfferConfig.TalentsForOffer(offer.Definition().Id());
    const auto maxed = std::ranges::count_if(talents, [this](const TalentOfferData& entry) {
        return _persistence.IsMaxed(_config.GetTalent(entry.Talent));
    });
    // With 4 talents the limit is 2: one maxed talent leaves the offer valid, two rule it out.
    return maxed < static_cast<std::ptrdiff_t>(talents.size() / 2);
}

void TalentSelectionOfferModel::Select() {
    IGenericOfferModel* current = nullptr;
    if (_starterPackage->AvailableForPurchase().Value() &&
        _talents.Level().Value() < _config.LevelToIncludeAllTalentsOffersInRotation &&
        AreTalentsValid(*_starterPackage)) {
        current = _starterPackage;
    } else {
        // Filtered before the day picks, so the index counts valid offers only. On day 17 with 5
        // of them, 17 % 5 = 2 takes the third. The day can pick another offer as soon as the
        // number available changes, even within one day. An empty list is kept away from the
        // division and leaves no offer.
        std::vector<IGenericOfferModel*> available;
        for (IGenericOfferModel* offer : _offers) {
            if (offer->AvailableForPurchase().Value() && AreTalentsValid(*offer))
                available.push_back(offer);
        }
        // The day of the month in the server time's own offset.
        const int day = _serverTime.LastReceivedTime().Value().Day();
        if (!available.empty())
            current = available[static_cast<std::size_t>(day) % available.size()];
    }
    // The offer is set before the flag, so a listener to the flag already finds the matching
    // offer.
    _currentOffer.Set(current);
    _isOfferOn.Set(current && AreTalentsValid(*current));
}

// Grants the levels of a claimed offer. An id outside the talent offers throws before a level is
// given.
void TalentSelectionOfferModel::Award(int offerId) {
    const auto offer = std::ranges::find_if(
        _offers, [offerId](const IGenericOfferModel* each) { return each->Definition().Id() == offerId; });
    if (offer == _offers.end())
        throw std::out_of_range(fmt::format("{} is no talent offer", offerId));
    const OrderedDictionary<const TalentData*, int> talents = GetOfferTalents(**offer);
    for (const auto& [talent, levels] : talents) {
        // The limit is checked again before each level: a talent at 4 of 5 takes one level from an
        // entry of three.
        for (int level = 0; level < levels && !_persistence.IsMaxed(*talent); ++level)
            _talents.LevelUp(*talent);
    }
    // The player is told what the offer names, though a talent near its top took fewer levels.
    _chests.DisplayTalentOfferRewards(talents);
}

void TalentsRerollOfferModel::Initialize() {
    _reRollOffers = _shop->GenericOffersOfType(IapType::TalentReRollOffer);
    // The day of a purchase is kept with its grant, whichever offer is current when the store delivers it.
    for (IGenericOfferModel* offer : _reRollOffers)
        offer->OnPurchaseRecorded()
            .Subscribe([this, offer] {
                // The date is written before Select runs, because the cooldown check reads it.
                _persistence.SetOfferLastBought(offer->Definition().Id(), Today());
                Select();
            })
            .AddTo(_disposer);
    // An offer that goes on sale is taken up at once, not at the next server time.
    Merge(_serverTime.LastReceivedTime().AsUnit(), _talents.Level().AsUnit(), AnyAvailabilityChange(_reRollOffers))
        .Subscribe([this] { Select(); })
        .AddTo(_disposer);
}

// The day in the clock's local time, unlike ServerDay below, which keeps the server time's own
// offset. Purchase dates and cooldowns both use this one, so they compare like with like.
DateOnly TalentsRerollOfferModel::Today() const {
    return DateOnly::FromDateTimeOffset(_clock.ToLocal(_serverTime.LastReceivedTime().Value()));
}

bool TalentsRerollOfferModel::IsOffCooldown(const IIapPackageModel& offer) const {
    const int id = offer.Definition().Id();
    const auto refresh = std::ranges::find_if(_config.RerollOffersRefreshInDays,
                                              [id](const RerollOfferRefresh& entry) { return entry.OfferId == id; });
    // Each re-roll offer that is on sale needs a refresh entry, or choosing an offer throws.
    if (refresh == _config.RerollOffersRefreshInDays.end())
        throw std::out_of_range(fmt::format("No refresh days are set for the re-roll offer {}", id));
    const DateOnly last = _persistence.OfferLastBought(id);
    // MinValue stands for an offer not bought yet. The comparison is strict: bought on the 10th
    // with 3 days of rest, the offer is back on the 14th, not the 13th.
    return last == DateOnly::MinValue() || last.AddDays(refresh->Days) < Today();
}

void TalentsRerollOfferModel::Select() {
    if (_talents.IsMaxLevel()) {
        _currentOffer.Set(nullptr);
    } else {
        IGenericOfferModel* best = nullptr;
        for (IGenericOfferModel* offer : _reRollOffers) {
            // The lowest priority number wins, and on a tie the earlier offer stays, since only a
            // strictly lower one replaces it.
            if (offer->AvailableForPurchase().Value() && IsOffCooldown(*offer) &&
                (!best || offer->Priority() < best->Priority()))
                best = offer;
        }
        // With none on sale the last one stays, so that a bought offer is still shown.
        if (best)
            _currentOffer.Set(best);
    }
    _isOfferOn.Set(_currentOffer.Value() != nullptr);
}

DateOnly TalentOfferPopupModel::ServerDay() const {
    return DateOnly::FromDateTimeOffset(_serverTime.LastReceivedTime().Value());
}

void TalentOfferPopupModel::Initialize() {
    Merge(_serverTime.LastReceivedTime().AsUnit(), _persistence.LastOfferPopUpDate().AsUnit(),
          _talentOffer.CurrentOffer().AsUnit(), _rerollOffer.CurrentOffer().AsUnit())
        .Subscribe([this] { ReleaseEndedHold(); })
        .AddTo(_disposer);
}

IGenericOfferModel* TalentOfferPopupModel::OfferToPop() const {
    // A server day equal to or earlier than the stored one pops nothing, so a date that moves back
    // does not earn a second pop.
    if (!(ServerDay() > _persistence.LastOfferPopUpDate().Value()))
        return nullptr;
    IGenericOfferModel* offer = _talentOffer.CurrentOffer().Value();
    return offer ? offer : _rerollOffer.CurrentOffer().Value();
}

IGenericOfferModel* TalentOfferPopupModel::TryPopOffer() {
    IGenericOfferModel* offer = OfferToPop();
    // The day is spent only when there is an offer to return. A call that finds none leaves the
    // day open for an offer that appears later.
    if (offer)
        _persistence.LastOfferPopUpDate().Set(ServerDay());
    ReleaseEndedHold();
    return offer;
}

void TalentOfferPopupModel::HoldOffer() {
    // Held for the server's day, by which the offer's day is judged: the device's clock may be off by a day.
    if (OfferToPop())
        _unasked.Hold(HeldAs, ServerDay().ToString());
    // Also reached with nothing to pop, when a hold left from before has to go.
    ReleaseEndedHold();
}

void TalentOfferPopupModel::OpenedByHand(const IGenericOfferModel& offer) {
    // Its hold ends as the day's pop is made.
    if (_unasked.IsHeld(HeldAs) && OfferToPop() == &offer)
        _persistence.LastOfferPopUpDate().Set(ServerDay());
}

void TalentOfferPopupModel::ReleaseEndedHold() {
    // It contends for no launch's turn: it pops only as the player opens the talents panel.
    const std::optional<std::string> heldFor = _unasked.HeldFor(HeldAs);
    // A hold for the 5th is dropped on the 6th, even if there is an offer to pop that day.
    if (heldFor && (!OfferToPop() || *heldFor != ServerDay().ToString()))
        _unasked.Release(HeldAs);
}

} // namespace brackwold
