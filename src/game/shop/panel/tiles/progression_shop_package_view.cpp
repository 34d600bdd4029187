/*
 * Keeps the carousel's dots, arrows and visibility in step with the scroller's page count. Both a
 * centred page and a call to UpdateContent end in OnSnap, which derives all of them afresh from
 * that count.
 */
#include "game/shop/panel/tiles/progression_shop_package_view.h"

#include "game/ui/format/formatter.h"

namespace brackwold {

void ProgressionShopPackageView::OfferValue(int value) {
    _valueGroup->SetActive(value > 1);
    _valueText->SetText(Formatter::OfferValue(value));
}

void ShopProgressionOfferCarouselView::Awake() {
    ShopCategoryView::Awake();
    _scrollSnap->OnPageCentered().Subscribe([this](PageChange change) { OnSnap(change.Centered); }).AddTo(Lifetime());
    // Either arrow may be absent from the layout. A tap counts from the page centred at that
    // moment.
    if (_previousButton)
        _previousButton->OnButtonClicked()
            .Subscribe([this] { _scrollSnap->GoToPage(_scrollSnap->CenteredPage() - 1); })
            .AddTo(Lifetime());
    if (_nextButton)
        _nextButton->OnButtonClicked()
            .Subscribe([this] { _scrollSnap->GoToPage(_scrollSnap->CenteredPage() + 1); })
            .AddTo(Lifetime());
}

void ShopProgressionOfferCarouselView::UpdateContent() {
    const int pages = _scrollSnap->PageCount();
    // Dots are added but not removed: going from three dots to five pages clones the first dot
    // twice, and a later drop to two pages hides the last three. The second condition ends the
    // loop when there is no dot to clone.
    while (_bubbleRoot->ChildCount() < pages && _bubbleRoot->ChildCount() > 0)
        _bubbleRoot->Child(0).Clone(_bubbleRoot);
    for (int dot = 0; dot < _bubbleRoot->ChildCount(); ++dot)
        _bubbleRoot->Child(dot).SetActive(dot < pages);
    _scrollSnap->GoToPage(_scrollSnap->CenteredPage(), false);
    OnSnap(_scrollSnap->CenteredPage());
}

void ShopProgressionOfferCarouselView::OnSnap(int) {
    const int pages = _scrollSnap->PageCount();
    for (int dot = 0; dot < _bubbleRoot->ChildCount(); ++dot)
        _bubbleRoot->Child(dot).SetActive(dot < pages);
    if (_previousButton)
        _previousButton->SetVisible(pages != 1);
    if (_nextButton)
        _nextButton->SetVisible(pages != 1);
    SetIsVisible(pages != 0);
}

} // namespace brackwold
