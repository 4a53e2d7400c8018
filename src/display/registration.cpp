/*
 * Registers the display classes, then ties images, sprites, fonts and texture lists to the classes
 * that stand for them in SResourceFactory; SFrame and STextureData get no resource kind.
 */
#include "display/registration.h"

#include "core/resources/resource_factory.h"
#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "display/sprites/sprite.h"
#include "display/textures/texture_handler.h"

void RegisterDisplayClasses()
{
    RegisterClasses<SDIB, SFrame, SSprite, SFont, STextureData, STextureHandler>();

    SResourceFactory::Register<SDIB>(SResourceKind::Image);
    SResourceFactory::Register<SSprite>(SResourceKind::Sprite);
    SResourceFactory::Register<SFont>(SResourceKind::Font);
    SResourceFactory::Register<STextureHandler>(SResourceKind::TextureList);
}
