// Measures the screen on show from the same drawing list the renderer draws, so what is measured
// is what the player sees.
#include "render/scene_measure.h"

#include "platform/application.h"
#include "platform/widgets.h"
#include "render/scene_renderer.h"

#include <algorithm>

namespace render {

namespace {

// Builds two separate lists for one frame, texts and pressable controls. Texts come from
// CollectScene's commands, so their boxes and styles are the ones drawn, and the canvas then fits
// each text that is in view. Controls come from a recursive walk of the object tree instead, since
// a control may draw nothing itself; the walk starts from the same roots as the renderer's.
std::string PathOf(const platform::GameObject& object) {
    const platform::GameObject* parent = object.Parent();
    return parent != nullptr ? parent->name + "/" + object.name : object.name;
}

// Touching an edge counts as outside: at width 1080 a box starting at x 1080 is off the screen,
// one at 1079 is on it. Empty boxes are off it too.
bool OnScreen(const Rect& rect, float width, float height) {
    return rect.w > 0 && rect.h > 0 && rect.Right() > 0 && rect.Bottom() > 0 && rect.x < width && rect.y < height;
}

bool Presses(const platform::GameObject& object) {
    return object.GetComponent<platform::Button>() != nullptr || object.GetComponent<platform::Toggle>() != nullptr ||
           object.GetComponent<platform::PointerHandlers>() != nullptr;
}

void CollectTargets(const platform::Application& app, const platform::GameObject& object, float width, float height,
                    std::vector<MeasuredTarget>& targets) {
    // Skips the whole branch, by the same test as the renderer's walk.
    if (!object.activeSelf() || object.IsDestroyPending()) {
        return;
    }
    if (Presses(object)) {
        const platform::Application::ScreenRect box = app.ScreenRectOf(object);
        const Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
        if (OnScreen(rect, width, height)) {
            targets.push_back({object.name, object.Space() == platform::RenderSpace::World, rect});
        }
    }
    // Children are visited even when their parent is off the screen or is no control: each is
    // judged by its own box.
    for (const auto& child : object.Children()) {
        CollectTargets(app, *child, width, height, targets);
    }
}

} // namespace

SceneMeasure MeasureScene(Canvas& canvas, platform::Application& app) {
    SceneMeasure measure;
    const auto width = static_cast<float>(app.ScreenWidth());
    const auto height = static_cast<float>(app.ScreenHeight());
    for (const DrawCommand& command : CollectScene(app)) {
        if (!command.isText) {
            continue;
        }
        const Rect shown = command.clipped ? command.clip : Rect{0, 0, width, height};
        if (!OnScreen(command.rect, width, height) || command.rect.Right() <= shown.x ||
            command.rect.x >= shown.Right() || command.rect.Bottom() <= shown.y || command.rect.y >= shown.Bottom()) {
            continue;
        }
        // CollectScene sets isText only on commands whose source is a Text, which is what makes
        // this cast from a void pointer valid.
        const auto* text = static_cast<const platform::Text*>(command.source);
        const platform::GameObject& object = text->gameObject();
        MeasuredText& measured = measure.texts.emplace_back();
        measured.object = PathOf(object);
        measured.text = command.name;
        measured.rect = command.rect;
        measured.fit = canvas.FitText(command.rect, command.name, command.style);
        measured.inWorld = object.Space() == platform::RenderSpace::World;
        // A text on a root object keeps a parentSide of 0 and an empty parent name.
        if (const platform::GameObject* parent = object.Parent()) {
            const platform::Application::ScreenRect box = app.ScreenRectOf(*parent);
            measured.parentSide = std::min(box.right - box.left, box.bottom - box.top);
            measured.parent = parent->name;
        }
    }
    for (const platform::GameObject* root : app.RootsInDrawOrder()) {
        CollectTargets(app, *root, width, height, measure.targets);
    }
    return measure;
}

} // namespace render
