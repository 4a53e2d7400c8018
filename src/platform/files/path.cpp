/*
 * Translates paths between the program's form and the host's, and decides which names from data
 * files may be used. ToHostPath finds the stored spelling of each component on disk, while
 * FullPath and the checks built on it settle "." and ".." in the text, asking the host only for
 * the working folder. FindInside joins the two: a name must pass LiesInGameFolders before
 * ToHostPath sees it. The list of game folders and the current path record are shared by the whole
 * process.
 */
#include "platform/files/path.h"

#include "platform/system/code_page.h"
#include "platform/system/message_box.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <ranges>
#include <set>
#include <span>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kSeparators = "\\/";

bool IsSeparator(char character)
{
    return kSeparators.find(character) != std::string_view::npos;
}

// The letter itself is not looked at; ToHostPath compares it with the only drive.
bool HasDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':';
}

// Splits a path and settles its "." and ".." steps. A ".." with nothing before it to remove is
// kept, so "a\..\..\b" gives "..", "b". The views point into the given text, which must outlive
// them.
std::vector<std::string_view> Components(std::string_view path)
{
    std::vector<std::string_view> components;
    while (!path.empty()) {
        const std::string_view component = path.substr(0, path.find_first_of(kSeparators));
        // Takes the separator along with the component; the limit serves the last one, which may
        // have none. Doubled separators give empty components, which are dropped below.
        path.remove_prefix(std::min(component.size() + 1, path.size()));
        if (component == ".." && !components.empty() && components.back() != "..")
            components.pop_back();
        else if (!component.empty() && component != ".")
            components.push_back(component);
    }
    return components;
}

fs::path HostWorkingFolder()
{
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    // The "." makes the result relative, by which CurrentFolder recognises the failure.
    return error ? "." : folder;
}

// The entry of `folder` that leads to the working folder; empty when that lies elsewhere.
std::string StepTowardWorkingFolder(const fs::path& folder)
{
    const fs::path working = HostWorkingFolder();
    // For folder "/a/b" and working folder "/a/b/c" the walk stops at "c", the step wanted. When
    // both are the same folder there is no further step, and the result is empty.
    const auto [unshared, step] = std::ranges::mismatch(folder, working);
    return unshared == folder.end() && step != working.end() ? step->native() : std::string();
}

// The exact spelling wins; among the others, the first in byte order. Stored names are compared in
// the code page, so a folder whose name has other characters is still found by its '?' form.
// Several names can share that form, and then the one that the program is working in is meant.
fs::path StoredName(const fs::path& folder, std::string_view name)
{
    std::error_code error;
    std::string given = ToUtf8(name);
    // The status of the link itself is asked for, so a link whose target is gone still counts as
    // an entry.
    if (fs::exists(fs::symlink_status(folder / given, error)))
        return given;

    if (name.find('?') != name.npos) {
        if (const std::string step = StepTowardWorkingFolder(folder); CompareFolded(FromUtf8(step), name) == 0)
            return step;
    }
    std::string found;
    // Errors end the search instead of throwing, so a folder that cannot be listed leaves the
    // spelling found so far, or the given one.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string stored = entry->path().filename();
        if (CompareFolded(FromUtf8(stored), name) == 0 && (found.empty() || stored < found))
            found = stored;
    }
    // With no match the given name stands, which lets a caller make a new file under it.
    return found.empty() ? given : found;
}

bool ExistsAsGiven(fs::path host, std::span<const std::string_view> components)
{
    for (const std::string_view component : components)
        host /= ToUtf8(component);
    std::error_code error;
    return fs::exists(fs::symlink_status(host, error));
}

// How many of the leading components exist as given: all of them, all but the last, or none known.
size_t ExactSteps(const fs::path& host, std::span<const std::string_view> components)
{
    // An empty list has no steps to search for and counts as wholly exact.
    if (components.empty() || ExistsAsGiven(host, components))
        return components.size();
    if (components.size() > 1 && ExistsAsGiven(host, components.first(components.size() - 1)))
        return components.size() - 1;
    return 0;
}

// Null unless a ScopedPathRecord lives; Noted is what reads it.
ScopedPathRecord* g_pRecord = nullptr;
std::vector<std::string> g_aGameFolders;

std::string Noted(std::string hostPath)
{
    if (g_pRecord)
        g_pRecord->Note(hostPath);
    return hostPath;
}

