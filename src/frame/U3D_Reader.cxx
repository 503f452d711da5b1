/*
 * Forwards to the U3D_ReaderImpl that the constructor hands to the core base; the downcasts of
 * Impl() rely on that type.
 */
#include <U3D_Reader.hxx>

#include <U3D_ReaderImpl.hxx>

namespace quelt {

U3D_Reader::U3D_Reader() : Base_Reader(new internal::U3D_ReaderImpl) {}

U3D_ReaderParameters& U3D_Reader::Parameters()
{
    return static_cast<internal::U3D_ReaderImpl*>(Impl())->Parameters();
}

const U3D_ReaderParameters& U3D_Reader::Parameters() const
{
    return static_cast<const internal::U3D_ReaderImpl*>(Impl())->Parameters();
}

} // namespace quelt
