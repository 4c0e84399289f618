// The word strip's cell sizes and the clue line's flash.
#include "screens/game_screen_looks.h"

#include "board/single_cell.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "screens/theme.h"

#include <algorithm>

namespace screens {

namespace {

void SetSize(platform::GameObject* object, platform::Vec2 size) {
    if (object != nullptr) {
        object->size = size;
    }
}

} // namespace

// Counts the active cells from the left and stops at the first hidden one, so the shown cells must
// be an unbroken run from the start.
void WordStripLayout::Update() {
    size_t shown = 0;
    while (shown < cells.size() && cells[shown]->gameObject().activeSelf()) {
        ++shown;
    }
    const float width = gameObject().size.x;
    // Sizes are worked out again only for a new letter count or width. The width starts at -1, so
    // the first call gets past this check.
    if (shown == m_shown && width == m_width) {
        return;
    }
    m_shown = shown;
    m_width = width;
    if (shown == 0) {
        return;
    }
    const float count = static_cast<float>(shown);
    const float largest = largestCell > 0 ? largestCell : theme::STRIP_CELL_LARGEST;
    // A word of n cells has n - 1 gaps, each a share of a cell. With a share of 0.1, five cells
    // need 5.4 cell widths, so a strip 540 wide allows 100 unless a limit is lower.
    const float cell = std::min({largest, gameObject().size.y,
                                 width / (count + (count - 1) * theme::STRIP_GAP_SHARE)});
    const float pitch = cell * (1 + theme::STRIP_GAP_SHARE);
    // Half the unused width. If those five cells were held to 80, they would take 432 of 540 and
    // start at 54.
    const float left = (width - (count * cell + (count - 1) * cell * theme::STRIP_GAP_SHARE)) / 2;
    for (size_t i = 0; i < shown; ++i) {
        board::SingleCell& strip = *cells[i];
        platform::GameObject& root = strip.gameObject();
        root.localPosition = {left + pitch * static_cast<float>(i), 0, 0};
        root.size = {cell, cell};
        if (strip.theBackgroundObject != nullptr) {
            SetSize(&strip.theBackgroundObject->gameObject(), root.size);
        }
        if (strip.theValueObject != nullptr) {
            SetSize(&strip.theValueObject->gameObject(), root.size);
            strip.theValueObject->SetFontSize(static_cast<int>(cell * 0.62f));
        }
        if (strip.theCornerTriangleObject != nullptr) {
            SetSize(&strip.theCornerTriangleObject->gameObject(), {cell * 0.3f, cell * 0.3f});
        }
        for (platform::Image* mark : {strip.theWrongMarkObject, strip.theCursorFrameObject}) {
            if (mark != nullptr) {
                SetSize(&mark->gameObject(), root.size);
            }
        }
    }
    App().MarkChanged();
}

// The glow jumps to 1 while the flag is up and then falls evenly with time, stopping at 0.
void ClueFlash::Update() {
    if (flag == nullptr || bar == nullptr) {
        return;
    }
    const float before = m_glow;
    if (flag->GetBool("isClue")) {
        m_glow = 1;
    } else if (m_glow > 0) {
        m_glow = std::max(0.0f, m_glow - App().GetTime().deltaTime / theme::CLUE_FLASH_FADE_SECONDS);
    }
    // A resting or fully lit bar is not recoloured, but the step that reaches 0 still is, so the
    // fade ends on the exact resting colour.
    if (m_glow == before) {
        return;
    }
    const platform::Color& from = theme::CLUE_BAR;
    const platform::Color& to = theme::CLUE_FLASH;
    bar->SetColor({from.r + (to.r - from.r) * m_glow, from.g + (to.g - from.g) * m_glow,
                   from.b + (to.b - from.b) * m_glow, 1});
}

} // namespace screens
