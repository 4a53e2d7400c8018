/*
 * Pins down the archive's byte format by comparing stored objects with handwritten bytes, then
 * loads those bytes back. SKnot supplies owned and unowned object links, SAny a class that accepts
 * other schemas, and SUnstorable one that cannot be stored. Classes and objects are numbered as
 * they appear in the stream, and much of the expected data depends on that order. Damaged input
 * has to end in an SArchiveException with a particular cause. The last tests cover an archive that
 * shares a file with other code.
 */
#include "core/archive/archive.h"

#include "platform/files/file.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/temp_folder.h"

#include <numeric>

namespace {

using Bytes = std::vector<uint8_t>;
using Cause = SArchiveException::Cause;

// Stores a value byte, then the owned next, then a reference to a knot owned elsewhere. With both
// links null that is the five bytes of kKnotData, so a changed order here breaks the expected
// bytes throughout.
class SKnot : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override
    {
        archive.Transfer(value, next);
        archive.TransferReference(friendly);
    }

    uint8_t value = 0;
    std::unique_ptr<SKnot> next;
    SKnot* friendly = nullptr;
};
DEFINE_CLASS_RECORD(SKnot, SObject, 1);

// Asks for its schema twice on loading to show that the answer is given once per object. It writes
// no data, so an SAny in a stream is nothing but its tag.
class SAny : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override
    {
        if (archive.IsLoading())
            schemas = {archive.GetObjectSchema(), archive.GetObjectSchema()};
    }

    std::vector<uint32_t> schemas;
};
DEFINE_CLASS_RECORD(SAny, SObject, kVersionableSchema | 3);

class SUnstorable : public SObject {
    DECLARE_CLASS_RECORD;
};
DEFINE_CLASS_RECORD(SUnstorable, SObject, kNoSchema);

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Introduces a class not seen before: the marker 0xFFFF, schema 1, a 16-bit name length and the
// name. The first object's data follows directly.
const Bytes kNewKnot = {0xFF, 0xFF, 1, 0, 5, 0, 'S', 'K', 'n', 'o', 't'};
const Bytes kKnotData = {7, 0, 0, 0, 0};

// Returns the cause of a failed load, or nullopt if loading succeeds, so a comparison with an
// expected cause also fails when bad bytes are accepted. Other exception types pass through.
template <class T>
std::optional<Cause> FailureOfLoading(const Bytes& bytes)
{
    try {
        T value{};
        LoadFromBytes(bytes, value);
        return std::nullopt;
    } catch (const SArchiveException& error) {
        return error.GetCause();
    }
}

class Archive : public testing::Test {
    // Loading finds classes by the name in the stream, so they have to be registered before a test
    // reads objects.
    void SetUp() override { RegisterClasses<SKnot, SAny, SUnstorable>(); }
};

} // namespace

// The bool takes four bytes, the enum the two of its underlying type, and nothing is padded
// between them.
TEST_F(Archive, ValuesAreLittleEndianAndUnpadded)
{
    enum class Small : int16_t { Two = 2 };
    EXPECT_EQ(StoreToBytes('a', Small::Two, -2, true, 1.0f),
              (Bytes{'a', 2, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0x80, 0x3F}));
    // The width of size_t and long differs between platforms, and a pointer means nothing in a
    // file, so none of them may be stored raw.
    static_assert(!StoredRaw<size_t> && !StoredRaw<long> && !StoredRaw<char*>);

    std::time_t time = 0;
    // 0x90000000 would be negative as a signed 32-bit time; it has to be read as unsigned.
    const Bytes after2038 = {0, 0, 0, 0x90};
    SArchive(after2038).TransferTime(time);
    EXPECT_EQ(time, 0x90000000LL);
}

