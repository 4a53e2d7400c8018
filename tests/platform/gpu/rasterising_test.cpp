// Where triangles land, and which of their pixels reach the target and how.
#include "tests/platform/gpu/device_fixture.h"

#include <vector>

namespace platform {
namespace {

using Rasterising = DeviceFixture;
using enum RenderState;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

// Whether each comparison, from Never to Always, holds for a smaller, an equal and a greater value.
constexpr bool kHolds[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};

TEST_F(Rasterising, PixelCentresLieOnWholeCoordinatesWithYDown)
{
    // From 2.25 to 5.25 across and from 1 to 3 down, in pixels: the top edge is inside, the bottom one not.
    Quad quad = FullQuad(kRed);
    for (TestVertex& vertex : quad) {
        // Eight pixels make one unit, so 2.25 becomes 2.25 / 8 - 1 = -0.71875. For y the sign is
        // turned, as clip space points up and the rows run down.
        vertex.position.x = (vertex.position.x < 0 ? 2.25f : 5.25f) / 8 - 1;
        vertex.position.y = 1 - (vertex.position.y > 0 ? 1.0f : 3.0f) / 8;
    }
    Draw(quad);
    for (int y = 0; y < kSide; ++y) {
        // Columns 3, 4 and 5 have their centres between 2.25 and 5.25. Rows 1 and 3 lie exactly on
        // an edge, and only the top one counts. Rect leaves out its right and bottom in the same
        // way.
        for (int x = 0; x < kSide; ++x)
            ASSERT_EQ(At(x, y), (Rect{3, 1, 6, 3}.Contains(Point{x, y}) ? kRed : 0)) << x << ", " << y;
    }
}

TEST_F(Rasterising, DepthIsClippedFromZeroToW)
{
    // With w at 1 these depths lie just outside and just inside both ends of the range, so a range
    // from -1 to 1 would fail at the first line.
    EXPECT_EQ(Drawn(FullQuad(kRed, -0.01f)), 0u);
    EXPECT_EQ(Drawn(FullQuad(kRed, 0.01f)), kRed);
    EXPECT_EQ(Drawn(FullQuad(kRed, 0.99f)), kRed);
    EXPECT_EQ(Drawn(FullQuad(kRed, 1.01f)), 0u);
}

TEST_F(Rasterising, DrawsAndClearsStayInTheViewport)
{
    const Rect viewport{2, 1, 10, 5};
    ASSERT_TRUE(device->SetViewport(viewport));
    // A viewport that is larger than the target or empty is refused, and the one set before stays
    // in force, as the loop below shows.
    EXPECT_FALSE(device->SetViewport({0, 0, kSide + 1, kSide}));
    EXPECT_FALSE(device->SetViewport({3, 3, 3, 8}));

    for (const bool byClearing : {false, true}) {
        // Filling the surface itself goes past the viewport, so the pixels around it hold a known
        // colour before each pass.
        target.Fill(kGreen);
        byClearing ? device->Clear({.color = kRed}) : Draw(FullQuad(kRed));
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                ASSERT_EQ(At(x, y), viewport.Contains(Point{x, y}) ? kRed : kGreen) << x << ", " << y;
        }
    }
}

TEST_F(Rasterising, DrawsAndClearsStayInTheScissorToo)
{
    ASSERT_TRUE(device->SetViewport({2, 1, 10, 5}));
    const struct {
        // An empty rectangle lets nothing through, while no rectangle at all leaves just the
        // viewport. The first case is the overlap of both: left and top are the larger values, 4
        // and 1, right and bottom the smaller, 10 and 3.
        std::optional<Rect> scissor;
        Rect touched;
    } cases[] = {{Rect{4, 0, 16, 3}, {4, 1, 10, 3}}, {Rect{}, {}}, {Rect{11, 0, 16, 16}, {}}, {{}, {2, 1, 10, 5}}};
    for (const auto& c : cases) {
        device->SetScissor(c.scissor);
        for (const bool byClearing : {false, true}) {
            target.Fill(kGreen);
            // Reset in each pass, so that the count below belongs to this one draw or clear.
            ResetGpuCounters();
            byClearing ? device->Clear({.color = kRed}) : Draw(FullQuad(kRed));
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x)
                    ASSERT_EQ(At(x, y), c.touched.Contains(Point{x, y}) ? kRed : kGreen) << x << ", " << y;
            }
            // A clear does not count as a draw, whatever it touches.
            EXPECT_EQ(GetGpuCounters().draws, byClearing || c.touched.IsEmpty() ? 0u : 1u)
                << "a draw with nothing to touch is not sent";
        }
    }
    device->SetScissor(Rect{0, 0, 1, 1});
    // Setting a render target drops the scissor, even when it is the same target as before.
    device->SetRenderTarget(target);
    EXPECT_FALSE(device->Scissor());
}

