#ifndef QUELTCORE_MODELDATA_BASEOBJECT_HXX
#define QUELTCORE_MODELDATA_BASEOBJECT_HXX

#include <Base_Handle.hxx>
#include <Base_UTF16String.hxx>

#include <cstddef>

namespace quelt {

class ModelData_BaseObjectImpl;

// Base of every handle of the CAD model. A null handle has no name and the type identifier 0.
class ModelData_BaseObject : public Base_Handle
{
public:
    using IdType = std::size_t;

    ModelData_BaseObject() noexcept = default;

    // The identifier of the object's class (the GetTypeId of that handle class), 0 when null.
    IdType TypeId() const noexcept;

    // The object's name; empty for a null handle.
    const Base_UTF16String& Name() const noexcept;

    // Raises Base_Exception on a null handle.
    void SetName(const Base_UTF16String& name);

    ModelData_BaseObjectImpl* Impl() const noexcept;

    template <typename T>
    T* Impl() const noexcept
    {
        return dynamic_cast<T*>(Impl());
    }

protected:
    explicit ModelData_BaseObject(ModelData_BaseObjectImpl* impl) noexcept;

    // The implementation object, or a Base_Exception naming the operation when the handle is null.
    ModelData_BaseObjectImpl& CheckedImpl(const char* operation) const;
};

} // namespace quelt

#endif
