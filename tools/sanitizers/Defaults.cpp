// Linked into every program of the sanitized build. Only the libraries' own leaks are suppressed here, never ours.

/// A library that is unloaded before the leak check has its leaks reported without its name, and what its globals
/// held is then reported as leaked too (Mesa's drivers, which SDL unloads with the video). No library is unloaded
/// here: they all go at the process's end.
extern "C" int dlclose(void*) {
    return 0;
}

/// This compiler's sanitizers take a block of thread-local storage that lies 16 bytes past a page's start for one of
/// an older C library, and read its bounds from the bytes before it: the leak check then crashes on the nonsense, now
/// and then in the game and always with the Java machine. Without this, the check leaves out the storage of threads
/// that libraries loaded later make for themselves.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return
        // SDL's video opens a D-Bus connection, whose buffers libdbus frees only in dbus_shutdown(), which SDL 2.26
        // never calls.
        "leak:libdbus-1.so\n"
        // The Java machine of the Android bridge's tests never frees itself.
        "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}
