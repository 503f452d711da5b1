#ifndef QUELTU3D_U3D_READERIMPL_HXX
#define QUELTU3D_U3D_READERIMPL_HXX

#include <U3D_Export.hxx>

#include <Base_Reader_Private.hxx>
#include <U3D_ReaderParameters.hxx>

#include <memory>

namespace quelt {

class ModelData_Model;

namespace internal {

class U3DBase_Model;

// The U3D reader: decodes a file into a U3DBase_Model, which it keeps, and converts that into a model.
class QUELTU3D_EXPORT U3D_ReaderImpl : public Base_Reader_Private
{
public:
    U3D_ReaderImpl();
    ~U3D_ReaderImpl() override;

    using Base_Reader_Private::ReadFile;
    using Base_Reader_Private::Transfer;

    bool ReadFile(const Base_UTF16String& path) override;
    bool Transfer(ModelData_Model& model) override;
    float GetPhaseScale() override;
    IdentifierList GetIdentifierList() override;

    // The file decoded by the last successful ReadFile; empty before the first.
    std::shared_ptr<U3DBase_Model> GetBaseModel() const { return baseModel; }

    U3D_ReaderParameters& Parameters() noexcept { return parameters; }
    const U3D_ReaderParameters& Parameters() const noexcept { return parameters; }

private:
    U3D_ReaderParameters parameters;
    std::shared_ptr<U3DBase_Model> baseModel;
};

} // namespace internal
} // namespace quelt

#endif
