// Java entry points of the public classes, in the shape of generated JNI wrappers: every object crosses as a
// jlong holding its address. Built when the JNI headers are available.

#if __has_include(<jni.h>)

#include <jni.h>

#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>
#include <U3D_Writer.hxx>
#include <U3D_WriterParameters.hxx>

#include <cstdint>

using quelt::Base_Reader;
using quelt::Base_ReaderParameters;
using quelt::Base_Writer;
using quelt::Base_WriterParameters;
using quelt::U3D_Reader;
using quelt::U3D_ReaderParameters;
using quelt::U3D_Writer;
using quelt::U3D_WriterParameters;

namespace {

// Undoes ToHandle. Nothing in the number tells its type, so T must be the type the handle was made
// from. Going through intptr_t makes the integer pointer-sized before the cast.
template <typename T>
T* FromHandle(jlong handle)
{
    return reinterpret_cast<T*>(static_cast<std::intptr_t>(handle));
}

// A null pointer becomes 0, which is why the entry points can test a handle with a plain
// !parameters.
template <typename T>
jlong ToHandle(T* object)
{
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(object));
}

// Leaves the exception pending and returns normally; Java sees it only once the native method
// returns, so callers must return at once.
void ThrowNullPointer(JNIEnv* env, const char* message)
{
    // FindClass and ThrowNew must not be called while another exception is pending.
    env->ExceptionClear();
    // When the lookup fails, FindClass has already left its own exception pending, so there is
    // nothing more to do.
    if (jclass type = env->FindClass("java/lang/NullPointerException")) {
        env->ThrowNew(type, message);
    }
}

} // namespace

extern "C" {

// JNI finds the function by its name, in which _1 stands for an underscore: this one is the method
// new_U3D_Reader of class quelt.QueltU3DJNI. The Java side owns the object behind the handle.
JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_new_1U3D_1Reader(JNIEnv*, jclass)
{
    return ToHandle(new U3D_Reader());
}

JNIEXPORT void JNICALL Java_quelt_QueltU3DJNI_delete_1U3D_1Reader(JNIEnv*, jclass, jlong reader)
{
    // A handle of 0 becomes a null pointer, for which delete does nothing. Any other must come
    // from the matching new and be given up only once.
    delete FromHandle<U3D_Reader>(reader);
}

// The returned handle is borrowed and must not be deleted. The unnamed jobject is the Java proxy,
// which such wrappers pass along so that it is not collected during the call.
JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_U3D_1Reader_1Parameters(JNIEnv*, jclass, jlong reader, jobject)
{
    return ToHandle(&FromHandle<U3D_Reader>(reader)->Parameters());
}

JNIEXPORT void JNICALL Java_quelt_QueltU3DJNI_U3D_1Reader_1SetParameters(JNIEnv* env, jclass, jlong reader, jobject,
                                                                          jlong parameters, jobject)
{
    // Checked before the handle is dereferenced below; the return is needed because ThrowNew does
    // not leave this function.
    if (!parameters) {
        ThrowNullPointer(env, "quelt::U3D_ReaderParameters & is null");
        return;
    }
    FromHandle<U3D_Reader>(reader)->SetParameters(*FromHandle<const U3D_ReaderParameters>(parameters));
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_new_1U3D_1Writer(JNIEnv*, jclass)
{
    return ToHandle(new U3D_Writer());
}

JNIEXPORT void JNICALL Java_quelt_QueltU3DJNI_delete_1U3D_1Writer(JNIEnv*, jclass, jlong writer)
{
    delete FromHandle<U3D_Writer>(writer);
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_U3D_1Writer_1Parameters(JNIEnv*, jclass, jlong writer, jobject)
{
    return ToHandle(&FromHandle<U3D_Writer>(writer)->Parameters());
}

JNIEXPORT void JNICALL Java_quelt_QueltU3DJNI_U3D_1Writer_1SetParameters(JNIEnv* env, jclass, jlong writer, jobject,
                                                                          jlong parameters, jobject)
{
    // Same order as for the reader: test, raise, return, and only then dereference.
    if (!parameters) {
        ThrowNullPointer(env, "quelt::U3D_WriterParameters & is null");
        return;
    }
    FromHandle<U3D_Writer>(writer)->SetParameters(*FromHandle<const U3D_WriterParameters>(parameters));
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_new_1U3D_1ReaderParameters(JNIEnv*, jclass)
{
    return ToHandle(new U3D_ReaderParameters());
}

JNIEXPORT void JNICALL Java_quelt_QueltU3DJNI_delete_1U3D_1ReaderParameters(JNIEnv*, jclass, jlong parameters)
{
    delete FromHandle<U3D_ReaderParameters>(parameters);
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_new_1U3D_1WriterParameters(JNIEnv*, jclass)
{
    return ToHandle(new U3D_WriterParameters());
}

JNIEXPORT void JNICALL Java_quelt_QueltU3DJNI_delete_1U3D_1WriterParameters(JNIEnv*, jclass, jlong parameters)
{
    delete FromHandle<U3D_WriterParameters>(parameters);
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_U3D_1Reader_1SWIGUpcast(JNIEnv*, jclass, jlong reader)
{
    // The conversion to the base must happen on the typed pointer, before it becomes a number.
    // Handing on the derived handle unchanged would be right only if the base lay at offset zero.
    return ToHandle(static_cast<Base_Reader*>(FromHandle<U3D_Reader>(reader)));
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_U3D_1Writer_1SWIGUpcast(JNIEnv*, jclass, jlong writer)
{
    return ToHandle(static_cast<Base_Writer*>(FromHandle<U3D_Writer>(writer)));
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_U3D_1ReaderParameters_1SWIGUpcast(JNIEnv*, jclass, jlong parameters)
{
    return ToHandle(static_cast<Base_ReaderParameters*>(FromHandle<U3D_ReaderParameters>(parameters)));
}

JNIEXPORT jlong JNICALL Java_quelt_QueltU3DJNI_U3D_1WriterParameters_1SWIGUpcast(JNIEnv*, jclass, jlong parameters)
{
    // Yields a second handle to the same object, so only the original one goes to the delete
    // function.
    return ToHandle(static_cast<Base_WriterParameters*>(FromHandle<U3D_WriterParameters>(parameters)));
}

} // extern "C"

#endif
