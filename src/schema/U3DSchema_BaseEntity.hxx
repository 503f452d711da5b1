#ifndef QUELTU3D_U3DSCHEMA_BASEENTITY_HXX
#define QUELTU3D_U3DSCHEMA_BASEENTITY_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>

namespace quelt {
namespace internal {

class U3DBase_EntityVisitor;

// Base of every decoded block and sub-record. Entities are counted (boost::intrusive_ptr),
// cannot be copied, and live on the core's heap.
class QUELTU3D_EXPORT U3DSchema_BaseEntity : public Base_HandledObject
{
public:
    ~U3DSchema_BaseEntity() override;

    // Calls exactly one VisitEnter of the visitor with this entity; when it answers true,
    // visits the owned sub-records in their declaration order. References are never followed.
    virtual void Accept(U3DBase_EntityVisitor& visitor) = 0;

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer) noexcept;

protected:
    U3DSchema_BaseEntity() = default;

    template <typename T>
    static void AcceptChild(const boost::intrusive_ptr<T>& child, U3DBase_EntityVisitor& visitor)
    {
        if (child) {
            child->Accept(visitor);
        }
    }

    template <typename List>
    static void AcceptChildren(const List& children, U3DBase_EntityVisitor& visitor)
    {
        for (const auto& child : children) {
            AcceptChild(child, visitor);
        }
    }
};

} // namespace internal
} // namespace quelt

#endif
