/*
 * Exercises a list of name, value and tag entries that is both an array and a caseless map. The
 * highest index marks the end of the used part, which can be shorter than the array: setting by
 * name appends there, and lookups by name stop there. Later tests cover copying, checksums and the
 * stored form.
 */
#include "core/values/data_collection.h"

#include "tests/support/allocation_counter.h"
#include "tests/support/archive_bytes.h"

namespace {

// "name=value" for every entry, with "#tag" where there is one.
std::string Describe(const SDataCollection& values)
{
    std::string text;
    for (int i = 0; i < values.GetCount(); ++i) {
        text += FormatText("%s%s=%s", i > 0 ? " " : "", values.GetName(i).c_str(), values.GetValue(i).c_str());
        if (values.GetTag(i) != 0)
            text += FormatText("#%d", values.GetTag(i));
    }
    return text;
}

} // namespace

TEST(DataCollection, SetReplacesByNameOrAppendsToTheUsedPart)
{
    // Four entries exist from the start but none is used, so the first Set goes to index 0.
    // Setting "zONE" replaces name, value and tag together: the 3 is gone from the description.
    SDataCollection values(4, 1);
    EXPECT_EQ(values.Set("Zone", "north", 3), 0);
    EXPECT_EQ(values.Set("speed", 1.5f), 1);
    EXPECT_EQ(values.Set("zONE", 7), 0);
    EXPECT_EQ(Describe(values), "zONE=7 speed=1.500000 = =");

    // Naming an entry through its pointer does not extend the used part, so the name is not found.
    // Once SetTag has touched the entry, a lookup by name reaches it.
    values.GetElement(3)->SetName("unused");
    EXPECT_EQ(values.FindName("unused"), -1);
    values.SetTag(3, 9);
    EXPECT_EQ(values.GetTag("unused"), 9);

    values.Reset();
    EXPECT_EQ(Describe(values), "= = = =");
    EXPECT_EQ(values.GetHighestIndex(), -1);
}

TEST(DataCollection, OnlySetAtReachesBeyondTheEnd)
{
    SDataCollection values;
    // Writing to an index that does not exist is ignored, and so is a negative one in SetAt.
    values.SetValue(0, "x");
    values.SetName(-1, "x");
    values.SetAt(-1, "x", "x");
    EXPECT_EQ(values.GetHighestIndex(), -1);
    EXPECT_EQ(values.GetElement(0), nullptr);
    EXPECT_EQ(values.GetValue("x"), "");

    // SetAt fills the gap with empty entries. The next Set appends after index 2 and leaves the
    // gap alone.
    values.SetAt(2, "c", "3", 5);
    values.Set("d", 4);
    EXPECT_EQ(Describe(values), "= = c=3#5 d=4");
    // The result 3 is the number of entries left; the removed one was at index 2. That puts the
    // next call's index 3 past the end, where it changes nothing.
    EXPECT_EQ(values.Remove("C"), 3);
    values.RemoveAt(3);
    values.SetSize(1);
    // The entry that is left is empty but still counts as used, so the new one goes behind it.
    EXPECT_EQ(values.Set("e", 5), 1);
}

TEST(DataCollection, NamelessEntriesAreASetThatSparesNamedOnes)
{
    SDataCollection values;
    values.Set("name", "x");
    values.Set("", "x", 1);
    // Without a name the value is the key, compared without case, so this replaces the nameless
    // "x" and not the entry called "name".
    values.Set("", "X", 2);
    EXPECT_EQ(Describe(values), "name=x =X#2");
    EXPECT_EQ(values.FindValue("X"), 0);
}

TEST(DataCollection, ReadsNumbersFromItsTexts)
{
    SDataCollection values;
    values.Set("hex", "0x10");
    values.Set("pair", " 1  \"-2\"");
    values.Set("gap", "1 \"\" 3");
    // Reading by name is decimal and stops at the x, while reading by index follows the prefix:
    // the same text gives 0 and 16.
    EXPECT_EQ(values.GetInt("hex"), 0);
    EXPECT_EQ(values.GetInt(0), 16);
    EXPECT_EQ(values.GetFloat("pair"), 1.0f);
    EXPECT_EQ(values.GetInt4("pair"), (SDataCollection::Int4{1, -2, 0, 0}));
    // An empty piece ends the reading, so the 3 behind it is lost.
    EXPECT_EQ(values.GetInt4("gap"), (SDataCollection::Int4{1, 0, 0, 0}));
}

