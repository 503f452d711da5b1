/*
 * Calls the C functions exported by the C# and Java bindings straight from C++, with no .NET or
 * Java runtime running. Objects travel as raw pointers for C# and as jlong handles for Java.
 * Errors about null arguments are recorded in file-level strings, through a registered callback
 * for C# and through a small JNI function table for Java. The declarations are written by hand and
 * must match the bindings exactly, since names with C linkage carry no parameter types for the
 * linker to compare.
 */
#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>
#include <U3D_Writer.hxx>
#include <U3D_WriterParameters.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace quelt;

extern "C" {
typedef void (*TestArgumentCallback)(const char*, const char*);
// The three callbacks are told apart by position alone; the second is the one for null arguments.
void SWIGRegisterExceptionArgumentCallbacks_QueltU3D(TestArgumentCallback, TestArgumentCallback, TestArgumentCallback);
void* CSharp_quelt_new_U3D_Reader();
void CSharp_quelt_delete_U3D_Reader(void*);
void* CSharp_quelt_U3D_Reader_Parameters(void*);
void CSharp_quelt_U3D_Reader_SetParameters(void*, void*);
void* CSharp_quelt_new_U3D_Writer();
void CSharp_quelt_delete_U3D_Writer(void*);
void* CSharp_quelt_U3D_Writer_Parameters(void*);
void CSharp_quelt_U3D_Writer_SetParameters(void*, void*);
void* CSharp_quelt_new_U3D_ReaderParameters();
void CSharp_quelt_delete_U3D_ReaderParameters(void*);
void* CSharp_quelt_new_U3D_WriterParameters();
void CSharp_quelt_delete_U3D_WriterParameters(void*);
// Upcasts are functions of their own because a base class subobject can lie at a different address
// from the whole object.
Base_Reader* CSharp_quelt_U3D_Reader_SWIGUpcast(U3D_Reader*);
Base_ReaderParameters* CSharp_quelt_U3D_ReaderParameters_SWIGUpcast(U3D_ReaderParameters*);
}

namespace {

std::string theLastNullArgument;

void RecordNullArgument(const char* message, const char*)
{
    theLastNullArgument = message;
}

} // namespace

TEST(CSharpEntryPoints, ReaderSharesTheParametersItIsGiven)
{
    void* reader = CSharp_quelt_new_U3D_Reader();
    void* parameters = CSharp_quelt_new_U3D_ReaderParameters();
    CSharp_quelt_U3D_Reader_SetParameters(reader, parameters);
    auto* shared = static_cast<U3D_ReaderParameters*>(CSharp_quelt_U3D_Reader_Parameters(reader));
    // The implementations behind the handles are compared, since sharing them is what lets a
    // change through one handle show through the other.
    EXPECT_EQ(shared->Impl(), static_cast<U3D_ReaderParameters*>(parameters)->Impl());
    EXPECT_EQ(CSharp_quelt_U3D_Reader_SWIGUpcast(static_cast<U3D_Reader*>(reader)),
              static_cast<Base_Reader*>(static_cast<U3D_Reader*>(reader)));
    // The parameters are deleted while the reader still uses the shared implementation, as a
    // garbage collector might do.
    CSharp_quelt_delete_U3D_ReaderParameters(parameters);
    CSharp_quelt_delete_U3D_Reader(reader);
}

TEST(CSharpEntryPoints, NullParametersRaiseArgumentNull)
{
    SWIGRegisterExceptionArgumentCallbacks_QueltU3D(nullptr, RecordNullArgument, nullptr);
    void* reader = CSharp_quelt_new_U3D_Reader();
    void* writer = CSharp_quelt_new_U3D_Writer();
    // Kept to show that the rejected call below leaves the reader's parameters in place.
    const void* readerParameters = CSharp_quelt_U3D_Reader_Parameters(reader);

    CSharp_quelt_U3D_Reader_SetParameters(reader, nullptr);
    EXPECT_EQ(theLastNullArgument, "quelt::U3D_ReaderParameters & is null");
    EXPECT_EQ(CSharp_quelt_U3D_Reader_Parameters(reader), readerParameters);
    CSharp_quelt_U3D_Writer_SetParameters(writer, nullptr);
    // The reader and writer texts differ, so a writer call that raised nothing would leave the
    // reader's text here and fail.
    EXPECT_EQ(theLastNullArgument, "quelt::U3D_WriterParameters & is null");

    CSharp_quelt_delete_U3D_Writer(writer);
    CSharp_quelt_delete_U3D_Reader(reader);
    // The registration is global to the bindings and would outlast this test, so it is undone.
    SWIGRegisterExceptionArgumentCallbacks_QueltU3D(nullptr, nullptr, nullptr);
}