// Whatever a draw touches lies inside the area that the device foretells, and that area is at most a few
// pixels larger all round.
TEST_F(Rasterising, TheDrawnAreaHoldsWhatADrawTouches)
{
    // Depth runs from 0 to w = z, from z = 0.1 on.
    device->SetTransform(Transform::Projection, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, -0.1f, 0});
    const auto triangle = [](Float3 a, Float3 b, Float3 c) {
        return std::array<TestVertex, 3>{{{a, {}, kRed}, {b, {}, kRed}, {c, {}, kRed}}};
    };
    const struct {
        const char* name;
        std::array<TestVertex, 3> corners;
    } cases[] = {
        {"small", triangle({-0.2f, 0, 1}, {0.2f, 0, 1}, {0, 0.3f, 1})},
        {"partly outside", triangle({0.5f, -2, 1}, {3, 0, 1}, {0.5f, 0.5f, 1})},
        // One corner lies behind the viewer: its own projection lies below the middle, the drawn part above.
        {"through the near plane", triangle({0, 0, 2}, {0.2f, 0, 2}, {0, 0.1f, -1})},
        {"behind", triangle({-1, -1, -1}, {1, -1, -1}, {0, 1, -1})},
        {"beside", triangle({3, 0, 1}, {4, 0, 1}, {3, 1, 1})},
    };
    for (const auto& c : cases) {
        // Asked before the draw, with the same corners and the same state.
        const Rect area = device->DrawnArea(Primitive::TriangleList, c.corners);
        // Both colour and depth start afresh, so a triangle from an earlier case neither shows nor
        // hides this one.
        device->Clear({.color = 0, .depth = 1.0f});
        EXPECT_TRUE(device->DrawPrimitive(Primitive::TriangleList, c.corners));
        // Starts empty and grows by one pixel at a time to the bounds of all red ones.
        Rect touched;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (At(x, y) == kRed)
                    touched = touched.Union(Rect::At({x, y}, {1, 1}));
            }
        }
        EXPECT_TRUE(area.Contains(touched)) << c.name;
        // The foretold area may reach at most three pixels beyond the touched bounds on any side.
        EXPECT_TRUE(touched.Inflated(3, 3).Contains(area)) << c.name;
        // Where nothing is drawn, as behind the viewer or beside the target, the area has to be
        // empty and not just small.
        EXPECT_EQ(area.IsEmpty(), touched.IsEmpty()) << c.name;
    }

    // There are three corners, so index 3 points past them; the answer is an empty area and no
    // read beyond the array.
    const std::array<uint16_t, 3> outside = {0, 1, 3};
    EXPECT_TRUE(device->DrawnArea(Primitive::TriangleList, cases[0].corners, outside).IsEmpty());
    device->SetScissor(Rect{0, 0, 14, 16});
    // This triangle runs off the right of the target, so without the scissor its area would not
    // stop at 14.
    EXPECT_EQ(device->DrawnArea(Primitive::TriangleList, cases[1].corners).right, 14) << "inside the scissor";
}

TEST_F(Rasterising, CullsByTheWindingOnTheScreen)
{
    Set(RenderState::CullMode, CullMode::Clockwise);
    // The quad's corners run clockwise as seen on the screen, so this mode removes both of its
    // triangles and the opposite one keeps them.
    EXPECT_EQ(Drawn(FullQuad(kRed)), 0u);
    Set(RenderState::CullMode, CullMode::CounterClockwise);
    EXPECT_EQ(Drawn(FullQuad(kRed)), kRed);
}

