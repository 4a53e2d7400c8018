/*
 * Registers a model twice: as a finder in the catalog, and as a file that the folder gets a
 * function to write.
 */
#include "sample/data/models/models.h"

#include "core/resources/file_handler.h"
#include "sample/data/game_folder.h"

namespace sample {

void AddModel(GameFolder& folder, const std::string& group, const std::string& name, const std::string& key,
              const std::string& path, std::function<authoring::ModelBuilder()> make)
{
    if (!folder.Has(SResourceKind::FileHandler, group, name))
        folder.AddResource(SResourceKind::FileHandler, group, name, std::make_unique<SFileHandler>());
    // A second call with the same group and name adds its finder to the handler already there.
    static_cast<SFileHandler*>(folder.Find(SResourceKind::FileHandler, group, name))->AddFinder(path, key);
    folder.AddFile(path, [make = std::move(make)](const std::string& file) { make().SaveStream(file); });
}

} // namespace sample
