// Calls every C# entry point from a real mono: objects made and freed, parameters read and replaced,
// upcasts, and the null arguments that must leave an ArgumentNullException pending rather than crash.

using System;
using System.Runtime.InteropServices;
using quelt;

public static class QueltU3DBindingsCheck
{
    static void Check(bool condition, string what)
    {
        if (!condition) {
            throw new Exception("failed: " + what);
        }
    }

    static HandleRef Ref(IntPtr pointer)
    {
        return new HandleRef(null, pointer);
    }

    static void ExpectArgumentNull(string message)
    {
        Check(QueltU3DPINVOKE.SWIGPendingException.Pending, "an exception is pending for: " + message);
        Exception e = QueltU3DPINVOKE.SWIGPendingException.Retrieve();
        Check(e is ArgumentNullException, "ArgumentNullException, not " + e.GetType());
        Check(e.Message.StartsWith(message), "message was " + e.Message);
        Check(!QueltU3DPINVOKE.SWIGPendingException.Pending, "retrieved once");
    }

    public static int Main()
    {
        IntPtr reader = QueltU3DPINVOKE.new_U3D_Reader();
        Check(reader != IntPtr.Zero, "new_U3D_Reader");
        Check(QueltU3DPINVOKE.U3D_Reader_Parameters(Ref(reader)) != IntPtr.Zero, "U3D_Reader_Parameters");
        Check(QueltU3DPINVOKE.U3D_Reader_SWIGUpcast(reader) == reader, "U3D_Reader_SWIGUpcast");
        IntPtr readerParameters = QueltU3DPINVOKE.new_U3D_ReaderParameters();
        Check(readerParameters != IntPtr.Zero, "new_U3D_ReaderParameters");
        Check(QueltU3DPINVOKE.U3D_ReaderParameters_SWIGUpcast(readerParameters) == readerParameters,
              "U3D_ReaderParameters_SWIGUpcast");
        QueltU3DPINVOKE.U3D_Reader_SetParameters(Ref(reader), Ref(readerParameters));
        Check(!QueltU3DPINVOKE.SWIGPendingException.Pending, "SetParameters with parameters");
        QueltU3DPINVOKE.U3D_Reader_SetParameters(Ref(reader), Ref(IntPtr.Zero));
        ExpectArgumentNull("quelt::U3D_ReaderParameters & is null");
        QueltU3DPINVOKE.delete_U3D_ReaderParameters(Ref(readerParameters));
        QueltU3DPINVOKE.delete_U3D_Reader(Ref(reader));

        IntPtr writer = QueltU3DPINVOKE.new_U3D_Writer();
        Check(writer != IntPtr.Zero, "new_U3D_Writer");
        Check(QueltU3DPINVOKE.U3D_Writer_Parameters(Ref(writer)) != IntPtr.Zero, "U3D_Writer_Parameters");
        Check(QueltU3DPINVOKE.U3D_Writer_SWIGUpcast(writer) == writer, "U3D_Writer_SWIGUpcast");
        IntPtr writerParameters = QueltU3DPINVOKE.new_U3D_WriterParameters();
        Check(writerParameters != IntPtr.Zero, "new_U3D_WriterParameters");
        Check(QueltU3DPINVOKE.U3D_WriterParameters_SWIGUpcast(writerParameters) == writerParameters,
              "U3D_WriterParameters_SWIGUpcast");
        QueltU3DPINVOKE.U3D_Writer_SetParameters(Ref(writer), Ref(writerParameters));
        Check(!QueltU3DPINVOKE.SWIGPendingException.Pending, "SetParameters with parameters");
        QueltU3DPINVOKE.U3D_Writer_SetParameters(Ref(writer), Ref(IntPtr.Zero));
        ExpectArgumentNull("quelt::U3D_WriterParameters & is null");
        QueltU3DPINVOKE.delete_U3D_WriterParameters(Ref(writerParameters));
        QueltU3DPINVOKE.delete_U3D_Writer(Ref(writer));

        // Deleting null is a no-op, as delete is in C++.
        QueltU3DPINVOKE.delete_U3D_Reader(Ref(IntPtr.Zero));
        QueltU3DPINVOKE.delete_U3D_Writer(Ref(IntPtr.Zero));
        QueltU3DPINVOKE.delete_U3D_ReaderParameters(Ref(IntPtr.Zero));
        QueltU3DPINVOKE.delete_U3D_WriterParameters(Ref(IntPtr.Zero));
        Check(QueltU3DPINVOKE.U3D_Writer_SWIGUpcast(IntPtr.Zero) == IntPtr.Zero, "upcast of null");

        Console.WriteLine("all C# entry points called");
        return 0;
    }
}
