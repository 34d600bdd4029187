#include "base/json/json.h"
#include "base/records/serialization.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "game/shop/catalogue/iap_catalogue.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/bench/benchmark.h"

#include <algorithm>
#include <array>

namespace brackwold {

class ShopPanelView;

namespace {

constexpr int DefaultEntries = 300;
constexpr int TimedFrames = 1200;
/// Each catalogue is timed this often, the two in turn, and the quickest time of each counts: on a machine that others
/// share, a burst of their work then slows one round, not one catalogue.
constexpr int Rounds = 3;
constexpr float WarmUpSeconds = 2;
/// Enough for the main screen to have drawn itself once without its rows of offers.
constexpr float BareSeconds = 0.5f;
constexpr JsonFormat Format = JsonFormat::Wire();
/// Kinds whose feature cannot start without its entry, so that even the empty catalogue holds them.
constexpr std::array Required{IapType::NewYearsBoost, IapType::GrowthFund, IapType::TalentOffer};

/// The least catalogue that the game starts on: the authored entries of the required kinds.
std::vector<IapDefinitionData> Least(const std::vector<IapDefinitionData>& authored) {
    std::vector<IapDefinitionData> entries;
    for (const IapDefinitionData& entry : authored)
        if (std::ranges::find(Required, entry.IapType()) != Required.end())
            entries.push_back(entry);
    return entries;
}

/// The authored offers, and copies of those that get tiles of their own (bundles and area packs), each with an id and
/// store id of its own, up to that many entries.
std::vector<IapDefinitionData> Inflate(const std::vector<IapDefinitionData>& authored, int count) {
    std::vector<IapDefinitionData> entries = authored;
    std::vector<const IapDefinitionData*> growing;
    for (const IapDefinitionData& entry : authored)
        if (entry.IapType() == IapType::BundleOffer || entry.IapType() == IapType::ProgressionOffer)
            growing.push_back(&entry);
    for (int index = 0; static_cast<int>(entries.size()) < count && !growing.empty(); ++index) {
        Json entry = Json::parse(Serialize(*growing[static_cast<std::size_t>(index) % growing.size()], Format));
        const std::string storeId = fmt::format("bench.offer.{}", index);
        entry["id"] = 100000 + index;
        entry["iosStoreId"] = storeId;
        entry["androidStoreId"] = storeId;
        entries.push_back(FromJson<IapDefinitionData>(entry, Format));
    }
    return entries;
}

FrameCost Measure(Harness& game) {
    RenderSystem& render = game.Resolve<RenderSystem>();
    return TimeFrames(TimedFrames, [&] {
        game.Step();
        render.BuildFrame();
    });
}

/// The rows of bubbles that show what the catalogue offers: without them, both catalogues show the same main screen.
constexpr std::array OfferRows{"offerBubbles", "eventBubbles"};

struct CatalogueCost {
    FrameCost Closed;
    /// The main screen without its rows of offers, which leaves what the catalogue costs while it shows nothing more.
    FrameCost Bare;
    FrameCost Open;
};

void ShowOfferRows(Harness& game, bool visible) {
    for (const char* name : OfferRows)
        if (Node* row = game.Find(name))
            row->SetActive(visible);
}

/// The main screen with a catalogue of that many entries, bare of its offers, then with the shop open.
CatalogueCost TimeCatalogue(const HarnessOptions& options, IapCatalogueConfig& config,
                            std::vector<IapDefinitionData> entries) {
    const std::vector<IapDefinitionData> authored = config.Iaps;
    const bool enabled = config.EnableIaps;
    // The least catalogue sells nothing in the shop; the store still starts on what it holds.
    config.EnableIaps = !entries.empty();
    config.Iaps = std::move(entries);
    Harness game(options);
    game.Wait(WarmUpSeconds);
    CatalogueCost cost;
    cost.Closed = Measure(game);
    ShowOfferRows(game, false);
    game.Wait(BareSeconds);
    cost.Bare = Measure(game);
    ShowOfferRows(game, true);
    game.Resolve<IPanelManagementService>().Open<ShopPanelView>();
    game.Wait(WarmUpSeconds);
    cost.Open = Measure(game);
    config.Iaps = authored;
    config.EnableIaps = enabled;
    return cost;
}

void RunShop(CommandLine& arguments, const HarnessOptions& options) {
    const int count = arguments.TakeOption("--entries", DefaultEntries);
    arguments.RequireEnd();
    IapCatalogueConfig* config = nullptr;
    {
        // Tuning is shared by every launch in the process, so the next ones read what is changed here.
        Harness probe(options);
        config = &const_cast<IapCatalogueConfig&>(probe.Resolve<const IapCatalogueConfig>());
    }
    const std::vector<IapDefinitionData> authored = config->Iaps;
    const std::vector<IapDefinitionData> least = Least(authored);
    const std::vector<IapDefinitionData> inflated = Inflate(authored, count);
    const auto quickest = [](FrameCost& best, const FrameCost& timed) {
        if (best.Median == 0 || timed.Median < best.Median)
            best = timed;
    };
    FrameCost empty, emptyBare, emptyOpen, full, fullBare, fullOpen;
    for (int round = 0; round < Rounds; ++round) {
        const CatalogueCost emptyCost = TimeCatalogue(options, *config, least);
        const CatalogueCost fullCost = TimeCatalogue(options, *config, inflated);
        quickest(empty, emptyCost.Closed);
        quickest(emptyBare, emptyCost.Bare);
        quickest(emptyOpen, emptyCost.Open);
        quickest(full, fullCost.Closed);
        quickest(fullBare, fullCost.Bare);
        quickest(fullOpen, fullCost.Open);
    }
    fmt::print("{{\"ms_median\": {:.3f}, \"ms_p99\": {:.3f}, \"entries\": {}, \"empty_ms_median\": {:.3f}, "
               "\"open_ms_median\": {:.3f}, \"empty_open_ms_median\": {:.3f}, \"ratio\": {:.3f}, "
               "\"open_ratio\": {:.3f}, \"open_to_empty_open_ratio\": {:.3f}, \"bare_ratio\": {:.3f}}}\n",
               full.Median, full.P99, count, empty.Median, fullOpen.Median, emptyOpen.Median,
               full.Median / empty.Median, fullOpen.Median / empty.Median, fullOpen.Median / emptyOpen.Median,
               fullBare.Median / emptyBare.Median);
}

const Registered<Benchmark> Shop({"shop", RunShop});

} // namespace

} // namespace brackwold
