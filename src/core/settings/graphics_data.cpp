/*
 * Gives the graphics record its console settings through a table that pairs each name with a
 * function to set the field and one to format it. Setting, reading and script writing go through
 * that table, and listing follows a separate list of names. Profiles and the archive pass the
 * table by and work on the fields directly. A new field may thus need an entry in the settings
 * table, the list, the presets and Serialize, each on its own.
 */
#include "core/settings/graphics_data.h"

#include "core/archive/archive.h"
#include "core/text/tokens.h"
#include "core/utilities/bits.h"
#include "core/values/setting_table.h"

DEFINE_CLASS_RECORD(CGraphicsData, SObject, 1);

namespace {

using namespace settings;
using Record = CGraphicsData;

constexpr SSize kSoftwareResolution{640, 480};
// The position of a name is its number in SWeatherMode: "2D" at 1 is TwoD. Choice relies on this
// in both directions, so the order here and the numbers there must change together.
constexpr std::string_view kWeatherNames[] = {"3D", "2D", "Off"};
// Ordered by the numbers of STextureFilter, for the same reason.
constexpr std::string_view kFilterNames[] = {"None", "Linear", "Bilinear", "Trilinear", "Anisotropic"};

// The value's numbers in turn. Fields beyond the last number stay as they are.
template <class... Fields>
void ReadNumbers(std::string_view value, Fields&... fields)
{
    // A copy, since each GetToken call takes the next token from what the calls before it left in
    // `rest`.
    std::string rest(value), token;
    // Runs once per field, left to right, so the order of the arguments decides which number goes
    // where. The cast fits the number to the field's own type: in a uint8_t field, 256 would
    // become 0.
    const auto read = [&]<class Field>(Field& field) {
        if (GetToken(rest, token) != TokenKind::None)
            field = static_cast<Field>(ParseInt(token));
    };
    (read(fields), ...);
}

// Case counts. A stored index that has no name shows as `fallback`.
template <auto field, const auto& names, auto fallback>
constexpr Setting<Record> Choice(const char* name)
{
    // The distance from the start of the list is the number to store: "Bilinear" is found at 2 and
    // becomes STextureFilter::Bilinear. A name that is not found leaves the field as it was. The
    // type of `fallback` supplies the enum to cast to.
    const auto set = [](Record& record, std::string_view value) {
        const auto found = std::ranges::find(names, value);
        if (found != std::end(names))
            record.*field = static_cast<decltype(fallback)>(found - std::begin(names));
        return found != std::end(names);
    };
    const auto get = [](const Record& record) {
        // The cast turns a negative number into a huge one, so a single comparison with the size
        // covers both ends. A weather of -1 or 7 shows as "Off", and neither reads outside the
        // list.
        const auto index = static_cast<size_t>(record.*field);
        return std::string(names[index < std::size(names) ? index : static_cast<size_t>(fallback)]);
    };
    // Neither lambda captures anything, as the field, the names and the fallback are template
    // arguments. This lets both convert to plain function pointers.
    return {name, set, get};
}

// Takes up to four numbers from 0 to 255 and never refuses. A shorter value changes the leading
// parts only: with 255 255 255 255 stored, "10 20" gives 10 20 255 255.
bool SetSunSpecular(Record& record, std::string_view value)
{
    auto& color = record.gfx_sunspecular;
    ReadNumbers(value, color[0], color[1], color[2], color[3]);
    return true;
}

std::string GetSunSpecular(const Record& record)
{
    const auto& color = record.gfx_sunspecular;
    // The same order in which SetSunSpecular reads, so a written value reads back unchanged.
    return FormatText("%d %d %d %d", color[0], color[1], color[2], color[3]);
}

bool SetDriver(Record& record, std::string_view value)
{
    HexToBytes(record.gfx_driver_guid, value);
    // The flag follows from the bytes: 1 when all sixteen are zero, 0 as soon as one is not. It
    // has no console name of its own, so this is how a script brings it back.
    record.m_iDefaultDriver = std::ranges::all_of(record.gfx_driver_guid, [](uint8_t byte) { return byte == 0; });
    return true;
}

std::string GetDriver(const Record& record)
{
    return std::string(BytesToHex(record.gfx_driver_guid));
}

bool SetResolution(Record& record, std::string_view value)
{
    // Decided by what gfx_software holds at this moment. It starts as 1, so if a script set
    // gfx_res to "1024 768" before setting gfx_software to 0, the result would be 640 by 480 and
    // the saved size would be lost. With gfx_software at 0, "1024 768" is stored as given, and
    // "1024" alone changes only the width.
    if (record.gfx_software)
        record.gfx_res = kSoftwareResolution;
    else
        ReadNumbers(value, record.gfx_res.width, record.gfx_res.height);
    return true;
}

std::string GetResolution(const Record& record)
{
    return FormatText("%d %d", record.gfx_res.width, record.gfx_res.height);
}

// gfx_software must come before gfx_res, which depends on it.
constexpr Setting<Record> kSettings[] = {
    Number<&Record::gfx_treedensity>("gfx_treedensity"),
    Number<&Record::gfx_treepop>("gfx_treepop"),
    Number<&Record::gfx_landpop>("gfx_landpop"),
    Number<&Record::gfx_treesmipmapped>("gfx_treesmipmapped"),
    Number<&Record::gfx_landmipmapped>("gfx_landmipmapped"),
    Number<&Record::gfx_texturequality>("gfx_texturequality"),
    Number<&Record::gfx_animalquality>("gfx_animalquality"),
    Number<&Record::gfx_overlaypersistence>("gfx_overlaypersistence"),
    Number<&Record::gfx_spriteperspective>("gfx_spriteperspective"),
    Number<&Record::gfx_viewportindex>("gfx_viewportindex"),
    Number<&Record::gfx_backgroundquality>("gfx_backgroundquality"),
    Number<&Record::gfx_animationquality>("gfx_animationquality"),
    Number<&Record::gfx_wbuffering>("gfx_wbuffering"),
    Number<&Record::gfx_depthbuffer16bit>("gfx_depthbuffer16bit"),
    Number<&Record::gfx_alphasprites>("gfx_alphasprites"),
    Number<&Record::gfx_softsprites>("gfx_softsprites"),
    Number<&Record::gfx_fog>("gfx_fog"),
    Number<&Record::gfx_software>("gfx_software"),
    Number<&Record::gfx_wireframe>("gfx_wireframe"),
    Number<&Record::gfx_texdetail>("gfx_texdetail"),
    Number<&Record::gfx_colorkeying>("gfx_colorkeying"),
    Number<&Record::gfx_softwarelight>("gfx_softwarelight"),
    Number<&Record::gfx_fastscopes>("gfx_fastscopes"),
    Number<&Record::gfx_amountofdetail>("gfx_amountofdetail"),
    Number<&Record::gfx_skysprites>("gfx_skysprites"),
    Number<&Record::gfx_cloudlayers>("gfx_cloudlayers"),
    Number<&Record::gfx_bitdepth>("gfx_bitdepth"),
    Number<&Record::gfx_treelod>("gfx_treelod"),
    Number<&Record::gfx_shadowambient>("gfx_shadowambient"),
    Number<&Record::gfx_shadowtolvaren>("gfx_shadowtolvaren"),
    Number<&Record::gfx_shadowtree>("gfx_shadowtree"),
    Number<&Record::gfx_shadowquality>("gfx_shadowquality"),
    Number<&Record::gfx_reflection>("gfx_reflection"),
    Number<&Record::gfx_loddelta>("gfx_loddelta"),
    Number<&Record::gfx_minloddist>("gfx_minloddist"),
    Number<&Record::gfx_maxloddist>("gfx_maxloddist"),
    Number<&Record::gfx_treelodfactor>("gfx_treelodfactor"),
    Number<&Record::gfx_distzwritetransl>("gfx_distzwritetransl"),
    Number<&Record::gfx_neartreealpharef>("gfx_neartreealpharef"),
    Number<&Record::gfx_normalmaps>("gfx_normalmaps"),
    Number<&Record::gfx_localviewer>("gfx_localviewer"),
    Number<&Record::gfx_shadowdist>("gfx_shadowdist"),
    Number<&Record::gfx_shadowraydist>("gfx_shadowraydist"),
    Number<&Record::gfx_maxframeshadows>("gfx_maxframeshadows"),
    Number<&Record::gfx_alphamirrorperc>("gfx_alphamirrorperc"),
    Number<&Record::gfx_cloudsrefl>("gfx_cloudsrefl"),
    Number<&Record::gfx_minalphawaterrefl>("gfx_minalphawaterrefl"),
    Number<&Record::gfx_terrainbumptype>("gfx_terrainbumptype"),
    Number<&Record::gfx_terrainmirroralpha>("gfx_terrainmirroralpha"),
    Number<&Record::gfx_opaquemirroralpha>("gfx_opaquemirroralpha"),
    Number<&Record::gfx_suncorrvalue>("gfx_suncorrvalue"),
    Number<&Record::gfx_sundist>("gfx_sundist"),
    Number<&Record::gfx_minsxtdotnormal>("gfx_minsxtdotnormal"),
    Number<&Record::gfx_trytnlhal>("gfx_trytnlhal"),
    Number<&Record::gfx_fsaa>("gfx_fsaa"),
    Number<&Record::gfx_usetreenormals>("gfx_usetreenormals"),
    Number<&Record::gfx_lightstype>("gfx_lightstype"),
    Number<&Record::gfx_defspecular>("gfx_defspecular"),
    Number<&Record::gfx_defmatpower>("gfx_defmatpower"),
    Number<&Record::gfx_treebnoalphablend>("gfx_treebnoalphablend"),
    Number<&Record::gfx_waterenvmap>("gfx_waterenvmap"),
    {"gfx_sunspecular", SetSunSpecular, GetSunSpecular},
    {"gfx_driver_guid", SetDriver, GetDriver},
    {"gfx_res", SetResolution, GetResolution},
    Text<&Record::gfx_cursor>("gfx_cursor"),
    Choice<&Record::gfx_weather, kWeatherNames, SWeatherMode::Off>("gfx_weather"),
    Choice<&Record::gfx_filter, kFilterNames, STextureFilter::None>("gfx_filter"),
};
// A field without an entry in this table can't be set or read by name and is not written to the
// script.
constexpr Table<Record> kTable("-- Graphic settings", kSettings);

// The entries for ListSettings, in an order of their own: gfx_res comes right after gfx_wireframe
// here, but near the end of kSettings. The two entries in brackets are not names but spell out the
// choices for weather and filter. Nothing ties this list to kSettings, so a setting added there
// stays unlisted until it is added here too.
constexpr const char* kListed[] = {"gfx_treedensity",
                                   "gfx_treepop",
                                   "gfx_landpop",
                                   "gfx_treesmipmapped",
                                   "gfx_landmipmapped",
                                   "gfx_texturequality",
                                   "gfx_animalquality",
                                   "gfx_overlaypersistence",
                                   "gfx_spriteperspective",
                                   "gfx_viewportindex",
                                   "gfx_backgroundquality",
                                   "gfx_animationquality",
                                   "gfx_wbuffering",
                                   "gfx_depthbuffer16bit",
                                   "gfx_alphasprites",
                                   "gfx_softsprites",
                                   "gfx_fog",
                                   "gfx_software",
                                   "gfx_wireframe",
                                   "gfx_res",
                                   "gfx_weather",
                                   "gfx_driver_guid",
                                   "gfx_softwarelight",
                                   "[3D, 2D, Off]",
                                   "gfx_filter",
                                   "[None, Linear, Bilinear, Trilinear, Anisotropic]",
                                   "gfx_texdetail",
                                   "gfx_colorkeying",
                                   "gfx_fastscopes",
                                   "gfx_amountofdetail",
                                   "gfx_skysprites",
                                   "gfx_cloudlayers",
                                   "gfx_bitdepth",
                                   "gfx_cursor",
                                   "gfx_treelod",
                                   "gfx_shadowambient",
                                   "gfx_shadowtolvaren",
                                   "gfx_shadowtree",
                                   "gfx_shadowquality",
                                   "gfx_reflection",
                                   "gfx_loddelta",
                                   "gfx_minloddist",
                                   "gfx_maxloddist",
                                   "gfx_treelodfactor",
                                   "gfx_distzwritetransl",
                                   "gfx_neartreealpharef",
                                   "gfx_normalmaps",
                                   "gfx_localviewer",
                                   "gfx_shadowdist",
                                   "gfx_shadowraydist",
                                   "gfx_maxframeshadows",
                                   "gfx_alphamirrorperc",
                                   "gfx_cloudsrefl",
                                   "gfx_minalphawaterrefl",
                                   "gfx_terrainbump",
                                   "gfx_terrainbumptype",
                                   "gfx_terrainmirroralpha",
                                   "gfx_opaquemirroralpha",
                                   "gfx_suncorrvalue",
                                   "gfx_trytnlhal",
                                   "gfx_fsaa",
                                   "gfx_sundist",
                                   "gfx_minsxtdotnormal",
                                   "gfx_usetreenormals",
                                   "gfx_lightstype",
                                   "gfx_defspecular",
                                   "gfx_defmatpower",
                                   "gfx_sunspecular",
                                   "gfx_treebnoalphablend",
                                   "gfx_waterenvmap"};

// Sizes both preset tables and bounds the index in ApplyProfile. Raising it without adding a value
// to each row still compiles: the language fills the gaps with 0, which for the filter means None.
constexpr int kProfileCount = 4;

// One field and its value under each profile. The pointer to member lets ApplyProfile treat all
// such fields in one loop, but it fits int32_t fields only, which is why the filter has a table to
// itself.
struct Preset {
    int32_t Record::*field;
    int32_t byProfile[kProfileCount];
};

// Indexed by profile. Profiles 2 and 3 share Trilinear, and none picks None or Anisotropic.
constexpr STextureFilter kFilterByProfile[kProfileCount] = {STextureFilter::Linear, STextureFilter::Bilinear,
                                                            STextureFilter::Trilinear, STextureFilter::Trilinear};

// Read along a row: gfx_amountofdetail is 33 under profile 0, 66 under 1 and 2, and 100 under 3. A
// field without a row, such as gfx_res, keeps its value when a profile is applied. A row of four
// zeros, such as that of gfx_fsaa, is not idle: it switches the field off whichever profile is
// chosen.
constexpr Preset kPresets[] = {
    {&Record::gfx_texturequality, {0, 1, 2, 2}},
    {&Record::gfx_amountofdetail, {33, 66, 66, 100}},
    {&Record::gfx_landpop, {10, 15, 20, 25}},
    {&Record::gfx_treepop, {10, 15, 20, 25}},
    {&Record::gfx_treelod, {25, 50, 75, 100}},
    {&Record::gfx_treedensity, {0, 0, 1, 1}},
    {&Record::gfx_fog, {0, 1, 1, 1}},
    {&Record::gfx_texdetail, {0, 1, 1, 1}},
    {&Record::gfx_skysprites, {0, 1, 1, 1}},
    {&Record::gfx_shadowtolvaren, {0, 1, 1, 1}},
    {&Record::gfx_cloudlayers, {0, 0, 1, 1}},
    {&Record::gfx_shadowambient, {0, 0, 1, 1}},
    {&Record::gfx_cloudsrefl, {0, 0, 1, 1}},
    {&Record::gfx_lightstype, {0, 0, 1, 1}},
    {&Record::gfx_defspecular, {0, 0, 1, 1}},
    {&Record::gfx_shadowquality, {0, 0, 1, 2}},
    {&Record::gfx_reflection, {0, 0, 1, 2}},
    {&Record::gfx_terrainbumptype, {0, 0, 1, 2}},
    {&Record::gfx_shadowtree, {0, 0, 0, 0}},
    {&Record::gfx_fsaa, {0, 0, 0, 0}},
    {&Record::gfx_usetreenormals, {0, 0, 0, 0}},
    {&Record::gfx_waterenvmap, {0, 0, 0, 0}},
};

// The archive is read in an older numbering, in which 0 was no weather.
SWeatherMode WeatherFromArchive(SWeatherMode stored)
{
    // Until this has run, the value is a bare number in the old order and the names of
    // SWeatherMode do not fit it, hence the cast.
    switch (static_cast<int32_t>(stored)) {
    // The old 0 would otherwise be taken for ThreeD, which is 0 in the enum.
    case 0: return SWeatherMode::Off;
    case 1: return SWeatherMode::TwoD;
    // Takes in the old 2 as well as numbers outside the old range. The mapping must run just once
    // per load: an old 2 becomes ThreeD, and a second pass would turn that into Off.
    default: return SWeatherMode::ThreeD;
    }
}

} // namespace

