package quelt;

/**
 * The Java entry points of the library's public classes U3D_Reader, U3D_Writer, U3D_ReaderParameters
 * and U3D_WriterParameters: construction, destruction, access to and replacement of the parameters,
 * and the casts to the core's base classes. Every native object crosses as a long holding its address;
 * the Object arguments are the Java wrappers that own those addresses (unused by the native side, kept
 * alive by the call). Reading, transferring and writing come from the core's own bindings, on the base
 * objects that the upcasts give.
 *
 * The application loads the library first, e.g. System.loadLibrary("QueltU3D"), which looks for
 * libQueltU3D.so in java.library.path: run the JVM with -Djava.library.path=PREFIX/lib for an installed
 * tree (libQueltCore and libQueltIFX are then found beside it through its run-time path).
 */
public final class QueltU3DJNI {
    private QueltU3DJNI() {}

    public static final native long new_U3D_Reader();
    public static final native void delete_U3D_Reader(long reader);
    public static final native long U3D_Reader_Parameters(long reader, Object readerOwner);
    /** Throws NullPointerException when parameters is 0. */
    public static final native void U3D_Reader_SetParameters(long reader, Object readerOwner, long parameters,
                                                             Object parametersOwner);

    public static final native long new_U3D_Writer();
    public static final native void delete_U3D_Writer(long writer);
    public static final native long U3D_Writer_Parameters(long writer, Object writerOwner);
    /** Throws NullPointerException when parameters is 0. */
    public static final native void U3D_Writer_SetParameters(long writer, Object writerOwner, long parameters,
                                                             Object parametersOwner);

    public static final native long new_U3D_ReaderParameters();
    public static final native void delete_U3D_ReaderParameters(long parameters);
    public static final native long new_U3D_WriterParameters();
    public static final native void delete_U3D_WriterParameters(long parameters);

    public static final native long U3D_Reader_SWIGUpcast(long reader);
    public static final native long U3D_Writer_SWIGUpcast(long writer);
    public static final native long U3D_ReaderParameters_SWIGUpcast(long parameters);
    public static final native long U3D_WriterParameters_SWIGUpcast(long parameters);
}