// A full name replaces the folder, and so does "C:name", which InnerName then refuses. A folder
// that ends in a separator gives a doubled one here, which Components drops.
std::string TakenIn(std::string_view folder, std::string_view name)
{
    const bool full = HasDrive(name) || (!name.empty() && IsSeparator(name[0]));
    return full ? std::string(name) : std::string(folder).append("\\").append(name);
}

} // namespace

ScopedPathRecord::ScopedPathRecord()
{
    g_pRecord = this;
}

ScopedPathRecord::~ScopedPathRecord()
{
    g_pRecord = nullptr;
}

void ScopedPathRecord::Note(std::string_view hostPath)
{
    m_aHostPaths.emplace_back(hostPath);
}

namespace {

// A name taken apart once, to be tried against many folders.
class InnerName {
public:
    // Keeps only a view of the name, so the caller's text must outlive this object.
    explicit InnerName(std::string_view name) : m_sName(name)
    {
        // "C:name" would be taken in whatever folder the program is working in.
        const bool driveWithoutRoot = HasDrive(name) && (name.size() < 3 || !IsSeparator(name[2]));
        m_bRefused = driveWithoutRoot || name.find('\0') != std::string_view::npos;
        // A full name is taken the same in every folder.
        m_bFull = HasDrive(name) || (!name.empty() && IsSeparator(name[0]));
        if (m_bFull && !m_bRefused) {
            // The steps are views into m_sInner, so it must be set first and not changed
            // afterwards.
            m_sInner = FullPath(name);
            m_aInnerSteps = Components(m_sInner);
        }
    }
    InnerName(const InnerName&) = delete; // its steps point into its own text
    InnerName& operator=(const InnerName&) = delete;

    bool IsIn(std::string_view folder) const
    {
        if (folder.empty() || m_bRefused)
            return false;
        const std::string outer = FullPath(folder);
        if (m_bFull)
            return Holds(outer, m_sInner, m_aInnerSteps);
        // A relative name lands elsewhere for each folder, so it is resolved anew on each call.
        const std::string inner = FullPath(TakenIn(folder, m_sName));
        return Holds(outer, inner, Components(inner));
    }

private:
    // Compares whole components, not characters: "C:\Gamer\x" is not in "C:\Game". Both texts come
    // from FullPath, so no ".." is left that could lead out after the comparison, and neither is
    // empty, which the look at the first character needs.
    static bool Holds(const std::string& outer, const std::string& inner, std::span<const std::string_view> innerSteps)
    {
        const auto outerSteps = Components(outer);
        if (FoldCase(outer[0]) != FoldCase(inner[0]) || innerSteps.size() < outerSteps.size())
            return false;
        return std::ranges::equal(outerSteps, innerSteps | std::views::take(outerSteps.size()),
                                  [](std::string_view a, std::string_view b) { return CompareFolded(a, b) == 0; });
    }

    std::string_view m_sName;
    std::string m_sInner; // of a full name
    std::vector<std::string_view> m_aInnerSteps;
    bool m_bRefused = false;
    bool m_bFull = false;
};

} // namespace

bool StaysInside(std::string_view folder, std::string_view name)
{
    return InnerName(name).IsIn(folder);
}

void LogRefusedName(std::string_view path)
{
    static std::mutex guard;
    static std::set<std::string, std::less<>> told;
    // The full path is the key, so different relative spellings of one place are told once.
    const std::string shown = ShownPath(FullPath(path));
    const std::scoped_lock lock(guard);
    if (told.insert(shown).second)
        Trace("A file name leads outside the game's folders and is refused: " + shown);
}

void SetGameFolders(std::vector<std::string> folders)
{
    // Replaces the earlier list whole; it does not add to it.
    std::erase(folders, std::string());
    g_aGameFolders = std::move(folders);
}

bool LiesInGameFolders(std::string_view folder, std::string_view name, std::span<const std::string> more)
{
    const std::string working = CurrentFolder();
    // The name is joined to a full folder first, so InnerName resolves it once for all the checks
    // below. In "C:\Game\maps" the name "..\x.dat" becomes "C:\Game\x.dat", which counts when
    // "C:\Game" is one of the folders.
    const std::string path = TakenIn(folder.empty() ? working : FullPath(folder), name);
    const InnerName inner(path);
    const auto holds = [&inner](const std::string& outer) { return inner.IsIn(outer); };
    return holds(working) || std::ranges::any_of(g_aGameFolders, holds) || std::ranges::any_of(more, holds);
}

