#ifndef QUELTCORE_BASE_WRITERPARAMETERSIMPL_HXX
#define QUELTCORE_BASE_WRITERPARAMETERSIMPL_HXX

#include <Base_CoreAllocated.hxx>
#include <Base_LengthUnit.hxx>

#include <memory>

namespace quelt {

class ModelData_RepresentationSelector;

// The settings every writer shares. Formats derive their own implementation from it; a handle
// (Base_WriterParameters) shares one object between the application, the factory and the writers.
class Base_WriterParametersImpl : public Base_CoreAllocated
{
public:
    using SelectorType = std::shared_ptr<ModelData_RepresentationSelector>;

    Base_WriterParametersImpl() = default;
    Base_WriterParametersImpl(const Base_WriterParametersImpl&) = default;
    Base_WriterParametersImpl& operator=(const Base_WriterParametersImpl&) = default;
    virtual ~Base_WriterParametersImpl() = default;

    Base_LengthUnit& LengthUnit() noexcept { return myLengthUnit; }
    Base_LengthUnit LengthUnit() const noexcept { return myLengthUnit; }

    // Which representation of a part a writer exports; empty lets the writer choose.
    const SelectorType& RepresentationSelector() const noexcept { return myRepresentationSelector; }
    void SetRepresentationSelector(SelectorType selector) noexcept { myRepresentationSelector = std::move(selector); }

    // Goes with the selector when representations are loaded for export: load every representation
    // of a part rather than only the selected one.
    bool LoadAllRepresentations() const noexcept { return myLoadAllRepresentations; }
    void SetLoadAllRepresentations(bool value) noexcept { myLoadAllRepresentations = value; }

    // Export with Y as the up axis instead of Z.
    bool& UseOYAsUpAxis() noexcept { return myUseOYAsUpAxis; }
    bool UseOYAsUpAxis() const noexcept { return myUseOYAsUpAxis; }

    // Coefficient a writer records for the units of the file it writes.
    double UnitCoef() const noexcept { return myUnitCoef; }
    void SetUnitCoef(double coefficient) noexcept { myUnitCoef = coefficient; }

private:
    Base_LengthUnit myLengthUnit = Base_LU_Meters;
    bool myLoadAllRepresentations = false;
    bool myUseOYAsUpAxis = false;
    double myUnitCoef = 1.0;
    SelectorType myRepresentationSelector;
};

} // namespace quelt

#endif
