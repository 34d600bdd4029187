/*
 * Scripts the pictures of the event wheels and the draw panel. Three base scripts each open one
 * panel and wait for a button on it, and the other pictures append steps to one of them, so a
 * change to a base script reaches each picture built on it.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

constexpr const char* NormalWheel = "chapter 4 \n wait 2 \n tap 4d 17h \n until spinOnceButton \n wait 1";
// Adjacent literals join into one string, so the step reads tap 2d 21h; the space before the break
// has to stay.
constexpr const char* MegaWheel = "chapter 4 \n restart \n wait 2 \n tap 2d "
                                  "21h \n until toggleQuests \n wait 1";
constexpr const char* Draw = "chapter 4 \n restart \n wait 2 \n tap 5d 15h "
                             "\n until drawButton \n wait 1";

void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/wheels/normal_empty", NormalWheel);
    // A base script is a plain char pointer, so it becomes a std::string before text is added. The
    // added text opens with a line break to end the last step.
    gallery.AddScript("panels/wheels/normal_ordinary", std::string(NormalWheel) +
                                                           "\n currency EventLuckyWheelCurrencyNormal 25"
                                                           "\n tap spinOnceButton \n wait 9");
    gallery.AddScript("panels/wheels/normal_x10", std::string(NormalWheel) +
                                                      "\n currency EventLuckyWheelCurrencyRare 20"
                                                      "\n tap spinMultipleButton \n wait 0.4");
    gallery.AddScript("panels/wheels/normal_info", std::string(NormalWheel) + "\n tap infoButton \n wait 1");
    gallery.AddScript("panels/wheels/normal_buy_spin", std::string(NormalWheel) + "\n tap spinOnceButton \n wait 1");
    gallery.AddScript("panels/wheels/mega_wheel", MegaWheel);
    gallery.AddScript("panels/wheels/mega_quests", std::string(MegaWheel) + "\n tap toggleQuests \n wait 1");
    gallery.AddScript("panels/wheels/mega_info", std::string(MegaWheel) + "\n tap infoButton \n wait 1");
    gallery.AddScript("panels/wheels/draw_full", Draw);
    // The currency step sets the balance rather than adding to it, so the four draws start from
    // 1000 gems.
    gallery.AddScript("panels/wheels/draw_half", std::string(Draw) +
                                                     "\n currency Gems 1000"
                                                     "\n tap drawButton \n wait 2 \n tap drawButton \n wait 2"
                                                     "\n tap drawButton \n wait 2 \n tap drawButton \n wait 4");
    gallery.AddScript("panels/wheels/draw_hero_info", std::string(Draw) + "\n tap infoRoot/infoButton \n wait 1");
}

const Registered<GallerySection> Wheels({"wheels", AddPictures});

} // namespace

} // namespace brackwold
