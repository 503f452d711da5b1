/*
 * Holds the implementation under shared-pointer style ownership, with Base_Allocator supplying the
 * bookkeeping memory; the default constructor delegates with a new implementation.
 */
#include <Base_WriterParameters.hxx>

namespace quelt {

Base_WriterParameters::Base_WriterParameters() : Base_WriterParameters(new Base_WriterParametersImpl) {}

Base_WriterParameters::Base_WriterParameters(Base_WriterParametersImpl* impl)
    : myImpl(impl, std::default_delete<Base_WriterParametersImpl>(), Base_Allocator<char>())
{
}

Base_WriterParameters::~Base_WriterParameters() = default;

} // namespace quelt
