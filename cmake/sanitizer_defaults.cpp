// Linked into every program of a sanitized build.

/// What system libraries keep until the process ends is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Graphics drivers stay loaded: once unloaded, what only their own variables point to would look lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
