// Linked into every program of a sanitizer build.

// The host's font cache holds its pointers as offsets, which the leak checker takes for leaks. The
// message bus's library, which SDL loads for a real window, keeps a buffer past its shutdown.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

// The runtime guesses the extent of a loaded library's thread-local block from its address. Now and then
// it guesses wrong for the graphics driver's, and the leak checker crashes scanning it at exit.
extern "C" [[gnu::weak]] const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// The list of suppressions that were used is no finding, and a program's standard error must stay its own.
extern "C" [[gnu::weak]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
