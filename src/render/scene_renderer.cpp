// Walks the scene graph in drawing order into a list of what to draw, and draws the list: whole,
// or only where it differs from the last frame's.
#include "render/scene_renderer.h"

#include "platform/application.h"
#include "platform/widgets.h"
#include "screens/theme.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace render {

namespace {

// More than this share of the screen changed: one whole frame is cheaper than many pieces.
constexpr float WHOLE_FRAME_SHARE = 0.5f;
// Changed areas nearer than this (pixels) are redrawn as one.
constexpr float MERGE_DISTANCE = 8;

// What stays the same during one walk of the scene, filled once by CollectScene. The list is held
// by reference, so a const Walk can still append to it, and the Walk must not outlive that list.
struct Walk {
    platform::Application& app;
    float screenWidth;
    float screenHeight;
    // Text sizes are in reference pixels; world text has 100 of them to a world unit.
    float overlayTextScale;
    float worldTextScale;
    // The camera's view area, when a screen set one.
    bool worldClipped;
    // Read only when worldClipped is set; otherwise world objects are bounded by the screen like
    // the overlay.
    Rect worldClip;
    std::vector<DrawCommand>& commands;
};

// Center leaves the switch and shares the final return with any value outside the enum.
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

// Grows on both sides, hence twice the distance in size: {10, 10, 20, 20} grown by 4 and 4 is {6,
// 6, 28, 28}.
Rect Grown(const Rect& rect, float dx, float dy) {
    return {rect.x - dx, rect.y - dy, rect.w + 2 * dx, rect.h + 2 * dy};
}

// Rects that only share an edge do not meet. An empty rect strictly inside another does, so sizes
// have to be checked separately where they matter.
bool Meets(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Rects that lie apart give a size of zero, not a negative one: spans 0 to 10 and 20 to 30 give
// left 20 and width max(0, 10 - 20) = 0. Callers can therefore test the result by its size alone.
Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    return {left, top, std::max(0.0f, std::min(a.Right(), b.Right()) - left),
            std::max(0.0f, std::min(a.Bottom(), b.Bottom()) - top)};
}

// The bounding box of both, so it also takes in pixels that belong to neither.
Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

void CollectOwn(const Walk& walk, const platform::GameObject& object);

// An object's own commands go in before its children's, and siblings follow in order, so children
// paint over their parent and later siblings over earlier ones. An inactive or dying object hides
// its whole branch.
void Collect(const Walk& walk, const platform::GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyPending()) {
        return;
    }
    // Objects that only group others (most of a scene's inner nodes) draw nothing themselves.
    if (!object.Components().empty()) {
        CollectOwn(walk, object);
    }
    for (const auto& child : object.Children()) {
        Collect(walk, *child);
    }
}

