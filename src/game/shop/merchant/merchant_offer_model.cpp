/*
 * Ties an offer to the set of its catalogue id and each purchase to the period it began in.
 * InitiatePurchase notes the set's last reset date, and the hook in Setup compares that note with
 * the date in force when the purchase is recorded. The bought flag follows the persisted
 * collection and is not set by the purchase directly.
 */
#include "game/shop/merchant/merchant_offer_model.h"

#include "base/inject/container.h"
#include "game/shop/merchant/i_merchant_persistence.h"

#include <stdexcept>

namespace brackwold {

namespace {

// Called from the constructor's initialiser list, so an id without a set throws before an offer
// exists.
brackwold::MerchantOfferType RequireType(int id) {
    const auto type = MerchantOfferModel::TypeOfId(id);
    if (!type)
        throw std::logic_error(fmt::format(" {0} is not a valid MerchantOfferType", id));
    return *type;
}

} // namespace

MerchantOfferModel::MerchantOfferModel(const IapDefinitionData& definition, IMerchantPersistence& persistence)
    : GenericOfferModel(definition),
      _persistence(persistence),
      _type(RequireType(definition.Id())),
      _open(
          IapService, Disposer, [this](const std::string& storeId) { return storeId == Definition().StoreId(); },
          [this](const std::string& storeId) { return _persistence.TakeOpenPurchase(storeId); },
          [this](const std::string& storeId, DateOnly begun) { _persistence.KeepOpenPurchase(storeId, begun); }) {}

// The later ids are split between two sets: 177 is Daily, 179 is Monthly and 181 is Daily again.
// An id such as 110 belongs to none.
std::optional<MerchantOfferType> MerchantOfferModel::TypeOfId(int id) {
    if ((id >= 94 && id <= 98) || id == 176 || id == 177 || id == 181)
        return MerchantOfferType::Daily;
    if (id >= 99 && id <= 104)
        return MerchantOfferType::Weekly;
    if ((id >= 105 && id <= 109) || (id >= 178 && id <= 180))
        return MerchantOfferType::Monthly;
    return std::nullopt;
}

void MerchantOfferModel::Setup() {
    OnPurchaseRecorded()
        .Subscribe([this] {
            // One begun with no period kept, as in an older savegame, counts in the period it lands in.
            const std::optional<DateOnly> begun = _persistence.TakeOpenPurchase(Definition().StoreId());
            // A purchase begun under Monday's reset date and recorded after Tuesday's reset finds
            // two different dates. It goes to the ended period, and the offer is not entered as
            // bought in the new one.
            if (begun && *begun != _persistence.LastResetDate(_type))
                _persistence.AddPurchaseOfEndedPeriod();
            else
                _persistence.AddMerchantOfferBought(_type, Definition().Id());
        })
        .AddTo(Disposer);
    // The current count is reported at once, so an offer bought in an earlier session shows as
    // bought from the start.
    _persistence.MerchantOffersBought()
        .ObserveCountChanged(true)
        .Subscribe([this] { _isBought.Set(_persistence.MerchantOffersBought().Contains(Definition().Id())); })
        .AddTo(Disposer);
}

void MerchantOfferModel::InitiatePurchase() {
    // The period is noted before the purchase starts, so that the note is there however soon the
    // purchase is recorded.
    _open.Start(Definition().StoreId(), _persistence.LastResetDate(_type));
    GenericOfferModel::InitiatePurchase();
}

IGenericOfferModel& MerchantOfferFactory::Create(const IapDefinitionData& definition) {
    MerchantOfferModel& model = _container.Create<MerchantOfferModel>(definition, _persistence);
    model.SetupInternal();
    return model;
}

} // namespace brackwold
