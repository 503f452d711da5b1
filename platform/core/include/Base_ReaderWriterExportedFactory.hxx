#ifndef QUELTCORE_BASE_READERWRITEREXPORTEDFACTORY_HXX
#define QUELTCORE_BASE_READERWRITEREXPORTEDFACTORY_HXX

#include <Base_Allocator.hxx>
#include <Base_ClassTag.hxx>
#include <Base_ConverterExportedFactory.hxx>
#include <Base_FileFormatRecognizer.hxx>
#include <Base_Reader.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_Writer.hxx>
#include <Base_WriterParameters.hxx>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/interprocess/streams/bufferstream.hpp>
#include <boost/interprocess/streams/vectorstream.hpp>

#include <cstddef>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace quelt {

// The factory of a plug-in with one reader and one writer: it keeps one reader-parameters and one
// writer-parameters object, which the readers and writers it makes share, and saves reader parameters as
// binary archives tagged with the class of their implementation.
//
// ReaderT / WriterT: the public reader and writer, default-constructible, with SetParameters.
// ReaderParametersT / WriterParametersT: their parameter handles; ...ImplT the implementation classes that
// mark parameters as this format's. RecognizerT: the format's Base_FileFormatRecognizer.
template <typename ReaderT, typename ReaderParametersT, typename ReaderParametersImplT, typename WriterT,
          typename WriterParametersT, typename WriterParametersImplT, typename RecognizerT>
class Base_ReaderWriterExportedFactory : public Base_ConverterExportedFactory
{
public:
    ~Base_ReaderWriterExportedFactory() override = default;

    bool RecognizeFileToRead(const Base_UTF16String& path) override
    {
        return RecognizerT().RecognizeFileToRead(path);
    }

    bool RecognizeFileToWrite(const Base_UTF16String& path) override
    {
        return RecognizerT().RecognizeFileToWrite(path);
    }

    std::shared_ptr<Base_Reader> CreateReader() override
    {
        std::shared_ptr<ReaderT> reader = std::allocate_shared<ReaderT>(Base_Allocator<ReaderT>());
        reader->SetParameters(readerParameters);
        return reader;
    }

    std::shared_ptr<Base_Writer> CreateWriter() override
    {
        std::shared_ptr<WriterT> writer = std::allocate_shared<WriterT>(Base_Allocator<WriterT>());
        writer->SetParameters(writerParameters);
        return writer;
    }

    bool SetReaderParameters(const Base_ReaderParameters& parameters) override
    {
        if (!IsOwnReaderParameters(parameters)) {
            return false;
        }
        static_cast<Base_ReaderParameters&>(readerParameters) = parameters;
        return true;
    }

    bool SaveReaderParameters(const Base_ReaderParameters& parameters, ByteBlock& out) override
    {
        if (!IsOwnReaderParameters(parameters)) {
            return false;
        }
        const auto& impl = static_cast<const ReaderParametersImplT&>(*parameters.Impl());
        boost::interprocess::basic_vectorstream<ByteBlock> stream(std::ios_base::out | std::ios_base::binary);
        {
            boost::archive::binary_oarchive archive(static_cast<std::ostream&>(stream));
            const std::string tag = ClassTag();
            archive << tag;
            archive << impl;
        }
        // The stream trims its vector to what was written; out takes it without a copy.
        stream.swap_vector(out);
        return true;
    }

    bool LoadReaderParameters(const ByteBlock& in) override
    {
        CheckSignatureLength(in);
        boost::interprocess::basic_ibufferstream<char> stream(in.data(), in.size(),
                                                              std::ios_base::in | std::ios_base::binary);
        boost::archive::binary_iarchive archive(static_cast<std::istream&>(stream));
        if (!ReadClassTag(archive, ClassTag())) {
            return false;
        }
        ReaderParametersImplT loaded;
        archive >> loaded;
        // Only once the whole object was read do the shared parameters change.
        static_cast<Base_ReaderParametersImpl&>(*readerParameters.Impl()) =
            static_cast<const Base_ReaderParametersImpl&>(loaded);
        return true;
    }

    bool SetWriterParameters(const Base_WriterParameters& parameters) override
    {
        if (!dynamic_cast<const WriterParametersImplT*>(parameters.Impl())) {
            return false;
        }
        static_cast<Base_WriterParameters&>(writerParameters) = parameters;
        return true;
    }

    std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() override
    {
        return std::make_shared<RecognizerT>();
    }

    const ReaderParametersT& ReaderParameters() const noexcept { return readerParameters; }
    const WriterParametersT& WriterParameters() const noexcept { return writerParameters; }

    static std::string ClassTag() { return Base_ClassTag::Of<ReaderParametersImplT>(); }

protected:
    ReaderParametersT readerParameters;
    WriterParametersT writerParameters;

private:
    static bool IsOwnReaderParameters(const Base_ReaderParameters& parameters)
    {
        return dynamic_cast<const ReaderParametersImplT*>(parameters.Impl()) != nullptr;
    }

    // The archive reads its signature as a length-prefixed string and sizes a buffer by that length
    // before it compares anything; a damaged block would make it allocate whatever the first bytes say.
    // A length other than the signature's is refused here, as the archive refuses a wrong signature.
    static void CheckSignatureLength(const ByteBlock& in)
    {
        std::size_t length = 0;
        if (in.size() < sizeof(length)) {
            return; // the archive reports the missing bytes itself
        }
        std::memcpy(&length, in.data(), sizeof(length));
        if (length != std::strlen(boost::archive::BOOST_ARCHIVE_SIGNATURE())) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::invalid_signature);
        }
    }

    // Reads a string saved by the archive and compares it with tag. The length is read first and checked,
    // so that a damaged length never sizes a buffer.
    static bool ReadClassTag(boost::archive::binary_iarchive& archive, const std::string& tag)
    {
        std::size_t length = 0;
        archive >> length;
        if (length != tag.size()) {
            return false;
        }
        std::string found(length, '\0');
        if (length > 0) {
            archive.load_binary(&found[0], length);
        }
        return found == tag;
    }
};

} // namespace quelt

#endif