// CConfigData::SetSetting asks here once the system record has refused. A false answer sends the
// name on to the sound record.
bool CGraphicsData::SetSetting(std::string_view name, std::string_view value)
{
    return kTable.Set(*this, name, value);
}

bool CGraphicsData::GetSetting(std::string_view name, SString& value) const
{
    return kTable.Get(*this, name, value);
}

// Adds to `names` without clearing it, so CConfigData can gather all sections in one array. The
// answer is true in every case.
bool CGraphicsData::ListSettings(SStringArray& names) const
{
    kTable.List(kListed, names);
    return true;
}

// The script follows the order of kSettings, which puts gfx_software ahead of gfx_res when it is
// run again.
void CGraphicsData::WriteCommands(platform::File& file) const
{
    kTable.Write(*this, file);
}

void CGraphicsData::ApplyProfile(int profile)
{
    // Comes before both look-ups, which index by it: -1 gives profile 0 and 7 gives profile 3.
    // Only this local copy changes; cfg_sysprofile in CConfigData keeps the number it was given.
    profile = std::clamp(profile, 0, kProfileCount - 1);
    gfx_filter = kFilterByProfile[profile];
    for (const Preset& preset : kPresets)
        this->*preset.field = preset.byProfile[profile];
}

// The same calls store and load, so their order is the archive's format. Adding, dropping or
// swapping a field here makes existing archives load into the wrong fields. The order matches
// neither the declarations nor kSettings. Some named settings, among them gfx_texdetail,
// gfx_cursor and gfx_sunspecular, are not transferred, so loading leaves them as they were.
void CGraphicsData::Serialize(SArchive& archive)
{
    // Fills a place in the archive that has no field: 1 when storing, and dropped after loading.
    // Without it, gfx_weather and all that follows would be read from the wrong place.
    int32_t unused = 1;
    archive.Transfer(gfx_treedensity, gfx_treepop, gfx_landpop, m_iFirstSpare, gfx_treesmipmapped, gfx_landmipmapped);
    archive.Transfer(gfx_texturequality, m_iSecondSpare, unused, gfx_weather, gfx_animalquality);
    // Loading writes these fields directly instead of through SetDriver, so the flag comes from
    // the archive and is not worked out from the bytes.
    archive.Transfer(gfx_software, m_iDefaultDriver, gfx_driver_guid, gfx_overlaypersistence);
    archive.Transfer(gfx_filter, gfx_spriteperspective, m_iProfileValue, gfx_viewportindex);
    archive.Transfer(gfx_backgroundquality, gfx_animationquality, gfx_wbuffering, gfx_depthbuffer16bit, gfx_bitdepth);
    // gfx_res is taken as stored; the fixed software size applies only when it is set by name.
    archive.Transfer(gfx_alphasprites, gfx_softsprites, gfx_fog, gfx_wireframe, gfx_res, gfx_amountofdetail);
    archive.Transfer(gfx_skysprites, gfx_cloudlayers, gfx_treelod, gfx_shadowambient, gfx_shadowtolvaren);
    archive.Transfer(gfx_shadowtree, gfx_shadowquality, gfx_reflection, gfx_loddelta, gfx_minloddist, gfx_maxloddist);
    archive.Transfer(gfx_treelodfactor, gfx_distzwritetransl, gfx_neartreealpharef, gfx_normalmaps, gfx_localviewer,
                     gfx_shadowdist, gfx_shadowraydist, gfx_maxframeshadows, gfx_alphamirrorperc, gfx_cloudsrefl,
                     gfx_minalphawaterrefl, gfx_terrainbumptype, gfx_terrainmirroralpha, gfx_opaquemirroralpha,
                     gfx_suncorrvalue, gfx_sundist, gfx_minsxtdotnormal, gfx_trytnlhal, gfx_fsaa, gfx_usetreenormals,
                     gfx_lightstype, gfx_defspecular, gfx_defmatpower, gfx_treebnoalphablend, gfx_waterenvmap);

    // Has to wait until the transfer has put the stored number into the field.
    if (archive.IsLoading())
        gfx_weather = WeatherFromArchive(gfx_weather);
    // Whatever the archive held, loading ends with 0, the value that each preset gives too. The
    // line stands outside the test above, so storing also clears the field in memory, after its
    // value has been written.
    gfx_shadowtree = 0;
}
