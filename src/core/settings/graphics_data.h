// The display and rendering settings, `gfx_`, with the four quality presets. Part of the configuration.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "core/text/string.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class File;
}

// The numbers are also positions in kWeatherNames, so a new mode belongs at the end of both.
// Archives are read in a different numbering, which CGraphicsData::Serialize translates on
// loading.
enum class SWeatherMode : int32_t { ThreeD = 0, TwoD = 1, Off = 2 };
// Tied to kFilterNames in the same way. The archive holds these numbers untranslated, so changing
// one changes what a stored filter means.
enum class STextureFilter : int32_t { None = 0, Linear = 1, Bilinear = 2, Trilinear = 3, Anisotropic = 4 };

// The initial values below match no profile: gfx_texturequality starts at 2 with gfx_fog at 0,
// while the profiles with quality 2 turn fog on. A record made on its own thus differs from the
// one in a new CConfigData, whose constructor applies profile 0.
class CGraphicsData : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    // False for a name that is not this record's, and for a weather mode or filter that is not
    // spelled exactly.
    bool SetSetting(std::string_view name, std::string_view value);
    bool GetSetting(std::string_view name, SString& value) const;
    bool ListSettings(SStringArray& names) const;
    void WriteCommands(platform::File& file) const;
    // From 0, the fastest, to 3; others are clamped.
    void ApplyProfile(int profile);
    // Called once the start-up scripts have run.
    void OnScriptsLoaded() {}

    int32_t gfx_animalquality = 1;
    SWeatherMode gfx_weather = SWeatherMode::ThreeD;
    // Setting this by name also updates m_iDefaultDriver; writing the field directly does not.
    std::array<uint8_t, 16> gfx_driver_guid{};
    // While this is not 0, setting gfx_res by name gives 640 by 480 whatever the value. Writing
    // this field leaves gfx_res as it is.
    int32_t gfx_software = 1;
    int32_t m_iDefaultDriver = 1; // the primary driver, whatever gfx_driver_guid holds
    int32_t gfx_treedensity = 1;
    int32_t gfx_treepop = 20;
    int32_t gfx_landpop = 20;
    // Has no console name, but is archived between gfx_landpop and gfx_treesmipmapped and must
    // keep that place.
    int32_t m_iFirstSpare = 0;
    int32_t gfx_treesmipmapped = 1;
    int32_t gfx_landmipmapped = 1;
    int32_t m_iSecondSpare = 0;
    int32_t gfx_texdetail = 1;
    int32_t gfx_colorkeying = 0;
    int32_t gfx_softwarelight = 1;
    int32_t gfx_fastscopes = 0;
    int32_t gfx_skysprites = 1;
    int32_t gfx_cloudlayers = 1;
    int32_t gfx_texturequality = 2;
    int32_t gfx_overlaypersistence = 4000;
    int32_t gfx_viewportindex = 0;
    int32_t gfx_backgroundquality = 2;
    int32_t gfx_animationquality = 1;
    int32_t gfx_wireframe = 0;
    int32_t gfx_amountofdetail = 100;
    int32_t gfx_treelod = 100;
    int32_t gfx_treelodfactor = 16;
    SString gfx_cursor = "HuntHand0";
    int32_t gfx_wbuffering = 1;
    int32_t gfx_depthbuffer16bit = 0;
    int32_t gfx_bitdepth = 16;
    int32_t gfx_alphasprites = 1;
    int32_t gfx_softsprites = 2;
    int32_t gfx_fog = 0;
    SSize gfx_res{640, 480};
    int32_t gfx_shadowtolvaren = 1;
    int32_t gfx_shadowambient = 1;
    // Applying a profile or serializing the record sets this back to 0, so a value set by name
    // lasts only until then.
    int32_t gfx_shadowtree = 0;
    int32_t gfx_shadowquality = 1;
    int32_t gfx_reflection = 1;
    int32_t gfx_loddelta = 3;
    int32_t gfx_minloddist = 100;
    int32_t gfx_maxloddist = 2000;
    int32_t gfx_distzwritetransl = 10000;
    int32_t gfx_neartreealpharef = 1;
    int32_t gfx_normalmaps = 1;
    int32_t gfx_localviewer = 0;
    int32_t gfx_shadowdist = 1000;
    int32_t gfx_shadowraydist = 600;
    int32_t gfx_maxframeshadows = 64;
    int32_t gfx_alphamirrorperc = 25;
    int32_t gfx_cloudsrefl = 1;
    int32_t gfx_minalphawaterrefl = 150;
    int32_t gfx_terrainbumptype = 1;
    int32_t gfx_terrainmirroralpha = 200;
    int32_t gfx_opaquemirroralpha = 200;
    int32_t gfx_suncorrvalue = 30;
    int32_t gfx_sundist = 10000;
    int32_t gfx_minsxtdotnormal = 20;
    int32_t gfx_trytnlhal = 0;
    int32_t gfx_fsaa = 0;
    int32_t gfx_usetreenormals = 0;
    int32_t gfx_lightstype = 1;
    int32_t gfx_defspecular = 1;
    int32_t gfx_defmatpower = 16;
    // Set and shown as four numbers in this order.
    std::array<uint8_t, 4> gfx_sunspecular{255, 255, 255, 255};
    int32_t gfx_treebnoalphablend = 0;
    int32_t gfx_waterenvmap = 1;
    STextureFilter gfx_filter = STextureFilter::None;
    int32_t gfx_spriteperspective = 0;
    // Archived but without a console name, so the settings script does not carry it.
    int32_t m_iProfileValue = 75; // set by the profile screen, handed to the renderer
};
