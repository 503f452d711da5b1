/*
 * Stores the shared arrays of a triangle set; each index list refers to its own element array, and
 * the coordinates themselves are inherited.
 */
#ifndef QUELTCORE_MODELDATA_INDEXEDTRIANGLESETIMPL_HXX
#define QUELTCORE_MODELDATA_INDEXEDTRIANGLESETIMPL_HXX

#include <Base_Allocator.hxx>
#include <ModelData_BaseVector.hxx>
#include <ModelData_Color.hxx>

#include "ModelData_PolyVertexSetImpl.hxx"
#include "ModelData_TypeIds.hxx"

namespace quelt {

class ModelData_IndexedTriangleSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    // Indices are local to this set and start from 0 in its own colours.
    struct ColorSet
    {
        Base_Vector<ModelData_Color> colors;
        Base_Vector<int> indices;
    };

    ModelData_BaseObject::IdType TypeId() const noexcept override { return ModelData_TypeId_IndexedTriangleSet; }

    Base_Vector<int> coordinateIndices;
    Base_Vector<ModelData_Vectorf> normals;
    Base_Vector<int> normalIndices;
    Base_Vector<ColorSet> colorSets;
};

} // namespace quelt

#endif
