// Open files, and the one way in which the program saves: beside the file, flushed, then renamed.
// Every failure here is a FileError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
public:
    // Messages to the player show these numbers.
    enum class Cause {
        Generic = 1,
        FileNotFound = 2,
        BadPath = 3,
        TooManyOpenFiles = 4,
        AccessDenied = 5,
        InvalidFile = 6,
        BadSeek = 9,
        HardIO = 10,
        DiskFull = 13,
        EndOfFile = 14,
    };

    FileError(Cause cause, std::string_view path);

    Cause GetCause() const { return m_eCause; }
    const std::string& GetPath() const { return m_sPath; }

private:
    Cause m_eCause;
    std::string m_sPath;
};

class File {
public:
    enum class Mode {
        Read,      // an existing file
        ReadWrite, // an existing file, kept as it is
        Create,    // a new or emptied file, for writing and reading
        Append,    // made when missing; writes go to its end
    };

    explicit File(std::string_view path, Mode mode = Mode::Read);
    // A new file under a name that nothing holds yet, made in one step, so that two programs can never
    // both take the name. Empty when the name is taken, by a file, a folder or a link; other failures throw.
    static std::optional<File> CreateNew(std::string_view path);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    // Unbuffered. Fewer bytes than asked for only at the end of the file.
    size_t Read(void* buffer, size_t count);
    void Write(const void* bytes, size_t count);
    void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

    void Seek(int64_t position);
    int64_t Position() const;
    int64_t Length() const;

    // Reports what the destructor would have to swallow.
    void Close();

    const std::string& Path() const { return m_sPath; }

protected:
    File(int descriptor, std::string_view path);
    int Descriptor() const { return m_iDescriptor; }

private:
    int m_iDescriptor = -1;
    std::string m_sPath;
};

enum class Privacy {
    Shared,    // as the file that it replaces, or as any new file
    OwnerOnly, // it holds a secret
};

// A file that takes the place of `path` in one step when it is committed. Until then, and for good
// when it is destroyed uncommitted, the old file stays whole.
class SafeFile : public File {
public:
    explicit SafeFile(std::string_view path, Privacy privacy = Privacy::Shared);
    ~SafeFile();

    void Commit();

private:
    SafeFile(std::string_view path, std::string hostPath, Privacy privacy);

    std::string m_sHostPath;
    bool m_bCommitted = false;
};

std::vector<uint8_t> ReadFile(std::string_view path);
std::string ReadFileAsText(std::string_view path);

// Through a SafeFile.
void SaveFile(std::string_view path, std::span<const uint8_t> bytes, Privacy privacy = Privacy::Shared);
void SaveFile(std::string_view path, std::string_view bytes, Privacy privacy = Privacy::Shared);

// Text with each lone line feed turned into CR LF, as text files are written.
std::string WithFileLineEnds(std::string_view text);

// The lines of a text file's content, without their LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

// For tests: while it lives, writes to files fail as on a full disk once `room` bytes have been written.
class ScopedFullDisk {
public:
    explicit ScopedFullDisk(size_t room);
    ~ScopedFullDisk();
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;
};

} // namespace platform
