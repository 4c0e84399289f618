// Small overlay widget builders the home and library screens are made of.
#include "screens/library_parts.h"

#include "screens/library_theme.h"
#include "screens/panel_fit.h"

#include <cmath>

namespace screens::library_parts {

// Everything here builds on objects the caller supplies. The two Add functions attach a single
// component and return it for further changes, while MakeButton and MakeMenu stack them into whole
// controls on objects made with Place. Colours come from the theme at build time, so the palette
// must be chosen first.
platform::Image& AddPicture(platform::GameObject& object, const platform::Color& color, std::string_view sprite,
                            float cornerRadius) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.cornerRadius = cornerRadius;
    return image;
}

platform::Text& AddLabel(platform::GameObject& object, std::string_view text, int fontSize,
                         const platform::Color& color, bool bold, platform::TextAlignment alignment) {
    auto& label = object.AddComponent<platform::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.bold = bold;
    label.alignment = alignment;
    return label;
}

platform::Button& MakeButton(platform::GameObject& object, std::string_view caption, int fontSize,
                             const platform::Color& color, std::function<void()> onClick) {
    AddPicture(object, color, "button", 0.2f);
    // The label takes the object's size as it stands at this call, so the size must be set before
    // the button is made.
    platform::GameObject& label = Place(object, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, object.size);
    AddLabel(label, caption, fontSize, library_theme::TEXT_LIGHT, true);
    auto& button = object.AddComponent<platform::Button>();
    button.AddOnClick(std::move(onClick));
    return button;
}

platform::GameObject& MakeMenu(platform::GameObject& ui, const std::string& name, platform::Vec2 panelSize,
                               std::function<void()> onClose) {
    platform::GameObject& menu = Place(ui, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0});
    // Far larger than the 1080-wide reference screen, so a tap beside the panel lands on the shade
    // and runs onClose.
    platform::GameObject& shade = Place(menu, name + "Shade", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {8000, 8000});
    AddPicture(shade, library_theme::SHADE, "");
    shade.AddComponent<platform::Button>().AddOnClick(std::move(onClose));
    platform::GameObject& panel = Place(menu, name + "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60, 0}, panelSize);
    AddPicture(panel, library_theme::PANEL, "panel", 0.05f);
    // Held sideways, a screen may be lower than the panel: it is drawn smaller, every button of it
    // on the screen.
    panel.AddComponent<PanelFit>().Fit();
    // The root is switched off but the panel is returned: callers fill the panel, and showing the
    // menu means activating the root.
    menu.SetActive(false);
    return panel;
}

// Rounds to nearest instead of truncating: 32 layout units give 3200.
int WorldFont(float layoutUnits) { return static_cast<int>(std::lround(layoutUnits * 100.0f)); }

} // namespace screens::library_parts
