/*
 * Forwards type and name queries from a handle to the object behind it. Queries accept a null
 * handle and answer with a neutral value, whereas operations that change the object go through
 * CheckedImpl and throw.
 */
#include <ModelData_BaseObject.hxx>
#include <ModelData_BaseObjectImpl.hxx>

#include <Base_Exception.hxx>

#include <string>

namespace quelt {

ModelData_BaseObject::ModelData_BaseObject(ModelData_BaseObjectImpl* impl) noexcept : Base_Handle(impl) {}

ModelData_BaseObjectImpl* ModelData_BaseObject::Impl() const noexcept
{
    // Model handles are only ever made over model objects.
    return static_cast<ModelData_BaseObjectImpl*>(Object());
}

ModelData_BaseObjectImpl& ModelData_BaseObject::CheckedImpl(const char* operation) const
{
    if (IsNull()) {
        throw Base_Exception(Base_UTF16String(std::string(operation) + ": the handle is null"));
    }
    return *Impl();
}

ModelData_BaseObject::IdType ModelData_BaseObject::TypeId() const noexcept
{
    // Answering 0 for null lets the Cast functions compare types without testing the handle first.
    return IsNull() ? 0 : Impl()->TypeId();
}

const Base_UTF16String& ModelData_BaseObject::Name() const noexcept
{
    static const Base_UTF16String noName;
    return IsNull() ? noName : Impl()->Name();
}

void ModelData_BaseObject::SetName(const Base_UTF16String& name)
{
    CheckedImpl("SetName").SetName(name);
}

} // namespace quelt
