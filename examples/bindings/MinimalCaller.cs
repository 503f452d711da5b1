using System;
using System.Runtime.InteropServices;
using quelt;

// The smallest C# caller of the installed library: mono finds libQueltU3D.so when the DllImport of
// "QueltU3D" first runs; the caller makes a reader and a writer and lets them go. The README gives the
// commands that compile and run it against the installed tree.
public static class MinimalCaller
{
    public static void Main()
    {
        IntPtr reader = QueltU3DPINVOKE.new_U3D_Reader();
        IntPtr writer = QueltU3DPINVOKE.new_U3D_Writer();
        Console.WriteLine("QueltU3D loaded: reader " + (reader != IntPtr.Zero) + ", writer " + (writer != IntPtr.Zero));
        QueltU3DPINVOKE.delete_U3D_Writer(new HandleRef(null, writer));
        QueltU3DPINVOKE.delete_U3D_Reader(new HandleRef(null, reader));
    }
}
