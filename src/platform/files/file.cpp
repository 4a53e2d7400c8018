/*
 * Reads and writes files through POSIX descriptors and turns failed calls into FileErrors, mostly
 * by way of Checked. A File owns one descriptor and closes it when destroyed. SafeFile writes to a
 * hidden neighbour of its target, and Commit flushes, closes and renames that file over the
 * target; without a commit the destructor deletes it. The functions for whole files at the end are
 * built on these two classes. File::Write also obeys a process-wide limit that ScopedFullDisk
 * sets.
 */
#include "platform/files/file.h"

#include "platform/files/path.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using Cause = FileError::Cause;

// The umask is taken off when a file is made: with 022, a new file gets 0644.
constexpr mode_t kSharedMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;

// The bytes that may still be written, shared by all files. Empty means no limit.
std::optional<size_t> g_diskRoom;

Cause CauseOf(int error)
{
    switch (error) {
    case ENOENT: return Cause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return Cause::BadPath;
    case EMFILE:
    case ENFILE: return Cause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    // A folder opened for writing fails here with the same cause that File gives when it has
    // opened one for reading.
    case EISDIR: return Cause::AccessDenied;
    case EBADF: return Cause::InvalidFile;
    case EIO: return Cause::HardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Cause::DiskFull;
    default: return Cause::Generic;
    }
}

const char* Describe(Cause cause)
{
    switch (cause) {
    case Cause::FileNotFound: return "was not found";
    case Cause::BadPath: return "is not a valid path";
    case Cause::TooManyOpenFiles: return "cannot be opened: too many files are open";
    case Cause::AccessDenied: return "cannot be used: access is denied";
    case Cause::HardIO: return "cannot be used: the disk reports a fault";
    case Cause::DiskFull: return "cannot be written: the disk is full";
    case Cause::EndOfFile: return "ends too early";
    default: return "cannot be read or written";
    }
}

// Wrap the system call directly, so that nothing changes errno before it is read here.
template <class Result>
Result Checked(Result result, std::string_view path)
{
    if (result < 0)
        throw FileError(CauseOf(errno), path);
    return result;
}

int OpenFlags(File::Mode mode)
{
    switch (mode) {
    case File::Mode::ReadWrite: return O_RDWR;
    case File::Mode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    case File::Mode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    default: return O_RDONLY;
    }
}

// A link is saved through, not replaced.
std::string SavedHostPath(std::string_view path)
{
    const std::string hostPath = ToHostPath(path);
    if (hostPath.empty())
        throw FileError(Cause::BadPath, path);
    std::error_code error;
    // This fails when the file does not exist yet, and then the path is used as it is.
    const std::filesystem::path target = std::filesystem::canonical(hostPath, error);
    return error ? hostPath : target.native();
}

// Hidden, so that no listing finds what an interrupted save left behind.
std::string AsidePath(const std::string& hostPath)
{
    // The file lies in the target's folder, because a rename cannot cross file systems. For
    // saves/a.dat and process 123 the name is saves/.a.dat.123.saving. Creation, commit and
    // cleanup each work it out again, so it must depend on nothing that changes in between.
    const std::filesystem::path path(hostPath);
    return path.parent_path() / ("." + path.filename().native() + "." + std::to_string(getpid()) + ".saving");
}

int CreateAside(std::string_view path, const std::string& hostPath, Privacy privacy)
{
    struct stat old {};
    const bool replaces = stat(hostPath.c_str(), &old) == 0;
    // The rename would put a regular file in the place of a device or pipe.
    if (replaces && !S_ISREG(old.st_mode))
        throw FileError(Cause::AccessDenied, path);
    // A rename needs write access to the folder only, so without this check a save would replace a
    // write-protected file.
    if (replaces)
        Checked(access(hostPath.c_str(), W_OK), path);

    mode_t mode = replaces ? old.st_mode & ACCESSPERMS : kSharedMode;
    // This holds even when the file being replaced was open to others.
    if (privacy == Privacy::OwnerOnly)
        mode = kOwnerOnlyMode;
    const std::string aside = AsidePath(hostPath);
    // A save interrupted under the same process number may have left this file, and O_EXCL would
    // then refuse to make it.
    unlink(aside.c_str());
    return Checked(open(aside.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode), path);
}

