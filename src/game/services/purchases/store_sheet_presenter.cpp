#include "game/services/purchases/store_sheet_presenter.h"

#include "engine/canvas/image.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/economy/item_catalog.h"
#include "game/shop/catalogue/iap_catalogue.h"
#include "game/ui/controls/reactive_button.h"

#include <algorithm>

namespace brackwold {

namespace {

const IapDefinitionData* EntryOf(const IapCatalogueConfig& catalogue, const std::string& storeId) {
    const auto found = std::ranges::find_if(catalogue.Iaps, [&storeId](IapDefinitionData entry) {
        entry.ResolveStoreId(PlatformType::Desktop);
        return entry.StoreId() == storeId;
    });
    return found == catalogue.Iaps.end() ? nullptr : &*found;
}

/// A store lists a product under one title, while some offers name theirs after what they hold now ("The Whole {0}
/// Set" for the set on sale): the sheet leaves such a part out, as a store's title would.
std::string ListingTitle(std::string_view name) {
    std::string title;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const std::size_t close = name[at] == '{' ? name.find('}', at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            at = close;
            continue;
        }
        if (name[at] != ' ' || (!title.empty() && title.back() != ' '))
            title += name[at];
    }
    if (!title.empty() && title.back() == ' ')
        title.pop_back();
    return title;
}

} // namespace

void StoreSheetPresenter::Initialize() {
    std::vector<LocalStoreListing> listings;
    for (IapDefinitionData entry : _catalogue.Iaps) {
        entry.ResolveStoreId(PlatformType::Desktop);
        if (!entry.StoreId().empty() && entry.EurValue() > 0)
            listings.push_back({entry.StoreId(), entry.ProductType(), entry.EurValue() * 100 - 1});
    }
    _store.Stock(std::move(listings));
    _store.OnSheetRequested()
        .Subscribe([this](const StoreSheetRequest& request) {
            _request = request;
            _isPaid = false;
            Open();
        })
        .AddTo(Lifetime());
    ForPanel<StoreSheetView>(Panels().OnClosed())
        .Subscribe([this] {
            if (std::exchange(_request, std::nullopt) && !_isPaid)
                _store.Cancel();
        })
        .AddTo(Lifetime());
}

void StoreSheetPresenter::InitializeView() {
    View()
        .PayButton->OnButtonClicked()
        .Subscribe([this] {
            if (!_request || _isPaid)
                return;
            _isPaid = true;
            _store.Pay();
            Close();
        })
        .AddTo(Lifetime());
    View().CancelButton->OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
}

void StoreSheetPresenter::OnBeforeOpen() {
    const IapDefinitionData* entry = _request ? EntryOf(_catalogue, _request->StoreId) : nullptr;
    View().ProductName->SetText(entry      ? ListingTitle(entry->LocalizedName())
                                : _request ? _request->StoreId
                                           : std::string());
    View().Price->SetText(_request ? _request->PriceText : std::string());
    // The sheet is shown again for each purchase: a product without art of its own shows what it pays, never the
    // last product's picture.
    SpriteRef picture = entry ? entry->FeatureGraphic() : SpriteRef();
    if (!picture && entry && !entry->Payouts().empty())
        if (const ItemData* item = _items.TryGetItem(entry->Payouts().front().Id))
            picture = item->Icon;
    View().Picture->SetSprite(picture);
    View().Picture->SetActive(static_cast<bool>(picture));
}

} // namespace brackwold
