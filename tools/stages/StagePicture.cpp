/*
 * Draws a stage, its recorded route and a scale of coordinates into one square PNG. The route is
 * played through first, in a rehearsal that is over before the one to be drawn begins. The line
 * and the numbers are then added to the second rehearsal's scene as overlay objects, and the main
 * camera is fitted to the floors and rendered to a texture.
 */
#include "tools/stages/StagePicture.h"

#include <fstream>

#include "game/play/stage/pieces/StageGround.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Palette.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/TextRenderer.h"
#include "tools/stages/Rehearsal.h"

using Engine::SceneObject;
using Engine::Vec2;

namespace {

/// Empty while the stage has no route.
std::vector<Engine::Vec3> TraceRoute(int stageId) {
    std::vector<Engine::Vec3> trace;
    try {
        // One point for each tenth of a second, so 1200 points stop the trace after about two
        // minutes of play.
        for (Rehearsal rehearsal(stageId, 1, Route::OfStage(stageId)); rehearsal.RunFor(0.1) && trace.size() < 1200;)
            trace.emplace_back(rehearsal.head(), 0);
    } catch (const Engine::AssetError&) {
    }
    return trace;
}

template <class T>
T& AddOverlay(Vec2 place = {}) {
    T& renderer = SceneObject::Create("overlay").AddComponent<T>();
    renderer.object().SetLocalPosition2D(place);
    renderer.sortingLayer = Engine::Renderer::SortingLayerOf("Overlay");
    return renderer;
}

void Write(int number, Vec2 place, float size) {
    auto& label = AddOverlay<Engine::TextRenderer>(place);
    label.text = std::to_string(number);
    label.size = size;
}

} // namespace

void StagePicture::Save(int stageId, int pixels, const std::filesystem::path& file) {
    const std::vector<Engine::Vec3> trace = TraceRoute(stageId);
    Rehearsal rehearsal(stageId, 1);
    rehearsal.RunFor(1);
    const Engine::Rect extent = Engine::Ref(rehearsal.stage().GetComponent<StageGround>())->Extent();
    // With a longer side of 20 units this gives 12.5, which leaves 2.5 beyond the floors' edge for
    // the numbers.
    const float reach = std::max(extent.width, extent.height) * 0.55f + 1.5f;

    auto& line = AddOverlay<Engine::LineRenderer>();
    line.points = trace;
    line.width = reach / 250;
    line.color = Engine::Palette::Get("cream:0.6");
    const Vec2 corner = extent.center() - reach * 0.96f;
    // The marks are world coordinates and cover the same range for any stage; those outside the
    // camera's view don't show.
    for (int mark = -200; mark <= 200; mark += 10) {
        Write(mark, {mark, corner.y}, reach / 18);
        Write(mark, {corner.x, mark}, reach / 18);
    }
    Write(stageId, extent.center() + reach * 0.88f, reach / 7);

    Engine::Camera& camera = *Engine::Camera::main();
    camera.object().SetLocalPosition2D(extent.center());
    camera.orthographicSize = reach;
    const Engine::TexturePtr picture = Engine::Texture::Create(Engine::Vec2i(pixels));
    camera.RenderTo(picture);
    if (!(std::ofstream(file, std::ios::binary) << picture->EncodePng()))
        throw std::runtime_error("cannot write " + file.string());
}
