// UI widgets' state changes and their pointer behaviour.
#include "platform/widgets.h"

#include "platform/application.h"

namespace platform {

// Holds widget state and marks the application changed when it moves. The setters of graphics
// compare first and then go through Changed, which does nothing while the graphic is unattached.
// Button and Toggle turn pointer events into state and run their handlers through the
// application's Guard, while PointerHandlers forwards events to whichever callbacks are set.
void Graphic::Changed() {
    if (attached()) {
        App().MarkChanged();
    }
}

void Graphic::SetEnabled(bool enabled) {
    if (m_enabled != enabled) {
        m_enabled = enabled;
        Changed();
    }
}

void Graphic::SetColor(const Color& color) {
    if (!(m_color == color)) {
        m_color = color;
        Changed();
    }
}

void CellGrid::SetCells(int side, std::vector<Color> cells) {
    if (side == m_side && cells == m_cells) {
        return;
    }
    m_side = side;
    m_cells = std::move(cells);
    // Counted even while unattached, when Changed marks nothing.
    ++m_revision;
    Changed();
}

void Text::SetText(std::string_view text) {
    if (m_text != text) {
        m_text.assign(text);
        Changed();
    }
}

void Text::SetFontSize(int size) {
    if (m_fontSize != size) {
        m_fontSize = size;
        Changed();
    }
}

void Image::SetSprite(std::string_view sprite) {
    if (m_sprite != sprite) {
        m_sprite.assign(sprite);
        Changed();
    }
}

void Button::Click() {
    if (!interactable) {
        return;
    }
    // Each handler is its own step: one failing does not keep the others from running.
    const auto handlers = m_onClick;
    // Walks a copy, so a handler may call AddOnClick; the added one first runs at the next click.
    for (size_t i = 0; i < handlers.size(); ++i) {
        App().Guard(gameObject().name + " click", handlers[i]);
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (interactable) {
        m_pressed = true;
        App().MarkChanged();
    }
}

void Button::OnPointerUp(const PointerEvent&) {
    // Tests m_pressed rather than `interactable`, so a button disabled while held is still
    // released.
    if (m_pressed) {
        m_pressed = false;
        App().MarkChanged();
    }
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Toggle::SetIsOn(bool on) {
    if (m_isOn == on) {
        return;
    }
    // Set before the handlers run: they read the new state from isOn(), and setting the same value
    // again from a handler returns at once instead of recursing.
    m_isOn = on;
    App().MarkChanged();
    const auto handlers = m_onValueChanged;
    for (const auto& handler : handlers) {
        App().Guard(gameObject().name + " toggle", [&] { handler(on); });
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    if (m_isOn != on) {
        m_isOn = on;
        App().MarkChanged();
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) {
        SetIsOn(!m_isOn);
    }
}

void Animator::SetBool(std::string_view flag, bool value) {
    // std::less<> lets the map search by view; a string is built only for a new flag.
    auto it = m_flags.find(flag);
    if (it == m_flags.end()) {
        m_flags.emplace(std::string(flag), value);
    } else {
        it->second = value;
    }
    App().MarkChanged();
}

bool Animator::GetBool(std::string_view flag) const {
    auto it = m_flags.find(flag);
    // A flag never set reads as false, and asking does not add it.
    return it != m_flags.end() && it->second;
}

void PointerHandlers::OnPointerDown(const PointerEvent& event) {
    // Calling an empty std::function would throw, so an unset handler is skipped.
    if (onDown) {
        onDown(event);
    }
}

void PointerHandlers::OnDrag(const PointerEvent& event) {
    if (onDrag) {
        onDrag(event);
    }
}

void PointerHandlers::OnPointerUp(const PointerEvent& event) {
    if (onUp) {
        onUp(event);
    }
}

void PointerHandlers::OnPointerClick(const PointerEvent& event) {
    if (onClick) {
        onClick(event);
    }
}

} // namespace platform
