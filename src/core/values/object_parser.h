// SObjectParser reads the text form of object definitions into a list:
//
//     #include Weapons.cfg      relative to the folder of the outermost file
//     OBJECT Rifle:Gun          the base is optional; a name that exists is reopened
//     {
//         set Damage "10"       "set" and the quotes are optional
//         OBJECT Scope          a child
//         {
//         }
//     }
//
// A bad line is reported in a message box and skipped. A missing file is skipped in silence.
#pragma once

#include "core/values/object_def.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SObjectParser {
public:
    SObjectParser() = default;
    SObjectParser(const SObjectParser&) = delete;
    SObjectParser& operator=(const SObjectParser&) = delete;
    // Deletes the new definitions whose blocks were never closed.
    virtual ~SObjectParser();

    virtual void ParseFile(std::string_view fileName);
    // The target list as text. The file is created or replaced; errors are ignored.
    virtual void WriteFile(std::string_view fileName) const;
    virtual std::string GetText() const;

    // The steps of a line. They take their arguments from the rest of that line.
    virtual void OnObject();
    virtual void OnKeyValue(std::string_view name);
    virtual void OnSet();
    virtual void CloseObject();

    // The list that receives finished top-level definitions, and in which bases are looked up.
    // Deleting them is the business of its owner. Returns the previous list.
    SObjectDefList* SetTargetList(SObjectDefList* list);

    // True while a block that the text has opened is open.
    bool ParseLine(std::string_view line);

    // Whether it has shown a message about the text, and every file it has been asked to read (full paths,
    // also those that could not be read): what a reader checks before it takes the same definitions again.
    bool HasReported() const { return m_bReported; }
    const std::vector<std::string>& GetFilesRead() const { return m_aFilesRead; }

    // Makes a new definition current; or the base itself, when it has that name. False when the text
    // has grown beyond reason.
    bool OpenObject(SObjectDef* parent, std::string_view name, SObjectDef* base);
    // Appends an empty definition to the target list; null without one.
    SObjectDef* AddPlaceholder(std::string_view name, const SClassRecord* type = nullptr,
                               std::string_view baseName = {});

    // Reads a file as the inside of one definition, which takes the file's name.
    void ParseObjectFile(std::string_view fileName, SObjectDef& def);
    // The same into a new definition. Null, after a message, when the base is not in the target list.
    std::unique_ptr<SObjectDef> ParseObjectFile(std::string_view fileName, std::string_view baseName = {});

private:
    enum class State { Outside, AfterObject, InsideBraces };

    // A definition whose block is open. A new one belongs to the block until that closes; one that
    // was reopened has its place already.
    struct Block {
        SObjectDef* def;
        std::unique_ptr<SObjectDef> unplaced;
    };

    void ParseText(std::string_view text);
    void OnKeyword(const std::string& token);
    bool Expect(bool allowed, const char* error) const;
    std::string NextToken();

    SObjectDef* GetCurrent() const;
    SObjectDef* FindTopLevel(std::string_view name) const;
    bool PushBlock(Block block);
    bool Spend(std::size_t cost);
    void Abandon(const char* reason);

    std::vector<Block> m_aBlocks; // the last is the current one
    SObjectDefList* m_pTarget = nullptr;
    State m_eState = State::Outside;
    bool m_bOpened = false;
    std::string m_strLine;
    std::vector<std::string> m_aOpenFiles; // full paths, the outermost first
    std::vector<std::string> m_aFilesRead;
    std::size_t m_nSpent = 0;
    bool m_bAbandoned = false;
    mutable bool m_bReported = false;
};
