// Walks the scene graph in drawing order and draws each shown image and text label.
#include "render/scene_renderer.h"

#include "platform/application.h"
#include "platform/widgets.h"
#include "render/pictures.h"
#include "screens/theme.h"

#include <algorithm>

namespace render {

namespace {

struct Frame {
    Canvas& canvas;
    platform::Application& app;
    float screenWidth;
    float screenHeight;
    // Text sizes are in reference pixels; world text has 100 of them to a world unit.
    float overlayTextScale;
    float worldTextScale;
};

HorizontalAlign AlignOf(platform::TextAlignment alignment) {
    switch (alignment) {
    case platform::TextAlignment::Left:
        return HorizontalAlign::Left;
    case platform::TextAlignment::Right:
        return HorizontalAlign::Right;
    case platform::TextAlignment::Center:
        break;
    }
    return HorizontalAlign::Center;
}

void DrawObject(const Frame& frame, const platform::GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyPending()) {
        return;
    }
    const platform::Application::ScreenRect box = frame.app.ScreenRectOf(object);
    const Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
    const bool onScreen =
        rect.Right() > 0 && rect.Bottom() > 0 && rect.x < frame.screenWidth && rect.y < frame.screenHeight;
    if (onScreen && !object.Components().empty()) {
        const auto* button = object.GetComponent<platform::Button>();
        const Look look = button != nullptr && button->pressed() ? Look::Pressed : Look::Normal;
        for (const auto& component : object.Components()) {
            if (const auto* image = dynamic_cast<const platform::Image*>(component.get())) {
                if (image->enabled()) {
                    const float radius = std::max(0.0f, image->cornerRadius) * std::min(rect.w, rect.h);
                    DrawPicture(frame.canvas, image->sprite(), rect, image->color(), radius, look);
                }
            } else if (const auto* text = dynamic_cast<const platform::Text*>(component.get())) {
                if (text->enabled() && !text->text().empty()) {
                    const float scale = object.Space() == platform::RenderSpace::Overlay
                                            ? frame.overlayTextScale
                                            : frame.worldTextScale;
                    TextStyle style;
                    style.pixelSize = static_cast<float>(text->fontSize()) * scale * object.WorldScale().y;
                    style.color = text->color();
                    style.align = AlignOf(text->alignment);
                    style.weight = text->bold ? Weight::Bold : Weight::Regular;
                    frame.canvas.DrawText(rect, text->text(), style);
                }
            }
        }
    }
    for (const auto& child : object.Children()) {
        DrawObject(frame, *child);
    }
}

} // namespace

void DrawScene(Canvas& canvas, platform::Application& app) {
    const float unitsPerPixel = app.MainCamera().UnitsPerPixel();
    const Frame frame{canvas,
                      app,
                      static_cast<float>(app.ScreenWidth()),
                      static_cast<float>(app.ScreenHeight()),
                      app.OverlayScale(),
                      unitsPerPixel > 0 ? 1.0f / unitsPerPixel / 100.0f : 0.0f};
    canvas.Clear(screens::theme::BACKGROUND);
    for (const platform::GameObject* root : app.RootsInDrawOrder()) {
        DrawObject(frame, *root);
    }
}

} // namespace render
