#pragma once

namespace brackwold {

class Container;

/// The screens around a guild: its details and leagues, the form that founds or edits it, the banner editor, the
/// advanced search, the languages and the join request.
void InstallGuildScreens(Container& container);

} // namespace brackwold