TEST_F(Rasterising, WireFrameDrawsOnlyEdgesAndFlatShadingTheFirstColour)
{
    Set(RenderState::FillMode, FillMode::Wireframe);
    EXPECT_EQ(Drawn(FullQuad(kRed)), kRed); // on the diagonal
    // The shared edge runs from the top right to the bottom left, so this point on the other
    // diagonal lies inside a triangle and off its edges.
    EXPECT_EQ(At(4, 4), 0u);

    Set(RenderState::FillMode, FillMode::Solid);
    Set(RenderState::ShadeMode, ShadeMode::Flat);
    Quad quad = FullQuad(kGreen);
    // Only the first triangle begins with this corner. The pixel checked below is in that upper
    // left triangle, away from the shared edge and from the red corner, where smooth shading would
    // give a mixture.
    quad[0].color = kRed;
    Drawn(quad);
    EXPECT_EQ(At(6, 6), kRed);
}

TEST_F(Rasterising, EveryComparisonWorksForDepthAlphaAndStencil)
{
    // The functions are numbered from 1, so row function - 1 of the table belongs to each. The
    // steps are its columns: smaller, equal, greater.
    for (int function = 1; function <= 8; ++function) {
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(testing::Message() << "function " << function << ", step " << step);
            const uint32_t expected = kHolds[function - 1][step] ? kRed : 0;

            Set(DepthFunction, Compare::Always);
            // Lays down a depth of 0.5 whatever was there. The next quad comes at 0.25, 0.5 or
            // 0.75 and is drawn over it without a clear between.
            Drawn(FullQuad(0, 0.5f));
            Set(DepthFunction, function);
            Draw(FullQuad(kRed, 0.25f * static_cast<float>(step + 1)));
            EXPECT_EQ(Centre(), expected) << "depth";
            // Back to Always, so that the alpha and stencil checks are not decided by depth.
            Set(DepthFunction, Compare::Always);

            Set(AlphaTestEnable, true);
            Set(AlphaFunction, function);
            Set(AlphaReference, 100);
            Set(0, StageState::AlphaArgument1, TextureArgument::Diffuse);
            // The alpha is 99, 100 or 101 against the reference of 100. The shift binds tighter
            // than the or, so it lands in the top byte.
            EXPECT_EQ(Drawn(FullQuad(kRed | (99 + step) << 24)), expected) << "alpha";
            Set(AlphaTestEnable, false);

            device->Clear({.stencil = 0x35});
            Set(StencilEnable, true);
            Set(StencilFunction, function);
            Set(StencilMask, 0x0F);
            // Masked with 0x0F, the stored 0x35 counts as 5, and the reference is 4, 5 or 6. It is
            // the reference that stands on the left of the comparison: Less holds when it is
            // smaller than the stored value.
            Set(StencilReference, 4 + step);
            EXPECT_EQ(Drawn(FullQuad(kRed)), expected) << "stencil";
            Set(StencilEnable, false);
        }
    }
}

TEST_F(Rasterising, DepthWritesCanBeOffAndBiasBringsNearer)
{
    Set(DepthFunction, Compare::Less);
    Set(DepthWriteEnable, false);
    Drawn(FullQuad(kRed, 0.2f));
    Set(DepthWriteEnable, true);
    // Passes only because the red quad at 0.2 left no depth behind. This one does write its depth,
    // so the red quad at the same 0.5 fails Less.
    Draw(FullQuad(kGreen, 0.5f));
    Draw(FullQuad(kRed, 0.5f));
    EXPECT_EQ(Centre(), kGreen);

    Set(DepthBias, 1);
    // The same quad that was just refused now counts as nearer and wins.
    Draw(FullQuad(kRed, 0.5f));
    EXPECT_EQ(Centre(), kRed);
}

TEST_F(Rasterising, ClearsIgnoreTheWriteMasks)
{
    Drawn(FullQuad(kGreen, 0.2f));
    Set(DepthWriteEnable, false);
    Set(StencilEnable, true);
    Set(StencilWriteMask, 0);
    Set(StencilFunction, Compare::Equal);
    Set(StencilReference, 7);
    // Draws once with the masks in force, so that the clear comes after they have been used.
    Draw(FullQuad(kGreen));

    device->Clear({.depth = 1.0f, .stencil = 7});
    // Shows only if the clear reached both buffers: 0.9 would lie behind the old depth of 0.2, and
    // the stencil test wants exactly 7.
    Draw(FullQuad(kRed, 0.9f));
    EXPECT_EQ(Centre(), kRed);
}

