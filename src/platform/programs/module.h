// A library loaded at run time. Its code stays mapped until the program ends, because objects that it
// made can outlive this handle.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

class Module {
public:
    // One of the host's own libraries, by its file name, wherever the host keeps its libraries.
    struct OfTheHost {
        std::string_view fileName;
    };

    // Opens exactly that file: no folder is searched.
    explicit Module(std::string_view path);
    explicit Module(OfTheHost library);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool IsLoaded() const { return m_pHandle != nullptr; }
    // The host's reason why it is not loaded.
    const std::string& Error() const { return m_sError; }

    // The exported function of that name, or null: Find<int(const char*)>("ParseCommand").
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void Open(const std::string& hostName);
    void* FindSymbol(const char* name) const;

    void* m_pHandle = nullptr;
    std::string m_sError;
};

// For a feature that the host's libraries supply and that a start can do without: whether every one of
// them loaded. The first that did not goes to the log, under the feature's name.
bool AreLoaded(std::span<const Module> modules, std::string_view feature);
void TraceMissingFunction(std::string_view feature, const char* name);

// Looks the function up in each of the libraries in turn; false, with a line in the log, when none has it.
template <class Function>
bool FindIn(std::span<const Module> modules, Function*& function, const char* name, std::string_view feature)
{
    for (const Module& module : modules) {
        if (!function)
            function = module.Find<Function>(name);
    }
    if (!function)
        TraceMissingFunction(feature, name);
    return function != nullptr;
}

// A table of functions that the host's libraries supply, filled once: null when one of the libraries did not
// load or none has one of the functions. The table's FindAll looks each of them up with FindIn.
template <class Table>
const Table* LoadFunctions(std::span<const Module> modules, std::string_view feature)
{
    static const Table* const loaded = [&]() -> const Table* {
        if (!AreLoaded(modules, feature))
            return nullptr;
        static Table table;
        return table.FindAll(modules, feature) ? &table : nullptr;
    }();
    return loaded;
}

} // namespace platform

// Inside a table's struct: a pointer for each function that LIST names (LIST(F) is F(name) F(name) ...), each
// of the type of the function declared by the library's header, and the FindAll that LoadFunctions calls.
#define HOST_FUNCTION_TABLE(LIST)                                                                                      \
    LIST(HOST_FUNCTION_POINTER)                                                                                        \
    bool FindAll(std::span<const ::platform::Module> modules, std::string_view feature)                                \
    {                                                                                                                  \
        bool complete = true;                                                                                          \
        LIST(HOST_FUNCTION_LOOKUP)                                                                                     \
        return complete;                                                                                               \
    }
#define HOST_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
#define HOST_FUNCTION_LOOKUP(name) complete = ::platform::FindIn(modules, name, #name, feature) && complete;