TEST(DataCollection, TakesItsOwnTextsAsArguments)
{
    SDataCollection values;
    values.Set("a", "b");
    // The arguments come from the entry that is being written, so swapping them needs both texts
    // before either is replaced. The next call also grows the array, which can move the entries
    // its arguments came from.
    values.SetAt(0, values.GetValue(0), values.GetName(0));
    values.SetAt(50, values.GetName(0), values.GetValue(0));
    EXPECT_EQ(values.GetName(50), "b");
    EXPECT_EQ(values.GetValue(50), "a");
}

TEST(DataCollection, CopiesByNameWithoutTags)
{
    SDataCollection base;
    base.Set("same", "1");
    base.Set("case", "a");
    SDataCollection other;
    other.Set("same", "1", 4);
    other.Set("case", "A", 4);
    other.Set("empty", "");

    SDataCollection differences;
    // "same" is equal and "empty" has nothing to add, so neither is copied. Values are compared
    // with case, which keeps "A" against "a".
    differences.CopyDifferences(other, base);
    EXPECT_EQ(Describe(differences), "case=A");
    differences.CopyFrom(other);
    EXPECT_EQ(Describe(differences), "case=A same=1 empty=");

    other.Set("new", "2");
    // The target is also the base of the comparison, so an entry has to be compared before it is
    // overwritten.
    base.CopyDifferences(other, base);
    EXPECT_EQ(Describe(base), "same=1 case=A new=2");
}

TEST(DataCollection, HashAndChecksumHaveFixedValues)
{
    // Letters count as small ones less 0x40: a is 0x21, b is 0x22 << 1, z is 0x3A << 2. The fourth
    // term is unshifted again.
    EXPECT_EQ(GetNameHash("AbZ!"), 0x21 ^ 0x44 ^ 0xE8 ^ 0xE1);
    SDataCollection values;
    values.Set("a", "b", 5);
    values.Set("c", "d", -1);
    // Each entry adds its tag and a number with the value's hash above the name's, shifted by its
    // index: 0x2221 for a and b, then 0x2423 << 1.
    EXPECT_EQ(values.GetChecksum(), 5u + 0x2221 - 1 + (0x2423 << 1));
}

TEST(DataCollection, LookingUpAllocatesNothing)
{
    SDataCollection values;
    values.Set("a name too long for a short string", "12");
    // Counting starts after Set, which may allocate. The long names would not fit into a short
    // string's own buffer, so a temporary copy during a lookup would be counted.
    const AllocationCounter allocations;
    EXPECT_EQ(values.GetInt("A NAME TOO LONG FOR A SHORT STRING"), 12);
    EXPECT_EQ(values.GetFloat("a missing name that is as long"), 0.0f);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST(DataCollection, StoresEveryEntryAndLoadsOverOldOnes)
{
    SDataCollection stored(2);
    stored.Set("a", "", 7);
    const std::vector<uint8_t> bytes = StoreToBytes(stored);
    // The stored form is the count, the highest index, then name, value and tag of each entry,
    // unused ones included.
    EXPECT_EQ(bytes, StoreToBytes(2, 0, SString("a"), SString(), 7, SString(), SString(), 0));
    ExpectEveryTruncationFails<SDataCollection>(bytes);

    SDataCollection loaded;
    for (const char* name : {"x", "y", "z"})
        loaded.Set(name, "old");
    LoadFromBytes(bytes, loaded);
    EXPECT_EQ(Describe(loaded), "a=#7 =");
    EXPECT_EQ(loaded.FindName("A"), 0);
}

TEST(DataCollection, DistrustsItsStoredNumbers)
{
    SDataCollection values;
    // With one entry the highest index must lie between -1 and 0, so 99 and -99 are pulled to
    // those ends.
    for (const auto [stored, highest] : {std::array{99, 0}, {-99, -1}}) {
        LoadFromBytes(StoreToBytes(1, stored, 0, 0, 0), values);
        EXPECT_EQ(values.GetHighestIndex(), highest);
    }
    // The bytes hold one entry, so a negative count, or one that needs more, has to throw.
    for (const int count : {-1, 2, 0x7FFFFFFF})
        EXPECT_THROW(LoadFromBytes(StoreToBytes(count, 0, 0, 0, 0), values), SArchiveException) << count;
}
