/*
 * Builds the messages of the base exception and of two errors derived from it, which also keep
 * their arguments as separate fields.
 */
#include <Base_Exception.hxx>
#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>

namespace quelt {

// The UTF-8 form is converted once, here, and stored beside the UTF-16 message.
Base_Exception::Base_Exception(const Base_UTF16String& message)
    : myMessage(message), myWhat(message.ToUTF8())
{
}

BaseError_UnexpectedFormat::BaseError_UnexpectedFormat(const Base_UTF16String& format)
    : Base_Exception(Base_UTF16String("Unexpected format: ") + format), myFormat(format)
{
}

// Found "9" with supported "7" reads "Unsupported version: 9 (supported: 7)".
BaseError_UnsupportedVersion::BaseError_UnsupportedVersion(const Base_UTF16String& foundVersion,
                                                           const Base_UTF16String& supportedVersion)
    : Base_Exception(Base_UTF16String("Unsupported version: ") + foundVersion
                     + Base_UTF16String(" (supported: ") + supportedVersion + Base_UTF16String(")")),
      myFound(foundVersion),
      mySupported(supportedVersion)
{
}

} // namespace quelt
