/*
 * Holds the state of one placement in the product structure: the element it refers to and a
 * transformation, with a flag telling whether one was set.
 */
#ifndef QUELTCORE_MODELDATA_INSTANCEIMPL_HXX
#define QUELTCORE_MODELDATA_INSTANCEIMPL_HXX

#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_Transformation.hxx>

#include "ModelData_HandleReleaser.hxx"
#include "ModelData_TypeIds.hxx"

namespace quelt {

class ModelData_InstanceImpl : public ModelData_SceneGraphElementImpl
{
public:
    using ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl;
    // The body runs before the members are destroyed, so the releaser gets the reference while the
    // handle is still intact.
    ~ModelData_InstanceImpl() override { ModelData_HandleReleaser::Release(reference); }

    ModelData_BaseObject::IdType TypeId() const noexcept override { return ModelData_TypeId_Instance; }

    ModelData_SceneGraphElement reference;
    ModelData_Transformation transformation;
    bool hasTransformation = false;
};

} // namespace quelt

#endif
