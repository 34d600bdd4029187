/*
 * Turns the runestone balance and the state of the portal lesson into what the view shows, and
 * opens the portal's panel on a tap. All subscriptions start in the constructor and end with the
 * injected disposer; those that write to the view hold it by reference, so it has to outlive them.
 */
#include "game/meta/heroes/overview/hero_portal.h"

#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class RunicPortalView;

HeroPortalPresenter::HeroPortalPresenter(HeroPortalView& view) {
    view.OpenPortalButton->OnButtonClicked().Subscribe([this] { _panels.Open<RunicPortalView>(); }).AddTo(_disposer);
    _currencies.GetCurrency(CurrencyType::Runestone)
        .Subscribe([this, &view](std::int64_t held) {
            view.Glow->SetActive(held >= _config.PortalPrice);
            view.Runestones->SetText(Formatter::XAmount(held));
        })
        .AddTo(_disposer);
    _tutorial[TutorialStepId::EnterPortal]
        .State()
        .Subscribe([&view](TutorialState state) {
            // A state that is neither Inactive nor Active shows the portal without its hint.
            view.SetActive(state != TutorialState::Inactive);
            view.TutorialHint->SetActive(state == TutorialState::Active);
        })
        .AddTo(_disposer);
}

} // namespace brackwold
