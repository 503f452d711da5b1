#ifndef QUELTU3D_U3DMODELWG_CONVERSION_HXX
#define QUELTU3D_U3DMODELWG_CONVERSION_HXX

#include <U3D_Export.hxx>

#include <Base_UTF16String.hxx>

#include <IFXMatrix4x4.hxx>
#include <IFXResult.hxx>
#include <IFXString.hxx>
#include <IFXVector4.hxx>

#include <memory>

class IFXAuthorCLODMesh;

namespace quelt {

class ModelData_Appearance;
class ModelData_Transformation;

namespace internal {

// Small conversions between the core's values and those of the U3D writing library.

// The name as the library's wide string.
QUELTU3D_EXPORT IFXString ToIFXString(const Base_UTF16String& name);

// The colour of an appearance as red, green, blue, alpha in x, y, z, w; empty when the appearance is
// null or has no colour.
QUELTU3D_EXPORT std::shared_ptr<IFXVector4> ToIFXColor(const ModelData_Appearance& appearance);

// The transformation as a column-major matrix (translation in elements 12 to 14), narrowed to float.
QUELTU3D_EXPORT IFXMatrix4x4 ToIFXMatrix(const ModelData_Transformation& transformation);

// An author mesh held by shared owners: the owners together hold one counted reference of the library,
// which the last one gives back.
using U3DModelWG_AuthorMeshPtr = std::shared_ptr<IFXAuthorCLODMesh>;

// The library answers exhausted memory with a result code; the export raises std::bad_alloc for it, as
// for every other allocation, rather than leave a mesh or a node out and report success.
QUELTU3D_EXPORT void U3DModelWG_ThrowOnOutOfMemory(IFXResult result);

// The three names one after the other, made in one allocation: node names are built so for every
// occurrence in a model.
Base_UTF16String U3DModelWG_Concatenate(const Base_UTF16String& first, const Base_UTF16String& second,
                                        const Base_UTF16String& third);

// Takes over the reference the caller holds; empty for null.
QUELTU3D_EXPORT U3DModelWG_AuthorMeshPtr U3DModelWG_AdoptAuthorMesh(IFXAuthorCLODMesh* mesh);

} // namespace internal
} // namespace quelt

#endif