// Appends at most one command for each component, in component order, which is also their painting
// order. An object out of view adds nothing here, but Collect still visits its children, whose
// boxes may be in view.
void CollectOwn(const Walk& walk, const platform::GameObject& object) {
    const platform::Application::ScreenRect box = walk.app.ScreenRectOf(object);
    const Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
    const bool clipped = walk.worldClipped && object.Space() == platform::RenderSpace::World;
    const Rect bounds = clipped ? walk.worldClip : Rect{0, 0, walk.screenWidth, walk.screenHeight};
    const bool onScreen = rect.Right() > bounds.x && rect.Bottom() > bounds.y && rect.x < bounds.Right() &&
                          rect.y < bounds.Bottom();
    // Remembers where this object's commands begin, so the clipping step at the end changes these
    // and not those of earlier objects.
    const size_t firstCommand = walk.commands.size();
    if (onScreen) {
        const auto* button = object.GetComponent<platform::Button>();
        // The pressed look comes from a button on this same object; images on child objects do not
        // take it over.
        const Look look = button != nullptr && button->pressed() ? Look::Pressed : Look::Normal;
        for (const auto& component : object.Components()) {
            if (const auto* image = dynamic_cast<const platform::Image*>(component.get())) {
                if (image->enabled() && image->color().a > 0) {
                    DrawCommand& command = walk.commands.emplace_back();
                    command.source = image;
                    command.rect = rect;
                    command.name = image->sprite();
                    command.color = image->color();
                    // The corner radius is a share of the shorter side: 0.25 on a 200 by 80 rect
                    // gives 20 pixels. Negative values count as square corners.
                    command.radius = std::max(0.0f, image->cornerRadius) * std::min(rect.w, rect.h);
                    command.look = look;
                    // Shadows and soft edges reach a little past the rect.
                    const float margin = 10 + 0.06f * std::min(rect.w, rect.h);
                    // On a 100 by 100 image the margin is 16 pixels. The reach decides what a
                    // partial redraw repaints, so it must hold all the pixels the picture touches,
                    // or traces of an old frame would stay behind.
                    command.reach = Grown(rect, margin, margin);
                }
            } else if (const auto* grid = dynamic_cast<const platform::CellGrid*>(component.get())) {
                if (grid->enabled() && grid->CellCount() > 0) {
                    DrawCommand& command = walk.commands.emplace_back();
                    command.source = grid;
                    command.rect = rect;
                    // The command points at the live widget and copies no cells, so comparing
                    // cells between two frames would compare the widget with itself. The revision
                    // stored beside it is what shows that they changed. In the previous frame's
                    // commands this pointer is compared but not followed.
                    command.cells = grid;
                    command.cellsRevision = grid->revision();
                    command.color = grid->color();
                    command.reach = Grown(rect, 1, 1);
                }
            } else if (const auto* text = dynamic_cast<const platform::Text*>(component.get())) {
                if (text->enabled() && !text->text().empty()) {
                    const float scale = object.Space() == platform::RenderSpace::Overlay
                                            ? walk.overlayTextScale
                                            : walk.worldTextScale;
                    DrawCommand& command = walk.commands.emplace_back();
                    command.source = text;
                    command.isText = true;
                    command.rect = rect;
                    command.name = text->text();
                    // Font size 40 at a text scale of 0.5 and a world scale of 1 gives 20 pixels.
                    // Only the vertical world scale counts, so stretching an object sideways does
                    // not enlarge its text.
                    command.style.pixelSize =
                        static_cast<float>(text->fontSize()) * scale * object.WorldScale().y;
                    command.style.color = text->color();
                    command.style.align = AlignOf(text->alignment);
                    command.style.weight = text->bold ? Weight::Bold : Weight::Regular;
                    command.style.singleLine = text->singleLine;
                    command.style.fromTop = text->fromTop;
                    // Glyphs and wrapped lines may stand out of the box a little.
                    command.reach = Grown(rect, 4 + command.style.pixelSize * 0.2f,
                                          4 + std::max(rect.h * 0.5f, command.style.pixelSize));
                }
            }
        }
    }
    // Cutting the reach as well keeps a change behind the edge of the view area from causing a
    // redraw of overlay pixels outside it.
    if (clipped) {
        for (size_t i = firstCommand; i < walk.commands.size(); ++i) {
            DrawCommand& command = walk.commands[i];
            command.clipped = true;
            command.clip = walk.worldClip;
            command.reach = Intersection(command.reach, walk.worldClip);
        }
    }
}

} // namespace

std::vector<DrawCommand> CollectScene(platform::Application& app) {
    std::vector<DrawCommand> commands;
    const platform::Camera& camera = app.MainCamera();
    const float unitsPerPixel = camera.UnitsPerPixel();
    const platform::Camera::ScreenArea area = camera.ViewArea();
    // The values follow the order of Walk's fields. With 0.01 world units to a pixel, a unit is
    // 100 pixels and the world text scale is 1 / 0.01 / 100 = 1; a camera reporting zero or less
    // gives scale 0 instead of a division by zero.
    const Walk walk{app,
                    static_cast<float>(app.ScreenWidth()),
                    static_cast<float>(app.ScreenHeight()),
                    app.OverlayScale(),
                    unitsPerPixel > 0 ? 1.0f / unitsPerPixel / 100.0f : 0.0f,
                    camera.HasViewArea(),
                    // Whole pixels, as the canvas clips.
                    Rect{std::round(area.left), std::round(area.top), std::round(area.right) - std::round(area.left),
                         std::round(area.bottom) - std::round(area.top)},
                    commands};
    for (const platform::GameObject* root : app.RootsInDrawOrder()) {
        Collect(walk, *root);
    }
    return commands;
}