// A string length takes one byte up to 254, then 0xFF and 16 bits, then 0xFFFF more and 32 bits.
// The 16-bit form ends at 65533 because 0xFF 0xFE 0xFF marks a wide string, so 65534 already needs
// the long form. Container counts start at 16 bits and have no such marker, so 65534 still fits
// and only 65535 moves to 32 bits.
TEST_F(Archive, PrefixesGrowWithTheLength)
{
    const std::pair<size_t, Bytes> strings[] = {
        {0, {0}},
        {254, {254}},
        {255, {0xFF, 255, 0}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
    };
    for (const auto& [length, prefix] : strings) {
        const Bytes bytes = prefix + Bytes(length, 'x');
        EXPECT_EQ(StoreToBytes(std::string(length, 'x')), bytes) << length;
        std::string text = "old";
        LoadFromBytes(bytes, text);
        EXPECT_EQ(text, std::string(length, 'x'));
    }

    const std::pair<size_t, Bytes> counts[] = {{65534, {0xFE, 0xFF}}, {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0}}};
    for (const auto& [count, prefix] : counts) {
        const Bytes bytes = prefix + Bytes(count * 2, 1);
        std::vector<uint16_t> words;
        LoadFromBytes(bytes, words);
        EXPECT_EQ(words.size(), count);
        EXPECT_EQ(StoreToBytes(words), bytes);
    }
}

TEST_F(Archive, WideStringsAreConvertedToTheCodePage)
{
    std::string text;
    // After the wide marker, 3 counts UTF-16 units, not bytes. 0x20AC, the euro sign, becomes 0x80
    // in the code page; 0x4E00 has no place there and becomes a question mark.
    LoadFromBytes(Bytes{0xFF, 0xFE, 0xFF, 3, 'a', 0, 0xAC, 0x20, 0x00, 0x4E}, text);
    EXPECT_EQ(text, "a\x80?");
}

// SString has a fixed 32-bit length and no terminator. On loading, a zero inside the text ends
// what c_str() shows, and a stored length of 0 leaves the target's old text in place instead of
// clearing it.
TEST_F(Archive, TheEnginesStringHasItsOwnForm)
{
    EXPECT_EQ(StoreToBytes(SString("abc"), SString()), (Bytes{3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0}));
    SString cut = "old";
    SString kept = "old";
    LoadFromBytes(Bytes{3, 0, 0, 0, 'a', 0, 'c', 0, 0, 0, 0}, cut, kept);
    EXPECT_STREQ(cut.c_str(), "a");
    EXPECT_STREQ(kept.c_str(), "old");
}

TEST_F(Archive, ClassesAndObjectsShareOneCounter)
{
    std::vector<std::unique_ptr<SKnot>> knots(4);
    for (const int i : {0, 1, 3}) {
        knots[i] = std::make_unique<SKnot>();
        knots[i]->value = 7;
    }
    knots[3]->friendly = knots[1].get();

    // The class takes number 1, so the first two knots are 2 and 3. 0x8001 means "a new object of
    // class 1": the high bit marks a class number. The null entry is a plain 0 and uses up no
    // number, and the final 3 is the reference to knots[1].
    const Bytes bytes = Bytes{4, 0} + kNewKnot + kKnotData + Bytes{0x01, 0x80} + kKnotData + Bytes{0, 0} +
                        Bytes{0x01, 0x80, 7, 0, 0, 3, 0};
    EXPECT_EQ(StoreToBytes(knots), bytes);

    LoadFromBytes(bytes, knots);
    ASSERT_EQ(knots.size(), 4u);
    EXPECT_EQ(knots[2], nullptr);
    EXPECT_EQ(knots[3]->friendly, knots[1].get());
    ExpectEveryTruncationFails<decltype(knots)>(bytes);
}

// The front knot refers to one that the list has not reached yet, and the back knot to itself
// while it is still being read. Both links must end at the objects the list owns, not at copies.
TEST_F(Archive, ReferencesMayComeBeforeTheOwnerOrPointAtThemselves)
{
    std::list<std::unique_ptr<SKnot>> knots;
    knots.push_back(std::make_unique<SKnot>());
    knots.push_back(std::make_unique<SKnot>());
    knots.front()->friendly = knots.back().get();
    knots.back()->friendly = knots.back().get();

    LoadFromBytes(StoreToBytes(knots), knots);
    EXPECT_EQ(knots.front()->friendly, knots.back().get());
    EXPECT_EQ(knots.back()->friendly, knots.back().get());
}

