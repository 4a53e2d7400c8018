// Makes resources by kind. The classes live in the folders above, and each folder names its own in
// its Register...Classes():
//
//     SResourceFactory::Register<SFont>(SResourceKind::Font);
#pragma once

#include "core/resources/resource.h"
#include "core/resources/resource_kind.h"

#include <memory>
#include <string_view>

class SResourceFactory {
public:
    using Creator = std::unique_ptr<SResource> (*)();

    template <class Resource>
    static void Register(SResourceKind kind)
    {
        SetCreator(kind, []() -> std::unique_ptr<SResource> { return std::make_unique<Resource>(); });
    }
    // Returns the former creator.
    static Creator SetCreator(SResourceKind kind, Creator creator);

    // Null for a kind without a class.
    static std::unique_ptr<SResource> Create(SResourceKind kind);

    // Reads a new object from the file `directory` + `fileName`; no separator is put between them.
    // Null for a kind without a class. Throws platform::FileError for a file that is missing or bad.
    static std::unique_ptr<SResource> CreateAndLoad(SResourceKind kind, std::string_view directory,
                                                    std::string_view fileName);
};
