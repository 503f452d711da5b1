/*
 * Checks the factory of the U3D converter and the public reader and writer classes behind it. Each
 * factory test obtains a factory through the CreateConverterFactory entry point, lets it make
 * readers or writers, and casts those back to the U3D classes to look at their parameters. The
 * thread through the tests is sharing: a factory holds one parameters object for reading and one
 * for writing, and what it creates refers to that object, not to a copy. Replacing the object
 * therefore affects later readers and writers, while earlier ones keep the one they were made
 * with.
 */
#include <U3DExport_ConverterExportedFactory.hxx>
#include <U3D_ReaderImpl.hxx>
#include <U3D_WriterImpl.hxx>

#include <Base_FileFormatRecognizer.hxx>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <sstream>
#include <string>

using namespace quelt;
using quelt::internal::U3DExport_ConverterExportedFactory;

namespace {

// The entry point returns a raw pointer that the caller owns, so the result goes straight into a
// unique_ptr. EXPECT_NE is used because the ASSERT macros return without a value and so cannot
// stand in a function that returns one.
std::unique_ptr<U3DExport_ConverterExportedFactory> NewFactory()
{
    Base_ConverterExportedFactory* factory = CreateConverterFactory();
    auto* u3dFactory = dynamic_cast<U3DExport_ConverterExportedFactory*>(factory);
    EXPECT_NE(u3dFactory, nullptr);
    return std::unique_ptr<U3DExport_ConverterExportedFactory>(u3dFactory);
}

// A reader of another class makes the reference cast throw std::bad_cast, which fails the test.
// The returned reference owns nothing: the shared_ptr must outlive it. Passing a temporary, as in
// AsU3DReader(factory->CreateReader()), works because the temporary lives to the end of the full
// expression.
U3D_Reader& AsU3DReader(const std::shared_ptr<Base_Reader>& reader)
{
    return dynamic_cast<U3D_Reader&>(*reader);
}

U3D_Writer& AsU3DWriter(const std::shared_ptr<Base_Writer>& writer)
{
    return dynamic_cast<U3D_Writer&>(*writer);
}

// Parameters of some other format: the factory must refuse them.
class OtherReaderParametersImpl : public Base_ReaderParametersImpl
{
};
class OtherReaderParameters : public Base_ReaderParameters
{
public:
    // The implementation derives straight from the core class, so it is a valid parameters object
    // but not a U3D one. That sets it apart from the default-constructed Base_ReaderParameters,
    // which the tests also expect to be refused.
    OtherReaderParameters() : Base_ReaderParameters(new OtherReaderParametersImpl) {}
};
class OtherWriterParametersImpl : public Base_WriterParametersImpl
{
};
class OtherWriterParameters : public Base_WriterParameters
{
public:
    OtherWriterParameters() : Base_WriterParameters(new OtherWriterParametersImpl) {}
};

} // namespace

TEST(ConverterFactory, EntryPointIsExportedWithCLinkage)
{
    // Looking up the plain name works only if the function has C linkage, since a C++ symbol would
    // carry a mangled name. RTLD_DEFAULT searches the objects already loaded into the process.
    void* symbol = dlsym(RTLD_DEFAULT, "CreateConverterFactory");
    ASSERT_NE(symbol, nullptr);
    auto entry = reinterpret_cast<Base_CreateConverterFactoryFunction>(symbol);
    std::unique_ptr<Base_ConverterExportedFactory> first(entry());
    std::unique_ptr<Base_ConverterExportedFactory> second(entry());
    ASSERT_NE(first, nullptr);
    // Each call must build a new factory. A shared instance would also be deleted twice here, once
    // by each unique_ptr.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<U3DExport_ConverterExportedFactory*>(first.get()), nullptr);
}

