// The app icon: a 4x4 corner of a crossword with the letters T, T, S, on the title bar's blue,
// inside the safe circle that maskable icons keep.
#include "render/app_icon.h"

#include "render/pictures.h"
#include "screens/theme.h"

namespace render {

void DrawAppIcon(Canvas& canvas, int size) {
    namespace theme = screens::theme;
    const float side = static_cast<float>(size);
    canvas.Clear(theme::TOP_BAR);
    // Launchers crop maskable icons to a circle of 80% of the side: the grid stays inside it.
    const float grid = side * 0.5f;
    const float cell = grid / 4.0f;
    const float left = (side - grid) / 2.0f;
    const float top = (side - grid) / 2.0f;
    constexpr const char* LETTERS[4][4] = {{"T", "T", "S", nullptr},
                                           {"", nullptr, "", ""},
                                           {"", "", "", nullptr},
                                           {nullptr, "", "", ""}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Rect rect{left + static_cast<float>(column) * cell, top + static_cast<float>(row) * cell, cell, cell};
            const char* letter = LETTERS[row][column];
            DrawPicture(canvas, "cell", rect, letter == nullptr ? theme::CELL_SOLID : theme::CELL_RESTING, 0);
            if (letter != nullptr && *letter != '\0') {
                TextStyle style;
                style.pixelSize = cell * 0.62f;
                style.color = theme::PEN;
                style.weight = Weight::Bold;
                canvas.DrawText(rect, letter, style);
            }
        }
    }
}

} // namespace render
