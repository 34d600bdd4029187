#pragma once

namespace brackwold {

class Container;

/// The guild panel and the presenters of its chat lines.
void InstallGuildPanel(Container& container);
/// The guild button's badge and the post of a bought offer's gift.
void InstallGuildPanelModels(Container& container);

} // namespace brackwold