namespace {

// Draws one command; `area` is the clip already in force (nullptr: none), to be restored after a
// clipped command.
void Execute(Canvas& canvas, const DrawCommand& command, const Rect* area = nullptr) {
    if (command.clipped) {
        // During a partial redraw both limits hold: the camera's view area and the area being
        // repainted. When they do not overlap, the command is dropped before the canvas clip is
        // touched, so there is nothing to restore.
        const Rect clip = area != nullptr ? Intersection(command.clip, *area) : command.clip;
        if (clip.w <= 0 || clip.h <= 0) {
            return;
        }
        canvas.SetClip(&clip);
    }
    if (command.cells != nullptr) {
        DrawCellGrid(canvas, command.rect, command.cells->side(), command.cells->cells());
    } else if (command.isText) {
        canvas.DrawText(command.rect, command.name, command.style);
    } else {
        DrawPicture(canvas, command.name, command.rect, command.color, command.radius, command.look);
    }
    // Puts back the clip the caller had set, since the next command may be unclipped and rely on
    // it.
    if (command.clipped) {
        canvas.SetClip(area);
    }
}

// The whole pixels a picture paints opaquely over every pixel of, when it is a plain opaque
// rect (a cell, a flat panel or bar); false for anything with soft or round edges.
bool OpaqueCover(const DrawCommand& command, Rect& cover) {
    // Anything the background could show through must not count as a cover, or the pixels under it
    // would keep their old content.
    if (command.isText || command.color.a < 1 || command.look != Look::Normal) {
        return false;
    }
    if (command.cells != nullptr) {
        const auto& cells = command.cells->cells();
        const int side = command.cells->side();
        // DrawCellGrid paints only the cells it is given, so a grid covers its square only when it
        // has exactly side × side of them, all opaque: 9 for side 3. With 8, the last square would
        // show unpainted background.
        if (side <= 0 || cells.size() != static_cast<size_t>(side) * static_cast<size_t>(side) ||
            std::any_of(cells.begin(), cells.end(), [](const Color& c) { return c.a < 1; })) {
            return false;
        }
    }
    // Cells count as flat whatever their radius; panels and bars only while the radius is under
    // one pixel.
    const bool cell = command.name == "cell" || command.cells != nullptr;
    const bool flat = (command.name == "panel" || command.name == "bar") && command.radius < 1;
    if (!cell && !flat) {
        return false;
    }
    // Rounds the edges rather than the size: x 10.4 and width 20.3 end at 30.7, giving pixels 10
    // to 31. Two rects that share an edge thus round it to the same pixel, with no gap between
    // them.
    const float left = std::round(command.rect.x);
    const float top = std::round(command.rect.y);
    cover = {left, top, std::round(command.rect.Right()) - left, std::round(command.rect.Bottom()) - top};
    if (command.clipped) {
        cover = Intersection(cover, command.clip);
    }
    return cover.w > 0 && cover.h > 0;
}

// Paints the background over `area` except where an opaque picture drawn later covers it anyway:
// row bands between the covers' edges, each filled where no cover spans it.
// `commands` holds at least every command that reaches into `area`.
void FillBackground(Canvas& canvas, const Rect& area, const std::vector<const DrawCommand*>& commands) {
    std::vector<Rect> covers;
    for (const DrawCommand* command : commands) {
        Rect cover;
        if (OpaqueCover(*command, cover) && Meets(cover, area)) {
            covers.push_back(cover);
        }
    }
    // An area from 0 to 100 with a cover from 20 to 60 gives the edges 0, 20, 60 and 100, so three
    // bands. Covers that stick out are clamped to the area.
    std::vector<float> edges = {area.y, area.Bottom()};
    for (const Rect& cover : covers) {
        edges.push_back(std::clamp(cover.y, area.y, area.Bottom()));
        edges.push_back(std::clamp(cover.Bottom(), area.y, area.Bottom()));
    }
    // Sorting has to come first, as unique removes only neighbouring duplicates. Without the
    // removal, equal edges would make bands of no height.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<float, float>> spans;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const float top = edges[band];
        const float bottom = edges[band + 1];
        spans.clear();
        for (const Rect& cover : covers) {
            // Since every cover's edges are band edges, a cover either spans a band fully or
            // misses it; partial overlap cannot occur.
            if (cover.y <= top && cover.Bottom() >= bottom) {
                spans.emplace_back(cover.x, cover.Right());
            }
        }
        std::sort(spans.begin(), spans.end());
        // Sweeps from left to right, with x the end of what is covered or filled so far. In an
        // area from 0 to 100, covers 10 to 40 and 30 to 70 leave 0 to 10 and 70 to 100 to fill.
        float x = area.x;
        for (const auto& [from, to] : spans) {
            if (from > x) {
                canvas.FillRect({x, top, std::min(from, area.Right()) - x, bottom - top},
                                screens::theme::BACKGROUND);
            }
            // The maximum matters when a cover lies inside an earlier, wider one: x must not move
            // back.
            x = std::max(x, to);
        }
        if (x < area.Right()) {
            canvas.FillRect({x, top, area.Right() - x, bottom - top}, screens::theme::BACKGROUND);
        }
    }
}

