// A list of one direction's clues beside the board (or in the clue panel of a portrait screen):
// the selected word's clue lit and kept in view, the clues of filled words dimmed, a tap on a
// clue selecting its word. Only the rows that fit are objects; they show the entries from the
// scrolled-to one on, so a 25×25 puzzle's list costs no more to draw than a 5×5 one's.
#pragma once

#include "board/grid_records.h"
#include "platform/widgets.h"

#include <functional>
#include <string>
#include <vector>

namespace board {

class GridManager;
class SingleCell;

class ClueListView : public platform::PointerReceiver {
public:
    // Configured by the screen design.
    bool across = true;
    // The row objects, top to bottom; each has a background picture and a label.
    std::vector<platform::GameObject*> rows;
    std::vector<platform::Image*> rowBackgrounds;
    std::vector<platform::Text*> rowTexts;
    platform::Color rowColor;
    platform::Color selectedRowColor;
    platform::Color textColor;
    platform::Color selectedTextColor;
    platform::Color filledTextColor;
    // Runs after a tap on a clue has selected its word (the portrait panel closes).
    std::function<void()> onPicked;

    struct Entry {
        int32_t number = 0;
        SingleCell* start = nullptr;
        std::vector<SingleCell*> cells;
        const FoundPuzzle* record = nullptr;
    };

    // Reads the board's words in this direction (those with a clue) into the entries.
    void Build(const GridManager& grid);
    // Rewrites the rows from the board's selection, clue choice and letters, scrolling the least
    // that keeps the selected word's clue in view.
    void Refresh(const GridManager& grid);
    // How many rows fit (the layout's share of the screen); the rest are hidden.
    void SetVisibleRows(size_t count);

    const std::vector<Entry>& Entries() const { return m_entries; }
    size_t FirstShown() const { return m_first; }
    size_t VisibleRows() const { return m_visible; }
    // The entry of the selected word, or -1 when it is not in this list.
    int SelectedEntry() const { return m_selected; }
    // The row's name for an entry: "clue-A-" or "clue-D-" and the word's number.
    std::string EntryName(const Entry& entry) const;
    // Scrolls so that entry `first` is at the top (kept within the list).
    void ScrollTo(size_t first);

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnPointerClick(const platform::PointerEvent& event) override;

private:
    void Draw(const GridManager& grid);
    std::vector<Entry> m_entries;
    size_t m_first = 0;
    size_t m_visible = 0;
    int m_selected = -1;
    float m_dragRows = 0;
    bool m_dragged = false;
};

} // namespace board
