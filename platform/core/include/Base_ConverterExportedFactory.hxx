#ifndef QUELTCORE_BASE_CONVERTEREXPORTEDFACTORY_HXX
#define QUELTCORE_BASE_CONVERTEREXPORTEDFACTORY_HXX

#include <Base_CoreAllocated.hxx>
#include <Base_UTF16String.hxx>

#include <boost/container/vector.hpp>

#include <memory>

namespace quelt {

class Base_FileFormatRecognizer;
class Base_Reader;
class Base_ReaderParameters;
class Base_Writer;
class Base_WriterParameters;

// The object through which the core uses a format plug-in. The plug-in's entry point returns a new one;
// the core owns it and destroys it through the virtual destructor.
class Base_ConverterExportedFactory : public Base_CoreAllocated
{
public:
    using ByteBlock = boost::container::vector<char>;

    virtual ~Base_ConverterExportedFactory();

    virtual bool RecognizeFileToRead(const Base_UTF16String& path) = 0;
    virtual bool RecognizeFileToWrite(const Base_UTF16String& path) = 0;
    virtual std::shared_ptr<Base_Reader> CreateReader() = 0;
    virtual std::shared_ptr<Base_Writer> CreateWriter() = 0;
    // False, changing nothing, for parameters of another format.
    virtual bool SetReaderParameters(const Base_ReaderParameters& parameters) = 0;
    virtual bool SaveReaderParameters(const Base_ReaderParameters& parameters, ByteBlock& out) = 0;
    virtual bool LoadReaderParameters(const ByteBlock& in) = 0;
    virtual bool SetWriterParameters(const Base_WriterParameters& parameters) = 0;
    virtual std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() = 0;
};

// The type of a plug-in's entry point, exported with C linkage as "CreateConverterFactory".
using Base_CreateConverterFactoryFunction = Base_ConverterExportedFactory* (*)();

} // namespace quelt

#endif
