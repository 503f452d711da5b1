#ifndef QUELTU3D_U3DBASE_FORMATIDENTIFIERS_HXX
#define QUELTU3D_U3DBASE_FORMATIDENTIFIERS_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// What the reader and the writer tell the core about the format they serve.
class QUELTU3D_EXPORT U3DBase_FormatIdentifiers
{
public:
    static constexpr std::int32_t theFormatIdentifier = 112;

    // Share of an import spent reading the file, and of an export spent converting the model (percent).
    static constexpr float theReadPhaseScale = 95.0f;
    static constexpr float theTransferPhaseScale = 50.0f;

    // The one-element list {112}, shared by the reader and the writer.
    static Base_Vector<std::int32_t> IdentifierList() { return Base_Vector<std::int32_t>{theFormatIdentifier}; }
};

} // namespace internal
} // namespace quelt

#endif
