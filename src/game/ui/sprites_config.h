/*
 * Holds shared sprites as one record, some as plain fields and some in dictionaries keyed by
 * rarity or button theme. InstallPanels binds it from the config "ui/sprites", and the getters
 * only look up in the dictionaries.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/ui/controls/button_theme.h"

namespace brackwold {

/// The sprites that the whole interface shares. A lookup throws for a key without one.
struct SpritesConfig {
    // The lookups by rarity do not fall back to this sprite; code that wants it reads the field
    // itself.
    SpriteRef NoRarityBackground;
    OrderedDictionary<EquipmentRarity, SpriteRef> EquipmentItemBackground;
    OrderedDictionary<EquipmentRarity, SpriteRef> EquipmentItemFuseBackground;
    OrderedDictionary<ButtonTheme, SpriteRef> ButtonThemeSprites;
    SpriteRef GuildSystemBlue;
    SpriteRef GuildSystemRed;
    SpriteRef GuildSystemGray;
    SpriteRef GuildSystemPurple;

    // Hands out a reference, not a copy, so the config must outlive its use.
    const SpriteRef& GetEquipmentRarityBackground(EquipmentRarity rarity) const {
        return EquipmentItemBackground.GetValue(rarity);
    }
    const SpriteRef& GetEquipmentRarityFuseBackground(EquipmentRarity rarity) const {
        return EquipmentItemFuseBackground.GetValue(rarity);
    }
    const SpriteRef& GetButtonSprite(ButtonTheme theme) const { return ButtonThemeSprites.GetValue(theme); }

    // Names all eight fields; a new one belongs in this list too.
    RECORD(SpritesConfig, NoRarityBackground, EquipmentItemBackground, EquipmentItemFuseBackground, ButtonThemeSprites,
           GuildSystemBlue, GuildSystemRed, GuildSystemGray, GuildSystemPurple);
};

using ISpritesConfig = SpritesConfig;

} // namespace brackwold