std::string FindInside(std::span<const std::string> folders, std::string_view name, Refusal refusal)
{
    std::string inside;
    for (const std::string& folder : folders) {
        // This test must stay ahead of ToHostPath, which looks at the disk.
        if (folder.empty() || !LiesInGameFolders(folder, name, folders))
            continue;
        std::string path = TakenIn(folder, name);
        if (fs::exists(fs::symlink_status(ToHostPath(path))))
            return path;
        // Remembers the first acceptable place, to be returned if the name exists in none of the
        // folders.
        if (inside.empty())
            inside = std::move(path);
    }
    // The log names the path as taken in the first folder that is not empty; with no such folder
    // nothing is logged.
    const auto named = std::ranges::find_if(folders, [](const std::string& folder) { return !folder.empty(); });
    if (inside.empty() && named != folders.end() && refusal == Refusal::Logged)
        LogRefusedName(TakenIn(*named, name));
    return inside;
}

std::string ToHostPath(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return {};
    if (HasDrive(path)) {
        if (FoldCase(path[0]) != FoldCase(kDriveRoot[0]))
            return {};
        // Only the drive goes: "C:\a" stays rooted, while "C:a" becomes "a" and is taken in the
        // working folder.
        path.remove_prefix(2);
    }

    fs::path host = !path.empty() && IsSeparator(path[0]) ? "/" : HostWorkingFolder();
    const std::vector<std::string_view> components = Components(path);
    // Most names are spelt as stored. When the whole path or its folder exists as given, so does every
    // step on the way, and each would be taken as given: one status of the host says as much as one a step.
    const size_t exact = ExactSteps(host, components);
    // For "Data\Maps\A.DAT" stored as "Data/Maps/a.dat", the first two steps are exact and are
    // appended here; only the last is searched for below.
    for (const std::string_view component : std::span(components).first(exact))
        host /= ToUtf8(component);
    // Each step is looked up in the host path built so far, so the order matters.
    for (const std::string_view component : std::span(components).subspan(exact))
        host /= StoredName(host, component);
    return Noted(host);
}

std::string FromHostPath(std::string_view hostPath)
{
    std::string path = FromUtf8(hostPath);
    std::ranges::replace(path, '/', '\\');
    // The drive root already ends in a separator, so the leading one is cut: "/home/x" becomes
    // "C:\home\x".
    return path.starts_with('\\') ? std::string(kDriveRoot) + path.substr(1) : path;
}

std::string FullPath(std::string_view path)
{
    if (path.empty())
        return {};
    std::string full(HasDrive(path) ? path.substr(0, 2) : kDriveRoot.substr(0, 2));
    std::string rooted(HasDrive(path) ? path.substr(2) : path);
    // Without its drive the working folder "C:\Game" is "\Game", so "maps\..\a.dat" ends as
    // "C:\Game\a.dat".
    if (rooted.empty() || !IsSeparator(rooted[0]))
        rooted = CurrentFolder().substr(2) + '\\' + rooted;

    for (const std::string_view component : Components(rooted)) {
        if (component != "..") // the root is its own parent
            full.append("\\").append(component);
    }
    // Two characters mean that no component was left, and the bare drive must become the root.
    if (full.size() == 2 || IsSeparator(path.back()))
        full += '\\';
    return full;
}

std::string ShownPath(std::string_view path)
{
    const bool full = HasDrive(path) || (!path.empty() && IsSeparator(path[0]));
    std::string shown = full ? FullPath(path).substr(2) : std::string(path); // the drive stands for the root
    std::ranges::replace(shown, '\\', '/');
    return shown;
}

std::string CurrentFolder()
{
    const fs::path folder = HostWorkingFolder();
    return folder.is_absolute() ? FromHostPath(folder.native()) : std::string(kDriveRoot);
}

bool SetCurrentFolder(std::string_view path)
{
    std::error_code error;
    // ToHostPath gives an empty path for another drive, and changing to that fails, so the result
    // is false.
    fs::current_path(ToHostPath(path), error);
    return !error;
}

std::string ProgramPath()
{
    std::error_code error;
    // A failed read gives an empty path instead of throwing.
    return FromHostPath(fs::read_symlink("/proc/self/exe", error).native());
}

std::string StateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    fs::path folder = HostWorkingFolder();
    // Only absolute values count; otherwise HOME is tried, and after it the working folder serves.
    if (state && *state == '/')
        folder = fs::path(state) / "tolvaren5";
    else if (home && *home == '/')
        folder = fs::path(home) / ".local/state/tolvaren5";

    std::error_code error;
    fs::create_directories(folder, error);
    // Appending an empty component adds the final separator. The path is returned whether or not
    // the folder could be made.
    return FromHostPath((folder / "").native());
}

} // namespace platform
