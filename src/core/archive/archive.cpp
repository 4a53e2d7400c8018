// The archive's bytes and objects. The stored forms of single values are in stored_forms.cpp.
#include "core/archive/archive.h"

#include "core/archive/object_table.h"
#include "platform/files/file.h"

#include <algorithm>

namespace {

using Cause = SArchiveException::Cause;

// Stored bytes gather up to this size before they go to the file. A load that still wants at least
// this much once the buffer is used up bypasses the buffer.
constexpr std::size_t kBufferSize = 4096;
// Counts the Nesting objects alive at one time: 200 may exist, the next one throws.
constexpr int kMaxDepth = 200;

} // namespace

SArchive::SArchive(platform::File& file, Mode mode) : m_eMode(mode), m_pFile(&file), m_pOutput(&m_aBuffer) {}

// When loading, m_aInput only views the vector, so the caller must not resize it until the archive
// is done.
SArchive::SArchive(std::vector<uint8_t>& bytes, Mode mode) : m_eMode(mode), m_pOutput(&bytes)
{
    if (IsLoading())
        m_aInput = bytes;
}

SArchive::SArchive(std::span<const uint8_t> bytes) : m_eMode(Mode::Load), m_aInput(bytes) {}

SArchive::~SArchive()
{
    try {
        Flush();
    } catch (const std::runtime_error&) {
        // Whoever cares about the outcome has called Close.
    }
}

// Storing writes out the pending bytes. Loading gives back what was read ahead: after 10 bytes
// from a full first buffer the file stands at 4096 and 4086 bytes are unread, so the file is moved
// back to 10 and the buffer dropped.
void SArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsStoring() && !m_aBuffer.empty()) {
        // Emptied first: after a failure the same bytes must not be written a second time.
        const std::vector<uint8_t> bytes = std::exchange(m_aBuffer, {});
        m_pFile->Write(bytes.data(), bytes.size());
    } else if (m_nCursor < m_aInput.size()) {
        Seek(GetPosition());
    }
}

void SArchive::Close()
{
    // Flushed before the check, so that the file is in step even when an unowned object makes this
    // throw.
    Flush();
    if (m_pObjects && m_pObjects->HasUnowned())
        throw SArchiveException(Cause::BadIndex, "an object that nothing owns");
}

platform::File* SArchive::GetFile()
{
    Flush();
    return m_pFile;
}

std::size_t SArchive::GetPosition() const
{
    // Storing counts the bytes still waiting in the buffer, or the whole vector including what it
    // held before the archive. Loading subtracts the unread part of the buffer from the file's
    // position.
    if (IsStoring())
        return (m_pFile ? m_pFile->Position() : 0) + m_pOutput->size();
    return m_pFile ? m_pFile->Position() - (m_aInput.size() - m_nCursor) : m_nCursor;
}

std::size_t SArchive::GetRemaining() const
{
    RequireMode(Mode::Load);
    // The clamp covers a file positioned beyond its end, where the difference would be negative.
    const int64_t unread = m_pFile ? std::max<int64_t>(m_pFile->Length() - m_pFile->Position(), 0) : 0;
    return m_aInput.size() - m_nCursor + unread;
}

void SArchive::Seek(std::size_t position)
{
    RequireMode(Mode::Load);
    // The end itself is a valid position; only what lies beyond it fails.
    if (position > (m_pFile ? static_cast<std::size_t>(m_pFile->Length()) : m_aInput.size()))
        throw SArchiveException(Cause::EndOfFile);
    if (m_pFile) {
        m_pFile->Seek(static_cast<int64_t>(position));
        m_aInput = {};
        m_nCursor = 0;
    } else {
        m_nCursor = position;
    }
}

void SArchive::Skip(std::size_t size)
{
    // Within the buffer only the cursor moves, which spares a reader that skips a little at a time a new
    // buffer each time.
    RequireMode(Mode::Load);
    if (size <= m_aInput.size() - m_nCursor) {
        m_nCursor += size;
        return;
    }
    // Tested before the addition below, so that a huge size cannot wrap the new position round to
    // a small one.
    if (size > GetRemaining())
        throw SArchiveException(Cause::EndOfFile);
    Seek(GetPosition() + size);
}

void SArchive::TransferBytes(void* data, std::size_t size)
{
    if (IsStoring())
        WriteBytes(data, size);
    else
        ReadBytes(data, size);
}

void SArchive::WriteBytes(const void* data, std::size_t size)
{
    RequireMode(Mode::Store);
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_pOutput->insert(m_pOutput->end(), bytes, bytes + size);
    // Over memory m_aBuffer stays empty and this never fires. Over a file the block is appended
    // whole first, so 4000 pending bytes and 200 new ones go out as one write of 4200.
    if (m_aBuffer.size() >= kBufferSize)
        Flush();
}

