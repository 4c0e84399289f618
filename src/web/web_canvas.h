// The browser's back end of the drawing interface: the page's canvas 2D context, with text
// measured and drawn by the browser in the page's sans-serif font.
#pragma once

#include "render/canvas.h"

#include <optional>

namespace web {

class WebCanvas final : public render::Canvas {
public:
    WebCanvas();
    // Draws on the page's game canvas, whose backing store is `width` × `height` pixels.
    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Clear(const render::Color& color) override;
    void SetClip(const render::Rect* rect) override;
    void FillRect(const render::Rect& rect, const render::Color& color) override;
    void FillRoundedRect(const render::Rect& rect, float radius, const render::Color& color) override;
    void FillTriangle(render::Vec2 a, render::Vec2 b, render::Vec2 c, const render::Color& color) override;
    void FillConvex(const std::vector<render::Vec2>& outline, const render::Color& color) override;
    void Line(render::Vec2 from, render::Vec2 to, float width, const render::Color& color) override;
    void DrawText(const render::Rect& rect, std::string_view text, const render::TextStyle& style) override;
    render::TextFit FitText(const render::Rect& rect, std::string_view text, const render::TextStyle& style) override;
    int NaturalTextWidth(std::string_view text, const render::TextStyle& style) override;
    void DrawImage(const render::Rect& rect, int width, int height, const std::vector<unsigned char>& rgba) override;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_points;
    std::optional<render::Rect> m_clip;
};

} // namespace web