TEST_F(Archive, IndicesFrom0x7FFFTakeTheLongForm)
{
    // SAny is number 1 and its 0x7FFD objects run from 2 to 0x7FFE, which leaves 0x7FFF for the
    // next class.
    std::vector<std::unique_ptr<SAny>> filler(0x7FFD);
    for (auto& object : filler)
        object = std::make_unique<SAny>();
    std::unique_ptr<SKnot> knot = std::make_unique<SKnot>();
    knot->next = std::make_unique<SKnot>();
    knot->next->friendly = knot.get();

    // The knot's class is number 0x7FFF, and the knot the next.
    const Bytes bytes = StoreToBytes(filler, knot);
    // 0x7FFF in the 16-bit place announces a 32-bit number. The first such number, 0x80007FFF, is
    // class 0x7FFF with the class mark moved to the top bit; the second, 0x8000, is the outer knot
    // itself.
    const Bytes tail = kNewKnot + Bytes{0, 0xFF, 0x7F, 0xFF, 0x7F, 0, 0x80, 0, 0, 0, 0xFF, 0x7F, 0, 0x80, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(bytes.end() - std::ssize(tail), bytes.end()), tail);

    LoadFromBytes(bytes, filler, knot);
    EXPECT_EQ(knot->next->friendly, knot.get());
}

// The stream says schema 2 while the class is at 3, which a versionable class accepts. The second
// object carries just a class number, yet it too gets 2 on its first question and "unknown" on the
// next. Storing writes the current 3 again.
TEST_F(Archive, AVersionableClassLearnsItsStoredSchemaOnce)
{
    std::vector<std::unique_ptr<SAny>> objects;
    LoadFromBytes(Bytes{2, 0, 0xFF, 0xFF, 2, 0, 4, 0, 'S', 'A', 'n', 'y', 0x01, 0x80}, objects);
    for (const auto& object : objects)
        EXPECT_EQ(object->schemas, (std::vector<uint32_t>{2, SArchive::kUnknownSchema}));
    EXPECT_EQ(StoreToBytes(objects[0]), (Bytes{0xFF, 0xFF, 3, 0, 4, 0, 'S', 'A', 'n', 'y'}));
}

TEST_F(Archive, BadObjectRecordsNameTheirCause)
{
    // 5000 knots, each inside the last one's next. The expected BadData means that loading gives
    // up on the depth, not on running out of bytes.
    Bytes endless = kNewKnot;
    for (int i = 0; i < 5000; ++i)
        endless.insert(endless.end(), {7, 0x01, 0x80});

    // In the rows built on kNewKnot the class is number 1 and the knot number 2. So next = 1 names
    // a class where an object belongs, 0x8002 an object where a class belongs, and next = 2 makes
    // the knot own itself.
    const struct {
        const char* what;
        Bytes bytes;
        Cause cause;
    } cases[] = {
        {"unknown name", {0xFF, 0xFF, 1, 0, 5, 0, 's', 'k', 'n', 'o', 't'}, Cause::BadClass},
        {"long name", Bytes{0xFF, 0xFF, 1, 0, 64, 0} + Bytes(64, 'x'), Cause::BadClass},
        {"cut name", {0xFF, 0xFF, 1, 0, 5, 0, 'S'}, Cause::BadClass},
        {"other class", {0xFF, 0xFF, 3, 0, 4, 0, 'S', 'A', 'n', 'y'}, Cause::BadClass},
        {"other schema", {0xFF, 0xFF, 2, 0, 5, 0, 'S', 'K', 'n', 'o', 't'}, Cause::BadSchema},
        {"object not yet read", {1, 0}, Cause::BadIndex},
        {"class 0", {0, 0x80}, Cause::BadIndex},
        {"class as object", kNewKnot + Bytes{7, 1, 0}, Cause::BadIndex},
        {"object as class", kNewKnot + Bytes{7, 2, 0x80}, Cause::BadIndex},
        {"owns itself", kNewKnot + Bytes{7, 2, 0, 0, 0}, Cause::BadIndex},
        {"never owned", kNewKnot + Bytes{7, 0, 0, 0x01, 0x80} + kKnotData, Cause::BadIndex},
        {"endless nesting", endless, Cause::BadData},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureOfLoading<std::unique_ptr<SKnot>>(c.bytes), c.cause) << c.what;
    EXPECT_THROW(StoreToBytes(std::make_unique<SUnstorable>()), SArchiveException);
}

