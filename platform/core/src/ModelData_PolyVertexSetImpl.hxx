/*
 * Stores the coordinates and the single appearance behind a vertex set handle; it defines no
 * TypeId of its own.
 */
#ifndef QUELTCORE_MODELDATA_POLYVERTEXSETIMPL_HXX
#define QUELTCORE_MODELDATA_POLYVERTEXSETIMPL_HXX

#include <Base_Allocator.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Point.hxx>

namespace quelt {

class ModelData_PolyVertexSetImpl : public ModelData_BaseObjectImpl
{
public:
    Base_Vector<ModelData_Point> coordinates;
    ModelData_Appearance appearance;
};

} // namespace quelt

#endif
