#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

class IGenericOfferModel;
class IIapPackageModel;
struct TalentData;

/// One of the talents' two kinds of offer: the one that the talents panel shows now, if any.
class ITalentOfferModel {
public:
    virtual ~ITalentOfferModel() = default;
    virtual const ReactiveProperty<bool>& IsOfferOn() const = 0;
    virtual const ReactiveProperty<IGenericOfferModel*>& CurrentOffer() const = 0;
};

/// The talent offer of the day, which grants levels of a few talents.
class ITalentSelectionOfferModel : public ITalentOfferModel {
public:
    /// In the order of the offer's entry.
    virtual OrderedDictionary<const TalentData*, int> GetOfferTalents(const IIapPackageModel& offer) const = 0;
};

/// The offer of talent rolls, which rests for some days once bought.
class ITalentsRerollOfferModel : public ITalentOfferModel {};

/// Hands one of the two offers to the talents panel, once a day.
class ITalentOfferPopupModel {
public:
    virtual ~ITalentOfferPopupModel() = default;
    /// Null when there is nothing to pop today.
    virtual IGenericOfferModel* TryPopOffer() = 0;
    /// A new player's first runs held back today's pop: it waits for a later opening of the panel, across launches,
    /// and keeps no other panel waiting; it is dropped once the day's offer has ended.
    virtual void HoldOffer() = 0;
    /// The player opened this offer from its bubble: a pop of it that was held back has been seen, and is done for the
    /// day.
    virtual void OpenedByHand(const IGenericOfferModel& offer) = 0;
};

} // namespace brackwold
