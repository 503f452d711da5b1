// C# entry points of the public classes, in the shape of generated wrappers: every object crosses as an
// opaque pointer, and errors are handed back through the callbacks the managed side registers.

#include <U3D_Export.hxx>
#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>
#include <U3D_Writer.hxx>
#include <U3D_WriterParameters.hxx>

#include <U3DBinding_CSharpCallbacks.hxx>

using quelt::Base_Reader;
using quelt::Base_ReaderParameters;
using quelt::Base_Writer;
using quelt::Base_WriterParameters;
using quelt::U3D_Reader;
using quelt::U3D_ReaderParameters;
using quelt::U3D_Writer;
using quelt::U3D_WriterParameters;
using namespace quelt::internal::U3DBinding_CSharp;

extern "C" {

// Stores the pointers as given, null included, in the table shared with the other registration
// calls; a second call replaces the first. All parameters but their names look alike to the
// compiler, so the caller must keep this exact order.
QUELTU3D_EXPORT void SWIGRegisterExceptionCallbacks_QueltU3D(ExceptionCallback application, ExceptionCallback arithmetic,
                                             ExceptionCallback divideByZero, ExceptionCallback indexOutOfRange,
                                             ExceptionCallback invalidCast, ExceptionCallback invalidOperation,
                                             ExceptionCallback io, ExceptionCallback nullReference,
                                             ExceptionCallback outOfMemory, ExceptionCallback overflow,
                                             ExceptionCallback systemException)
{
    Callbacks& c = TheCallbacks();
    c.application = application;
    c.arithmetic = arithmetic;
    c.divideByZero = divideByZero;
    c.indexOutOfRange = indexOutOfRange;
    c.invalidCast = invalidCast;
    c.invalidOperation = invalidOperation;
    c.io = io;
    c.nullReference = nullReference;
    c.outOfMemory = outOfMemory;
    c.overflow = overflow;
    c.systemException = systemException;
}

// Of these three, argumentNull is the one RaiseArgumentNull calls. Until it is registered, a null
// passed to a SetParameters entry point is ignored without any error.
QUELTU3D_EXPORT void SWIGRegisterExceptionArgumentCallbacks_QueltU3D(ArgumentCallback argument, ArgumentCallback argumentNull,
                                                     ArgumentCallback argumentOutOfRange)
{
    Callbacks& c = TheCallbacks();
    c.argument = argument;
    c.argumentNull = argumentNull;
    c.argumentOutOfRange = argumentOutOfRange;
}

QUELTU3D_EXPORT void SWIGRegisterStringCallback_QueltU3D(StringCallback callback)
{
    TheCallbacks().string = callback;
}

// The caller owns the new object and must end it through CSharp_quelt_delete_U3D_Reader.
QUELTU3D_EXPORT void* CSharp_quelt_new_U3D_Reader()
{
    return new U3D_Reader();
}

QUELTU3D_EXPORT void CSharp_quelt_delete_U3D_Reader(void* reader)
{
    // The cast restores the type that void* has lost, so the pointer must be the one the matching
    // new returned, not the result of the upcast. Null is accepted and does nothing.
    delete static_cast<U3D_Reader*>(reader);
}

QUELTU3D_EXPORT void* CSharp_quelt_U3D_Reader_Parameters(void* reader)
{
    // Gives the address of the object that Parameters() refers to. Nothing is allocated here, so
    // the result must not go to CSharp_quelt_delete_U3D_ReaderParameters.
    return &static_cast<U3D_Reader*>(reader)->Parameters();
}

QUELTU3D_EXPORT void CSharp_quelt_U3D_Reader_SetParameters(void* reader, void* parameters)
{
    // SetParameters takes an object, not a pointer, so null has to be caught before the
    // dereference. The callback returns here like any other call, hence the explicit return that
    // keeps the null from being used.
    if (!parameters) {
        RaiseArgumentNull("quelt::U3D_ReaderParameters & is null");
        return;
    }
    // The pointer must address a U3D_ReaderParameters; one already converted to
    // Base_ReaderParameters may differ in value and would be misread by this cast.
    static_cast<U3D_Reader*>(reader)->SetParameters(*static_cast<const U3D_ReaderParameters*>(parameters));
}

QUELTU3D_EXPORT void* CSharp_quelt_new_U3D_Writer()
{
    return new U3D_Writer();
}

QUELTU3D_EXPORT void CSharp_quelt_delete_U3D_Writer(void* writer)
{
    // Same contract as for the reader: only a pointer from CSharp_quelt_new_U3D_Writer, or null.
    delete static_cast<U3D_Writer*>(writer);
}

QUELTU3D_EXPORT void* CSharp_quelt_U3D_Writer_Parameters(void* writer)
{
    // Borrowed in the same way as the reader's parameters: not for the delete function.
    return &static_cast<U3D_Writer*>(writer)->Parameters();
}

QUELTU3D_EXPORT void CSharp_quelt_U3D_Writer_SetParameters(void* writer, void* parameters)
{
    if (!parameters) {
        RaiseArgumentNull("quelt::U3D_WriterParameters & is null");
        return;
    }
    static_cast<U3D_Writer*>(writer)->SetParameters(*static_cast<const U3D_WriterParameters*>(parameters));
}

// Creates parameters that the caller owns, unlike those obtained from a reader; only these are to
// be deleted by the caller.
QUELTU3D_EXPORT void* CSharp_quelt_new_U3D_ReaderParameters()
{
    return new U3D_ReaderParameters();
}

QUELTU3D_EXPORT void CSharp_quelt_delete_U3D_ReaderParameters(void* parameters)
{
    delete static_cast<U3D_ReaderParameters*>(parameters);
}

QUELTU3D_EXPORT void* CSharp_quelt_new_U3D_WriterParameters()
{
    return new U3D_WriterParameters();
}

QUELTU3D_EXPORT void CSharp_quelt_delete_U3D_WriterParameters(void* parameters)
{
    delete static_cast<U3D_WriterParameters*>(parameters);
}

// The parameter is typed here, not void*, so that the return converts derived to base and the
// compiler can adjust the address if the base does not sit at offset zero. Null stays null.
// Ownership does not change: the result is another view of the same object.
QUELTU3D_EXPORT Base_Reader* CSharp_quelt_U3D_Reader_SWIGUpcast(U3D_Reader* reader)
{
    return reader;
}

QUELTU3D_EXPORT Base_Writer* CSharp_quelt_U3D_Writer_SWIGUpcast(U3D_Writer* writer)
{
    return writer;
}

QUELTU3D_EXPORT Base_ReaderParameters* CSharp_quelt_U3D_ReaderParameters_SWIGUpcast(U3D_ReaderParameters* parameters)
{
    return parameters;
}

QUELTU3D_EXPORT Base_WriterParameters* CSharp_quelt_U3D_WriterParameters_SWIGUpcast(U3D_WriterParameters* parameters)
{
    return parameters;
}

} // extern "C"
