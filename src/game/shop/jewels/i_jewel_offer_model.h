#pragma once

#include "game/shop/packages/i_generic_offer_model.h"

namespace brackwold {

/// A jewel set offer of the shop, which its tile and the offer popup show with the jewels it grants.
class IJewelOfferModel : public virtual IGenericOfferModel {};

} // namespace brackwold
