import quelt.QueltU3DJNI;

// Calls every Java entry point from a real JVM: objects made and freed, parameters read and replaced,
// upcasts, and the null arguments that must give NullPointerException rather than a crash.
public class QueltU3DBindingsCheck {
    static void check(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }

    interface Call {
        void run();
    }

    static void expectNullPointer(Call call, String message) {
        try {
            call.run();
        } catch (NullPointerException e) {
            check(message.equals(e.getMessage()), "message was " + e.getMessage());
            return;
        }
        throw new AssertionError("no NullPointerException: " + message);
    }

    public static void main(String[] args) {
        System.load(args[0]);

        final long reader = QueltU3DJNI.new_U3D_Reader();
        check(reader != 0, "new_U3D_Reader");
        check(QueltU3DJNI.U3D_Reader_Parameters(reader, null) != 0, "U3D_Reader_Parameters");
        check(QueltU3DJNI.U3D_Reader_SWIGUpcast(reader) == reader, "U3D_Reader_SWIGUpcast");
        final long readerParameters = QueltU3DJNI.new_U3D_ReaderParameters();
        check(readerParameters != 0, "new_U3D_ReaderParameters");
        check(QueltU3DJNI.U3D_ReaderParameters_SWIGUpcast(readerParameters) == readerParameters,
              "U3D_ReaderParameters_SWIGUpcast");
        QueltU3DJNI.U3D_Reader_SetParameters(reader, null, readerParameters, null);
        expectNullPointer(() -> QueltU3DJNI.U3D_Reader_SetParameters(reader, null, 0, null),
                          "quelt::U3D_ReaderParameters & is null");
        // The reader shares the parameters object: freeing the caller's handle leaves it valid.
        QueltU3DJNI.delete_U3D_ReaderParameters(readerParameters);
        check(QueltU3DJNI.U3D_Reader_Parameters(reader, null) != 0, "parameters after the caller's handle went");
        QueltU3DJNI.delete_U3D_Reader(reader);

        final long writer = QueltU3DJNI.new_U3D_Writer();
        check(writer != 0, "new_U3D_Writer");
        check(QueltU3DJNI.U3D_Writer_Parameters(writer, null) != 0, "U3D_Writer_Parameters");
        check(QueltU3DJNI.U3D_Writer_SWIGUpcast(writer) == writer, "U3D_Writer_SWIGUpcast");
        final long writerParameters = QueltU3DJNI.new_U3D_WriterParameters();
        check(writerParameters != 0, "new_U3D_WriterParameters");
        check(QueltU3DJNI.U3D_WriterParameters_SWIGUpcast(writerParameters) == writerParameters,
              "U3D_WriterParameters_SWIGUpcast");
        QueltU3DJNI.U3D_Writer_SetParameters(writer, null, writerParameters, null);
        expectNullPointer(() -> QueltU3DJNI.U3D_Writer_SetParameters(writer, null, 0, null),
                          "quelt::U3D_WriterParameters & is null");
        QueltU3DJNI.delete_U3D_WriterParameters(writerParameters);
        QueltU3DJNI.delete_U3D_Writer(writer);

        // Deleting null is a no-op, as delete is in C++.
        QueltU3DJNI.delete_U3D_Reader(0);
        QueltU3DJNI.delete_U3D_Writer(0);
        QueltU3DJNI.delete_U3D_ReaderParameters(0);
        QueltU3DJNI.delete_U3D_WriterParameters(0);
        check(QueltU3DJNI.U3D_Reader_SWIGUpcast(0) == 0, "upcast of null");

        System.out.println("all Java entry points called");
    }
}
