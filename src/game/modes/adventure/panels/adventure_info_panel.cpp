/*
 * Tells the player which hero the current adventure frees. ShowHero draws the portrait and the
 * description from the model, both before each opening and when the adventure's state changes
 * while the panel is open. The play button merely closes the panel.
 */
#include "game/modes/adventure/panels/adventure_info_panel.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/format/colors.h"

namespace brackwold {

void AdventureInfoPanelPresenter::InitializeView() {
    View().PlayButton->OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
    // An adventure that ends while the panel is open gives way to the next one, or to none: the panel follows.
    _model.State()
        .Skip(1)
        .Subscribe([this](AdventureStateType) {
            // A closed panel needs no redraw, since OnBeforeOpen calls ShowHero anyway. For the
            // same reason the first state delivered is skipped.
            if (IsOpen())
                ShowHero();
        })
        .AddTo(Lifetime());
}

void AdventureInfoPanelPresenter::OnBeforeOpen() {
    // Chosen at each opening, so the wording changes once the info counts as seen; this class only
    // reads that mark.
    View().ButtonText->SetText(_persistence.HasSeenAdventureInfo() ? ScriptLocalization::ok()
                                                                   : ScriptLocalization::lets_go());
    ShowHero();
}

void AdventureInfoPanelPresenter::ShowHero() {
    AdventureInfoPanelView& view = View();
    const AdventureSettings* adventure = _model.CurrentAdventure();
    IHeroModel* const* hero = adventure ? _heroes.Heroes().Find(adventure->Hero()) : nullptr;
    // Set on both paths, so a portrait hidden for lack of a hero comes back when the next
    // adventure has one.
    view.HeroImage->GetNode().SetActive(hero != nullptr);
    if (!hero) {
        // Clears the text, which would otherwise still name the hero of the adventure before.
        view.Description->SetText({});
        return;
    }
    view.HeroImage->SetSprite((*hero)->Data().HeroPortrait);
    view.Description->SetText(FormatText(ScriptLocalization::adventure_info_description(),
                                         Colorize((*hero)->Data().Name(), Colors::PowerUpHighlightColor)));
}

} // namespace brackwold
