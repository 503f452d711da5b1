#ifndef QUELTU3D_U3DMODELWG_ITSCONVERTER_HXX
#define QUELTU3D_U3DMODELWG_ITSCONVERTER_HXX

#include <U3D_Export.hxx>

#include <U3DModelWG_Conversion.hxx>

#include <memory>

struct IFXVector4;

namespace quelt {

class ModelData_IndexedTriangleSet;

namespace internal {

// Fills an author mesh of the writing library from one triangle set.
class QUELTU3D_EXPORT U3DModelWG_ITSConverter
{
public:
    // Positions (narrowed to float, otherwise unchanged), faces, the set's normals or, when it has none
    // for every face, one generated normal per face, the colour as diffuse colour 0 when given, and
    // material 0 on every face. Empty when the library gives no mesh, or when a count of the set does
    // not fit the library's 32-bit counts.
    static U3DModelWG_AuthorMeshPtr Convert(const ModelData_IndexedTriangleSet& triangleSet,
                                            const std::shared_ptr<IFXVector4>& color);

    U3DModelWG_ITSConverter() = delete;
};

} // namespace internal
} // namespace quelt

#endif
