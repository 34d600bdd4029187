#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

struct Lesson {
    std::string_view Name;
    std::string_view Script;
};

constexpr std::string_view TalentsDue = "chapter 3 \n currency Coins 5000 \n restart \n";
constexpr std::string_view HeroesDue = "chapter 4 \n currency Gems 100 \n restart \n";

// Every bubble of the lessons, each over the screen where a new player meets it.
constexpr Lesson Lessons[] = {
    {"movement", "new-player \n tap acceptButton \n until tutorialBubble \n wait 1"},
    {"talents_reshuffle", "talents 4 \n tap talentsButton \n tap buyButton \n wait 3"},
    {"heroes_button", ""},
    {"heroes_select", "tap heroesButton \n wait 1"},
    {"heroes_unlock", "tap heroesButton \n tap Knight \n wait 1"},
    {"heroes_unlock_details", "tap heroesButton \n tap Knight \n tap detailsButton \n wait 1"},
};

void AddLessons(Gallery& gallery) {
    for (const Lesson& lesson : Lessons) {
        const bool isHeroes = lesson.Name.starts_with("heroes");
        const std::string_view player = lesson.Name == "movement" ? "" : isHeroes ? HeroesDue : TalentsDue;
        gallery.AddScript(fmt::format("tutorial/{}", lesson.Name), fmt::format("{}{}\n wait 1", player, lesson.Script));
    }
}

const Registered<GallerySection> Tutorial({"tutorial", AddLessons});

} // namespace

} // namespace brackwold
