#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "base/records/record.h"
#include "game/meta/progress/i_chapter_skip_listener.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwold {

class IDisposer;
class IGameEventsModel;
class IProgressPersistence;
class IRandom;
class IShopModel;
class IUnaskedPanels;
struct SavegameMetadata;

/// The offer whose unlock popup waits, by its store id; empty for none.
struct OfferPopupSavegame {
    static constexpr const char* SectionKey = "OfferPopup";

    std::string UnlockedOffer;

    RECORD(OfferPopupSavegame, UnlockedOffer);
};

/// The cadence of the recurring offer popup and the one-time popup of a just unlocked offer. The count of runs starts
/// again with the savegame scope; an unlock popup waits in the savegame, across launches, until it has been shown or
/// its offer is no longer on sale, as the pace of unasked panels may hold it back for long.
class OfferPopupPanelModel final : public IOfferPopupPanelModel, public IChapterSkipListener, public IInitializable {
public:
    void Initialize() override;
    IIapPackageModel* GetOfferToShow(bool& justUnlocked) override;
    bool GetShouldShowPopup() const override;
    void ShowNoAdsOfferPopup() override;
    Observable<IIapPackageModel*> OnShowOffer() const override { return _showOfferSubject; }
    void ShowPopupForIapStoreId(const std::string& iapStoreId) override;
    /// An offer unlocked by skipping ahead is not announced: a player who played there met its popup long ago.
    void OnChaptersSkipped(GameMode /*mode*/, int /*chapter*/) override { SetUnlockedOffer(nullptr); }
    IIapPackageModel* PendingUnlockedOffer() const override;
    void UnlockedOfferShown() override { SetUnlockedOffer(nullptr); }
    void OpenedByHand(const IIapPackageModel& offer) override;

    /// The name under which the pace of unasked panels holds the unlock popup.
    static constexpr std::string_view HeldAs = "UnlockedOffer";

    /// By spend group: every N-th app start before the first run, and every M-th run after.
    static std::pair<int, int> GroupSettings(IapUserGroupType group);

private:
    void SetUnlockedOffer(IIapPackageModel* offer);

    IShopModel& _shop = Inject();
    IUnaskedPanels& _unasked = Inject();
    OfferPopupSavegame& _savegame = Inject();
    IGameEventsModel& _events = Inject();
    const IUserIapGroupInfoProvider& _groups = Inject();
    const SavegameMetadata& _metadata = Inject();
    IProgressPersistence& _progress = Inject();
    IRandom& _random = Inject();
    IDisposer& _disposer = Inject();
    std::vector<IIapPackageModel*> _recurringOffers;
    Subject<IIapPackageModel*> _showOfferSubject;
    IIapPackageModel* _unlockedOffer = nullptr;
    int _runsStarted = 0;
};

} // namespace brackwold
