/*
 * Turns script text into definitions, one line at a time. ParseFile loads a file and feeds its
 * lines to ParseLine, whose first token selects a step; an include calls ParseFile again in the
 * middle of this. Open definitions form a stack, and the last one receives values and children. A
 * new definition stays with its block until that closes, then moves to its parent or the target
 * list. Blocks, state and the amount spent are shared by all nested files, so a block may span an
 * include.
 */
#include "core/values/object_parser.h"

#include "core/files/file_system.h"
#include "core/files/text_file.h"
#include "core/text/tokens.h"
#include "platform/files/path.h"
#include "platform/system/message_box.h"

#include <algorithm>

namespace {

constexpr std::string_view kCommentMark = "//";
// Reopened definitions count as well, since each open block takes one entry.
constexpr std::size_t kMaxBlockDepth = 100;
constexpr std::size_t kMaxIncludeDepth = 32;

// Inheriting and including both multiply text, so a few lines could ask for more than any machine
// has. One read may copy this many values, with definitions and files counted as several.
constexpr std::size_t kBudget = 2'000'000;
constexpr std::size_t kDefinitionCost = 10;
constexpr std::size_t kFileCost = 200;

// Counts the whole tree: a definition with 5 values and a child with 3 costs 15 + 13 = 28.
std::size_t CostOfCopying(const SObjectDef& def)
{
    std::size_t cost = kDefinitionCost + def.GetCount();
    for (const SObjectDef* child : def.GetChildren())
        cost += CostOfCopying(*child);
    return cost;
}

// The new definition gets the class of its base, so that a base of a derived class yields the same
// kind; without a base it is a plain one.
std::unique_ptr<SObjectDef> CreateDerived(SObjectDef* base)
{
    std::unique_ptr<SObjectDef> def = SObjectDef::Create(base ? &base->GetRuntimeClass() : nullptr);
    def->InheritFrom(base);
    return def;
}

void ShowScriptError(std::string_view fileName, std::string_view reason)
{
    platform::ShowMessageBox(
        std::string("Script Error: ").append(platform::ShownPath(fileName)).append("\n").append(reason).append("\n"));
}

} // namespace

SObjectParser::~SObjectParser() = default;

SObjectDefList* SObjectParser::SetTargetList(SObjectDefList* list)
{
    return std::exchange(m_pTarget, list);
}

void SObjectParser::ParseFile(std::string_view fileName)
{
    std::string path(fileName);
    // Only the outermost read starts a new budget. The reported flag and the list of files read
    // carry on from one read to the next.
    if (m_aOpenFiles.empty()) {
        m_nSpent = 0;
        m_bAbandoned = false;
    } else {
        // What a file includes stays in the game, whatever the file says.
        path = SFileSystem::JoinInside(SFileSystem::GetDirectory(m_aOpenFiles.front()), path);
        if (path.empty())
            return;
    }
    // Full paths make different spellings of one file comparable. Only files still open are
    // compared, so a file may be included twice in a row, but not from within itself.
    path = platform::FullPath(path);

    const auto isThisFile = [&](const std::string& open) { return EqualsNoCase(open, path); };
    if (std::ranges::any_of(m_aOpenFiles, isThisFile)) {
        m_bReported = true;
        return ShowScriptError(path, "The file includes itself");
    }
    if (m_aOpenFiles.size() >= kMaxIncludeDepth)
        return Abandon("Includes are nested too deeply");

    // Noted before loading, so that files that cannot be read are listed too.
    m_aFilesRead.push_back(path);
    const std::optional<std::string> text = LoadTextFile(path);
    if (!text || !Spend(kFileCost))
        return;
    m_aOpenFiles.push_back(path);
    try {
        ParseText(*text);
    } catch (...) {
        // If the path stayed behind, the next outermost read would be taken for an include.
        m_aOpenFiles.pop_back();
        throw;
    }
    m_aOpenFiles.pop_back();
}

void SObjectParser::ParseText(std::string_view text)
{
    for (const std::string_view line : SplitScriptLines(text, kCommentMark)) {
        if (m_bAbandoned)
            return;
        ParseLine(line);
    }
}

