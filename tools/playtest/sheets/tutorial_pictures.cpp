#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"
#include "playtest/core/script.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

struct Lesson {
    std::string_view Name;
    std::string_view Script;
};

constexpr std::string_view HeroesDue = "chapter 4 \n currency Gems 100 \n restart \n";

// Every bubble of the lessons, each over the screen where a new player meets it.
constexpr Lesson Lessons[] = {
    {"movement", "new-player \n tap acceptButton \n until tutorialBubble \n wait 1"},
    {"talents_reshuffle", "chapter 3 \n currency Coins 5000 \n talents 4 \n talent-offer-seen \n tap talentsButton \n "
                          "tap buyButton \n wait 3"},
    {"heroes_button", HeroesDue},
    {"heroes_select", "chapter 4 \n currency Gems 100 \n restart \n tap heroesButton \n wait 1"},
    {"heroes_unlock", "chapter 4 \n currency Gems 100 \n restart \n tap heroesButton \n tap Knight \n wait 1"},
    {"heroes_unlock_details",
     "chapter 4 \n currency Gems 100 \n restart \n tap heroesButton \n tap Knight \n tap detailsButton \n wait 1"},
};

/// The first talent's lesson comes with the chapter at which talents open. The script's `chapter` counts the lesson
/// as learnt, so the progress is set here, and the announcement of the feature is tapped away as a player would.
void ReachTalents(Harness& game, std::string_view taps) {
    game.Resolve<IProgressPersistence>().Normal().SetChapter(
        game.Resolve<const FeatureUnlockConfig>().TalentsUnlockChapter);
    RunScript(game, fmt::format("currency Coins 5000 \n restart \n until continueHint \n wait 2 \n"
                                "tap raycastBlockerCloseButton \n wait 1 \n {} \n wait 1",
                                taps));
}

/// The chest and portal lessons come with their chapters in the same way; without coins the talents' waits, and the
/// portal's comes once the earlier lessons are learnt.
void ReachChapter(Harness& game, int chapter, std::string_view taps) {
    game.Resolve<IProgressPersistence>().Normal().SetChapter(chapter);
    // The main screen pays the skipped chapters' rewards, and a trigger chapter among them would ask for a rating.
    game.Resolve<IFlagsPersistence>().SetRateUsTriggered(true);
    if (chapter > game.Resolve<const FeatureUnlockConfig>().EquipmentUnlockChapter)
        for (const TutorialStepId learnt : {TutorialStepId::ClaimChest, TutorialStepId::EquipEquipment,
                                            TutorialStepId::UnlockHero, TutorialStepId::UpgradeTalent})
            game.Resolve<ITutorialModel>()[learnt].Complete();
    RunScript(game, fmt::format("currency Coins 0 \n restart \n until continueHint \n wait 2 \n"
                                "tap raycastBlockerCloseButton \n wait 1 \n {} \n wait 1",
                                taps));
}

void AddLessons(Gallery& gallery) {
    for (const Lesson& lesson : Lessons)
        gallery.AddScript(fmt::format("tutorial/{}", lesson.Name), fmt::format("{}\n wait 1", lesson.Script));
    gallery.AddScreen("tutorial/talents_button", [](Harness& game) { ReachTalents(game, ""); });
    gallery.AddScreen("tutorial/talents_roll", [](Harness& game) { ReachTalents(game, "tap talentsButton"); });
    const auto chests = [](Harness& game) { return game.Resolve<const FeatureUnlockConfig>().EquipmentUnlockChapter; };
    const auto ranks = [](Harness& game) {
        return game.Resolve<const FeatureUnlockConfig>().HeroesStarRankUnlockChapter;
    };
    gallery.AddScreen("tutorial/chest_shop_button", [chests](Harness& game) { ReachChapter(game, chests(game), ""); });
    gallery.AddScreen("tutorial/chest_tile",
                      [chests](Harness& game) { ReachChapter(game, chests(game), "tap shopButton"); });
    gallery.AddScreen("tutorial/chest_shop_close", [chests](Harness& game) {
        ReachChapter(game, chests(game),
                     "tap shopButton \n tap silverChest/currencyButton \n tap tapToContinueButton \n wait 3 \n "
                     "tap tapToContinueButton");
    });
    gallery.AddScreen("tutorial/portal_heroes", [ranks](Harness& game) { ReachChapter(game, ranks(game), ""); });
    gallery.AddScreen("tutorial/portal_button",
                      [ranks](Harness& game) { ReachChapter(game, ranks(game), "tap heroesButton"); });
}

const Registered<GallerySection> Tutorial({"tutorial", AddLessons});

} // namespace

} // namespace brackwold
