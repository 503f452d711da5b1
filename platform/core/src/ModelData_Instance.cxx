/*
 * Places a referenced scene graph element, optionally with a transformation and a flag recording
 * that one was given. Readers return a default value for a null handle, while setters throw.
 */
#include <ModelData_Instance.hxx>

#include "ModelData_InstanceImpl.hxx"

namespace quelt {

namespace {

// Builds the object completely before a handle exists, which lets both constructors pass it
// straight to the base class.
ModelData_InstanceImpl* NewInstance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name)
{
    auto* impl = new ModelData_InstanceImpl(name);
    impl->reference = reference;
    return impl;
}

} // namespace

ModelData_Instance::ModelData_Instance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name)
    : ModelData_SceneGraphElement(NewInstance(reference, name))
{
}

ModelData_Instance::ModelData_Instance(const ModelData_SceneGraphElement& reference,
                                       const ModelData_Transformation& transformation,
                                       const Base_UTF16String& name)
    : ModelData_SceneGraphElement(NewInstance(reference, name))
{
    // Goes through the setter so that the value and its flag are set together.
    SetTransformation(transformation);
}

ModelData_BaseObject::IdType ModelData_Instance::GetTypeId() noexcept
{
    return ModelData_TypeId_Instance;
}

// Yields a second handle to the same object, so changes made through it affect the original;
// another type gives a default-constructed handle.
ModelData_Instance ModelData_Instance::Cast(const ModelData_BaseObject& object)
{
    ModelData_Instance instance;
    if (object.TypeId() == GetTypeId()) {
        instance.myObject = object.Impl();
    }
    return instance;
}

ModelData_SceneGraphElement ModelData_Instance::Reference() const
{
    const auto* impl = Impl<ModelData_InstanceImpl>();
    return impl ? impl->reference : ModelData_SceneGraphElement();
}

void ModelData_Instance::SetReference(const ModelData_SceneGraphElement& reference)
{
    static_cast<ModelData_InstanceImpl&>(CheckedImpl("SetReference")).reference = reference;
}

bool ModelData_Instance::HasTransformation() const noexcept
{
    const auto* impl = Impl<ModelData_InstanceImpl>();
    return impl && impl->hasTransformation;
}

ModelData_Transformation ModelData_Instance::Transformation() const
{
    const auto* impl = Impl<ModelData_InstanceImpl>();
    // Does not consult the flag; HasTransformation tells whether a value was set.
    return impl ? impl->transformation : ModelData_Transformation();
}

void ModelData_Instance::SetTransformation(const ModelData_Transformation& transformation)
{
    auto& impl = static_cast<ModelData_InstanceImpl&>(CheckedImpl("SetTransformation"));
    impl.transformation = transformation;
    // Set for any value, an identity included, and no method here clears it again.
    impl.hasTransformation = true;
}

} // namespace quelt
