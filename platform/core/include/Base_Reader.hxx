#ifndef QUELTCORE_BASE_READER_HXX
#define QUELTCORE_BASE_READER_HXX

#include <Base_AnalyticsEventToken.hxx>
#include <Base_CoreAllocated.hxx>
#include <Base_NoCopy.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Reader_Private.hxx>
#include <Base_UTF16String.hxx>

#include <iosfwd>

namespace quelt {

class ModelData_BIMModel;
class ModelData_Model;

// A reader of one file format. It owns the implementation object that the format gives it and forwards
// every operation to it: ReadFile decodes the input, Transfer adds what was read to a model.
class Base_Reader : public Base_NoCopy, public Base_CoreAllocated
{
public:
    virtual ~Base_Reader();

    bool ReadFile(const Base_UTF16String& path) { return myImpl->ReadFile(path); }
    bool ReadFile(std::istream& stream) { return myImpl->ReadFile(stream); }
    bool Transfer(ModelData_Model& model) { return myImpl->Transfer(model); }
    bool Transfer(ModelData_BIMModel& model) { return myImpl->Transfer(model); }

    Base_ProgressStatus& ProgressStatus() noexcept { return myImpl->ProgressStatus(); }
    void SetProgressStatus(const Base_ProgressStatus& status) { myImpl->SetProgressStatus(status); }

    const Base_AnalyticsEventToken& EventToken() const noexcept { return myImpl->EventToken(); }

    Base_Reader_Private* Impl() const noexcept { return myImpl; }

protected:
    // Takes ownership of impl, which must have been made with new.
    explicit Base_Reader(Base_Reader_Private* impl) noexcept;

private:
    Base_Reader_Private* myImpl;
};

} // namespace quelt

#endif
