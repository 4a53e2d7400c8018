// The model stream: a header of counts, then faces, resources, frames, animations, groups and tags.
// One set of functions serves both directions. The archive is only a byte stream here.
#include "core/archive/archive.h"
#include "models/model/model.h"
#include "platform/files/file.h"

namespace {

constexpr std::array<char, 4> kSignature{'Q', 'F', 'M', 'O'};
constexpr uint16_t kMajorVersion = 1;
constexpr uint16_t kMinorVersion = 0;

// Faces move as one block, in this form.
struct StoredFace {
    std::array<int16_t, 3> vertices;
    int16_t firstPadding;
    std::array<QFMTexCoord, 3> texCoords;
    int16_t group;
    int16_t secondPadding;
};
// The fields take 6 + 2 + 24 + 2 + 2 = 36 bytes. The named paddings fill what would otherwise be
// gaps, so whole arrays can move as raw bytes. SVector is checked because the positions of frames
// move the same way.
static_assert(sizeof(StoredFace) == 36 && sizeof(SVector) == 12);

// When loading, the size passed in is overwritten by the stream's count, and the returned value is
// the one to use. When storing, the count must fit the signed 16-bit field, so it may be 32767 at
// most.
int TransferCount(SArchive& archive, std::size_t count)
{
    auto stored = static_cast<int16_t>(count);
    archive.Transfer(stored);
    return stored;
}

// A negative count of skins or tags reads as none.
int TransferLenientCount(SArchive& archive, std::size_t count)
{
    return std::max(TransferCount(archive, count), 0);
}

// Storing ignores the count and writes as many elements as the array has, so the count written
// earlier must agree with its size. Loading has to resize before the bytes move, because data()
// must already have room for them.
template <class Array>
void TransferBlock(SArchive& archive, Array& array, int count)
{
    constexpr std::size_t kElementSize = sizeof(typename Array::value_type);
    if (archive.IsLoading())
        array.resize(archive.CheckCount(count, kElementSize));
    archive.TransferBytes(array.data(), array.size() * kElementSize);
}

// Records hold texts of varying length, so they move one by one rather than as a block. Loading
// first makes default records and then fills them in order.
template <class Record, class TransferRecord>
void TransferRecords(SArchive& archive, std::vector<Record>& records, int count, TransferRecord transfer)
{
    if (archive.IsLoading())
        records.resize(archive.CheckCount(count));
    for (Record& record : records)
        transfer(archive, record);
}

// The text is a 16-bit length and then that many characters. A stored length of 4 with "abc" and a
// null is read in full, which keeps the stream in step, and then cut to "abc". Without a null,
// find gives npos and the size stays.
void TransferText(SArchive& archive, std::string& text)
{
    auto length = static_cast<uint16_t>(text.size());
    archive.Transfer(length);
    TransferBlock(archive, text, length);
    // Some exporters count a terminator.
    text.resize(std::min(text.size(), text.find('\0')));
}

void TransferFaces(SArchive& archive, std::vector<QFMFace>& faces, int count)
{
    // On loading, the faces are still empty, so the loop adds nothing and TransferBlock sizes the
    // block from the count.
    std::vector<StoredFace> block;
    for (const QFMFace& face : faces)
        block.push_back({face.vertices, 0, face.texCoords, face.group, 0});
    TransferBlock(archive, block, count);
    if (archive.IsLoading()) {
        for (const StoredFace& face : block)
            faces.push_back({face.vertices, face.texCoords, face.group});
    }
}

void TransferResource(SArchive& archive, QFMResource& resource)
{
    archive.Transfer(resource.value);
    TransferText(archive, resource.name);
}

void TransferAnimation(SArchive& archive, QFMAnim& animation)
{
    archive.Transfer(animation.startFlags, animation.secondWord);
    // One count serves both arrays. There must be as many durations as frames, or whatever follows
    // would be read from the wrong place.
    const int count = TransferCount(archive, animation.frames.size());
    TransferText(archive, animation.name);
    TransferBlock(archive, animation.frames, count);
    TransferBlock(archive, animation.durations, count);
}

void TransferSkin(SArchive& archive, QFMSkin& skin)
{
    archive.Transfer(skin.resource);
    TransferText(archive, skin.name);
}

void TransferTag(SArchive& archive, QFMTag& tag)
{
    archive.Transfer(tag.kind);
    TransferText(archive, tag.name);
    TransferText(archive, tag.value);
}

void TransferGroup(SArchive& archive, QFMGroup& group)
{
    archive.Transfer(group.flags, group.secondWord);
    TransferText(archive, group.name);
    // The count is an argument, so it passes through the archive before the first record does.
    TransferRecords(archive, group.skins, TransferLenientCount(archive, group.skins.size()), TransferSkin);
    TransferRecords(archive, group.tags, TransferLenientCount(archive, group.tags.size()), TransferTag);
}

// False when a loading archive does not begin with the signature.
bool TransferModel(SArchive& archive, QFMData& data)
{
    // A copy serves as the buffer. Storing leaves it unchanged and passes the comparison, while
    // loading overwrites it with the stream's first four bytes.
    auto signature = kSignature;
    archive.TransferBytes(signature.data(), signature.size());
    if (signature != kSignature)
        return false;
    uint16_t majorVersion = kMajorVersion;
    uint16_t minorVersion = kMinorVersion;
    archive.Transfer(majorVersion, minorVersion);

    archive.TransferAs<int16_t>(data.vertexCount);
    // The counts stand together ahead of all sections, so they are kept until their section comes.
    // Their order is part of the format.
    const int faceCount = TransferCount(archive, data.faces.size());
    const int resourceCount = TransferCount(archive, data.resources.size());
    const int frameCount = TransferCount(archive, data.frames.size());
    const int animationCount = TransferCount(archive, data.animations.size());
    const int groupCount = TransferCount(archive, data.groups.size());
    const int tagCount = TransferLenientCount(archive, data.tags.size());

    TransferFaces(archive, data.faces, faceCount);
    TransferRecords(archive, data.resources, resourceCount, TransferResource);
    // A frame has one visibility entry for each group and one position for each vertex, and stores
    // neither count itself. With 100 vertices its positions take 1200 bytes. The group count is
    // needed here although the groups come later.
    TransferRecords(archive, data.frames, frameCount, [&](SArchive&, QFMFrame& frame) {
        archive.Transfer(frame.firstWord, frame.secondWord);
        TransferText(archive, frame.name);
        TransferBlock(archive, frame.visibility, groupCount);
        TransferBlock(archive, frame.positions, data.vertexCount);
    });
    TransferRecords(archive, data.animations, animationCount, TransferAnimation);
    TransferRecords(archive, data.groups, groupCount, TransferGroup);
    TransferRecords(archive, data.tags, tagCount, TransferTag);
    return true;
}

// `model` changes only when the whole stream is sound.
bool ReadModel(SArchive& archive, QFMData& model)
{
    // TransferFaces appends, so loading has to start from empty data.
    QFMData data;
    if (!TransferModel(archive, data))
        return false;
    try {
        // A QFMError becomes an archive exception because LoadStream catches that kind and not
        // QFMError.
        CompleteModelData(data);
    } catch (const QFMError& error) {
        throw SArchiveException(SArchiveException::Cause::BadData, error.what());
    }
    model = std::move(data);
    return true;
}

} // namespace

void QFMObject::Serialize(SArchive& archive)
{
    if (archive.IsStoring()) {
        TransferModel(archive, m_oData);
    } else {
        // The old model goes first, so a stream that fails to load does not leave it in place.
        Clear();
        ReadModel(archive, m_oData);
    }
}

bool QFMObject::LoadStream(std::string_view path)
{
    try {
        // The file is opened before Clear, so a path that cannot be opened goes straight to
        // FailLoad.
        platform::File file(path);
        SArchive archive(file, SArchive::Mode::Load);
        Clear();
        return ReadModel(archive, m_oData) || FailLoad("the file is not a model stream");
    } catch (const platform::FileError& error) {
        return FailLoad(error.what());
    } catch (const SArchiveException& error) {
        return FailLoad(error.what());
    }
}

bool QFMObject::Save(std::string_view path)
{
    try {
        platform::SafeFile file(path);
        SArchive archive(file, SArchive::Mode::Store);
        Serialize(archive);
        // The archive must be closed before Commit, which closes the file and renames it; nothing
        // could be written after that. If a step throws, the SafeFile removes its unfinished file
        // and the old one stays.
        archive.Close();
        file.Commit();
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}
