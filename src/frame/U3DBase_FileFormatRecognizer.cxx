/*
 * Reports the extension ".u3d" for both reading and writing. Both methods call one helper, so the
 * two lists cannot differ, and each call builds a new list.
 */
#include <U3DBase_FileFormatRecognizer.hxx>

namespace quelt {
namespace internal {

namespace {

Base_FileFormatRecognizer::ExtensionList U3DExtensions()
{
    return Base_FileFormatRecognizer::ExtensionList{Base_String(".u3d")};
}

} // namespace

Base_FileFormatRecognizer::ExtensionList U3DBase_FileFormatRecognizer::ReadExtensions() const
{
    return U3DExtensions();
}

Base_FileFormatRecognizer::ExtensionList U3DBase_FileFormatRecognizer::WriteExtensions() const
{
    return U3DExtensions();
}

U3DBase_FileFormatRecognizer::~U3DBase_FileFormatRecognizer() = default;

} // namespace internal
} // namespace quelt
