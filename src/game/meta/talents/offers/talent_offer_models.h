#pragma once

#include "base/inject/inject.h"
#include "base/time/date_only.h"
#include "game/meta/talents/offers/i_talent_offer_model.h"

#include <string_view>
#include <vector>

namespace brackwold {

class IChestRewardTrigger;
class IClock;
class IServerTimeProvider;
class IShopModel;
class ITalentsModel;
class IUnaskedPanels;
class TalentsPersistence;
struct TalentConfig;

/// Chooses the talent offer of the day: the starter offer while the talents are young, else one of the offers on sale
/// by the day of the month. An offer counts only while fewer than half of its talents are maxed.
class TalentSelectionOfferModel final : public ITalentSelectionOfferModel, public IInitializable {
public:
    static constexpr int StarterPackageId = 147;

    void Initialize() override;

    const ReactiveProperty<bool>& IsOfferOn() const override { return _isOfferOn; }
    const ReactiveProperty<IGenericOfferModel*>& CurrentOffer() const override { return _currentOffer; }
    OrderedDictionary<const TalentData*, int> GetOfferTalents(const IIapPackageModel& offer) const override;

private:
    bool AreTalentsValid(const IIapPackageModel& offer) const;
    void Select();
    void Award(int offerId);

    IDisposer& _disposer = Inject();
    Lazy<IShopModel> _shop;
    ITalentsModel& _talents = Inject();
    TalentsPersistence& _persistence = Inject();
    IServerTimeProvider& _serverTime = Inject();
    const TalentConfig& _config = Inject();
    IChestRewardTrigger& _chests = Inject();
    std::vector<IGenericOfferModel*> _offers;
    IGenericOfferModel* _starterPackage = nullptr;
    ReactiveProperty<IGenericOfferModel*> _currentOffer{nullptr};
    ReactiveProperty<bool> _isOfferOn;
};

/// Chooses the offer of talent rolls: the one of lowest priority that is on sale and has rested long enough.
class TalentsRerollOfferModel final : public ITalentsRerollOfferModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<bool>& IsOfferOn() const override { return _isOfferOn; }
    const ReactiveProperty<IGenericOfferModel*>& CurrentOffer() const override { return _currentOffer; }

private:
    DateOnly Today() const;
    bool IsOffCooldown(const IIapPackageModel& offer) const;
    void Select();

    IDisposer& _disposer = Inject();
    Lazy<IShopModel> _shop;
    ITalentsModel& _talents = Inject();
    TalentsPersistence& _persistence = Inject();
    IServerTimeProvider& _serverTime = Inject();
    const IClock& _clock = Inject();
    const TalentConfig& _config = Inject();
    std::vector<IGenericOfferModel*> _reRollOffers;
    ReactiveProperty<IGenericOfferModel*> _currentOffer{nullptr};
    ReactiveProperty<bool> _isOfferOn;
};

/// The talents panel pops the talent offer, or else the re-roll offer, the first time it opens on a server day. A pop
/// that a new player's first runs held back waits for a later opening while the day's offer lasts.
class TalentOfferPopupModel final : public ITalentOfferPopupModel, public IInitializable {
public:
    void Initialize() override;
    IGenericOfferModel* TryPopOffer() override;
    void HoldOffer() override;
    void OpenedByHand(const IGenericOfferModel& offer) override;

    /// The name under which the pace of unasked panels holds the pop.
    static constexpr std::string_view HeldAs = "TalentOffer";

private:
    DateOnly ServerDay() const;
    IGenericOfferModel* OfferToPop() const;
    /// A held pop waits while its day lasts and there is an offer to pop, and is dropped after.
    void ReleaseEndedHold();

    ITalentSelectionOfferModel& _talentOffer = Inject();
    ITalentsRerollOfferModel& _rerollOffer = Inject();
    TalentsPersistence& _persistence = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IUnaskedPanels& _unasked = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
