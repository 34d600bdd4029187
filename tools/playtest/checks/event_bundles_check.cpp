/*
 * Parses the event bundles found among the assets and checks them against the store catalogue and
 * the offer list's panel. The start of a bundle's file name decides its schedule type, and with it
 * the checks that follow. The name of the current bundle is kept as state, which both the loading
 * and the error messages use. A bundle that throws is logged and the run moves on to the next.
 */
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/events/offer_list/offer_list_config.h"
#include "game/shop/events/treasure_road/endless_treasure_road_config.h"
#include "playtest/core/check.h"
#include "playtest/core/registry.h"

#include <set>

namespace brackwold {
namespace {

// The bundles of the reward roads and the offer list, which operators' entries name: each loads strictly, its events
// are told apart by id, its store tiers and offers name catalogue entries of their feature's kind, an offer road has
// an even number of tiers and at least four (its road is two a line), and a list has a bonus for each bonus view.
class EventBundles {
public:
    // Keeps references to objects resolved from the harness, so an instance must not outlive them.
    explicit EventBundles(Harness& game) : _assets(game.Resolve<Assets>()), _catalogue(game.Resolve<IIapCatalogue>()) {}

    void Run() {
        for (const std::string& path : _assets.List("bundles", ".json")) {
            // Drops the leading folder: "bundles/offer_list_1.json" becomes "offer_list_1.json". A
            // path without a slash is kept whole, since npos + 1 wraps to 0.
            const std::string name = path.substr(path.find('/') + 1);
            // Has to be set before Load, which builds the path from it, and before the checks,
            // which name it in their messages.
            _bundle = name;
            // A bundle made to fail its loading, for the schedule's own tests.
            if (name.find("broken") != std::string::npos)
                continue;
            try {
                // Names that match none of the three prefixes are passed over without being
                // parsed.
                if (name.starts_with("offer_road"))
                    CheckOfferRoad(Load<OfferRoadScheduleConfig>());
                else if (name.starts_with("endless_treasure_road"))
                    CheckTreasureRoad(Load<EndlessTreasureRoadScheduleConfig>());
                else if (name.starts_with("offer_list"))
                    CheckOfferList(Load<OfferListScheduleConfig>());
            } catch (const std::exception& error) {
                LogError("bundles/{}: {}", name, error.what());
            }
        }
    }

private:
    // The schedule type cannot be deduced, so callers name it. _bundle is used both for the path
    // and as the name given to the parser.
    template <class T>
    T Load() {
        const Assets::Loading checksReferences(_assets);
        return ParseRecord<T>(_assets.Read("bundles/" + _bundle), JsonFormat::Tuning(), _bundle);
    }

    bool IsOfKind(const std::string& storeId, IapType kind) const {
        // Find yields a pointer to the stored pointer, or null for an unknown id, hence the double
        // dereference after the test. An unknown id and an entry of another kind both give false.
        const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(storeId);
        return entry && (*entry)->IapType() == kind;
    }

    template <class Tier>
    void CheckTiers(const std::vector<Tier>& tiers, IapType kind, bool pairs) {
        // A road may never be empty. With pairs set, 2 tiers are too few and 5 are odd, while 4
        // and 6 pass; without it, a single tier is enough.
        if (tiers.empty() || (pairs && (tiers.size() < 4 || tiers.size() % 2 != 0)))
            LogError("bundles/{}: a road of {} tiers{}", _bundle, tiers.size(),
                     pairs ? ", which is not an even number of at least 4" : "");
        // Tiers that are not purchases need no store id, so they are not looked up.
        for (const Tier& tier : tiers)
            if (tier.IsPurchase() && !IsOfKind(tier.StoreId, kind))
                LogError("bundles/{}: the store tier {} is no catalogue entry of kind {}", _bundle, tier.StoreId, kind);
    }

