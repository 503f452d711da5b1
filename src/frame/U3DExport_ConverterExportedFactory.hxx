#ifndef QUELTU3D_U3DEXPORT_CONVERTEREXPORTEDFACTORY_HXX
#define QUELTU3D_U3DEXPORT_CONVERTEREXPORTEDFACTORY_HXX

#include <U3D_Export.hxx>

#include <Base_ReaderWriterExportedFactory.hxx>
#include <U3DBase_FileFormatRecognizer.hxx>
#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>
#include <U3D_ReaderParametersImpl.hxx>
#include <U3D_Writer.hxx>
#include <U3D_WriterParameters.hxx>
#include <U3D_WriterParametersImpl.hxx>

namespace quelt {
namespace internal {

// The plug-in's factory: everything comes from the core's template over the U3D types.
class QUELTU3D_EXPORT U3DExport_ConverterExportedFactory
    : public Base_ReaderWriterExportedFactory<U3D_Reader, U3D_ReaderParameters, U3D_ReaderParametersImpl, U3D_Writer,
                                              U3D_WriterParameters, U3D_WriterParametersImpl,
                                              U3DBase_FileFormatRecognizer>
{
};

} // namespace internal
} // namespace quelt

// The core's way into the plug-in: a new, independent factory on every call, owned by the caller.
extern "C" QUELTU3D_EXPORT quelt::Base_ConverterExportedFactory* CreateConverterFactory();

#endif
