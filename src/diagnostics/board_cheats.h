// The debug menu's cheats on the board, as the diagnostics layer asks for them: the board on show
// answers them while it lives, so the menu never reaches above its layer.
#pragma once

namespace diagnostics {

class BoardCheats {
public:
    // The board on show, or nullptr between boards.
    static BoardCheats* onShow;

    // Every cell shows its answer, or its own entry again; nothing is stored.
    virtual void ShowAllAnswers() = 0;
    virtual void ShowAllEntries() = 0;
    // Every cell takes its answer as an entry, stored and marked as a hint, then the board checks itself.
    virtual void FillAllAnswers() = 0;
    // Every cell is shown empty and loses its hint marker; nothing is stored.
    virtual void ClearAllCells() = 0;

protected:
    ~BoardCheats() = default;
};

} // namespace diagnostics
