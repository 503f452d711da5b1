/*
 * Holds the instances of an assembly and gives them up through the handle releaser on destruction.
 */
#ifndef QUELTCORE_MODELDATA_ASSEMBLYIMPL_HXX
#define QUELTCORE_MODELDATA_ASSEMBLYIMPL_HXX

#include <Base_Allocator.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

#include "ModelData_HandleReleaser.hxx"
#include "ModelData_TypeIds.hxx"

namespace quelt {

class ModelData_AssemblyImpl : public ModelData_SceneGraphElementImpl
{
public:
    using ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl;
    // Runs before the member vector is destroyed, so the vector is already empty when its own
    // destructor would release the handles.
    ~ModelData_AssemblyImpl() override { ModelData_HandleReleaser::Release(instances); }

    ModelData_BaseObject::IdType TypeId() const noexcept override { return ModelData_TypeId_Assembly; }

    Base_Vector<ModelData_Instance> instances;
};

} // namespace quelt

#endif
