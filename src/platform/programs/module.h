// A library loaded at run time. Its code stays mapped until the program ends, because objects that it
// made can outlive this handle.
#pragma once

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

} // namespace platform
