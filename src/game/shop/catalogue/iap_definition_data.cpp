/*
 * Works out what an entry derives from its authored fields: texts from terms, the bubble from flag
 * or kind, the store id from the platform. StoreId() stays empty until ResolveStoreId has run.
 */
#include "game/shop/catalogue/iap_definition_data.h"

#include "base/text/strings.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/localisation/script_localization.h"

namespace brackwold {

bool IapDefinitionData::HasBubble() const {
    using enum IapType;
    return _hasBubble || _iapType == BossBrawlOffer || _iapType == TalentReRollOffer || _iapType == RunicPortalOffer;
}

std::string IapDefinitionData::LocalizedName() const {
    return Translate(_nameTerm);
}

std::string IapDefinitionData::LocalizedDescription() const {
    return _offerDescriptionTerm.empty() ? std::string() : Translate(_offerDescriptionTerm);
}

void IapDefinitionData::Sanitize() {
    _iosStoreId = std::string(Trim(_iosStoreId));
    _androidStoreId = std::string(Trim(_androidStoreId));
}

void IapDefinitionData::SanitizePayout(int guildOfferTeamBonusId) {
    for (ItemDto& payout : _payouts) {
        if (payout.Id == guildOfferTeamBonusId) {
            // In the entry with id 42 an amount of 1 becomes 42; just the first matching payout
            // changes.
            payout.Amount = _id;
            return;
        }
    }
}

void IapDefinitionData::ResolveStoreId(PlatformType platform) {
    // Trimming comes first, so that an id of nothing but blanks counts as empty in the fallback
    // below.
    Sanitize();
    switch (platform) {
    case PlatformType::Android: _storeId = _androidStoreId; break;
    case PlatformType::Ios: _storeId = _iosStoreId; break;
    default: _storeId = _androidStoreId.empty() ? _iosStoreId : _androidStoreId; break;
    }
}

} // namespace brackwold
