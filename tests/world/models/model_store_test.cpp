#include "sample/authoring/world_catalog.h"
#include "tests/support/test_world.h"
#include "world/renderer/renderer_parts.h"

#include <gmock/gmock.h>

using namespace authoring;
using testing::EndsWith;

namespace {

class ModelStore : public testing::Test, protected TestWorld {
protected:
    std::string Write(std::string_view fileName)
    {
        return WriteTexture(fileName, Picture(16, 16, Rgba{10, 20, 30, 200}));
    }

    std::string NameOf(int texture)
    {
        char name[260] = {};
        renderer->GetTextureName(static_cast<int16_t>(texture), name, sizeof name);
        return name;
    }
};

} // namespace

TEST_F(ModelStore, InstancesShareTheirModelUntilTheSessionEnds)
{
    ASSERT_TRUE(StartModelView());
    const auto first = renderer->LoadQFMModel("Test", "Crate");
    const auto second = renderer->LoadModelByKey("Test", "Crate", "qfm");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetModel(), second->GetModel());
    EXPECT_FALSE(renderer->LoadModelByKey("Test", "Crate", "other"));
    EXPECT_FALSE(renderer->LoadQFMModel("Test", "Barrel"));

    renderer->EndRunningSession();
    EXPECT_FALSE(first->HasModel());
    EXPECT_EQ(renderer->GetTexture(0), nullptr);
}

TEST_F(ModelStore, AModelsTexturesLieBesideItOrInTheCatalog)
{
    const std::pair<std::string_view, std::string> skins[] = {
        {"file;Hide.stx", Write("Deer\\Hide.stx")},
        {"SeasonalModels-Coat--24-0", Write("Deer\\Coat.stx")},
        {kGrass, "Grass.stx"},
    };
    ASSERT_TRUE(StartModelView());
    ModelBuilder deer;
    for (const auto& skin : skins)
        deer.AddGroup("part", kSolidGroup, Box({}, {1, 1, 1}), skin.first);

    const auto instance = renderer->LoadModel(WriteModel("Deer\\Deer.qfm", deer));
    ASSERT_TRUE(instance);
    for (int group = 0; group < 3; ++group)
        EXPECT_THAT(NameOf(instance->GetGroupStates()[group].texture), EndsWith(skins[group].second));
}
