#ifndef QUELTIFX_CIFXNODELINKS_HXX
#define QUELTIFX_CIFXNODELINKS_HXX

#include <IFXAllocator.hxx>

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

// The links of a node to its parents or its children. Most nodes have one parent and few
// children, so the first link is kept in place and the heap is used only from the second on:
// while `more` holds no link the links are the one in place (if any), otherwise they are all in
// `more`. `more` is a pointer, made with the second link, so that a node of one link pays for
// one pointer rather than an empty array.
template <typename T>
class CIFXNodeLinks
{
public:
    CIFXNodeLinks() = default;
    CIFXNodeLinks(const CIFXNodeLinks&) = delete;
    CIFXNodeLinks& operator=(const CIFXNodeLinks&) = delete;
    ~CIFXNodeLinks()
    {
        if (more) {
            more->~IFXArray<T>();
            IFXAllocator<IFXArray<T>>().deallocate(more, 1);
        }
    }

    std::size_t size() const { return InMore() ? more->size() : (hasSingle ? 1 : 0); }
    bool empty() const { return size() == 0; }
    T* begin() { return InMore() ? more->data() : &single; }
    T* end() { return begin() + size(); }
    const T* begin() const { return InMore() ? more->data() : &single; }
    const T* end() const { return begin() + size(); }
    T& operator[](std::size_t index) { return begin()[index]; }
    const T& operator[](std::size_t index) const { return begin()[index]; }

    // The place of the first link while there is none: it holds a value (T{} until changed) that
    // PushBack replaces.
    T& Vacant() { return single; }
    const T& Vacant() const { return single; }

    // Makes room for one more link, so that the PushBack that follows cannot throw.
    void ReserveOneMore()
    {
        if (InMore()) {
            IFXReserveOneMore(*more);
        } else if (hasSingle) {
            if (!more) {
                IFXArray<T>* made = IFXAllocator<IFXArray<T>>().allocate(1);
                more = new (made) IFXArray<T>();
            }
            if (more->capacity() < 2) {
                more->reserve(2);
            }
        }
    }

    // After ReserveOneMore.
    void PushBack(const T& link) noexcept
    {
        if (!InMore() && !hasSingle) {
            single = link;
            hasSingle = true;
            return;
        }
        if (!InMore()) {
            more->push_back(single);
            single = T{};
            hasSingle = false;
        }
        more->push_back(link);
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
    bool InMore() const { return more && !more->empty(); }

    // Erases the links in [from, to).
    void Erase(T* from, T* to) noexcept
    {
        if (!InMore()) {
            if (from != to) {
                single = T{};
                hasSingle = false;
            }
            return;
        }
        more->erase(more->begin() + (from - more->data()), more->begin() + (to - more->data()));
    }

    T single{};
    bool hasSingle = false;
    IFXArray<T>* more = nullptr;
};

#endif