bool SObjectParser::ParseLine(std::string_view line)
{
    AssignTrimmed(m_strLine, line);
    const std::string token = NextToken();
    if (!token.empty() && !token.starts_with(kCommentMark))
        OnKeyword(token);
    // Also needed when the read was abandoned during OBJECT: the blocks are gone, but OnKeyword
    // has still set the state to AfterObject.
    if (!GetCurrent()) {
        m_eState = State::Outside;
        m_bOpened = false;
    }
    return m_bOpened;
}

void SObjectParser::OnKeyword(const std::string& token)
{
    if (EqualsNoCase(token, "#include")) {
        ParseFile(NextToken());
    } else if (EqualsNoCase(token, "OBJECT")) {
        if (Expect(m_eState != State::AfterObject, "Syntax Error: Invalid token 'OBJECT'")) {
            OnObject();
            m_eState = State::AfterObject;
        }
    } else if (token == "{") {
        if (Expect(m_eState == State::AfterObject, "Syntax Error: Invalid token '{'"))
            m_eState = State::InsideBraces;
    } else if (token == "}") {
        // Closing a child leaves the state at InsideBraces, so that the parent's next lines and
        // its own brace are accepted. ParseLine resets it once no block is open.
        if (Expect(m_eState == State::InsideBraces, "Syntax Error: Invalid token '}'"))
            CloseObject();
    } else if (EqualsNoCase(token, "SET")) {
        if (Expect(m_eState != State::AfterObject, "Syntax Error: Invalid token 'SET'"))
            OnSet();
    } else {
        OnKeyValue(token);
    }
}

bool SObjectParser::Expect(bool allowed, const char* error) const
{
    if (!allowed) {
        m_bReported = true;
        platform::ShowMessageBox(error);
    }
    return allowed;
}

std::string SObjectParser::NextToken()
{
    std::string token;
    GetToken(m_strLine, token);
    return token;
}

void SObjectParser::OnObject()
{
    const std::string header = NextToken();
    std::string_view name = header;
    std::string_view baseName;
    // For "Rifle:Gun" the colon is at 5, which gives the base "Gun" and the name "Rifle". The base
    // must be cut out first, because `name` is shortened next. A leading colon stays part of the
    // name.
    if (const std::size_t colon = header.find(':'); colon != std::string::npos && colon > 0) {
        baseName = Trim(name.substr(colon + 1));
        name = Trim(name.substr(0, colon));
    }

    SObjectDef* current = GetCurrent();
    // Inside a block only the children of the current definition are searched, outside only the
    // target list. When a definition is reopened, a base in the header is ignored.
    if (SObjectDef* existing = current ? current->GetChildren().Find(name) : FindTopLevel(name)) {
        PushBlock({existing});
        return;
    }
    SObjectDef* base = nullptr;
    if (!baseName.empty()) {
        base = FindTopLevel(baseName);
        // An unknown base is created empty in the target list, so a later top-level OBJECT of that
        // name reopens and fills it.
        if (!base)
            base = AddPlaceholder(baseName);
    }
    OpenObject(current, name, base);
}

void SObjectParser::OnKeyValue(std::string_view name)
{
    const std::string value = NextToken();
    // A line without a value changes nothing, so it cannot clear an earlier one.
    if (GetCurrent() && !name.empty() && !value.empty())
        GetCurrent()->Set(name, value);
}

void SObjectParser::OnSet()
{
    OnKeyValue(NextToken());
}

bool SObjectParser::OpenObject(SObjectDef* parent, std::string_view name, SObjectDef* base)
{
    // With "OBJECT Gun:Gun" and no Gun yet, OnObject has just added an empty Gun; it is opened
    // here instead of a second one.
    if (base && EqualsNoCase(base->GetName(), name))
        return PushBlock({base});
    // Charged before the copy is made, so that an oversized one never takes up memory.
    if (base && !Spend(CostOfCopying(*base)))
        return false;

    std::unique_ptr<SObjectDef> def = CreateDerived(base);
    def->SetParent(parent);
    def->SetName(name);
    // Braces evaluate from left to right, so the address is taken before the pointer is moved
    // away.
    return PushBlock({def.get(), std::move(def)});
}

