#ifndef QUELTCORE_BASEERROR_UNEXPECTEDFORMAT_HXX
#define QUELTCORE_BASEERROR_UNEXPECTEDFORMAT_HXX

#include <Base_Exception.hxx>

namespace quelt {

// Raised when the content of a file is not of the expected format; Format() names that format.
class BaseError_UnexpectedFormat : public Base_Exception
{
public:
    explicit BaseError_UnexpectedFormat(const Base_UTF16String& format);

    const Base_UTF16String& Format() const noexcept { return myFormat; }

private:
    Base_UTF16String myFormat;
};

} // namespace quelt

#endif
