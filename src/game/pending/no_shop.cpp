#include "base/format/format_text.h"
#include "base/inject/container.h"
#include "game/localisation/script_localization.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/pending/pending_installer.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {
namespace {

/// There is nothing to buy, so the player is only told what is short.
class NoShop final : public IShopPanelTrigger, public TaskOwner {
public:
    /// No button leads here: those that would check for the shop's panel first.
    void Show(ShopCategoryType) override {}
    Task<> ShowGems() override {
        ShowGemsAndReturn();
        co_return;
    }
    void ShowGemsAndReturn() override { _toaster.Show(Translate("short_of_gems")); }
    void ShowEnergyAndReturn() override {
        _toaster.Show(
            FormatText(Translate("next_energy_in"), Formatter::MinTime(_energy->SecondsLeftToRefill().Value())));
    }

private:
    IToasterMessageModel& _toaster = Inject();
    Lazy<IEnergyModel> _energy;
};

const Pending shop(PendingScope::Savegame,
                   [](Container& container) { container.BindInterfacesAsSingleTo<NoShop, IShopPanelTrigger>(); });

} // namespace

} // namespace brackwold
