package android.content.pm;

/** Knows one package. */
public class PackageManager {
    public PackageInfo getPackageInfo(String name, int flags) {
        if (!name.equals("com.orvane.railway") || flags != 0) throw new IllegalArgumentException(name);
        return new PackageInfo();
    }
}
