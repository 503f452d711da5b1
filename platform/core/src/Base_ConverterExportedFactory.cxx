/*
 * Gives the factory's defaulted destructor its one out-of-line definition.
 */
#include <Base_ConverterExportedFactory.hxx>

namespace quelt {

Base_ConverterExportedFactory::~Base_ConverterExportedFactory() = default;

} // namespace quelt
