// Small widget builders the game screen's design is made of.
#include "screens/game_screen_parts.h"

#include "input/physical_keys.h"

#include "screens/theme.h"

namespace screens::game_parts {

// Returns the new image so that callers can finish it in place: the buttons, toggles and panels
// below set `cornerRadius` on the result.
platform::Image& AddPicture(platform::GameObject& object, const platform::Color& color,
                            std::string_view sprite) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    return image;
}

platform::Text& AddLabel(platform::GameObject& object, std::string_view text, int fontSize,
                         const platform::Color& color, platform::TextAlignment alignment) {
    auto& label = object.AddComponent<platform::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.alignment = alignment;
    return label;
}

namespace {

// The label's width is worked out once from `object.size`, so the object needs its final size
// before this call. With a padding of 10 on each side, an object 200 wide would get a label 180
// wide.
platform::Text& AddCaption(platform::GameObject& object, std::string_view caption, int fontSize) {
    // The caption keeps clear of the button's rounded edges.
    platform::GameObject& label = Place(object, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                        {object.size.x - 2 * theme::CAPTION_PADDING, object.size.y});
    platform::Text& text = AddLabel(label, caption, fontSize, theme::BUTTON_TEXT);
    text.bold = true;
    // "< Kata" on two lines reads as two buttons.
    text.singleLine = true;
    return text;
}

} // namespace

platform::Button& MakeButton(platform::GameObject& object, std::string_view caption, int fontSize,
                             std::function<void()> onClick) {
    AddPicture(object, theme::BUTTON, "button").cornerRadius = 0.2f;
    AddCaption(object, caption, fontSize);
    auto& button = object.AddComponent<platform::Button>();
    button.AddOnClick(std::move(onClick));
    return button;
}

// `onChange` is called without the new state, so a caller that needs it has to read the toggle. It
// must hold a callable, since calling an empty `std::function` throws.
platform::Toggle& MakeToggle(platform::GameObject& object, bool isOn, std::string onCaption,
                             std::string offCaption, int fontSize, std::function<void()> onChange) {
    AddPicture(object, theme::BUTTON, "button").cornerRadius = 0.2f;
    // Reads both strings before the listener below moves them away; picking the caption after that
    // would show a moved-from string.
    platform::Text& caption = AddCaption(object, isOn ? onCaption : offCaption, fontSize);
    auto& toggle = object.AddComponent<platform::Toggle>();
    // Set before any listener is attached, so building the toggle does not run `onChange`; the
    // caption above already matches this state.
    toggle.SetIsOnWithoutNotify(isOn);
    platform::Text* captionPtr = &caption;
    // The listener owns both captions but only points at the label, which therefore has to live as
    // long as the toggle can change.
    toggle.AddOnValueChanged(
        [captionPtr, onCaption = std::move(onCaption), offCaption = std::move(offCaption)](bool on) {
            captionPtr->SetText(on ? onCaption : offCaption);
        });
    toggle.AddOnValueChanged([onChange = std::move(onChange)](bool) { onChange(); });
    return toggle;
}

// The fixed size reaches 2000 units each way from the centre and does not follow the real screen
// size.
platform::GameObject& MakeShade(platform::GameObject& ui, std::string name, std::function<void()> onTap) {
    platform::GameObject& shade = Place(ui, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {4000, 4000});
    AddPicture(shade, theme::SHADE, "panel");
    auto& button = shade.AddComponent<platform::Button>();
    button.AddOnClick(std::move(onTap));
    shade.AddComponent<input::MenuShade>();
    shade.SetActive(false);
    return shade;
}

// Starts hidden and is not tied here to a shade, so opening a menu has to activate both.
platform::GameObject& MakePanel(platform::GameObject& ui, std::string name, platform::Vec2 size) {
    platform::GameObject& panel = Place(ui, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80, 0}, size);
    AddPicture(panel, theme::PANEL, "panel").cornerRadius = 0.05f;
    panel.SetActive(false);
    return panel;
}

} // namespace screens::game_parts
