/*
 * Declares the compiler component, whose only state of its own is the scene graph it keeps between
 * calls to Compile.
 */
#ifndef QUELTIFX_CIFXAUTHORGEOMCOMPILER_HXX
#define QUELTIFX_CIFXAUTHORGEOMCOMPILER_HXX

#include <IFXAuthorGeomCompiler.hxx>

#include "CIFXComponentBase.hxx"

class CIFXAuthorGeomCompiler final : public CIFXComponentBase, public virtual IFXAuthorGeomCompiler
{
public:
    ~CIFXAuthorGeomCompiler() override;

    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;
    IFXResult SetSceneGraph(IFXSceneGraph* sceneGraph) override;
    IFXResult Compile(const IFXString& name, IFXAuthorCLODMesh* mesh,
                      IFXAuthorCLODResource** resource, std::uint32_t options,
                      const IFXAuthorGeomCompileParams* params) override;

private:
    // Counted reference; while it is null, Compile answers IFX_E_NOT_INITIALIZED.
    IFXSceneGraph* sceneGraph = nullptr;
};

#endif
