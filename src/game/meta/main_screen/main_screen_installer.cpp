/*
 * Registers the main screen's views, models and presenters in one container. The main screen and
 * the tutorial hint have templates of their own. The chapter card, its play button and the event
 * carousel are parts of the main screen's template, so they are looked up through the view that
 * holds them and a presenter can ask for the nested view directly.
 */
#include "game/meta/main_screen/main_screen_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/meta/main_screen/chapter_card/battle_pass_play_button_presenter.h"
#include "game/meta/main_screen/chapter_card/battle_pass_play_button_view.h"
#include "game/meta/main_screen/chapter_card/main_screen_chapter_model.h"
#include "game/meta/main_screen/chapter_card/main_screen_chapter_presenter.h"
#include "game/meta/main_screen/chapter_card/main_screen_chapter_view.h"
#include "game/meta/main_screen/event_carousel/event_priority_order_model.h"
#include "game/meta/main_screen/event_carousel/main_screen_event_carousel_presenter.h"
#include "game/meta/main_screen/event_carousel/main_screen_event_carousel_view.h"
#include "game/meta/main_screen/main_screen_buttons.h"
#include "game/meta/main_screen/main_screen_presenter.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/meta/main_screen/tutorial_hint_view.h"
#include "game/online/event_hub/event_hub_installer.h"

namespace brackwold {

void InstallMainScreen(Container& container) {
    BindTemplate<MainScreenView>(container, "main_screen/main_screen");
    BindTemplate<TutorialHintView>(container, "main_screen/tutorial_hint");
    // ChapterCard starts as null, so the template has to have filled it by the time this view is
    // resolved.
    container.BindToMethod<MainScreenChapterView>(
        [](Container& scope) -> auto& { return *scope.Resolve<MainScreenView>().ChapterCard; });
    // Goes through the card, which goes through the main screen: asking for the play button
    // resolves all three views.
    container.BindToMethod<BattlePassPlayButtonView>(
        [](Container& scope) -> auto& { return *scope.Resolve<MainScreenChapterView>().PlayButton; });
    container.BindToMethod<MainScreenEventCarouselView>(
        [](Container& scope) -> auto& { return *scope.Resolve<MainScreenView>().EventCarouselView; });

    // A factory, because MainScreenPresenter hands over the counters view and the disposer when it
    // creates the bars.
    container.BindFactory<IHudResourcesPresenterFactory, HudResourcesPresenter>();
    container.BindInterfacesAsSingleTo<MainScreenButtons, IMainScreenButtons>();
    container.BindInterfacesAsSingleTo<MainScreenPresenter>();
    container.BindInterfacesAsSingleTo<MainScreenChapterModel, IMainScreenChapterModel>();
    container.BindInterfacesAsSingleTo<MainScreenChapterPresenter>();
    container.BindInterfacesAsSingleTo<BattlePassPlayButtonPresenter>();
    InstallEventNotices(container);
    container.BindInterfacesAsSingleTo<EventPriorityOrderModel, IEventPriorityOrderModel>();
    container.BindInterfacesAsSingleTo<MainScreenEventCarouselPresenter>();
}

} // namespace brackwold
