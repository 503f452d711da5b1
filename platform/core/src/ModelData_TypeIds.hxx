#ifndef QUELTCORE_MODELDATA_TYPEIDS_HXX
#define QUELTCORE_MODELDATA_TYPEIDS_HXX

#include <ModelData_BaseObject.hxx>

namespace quelt {

// The type identifiers of the model classes; 0 is left for null handles.
enum ModelData_TypeIds : ModelData_BaseObject::IdType {
    ModelData_TypeId_Null = 0,
    ModelData_TypeId_Model,
    ModelData_TypeId_Assembly,
    ModelData_TypeId_Instance,
    ModelData_TypeId_Part,
    ModelData_TypeId_Appearance,
    ModelData_TypeId_PolyRepresentation,
    ModelData_TypeId_IndexedTriangleSet
};

} // namespace quelt

#endif
