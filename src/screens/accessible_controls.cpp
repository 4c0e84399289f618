// Naming the controls on show: a caption where the control has one, a puzzle tile by its number and
// title with its lock, a magazine by its name, a few picture-only buttons by what they do.
#include "screens/accessible_controls.h"

#include "board/single_cell.h"
#include "input/physical_keys.h"
#include "library/magazine_unit.h"
#include "library/puzzle_button.h"
#include "platform/widgets.h"

#include <functional>
#include <string_view>
#include <utility>

namespace screens {

namespace {

// Buttons that carry a picture, not a caption.
constexpr std::pair<std::string_view, std::string_view> PICTURE_BUTTONS[] = {
    {"ClearButton", "Hapus"},
    {"AdCloseButton", "Tutup iklan"},
    {"DebugButton", "Menu pengembang"},
    {"AddCoinsButton", "Tambah koin"},
};

// The toolbar switches that name their off state: "Pensil" is on while the pen toggle is off.
constexpr std::pair<std::string_view, std::string_view> SWITCHES_NAMING_OFF[] = {
    {"PenToggle", "Pensil"},
    {"ClueToggle", "Petunjuk alternatif"},
};

std::string CaptionOf(const platform::GameObject& object) {
    std::vector<platform::Text*> texts;
    const_cast<platform::GameObject&>(object).GetComponentsInChildren<platform::Text>(texts);
    std::string caption;
    for (const platform::Text* text : texts) {
        if (!text->text().empty()) {
            caption += (caption.empty() ? "" : " ") + text->text();
        }
    }
    return caption;
}

bool Describe(const platform::GameObject& object, platform::AccessibleControl& out) {
    if (object.GetComponent<board::SingleCell>() != nullptr || object.GetComponent<input::MenuShade>() != nullptr) {
        return false;
    }
    const auto* button = object.GetComponent<platform::Button>();
    const auto* toggle = object.GetComponent<platform::Toggle>();
    if (button == nullptr && toggle == nullptr) {
        return false;
    }
    out = {};
    out.role = toggle != nullptr ? "switch" : "button";
    if (toggle != nullptr) {
        bool lit = toggle->isOn();
        for (const auto& [name, said] : SWITCHES_NAMING_OFF) {
            if (object.name == name) {
                out.name = said;
                lit = !lit;
            }
        }
        out.state = lit ? "aktif" : "nonaktif";
        if (!out.name.empty()) {
            return true;
        }
    } else if (!button->interactable) {
        out.state = "tidak tersedia";
    }
    if (const auto* tile = object.GetComponent<library::PuzzleButton>()) {
        out.name = tile->number + (tile->name.empty() ? "" : ", " + tile->name);
        out.state = tile->LockShown() ? "terkunci" : tile->isCompleted ? "selesai" : "";
        return true;
    }
    // A magazine's button sits on its cover, a child of the unit; a locked cover's veil, on the cover.
    const auto* unit = object.GetComponent<library::MagazineUnit>();
    const platform::GameObject* up = object.Parent();
    for (int level = 0; unit == nullptr && up != nullptr && level < 2; ++level, up = up->Parent()) {
        unit = up->GetComponent<library::MagazineUnit>();
    }
    if (unit != nullptr) {
        out.name = unit->name;
        // Closed by the catalogue or by the level: either way the player meets a lock.
        out.state = unit->isLocked || !unit->Pressable() ? "terkunci" : "";
        return true;
    }
    for (const auto& [name, said] : PICTURE_BUTTONS) {
        if (object.name == name) {
            out.name = said;
            return true;
        }
    }
    out.name = CaptionOf(object);
    if (out.name.empty()) {
        out.name = object.name;
    }
    return true;
}

} // namespace

std::vector<ControlOnShow> ControlsOnShow(const platform::Application& app) {
    std::vector<ControlOnShow> candidates;
    std::vector<platform::Vec2> centres;
    std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& object) {
        // A cell's parts are never controls: the board's hundreds of cells are passed over whole.
        if (!object.activeSelf() || object.IsDestroyPending() || object.GetComponent<board::SingleCell>() != nullptr) {
            return;
        }
        platform::AccessibleControl control;
        if (Describe(object, control)) {
            const platform::Application::ScreenRect rect = app.ScreenRectOf(object);
            candidates.push_back({std::move(control), &object});
            centres.push_back({(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f});
        }
        for (const auto& child : object.Children()) {
            walk(*child);
        }
    };
    for (platform::GameObject* root : app.RootsInDrawOrder()) {
        walk(*root);
    }
    // Only what a finger on the control's centre would reach.
    const std::vector<platform::GameObject*> reached = app.PointerTargetsAt(centres);
    std::vector<ControlOnShow> found;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (reached[i] == candidates[i].object) {
            found.push_back(std::move(candidates[i]));
        }
    }
    return found;
}

std::vector<platform::AccessibleControl> DescribeControls(const std::vector<ControlOnShow>& controls) {
    std::vector<platform::AccessibleControl> described;
    described.reserve(controls.size());
    for (const ControlOnShow& each : controls) {
        described.push_back(each.control);
    }
    return described;
}

} // namespace screens
