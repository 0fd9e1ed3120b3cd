// Defaults the sanitizers read at start-up, built into every program of a sanitizer build.
extern "C" {

// Allocations that fontconfig and the desktop bus libraries keep for the life of the process.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n";
}

const char* __asan_default_options() { return "detect_leaks=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}
