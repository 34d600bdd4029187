/*
 * Runs three panels: the advanced guild search, the language list and the note of a join request.
 * The search asks the list for a code, keeps it, and hands it to the guild model with the
 * selectors' choices. Selectors deal only in indexes, so options must stay in the order of the
 * lists they were made from. The list and the note each hold one callback, taken out when used and
 * dropped on closing.
 */
#include "game/online/guilds/search/guild_search_panels.h"

#include "engine/canvas/text_field.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/localisation/i_localization_service.h"
#include "game/localisation/language_type.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/online/guilds/guild_option_labels.h"
#include "game/online/guilds/guild_types.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

// The default of _selectedLanguage and the contract of SelectLanguage spell out the same text, so
// all must change together.
constexpr const char* AnyLanguage = "-1";
constexpr int PointsStep = 100;
/// The points a chapter is worth, in hundredths of a step, for the ladder of least points.
constexpr int PointsPerChapter = 40;

// Turns a selector's index into its value, pulled into range first: of three entries, -1 gives the
// first and 5 the last. An empty list gives a default value, as it has no last entry to clamp to.
template <typename T>
T At(const std::vector<T>& list, int index) {
    return list.empty() ? T{} : list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

std::string GuildLanguageName(const std::string& code) {
    if (code.empty())
        return ScriptLocalization::location_international();
    if (code == AnyLanguage)
        return ScriptLocalization::any();
    return GetLocalizedName(FromLanguageCode(code));
}

// Builds the ladder up from zero: a last chapter of 50 gives 50 * 40 / 100 = 20 steps, 0 to 1900.
// The product comes before the division, since 40 / 100 alone is 0 in integers.
AdvSearchGuildPanelPresenter::AdvSearchGuildPanelPresenter() {
    // At least the first step, so that there is always something to choose.
    const int steps = std::max(1, _areas.LastChapter() * PointsPerChapter / PointsStep);
    for (int i = 0; i < steps; ++i)
        _minPointsList.push_back(i * PointsStep);
}

void AdvSearchGuildPanelPresenter::InitializeView() {
    AdvSearchGuildPanelView& view = View();
    view.Type->SetOptions(OptionLabels(_guildStatusTypes, [](GuildStatusType type) {
        return type == GuildStatusType::Any ? ScriptLocalization::any()
                                            : GuildTypesDefinitionExtensions::ToLocalizedString(type);
    }));
    view.Activity->SetOptions(OptionLabels(_guildActivityTypes, [](SearchGuildActivityType activity) {
        return GuildTypesDefinitionExtensions::ToLocalizedString(activity);
    }));
    view.MinPoints->SetOptions(OptionLabels(_minPointsList, [](int least) { return Formatter::Amount(least); }));
    view.SelectLanguageButton->OnButtonClicked()
        .Subscribe(
            [this] { _languages.SelectLanguage([this](const std::string& code) { OnLanguageSelected(code); }, true); })
        .AddTo(Lifetime());
    view.Search->OnButtonClicked().Subscribe([this] { RunSearch(); }).AddTo(Lifetime());
    view.Activity->SetIndex(0);
    view.MinPoints->SetIndex(0);
    // Index 1 is Open in _guildStatusTypes; reordering that list would change the starting filter.
    view.Type->SetIndex(1);
    // Goes the way of a player's choice, so that the stored code and the label shown agree from
    // the start.
    OnLanguageSelected(std::string(GetLanguageCode(_localization.CurrentLanguageType())));
}

void AdvSearchGuildPanelPresenter::OnLanguageSelected(const std::string& code) {
    _selectedLanguage = code;
    View().Language->SetText(EscapeRichText(GuildLanguageName(code)));
}

void AdvSearchGuildPanelPresenter::RunSearch() {
    AdvSearchGuildPanelView& view = View();
    _guildModel.UpdateSearchParameters(_selectedLanguage,
                                       At(_guildStatusTypes, view.Type->CurrentOptionIndex().Value()),
                                       At(_guildActivityTypes, view.Activity->CurrentOptionIndex().Value()),
                                       At(_minPointsList, view.MinPoints->CurrentOptionIndex().Value()));
    Close();
}

void GuildSelectLanguagePanelPresenter::InitializeView() {
    ReactiveButton& prototype = *View().LanguageButton;
    prototype.GetNode().SetActive(false);
    _anyLanguageButton = &AddButton(ScriptLocalization::any(), AnyLanguage);
    _anyLanguageButton->SetVisible(false);
    AddButton(ScriptLocalization::location_international(), "");
    for (const LanguageType language : EnumValues<LanguageType>())
        AddButton(GetLocalizedName(language), std::string(GetLanguageCode(language)));
}

ReactiveButton& GuildSelectLanguagePanelPresenter::AddButton(const std::string& label, std::string code) {
    Node& prototype = View().LanguageButton->GetNode();
    Node& copy = prototype.Clone(prototype.Parent());
    copy.SetActive(true);
    auto& button = *copy.Get<ReactiveButton>();
    button.SetText(EscapeRichText(label));
    button.OnButtonClicked().Subscribe([this, code = std::move(code)] { Choose(code); }).AddTo(Lifetime());
    return button;
}

void GuildSelectLanguagePanelPresenter::SelectLanguage(std::function<void(const std::string&)> onLanguageSelected,
                                                       bool showAny) {
    _onLanguageSelected = std::move(onLanguageSelected);
    // Called for its effect: InitializeView sets _anyLanguageButton, which is null until then and
    // used on the next line.
    View();
    _anyLanguageButton->SetVisible(showAny);
    Open();
}

void GuildSelectLanguagePanelPresenter::Choose(const std::string& code) {
    // Taken first: the callback may open this panel again with a new one.
    auto chosen = std::move(_onLanguageSelected);
    // A moved-from std::function has no specified content; this makes it empty for certain.
    _onLanguageSelected = nullptr;
    if (chosen)
        chosen(code);
    Close();
}

// Drops a callback that was never answered, with all it captured. Choose takes its own out before
// it closes the panel, so no choice is lost here.
Task<> GuildSelectLanguagePanelPresenter::CloseAsync() {
    _onLanguageSelected = nullptr;
    co_await PanelPresenter::CloseAsync();
}

void GuildSendRequestPanelPresenter::InitializeView() {
    View().SendButton->OnButtonClicked().Subscribe([this] { Send(); }).AddTo(Lifetime());
}

void GuildSendRequestPanelPresenter::OpenForGuild(PlayerText guildName,
                                                  std::function<void(const std::string&)> onSend) {
    _onSend = std::move(onSend);
    View().GuildName->SetPlainText(guildName);
    Open();
}

// Takes the callback out before calling it, so that a second press finds none and sends nothing.
// The text is read at the press and passed on even when empty.
void GuildSendRequestPanelPresenter::Send() {
    auto send = std::move(_onSend);
    _onSend = nullptr;
    if (send)
        send(View().InputField->Text());
    Close();
}

Task<> GuildSendRequestPanelPresenter::CloseAsync() {
    _onSend = nullptr;
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