// Makes a rename last. The file is whole either way, so a failure is none of the caller's.
void FlushFolderOf(const std::string& hostPath)
{
    const int folder = open(std::filesystem::path(hostPath).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

template <class Bytes>
Bytes ReadWhole(std::string_view path)
{
    File file(path);
    // Round brackets ask for that many zeros, where braces would mean a list of elements.
    Bytes bytes(static_cast<size_t>(file.Length()), 0);
    // If the file has shrunk since its length was taken, the unread tail is cut off.
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}

} // namespace

FileError::FileError(Cause cause, std::string_view path)
    : runtime_error(ShownPath(path) + " " + Describe(cause)), m_eCause(cause), m_sPath(path)
{
}

File::File(int descriptor, std::string_view path) : m_iDescriptor(descriptor), m_sPath(path) {}

// Without O_NONBLOCK, opening a pipe would wait for ever before it could be refused.
File::File(std::string_view path, Mode mode)
    : File(Checked(open(ToHostPath(path).c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, kSharedMode), path), path)
{
    // The delegated constructor has finished, so the destructor closes the descriptor if a check
    // below throws.
    struct stat status {};
    Checked(fstat(m_iDescriptor, &status), path);
    if (!S_ISREG(status.st_mode))
        throw FileError(Cause::AccessDenied, path);
}

std::optional<File> File::CreateNew(std::string_view path)
{
    const std::string hostPath = ToHostPath(path);
    // open would report an empty path as ENOENT, which would read as a missing file.
    if (hostPath.empty())
        throw FileError(Cause::BadPath, path);
    const int descriptor = open(hostPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kSharedMode);
    if (descriptor < 0 && errno == EEXIST)
        return std::nullopt;
    return File(Checked(descriptor, path), path);
}

File::File(File&& other) noexcept
    : m_iDescriptor(std::exchange(other.m_iDescriptor, -1)), m_sPath(std::move(other.m_sPath))
{
}

File& File::operator=(File&& other) noexcept
{
    // The other object takes over the old descriptor and closes it when it is destroyed.
    std::swap(m_iDescriptor, other.m_iDescriptor);
    std::swap(m_sPath, other.m_sPath);
    return *this;
}

File::~File()
{
    if (m_iDescriptor >= 0)
        close(m_iDescriptor);
}

size_t File::Read(void* buffer, size_t count)
{
    size_t done = 0;
    while (done < count) {
        // One read may bring fewer bytes than asked for, so only 0 counts as the end. Calls
        // interrupted by a signal are repeated.
        const ssize_t got = TEMP_FAILURE_RETRY(read(m_iDescriptor, static_cast<char*>(buffer) + done, count - done));
        if (Checked(got, m_sPath) == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

void File::Write(const void* bytes, size_t count)
{
    // With room for 10 bytes, a write of 16 puts down 10, leaves room for 0 and then throws
    // DiskFull. Without a limit, all of it fits.
    const size_t fitting = std::min(count, g_diskRoom.value_or(count));
    for (size_t done = 0; done < fitting;) {
        const char* next = static_cast<const char*>(bytes) + done;
        done += static_cast<size_t>(Checked(TEMP_FAILURE_RETRY(write(m_iDescriptor, next, fitting - done)), m_sPath));
    }
    if (g_diskRoom)
        *g_diskRoom -= fitting;
    if (fitting < count)
        throw FileError(Cause::DiskFull, m_sPath);
}

void File::Seek(int64_t position)
{
    // Checked would turn the EINVAL of a bad position into Generic.
    if (lseek(m_iDescriptor, position, SEEK_SET) < 0)
        throw FileError(Cause::BadSeek, m_sPath);
}

int64_t File::Position() const
{
    return Checked(lseek(m_iDescriptor, 0, SEEK_CUR), m_sPath);
}

int64_t File::Length() const
{
    struct stat status {};
    Checked(fstat(m_iDescriptor, &status), m_sPath);
    return status.st_size;
}

void File::Close()
{
    // The descriptor is given up before the result is checked. After a failure the destructor must
    // not close the same number again, as it may belong to another file by then. A second Close
    // does nothing.
    if (m_iDescriptor >= 0)
        Checked(close(std::exchange(m_iDescriptor, -1)), m_sPath);
}

SafeFile::SafeFile(std::string_view path, Privacy privacy) : SafeFile(path, SavedHostPath(path), privacy) {}

// The base is initialised before the member, so CreateAside sees the path before it is moved away.
SafeFile::SafeFile(std::string_view path, std::string hostPath, Privacy privacy)
    : File(CreateAside(path, hostPath, privacy), path), m_sHostPath(std::move(hostPath))
{
}

SafeFile::~SafeFile()
{
    if (!m_bCommitted)
        unlink(AsidePath(m_sHostPath).c_str());
}

void SafeFile::Commit()
{
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file. The flag is set after the rename, so a failure at any earlier step still
    // has the destructor remove the file.
    Checked(fsync(Descriptor()), Path());
    Close();
    Checked(rename(AsidePath(m_sHostPath).c_str(), m_sHostPath.c_str()), Path());
    m_bCommitted = true;
    FlushFolderOf(m_sHostPath);
}

std::vector<uint8_t> ReadFile(std::string_view path)
{
    return ReadWhole<std::vector<uint8_t>>(path);
}

std::string ReadFileAsText(std::string_view path)
{
    return ReadWhole<std::string>(path);
}

void SaveFile(std::string_view path, std::span<const uint8_t> bytes, Privacy privacy)
{
    SaveFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), privacy);
}

void SaveFile(std::string_view path, std::string_view bytes, Privacy privacy)
{
    SafeFile file(path, privacy);
    file.Write(bytes);
    file.Commit();
}

std::string WithFileLineEnds(std::string_view text)
{
    std::string result;
    for (const char character : text) {
        // "a\nb\r\n" becomes "a\r\nb\r\n": the second line feed already has its carriage return.
        if (character == '\n' && !result.ends_with('\r'))
            result += '\r';
        result += character;
    }
    return result;
}

// The views point into the text, which must outlive them. "a\r\n\nb\n" gives "a", "" and "b"; the
// last line feed starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line feed, and then size + 1 would reach past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

ScopedFullDisk::ScopedFullDisk(size_t room)
{
    g_diskRoom = room;
}

ScopedFullDisk::~ScopedFullDisk()
{
    // This clears the limit instead of restoring a former one, so these objects must not be
    // nested.
    g_diskRoom.reset();
}

} // namespace platform
