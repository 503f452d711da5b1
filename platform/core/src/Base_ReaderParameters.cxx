/*
 * Creates default parameters, or takes ownership of an implementation it is given.
 */
#include <Base_ReaderParameters.hxx>

namespace quelt {

Base_ReaderParameters::Base_ReaderParameters() : Base_ReaderParameters(new Base_ReaderParametersImpl) {}

// The allocator serves the pointer's own bookkeeping; the object itself is released with delete.
Base_ReaderParameters::Base_ReaderParameters(Base_ReaderParametersImpl* impl)
    : myImpl(impl, std::default_delete<Base_ReaderParametersImpl>(), Base_Allocator<char>())
{
}

Base_ReaderParameters::~Base_ReaderParameters() = default;

} // namespace quelt