void SArchive::ReadBytes(void* data, std::size_t size)
{
    RequireMode(Mode::Load);
    auto* target = static_cast<uint8_t*>(data);
    // Takes what the buffer has, then refills it or reads straight into the target. With 96 bytes
    // buffered and 10000 wanted, 96 are copied and the other 9904 come directly from the file. A
    // failure can leave the target partly filled; a size of zero succeeds even at the end of the
    // data.
    while (size > 0) {
        if (m_nCursor == m_aInput.size()) {
            if (m_pFile && size >= kBufferSize) {
                if (m_pFile->Read(target, size) < size)
                    throw SArchiveException(Cause::EndOfFile);
                return;
            }
            FillBuffer();
        }
        const std::size_t count = std::min(size, m_aInput.size() - m_nCursor);
        target = std::copy_n(m_aInput.data() + m_nCursor, count, target);
        m_nCursor += count;
        size -= count;
    }
}

void SArchive::FillBuffer()
{
    if (!m_pFile)
        throw SArchiveException(Cause::EndOfFile);
    m_aBuffer.resize(kBufferSize);
    // A short read near the end of the file is no error: the view covers just the bytes that
    // arrived. Only an empty read throws, which also guarantees that the loop in ReadBytes
    // advances.
    m_aInput = std::span(m_aBuffer).first(m_pFile->Read(m_aBuffer.data(), m_aBuffer.size()));
    m_nCursor = 0;
    if (m_aInput.empty())
        throw SArchiveException(Cause::EndOfFile);
}

std::size_t SArchive::CheckCount(int64_t count, std::size_t minElementSize) const
{
    if (count < 0)
        throw SArchiveException(Cause::BadData, "a negative count");
    const auto wanted = static_cast<std::size_t>(count);
    // Divides instead of multiplying, since count times size could overflow. With 100 bytes left
    // and elements of 8, 12 pass and 13 fail. A minimum size of 0 lets any count that is not
    // negative through.
    const auto fitsIn = [&](std::size_t bytes) { return minElementSize == 0 || wanted <= bytes / minElementSize; };
    // The first test spares most counts a question to the file.
    if (!fitsIn(m_aInput.size() - m_nCursor) && !fitsIn(GetRemaining()))
        throw SArchiveException(Cause::EndOfFile);
    return wanted;
}

void SArchive::RequireMode(Mode mode) const
{
    if (m_eMode != mode)
        throw SArchiveException(Cause::NotSupported, IsStoring() ? "it is storing" : "it is loading");
}

SArchive::Nesting::Nesting(SArchive& archive) : m_rArchive(archive)
{
    // Throws before the increment: the destructor does not run for a constructor that threw, so
    // the depth stays balanced.
    if (archive.m_iDepth >= kMaxDepth)
        throw SArchiveException(Cause::BadData, "records are nested too deeply");
    ++archive.m_iDepth;
}

SArchive::ObjectTable& SArchive::GetObjects()
{
    // Created by the first object record or schema query, then kept for the archive's lifetime,
    // because later references count on the entries made earlier.
    if (!m_pObjects)
        m_pObjects = std::make_unique<ObjectTable>(*this);
    return *m_pObjects;
}

void SArchive::WriteObject(const SObject* object)
{
    GetObjects().Write(object);
}

std::unique_ptr<SObject> SArchive::ReadOwned(const SClassRecord& expected)
{
    // Either the record was null, or it created an object that goes straight to the caller, or it
    // named an object read before. The last can be handed over only if it was first met as a
    // reference and is still in the archive's keeping.
    auto [object, created] = GetObjects().Read(expected);
    // A structured binding is not moved implicitly on return, and a unique_ptr cannot be copied,
    // hence the std::move.
    if (created || !object)
        return std::move(created);
    std::unique_ptr<SObject> unowned = TakeOver(object);
    if (!unowned)
        throw SArchiveException(Cause::BadIndex, "an object with two owners");
    return unowned;
}

SObject* SArchive::ReadBorrowed(const SClassRecord& expected)
{
    auto [object, created] = GetObjects().Read(expected);
    // Keeping moves only the ownership; the object stays where it is, so the pointer returned
    // below remains valid.
    if (created)
        GetObjects().Keep(std::move(created));
    return object;
}

std::unique_ptr<SObject> SArchive::TakeOver(const SObject* object)
{
    return GetObjects().TakeOver(object);
}

uint32_t SArchive::GetObjectSchema()
{
    return GetObjects().TakeSchema();
}
