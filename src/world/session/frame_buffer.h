// Room for a fixed number of records that last one frame. It never moves or grows, so the draw lists
// can point into it; what does not fit is left out of the frame. A record is made when it is first
// taken, so that room no frame reaches costs no memory.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

template <class Record>
class SFrameBuffer {
public:
    explicit SFrameBuffer(std::size_t capacity = 0) { m_aRecords.reserve(capacity); }

    // The next records, with whatever an earlier frame left in them. Null when they do not fit.
    Record* Take(std::size_t count = 1)
    {
        if (count > m_aRecords.capacity() - m_nCount)
            return nullptr;
        m_nCount += count;
        if (m_nCount > m_aRecords.size())
            m_aRecords.resize(m_nCount); // within the room, so nothing moves
        return m_aRecords.data() + (m_nCount - count);
    }

    // Null when the buffer is full.
    Record* Append(const Record& record)
    {
        Record* place = Take();
        if (place)
            *place = record;
        return place;
    }

    // Trades its records for the first `count` of `records`, which must have the same room, and leaves
    // its own in `records`: a sorted copy can take the place of the records without being copied back.
    // What pointed into either points into the other after. False, and nothing traded, when the rooms differ.
    bool Exchange(std::vector<Record>& records, std::size_t count)
    {
        if (records.capacity() != m_aRecords.capacity() || count > records.size())
            return false;
        m_aRecords.swap(records);
        m_nCount = count;
        return true;
    }

    // Of the records that were taken last.
    void GiveBack(std::size_t count) { m_nCount -= count; }
    void Reset() { m_nCount = 0; }

    std::size_t GetCount() const { return m_nCount; }
    std::size_t GetCapacity() const { return m_aRecords.capacity(); }
    std::span<Record> GetRecords() { return {m_aRecords.data(), m_nCount}; }
    std::span<const Record> GetRecords() const { return {m_aRecords.data(), m_nCount}; }

private:
    std::vector<Record> m_aRecords;
    std::size_t m_nCount = 0;
};
