#ifndef QUELTCORE_BASEERROR_UNSUPPORTEDVERSION_HXX
#define QUELTCORE_BASEERROR_UNSUPPORTEDVERSION_HXX

#include <Base_Exception.hxx>

namespace quelt {

// Raised for content of a version the reader does not handle: the version found and the one supported.
class BaseError_UnsupportedVersion : public Base_Exception
{
public:
    BaseError_UnsupportedVersion(const Base_UTF16String& foundVersion, const Base_UTF16String& supportedVersion);

    const Base_UTF16String& FoundVersion() const noexcept { return myFound; }
    const Base_UTF16String& SupportedVersion() const noexcept { return mySupported; }

private:
    Base_UTF16String myFound;
    Base_UTF16String mySupported;
};

} // namespace quelt

#endif
