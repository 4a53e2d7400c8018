// Room for a fixed number of records that last one frame. It never moves or grows, so the draw lists
// can point into it; what does not fit is left out of the frame.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

template <class Record>
class SFrameBuffer {
public:
    explicit SFrameBuffer(std::size_t capacity = 0) : m_aRecords(capacity) {}

    // The next records, with whatever an earlier frame left in them. Null when they do not fit.
    Record* Take(std::size_t count = 1)
    {
        if (count > m_aRecords.size() - m_nCount)
            return nullptr;
        m_nCount += count;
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

    // Of the records that were taken last.
    void GiveBack(std::size_t count) { m_nCount -= count; }
    void Reset() { m_nCount = 0; }

    std::size_t GetCount() const { return m_nCount; }
    std::size_t GetCapacity() const { return m_aRecords.size(); }
    std::span<Record> GetRecords() { return {m_aRecords.data(), m_nCount}; }
    std::span<const Record> GetRecords() const { return {m_aRecords.data(), m_nCount}; }

private:
    std::vector<Record> m_aRecords;
    std::size_t m_nCount = 0;
};
