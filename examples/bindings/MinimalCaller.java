import quelt.QueltU3DJNI;

// The smallest Java caller of the installed library: it loads libQueltU3D, makes a reader and a writer
// and lets them go. The README gives the commands that compile and run it against the installed tree.
public class MinimalCaller {
    public static void main(String[] args) {
        System.loadLibrary("QueltU3D"); // libQueltU3D.so, looked for in java.library.path
        final long reader = QueltU3DJNI.new_U3D_Reader();
        final long writer = QueltU3DJNI.new_U3D_Writer();
        System.out.println("QueltU3D loaded: reader " + (reader != 0) + ", writer " + (writer != 0));
        QueltU3DJNI.delete_U3D_Writer(writer);
        QueltU3DJNI.delete_U3D_Reader(reader);
    }
}