TEST_F(Rasterising, StencilOperationsActWhereTheyShould)
{
    using enum StencilOperation;
    const struct {
        // The operation's state also says which outcome the draw has to bring about: stencil
        // passed, stencil failed, or depth failed after the stencil passed.
        RenderState when;
        StencilOperation operation;
        uint8_t before, after;
        // With 0x0F, replacing 0x55 by 0x29 changes the low four bits alone and gives 0x59.
        uint8_t writeMask = 0xFF;
    } cases[] = {
        {StencilPass, Keep, 5, 5},
        {StencilPass, Zero, 5, 0},
        {StencilPass, Replace, 5, 0x29},
        {StencilPass, Replace, 0x55, 0x59, 0x0F},
        {StencilPass, IncrementSaturate, 255, 255},
        {StencilPass, Increment, 255, 0},
        {StencilPass, DecrementSaturate, 0, 0},
        {StencilPass, Decrement, 0, 255},
        {StencilPass, Invert, 5, 250},
        {StencilFail, IncrementSaturate, 5, 6},
        {StencilDepthFail, DecrementSaturate, 5, 4},
    };
    Set(StencilEnable, true);
    for (const auto& c : cases) {
        // The write mask of the case before is still set here; a clear ignores it, so the whole
        // starting value is stored.
        device->Clear({.stencil = c.before});
        Set(c.when, c.operation);
        Set(StencilReference, 0x29);
        Set(StencilWriteMask, c.writeMask);
        // Never makes the stencil test fail, so its fail operation runs. For the other two
        // outcomes the stencil has to pass, and the depth function below then decides between
        // them.
        Set(StencilFunction, c.when == StencilFail ? Compare::Never : Compare::Always);
        Set(DepthFunction, c.when == StencilDepthFail ? Compare::Never : Compare::Always);
        Drawn(FullQuad(0));

        // The second draw only reads the stencil: it keeps the value and turns red where that
        // equals the expected one. Left in place, the operation could act a second time.
        Set(c.when, Keep);
        Set(StencilReference, c.after);
        Set(StencilFunction, Compare::Equal);
        Set(DepthFunction, Compare::Always);
        EXPECT_EQ(Drawn(FullQuad(kRed)), kRed) << "case " << &c - cases;
    }
}

TEST_F(Rasterising, BlendsByEveryFactor)
{
    // The source is (0.8, 0.4, 0.2) with alpha 0.6; the target is (0.2, 0.6, 1.0) and has no alpha.
    using enum Blend;
    const struct {
        // Each channel is source * its factor + target * its factor. For SourceAlpha with
        // InvSourceAlpha, red is 0.8 * 0.6 + 0.2 * 0.4 = 0.56, or 0x8F. A target without alpha
        // counts as 1, so SourceAlphaSaturate comes to zero. The two Both factors set the target's
        // factor as well, which is why Zero beside them has no effect.
        Blend source, destination;
        uint32_t expected;
    } cases[] = {
        {Zero, One, 0x3399FF},
        {One, One, 0xFFFFFF},
        {SourceColor, Zero, 0xA3290A},
        {InvSourceColor, Zero, 0x293D29},
        {SourceAlpha, Zero, 0x7A3D1F},
        {InvSourceAlpha, Zero, 0x522914},
        {DestAlpha, Zero, 0xCC6633},
        {InvDestAlpha, Zero, 0x000000},
        {DestColor, Zero, 0x293D33},
        {InvDestColor, Zero, 0xA32900},
        {SourceAlphaSaturate, One, 0x3399FF},
        {Zero, SourceColor, 0x293D33},
        {SourceAlpha, InvSourceAlpha, 0x8F7A85},
        {BothSourceAlpha, Zero, 0x8F7A85},
        {BothInvSourceAlpha, Zero, 0x7085AD},
    };
    Set(AlphaBlendEnable, true);
    // Takes alpha from the vertex colour, whose 0x99 is the 0.6 used above.
    Set(0, StageState::AlphaArgument1, TextureArgument::Diffuse);
    for (const auto& c : cases) {
        Set(SourceBlend, c.source);
        Set(DestinationBlend, c.destination);
        EXPECT_TRUE(IsColor(Drawn(FullQuad(0x99CC6633), 0x3399FF), c.expected)) << "case " << &c - cases;
    }
}

