// A list of plain values (pointers) that grows a chunk at a time: appending never moves what is
// there. A vector doubling to a million entries copies them all once more on the way and, past
// the allocator's mapping threshold, takes every larger array as fresh memory and gives the old
// one back: the lists of new and of queued objects grow to that size in a large division.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "odb/PresentMemory.h"

template <class T>
class ChunkList {
public:
    ChunkList() = default;
    ChunkList(const ChunkList&) = delete;
    ChunkList& operator=(const ChunkList&) = delete;

    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }

    void push_back(T value) {
        const size_t chunk = m_nSize >> kShift;
        if (chunk == m_Chunks.size()) m_Chunks.push_back(odb::MakePresentArray<T>(kChunk));
        m_Chunks[chunk][m_nSize & kMask] = value;
        ++m_nSize;
    }

    T& operator[](size_t i) { return m_Chunks[i >> kShift][i & kMask]; }
    const T& operator[](size_t i) const { return m_Chunks[i >> kShift][i & kMask]; }

    // Keeps the first `n` entries (n no more than size()) and gives back the chunks behind them.
    void resize(size_t n) {
        if (n >= m_nSize) return;
        m_nSize = n;
        m_Chunks.resize((n + kMask) >> kShift);
    }
    void clear() {
        m_Chunks.clear();
        m_nSize = 0;
    }

private:
    static constexpr size_t kShift = 11;  // 2048 entries: 16 KB a chunk of pointers
    static constexpr size_t kChunk = size_t{1} << kShift;
    static constexpr size_t kMask = kChunk - 1;

    std::vector<std::unique_ptr<T[], odb::FreeDeleter>> m_Chunks;
    size_t m_nSize = 0;
};
