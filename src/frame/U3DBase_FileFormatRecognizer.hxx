#ifndef QUELTU3D_U3DBASE_FILEFORMATRECOGNIZER_HXX
#define QUELTU3D_U3DBASE_FILEFORMATRECOGNIZER_HXX

#include <U3D_Export.hxx>

#include <Base_FileFormatRecognizer.hxx>

namespace quelt {
namespace internal {

// U3D files are recognised by the extension ".u3d" alone, for reading and for writing.
class QUELTU3D_EXPORT U3DBase_FileFormatRecognizer : public Base_FileFormatRecognizer
{
public:
    ExtensionList ReadExtensions() const override;
    ExtensionList WriteExtensions() const override;
    ~U3DBase_FileFormatRecognizer() override;
};

} // namespace internal
} // namespace quelt

#endif
