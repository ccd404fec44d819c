// Linked into every program of the sanitized build. Only the libraries' own leaks are suppressed here, never ours.

/// A library that is unloaded before the leak check has its leaks reported without its name, and what its globals
/// held is then reported as leaked too (Mesa's drivers, which SDL unloads with the video). No library is unloaded
/// here: they all go at the process's end.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return
        // SDL's video opens a D-Bus connection, whose buffers libdbus frees only in dbus_shutdown(), which SDL 2.26
        // never calls.
        "leak:libdbus-1.so\n"
        // The Java machine of the Android bridge's tests never frees itself.
        "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n"
        // GLib keeps each thread's slices in its thread-local storage, which the leak check of those tests must skip.
        "leak:libglib-2.0.so\n";
}
