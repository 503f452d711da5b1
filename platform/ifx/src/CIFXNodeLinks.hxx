#ifndef QUELTIFX_CIFXNODELINKS_HXX
#define QUELTIFX_CIFXNODELINKS_HXX

#include <IFXAllocator.hxx>

#include <algorithm>
#include <cstddef>

// The links of a node to its parents or its children. Most nodes have one parent and few
// children, so the first link is kept in place and the heap is used only from the second on:
// while `more` is empty the links are the one in place (if any), otherwise they are all in `more`.
template <typename T>
class CIFXNodeLinks
{
public:
    std::size_t size() const { return more.empty() ? (hasSingle ? 1 : 0) : more.size(); }
    bool empty() const { return size() == 0; }

    T* begin() { return more.empty() ? &single : more.data(); }
    T* end() { return begin() + size(); }
    const T* begin() const { return more.empty() ? &single : more.data(); }
    const T* end() const { return begin() + size(); }
    T& operator[](std::size_t index) { return begin()[index]; }
    const T& operator[](std::size_t index) const { return begin()[index]; }

    // Makes room for one more link, so that the PushBack that follows cannot throw.
    void ReserveOneMore()
    {
        if (!more.empty()) {
            IFXReserveOneMore(more);
        } else if (hasSingle && more.capacity() < 2) {
            more.reserve(2);
        }
    }

    // After ReserveOneMore.
    void PushBack(const T& link) noexcept
    {
        if (more.empty() && !hasSingle) {
            single = link;
            hasSingle = true;
            return;
        }
        if (more.empty()) {
            more.push_back(single);
            hasSingle = false;
        }
        more.push_back(link);
    }

    // Removes the first link equal to `link`, if there is one.
    void EraseFirst(const T& link) noexcept
    {
        T* found = std::find(begin(), end(), link);
        if (found != end()) {
            Erase(found, found + 1);
        }
    }

    // Removes every link for which `remove` answers true.
    template <typename Predicate>
    void RemoveIf(Predicate remove) noexcept
    {
        Erase(std::remove_if(begin(), end(), remove), end());
    }

private:
    // Erases the links in [from, to).
    void Erase(T* from, T* to) noexcept
    {
        if (more.empty()) {
            if (from != to) {
                hasSingle = false;
            }
            return;
        }
        more.erase(more.begin() + (from - more.data()), more.begin() + (to - more.data()));
    }

    T single{};
    bool hasSingle = false;
    IFXArray<T> more;
};

#endif
