#ifndef QUELTCORE_MODELDATA_MODELIMPL_HXX
#define QUELTCORE_MODELDATA_MODELIMPL_HXX

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_SceneGraphElement.hxx>

namespace quelt {

class ModelData_ModelImpl : public ModelData_BaseObjectImpl
{
public:
    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;

    ModelData_BaseObject::IdType TypeId() const noexcept override;

    Base_Vector<ModelData_SceneGraphElement> roots;

    // The units of the file the model was imported from, as recorded by the importer.
    bool hasOriginalUnits = false;
    int originalLengthUnit = 0;
    int originalAngleUnit = 0;
};

} // namespace quelt

#endif
