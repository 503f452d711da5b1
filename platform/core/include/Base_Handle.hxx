#ifndef QUELTCORE_BASE_HANDLE_HXX
#define QUELTCORE_BASE_HANDLE_HXX

#include <Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <functional>

namespace quelt {

// A counted reference to a core object. Copies share the object; the last handle to go deletes it.
// Handles compare equal when they refer to the same object (two null handles are equal).
class Base_Handle
{
public:
    Base_Handle() noexcept = default;
    explicit Base_Handle(Base_HandledObject* object) noexcept : myObject(object) {}

    bool IsNull() const noexcept { return !myObject; }
    void Nullify() noexcept { myObject.reset(); }
    Base_HandledObject* Object() const noexcept { return myObject.get(); }

    friend bool operator==(const Base_Handle& a, const Base_Handle& b) noexcept
    {
        return a.myObject == b.myObject;
    }
    friend bool operator!=(const Base_Handle& a, const Base_Handle& b) noexcept { return !(a == b); }

    // Orders and hashes by object identity, so handles can key maps and sets.
    friend bool operator<(const Base_Handle& a, const Base_Handle& b) noexcept
    {
        return std::less<const Base_HandledObject*>()(a.myObject.get(), b.myObject.get());
    }
    struct Hash
    {
        std::size_t operator()(const Base_Handle& handle) const noexcept
        {
            return std::hash<const void*>()(handle.myObject.get());
        }
    };

protected:
    boost::intrusive_ptr<Base_HandledObject> myObject;
};

} // namespace quelt

#endif
