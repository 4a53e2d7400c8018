// SResource, the base of everything that the catalog loads and of every window.
//
// Loading has two stages. Serialize or LoadFromFile gives an object its description, once. The second
// stage (LoadFromSearchPaths or LoadFromDirectory) builds what that description refers to, at every
// first reference, and Unload frees it again after the last. The game library relies on the order of
// the virtual operations.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "core/text/string.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class File;
}

// The display's types, which only pass through here.
class SDXDraw;
class SDXSurface;
struct SColorQuad;
struct SPaletteEntry;

class SResource;
class SResourceVisitor;

// What the caller of a catalog look-up hands to the second stage: the display on which fonts and
// sprites build their surfaces, or a flag that tells a texture list to load its texture.
class SLoadContext {
public:
    SLoadContext(SDXDraw* display = nullptr) : m_uValue(reinterpret_cast<uintptr_t>(display)) {}
    static SLoadContext FromFlag(bool flag)
    {
        SLoadContext context;
        context.m_uValue = flag ? kFlagValue : 0;
        return context;
    }

    SDXDraw* GetDisplay() const { return m_uValue == kFlagValue ? nullptr : reinterpret_cast<SDXDraw*>(m_uValue); }
    // A display counts as a set flag.
    bool IsSet() const { return m_uValue != 0; }

private:
    static constexpr uintptr_t kFlagValue = 1;

    uintptr_t m_uValue;
};

// Borrowed resources, of which any may be null.
class SResourceArray : public SObject, public std::vector<SResource*> {
    DECLARE_CLASS_RECORD;

    // Loaded objects stay the archive's until their owner adopts them (SArchive::Adopt).
    void Serialize(SArchive& archive) override;
    virtual int Reserved(void*) { return 0; }
};

// The path of a name that a catalog entry gives, in the first of the folders that has it, or else in the
// first where it leads inside the game's folders; empty for a name that leads out of them all, which the
// log tells unless `quiet` (see platform::FindInside).
std::string FindInFolders(const SStringArray& folders, std::string_view name, bool quiet = false);

class SResource : public SObject {
    DECLARE_CLASS_RECORD;

    SResource() = default;
    // Copies are made by Clone.
    SResource(const SResource&) = delete;
    SResource& operator=(const SResource&) = delete;

    // Only the version. Derived classes call it first.
    void Serialize(SArchive& archive) override;
    virtual void Unload() {}
    // Copies into `target` and returns it. Given null, makes an object of its own class, which the
    // caller owns (see CloneResource). The children are not copied.
    virtual SResource* Clone(SResource* target) const;
    virtual void Reserved1(void*) {}
    virtual void Reserved2(void*, void*) {}
    // Nulls every child pointer to a resource that is about to be deleted.
    virtual bool ForgetChild(const SResource* resource);

    // The search paths are the catalog's own array, so an object may keep a pointer to them.
    virtual bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context);
    virtual bool LoadFromDirectory(std::string_view directory, SLoadContext context);

    virtual bool Render(SDXSurface& target);
    virtual bool GetPaletteEntries(int first, int count, SPaletteEntry* entries) const;
    virtual bool GetColorTable(int first, int count, SColorQuad* colors) const;
    virtual int GetWidth() const { return 0; }
    virtual int GetHeight() const { return 0; }
    virtual int GetType() const { return m_iType; }

    // Around a change of display mode: ReleaseSurface before it, one of the others after it.
    virtual bool RestoreSurface(SDXDraw* display);
    virtual bool ReleaseSurface() { return true; }
    virtual bool CreateSurface(SDXDraw* display);

    virtual bool LoadFromFile(platform::File& file);
    // Calls the visitor's operation for this class and returns its answer; 0 when there is none.
    virtual int Accept(SResourceVisitor& visitor);

    const SRect& GetRect() const { return m_rcPlacement; }
    void SetPlacement(const SRect& rect) { m_rcPlacement = rect; }
    SResourceArray& GetChildResources() { return m_aResources; }
    const SResourceArray& GetChildResources() const { return m_aResources; }

protected:
    // The frame of a derived class's Clone: makes a T when there is no target, copies this class's part
    // and lets `copyFields` do the rest. Null for a target that is no T.
    template <class T, class CopyFields>
    SResource* CloneAs(SResource* target, CopyFields copyFields) const
    {
        std::unique_ptr<T> created = target ? nullptr : std::make_unique<T>();
        T* copy = target ? dynamic_cast<T*>(target) : created.get();
        if (!copy || copy == this)
            return copy;
        SResource::Clone(copy);
        copyFields(*copy);
        return target ? target : created.release();
    }

    // Serialize from a file that holds only this object's data. False when it is missing or damaged.
    bool ReadDescription(platform::File& file);
    bool ReadDescription(std::string_view path);

    int32_t m_iVersion = 1;
    SResourceArray m_aResources;
    int32_t m_iType = 0;
    SRect m_rcPlacement;
};

// An independent copy. Null when the object's Clone fails or does not make a T.
template <class T>
std::unique_ptr<T> CloneResource(const T& resource)
{
    std::unique_ptr<SResource> copy(resource.Clone(nullptr));
    return std::unique_ptr<T>(dynamic_cast<T*>(copy.get()) ? static_cast<T*>(copy.release()) : nullptr);
}