TEST_F(Rasterising, TheClipPlaneIsInWorldSpace)
{
    // The world transform turns the quad upside down, and the view turns it back.
    constexpr Matrix4 kUpsideDown = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    device->SetTransform(Transform::World, kUpsideDown);
    device->SetTransform(Transform::View, kUpsideDown);
    // Keeps what has -y - 0.45 >= 0, so a world y of -0.45 or less. The quad is upside down there,
    // so this is the upper part of the screen; a plane taken in view space would keep the lower
    // part.
    device->SetClipPlane(0, -1, 0, -0.45f);
    Set(ClipPlaneEnable, true);
    Drawn(FullQuad(kRed));
    // Row 4 lies at 1 - 4/8 = 0.5 and row 5 at 0.375, on either side of the 0.45.
    EXPECT_EQ(At(8, 4), kRed);
    EXPECT_EQ(At(8, 5), 0u);

    Set(ClipPlaneEnable, false);
    EXPECT_EQ(Drawn(FullQuad(kRed)), kRed);
}

TEST_F(Rasterising, IndexedDrawsAreCheckedAndOutlastTheStreamBuffer)
{
    // Only the last four vertices are used, so the indices are close to the largest that 16 bits
    // allow and the whole array has to be reached.
    std::vector<TestVertex> vertices(60000);
    const uint16_t list[] = {59996, 59997, 59998, 59997, 59999, 59998};
    for (uint32_t color = 1; color <= 3; ++color) {
        // A new colour each round, so data left from an earlier round would be noticed.
        std::ranges::copy(FullQuad(color), vertices.end() - 4);
        EXPECT_TRUE(device->DrawIndexedPrimitive(Primitive::TriangleList, vertices, list));
        EXPECT_EQ(At(1, 1), color);
        // The two pixels lie in different triangles, so all six indices matter.
        EXPECT_EQ(At(14, 14), color);
        const uint16_t strip[] = {0, 1, 2, 3};
        // A short draw between the long ones: its indices count from its own first vertex,
        // wherever that lands in the buffer.
        EXPECT_TRUE(device->DrawIndexedPrimitive(Primitive::TriangleStrip, FullQuad(kRed), strip));
        EXPECT_EQ(At(14, 14), kRed);
    }
    vertices.pop_back();
    // One vertex fewer makes 59999 the first index out of range, and the whole draw is refused.
    EXPECT_FALSE(device->DrawIndexedPrimitive(Primitive::TriangleList, vertices, list));
}

TEST_F(Rasterising, AnIndexPastTheVerticesIsFoundWhereverItStands)
{
    // Long enough for the scan's blocks and its remainder.
    std::vector<uint16_t> list(51);
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = static_cast<uint16_t>(i % 4);
    const auto vertices = FullQuad(kRed);
    EXPECT_TRUE(device->DrawIndexedPrimitive(Primitive::TriangleList, vertices, list));
    for (size_t at = 0; at < list.size(); ++at) {
        std::vector<uint16_t> wrong = list;
        // Alternates between the first index past the four vertices and the largest there is, one
        // wrong entry at a time.
        wrong[at] = at % 2 ? 4 : 0xFFFF;
        EXPECT_FALSE(device->DrawIndexedPrimitive(Primitive::TriangleList, vertices, wrong)) << at;
    }
}

TEST_F(Rasterising, DiscardedDrawsAreCountedButLeaveNoMark)
{
    SetDiscardDraws(true);
    Draw(FullQuad(kRed));
    // Switched off again before the checks, so that the setting covers this one draw and nothing
    // later.
    SetDiscardDraws(false);
    EXPECT_EQ(Centre(), 0u);
    EXPECT_EQ(GetGpuCounters().draws, 1u);
    // The quad's two triangles are counted although no pixel was written.
    EXPECT_EQ(GetGpuCounters().triangles, 2u);
}

} // namespace
} // namespace platform
