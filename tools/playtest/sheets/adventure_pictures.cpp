#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"
#include "game/online/i_server_time_provider.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

class AdventureInfoPanelView;
class AdventurePanelView;
class AdventureShrineOverviewPanelView;

namespace {

/// The map of the adventure that runs at the start of the playtest clock (the dunes), its tour already seen, with the
/// the rows below `nextRow` passed, so that the player stands before it.
void ShowMap(Harness& game, int nextRow = 0) {
    RunScript(game, "chapter 16");
    auto& progress = game.Resolve<IAdventurePersistence>();
    progress.SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    if (nextRow > 1)
        progress.UpdateProgress({nextRow, 0}, 0, progress.AdventureId().Value(), true);
    OpenPanel<AdventurePanelView>(game);
    game.Step(60);
}

/// The tour of a first visit, at the hero tile's call for help.
void ShowTour(Harness& game) {
    RunScript(game, "chapter 16");
    OpenPanel<AdventurePanelView>(game);
    RunScript(game, "wait 2");
}

/// A tile's panel, as a tap on the map opens it: the next row's tiles may be entered, the others only looked at.
template <AdventureTileType Type, int Row, int Index, bool CanSelect>
void ShowTile(Harness& game) {
    ShowMap(game);
    game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile({Row, Index}, Type, CanSelect);
}

/// The first gate of the dunes, in row 15, with the player standing before it.
constexpr AdventureTileId FirstGate{15, 0};

void StandBeforeGate(Harness& game) {
    ShowMap(game, FirstGate.Row);
}

/// The gate in each of its states: hours ago is how long its timer has run, and -1 leaves it unstarted.
template <int HoursAgo, bool CanSelect = true>
void ShowGate(Harness& game) {
    StandBeforeGate(game);
    if (HoursAgo >= 0) {
        const DateTimeOffset now = game.Resolve<IServerTimeProvider>().LastReceivedTime().Value();
        game.Resolve<IAdventurePersistence>().CurrentGate().SetGateTimerStart(now - TimeSpan::FromHours(HoursAgo),
                                                                              FirstGate);
        game.Step(5);
    }
    game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(FirstGate, AdventureTileType::TimeGate, CanSelect);
}

/// Both ads of the window watched on a running gate: the next one waits for the cooldown.
void ShowGateAdCooldown(Harness& game) {
    StandBeforeGate(game);
    const DateTimeOffset now = game.Resolve<IServerTimeProvider>().LastReceivedTime().Value();
    IAdventureGatePersistence& gate = game.Resolve<IAdventurePersistence>().CurrentGate();
    gate.SetGateTimerStart(now - TimeSpan::FromHours(1), FirstGate);
    gate.AddAdWatched(now);
    gate.AddAdWatched(now);
    game.Step(5);
    game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(FirstGate, AdventureTileType::TimeGate, true);
}

const Registered<PanelPicture> GateWaiting({"adventure_gate_waiting", ShowGate<-1>});
const Registered<PanelPicture> GateUnlocking({"adventure_gate_unlocking", ShowGate<1>});
const Registered<PanelPicture> GateReady({"adventure_gate_ready", ShowGate<9>});
const Registered<PanelPicture> GateCooldown({"adventure_gate_ad_cooldown", ShowGateAdCooldown});
const Registered<PanelPicture> GatePreview({"adventure_gate_preview", ShowGate<-1, false>});
/// Two rows before the first gate: the stages beyond it keep their flags and rewards to themselves.
const Registered<PanelPicture> BehindGate({"adventure_behind_gate", [](Harness& game) { ShowMap(game, 14); }});
/// The dunes' first shrine, in row 7, reached; with a blessing taken, or seen from afar.
template <bool Reached, bool Taken, AdventurePassType Pass = AdventurePassType::None>
void ShowShrine(Harness& game) {
    constexpr AdventureTileId Shrine{7, 0};
    ShowMap(game, Reached ? Shrine.Row : 0);
    game.Resolve<IAdventurePersistence>().AdventurePassState().Set(Pass);
    auto& progress = game.Resolve<IAdventurePersistence>();
    if (Taken) {
        progress.AddItemPurchasedInCurrentRow(AdventureMonetizationType::Ad);
        progress.AddBoughtModifiers(Shrine, false);
    }
    game.Step(30);
    game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(Shrine, AdventureTileType::Shrine, Reached);
}

const Registered<PanelPicture> ShrineOffers({"adventure_shrine", ShowShrine<true, false>});
const Registered<PanelPicture> ShrineBought({"adventure_shrine_bought", ShowShrine<true, true>});
const Registered<PanelPicture> ShrineDiamond({"adventure_shrine_diamond_free",
                                              ShowShrine<true, false, AdventurePassType::Diamond>});
const Registered<PanelPicture> ShrineFar({"adventure_shrine_out_of_reach", ShowShrine<false, false>});
const Registered<PanelPicture> Blessings({"adventure_blessings", [](Harness& game) {
                                              ShowShrine<true, true>(game);
                                              OpenPanel<AdventureShrineOverviewPanelView>(game);
                                          }});
/// The dunes' first trader, in row 12: nothing bought, the ad package taken, or out of reach.
template <bool Reached, bool AdTaken>
void ShowTrader(Harness& game) {
    constexpr AdventureTileId Trader{12, 0};
    ShowMap(game, Reached ? Trader.Row : 0);
    auto& progress = game.Resolve<IAdventurePersistence>();
    if (AdTaken)
        progress.AddItemPurchasedInCurrentRow(AdventureMonetizationType::Ad);
    game.Step(30);
    game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(Trader, AdventureTileType::Trader, Reached);
}

const Registered<PanelPicture> TraderFresh({"adventure_trader", ShowTrader<true, false>});
const Registered<PanelPicture> TraderAd({"adventure_trader_ad_taken", ShowTrader<true, true>});
const Registered<PanelPicture> TraderFar({"adventure_trader_out_of_reach", ShowTrader<false, false>});
/// The pass popup for each tier.
template <AdventurePassType Pass>
void ShowPass(Harness& game) {
    ShowMap(game);
    game.Resolve<IAdventurePersistence>().AdventurePassState().Set(Pass);
    game.Resolve<IAdventurePassPopupModel>().Open(OfferPopupOpenBehaviour::Default);
}

const Registered<PanelPicture> PassNone({"adventure_pass", ShowPass<AdventurePassType::None>});
const Registered<PanelPicture> PassGold({"adventure_pass_gold", ShowPass<AdventurePassType::Gold>});
const Registered<PanelPicture> PassDiamond({"adventure_pass_diamond", ShowPass<AdventurePassType::Diamond>});
const Registered<PanelPicture>
    StagePass({"adventure_stage_pass", [](Harness& game) {
                   ShowMap(game, 3);
                   game.Resolve<IAdventurePersistence>().AdventurePassState().Set(AdventurePassType::Gold);
                   // Row 3's stage pays coins once, and the pass pays them twice.
                   game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile({3, 0}, AdventureTileType::Level, true);
               }});
const Registered<PanelPicture> StageDiamond({"adventure_stage_diamond", [](Harness& game) {
                                                 ShowMap(game);
                                                 game.Resolve<IAdventurePersistence>().AdventurePassState().Set(
                                                     AdventurePassType::Diamond);
                                                 game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(
                                                     {1, 1}, AdventureTileType::Level, true);
                                             }});
const Registered<PanelPicture> GateDiamond({"adventure_gate_diamond_skip", [](Harness& game) {
                                                StandBeforeGate(game);
                                                game.Resolve<IAdventurePersistence>().AdventurePassState().Set(
                                                    AdventurePassType::Diamond);
                                                game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(
                                                    FirstGate, AdventureTileType::TimeGate, true);
                                            }});
const Registered<PanelPicture> HeroClaim({"adventure_hero_claim", [](Harness& game) {
                                              ShowMap(game, 55);
                                              game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(
                                                  {55, 0}, AdventureTileType::HeroUnlock, true);
                                          }});
const Registered<PanelPicture> HeroClaimed({"adventure_hero_claimed", [](Harness& game) {
                                                ShowMap(game, 55);
                                                auto& progress = game.Resolve<IAdventurePersistence>();
                                                progress.UpdateProgress({55, 0}, 0, progress.AdventureId().Value(),
                                                                        false);
                                                progress.SetHeroSaved();
                                                game.Step(30);
                                                game.Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile(
                                                    {55, 0}, AdventureTileType::HeroUnlock, false);
                                            }});
/// The adventure past its end, before the next one's first server time: the map with no time left.
const Registered<PanelPicture> Over({"adventure_ended", [](Harness& game) {
                                         ShowMap(game);
                                         game.Resolve<IAdventurePersistence>().AdventureState().Set(
                                             AdventureStateType::Ended);
                                         game.Step(5);
                                     }});
/// No adventure scheduled: the splash says so.
const Registered<PanelPicture> Ended({"adventure_no_event", [](Harness& game) {
                                          RunScript(game, "chapter 16");
                                          auto& progress = game.Resolve<IAdventurePersistence>();
                                          progress.SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
                                          progress.AdventureId().Set("");
                                          progress.AdventureState().Set(AdventureStateType::NotAvailable);
                                          OpenPanel<AdventurePanelView>(game);
                                      }});
/// Two hours before the adventure begins.
const Registered<PanelPicture>
    StartsIn({"adventure_starts_in", [](Harness& game) {
                  RunScript(game, "chapter 16");
                  const std::int64_t start = game.Resolve<IAdventureModel>().CurrentAdventure()->StartTimeTicks;
                  game.Phone().Clock.Set(DateTimeOffset::FromTicks(start) - TimeSpan::FromHours(2));
                  RunScript(game, "restart \n close-offer-popup");
                  OpenPanel<AdventurePanelView>(game);
              }});
const Registered<PanelPicture> Map({"adventure", [](Harness& game) { ShowMap(game); }});
const Registered<PanelPicture> Tour({"adventure_tour", ShowTour});
const Registered<PanelPicture> Intro({"adventure_introduction", [](Harness& game) {
                                          ShowMap(game);
                                          OpenPanel<AdventureInfoPanelView>(game);
                                      }});
const Registered<PanelPicture> Stage({"adventure_stage", ShowTile<AdventureTileType::Level, 1, 1, true>});
const Registered<PanelPicture> HardStage({"adventure_stage_hard", ShowTile<AdventureTileType::Level, 8, 1, false>});
const Registered<PanelPicture> Chest({"adventure_chest", ShowTile<AdventureTileType::Chest, 4, 0, false>});
const Registered<PanelPicture> Hero({"adventure_hero", ShowTile<AdventureTileType::HeroUnlock, 55, 0, false>});

} // namespace

} // namespace brackwold
