// Linked into every executable of the sanitizer build, so LeakSanitizer knows
// these however the program is started: by ctest, by a test script, by hand.
extern "C" const char* __lsan_default_suppressions() {
    // D-Bus, which Qt's X11 platform plugin opens for the desktop session,
    // keeps a message buffer until the process ends and never frees it.
    // Only that library is excused; every leak of ours still fails the run.
    return "leak:libdbus-1.so\n";
}
