#ifndef QUELTCORE_BASE_WRITER_HXX
#define QUELTCORE_BASE_WRITER_HXX

#include <Base_AnalyticsEventToken.hxx>
#include <Base_CoreAllocated.hxx>
#include <Base_NoCopy.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <Base_Writer_Private.hxx>

#include <iosfwd>

namespace quelt {

class ModelData_BIMModel;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;

// A writer of one file format. It owns the implementation object that the format gives it and forwards
// every operation to it: Transfer converts a model, WriteFile writes what was converted.
class Base_Writer : public Base_NoCopy, public Base_CoreAllocated
{
public:
    virtual ~Base_Writer();

    bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter)
    {
        return myImpl->Transfer(model, filter);
    }
    bool Transfer(const ModelData_BIMModel& model) { return myImpl->Transfer(model); }
    bool WriteFile(const Base_UTF16String& path) { return myImpl->WriteFile(path); }
    bool WriteFile(std::ostream& stream) { return myImpl->WriteFile(stream); }

    Base_ProgressStatus& ProgressStatus() noexcept { return myImpl->ProgressStatus(); }
    void SetProgressStatus(const Base_ProgressStatus& status) { myImpl->SetProgressStatus(status); }

    const Base_AnalyticsEventToken& EventToken() const noexcept { return myImpl->EventToken(); }

    Base_Writer_Private* Impl() const noexcept { return myImpl; }

protected:
    // Takes ownership of impl, which must have been made with new.
    explicit Base_Writer(Base_Writer_Private* impl) noexcept;

private:
    Base_Writer_Private* myImpl;
};

} // namespace quelt

#endif
