/*
 * Answers quest queries for a game without open quests: no weapon has one, whichever id is asked
 * for. Bound in the savegame scope.
 */
#include "base/inject/container.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoQuests final : public IQuestsPoolModel {
public:
    bool HasOpenQuestFor(WeaponId) const override { return false; }
    // Return emits one default-constructed string, so a subscriber gets a value instead of waiting
    // for one.
    Observable<std::string> OpenQuestForHero(HeroId) const override { return Observable<std::string>::Return({}); }
};

const Pending quests(PendingScope::Savegame,
                     [](Container& container) { container.BindInterfacesAsSingleTo<NoQuests, IQuestsPoolModel>(); });

} // namespace

} // namespace brackwold
