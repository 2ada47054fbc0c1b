// Compiled into every program of the sanitizer build, so that the leak check reports only real leaks.

/// Fontconfig links its patterns by offsets instead of pointers, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps libraries loaded. What a graphics driver holds in its globals would look lost once it had gone.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
