/*
 * Collects catalog entries and the files behind them, then writes everything in Finish. The Add
 * functions enter items at once but only queue the making of files, as closures that own what they
 * need. Finish runs the queue on several threads and saves the catalog last. Since the jobs run
 * side by side and later than the call, the functions passed in must not depend on locals of the
 * caller or on unguarded shared state.
 */
#include "sample/data/game_folder.h"

#include "core/files/file_system.h"
#include "platform/files/file.h"
#include "sample/authoring/wave_writer.h"

#include <atomic>
#include <future>
#include <thread>

namespace sample {
namespace {

using authoring::Picture;
using authoring::Rgba;

// An alpha of 127 still becomes the key colour, 128 shows in full.
constexpr uint8_t kHalfClear = 128;

Picture Keyed(const Picture& picture)
{
    return {picture.Width(), picture.Height(), [&](int x, int y) {
                const Rgba pixel = picture.At(x, y);
                return pixel.a < kHalfClear ? authoring::kKeyColour : Rgba{pixel.r, pixel.g, pixel.b};
            }};
}

// Clear texels take the colour of the rest, or filtering would draw a dark rim around what shows.
Picture WithoutDarkRim(Picture picture)
{
    // The weight starts at 1 so that a wholly clear picture does not divide by zero; its clear
    // colour is then black. The cost is a slight darkening: one opaque pixel with a red of 200
    // gives 51000 / 256 = 199.
    uint64_t red = 0, green = 0, blue = 0, weight = 1;
    const auto forEachPixel = [&](auto visit) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x)
                visit(picture.At(x, y));
        }
    };
    forEachPixel([&](const Rgba& pixel) {
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        weight += pixel.a;
    });
    const Rgba clear{uint8_t(red / weight), uint8_t(green / weight), uint8_t(blue / weight), 0};
    // Only texels with an alpha of exactly 0 are recoloured; those partly clear keep their own
    // colour.
    forEachPixel([&](Rgba& pixel) { pixel = pixel.a == 0 ? clear : pixel; });
    return picture;
}

} // namespace

std::string GameFolder::KeyOf(SResourceKind kind, std::string_view group, std::string_view name)
{
    // A temporary item works out the key, so nothing has to be in the catalog. AddImage returns
    // this key for an item with a directory, which holds only as long as the directory plays no
    // part in it.
    return SCatalogItem(kind, group, {}, name).GetKey();
}

bool GameFolder::Has(SResourceKind kind, std::string_view group, std::string_view name) const
{
    return m_catalog.FindItem(kind, group, name) != nullptr;
}

SResource* GameFolder::Find(SResourceKind kind, std::string_view group, std::string_view name) const
{
    const SCatalogItem* item = m_catalog.FindItem(kind, group, name);
    // Null means either that there is no such item or that the item has no object; Has tells the
    // two apart.
    return item ? item->GetResourceObject() : nullptr;
}

SCatalogItem& GameFolder::AddItem(SResourceKind kind, std::string_view group, std::string_view name,
                                  std::string_view directory)
{
    if (Has(kind, group, name))
        throw std::logic_error("added twice: " + KeyOf(kind, group, name));
    SCatalogItem& item = m_catalog.AddItem(std::make_unique<SCatalogItem>(kind, group, directory, name));
    item.SetPaths(directory, name, true); // the same folder in release mode
    return item;
}

std::string GameFolder::AddResource(SResourceKind kind, std::string_view group, std::string_view name,
                                    std::unique_ptr<SResource> object, std::string_view directory)
{
    SCatalogItem& item = AddItem(kind, group, name, directory);
    item.SetResourceObject(std::move(object));
    return item.GetKey();
}

std::string GameFolder::AddImage(std::string_view group, std::string_view name, MakePicture make,
                                 authoring::BmpDepth depth)
{
    // Images may be asked for repeatedly: later calls get the same key, and their make and depth
    // are ignored. Other resources added through AddItem raise std::logic_error the second time.
    if (!Has(SResourceKind::Image, group, name)) {
        const std::string directory = "Images\\" + std::string(group);
        AddImageFile(directory + "\\" + std::string(name) + ".bmp", std::move(make), depth);
        AddItem(SResourceKind::Image, group, name, directory);
    }
    return KeyOf(SResourceKind::Image, group, name);
}

std::string GameFolder::AddSound(std::string_view group, std::string_view name, MakeSamples make)
{
    const std::string directory = "Sounds\\" + std::string(group);
    AddWaveFile(directory + "\\" + std::string(name) + ".wav", std::move(make));
    return AddItem(SResourceKind::Sound, group, name, directory).GetKey();
}

std::string GameFolder::AddTextureList(std::string_view group, std::string_view name,
                                       const std::vector<TextureVariant>& variants)
{
    return authoring::AddTextureList(m_catalog, group, name, variants);
}

void GameFolder::AddImageFile(const std::string& path, MakePicture make, authoring::BmpDepth depth)
{
    AddFile(path, [make = std::move(make), depth](const std::string& file) {
        // Only the format with alpha can keep it; for the others, clear pixels are turned into the
        // key colour first.
        authoring::WriteBmp(file, depth == authoring::BmpDepth::ColourAndAlpha ? make() : Keyed(make()), depth);
    });
}

void GameFolder::AddTextureFile(const std::string& path, authoring::TextureTags tags, MakePicture make)
{
    AddFile(path, [tags = std::move(tags), make = std::move(make)](const std::string& file) {
        authoring::WriteTexture(file, WithoutDarkRim(make()), {.tags = tags});
    });
}

void GameFolder::AddWaveFile(const std::string& path, MakeSamples make)
{
    AddFile(path, [make = std::move(make)](const std::string& file) { WriteWave(file, make()); });
}

void GameFolder::AddTextFile(const std::string& path, std::string_view text)
{
    // The text is converted now, into a string the job owns, because the view may be gone by the
    // time Finish runs.
    AddFile(path, [content = platform::WithFileLineEnds(text)](const std::string& file) {
        platform::SaveFile(file, content);
    });
}

void GameFolder::AddFile(const std::string& path, std::function<void(const std::string&)> write)
{
    // Folders are made here on the calling thread, so each job finds its folder in place.
    SFileSystem::CreateDirectories(SFileSystem::GetDirectory(path, true));
    m_aWork.emplace_back([path, write = std::move(write)] { write(path); });
}

void GameFolder::Finish()
{
    // Workers draw indices from this shared counter, so each job runs exactly once and a slow one
    // does not hold up the rest. It is declared before the futures, whose destructors wait for
    // their threads, so it outlives every worker even when an exception leaves the function.
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, and without a worker the queue would never run.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < m_aWork.size(); index = next++)
                m_aWork[index]();
        });
    }
    // get passes on an exception from a job, in which case the catalog is not saved. A failed job
    // ends its own worker, while the others carry on with the queue.
    for (std::future<void>& worker : workers)
        worker.get();
    m_catalog.Save("Home\\TQ5.cat");
}

} // namespace sample
