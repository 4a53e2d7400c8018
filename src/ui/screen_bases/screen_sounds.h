// The interface's sounds, played through the session's sound manager. Without one, or without the
// sound's file, everything here is silent. A reference is "Group:name" in the catalog, or a file name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class SScreen;

// Once. Returns the sound's id, or -1.
int PlayNamedSound(std::string_view reference);

// Gives a screen or a dialog the click and the hover sound, which they all share.
void ShareInterfaceSounds(SScreen& screen);
// Frees the buffers of all interface sounds but those two.
void UnloadUnsharedSounds();

// There is one ambient loop and one piece of music. Asking for the one that plays lets it go on without a
// break; an empty reference only stops it.
void PlayAmbientLoop(std::string_view reference);
void PlayMusicLoop(std::string_view reference);

// The spoken lines of one screen: one on entry, and named groups of which one line is played at a time.
class SScreenVoices {
public:
    void Add(std::string_view group, std::string_view reference);
    // Only loaded groups play.
    void Load();
    void Release();
    // A random line of the group, if possible not the one that it played last.
    void Play(std::string_view group);

    // With `noRepeat`, if possible not the one that was chosen last.
    void PlayEntryVoice(std::span<const std::string_view> references, bool noRepeat);
    void ForgetEntryVoice() { m_iEntryVoice = kNone; }
    void ReleaseEntryVoice();

private:
    static constexpr int kNone = -1;

    struct GSoundGroup {
        std::string name;
        std::vector<std::string> references;
        std::vector<int> sounds;
        int lastPlayed = kNone;
    };

    GSoundGroup* FindGroup(std::string_view name);

    std::vector<GSoundGroup> m_aGroups;
    bool m_bVoicesLoaded = false;
    int m_iEntryVoice = kNone;
    std::string m_strLastVoice;
};
