// SSurfaceRegistry, the lists of objects whose surfaces go with the display device and have to be made
// again on the next one. The display manager owns it; what is listed stays its owner's, who takes it off
// the list before deleting it.
#pragma once

#include <algorithm>
#include <vector>

class SDXDraw;
class SLayout;
class SResource;
class SSurfaceDC;

// Each object once, in the order of joining.
template <class Object>
class SRegistrationList {
public:
    void Add(Object* object)
    {
        if (object && !Contains(object))
            m_apObjects.push_back(object);
    }
    void Remove(const Object* object) { std::erase(m_apObjects, object); }
    bool Contains(const Object* object) const { return std::ranges::count(m_apObjects, object) != 0; }

    // A visit may add and remove others: a layout that lets go of its surfaces deletes listed contexts.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (Object* object : std::vector(m_apObjects))
            if (Contains(object))
                visit(*object);
    }

private:
    std::vector<Object*> m_apObjects;
};

struct SSurfaceRegistry {
    void ReleaseSurfaces();
    // Of the resources, the fonts and the layouts.
    void RestoreSurfaces(SDXDraw& display);
    // They come back blank, so this is not for surfaces that were only lost.
    void RestoreContexts(SDXDraw& display);

    SRegistrationList<SResource> resources;
    SRegistrationList<SResource> fonts;
    SRegistrationList<SLayout> layouts;
    SRegistrationList<SSurfaceDC> contexts;
};