// The background goes first, with all commands offered as covers, then the commands in list order
// with no outer clip.
void DrawWhole(Canvas& canvas, const std::vector<DrawCommand>& commands) {
    std::vector<const DrawCommand*> all;
    all.reserve(commands.size());
    for (const DrawCommand& command : commands) {
        all.push_back(&command);
    }
    FillBackground(canvas, {0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())}, all);
    for (const DrawCommand& command : commands) {
        Execute(canvas, command);
    }
}

// The areas where `now` differs from `before`; false when the whole frame must be drawn (the
// drawing order changed).
bool ChangedAreas(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now,
                  std::vector<Rect>& areas) {
    // Marks the old commands found again in the new frame; those still unmarked at the end were
    // removed.
    std::vector<bool> kept(before.size(), false);
    // Most frames draw the same things in the same order: those are compared side by side, and
    // only what follows the first difference is looked up.
    size_t same = 0;
    while (same < before.size() && same < now.size() && before[same].source == now[same].source) {
        kept[same] = true;
        if (!before[same].SameLook(now[same])) {
            // Both reaches are needed: the old one to wipe what was there, the new one to paint
            // what is there now. For a widget that moved these are different places.
            areas.push_back(before[same].reach);
            areas.push_back(now[same].reach);
        }
        ++same;
    }
    if (same == before.size() && same == now.size()) {
        return true;
    }
    std::unordered_map<const void*, size_t> earlier;
    earlier.reserve(before.size() - same);
    for (size_t i = same; i < before.size(); ++i) {
        earlier.emplace(before[i].source, i);
    }
    // The old position of the latest match. `first` is true while nothing has matched yet, when
    // that position means nothing.
    size_t lastMatch = same > 0 ? same - 1 : 0;
    bool first = same == 0;
    for (size_t n = same; n < now.size(); ++n) {
        const DrawCommand& command = now[n];
        const auto it = earlier.find(command.source);
        // A widget with no old command is new, so only its new reach needs painting.
        if (it == earlier.end() || kept[it->second]) {
            areas.push_back(command.reach);
            continue;
        }
        const size_t at = it->second;
        // Matches must come in rising old positions. From A B C to A C B, C matches at 2 and then
        // B at 1, so the overlap order changed and the whole frame is drawn. From A B C to A C,
        // the order holds and B is merely removed.
        if (!first && at < lastMatch) {
            return false;
        }
        first = false;
        lastMatch = at;
        kept[at] = true;
        if (!before[at].SameLook(command)) {
            areas.push_back(before[at].reach);
            areas.push_back(command.reach);
        }
    }
    // Removed widgets: their old reach is repainted with whatever now lies there.
    for (size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) {
            areas.push_back(before[i].reach);
        }
    }
    return true;
}

