// The clue lists: entries from the board's words, rows drawn from the scrolled-to entry on.
#include "board/clue_list.h"

#include "board/grid_manager.h"
#include "board/single_cell.h"
#include "platform/application.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

// A press that moves less than this (in rows) is a tap, not a scroll.
constexpr float TAP_SLOP_ROWS = 0.25f;

// A word with no cells counts as unfilled; the explicit check is needed because all_of is true for
// an empty range.
bool Filled(const ClueListView::Entry& entry) {
    return !entry.cells.empty() && std::all_of(entry.cells.begin(), entry.cells.end(),
                                               [](const SingleCell* cell) { return !cell->inputValue.empty(); });
}

} // namespace

// Each entry keeps a pointer to its record inside grid.FoundPuzzles, so the list must be built
// again whenever that container is refilled or moves its elements. Nothing is drawn here; the rows
// change at the next Refresh or ScrollTo.
void ClueListView::Build(const GridManager& grid) {
    m_entries.clear();
    m_first = 0;
    m_selected = -1;
    for (const FoundPuzzle& record : grid.FoundPuzzles) {
        // Either wording is enough to list the word, because Draw picks between the two by
        // grid.originalClue.
        const bool hasClue = across ? record.acrossPrimaryClue || record.acrossAlternateClue
                                    : record.downPrimaryClue || record.downAlternateClue;
        if (!hasClue || record.startingCell == nullptr) {
            continue;
        }
        Entry entry;
        entry.number = record.puzzleIndex;
        entry.start = record.startingCell;
        entry.cells = grid.WordCellsFrom(*record.startingCell, across);
        entry.record = &record;
        m_entries.push_back(std::move(entry));
    }
}

std::string ClueListView::EntryName(const Entry& entry) const {
    return (across ? "clue-A-" : "clue-D-") + std::to_string(entry.number);
}

void ClueListView::SetVisibleRows(size_t count) {
    m_visible = std::min(count, rows.size());
    if (const GridManager* grid = GridManager::Instance) {
        Refresh(*grid);
    }
}

// Draws without Refresh, which would pull the view back to the selected entry and undo the scroll.
void ClueListView::ScrollTo(size_t first) {
    // With 30 entries and 8 visible rows the last start is 22. The comparison keeps the unsigned
    // subtraction from wrapping when the list is shorter than the view.
    const size_t last = m_entries.size() > m_visible ? m_entries.size() - m_visible : 0;
    m_first = std::min(first, last);
    if (const GridManager* grid = GridManager::Instance) {
        Draw(*grid);
    }
}

// Finds the selected word by number, and only if the board's direction is this list's; otherwise
// no row is highlighted and the scroll position stays.
void ClueListView::Refresh(const GridManager& grid) {
    m_selected = -1;
    if (grid.acrossSelecion == across) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].number == grid.selectedWordPuzzleIndex) {
                m_selected = static_cast<int>(i);
                break;
            }
        }
    }
    // Moves the view just far enough to show the selection: with 8 rows from entry 0, selecting
    // entry 10 makes m_first 3, so entries 3 to 10 show.
    if (m_selected >= 0 && m_visible > 0) {
        const auto selected = static_cast<size_t>(m_selected);
        if (selected < m_first) {
            m_first = selected;
        } else if (selected >= m_first + m_visible) {
            m_first = selected + 1 - m_visible;
        }
    }
    Draw(grid);
}

void ClueListView::Draw(const GridManager& grid) {
    for (size_t row = 0; row < rows.size(); ++row) {
        const size_t index = m_first + row;
        const bool shown = row < m_visible && index < m_entries.size();
        rows[row]->SetActive(shown);
        if (!shown) {
            continue;
        }
        const Entry& entry = m_entries[index];
        const FoundPuzzle& record = *entry.record;
        // The wording in use can be absent while the other exists; the row then shows its number
        // with no clue text.
        const std::optional<std::string>& clue =
            across ? (grid.originalClue ? record.acrossPrimaryClue : record.acrossAlternateClue)
                   : (grid.originalClue ? record.downPrimaryClue : record.downAlternateClue);
        const bool selected = static_cast<int>(index) == m_selected;
        rows[row]->name = EntryName(entry);
        rowTexts[row]->SetText(std::to_string(entry.number) + ". " + clue.value_or(""));
        rowTexts[row]->SetColor(selected ? selectedTextColor : Filled(entry) ? filledTextColor : textColor);
        rowBackgrounds[row]->SetColor(selected ? selectedRowColor : rowColor);
    }
    App().MarkChanged();
}

void ClueListView::OnPointerDown(const platform::PointerEvent&) {
    m_dragRows = 0;
    m_dragged = false;
}

void ClueListView::OnDrag(const platform::PointerEvent& event) {
    if (rows.empty()) {
        return;
    }
    const platform::Application::ScreenRect rect = App().ScreenRectOf(*rows.front());
    const float rowPixels = rect.bottom - rect.top;
    if (rowPixels <= 0) {
        return;
    }
    // Dragging up brings later clues into view.
    m_dragRows -= event.delta.y / rowPixels;
    // Tested before whole rows are taken out below, so a jump of exactly one row still counts as a
    // drag. The flag holds until the next press, even if the finger returns to where it began.
    if (std::abs(m_dragRows) >= TAP_SLOP_ROWS) {
        m_dragged = true;
    }
    // Truncation goes toward zero and the remainder is carried over: 1.3 rows scrolls by 1 and
    // keeps 0.3, -1.3 scrolls by -1 and keeps -0.3.
    const auto whole = static_cast<long>(std::trunc(m_dragRows));
    if (whole != 0) {
        m_dragRows -= static_cast<float>(whole);
        // Clamped while still signed; a negative value cast to size_t would become huge and send
        // the list to its end.
        const long first = std::max(0L, static_cast<long>(m_first) + whole);
        ScrollTo(static_cast<size_t>(first));
    }
}

void ClueListView::OnPointerClick(const platform::PointerEvent& event) {
    if (m_dragged || event.cancelled) {
        return;
    }
    GridManager* grid = GridManager::Instance;
    if (grid == nullptr) {
        return;
    }
    // The row the finger lifted on.
    for (size_t row = 0; row < rows.size() && row < m_visible && m_first + row < m_entries.size(); ++row) {
        if (App().ScreenRectOf(*rows[row]).Contains(event.position)) {
            SingleCell* start = m_entries[m_first + row].start;
            grid->SelectWord(*start, across);
            if (onPicked) {
                onPicked();
            }
            return;
        }
    }
}

} // namespace board
