// Linked into every executable of the sanitizer build, so the sanitizers
// take these however the program is started: by ctest, by a test script, by
// hand.

extern "C" const char* __asan_default_options() {
    // The runtime's record of dynamic thread-local storage mistakes some of
    // this glibc's blocks for an older glibc's and gives LeakSanitizer a range
    // that is not mapped, so its tracer crashes at exit after a clean run.
    // Such blocks belong to libraries that Qt's plugins load: libjpeg, which
    // Qt's PDF writer calls when a page is printed. Without the record the
    // scan still covers every thread's stack, static storage and heap.
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    // D-Bus, which Qt's X11 platform plugin opens for the desktop session,
    // keeps a message buffer until the process ends and never frees it.
    // Only that library is excused; every leak of ours still fails the run.
    return "leak:libdbus-1.so\n";
}
