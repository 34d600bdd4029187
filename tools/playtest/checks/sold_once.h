#pragma once

#include <string_view>

namespace brackwold {

class Harness;
enum class CustomItemType;
enum class IapType;

/// A feature that one purchase switches on (a pass, a fund, a boost) must be sold in exactly one catalogue entry of
/// its kind, and that entry must pay the feature's own item first, as that item is what marks it bought. `name` is
/// what the errors call the feature, after "the": "growth fund".
void CheckSoldInOneEntry(Harness& game, IapType type, CustomItemType item, std::string_view name);

} // namespace brackwold
