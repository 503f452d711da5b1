#ifndef QUELTU3D_U3DBASE_WRITEPROGRESS_HXX
#define QUELTU3D_U3DBASE_WRITEPROGRESS_HXX

#include <Base_ProgressScope.hxx>

#include <IFXWriteProgress.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Moves a progress scope on as the write manager encodes and writes a file: the scope's range is the
// units the write announces, and every report moves it on by the units done.
class U3DBase_WriteProgress final : public IFXWriteProgress
{
public:
    explicit U3DBase_WriteProgress(Base_ProgressScope& scope) : myScope(scope) {}

    void WriteStarted(std::uint64_t unitCount) override { myScope.SetRange(0.0f, static_cast<float>(unitCount)); }

    void UnitsDone(std::uint64_t unitCount) override { Base_ProgressScope done(myScope, static_cast<float>(unitCount)); }

private:
    Base_ProgressScope& myScope;
};

} // namespace internal
} // namespace quelt

#endif
