#ifndef QUELTIFX_IFXAUTHORGEOMCOMPILER_HXX
#define QUELTIFX_IFXAUTHORGEOMCOMPILER_HXX

#include <IFXAuthorGeomCompileParams.hxx>
#include <IFXString.hxx>
#include <IFXUnknown.hxx>

#include <cstdint>

class IFXAuthorCLODMesh;
class IFXAuthorCLODResource;
class IFXSceneGraph;

// Turns an author mesh into a CLOD mesh resource of a scene.
class IFXAuthorGeomCompiler : public virtual IFXUnknown
{
public:
    // The scene the resources belong to (a counted reference).
    virtual IFXResult SetSceneGraph(IFXSceneGraph* sceneGraph) = 0;

    // Compiles `mesh` into a new resource bound to the scene graph, handed out with one
    // reference. The resource keeps a copy of the mesh: with clean-up on, faces that name an
    // index outside its array are left out; with it off, such a face fails the compilation
    // (IFX_E_INVALID_RANGE). A mesh without positions or without any face left is refused
    // (IFX_E_EMPTY_MESH). `name` names the compilation only; the resource's name is that of its
    // palette entry. `options` is reserved (pass 0). IFX_E_NOT_INITIALIZED without a scene graph.
    virtual IFXResult Compile(const IFXString& name, IFXAuthorCLODMesh* mesh,
                              IFXAuthorCLODResource** resource, std::uint32_t options,
                              const IFXAuthorGeomCompileParams* params) = 0;
};

#endif
