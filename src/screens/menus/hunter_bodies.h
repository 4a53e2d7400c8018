// SHunterBodies: the bodies and skins that the hunter folder's *.sss files define, and a choice of one
// body and one of its skins. The main menu and the creation screen each have their own choice; the
// definitions, once read, are only read, and the two can share them.
#pragma once

#include "core/values/object_def.h"
#include "platform/files/folder.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SHunterInfo;

bool IsMaleBody(const SObjectDef& body);
// Whether it is built as a deer: any species with "Deer" in its name is.
bool HasDeerShape(const SObjectDef& body);
// Whether its wearer plays as a deer, which takes exactly that species.
bool IsDeerSpecies(const SObjectDef& body);

// The position of the first of that name, in any case; -1 when there is none.
int FindObjectDefByName(const SObjectDefList& list, std::string_view name);

class SHunterBodies {
public:
    static constexpr int kNoSkin = -1;

    struct Choice {
        int body = 0;
        int skin = 0; // among the body's own
    };

    // Chooses the first body. Takes the definitions of `loaded`, if given, when it has read the same
    // folder without a message and the files are as they were then; else reads the files.
    void Load(std::string_view folder, const SHunterBodies* loaded = nullptr);
    int GetBodyCount() const { return m_pDefinitions->bodies.GetCount(); }

    Choice GetChoice() const { return m_Choice; }
    void Choose(Choice choice) { m_Choice = choice; }
    // False for an unknown body: the chosen one then stays. An unknown skin is kNoSkin.
    bool ChooseAsWornBy(const SHunterInfo& hunter);
    // These go on into the next or the previous body, and round.
    void ChooseNextSkin();
    void ChoosePreviousSkin();

    // The chosen ones, or null.
    const SObjectDef* GetBody() const { return m_pDefinitions->bodies.GetAt(m_Choice.body); }
    const SObjectDef* GetSkin() const;
    // Of the chosen body. Its skins end at the first empty name.
    std::string GetSkinName(int index) const;
    int CountSkins() const;

    // Gives him copies of the chosen body and skin, where there are any.
    void Dress(SHunterInfo& hunter) const;

private:
    static std::string Pattern(std::string_view folder);

    struct Definitions {
        std::string folder;
        bool read = false;
        bool reported = false;
        std::vector<std::string> listed;
        // Listed and included, each as it was before it was read.
        std::vector<std::pair<std::string, std::optional<platform::FileVersion>>> files;

        bool IsCurrentFor(std::string_view folder) const;
        SOwningObjectDefList all; // with the bases, to which the others point
        SObjectDefList bodies;
        SObjectDefList skins;
    };

    std::shared_ptr<const Definitions> m_pDefinitions = std::make_shared<const Definitions>();
    Choice m_Choice;
};
