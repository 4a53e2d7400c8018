// Linked into every program of a sanitizer build.

// The host's font cache holds its pointers as offsets, which the leak checker takes for leaks.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
