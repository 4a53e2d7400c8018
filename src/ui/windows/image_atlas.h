// SImageAtlas, the surfaces that windows draw their images from, and where each image lies on them. The
// screen manager packs the current screen's images side by side into one keyed surface, the atlas, and
// draws the screen's background beforehand into another; a modal dialog lends its own surface while it
// draws; a packed window keeps a surface of its own. Only what is drawn from these has its magenta left out.
//
// Windows on a screen and in a dialog over it may share an image, which then lies on both surfaces, each
// time elsewhere: an image is drawn with its place on the surface that it is drawn from, whatever was
// packed since. Main thread only. There is one for the program, as images are shared across all its
// surfaces; ImageAtlas() reaches it. Whoever sets a surface here clears it again before deleting it.
#pragma once

#include "core/math/geometry.h"

#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

class SDC;
class SResource;

class SImageAtlas {
public:
    // What windows without a surface of their own draw from, or null: the current screen's atlas, set by
    // the screen manager, or a modal dialog's surface while the dialog draws.
    SDC* GetSurface() const { return m_pSurface; }
    void SetSurface(SDC* surface) { m_pSurface = surface; }
    // The current screen's background, which the screen manager drew at the screen's rectangle, or null.
    SDC* GetBackground() const { return m_pBackground; }
    void SetBackground(SDC* surface) { m_pBackground = surface; }

    // Packing. A packing that starts at the top-left corner of `surface` forgets what lay there, and
    // packs a shared image once however many windows hold it.
    void StartPacking(const SDC& surface);
    // A screen always starts a fresh atlas, whatever packing came before.
    void StartRows() { m_iRowBottom = 0; }
    // Into the shared atlas after the last image, each image that this packing has not placed yet.
    // False when a row does not fit; the images from there on are left out.
    bool PackShared(SDC& surface, SSize limit, std::span<SResource* const> images, SPoint& position);
    // Onto a window's own surface of size `size`, from its top-left corner. Images that do not fit, and
    // all of them without a surface, are left out.
    void PackOwn(SDC* surface, SSize size, std::span<SResource* const> images);

    // Where an image was put by hand; null when it was not packed there.
    void SetPlace(const SDC& surface, const SResource& image, const SRect& place);
    void RemovePlace(const SDC& surface, const SResource& image);
    const SRect* FindPlace(const SDC& surface, const SResource& image) const;
    // Before a blit from the surface. An image that lies elsewhere only is drawn without its key; one
    // that was never packed keeps whatever place its owner gave it.
    void TakePlaceOn(const SDC& surface, SResource& image) const;

    // Before a surface is packed afresh or deleted.
    void ForgetSurface(const SDC* surface);
    // Before an image is deleted, so that a new one at its address inherits nothing.
    void ForgetImage(const SResource* image) { m_aPlaces.erase(image); }

private:
    using SPlaces = std::vector<std::pair<const SDC*, SRect>>;

    // Puts the image at `position`, or at the start of a new row below `rowBottom` when it would touch
    // the right edge, draws it there and records its place. False when that row does not fit.
    bool Place(SDC& surface, SSize limit, SResource& image, SPoint& position, int& rowBottom);
    // An image that is left over forgets any place that it had on an earlier surface: drawing from
    // there would show some other picture.
    void LeaveOut(const SDC& surface, SResource& image);

    SDC* m_pSurface = nullptr;
    SDC* m_pBackground = nullptr;
    // How far the packing in progress has come.
    std::vector<const SResource*> m_aPacked;
    int m_iRowBottom = 0;
    // An image keeps its entry once it was packed, also onto a surface that is gone since: it still
    // carries the place that it had there, which points at some other picture on any other surface.
    std::unordered_map<const SResource*, SPlaces> m_aPlaces;
};

SImageAtlas& ImageAtlas();
