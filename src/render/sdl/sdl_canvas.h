// The SDL2 back end of the drawing interface: SDL_Renderer geometry and SDL_ttf text.
#pragma once

#include "render/canvas.h"
#include "render/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace render {

class SdlCanvas final : public Canvas {
public:
    // Draws on `renderer` (not owned). A software renderer's own surface may be given as
    // `directTarget`: opaque rects are then written into it straight, much faster than SDL's
    // fill of narrow rects. Throws std::runtime_error naming the font file when it cannot be
    // opened.
    SdlCanvas(SDL_Renderer* renderer, FontFiles fonts, SDL_Surface* directTarget = nullptr);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    int Width() const override;
    int Height() const override;
    void Clear(const Color& color) override;
    void SetClip(const Rect* rect) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void FillRoundedRect(const Rect& rect, float radius, const Color& color) override;
    void FillTriangle(Vec2 a, Vec2 b, Vec2 c, const Color& color) override;
    void FillConvex(const std::vector<Vec2>& outline, const Color& color) override;
    void Line(Vec2 from, Vec2 to, float width, const Color& color) override;
    void DrawText(const Rect& rect, std::string_view text, const TextStyle& style) override;
    TextFit FitText(const Rect& rect, std::string_view text, const TextStyle& style) override;
    int NaturalTextWidth(std::string_view text, const TextStyle& style) override;
    void DrawImage(const Rect& rect, int width, int height, const std::vector<unsigned char>& rgba) override;

    // Ends a frame: text pictures that went unused for a while are freed.
    void EndFrame();
    size_t CachedTextCount() const { return m_texts.size(); }

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;
    using TextureHandle = std::unique_ptr<SDL_Texture, TextureDestroyer>;

    // A laid-out text: white glyphs, tinted when drawn.
    struct CachedText {
        TextureHandle texture;
        // On the offscreen frame: the glyphs' coverage, a byte a pixel, in place of the texture.
        std::vector<Uint8> coverage;
        // Per row, the columns from the first to past the last pixel with any ink.
        std::vector<std::pair<int, int>> rowInk;
        int width = 0;
        int height = 0;
        // Pixels from the picture's top to the middle of a capital letter (single lines).
        float capMiddle = 0;
        bool wrapped = false;
        TextFit fit;
        unsigned long lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize, Weight weight);
    const CachedText* LayOut(const Rect& rect, std::string_view text, const TextStyle& style);
    void SetDrawColor(const Color& color);
    void FillDirect(int left, int top, int right, int bottom, const Color& color);
    // A quarter disc from `fromAngle` (radians, clockwise on screen), with a soft rim.
    void FillCorner(Vec2 centre, float radius, float fromAngle, const Color& color);
    void DrawCoverage(const CachedText& text, int left, int top, const SDL_Color& tint);
    void FillCornerDirect(Vec2 centre, float radius, float fromAngle, const Color& color);
    // `color` laid over `pixel` of the direct target at `alpha` (0..255).
    void BlendDirect(Uint32& pixel, const SDL_Color& color, int alpha) const;
    // Limits a rect of the direct target to the surface and the clip; false when nothing is left.
    bool ClipDirect(int& left, int& top, int& right, int& bottom) const;
    enum class Blending { Off, On };
    void SetBlending(Blending blending);
    static SDL_Color ToSdl(const Color& color);

    // A face's file read once for the program: every size opens from these bytes.
    static const std::vector<char>& FaceBytes(const std::filesystem::path& file);

    SDL_Renderer* m_renderer;
    FontFiles m_files;
    std::map<std::pair<int, Weight>, FontHandle> m_fonts;
    std::unordered_map<std::string, CachedText> m_texts;
    std::string m_keyBuffer;
    SDL_Surface* m_direct = nullptr;
    bool m_directIsArgb = false;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    unsigned long m_frame = 0;
    bool m_clipped = false;
    SDL_Rect m_clip{};
    Blending m_blending = Blending::On;
};

} // namespace render
