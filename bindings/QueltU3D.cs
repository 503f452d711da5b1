// The C# entry points of the library's public classes U3D_Reader, U3D_Writer, U3D_ReaderParameters and
// U3D_WriterParameters: construction, destruction, access to and replacement of the parameters, and the
// casts to the core's base classes. Reading, transferring and writing come from the core's own bindings,
// on the base objects that the upcasts give.
//
// DllImport("QueltU3D") asks the system's loader for libQueltU3D.so: for an installed tree, run mono with
// LD_LIBRARY_PATH=PREFIX/lib, or map the name in the program's .exe.config
// (<dllmap dll="QueltU3D" target="PREFIX/lib/libQueltU3D.so"/>).
//
// The native side reports errors through callbacks registered when this class is first used; the error
// waits as a pending exception, which the caller takes with SWIGPendingException.Retrieve() right after
// the call (the native call itself returns normally).

using System;
using System.Runtime.InteropServices;

namespace quelt
{

public static class QueltU3DPINVOKE
{
    public class SWIGPendingException
    {
        [ThreadStatic] private static Exception pending;

        public static bool Pending { get { return pending != null; } }

        public static void Set(Exception e)
        {
            if (pending == null) {
                pending = e;
            }
        }

        public static Exception Retrieve()
        {
            Exception e = pending;
            pending = null;
            return e;
        }
    }

    public delegate void ExceptionDelegate(string message);
    public delegate void ExceptionArgumentDelegate(string message, string paramName);
    public delegate string StringDelegate(string text);

    // Held here so that the collector keeps the delegates the native side calls.
    private static readonly ExceptionDelegate application = m => SWIGPendingException.Set(new ApplicationException(m));
    private static readonly ExceptionDelegate arithmetic = m => SWIGPendingException.Set(new ArithmeticException(m));
    private static readonly ExceptionDelegate divideByZero = m => SWIGPendingException.Set(new DivideByZeroException(m));
    private static readonly ExceptionDelegate indexOutOfRange = m => SWIGPendingException.Set(new IndexOutOfRangeException(m));
    private static readonly ExceptionDelegate invalidCast = m => SWIGPendingException.Set(new InvalidCastException(m));
    private static readonly ExceptionDelegate invalidOperation = m => SWIGPendingException.Set(new InvalidOperationException(m));
    private static readonly ExceptionDelegate io = m => SWIGPendingException.Set(new System.IO.IOException(m));
    private static readonly ExceptionDelegate nullReference = m => SWIGPendingException.Set(new NullReferenceException(m));
    private static readonly ExceptionDelegate outOfMemory = m => SWIGPendingException.Set(new OutOfMemoryException(m));
    private static readonly ExceptionDelegate overflow = m => SWIGPendingException.Set(new OverflowException(m));
    private static readonly ExceptionDelegate systemException = m => SWIGPendingException.Set(new SystemException(m));
    private static readonly ExceptionArgumentDelegate argument = (m, p) => SWIGPendingException.Set(new ArgumentException(m, p));
    private static readonly ExceptionArgumentDelegate argumentNull = (m, p) => SWIGPendingException.Set(new ArgumentNullException(p, m));
    private static readonly ExceptionArgumentDelegate argumentOutOfRange = (m, p) => SWIGPendingException.Set(new ArgumentOutOfRangeException(p, m));
    private static readonly StringDelegate stringCallback = text => text;

    static QueltU3DPINVOKE()
    {
        SWIGRegisterExceptionCallbacks_QueltU3D(application, arithmetic, divideByZero, indexOutOfRange, invalidCast,
                                                invalidOperation, io, nullReference, outOfMemory, overflow,
                                                systemException);
        SWIGRegisterExceptionArgumentCallbacks_QueltU3D(argument, argumentNull, argumentOutOfRange);
        SWIGRegisterStringCallback_QueltU3D(stringCallback);
    }

    [DllImport("QueltU3D", EntryPoint = "SWIGRegisterExceptionCallbacks_QueltU3D")]
    public static extern void SWIGRegisterExceptionCallbacks_QueltU3D(
        ExceptionDelegate application, ExceptionDelegate arithmetic, ExceptionDelegate divideByZero,
        ExceptionDelegate indexOutOfRange, ExceptionDelegate invalidCast, ExceptionDelegate invalidOperation,
        ExceptionDelegate io, ExceptionDelegate nullReference, ExceptionDelegate outOfMemory,
        ExceptionDelegate overflow, ExceptionDelegate systemException);

    [DllImport("QueltU3D", EntryPoint = "SWIGRegisterExceptionArgumentCallbacks_QueltU3D")]
    public static extern void SWIGRegisterExceptionArgumentCallbacks_QueltU3D(
        ExceptionArgumentDelegate argument, ExceptionArgumentDelegate argumentNull,
        ExceptionArgumentDelegate argumentOutOfRange);

    [DllImport("QueltU3D", EntryPoint = "SWIGRegisterStringCallback_QueltU3D")]
    public static extern void SWIGRegisterStringCallback_QueltU3D(StringDelegate callback);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_new_U3D_Reader")]
    public static extern IntPtr new_U3D_Reader();

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_delete_U3D_Reader")]
    public static extern void delete_U3D_Reader(HandleRef reader);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_Reader_Parameters")]
    public static extern IntPtr U3D_Reader_Parameters(HandleRef reader);

    // A null parameters leaves an ArgumentNullException pending.
    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_Reader_SetParameters")]
    public static extern void U3D_Reader_SetParameters(HandleRef reader, HandleRef parameters);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_new_U3D_Writer")]
    public static extern IntPtr new_U3D_Writer();

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_delete_U3D_Writer")]
    public static extern void delete_U3D_Writer(HandleRef writer);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_Writer_Parameters")]
    public static extern IntPtr U3D_Writer_Parameters(HandleRef writer);

    // A null parameters leaves an ArgumentNullException pending.
    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_Writer_SetParameters")]
    public static extern void U3D_Writer_SetParameters(HandleRef writer, HandleRef parameters);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_new_U3D_ReaderParameters")]
    public static extern IntPtr new_U3D_ReaderParameters();

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_delete_U3D_ReaderParameters")]
    public static extern void delete_U3D_ReaderParameters(HandleRef parameters);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_new_U3D_WriterParameters")]
    public static extern IntPtr new_U3D_WriterParameters();

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_delete_U3D_WriterParameters")]
    public static extern void delete_U3D_WriterParameters(HandleRef parameters);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_Reader_SWIGUpcast")]
    public static extern IntPtr U3D_Reader_SWIGUpcast(IntPtr reader);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_Writer_SWIGUpcast")]
    public static extern IntPtr U3D_Writer_SWIGUpcast(IntPtr writer);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_ReaderParameters_SWIGUpcast")]
    public static extern IntPtr U3D_ReaderParameters_SWIGUpcast(IntPtr parameters);

    [DllImport("QueltU3D", EntryPoint = "CSharp_quelt_U3D_WriterParameters_SWIGUpcast")]
    public static extern IntPtr U3D_WriterParameters_SWIGUpcast(IntPtr parameters);
}

}
