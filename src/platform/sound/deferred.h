// Settings whose changes can be held back and then made to take effect together.
#pragma once

#include "platform/sound/sound_types.h"

#include <functional>

namespace platform {

template <class Settings>
class Deferred {
public:
    // Assigns some of the fields.
    using Change = std::function<void(Settings&)>;

    const Settings& Latest() const { return m_latest; }
    const Settings& InEffect() const { return m_inEffect; }

    // An immediate change leaves the deferred changes of other fields waiting.
    SoundResult Make(const Change& change, Apply apply)
    {
        Settings changed = m_latest;
        change(changed);
        if (!changed.IsValid())
            return SoundResult::InvalidParameter;
        m_latest = changed;
        if (apply == Apply::Immediate)
            change(m_inEffect);
        return SoundResult::Ok;
    }

    // True when something was waiting.
    bool Commit()
    {
        const bool changed = m_inEffect != m_latest;
        m_inEffect = m_latest;
        return changed;
    }

private:
    Settings m_latest;
    Settings m_inEffect;
};

} // namespace platform
