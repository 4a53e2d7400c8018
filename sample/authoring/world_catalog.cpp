/*
 * Builds resource objects and hands each to a new catalog item, whose key goes back to the caller.
 * Texture lists, file handlers and models all pass through AddObject, which gives the item
 * ownership of the object. A map model takes two items, a file handler and a model whose frame
 * refers to it by key, so the handler has to be added first.
 */
#include "sample/authoring/world_catalog.h"

#include "core/resources/catalog.h"
#include "core/resources/file_handler.h"
#include "display/textures/texture_handler.h"
#include "models/resources/frame_model.h"
#include "world/zone/sky.h"

namespace authoring {
namespace {

std::string AddObject(SCatalog& catalog, SResourceKind kind, std::string_view group, std::string_view name,
                      std::unique_ptr<SResource> object)
{
    SCatalogItem& item = catalog.AddItem(std::make_unique<SCatalogItem>(kind, group, "", name));
    item.SetResourceObject(std::move(object));
    return item.GetKey();
}

std::unique_ptr<SFileHandler> MakeFileHandler(std::string_view key, std::string_view fileName, uint32_t flags)
{
    auto handler = std::make_unique<SFileHandler>();
    handler->AddFinder(fileName, key);
    handler->SetFlags(flags);
    return handler;
}

} // namespace

std::string AddTextureList(SCatalog& catalog, std::string_view group, std::string_view name,
                           const std::vector<TextureVariant>& variants)
{
    auto list = std::make_unique<STextureHandler>();
    for (const TextureVariant& variant : variants) {
        // A new list already has one entry, which the first variant fills; the setters below act
        // on the entry added last. The test compares addresses, so it relies on the loop going by
        // reference.
        if (&variant != &variants.front())
            list->AddEntry();
        list->SetFileName(variant.fileName);
        list->SetDayRange(variant.firstDay, variant.lastDay);
        list->SetScale(variant.firstScale, variant.secondScale);
    }
    return AddObject(catalog, SResourceKind::TextureList, group, name, std::move(list));
}

std::vector<std::string> SkyFaceFileNames(std::string_view name)
{
    std::vector<std::string> fileNames;
    for (std::string_view suffix : SSkybox::kFaceSuffixes)
        fileNames.push_back(std::string("Sky\\").append(name).append(suffix).append(".stx"));
    return fileNames;
}

void AddSky(SCatalog& catalog, std::string_view name)
{
    std::vector<TextureVariant> faces;
    for (const std::string& fileName : SkyFaceFileNames(name))
        faces.push_back({fileName});
    AddTextureList(catalog, SSkybox::kCatalogGroup, name, faces);
    // Each item owns its object, so the second name gets a list of its own instead of sharing the
    // first.
    AddTextureList(catalog, SSkybox::kCatalogGroup, "f" + std::string(name), faces);
}

std::string AddModelFile(SCatalog& catalog, std::string_view group, std::string_view name, std::string_view fileName)
{
    return AddObject(catalog, SResourceKind::FileHandler, group, name, MakeFileHandler("QFM", fileName, 0));
}

std::string AddMapModel(SCatalog& catalog, std::string_view name, std::string_view fileName, bool alignedToGround)
{
    constexpr std::string_view kGroup = "MapObjects";
    // The same key goes to the finder and to the model's frame; if they differed, the frame would
    // ask the handler for a key it does not have.
    const std::string fileKey = std::string("QFM:").append(name);
    auto files = MakeFileHandler(fileKey, fileName, alignedToGround ? SFileHandler::kAlignedToGround : 0);

    auto model = std::make_unique<SModel>();
    // The inner call adds the handler before the model's own item. Both have the same group and
    // name and differ only in kind.
    model->AddFrame(AddObject(catalog, SResourceKind::FileHandler, kGroup, name, std::move(files)), fileKey);
    return AddObject(catalog, SResourceKind::Model, kGroup, name, std::move(model));
}

} // namespace authoring
