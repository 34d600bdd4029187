/*
 * Walks the jewel offers through their order: closed at first, then the starter, then two sets
 * that alternate by day. Each stage compares the rotation's current offer with the enabled flags
 * of the shop's packages, so the two must agree.
 */
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/jewels/i_jewel_offer_rotation_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class JewelOffersTest : public GameTest {
protected:
    // Index throws for an unknown id, so a wrong id ends the test instead of reading outside the
    // list.
    IIapPackageModel& Offer(int id) const { return *Resolve<IShopModel>().IapsByStoreId().Values()[Index(id)]; }
    int Index(int id) const {
        const auto models = Resolve<IShopModel>().IapsByStoreId().Values();
        for (std::size_t index = 0; index < models.size(); ++index)
            if (models[index]->Definition().Id() == id)
                return static_cast<int>(index);
        throw std::out_of_range("no such offer");
    }
    // 0 means that no offer is current, which matches none of the ids compared here.
    int Current() const {
        const IGenericOfferModel* offer = Resolve<IJewelOfferRotationModel>().CurrentOffer().Value();
        return offer ? offer->Definition().Id() : 0;
    }
};

TEST_F(JewelOffersTest, TheStarterComesFirstAndThenOneSetADay) {
    Play("chapter 1 \n wait 1");
    EXPECT_FALSE(Offer(170).Enabled().Value()) << "jewels are not open yet";
    Play("chapter 14 \n restart \n wait 1");
    EXPECT_EQ(Current(), 170);
    EXPECT_TRUE(Offer(170).Enabled().Value());
    EXPECT_FALSE(Offer(171).Enabled().Value());
    EXPECT_FALSE(Offer(172).Enabled().Value());

    Play("buy brackwold.jewels.starter \n tap payButton \n wait 2");
    const int today = Current();
    // Either set may follow the starter, so the test takes the one it finds and expects the other
    // next: 171 today means 172 tomorrow.
    ASSERT_TRUE(today == 171 || today == 172) << today;
    const int tomorrow = today == 171 ? 172 : 171;
    EXPECT_TRUE(Offer(today).Enabled().Value());
    EXPECT_FALSE(Offer(tomorrow).Enabled().Value());

    // The two sets take turns, one each day.
    Play("restart +1d \n wait 1");
    EXPECT_EQ(Current(), tomorrow);
    EXPECT_TRUE(Offer(tomorrow).Enabled().Value());
    EXPECT_FALSE(Offer(today).Enabled().Value());
}

} // namespace
} // namespace brackwold
