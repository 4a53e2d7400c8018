// The game folder while it is being made: its catalog, and the work that is still to do. Entries are
// added at once and in order. Their files are made later, side by side, so whatever makes one must
// own what it uses. All paths are relative to the folder, which is the working folder.
#pragma once

#include "core/resources/catalog.h"
#include "sample/authoring/image_writer.h"
#include "sample/authoring/texture_writer.h"
#include "sample/authoring/world_catalog.h"

#include <functional>

namespace sample {

using MakePicture = std::function<authoring::Picture()>;
using MakeSamples = std::function<std::vector<float>()>;

using authoring::TextureVariant;

class GameFolder {
public:
    // The key of an entry that has no qualifier and no variant, whether it is added yet or not.
    static std::string KeyOf(SResourceKind kind, std::string_view group, std::string_view name);
    bool Has(SResourceKind kind, std::string_view group, std::string_view name) const;
    // The object of an entry that was added with one.
    SResource* Find(SResourceKind kind, std::string_view group, std::string_view name) const;

    // Catalog entries. Each returns its key.
    std::string AddResource(SResourceKind kind, std::string_view group, std::string_view name,
                            std::unique_ptr<SResource> object, std::string_view directory = {});
    // Without alpha, clear pixels become the colour key. An image that is there already stays as it is.
    std::string AddImage(std::string_view group, std::string_view name, MakePicture make,
                         authoring::BmpDepth depth = authoring::BmpDepth::Colour);
    std::string AddSound(std::string_view group, std::string_view name, MakeSamples make);
    std::string AddTextureList(std::string_view group, std::string_view name,
                               const std::vector<TextureVariant>& variants);

    // Files without an entry.
    void AddImageFile(const std::string& path, MakePicture make,
                      authoring::BmpDepth depth = authoring::BmpDepth::Colour);
    void AddTextureFile(const std::string& path, authoring::TextureTags tags, MakePicture make);
    void AddWaveFile(const std::string& path, MakeSamples make);
    void AddTextFile(const std::string& path, std::string_view text);
    // The folders on the way are there when `write` runs.
    void AddFile(const std::string& path, std::function<void(const std::string& path)> write);

    // Writes everything, the catalog last. Throws what a writer throws.
    void Finish();

private:
    SCatalogItem& AddItem(SResourceKind kind, std::string_view group, std::string_view name,
                          std::string_view directory);

    SCatalog m_catalog;
    std::vector<std::function<void()>> m_aWork;
};

} // namespace sample
