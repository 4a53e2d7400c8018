/*
 * Gives the base behaviour that derived resources build on or override. Serialize and Clone handle
 * the fields shared by all, and ReadDescription runs the virtual Serialize on a file of its own.
 * Most other operations are defaults that do nothing and report success.
 */
#include "core/resources/resource.h"

#include "core/archive/archive.h"
#include "platform/files/file.h"
#include "platform/files/path.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SResourceArray, SObject, 1);
DEFINE_CLASS_RECORD(SResource, SObject, 1);

void SResourceArray::Serialize(SArchive& archive)
{
    // The count comes first, so that loading has a slot ready for each reference.
    resize(archive.TransferCount(size()));
    for (SResource*& resource : *this)
        archive.TransferReference(resource);
}

void SResource::Serialize(SArchive& archive)
{
    archive.Transfer(m_iVersion);
}

SResource* SResource::Clone(SResource* target) const
{
    if (!target)
        target = new SResource;
    target->m_iVersion = m_iVersion;
    target->m_iType = m_iType;
    target->m_rcPlacement = m_rcPlacement;
    return target;
}

bool SResource::ReadDescription(platform::File& file)
{
    try {
        SArchive archive(file, SArchive::Mode::Load);
        Serialize(archive);
        // Closing stays inside the try, so a failure there counts as a failed read too. Fields
        // read before an error keep their new values.
        archive.Close();
        return true;
    } catch (const SArchiveException&) {
        return false;
    }
}

bool SResource::ReadDescription(std::string_view path)
{
    try {
        platform::File file(path);
        return ReadDescription(file);
    } catch (const platform::FileError&) {
        return false;
    }
}

bool SResource::ForgetChild(const SResource* resource)
{
    // Slots are nulled, not erased, so indexes stay valid: without a, {a, b, a} becomes {null, b,
    // null}.
    std::ranges::replace(m_aResources, resource, nullptr);
    return true;
}

std::string FindInFolders(const SStringArray& folders, std::string_view name, bool quiet)
{
    std::vector<std::string> paths;
    for (const SString& folder : folders)
        paths.push_back(folder.ToString());
    return platform::FindInside(paths, name, quiet ? platform::Refusal::Quiet : platform::Refusal::Logged);
}

bool SResource::LoadFromSearchPaths(const SStringArray&, SLoadContext)
{
    return true;
}

bool SResource::LoadFromDirectory(std::string_view, SLoadContext)
{
    return true;
}

bool SResource::Render(SDXSurface&)
{
    return true;
}

bool SResource::GetPaletteEntries(int, int, SPaletteEntry*) const
{
    // True although `entries` is left untouched, so success alone does not mean that colours were
    // written.
    return true;
}

bool SResource::GetColorTable(int, int, SColorQuad*) const
{
    return true;
}

bool SResource::RestoreSurface(SDXDraw*)
{
    // Unlike CreateSurface this answers false; a class that can restore its surface must override
    // it.
    return false;
}

bool SResource::CreateSurface(SDXDraw*)
{
    return true;
}

bool SResource::LoadFromFile(platform::File&)
{
    return true;
}

int SResource::Accept(SResourceVisitor&)
{
    return 0;
}
