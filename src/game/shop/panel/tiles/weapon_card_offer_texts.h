#pragma once

namespace brackwold {

class IIapPackageModel;
class WeaponCardOfferContentView;
class ItemCatalog;
enum class WeaponId;
struct HeroConfig;

/// Fills what the shop's tile and the offer popup both show of the forge's card offer: the headline, the weapon the
/// cards strengthen (or the jokers), the amount, and the hero who starts with the weapon or else the card.
void ShowWeaponCardOffer(WeaponCardOfferContentView& view, const IIapPackageModel& offer, WeaponId weapon, bool isJoker,
                         const ItemCatalog& items, const HeroConfig& heroes);

} // namespace brackwold
