/*
 * Hands out a new converter factory through a C-linkage function.
 */
#include <U3DExport_ConverterExportedFactory.hxx>

extern "C" quelt::Base_ConverterExportedFactory* CreateConverterFactory()
{
    return new quelt::internal::U3DExport_ConverterExportedFactory;
}
