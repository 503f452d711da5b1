#ifndef QUELTU3D_U3D_WRITERIMPL_HXX
#define QUELTU3D_U3D_WRITERIMPL_HXX

#include <U3D_Export.hxx>

#include <Base_Writer_Private.hxx>
#include <U3DBase_OutputFormat.hxx>
#include <U3D_WriterParameters.hxx>

#include <memory>
#include <string>

namespace quelt {

class ModelData_Model;
class ModelData_SceneGraphElementFilter;

namespace internal {

class U3DBase_WModel;

// The U3D writer: converts a model into a U3D scene, which it keeps, and writes that scene to files.
class QUELTU3D_EXPORT U3D_WriterImpl : public Base_Writer_Private
{
public:
    U3D_WriterImpl();
    ~U3D_WriterImpl() override;

    using Base_Writer_Private::Transfer;
    using Base_Writer_Private::WriteFile;

    bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter) override;
    bool WriteFile(const Base_UTF16String& path) override;
    float GetTransferPhaseScale() const override;
    IdentifierList GetIdentifierList() override;

    // The body of Transfer. The format is not looked at.
    bool DoTransfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                    U3DBase_OutputFormat format);

    // Why the last Transfer refused its model, or empty when it did not.
    const std::string& TransferRefusal() const noexcept { return refusal; }

    // The scene of the last Transfer that reached its walk; empty before and after a refused model.
    std::shared_ptr<U3DBase_WModel> GetOutputModel() const { return outputModel; }

    U3D_WriterParameters& Parameters() noexcept { return parameters; }
    const U3D_WriterParameters& Parameters() const noexcept { return parameters; }

private:
    U3D_WriterParameters parameters;
    std::shared_ptr<U3DBase_WModel> outputModel;
    std::string refusal;
};

} // namespace internal
} // namespace quelt

#endif
