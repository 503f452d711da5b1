#ifndef QUELTU3D_U3DRM_FRAMINGCHECK_HXX
#define QUELTU3D_U3DRM_FRAMINGCHECK_HXX

#include <U3D_Export.hxx>

#include <Base_FileProbe.hxx>

namespace quelt {
namespace internal {

// The top-level block framing of a file, checked from its block headers alone before the file is
// read whole: a file that the parser would refuse while collecting its blocks is refused here at the
// same block, with the same outcome, after reading its headers only. Nothing is decoded; the parser
// still checks everything on the bytes it is given.
class QUELTU3D_EXPORT U3DRM_FramingCheck
{
public:
    // True when the file begins with a file header block, every top-level block fits in the file and
    // every block after the header has a driver. False at the first block without a driver (Parse
    // answers false there). Raises BaseError_UnexpectedFormat ("U3D") for a file that does not begin
    // with a file header or whose blocks do not fit in it, and BaseError_UnsupportedVersion for a block
    // of the third edition, as Parse does; the probe's read errors pass through.
    static bool Passes(const Base_FileProbe& file);
};

} // namespace internal
} // namespace quelt

#endif
