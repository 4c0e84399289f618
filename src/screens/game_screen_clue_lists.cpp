// The game screen's clue lists: across ("Mendatar") and down ("Menurun"), beside the board on a
// wide screen, or in a full-height panel that the top bar's list button opens.
#include "board/clue_list.h"
#include "board/grid_manager.h"
#include "screens/game_layout.h"
#include "screens/game_screen_parts.h"
#include "screens/theme.h"
#include "screens/theme_palette.h"

namespace screens::game_parts {

namespace {

constexpr int ROW_FONT = theme::SMALLEST_TEXT;

// This one handler serves the shade, the "Tutup" button and a picked row. It is wired up before
// BuildOverlay adds the GameScreenLayout, so it looks the instance up at the moment of the tap and
// does nothing if there is none.
void CloseThePanel() {
    if (GameScreenLayout::Instance != nullptr) {
        GameScreenLayout::Instance->ShowClueListPanel(false);
    }
}

// Builds one direction's list: a title, then a fixed stock of row objects handed to a
// ClueListView. BuildOverlay finds the list by the name given here, so a new name must be changed
// there too.
platform::GameObject& BuildList(platform::GameObject& ui, board::GridManager& grid, bool across) {
    const std::string name = across ? "AcrossClueList" : "DownClueList";
    // The layout gives the list its place and size.
    platform::GameObject& list = Place(ui, name, {0, 0}, {0, 0}, {}, {400, 400});
    AddPicture(list, theme::CLUE_LIST_ROW, "panel").cornerRadius = 0.02f;
    const float textScale = TextScale();
    platform::GameObject& title = Place(list, name + "Title", {0, 1}, {0, 1}, {24, 0, 0},
                                        {600, theme::CLUE_LIST_TITLE_HEIGHT * textScale});
    platform::Text& titleText = AddLabel(title, across ? "Mendatar" : "Menurun", ScaledFontSize(40),
                                         theme::CLUE_LIST_TEXT, platform::TextAlignment::Left);
    titleText.bold = true;
    titleText.raycastTarget = false;
    list.AddConfiguredComponent<board::ClueListView>([&](board::ClueListView& view) {
        view.across = across;
        view.rowColor = theme::CLUE_LIST_ROW;
        view.selectedRowColor = theme::CLUE_LIST_SELECTED_ROW;
        view.textColor = theme::CLUE_LIST_TEXT;
        view.selectedTextColor = theme::CLUE_LIST_SELECTED_TEXT;
        view.filledTextColor = theme::CLUE_LIST_FILLED_TEXT;
        view.onPicked = CloseThePanel;
        // All the rows are made up front, empty and hidden. The three vectors grow together, so
        // one index means the same row in each of them; a row added to one must be added to all.
        for (int i = 0; i < theme::CLUE_LIST_ROWS; ++i) {
            platform::GameObject& row = Place(list, "row-" + std::to_string(i), {0, 1}, {0, 1}, {}, {400, 80});
            platform::Image& background = AddPicture(row, theme::CLUE_LIST_ROW, "panel");
            platform::GameObject& label = Place(row, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {380, 80});
            platform::Text& text = AddLabel(label, "", ScaledFontSize(ROW_FONT), theme::CLUE_LIST_TEXT,
                                            platform::TextAlignment::Left);
            text.raycastTarget = false;
            row.SetActive(false);
            view.rows.push_back(&row);
            view.rowBackgrounds.push_back(&background);
            view.rowTexts.push_back(&text);
        }
    });
    // BuildClueLists makes the across list first, so it is also the first of the two to be
    // registered with the grid.
    grid.clueLists.push_back(list.GetComponent<board::ClueListView>());
    return list;
}

} // namespace

void BuildClueLists(platform::GameObject& ui, platform::GameObject& topBar, board::GridManager& grid) {
    // The button hangs from the bar's left edge by its own left side. Subtracting its width from
    // the wanted right edge makes it end exactly there, whatever the width.
    MakeButton(Place(topBar, "ClueListButton", {0, 0.5f}, {0, 0.5f},
                     {theme::TOP_BAR_LIST_BUTTON_RIGHT - theme::CLUE_LIST_BUTTON_WIDTH, 0, 0},
                     {theme::CLUE_LIST_BUTTON_WIDTH, theme::SMALLEST_TARGET}), "Daftar",
               theme::SMALLEST_TEXT,
               [] {
                   if (GameScreenLayout::Instance != nullptr) {
                       GameScreenLayout::Instance->ShowClueListPanel(true);
                   }
               });
    // The order of these calls is the drawing order. The lists are siblings of the panel, not its
    // children, so they have to be made after the shade and the panel to show on top of them.
    platform::GameObject& shade = MakeShade(ui, "ClueListShade", CloseThePanel);
    shade.SetActive(false);
    platform::GameObject& panel = Place(ui, "ClueListPanel", {0, 0}, {0, 0}, {}, {400, 400});
    AddPicture(panel, theme::PANEL, "panel").cornerRadius = 0.02f;
    panel.SetActive(false);
    platform::GameObject& close = Place(ui, "ClueListCloseButton", {0, 0}, {0, 0}, {}, {600, theme::CLUE_PANEL_CLOSE_HEIGHT});
    MakeButton(close, "Tutup", ScaledFontSize(40), CloseThePanel);
    close.SetActive(false);
    BuildList(ui, grid, true);
    BuildList(ui, grid, false);
}

} // namespace screens::game_parts
