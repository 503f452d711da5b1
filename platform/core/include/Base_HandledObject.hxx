#ifndef QUELTCORE_BASE_HANDLEDOBJECT_HXX
#define QUELTCORE_BASE_HANDLEDOBJECT_HXX

#include <Base_NoCopy.hxx>

#include <atomic>
#include <cstdint>

namespace quelt {

// Base of objects held by boost::intrusive_ptr. The count starts at 0 and changes atomically;
// the handle that drops it to 0 calls Delete().
class Base_HandledObject : public Base_NoCopy
{
public:
    Base_HandledObject() noexcept : myRefCount(0) {}
    virtual ~Base_HandledObject() = default;

    virtual void Delete() { delete this; }

    std::uint32_t RefCount() const noexcept { return myRefCount.load(std::memory_order_relaxed); }

    friend void intrusive_ptr_add_ref(const Base_HandledObject* object) noexcept
    {
        object->myRefCount.fetch_add(1, std::memory_order_relaxed);
    }

    friend void intrusive_ptr_release(const Base_HandledObject* object)
    {
        if (object->myRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const_cast<Base_HandledObject*>(object)->Delete();
        }
    }

private:
    mutable std::atomic<std::uint32_t> myRefCount;
};

} // namespace quelt

#endif
