#include "game/app/links/deep_link_service.h"

#include "base/text/strings.h"
#include "engine/application.h"
#include "game/app/game_options.h"
#include "game/app/logging/i_logger.h"

#include <algorithm>
#include <optional>

namespace brackwold {

namespace {

/// The parts of the command, which is the text after the first "?" up to the next one. Nothing if there is none, or
/// if the text is no link at all: links come from other programs, and may hold anything.
std::optional<DeepLink> ParseLink(std::string_view url) {
    const auto isControl = [](char character) { return static_cast<unsigned char>(character) < 0x20; };
    if (url.size() > DeepLinkService::MaxLinkBytes || std::ranges::any_of(url, isControl))
        return std::nullopt;
    const std::vector<std::string_view> pieces = Split(url, '?');
    if (pieces.size() < 2 || pieces[1].empty())
        return std::nullopt;
    const std::vector<std::string_view> parts = Split(pieces[1], '#');
    return DeepLink(parts.begin(), parts.end());
}

} // namespace

void DeepLinkService::Initialize() {
    ActivateDeepLink(_options.LaunchUrl);
    for (const std::string& link : _application.ReceivedDeepLinks())
        ActivateDeepLink(link);
    _application.OnDeepLinkActivated()
        .Subscribe([this](const std::string& link) { ActivateDeepLink(link); })
        .AddTo(_disposer);
}

void DeepLinkService::ActivateDeepLink(std::string_view deeplinkUrl) {
    if (IsNullOrWhitespace(deeplinkUrl))
        return;
    std::optional<DeepLink> link = ParseLink(deeplinkUrl);
    if (!link) {
        _logger.Write(LogType::Warning, "Ignored a malformed link", PrintableExcerpt(deeplinkUrl));
        return;
    }
    _links.Add(std::move(*link));
}

} // namespace brackwold
