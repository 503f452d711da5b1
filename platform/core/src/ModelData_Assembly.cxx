/*
 * Gives access to an assembly's list of instances through a handle. Changing the list needs a
 * non-null handle, while reading it also works on a null one.
 */
#include <ModelData_Assembly.hxx>

#include <Base_Exception.hxx>

#include "ModelData_AssemblyImpl.hxx"

namespace quelt {

ModelData_Assembly::ModelData_Assembly(const Base_UTF16String& name)
    : ModelData_SceneGraphElement(new ModelData_AssemblyImpl(name))
{
}

ModelData_BaseObject::IdType ModelData_Assembly::GetTypeId() noexcept
{
    return ModelData_TypeId_Assembly;
}

// The result refers to the same object, so instances added through it show up in the original
// handle too; another type gives a default-constructed handle.
ModelData_Assembly ModelData_Assembly::Cast(const ModelData_BaseObject& object)
{
    ModelData_Assembly assembly;
    if (object.TypeId() == GetTypeId()) {
        assembly.myObject = object.Impl();
    }
    return assembly;
}

void ModelData_Assembly::AddInstance(const ModelData_Instance& instance)
{
    auto& impl = static_cast<ModelData_AssemblyImpl&>(CheckedImpl("AddInstance"));
    if (instance.IsNull()) {
        throw Base_Exception(Base_UTF16String("AddInstance: the instance is null"));
    }
    impl.instances.push_back(instance);
}

const Base_Vector<ModelData_Instance>& ModelData_Assembly::Instances() const noexcept
{
    static const Base_Vector<ModelData_Instance> none;
    const auto* impl = Impl<ModelData_AssemblyImpl>();
    // The static empty list lets a null handle return a reference that stays valid.
    return impl ? impl->instances : none;
}

} // namespace quelt