// A huge length has to fail against the bytes that remain. For SString, 0xFFFFFFFF is bad data,
// while 0x7FFFFFFF is a possible length that merely runs past the end. The wide string with a
// second wide marker in place of its length is bad data too.
TEST_F(Archive, StoredLengthsAreNotTrusted)
{
    EXPECT_EQ(FailureOfLoading<SString>({0xFF, 0xFF, 0xFF, 0xFF, 'a'}), Cause::BadData);
    EXPECT_EQ(FailureOfLoading<SString>({0xFF, 0xFF, 0xFF, 0x7F, 'a'}), Cause::EndOfFile);
    EXPECT_EQ(FailureOfLoading<std::string>(Bytes(8, 0xFF)), Cause::EndOfFile);
    EXPECT_EQ(FailureOfLoading<std::string>({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0}), Cause::BadData);
    EXPECT_EQ(FailureOfLoading<std::vector<uint32_t>>(Bytes(10, 0xFF)), Cause::EndOfFile);
    ExpectEveryTruncationFails<std::list<std::string>>(
        StoreToBytes(std::list<std::string>{"a", "", std::string(300, 'b')}));
}

TEST_F(Archive, SharesAFileWithItsOwner)
{
    TempFolder folder;
    std::vector<uint32_t> large(3000);
    std::iota(large.begin(), large.end(), 0u);
    {
        platform::File file("data", platform::File::Mode::Create);
        SArchive archive(file, SArchive::Mode::Store);
        archive << int16_t{5};
        // Writing to the file directly is right only if GetFile first pushes out the two bytes the
        // archive still buffers; otherwise "raw" would land ahead of them.
        archive.GetFile()->Write("raw");
        archive << large << std::string("end");
        // 2 for the int16, 3 raw, 2 for the count, 12000 for the numbers and 4 for "end" make
        // 12011.
        EXPECT_EQ(archive.GetPosition(), 12011u);
        archive.Close();
        file.Write("tail");
    }

    platform::File file("data");
    SArchive archive(file, SArchive::Mode::Load);
    EXPECT_EQ(archive.Read<int16_t>(), 5);
    std::string raw(3, ' ');
    archive.GetFile()->Read(raw.data(), raw.size());
    EXPECT_EQ(raw, "raw");
    EXPECT_EQ(archive.Read<std::vector<uint32_t>>(), large);
    EXPECT_EQ(archive.Read<std::string>(), "end");
    EXPECT_EQ(archive.GetRemaining(), 4u);
    EXPECT_THROW(archive.Skip(5), SArchiveException);

    // 7 is where the numbers start: 2 + 3 + the 2 bytes of the count. Element i lies at 7 + 4 * i
    // and has the value i, so a wrong position shows in the value read.
    archive.Seek(7);
    archive.Skip(4 * 42);
    EXPECT_EQ(archive.Read<uint32_t>(), 42u);
    archive.Skip(4 * 2); // within what the read buffered
    EXPECT_EQ(archive.Read<uint32_t>(), 45u);
    archive.Close();
    // Close has to set the file back to where the archive's reader stands, just after element 45,
    // although more had been buffered.
    EXPECT_EQ(file.Position(), 7 + 4 * 46);
}

TEST_F(Archive, CloseReportsAFullDisk)
{
    TempFolder folder;
    platform::File file("data", platform::File::Mode::Create);
    platform::ScopedFullDisk fullDisk(2);
    SArchive archive(file, SArchive::Mode::Store);
    // No error is expected here because the float is only buffered. The write happens in Close, so
    // a caller who skips Close would miss the failure.
    archive << 1.0f;
    EXPECT_THROW(archive.Close(), platform::FileError);
}
