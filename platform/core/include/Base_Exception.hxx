#ifndef QUELTCORE_BASE_EXCEPTION_HXX
#define QUELTCORE_BASE_EXCEPTION_HXX

#include <Base_UTF16String.hxx>

#include <exception>
#include <string>

namespace quelt {

// Base of the core's errors. The text is kept as UTF-16 (Message) and as UTF-8 (what).
class Base_Exception : public std::exception
{
public:
    explicit Base_Exception(const Base_UTF16String& message);
    ~Base_Exception() override = default;

    const Base_UTF16String& Message() const noexcept { return myMessage; }
    const char* what() const noexcept override { return myWhat.c_str(); }

private:
    Base_UTF16String myMessage;
    std::string myWhat;
};

} // namespace quelt

#endif
