#pragma once

#include "base/inject/inject.h"
#include "game/economy/currency_type.h"

#include <cstdint>
#include <optional>

namespace brackwold {

class IGenericMessageService;
class IIgpModel;
class IProgressPersistence;
class IToasterMessageModel;
class ItemCatalog;
class ShopIgpPackageView;
struct FeatureUnlockConfig;

/// What one kind of package tile shows of its model.
struct IgpTileKind {
    /// What the package grants, and so what the title and the question name.
    std::optional<CurrencyType> Currency;
    /// Orbs count in whole numbers, scrolls as a plain number.
    bool TitleAsCoins = true;
    /// The tile shows once the normal chapters reach this feature's unlock chapter; none is always shown.
    int FeatureUnlockConfig::* UnlockChapter = nullptr;
    /// The coin tile toasts through the message service, the others through the toaster.
    bool ToastsThroughMessages = false;
};

/// One tile of a package for the game's own currency. It shows what the package gives and costs, greys the price the
/// player cannot pay, asks before it buys, and toasts what is short on a tap it cannot serve. Its feature's chapter
/// gate holds from the start.
class ShopIgpPackagePresenter {
public:
    ShopIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IgpTileKind kind, IDisposer& disposer);

private:
    /// The currency of the first payout, for the scrolls whose kind changes with the day.
    CurrencyType PayoutCurrency() const;
    void ShowPayout();
    void Confirm();

    IGenericMessageService& _messages = Inject();
    IToasterMessageModel& _toaster = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const ItemCatalog& _catalog = Inject();
    IIgpModel& _model;
    ShopIgpPackageView& _view;
    IgpTileKind _kind;
    std::int64_t _payoutAmount = 0;
};

/// Each kind is a presenter of its own to the factory, as the tile factory makes one of each by name.
class ShopCoinIgpPackagePresenter final : public ShopIgpPackagePresenter {
public:
    ShopCoinIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer);
};

class ShopOrbIgpPackagePresenter final : public ShopIgpPackagePresenter {
public:
    ShopOrbIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer);
};

class ShopScrollsIgpPackagePresenter final : public ShopIgpPackagePresenter {
public:
    ShopScrollsIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer);
};

class ShopDustIgpPackagePresenter final : public ShopIgpPackagePresenter {
public:
    ShopDustIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer);
};

using IShopCoinIgpPackagePresenterFactory =
    IFactory<ShopCoinIgpPackagePresenter&, IIgpModel&, ShopIgpPackageView&, IDisposer&>;
using IShopOrbIgpPackagePresenterFactory =
    IFactory<ShopOrbIgpPackagePresenter&, IIgpModel&, ShopIgpPackageView&, IDisposer&>;
using IShopScrollsIgpPackagePresenterFactory =
    IFactory<ShopScrollsIgpPackagePresenter&, IIgpModel&, ShopIgpPackageView&, IDisposer&>;
using IShopDustIgpPackagePresenterFactory =
    IFactory<ShopDustIgpPackagePresenter&, IIgpModel&, ShopIgpPackageView&, IDisposer&>;

} // namespace brackwold
