package android.content.pm;

/** The two fields that the game reads. */
public class PackageInfo {
    public String versionName = "1.2.0";
    public int versionCode = 120;
}