#if __has_include(<jni.h>)
#include <jni.h>

extern "C" {
// In JNI function names "_1" stands for an underscore, so this is the native method new_U3D_Writer
// of class quelt.QueltU3DJNI.
jlong Java_quelt_QueltU3DJNI_new_1U3D_1Writer(JNIEnv*, jclass);
void Java_quelt_QueltU3DJNI_delete_1U3D_1Writer(JNIEnv*, jclass, jlong);
jlong Java_quelt_QueltU3DJNI_U3D_1Writer_1Parameters(JNIEnv*, jclass, jlong, jobject);
void Java_quelt_QueltU3DJNI_U3D_1Writer_1SetParameters(JNIEnv*, jclass, jlong, jobject, jlong, jobject);
jlong Java_quelt_QueltU3DJNI_new_1U3D_1WriterParameters(JNIEnv*, jclass);
void Java_quelt_QueltU3DJNI_delete_1U3D_1WriterParameters(JNIEnv*, jclass, jlong);
}

namespace {

std::string theThrownClass;
std::string theThrownMessage;

jclass JNICALL FakeFindClass(JNIEnv*, const char* name)
{
    theThrownClass = name;
    // Any non-null value will do as the class, because FakeThrowNew ignores it.
    return reinterpret_cast<jclass>(&theThrownClass);
}

jint JNICALL FakeThrowNew(JNIEnv*, jclass, const char* message)
{
    theThrownMessage = message;
    return 0;
}

void JNICALL FakeExceptionClear(JNIEnv*) {}

} // namespace

TEST(JavaEntryPoints, WriterParametersAndNullArgument)
{
    // Value-initialised, so every entry not set below is null. A binding that starts to use
    // another JNI function needs an entry here as well.
    JNINativeInterface_ functions{};
    functions.FindClass = FakeFindClass;
    functions.ThrowNew = FakeThrowNew;
    functions.ExceptionClear = FakeExceptionClear;
    JNIEnv env{};
    env.functions = &functions;

    const jlong writer = Java_quelt_QueltU3DJNI_new_1U3D_1Writer(&env, nullptr);
    const jlong parameters = Java_quelt_QueltU3DJNI_new_1U3D_1WriterParameters(&env, nullptr);
    Java_quelt_QueltU3DJNI_U3D_1Writer_1SetParameters(&env, nullptr, writer, nullptr, parameters, nullptr);
    const jlong shared = Java_quelt_QueltU3DJNI_U3D_1Writer_1Parameters(&env, nullptr, writer, nullptr);
    // A jlong handle is a pointer carried as an integer; going through intptr_t gives it the
    // pointer's width before the cast back.
    EXPECT_EQ(reinterpret_cast<U3D_WriterParameters*>(static_cast<std::intptr_t>(shared))->Impl(),
              reinterpret_cast<U3D_WriterParameters*>(static_cast<std::intptr_t>(parameters))->Impl());

    Java_quelt_QueltU3DJNI_U3D_1Writer_1SetParameters(&env, nullptr, writer, nullptr, 0, nullptr);
    EXPECT_EQ(theThrownClass, "java/lang/NullPointerException");
    EXPECT_EQ(theThrownMessage, "quelt::U3D_WriterParameters & is null");

    Java_quelt_QueltU3DJNI_delete_1U3D_1WriterParameters(&env, nullptr, parameters);
    Java_quelt_QueltU3DJNI_delete_1U3D_1Writer(&env, nullptr, writer);
}
#endif
