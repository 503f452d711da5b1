#ifndef QUELTCORE_BASE_WRITER_PRIVATE_HXX
#define QUELTCORE_BASE_WRITER_PRIVATE_HXX

#include <Base_Allocator.hxx>
#include <Base_AnalyticsEventToken.hxx>
#include <Base_CoreAllocated.hxx>
#include <Base_NoCopy.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

#include <cstdint>
#include <iosfwd>

namespace quelt {

class ModelData_BIMModel;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;

// What a format's writer implements. Base_Writer owns one and forwards to it. Writing to streams and
// transferring BIM models are optional: by default they do nothing and return false.
class Base_Writer_Private : public Base_NoCopy, public Base_CoreAllocated
{
public:
    using IdentifierList = Base_Vector<std::int32_t>;

    Base_Writer_Private();
    virtual ~Base_Writer_Private();

    virtual bool Transfer(const ModelData_BIMModel& model);
    virtual bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter) = 0;
    virtual bool WriteFile(std::ostream& stream);
    virtual bool WriteFile(const Base_UTF16String& path) = 0;

    // Share of the whole export that transfer takes, in percent; writing takes the rest.
    virtual float GetTransferPhaseScale() const;
    // Identifiers of the format, for the core's bookkeeping.
    virtual IdentifierList GetIdentifierList();

    Base_ProgressStatus& ProgressStatus() noexcept { return myProgressStatus; }
    const Base_ProgressStatus& ProgressStatus() const noexcept { return myProgressStatus; }
    void SetProgressStatus(const Base_ProgressStatus& status) { myProgressStatus = status; }

    const Base_AnalyticsEventToken& EventToken() const noexcept { return myEventToken; }

private:
    Base_ProgressStatus myProgressStatus;
    Base_AnalyticsEventToken myEventToken;
};

} // namespace quelt

#endif
