#ifndef QUELTU3D_U3DBASE_OUTPUTFORMAT_HXX
#define QUELTU3D_U3DBASE_OUTPUTFORMAT_HXX

namespace quelt {
namespace internal {

// The kind of file an export produces. Only one exists; the writer does not look at it.
enum U3DBase_OutputFormat {
    U3DBase_OF_U3D = 0
};

} // namespace internal
} // namespace quelt

#endif
