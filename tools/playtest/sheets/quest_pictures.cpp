/*
 * Brings the daily quests into a chosen state through their own model, then opens the quest panel
 * by a tap as a player would. The template arguments make each state a plain function that a
 * PanelPicture can hold. Two more pictures, the weekly tab and the tracker in a run, are pure
 * scripts.
 */
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

/// Opens the panel with so many daily quests claimed, and so many more ready to be.
template <int Claimed, int Claimable>
void ShowQuests(Harness& game) {
    game.Step(2);
    for (int index = 0; const QuestPtr& quest : game.Resolve<IQuestsPoolModel>().QuestsOf(QuestType::Daily).Quests()) {
        // With ShowQuests<3, 1>, quests 0 to 3 get their full target and the rest 40% of it; with
        // <0, 0> each gets 0.
        quest->AddToProgress(static_cast<float>(quest->Target()) * (index < Claimed + Claimable ? 1
                                                                    : Claimed > 0               ? 0.4f
                                                                                                : 0));
        // Progress has to come before the claim. With <3, 1>, quests 0 to 2 are claimed and quest
        // 3 stays ready. The index grows here for each quest, claimed or not.
        if (index++ < Claimed)
            quest->Claim();
    }
    RunScript(game, "tap questsButton \n wait 3");
}

const Registered<PanelPicture> Fresh({"quests_fresh", ShowQuests<0, 0>});
const Registered<PanelPicture> Ordinary({"quests", ShowQuests<3, 1>});
const Registered<PanelPicture> Done({"quests_done", ShowQuests<8, 0>});
const Registered<GallerySection>
    Pictures({"quests", [](Gallery& gallery) {
                  gallery.AddScript(
                      "quests/weekly",
                      "chapter 12 \n restart +7d \n close-offer-popup \n tap questsButton \n tap weeklyTab \n wait 1");
                  gallery.AddScript("quests/tracker",
                                    "tap questsButton \n tap goBtn \n tap playButton \n until touchArea \n autoplay 8");
              }});

} // namespace

} // namespace brackwold
