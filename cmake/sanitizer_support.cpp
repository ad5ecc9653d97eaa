// Linked into every program of the sanitizer build, so that the leak check reports our leaks only.

// Fontconfig stores offsets in place of pointers, so all that it keeps looks lost. D-Bus keeps its connection.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// An unloaded graphics driver would take with it the only pointers to what it allocated for good.
extern "C" int dlclose(void*) {
    return 0;
}