    template <class Schedule>
    void CheckIds(const Schedule& schedule) {
        // Ids are compared within one bundle; the same id in two bundles is not noticed here.
        std::set<int> ids;
        for (const auto& event : schedule.ScheduledEvents)
            if (!ids.insert(event.Id).second)
                LogError("bundles/{}: two events have the id {}", _bundle, event.Id);
        // A schedule that recurs needs at least one theme, while one without a recurrence may
        // leave its themes empty.
        if (schedule.Recurrence && schedule.Themes.empty())
            LogError("bundles/{}: an endless rule with no themes", _bundle);
    }

    void CheckOfferRoad(const OfferRoadScheduleConfig& schedule) {
        CheckIds(schedule);
        // Roads can come from scheduled events or from themes, and both must meet the same rules.
        for (const OfferRoadEventData& event : schedule.ScheduledEvents)
            CheckTiers(event.Rewards, IapType::OfferRoad, true);
        for (const OfferRoadTheme& theme : schedule.Themes)
            CheckTiers(theme.Rewards, IapType::OfferRoad, true);
    }

    void CheckTreasureRoad(const EndlessTreasureRoadScheduleConfig& schedule) {
        CheckIds(schedule);
        for (const EndlessTreasureRoadEventData& event : schedule.ScheduledEvents)
            CheckTiers(event.Rewards, IapType::EndlessTreasureRoad, false);
        for (const EndlessTreasureRoadTheme& theme : schedule.Themes)
            CheckTiers(theme.Rewards, IapType::EndlessTreasureRoad, false);
    }

    void CheckOfferList(const OfferListScheduleConfig& schedule) {
        // Gathers the optional single list and the themes so that one loop checks both. The
        // pointers refer into the schedule, which the caller keeps alive for the whole call.
        std::vector<const OfferListTheme*> lists;
        if (schedule.List)
            lists.push_back(&*schedule.List);
        for (const OfferListTheme& theme : schedule.Themes)
            lists.push_back(&theme);
        if (lists.empty())
            LogError("bundles/{}: no list", _bundle);
        const std::size_t views = BonusViews();
        for (const OfferListTheme* list : lists) {
            // Made anew for each list, so two themes may sell the same offer but one list may not
            // name it twice.
            std::set<int> offers;
            for (const OfferListEntry& entry : list->Offers) {
                if (!offers.insert(entry.OfferId).second)
                    LogError("bundles/{}: the offer {} is listed twice", _bundle, entry.OfferId);
                const IIapDefinitionData* const* definition = _catalogue.IapsById().Find(entry.OfferId);
                if (!definition || (*definition)->IapType() != IapType::OfferList)
                    LogError("bundles/{}: the offer {} is no catalogue entry of kind OfferList", _bundle,
                             entry.OfferId);
            }
            // The counts must be equal, since both a bonus without a view and a view without a
            // bonus would leave the track uneven.
            if (list->PurchaseBonuses.size() != views)
                LogError("bundles/{}: {} purchase bonuses for the panel's {} bonus views", _bundle,
                         list->PurchaseBonuses.size(), views);
        }
    }

    /// The panel's track is filled by bonus index.
    std::size_t BonusViews() const {
        const std::string panel = _assets.Read("templates/shop/events/offer_list_panel.xml");
        std::size_t count = 0;
        // Counts occurrences of the exact attribute text, restarting one character past the last
        // find. Three matching entries give 3. Writing the attribute with other quotes or spacing
        // in the template would change the count, so the two must be kept in step.
        for (std::size_t at = panel.find("name=\"bonusEntry\""); at != std::string::npos;
             at = panel.find("name=\"bonusEntry\"", at + 1))
            ++count;
        return count;
    }

    Assets& _assets;
    const IIapCatalogue& _catalogue;
    // Name of the bundle being checked, without its folder; Run replaces it on every turn of its
    // loop.
    std::string _bundle;
};

// The temporary lives until Run returns, so its references are used only while the harness is in
// the caller's hands.
const Registered<ContentCheck> Bundles({"event-bundles", [](Harness& game) { EventBundles(game).Run(); }});

} // namespace
} // namespace brackwold
