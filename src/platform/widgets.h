// UI widgets: text labels, images, buttons, toggles, animation flags and pointer bindings.
#pragma once

#include "platform/component.h"
#include "platform/input.h"
#include "platform/vec.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Something drawn that can also catch the pointer.
class Graphic : public Component {
public:
    bool raycastTarget = false;
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    const Color& color() const { return m_color; }
    void SetColor(const Color& color);

protected:
    void Changed();

private:
    bool m_enabled = true;
    Color m_color = Color::White();
};

enum class TextAlignment { Center, Left, Right };

class Text : public Graphic {
public:
    Text() { SetColor(Color::Black()); }
    const std::string& text() const { return m_text; }
    void SetText(std::string_view text);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    // Drawn smaller as far as it takes to stay on one line (a caption), never wrapped.
    bool singleLine = false;
    // Its lines start at the box's top instead of standing in its middle (texts side by side in
    // columns, whose first lines line up).
    bool fromTop = false;

private:
    std::string m_text;
    int m_fontSize = 14;
};

// Pictures are named: the renderer draws each named picture in code.
class Image : public Graphic {
public:
    Image() { raycastTarget = true; }
    const std::string& sprite() const { return m_sprite; }
    void SetSprite(std::string_view sprite);
    // Rounded corners as a fraction of the shorter side (a look, not logic).
    float cornerRadius = 0;

private:
    std::string m_sprite;
};

// A square grid of plain cells drawn as one picture over the object's rect (a board's miniature):
// one colour a cell, row by row from the top left. The Graphic's colour is an empty cell's; a
// grid cut short by bad data holds fewer cells than side × side, and only those are drawn.
class CellGrid : public Graphic {
public:
    int side() const { return m_side; }
    size_t CellCount() const { return m_cells.size(); }
    const std::vector<Color>& cells() const { return m_cells; }
    const Color& CellColor(size_t index) const { return m_cells.at(index); }
    // Grows with every change of the cells, so a drawing can tell it has them already.
    unsigned long revision() const { return m_revision; }
    void SetCells(int side, std::vector<Color> cells);

private:
    int m_side = 0;
    std::vector<Color> m_cells;
    unsigned long m_revision = 0;
};

// Receives the pointer events of the object it sits on (and of its children without one).
class PointerReceiver : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Release over the pressed object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class Button : public PointerReceiver {
public:
    bool interactable = true;
    // Held down: a back end may draw the pressed look.
    bool pressed() const { return m_pressed; }
    void AddOnClick(std::function<void()> handler) { m_onClick.push_back(std::move(handler)); }
    // Runs the click handlers as a press would (when interactable).
    void Click();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    std::vector<std::function<void()>> m_onClick;
    bool m_pressed = false;
};

class Toggle : public PointerReceiver {
public:
    bool interactable = true;
    bool isOn() const { return m_isOn; }
    // Raises the change event only when the state changes.
    void SetIsOn(bool on);
    // Sets the state without raising the event (screen set-up).
    void SetIsOnWithoutNotify(bool on);
    void AddOnValueChanged(std::function<void(bool)> handler) { m_onValueChanged.push_back(std::move(handler)); }

    void OnPointerClick(const PointerEvent&) override;

private:
    bool m_isOn = false;
    std::vector<std::function<void(bool)>> m_onValueChanged;
};

// Named boolean flags that drive an animation.
class Animator : public Component {
public:
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;

private:
    std::map<std::string, bool, std::less<>> m_flags;
};

// Binds plain handlers to press, drag and release of the object.
class PointerHandlers : public PointerReceiver {
public:
    std::function<void(const PointerEvent&)> onDown;
    std::function<void(const PointerEvent&)> onDrag;
    std::function<void(const PointerEvent&)> onUp;
    std::function<void(const PointerEvent&)> onClick;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

class Camera;

// Lets a graphic refuse hits at some points (e.g. a round button's corners). `eventCamera` is the
// view the hit test looks through: the main camera for world objects, nullptr on the overlay.
class RaycastFilter : public Component {
public:
    virtual bool IsRaycastLocationValid(const Vec2& screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace platform
