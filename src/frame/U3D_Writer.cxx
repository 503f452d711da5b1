/*
 * Forwards to the U3D_WriterImpl that the constructor hands to the core base; the downcasts of
 * Impl() rely on that type. The refusal text is returned as a new string.
 */
#include <U3D_Writer.hxx>

#include <U3D_WriterImpl.hxx>

namespace quelt {

U3D_Writer::U3D_Writer() : Base_Writer(new internal::U3D_WriterImpl) {}

U3D_WriterParameters& U3D_Writer::Parameters()
{
    return static_cast<internal::U3D_WriterImpl*>(Impl())->Parameters();
}

const U3D_WriterParameters& U3D_Writer::Parameters() const
{
    return static_cast<const internal::U3D_WriterImpl*>(Impl())->Parameters();
}

Base_UTF16String U3D_Writer::TransferRefusal() const
{
    return Base_UTF16String(static_cast<const internal::U3D_WriterImpl*>(Impl())->TransferRefusal().c_str());
}

} // namespace quelt