TEST(ConverterFactory, RecognisesU3DPathsByExtensionOnly)
{
    auto factory = NewFactory();
    struct Case
    {
        const char* path;
        bool recognised;
    };
    // What counts is the text after the last dot of the last path component, in either letter case
    // and with either slash as separator. "archive.tar.u3d" passes on its last extension,
    // "dir.u3d/model" fails because its dot belongs to the directory, and "u3d" fails because it
    // has no dot.
    const Case cases[] = {
        {"model.u3d", true},
        {"/no/such/directory/model.U3D", true}, // never opened, so it need not exist
        {"C:\\models\\part.U3d", true},
        {"archive.tar.u3d", true},
        {".u3d", true},
        {"model.u3d.bak", false},
        {"model.u3", false},
        {"model.u3dx", false},
        {"model_u3d", false},
        {"u3d", false},
        {"dir.u3d/model", false},
        {"dir.u3d\\model", false},
        {"model.", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(factory->RecognizeFileToRead(c.path), c.recognised) << c.path;
        EXPECT_EQ(factory->RecognizeFileToWrite(c.path), c.recognised) << c.path;
    }

    std::shared_ptr<Base_FileFormatRecognizer> recognizer = factory->CreateRecognizer();
    ASSERT_NE(recognizer, nullptr);
    EXPECT_TRUE(recognizer->RecognizeFileToRead("x.u3d"));
    EXPECT_FALSE(recognizer->RecognizeFileToWrite("x.stp"));
    const auto extensions = recognizer->ReadExtensions();
    ASSERT_EQ(extensions.size(), 1u);
    EXPECT_EQ(extensions[0], ".u3d");
    EXPECT_EQ(recognizer->WriteExtensions(), extensions);
}

TEST(ConverterFactory, ReadersShareTheFactoryParametersUntilReplaced)
{
    auto factory = NewFactory();
    std::shared_ptr<Base_Reader> first = factory->CreateReader();
    std::shared_ptr<Base_Reader> second = factory->CreateReader();
    ASSERT_NE(first, second);

    // The value is set through one reader and read through the other and through the factory,
    // which shows that all three refer to one object.
    AsU3DReader(first).Parameters().SetLengthScale(2.5);
    EXPECT_EQ(AsU3DReader(second).Parameters().LengthScale(), 2.5);
    EXPECT_EQ(factory->ReaderParameters().LengthScale(), 2.5);
    EXPECT_TRUE(AsU3DReader(first).Parameters().IsSameAs(factory->ReaderParameters()));

    // Another format's parameters are refused: nothing changes, later readers share the old object.
    EXPECT_FALSE(factory->SetReaderParameters(OtherReaderParameters()));
    EXPECT_FALSE(factory->SetReaderParameters(Base_ReaderParameters()));
    EXPECT_TRUE(AsU3DReader(factory->CreateReader()).Parameters().IsSameAs(AsU3DReader(first).Parameters()));

    U3D_ReaderParameters replacement;
    replacement.SetLengthScale(7.0);
    EXPECT_TRUE(factory->SetReaderParameters(replacement));
    std::shared_ptr<Base_Reader> third = factory->CreateReader();
    EXPECT_TRUE(AsU3DReader(third).Parameters().IsSameAs(replacement));
    EXPECT_EQ(AsU3DReader(first).Parameters().LengthScale(), 2.5); // made before: keeps the old object
    // Changing the caller's object after it was installed still reaches the third reader, from 7.0
    // to 8.0, so SetReaderParameters must keep a reference to the object instead of copying its
    // values.
    replacement.SetLengthScale(8.0);
    EXPECT_EQ(AsU3DReader(third).Parameters().LengthScale(), 8.0);
}

TEST(ConverterFactory, WritersShareTheFactoryParametersUntilReplaced)
{
    auto factory = NewFactory();
    std::shared_ptr<Base_Writer> first = factory->CreateWriter();
    std::shared_ptr<Base_Writer> second = factory->CreateWriter();
    // UseOYAsUpAxis() returns a reference, so the flag is set by assigning to the call.
    AsU3DWriter(first).Parameters().UseOYAsUpAxis() = true;
    EXPECT_TRUE(AsU3DWriter(second).Parameters().UseOYAsUpAxis());
    EXPECT_TRUE(factory->WriterParameters().UseOYAsUpAxis());

    EXPECT_FALSE(factory->SetWriterParameters(OtherWriterParameters()));
    EXPECT_TRUE(AsU3DWriter(factory->CreateWriter()).Parameters().IsSameAs(AsU3DWriter(first).Parameters()));

    U3D_WriterParameters replacement;
    EXPECT_TRUE(factory->SetWriterParameters(replacement));
    EXPECT_TRUE(AsU3DWriter(factory->CreateWriter()).Parameters().IsSameAs(replacement));
    // The replacement was installed with the flag at its default, false. The first writer still
    // seeing true shows that it stayed on the old object and that the old value was not carried
    // into the new one.
    EXPECT_TRUE(AsU3DWriter(first).Parameters().UseOYAsUpAxis());
    EXPECT_FALSE(replacement.UseOYAsUpAxis());
}

TEST(PublicClasses, SetParametersSharesAndDefaultsAreTheLibrarys)
{
    U3D_ReaderParameters readerParameters;
    U3D_WriterParameters writerParameters;
    EXPECT_EQ(readerParameters.LengthUnit(), 2);
    EXPECT_EQ(writerParameters.LengthUnit(), 2);
    EXPECT_EQ(readerParameters.LengthScale(), 1.0);
    EXPECT_EQ(writerParameters.UnitCoef(), 1.0);
    EXPECT_FALSE(writerParameters.UseOYAsUpAxis());
    EXPECT_FALSE(writerParameters.Impl()->RepresentationSelector());
    // The library changes only the length unit: everything else is the core's default.
    Base_ReaderParametersImpl coreDefaults;
    EXPECT_NE(coreDefaults.LengthUnit(), 2);
    EXPECT_EQ(readerParameters.Impl()->DelayedConversion(), coreDefaults.DelayedConversion());
    EXPECT_EQ(readerParameters.Impl()->AngleScale(), coreDefaults.AngleScale());

    U3D_Reader reader;
    // A new reader starts with a parameters object of its own. After SetParameters it shares the
    // caller's, so the scale set afterwards, 3.0, is visible through the reader.
    EXPECT_FALSE(reader.Parameters().IsSameAs(readerParameters));
    reader.SetParameters(readerParameters);
    readerParameters.SetLengthScale(3.0);
    // The cast to const selects the const overload of Parameters(), which has to lead to the same
    // object as the non-const one.
    EXPECT_EQ(static_cast<const U3D_Reader&>(reader).Parameters().LengthScale(), 3.0);

    U3D_Writer writer;
    writer.SetParameters(writerParameters);
    writerParameters.SetUnitCoef(0.5);
    EXPECT_EQ(writer.Parameters().UnitCoef(), 0.5);
}

TEST(PublicClasses, ReaderAndWriterAnswerTheCoreAsU3D)
{
    U3D_Reader reader;
    auto* readerImpl = dynamic_cast<internal::U3D_ReaderImpl*>(reader.Impl());
    ASSERT_NE(readerImpl, nullptr);
    EXPECT_EQ(readerImpl->GetPhaseScale(), 95.0f);
    EXPECT_EQ(readerImpl->GetIdentifierList(), Base_Vector<std::int32_t>{112});
    EXPECT_EQ(readerImpl->GetBaseModel(), nullptr);

    U3D_Writer writer;
    auto* writerImpl = dynamic_cast<internal::U3D_WriterImpl*>(writer.Impl());
    ASSERT_NE(writerImpl, nullptr);
    EXPECT_EQ(writerImpl->GetTransferPhaseScale(), 50.0f);
    EXPECT_EQ(writerImpl->GetIdentifierList(), Base_Vector<std::int32_t>{112});

    // Streams are not supported: the core's defaults answer false.
    std::istringstream input("data");
    std::ostringstream output;
    EXPECT_FALSE(reader.ReadFile(input));
    EXPECT_FALSE(writer.WriteFile(output));
    EXPECT_FALSE(readerImpl->ReadFile(nullptr, Base_UTF16String("name")));
}
