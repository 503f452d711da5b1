#ifndef QUELTU3D_U3DUTILITY_MODELHELPER_HXX
#define QUELTU3D_U3DUTILITY_MODELHELPER_HXX

#include <U3D_Export.hxx>

#include <U3DModelWG_Conversion.hxx>

#include <memory>

namespace quelt {

class ModelData_IndexedTriangleSet;
class ModelData_PolyRepresentation;

namespace internal {

class U3DBase_WModel;

// Entry points for applications that build U3D scenes themselves.
class QUELTU3D_EXPORT U3DUtility_ModelHelper
{
public:
    // Start and stop the writing library's component registry once more, so that it can stay running
    // between scenes. Calls must be balanced; failures are not reported.
    static void Initialize();
    static void Uninitialize();

    // A new scene with units value 1.0.
    static std::shared_ptr<U3DBase_WModel> CreateModel();

    // The author mesh of one triangle set, without colour; empty when none can be made.
    static U3DModelWG_AuthorMeshPtr Convert(const ModelData_IndexedTriangleSet& triangleSet);

    // Converts the representation under a group node named "Part" (with names of its own, not shared
    // with earlier calls) and hangs it under the scene's world node; nothing when no node results.
    static void AddGeometryToModel(const ModelData_PolyRepresentation& representation, U3DBase_WModel& model);

    U3DUtility_ModelHelper() = delete;
};

} // namespace internal
} // namespace quelt

#endif