void SObjectParser::CloseObject()
{
    if (m_aBlocks.empty())
        return;
    // Ownership must leave the block before it is popped, or the definition would be deleted with
    // it. A reopened one has none to move.
    std::unique_ptr<SObjectDef> closed = std::move(m_aBlocks.back().unplaced);
    m_aBlocks.pop_back();
    if (!closed)
        return;
    // After the pop the current block is the parent. At the top level the definition is deleted if
    // there is no target, or if its name has entered the list meanwhile.
    if (SObjectDef* parent = GetCurrent())
        parent->AddChild(std::move(closed));
    else if (m_pTarget && !FindTopLevel(closed->GetName()))
        m_pTarget->AddTail(std::move(closed));
}

SObjectDef* SObjectParser::AddPlaceholder(std::string_view name, const SClassRecord* type, std::string_view baseName)
{
    if (!m_pTarget)
        return nullptr;
    std::unique_ptr<SObjectDef> def = SObjectDef::Create(type);
    def->SetName(name);
    if (!baseName.empty())
        def->InheritFrom(FindTopLevel(baseName));
    return m_pTarget->AddTail(std::move(def));
}

void SObjectParser::ParseObjectFile(std::string_view fileName, SObjectDef& def)
{
    // Copied, since the name may be the definition's own.
    const std::string name(fileName);
    def.SetName(name);

    m_aBlocks.clear();
    // The block borrows the definition, so clearing the stack does not delete it. With it as
    // current, top-level lines become its values and blocks its children.
    m_aBlocks.push_back({&def});
    m_eState = State::Outside;
    ParseFile(name);
    m_aBlocks.clear();
    m_eState = State::Outside;
}

std::unique_ptr<SObjectDef> SObjectParser::ParseObjectFile(std::string_view fileName, std::string_view baseName)
{
    SObjectDef* base = baseName.empty() ? nullptr : FindTopLevel(baseName);
    if (!baseName.empty() && !base) {
        m_bReported = true;
        platform::ShowMessageBox(FormatText("Script Error: %s\nBase class not found: %s\n",
                                            std::string(fileName).c_str(), std::string(baseName).c_str()));
        return nullptr;
    }
    // A file that cannot be read still yields a definition, with its name and what it inherits.
    std::unique_ptr<SObjectDef> def = CreateDerived(base);
    ParseObjectFile(fileName, *def);
    return def;
}

void SObjectParser::WriteFile(std::string_view fileName) const
{
    SaveTextFile(fileName, GetText());
}

std::string SObjectParser::GetText() const
{
    return m_pTarget ? m_pTarget->GetText() : std::string();
}

SObjectDef* SObjectParser::GetCurrent() const
{
    return m_aBlocks.empty() ? nullptr : m_aBlocks.back().def;
}

SObjectDef* SObjectParser::FindTopLevel(std::string_view name) const
{
    return m_pTarget ? m_pTarget->Find(name) : nullptr;
}

bool SObjectParser::PushBlock(Block block)
{
    if (m_aBlocks.size() >= kMaxBlockDepth) {
        Abandon("Objects are nested too deeply");
        return false;
    }
    m_aBlocks.push_back(std::move(block));
    m_bOpened = true;
    return true;
}

bool SObjectParser::Spend(std::size_t cost)
{
    // The sum only grows during a read: 10,000 files at 200 each just fit, and one more cost ends
    // it.
    m_nSpent += cost;
    if (m_nSpent <= kBudget)
        return true;
    Abandon("The definitions are too large");
    return false;
}

// Ends the outermost read. What was finished stays in the target list.
void SObjectParser::Abandon(const char* reason)
{
    m_bReported = true;
    ShowScriptError(m_aOpenFiles.empty() ? std::string_view() : m_aOpenFiles.back(), reason);
    // Deletes the unfinished definitions, so a pointer from GetCurrent may be dead afterwards and
    // callers must return at once.
    m_aBlocks.clear();
    m_bAbandoned = true;
}
