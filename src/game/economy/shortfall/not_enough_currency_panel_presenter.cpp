/*
 * Drives the panel that appears when a payment falls short. A request from the model is first
 * turned into the missing items, an optional gem price and a shop callback, which are kept in
 * fields until the next accepted request. Opening the panel then chooses the buttons and fills the
 * rows from those fields, and the button handlers read the same ones. What is bought is thus what
 * was listed.
 */
#include "game/economy/shortfall/not_enough_currency_panel_presenter.h"

#include "base/collections/sequences.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

class RunicPortalView;
class ShopPanelView;

void NotEnoughCurrencyPanelPresenter::Initialize() {
    _model.OnOpenPanel()
        .Subscribe([this](const NotEnoughCurrencyDto& request) { OpenPanel(request); })
        .AddTo(Lifetime());
}

void NotEnoughCurrencyPanelPresenter::InitializeView() {
    View()
        .PlayBtn->OnButtonClicked()
        .Subscribe([this] { _levelStarter->TryPlayLastNormalChapter(); })
        .AddTo(Lifetime());
    View().ShopBtn->OnButtonClicked().Subscribe([this] { OpenShop(); }).AddTo(Lifetime());
    View().BuyBtn->OnButtonClicked().Subscribe([this] { Buy(); }).AddTo(Lifetime());
    View()
        .HeroShardsBtn->OnButtonClicked()
        .Subscribe([this] {
            Panels().Open<RunicPortalView>();
            Close();
        })
        .AddTo(Lifetime());
}

void NotEnoughCurrencyPanelPresenter::OpenPanel(const NotEnoughCurrencyDto& request) {
    // A request that arrives while the panel is open is dropped, since replacing the fields would
    // make Buy act on something other than what is shown.
    if (IsOpen())
        return;
    _missing = _model.GetMissingItems(request.Payment);
    _gemPrice = _model.TryGetGemPrice(_missing);
    _openShop = request.OpenShop;
    // The fields must be set by now, because OnBeforeOpen reads them. If nothing is missing, the
    // panel stays shut.
    if (!_missing.empty())
        Open();
}

void NotEnoughCurrencyPanelPresenter::OnBeforeOpen() {
    NotEnoughCurrencyPanelView& view = View();
    view.Header->SetText(_gemPrice ? ScriptLocalization::buy_missing_currency()
                                   : ScriptLocalization::you_are_missing());
    // A button to a panel that this screen does not bind stays hidden.
    const bool toPortal = !_gemPrice && IsForThePortal() && Panels().HasPanel<RunicPortalView>();
    // There are three layouts. A gem price shows Buy alone, a shortfall for the portal shows just
    // the portal button, and anything else shows Play, with the shop beside it where that panel is
    // bound.
    view.PlayBtn->SetVisible(!_gemPrice && !toPortal);
    view.ShopBtn->SetVisible(!_gemPrice && !toPortal && Panels().HasPanel<ShopPanelView>());
    view.HeroShardsBtn->SetVisible(toPortal);
    view.BuyBtn->SetVisible(_gemPrice.has_value());
    if (_gemPrice) {
        // Affects the look of the price only; the button stays visible when gems are short, and
        // Buy checks again.
        const bool canBuy = _transactions.CanProcessPayment(CurrencyType::Gems, *_gemPrice);
        view.BuyBtn->SetText(
            Formatter::CanBuyWithCurrencyMinified(static_cast<double>(*_gemPrice), CurrencyType::Gems, canBuy, true));
    }
    ShowMissingItems();
}

void NotEnoughCurrencyPanelPresenter::ShowMissingItems() {
    int index = 0;
    // The view has a fixed set of rows. Those beyond the missing items are hidden, and missing
    // items beyond the rows are not listed, though the gem price still includes them.
    for (MissingItemView* row : View().Items) {
        const ItemDto* item = FindAt(_missing, index++);
        row->SetActive(item != nullptr);
        if (!item)
            continue;
        const ItemData& entry = _catalog.GetItem(item->Id);
        row->Icon->SetSprite(entry.Icon);
        row->ItemName->SetText(entry.LocalizedName());
        row->Amount->SetText(Formatter::Minified(static_cast<double>(item->Amount)));
    }
}

bool NotEnoughCurrencyPanelPresenter::IsForThePortal() const {
    const auto isSkillBook = [this](const ItemDto& item) {
        const Item& what = _catalog.GetItem(item.Id).Item;
        return what.Is(CurrencyType::SkillBookCore) || what.Is(CurrencyType::SkillBookUltimate);
    };
    // Hero shards count when they are the sole missing item, while skill books may be several.
    // Shards together with a book give false.
    if (_missing.size() == 1 && _catalog.GetItem(_missing.front().Id).Item.ItemType == ItemType::HeroShards)
        return true;
    return std::ranges::all_of(_missing, isSkillBook);
}

void NotEnoughCurrencyPanelPresenter::OpenShop() {
    // Closing comes first, so that it does not close the shop shown next.
    Panels().CloseAllPanels();
    _shop->Show(ShopCategoryType::Coins);
    if (_openShop)
        _openShop();
}

void NotEnoughCurrencyPanelPresenter::Buy() {
    // The value is present because the button is visible only with a gem price.
    const ItemDto payment = _catalog.Currency(CurrencyType::Gems, _gemPrice.value());
    // The balance may have changed since the panel opened. On failure the panel stays open and
    // nothing is taken.
    if (!_transactions.CanProcessPayment(payment)) {
        _messages.ShowToaster(ScriptLocalization::not_enough_gems());
        return;
    }
    _transactions.Process(TransactionData::BuyMissingResources(payment, _missing));
    Close();
}

} // namespace brackwold
