/*
 * Creates the timed boosts and binds the pool that hands them out. The pool makes one for
 * breakables and one for each toggleable potion when it is built.
 */
#include "game/run/pickups/enhancers/enhancer_installer.h"

#include "base/inject/container.h"
#include "game/run/pickups/enhancers/enhance_model.h"
#include "game/run/pickups/potions/potions_config.h"

namespace brackwold {

namespace {

class EnhancerModelPool final : public IEnhancerModelPool {
public:
    EnhancerModelPool() {
        for (const PotionData& potion : _config.Potions) {
            // Other potions get no entry, so callers must expect a type to be absent from the
            // dictionary.
            if (potion.IsToggleableModifierPotion)
                _potions.Add(potion.Type, &_container.Create<brackwold::EnhanceModel>());
        }
    }

    IEnhanceModel& BreakableEnhanceModel() override { return _breakable; }
    const OrderedDictionary<PotionType, IEnhanceModel*>& EnhanceModel() const override { return _potions; }

private:
    Container& _container = Inject();
    const PotionsConfig& _config = Inject();

    // Must stay below _container, since members are initialized in order of declaration. The name
    // is qualified because the EnhanceModel method hides the class here.
    IEnhanceModel& _breakable = _container.Create<brackwold::EnhanceModel>();
    OrderedDictionary<PotionType, IEnhanceModel*> _potions;
};

} // namespace

void InstallEnhancers(Container& container) {
    container.BindInterfacesAsSingleTo<EnhancerModelPool, IEnhancerModelPool>();
}

} // namespace brackwold