// Whole pixels on the screen, overlapping or near areas merged.
std::vector<Rect> Merged(std::vector<Rect> areas, float width, float height) {
    std::vector<Rect> out;
    for (Rect& area : areas) {
        // Rounds outward so that partly touched pixels are included, 10.2 to 20.1 becoming 10 to
        // 21, and cuts to the screen. Areas wholly outside it come out empty and are dropped.
        const float left = std::max(0.0f, std::floor(area.x));
        const float top = std::max(0.0f, std::floor(area.y));
        const float right = std::min(width, std::ceil(area.Right()));
        const float bottom = std::min(height, std::ceil(area.Bottom()));
        if (right > left && bottom > top) {
            out.push_back({left, top, right - left, bottom - top});
        }
    }
    // Starts over after each merge, because the larger rect may now be near one that was already
    // passed. Each merge shortens the list by one, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < out.size() && !merged; ++i) {
            for (size_t j = i + 1; j < out.size(); ++j) {
                // Growing both by half the distance joins areas less than 8 pixels apart; a gap of
                // exactly 8 stays. The rects left over cannot overlap, so Draw can add up their
                // sizes without counting a pixel twice.
                if (Meets(Grown(out[i], MERGE_DISTANCE / 2, MERGE_DISTANCE / 2),
                          Grown(out[j], MERGE_DISTANCE / 2, MERGE_DISTANCE / 2))) {
                    out[i] = Union(out[i], out[j]);
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    return out;
}

} // namespace

// Leaves out the source, which ChangedAreas matches beforehand, and the reach, which follows from
// the fields compared here. Floats are compared exactly, so even a tiny movement counts as a
// change. The clip counts only when it is in use.
bool DrawCommand::SameLook(const DrawCommand& other) const {
    auto same = [](const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    return isText == other.isText && same(rect, other.rect) && name == other.name && color == other.color &&
           radius == other.radius && look == other.look && style.pixelSize == other.style.pixelSize &&
           style.color == other.style.color && style.align == other.style.align &&
           style.weight == other.style.weight && style.singleLine == other.style.singleLine &&
           style.fromTop == other.style.fromTop && cells == other.cells &&
           cellsRevision == other.cellsRevision && clipped == other.clipped && (!clipped || same(clip, other.clip));
}

// Keeps nothing between calls, so the canvas need not hold the previous frame.
void DrawScene(Canvas& canvas, platform::Application& app) {
    DrawWhole(canvas, CollectScene(app));
}

// Compares this frame's commands with the last ones, turns the differences into areas and repaints
// those, or everything. It relies on the canvas still holding what the previous call drew; if its
// pixels were lost, Invalidate has to be called first.
FrameDamage SceneDrawer::Draw(Canvas& canvas, platform::Application& app) {
    std::vector<DrawCommand> now = CollectScene(app);
    const float width = static_cast<float>(canvas.Width());
    const float height = static_cast<float>(canvas.Height());
    FrameDamage damage;
    std::vector<Rect> areas;
    // An empty last list means a first frame, a call to Invalidate or a scene that drew nothing;
    // each leads to a whole frame, as does a new canvas size.
    const bool sameCanvas = !m_last.empty() && canvas.Width() == m_width && canvas.Height() == m_height;
    // FrameDamage starts as whole, so when this fails the frame is drawn whole and the areas
    // gathered so far are ignored.
    if (sameCanvas && ChangedAreas(m_last, now, areas)) {
        damage.rects = Merged(std::move(areas), width, height);
        for (const Rect& rect : damage.rects) {
            damage.area += rect.w * rect.h;
        }
        // On a 1000 by 1000 canvas more than 500000 changed pixels mean a whole frame; exactly
        // half is still drawn in pieces. With no change the area is 0, the list is empty and
        // nothing is painted.
        damage.whole = damage.area > WHOLE_FRAME_SHARE * width * height;
    }
    if (damage.whole) {
        damage.rects.clear();
        damage.area = width * height;
        DrawWhole(canvas, now);
    } else {
        // One pass over the scene sorts its commands by the areas they reach into.
        std::vector<std::vector<const DrawCommand*>> reaching(damage.rects.size());
        // A command may go into several lists, and each list keeps the scene's order, so overlaps
        // look the same as in a whole frame.
        for (const DrawCommand& command : now) {
            for (size_t a = 0; a < damage.rects.size(); ++a) {
                if (Meets(command.reach, damage.rects[a])) {
                    reaching[a].push_back(&command);
                }
            }
        }
        for (size_t a = 0; a < damage.rects.size(); ++a) {
            const Rect& area = damage.rects[a];
            // Commands that reach into the area may extend beyond it. Without the clip they would
            // paint again over pixels whose background was not refilled, and translucent ones
            // would grow denser there.
            canvas.SetClip(&area);
            FillBackground(canvas, area, reaching[a]);
            for (const DrawCommand* command : reaching[a]) {
                Execute(canvas, *command, &area);
            }
        }
        // Lifts the last area's clip, so it does not limit whatever is drawn on the canvas next.
        canvas.SetClip(nullptr);
    }
    // Moved only after drawing, since the lists for each area point into `now`. The size is stored
    // with it, as old areas mean nothing on a canvas of another size.
    m_last = std::move(now);
    m_width = canvas.Width();
    m_height = canvas.Height();
    return damage;
}

} // namespace render
