#ifndef QUELTIFX_IFXBLOCKARRAY_HXX
#define QUELTIFX_IFXBLOCKARRAY_HXX

#include <IFXAllocator.hxx>

#include <algorithm>
#include <cstddef>

// An array that, past its first BlockSize elements, grows a block of BlockSize at a time and
// never moves those blocks: a large one holds no room in reserve beyond its last block, and
// growing it copies nothing, so that it never needs its size twice over, as an array that doubles
// does while it moves. The first block grows by doubling, so that a small array stays small.
template <typename T, std::size_t BlockSize = 4096>
class IFXBlockArray
{
public:
    std::size_t size() const { return count; }
    T& operator[](std::size_t index) { return blocks[index / BlockSize][index % BlockSize]; }
    const T& operator[](std::size_t index) const { return blocks[index / BlockSize][index % BlockSize]; }

    // Makes room for one more element, so that the push_back that follows cannot throw.
    void ReserveOneMore()
    {
        if (count < BlockSize) {
            if (blocks.empty()) {
                blocks.emplace_back();
            }
            if (blocks[0].size() == blocks[0].capacity()) {
                blocks[0].reserve(std::min(BlockSize, std::max<std::size_t>(16, 2 * blocks[0].size())));
            }
        } else if (count % BlockSize == 0 && blocks.size() == count / BlockSize) {
            IFXReserveOneMore(blocks);
            IFXArray<T> block;
            block.reserve(BlockSize);
            blocks.push_back(std::move(block));
        }
    }

    // After ReserveOneMore: within the room made, nothing is allocated.
    void push_back(const T& value) noexcept
    {
        blocks[count / BlockSize].push_back(value);
        ++count;
    }

private:
    IFXArray<IFXArray<T>> blocks;
    std::size_t count = 0;
};

#endif
