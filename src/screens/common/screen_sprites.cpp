/*
 * Fetches a sprite from the catalog for the host's display and registers it with the host.
 */
#include "screens/common/screen_sprites.h"

#include "display/sprites/sprite.h"
#include "ui/host.h"

SResourceRef<SSprite> AcquireScreenSprite(std::string_view group, std::string_view name)
{
    SUiHost& host = UiHost();
    SCatalog* catalog = host.GetCatalog();
    auto sprite = catalog ? catalog->Acquire<SSprite>(SResourceKind::Sprite, group, name, host.GetDisplay()) : nullptr;
    // Only a sprite that was found is registered.
    if (sprite)
        host.RegisterResource(sprite.get());
    return sprite;
}
