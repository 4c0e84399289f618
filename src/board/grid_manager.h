// The board controller of the game screen. One header, one source file per concern:
// grid_manager (its life and start), grid_build (construction), grid_numbering (numbers and clues),
// grid_selection, grid_words (words for the clue lists and the entry options), grid_entry,
// grid_history (undo and redo), grid_clues (the clue line), grid_checking, grid_marks (wrong-letter
// strokes), grid_hints (coins, hints and their gates), grid_completion (timer, statistics,
// completion), grid_share (the solve counted and shared), grid_resume (where the player left off),
// grid_info (the info screen and its miniature), grid_announcements (what a screen reader hears),
// grid_keys (the board as the keys see it) and grid_cheats (the debug menu's cheats).
#pragma once

#include "board/grid_records.h"
#include "board/single_cell.h"
#include "diagnostics/board_cheats.h"
#include "input/keyed_board.h"
#include "platform/announcer.h"
#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/vec.h"
#include "progress/player_progress.h"
#include "puzzle/grid_shape.h"
#include "puzzle/puzzle_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
class Text;
class Toggle;
class Button;
} // namespace platform

namespace board {

class ClueListView;

// The board (and the info screen's miniature) shrinks on squat screens so the keyboard keeps
// its room: scale 0.965, 1 or 0.84 by the screen's height-to-width ratio.
void ApplyScreenShape(platform::GameObject& node, int screenWidth, int screenHeight);

// The board is what the keys type into and what the debug menu cheats on: it answers both
// layers' views of it while it lives.
class GridManager : public platform::Component, public input::KeyedBoard, public diagnostics::BoardCheats {
public:
    static GridManager* Instance;

    // Configured by the screen design.
    std::vector<GridCellSizes> GridCoreInfo;
    puzzle::aPuzzle currentPuzzle;
    platform::Prefab usedGridCell;
    float usedGridCellSize = 0;
    bool isAutoSelectFirstPuzzle = false;
    // The automatic first selection goes down when the first letter cell stands alone across and
    // begins a down word (grids with unchecked cells), so the board never opens on a word
    // without a clue.
    bool opensDownOnALoneFirstLetter = false;
    std::vector<SingleCell*> currentPuzzleCells;
    std::vector<FoundPuzzle> FoundPuzzles;
    std::vector<DefinedWord> Words;
    PuzzleStatistics currentStatistics;
    platform::Color selectedPrimary;
    platform::Color selectedSecondary;
    platform::Color selectedSecondaryAutoLoad;
    SingleCell* selectedCell = nullptr;
    platform::Toggle* acrossSelectionToggle = nullptr;
    bool acrossSelecion = true;
    std::vector<SingleCell*> selectedWordCells;
    // Refers to the very list in selectedWordCells once a selection has run; nothing reads it.
    const std::vector<SingleCell*>* lastSelectedWordCells = nullptr;
    int32_t selectedWordPuzzleIndex = 0;
    platform::Color penColor;
    platform::Color pencilColor;
    platform::Toggle* penSelectionToggle = nullptr;
    bool penFont = false;
    platform::Color errorsColor;
    platform::Toggle* errorShowToggle = nullptr;
    bool displayErrorsOff = true;
    platform::Toggle* clueTypeToggle = nullptr;
    bool originalClue = true;
    std::vector<platform::GameObject*> hintPopupMenuGroup;
    std::vector<platform::GameObject*> hintPopupCekTTSGroup;
    std::vector<platform::GameObject*> optionsMenuGroup;
    std::vector<platform::GameObject*> infoMenuGroup;
    std::vector<platform::GameObject*> completionGroup;
    int32_t capturedTime = 0;
    int32_t seconds = 0;
    int32_t minutes = 0;
    int32_t hours = 0;
    std::string secondsCorrection;
    std::string minutesCorrection;
    std::string hoursCorrection;
    std::vector<SingleCell*> selectionHistory;
    int32_t levelReached = 0;
    int32_t gameWin = 0;
    int32_t keyOpen = 0;
    // The options menu's video button label: its offer, or the word that no video is ready.
    platform::Text* watchVideoLabel = nullptr;
    static inline const std::string WATCH_VIDEO_CAPTION =
        "Tonton Video (+" + std::to_string(progress::REWARDED_VIDEO_COINS) + " koin)";
    static constexpr std::string_view NO_VIDEO_CAPTION = "Video belum tersedia";
    platform::Text* keyOpenText = nullptr;
    platform::Button* buttonWord = nullptr;
    platform::Button* buttonLetter = nullptr;
    platform::Button* cekKesalahan = nullptr;

    // The object the cells are attached to (the board's own display node).
    platform::GameObject* board = nullptr;
    // The how-to-play panel the options menu opens.
    std::vector<platform::GameObject*> userGuideGroup;
    // The notice that this puzzle cannot be played, with its way back: shown when the game screen
    // starts and hidden once the board is whole and has a letter to solve.
    std::vector<platform::GameObject*> unplayableGroup;

    // Entry options, both off unless the player turns them on (stored under reserved keys):
    // typing skips cells that already hold a letter, and the last letter of a word moves on to
    // the next word in the same direction.
    bool skipFilledCells = false;
    bool nextWordAfterLast = false;
    platform::Toggle* skipFilledToggle = nullptr;
    platform::Toggle* nextWordToggle = nullptr;
    // An option, off unless the player turns it on: a tap on the cursor cell turns the direction
    // (as other crossword apps do); the double tap then leaves the turning to that tap.
    bool tapOnCursorTurns = false;
    platform::Toggle* tapTurnsToggle = nullptr;
    // Undo and redo of letters typed and cleared; their buttons are pressable while they have a step.
    platform::Button* undoButton = nullptr;
    platform::Button* redoButton = nullptr;
    // Beside the clue line: which way the letters go and how many there are ("Mendatar · 5 huruf").
    platform::Text* wordInfoDisplay = nullptr;
    // The clue lists of the screen (across and down), refreshed with the clue line.
    std::vector<ClueListView*> clueLists;
    // Checks made this visit (a word's check, the whole-puzzle check, the wrong letters shown).
    int32_t checksUsed = 0;
    // The completion display's summary line: time, hints, checks, coins, alternate clues.
    platform::Text* completionSummaryDisplay = nullptr;
    // The screen is about to be built again in another look: what the player had open and could
    // undo is kept for the new one (the next game screen of the same puzzle takes it in).
    void CarryOverForRebuild();

    // Solved: the board is kept as it is; its letters take no more typing, clearing, undo or
    // redo (the completion display says so).
    bool boardKept = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Construction and numbering.
    void BuildTheGrid();
    void NumberTheCells();
    // Attaches the puzzle's clues to the numbered cells (the name is the game's own, typo and all).
    void CheckedAndSettAllPuzzlesDataFromXML();

    // Selection and word navigation.
    void OnChangeSelectionType();
    void OnSetSelectedCell(SingleCell* theCell);
    // Every letter cell back to its resting background.
    void DesellectAllCells();
    // One cell's resting background: tinted when the store holds a letter for it, else white.
    void checkIfIwIsSavedCell(SingleCell& theCell);
    void DefineSelectedGroup();
    void DefineTheSelectedWordPuzzleIndex();
    void UpdateTheKeyboardInputCells();
    void OnMoveToThePreviousWord();
    void OnMoveToTheNextWord();

    // Letter entry and clearing.
    void OnKeyboardInputValue(std::string_view value) override;
    void OnClearButtonPressed();
    void OnChangeFontType();
    void OnChangeEntryOptions();

    // Undo and redo of letter entry and clearing, for as long as the game screen lives. Hints
    // and checks are never undone: a step whose cell they have changed since is dropped.
    void OnUndo();
    void OnRedo();
    bool CanUndo();
    bool CanRedo();

    // The letter cells of the word that starts at `start` in the given direction, in board order.
    std::vector<SingleCell*> WordCellsFrom(const SingleCell& start, bool across) const;
    // Makes `start` the cursor with its word in the given direction, as a tap on the cell
    // followed by the direction toggle would.
    void SelectWord(SingleCell& start, bool across);
    // The record of the next word in the given direction after word `number`, wrapping round;
    // nullptr when no word runs that way.
    const FoundPuzzle* NextWordAfter(int32_t number, bool across) const;
    // Where the player is, kept under reserved keys for the home screen's continue: the magazine
    // file, the puzzle's index and screen at the start, the cursor cell at every selection.
    void RememberThePuzzle();
    void RememberTheCell();
    // Puts the cursor back on the cell selected last, when this is the puzzle played last.
    void RestoreTheCell();
    // The completion summary of this visit so far.
    std::string CompletionSummaryText() const;
    // Whole seconds since this visit to the puzzle began.
    int32_t SecondsTaken() const;
    // Counts a first completion in the player's statistics (and the day's streak).
    void RecordTheSolve();
    // The spoiler-free line the completion panel's share button gives.
    std::string ShareText() const;
    // The text beside the clue line for the selected word.
    std::string WordInfoText() const;

    // What a screen reader hears of the board. The selected word: "3 Menurun, 5 huruf, R kosong M
    // kosong H: Tempat tinggal"; its letters alone ("R kosong M kosong H").
    std::string SelectionAnnouncement() const;
    // The clue of the selected word as the clue line shows it (none when no record has its number).
    const std::optional<std::string>* SelectedClue() const;
    std::string WordSoFar() const;
    // Keeps `text` to be said at the next frame: of what one action causes (a letter moves the
    // cursor, which selects), only the weightiest kind is said, the latest of that kind.
    void Announce(platform::Announcement kind, std::string text);
    // Hands the kept text to the platform's announcer, if one listens.
    void SayPendingAnnouncement();

    // Clue line.
    void OnChangeClueType();
    void OnUpdateTheClue(bool isAnimated);
    platform::Sequence DisplayTheClue();

    // Checking.
    void CheckWordValidation(const std::vector<SingleCell*>& theWordLettersList);
    void OnDefineAllWords();
    void OnChnageErrorDisplay();
    void OnCheckForCompletion();

    // Coins, hints and the whole-puzzle check.
    void UpdateKeyOpen();
    // Buys help for `price` coins from the balance stored now; false when it is too low (or
    // cannot be read), and then nothing is given.
    bool Pay(int32_t price);
    static constexpr int32_t WORD_CHECK_PRICE = progress::WORD_CHECK_PRICE;
    void OnHintMenuDisplay(bool status);
    // Opens or closes the hint menu's buttons for the balance now.
    void UpdateHintGates();
    void OnGiveHintLetter();
    void OnGiveHintWord();
    void OnHintCekTTSDisplay(bool status);
    void OnCheckTTS();
    void TampilkanKataSalah();

    // Timer, statistics, completion and the screen's small actions.
    void OnUpdateStatistics();
    void OnComplete();
    platform::Sequence DoCompleteSequence();
    void OnOptionsMenuDisplay(bool status);
    void OnDisplayInfoScreen(bool status);
    void OnDisplaySettingsScreen();
    void OnDisplayUserGuideScreen();
    void OnHideUserGuideScreen();
    void OnGoBackToGame();
    void OnGoBackToLibrary();
    void PickAPuzzle();
    void ShowInterstitialAdmob();
    // The interstitial on leaving a solved puzzle, within the ad manager's frequency cap.
    void ShowCompletionInterstitial();
    void RewardVideo();
    void RewardCoint();

    // The texts of the play timer for t whole seconds since start-up.
    void SetTimerFields(int32_t t);

    // The board cell with this name (never a like-named cell elsewhere on the screen).
    SingleCell* CellNamed(std::string_view name) const;
    int32_t BoardSize() const { return m_boardSize; }
    // Every cell was built and at least one holds a letter: only such a board can be solved.
    bool IsPlayable() const { return m_playable; }
    // The largest board the templates serve (0 without templates): bigger sizes are refused.
    int32_t LargestTemplateSize() const;
    bool IsSolid(const SingleCell& cell) const;
    // The board cell in row `row`, column `column` (both from 0); nullptr outside the board.
    SingleCell* CellAt(int32_t row, int32_t column) const;
    // The board's geometry (solid cells, runs, numbers), made once when the board is built: it
    // has exactly the cells of currentPuzzleCells.
    const puzzle::GridShape& Shape() const { return m_shape; }
    // The settings key of a board cell's saved letter.
    std::string CellKeyOf(const SingleCell& cell) const;
    // Colours a cell's letter. A wrong letter in the errors colour is struck through as well, and
    // the stroke goes when the letter is right, cleared or recoloured.
    void PaintLetter(SingleCell& cell, const platform::Color& colour);
    void RefreshWrongMark(SingleCell& cell);
    static bool WrongMarkShown(const SingleCell& cell);

    // The keys' view of the board.
    void TurnOnDoubleTap() override;
    platform::GameObject* UndoControl() const override;
    platform::GameObject* RedoControl() const override;
    platform::GameObject* DirectionControl() const override;
    platform::GameObject* LetterCellBeside(int rowStep, int columnStep) const override;
    bool CursorOn(const platform::GameObject& cell) const override;
    bool ReadsAcross() const override { return acrossSelecion; }

    // The debug menu's cheats.
    void ShowAllAnswers() override;
    void ShowAllEntries() override;
    void FillAllAnswers() override;
    void ClearAllCells() override;

private:
    void RunStartSequence();
    // The first selection's direction when `opensDownOnALoneFirstLetter` is set.
    void OpenDownOnALoneFirstLetter(const SingleCell& first);
    // One entry or clear: the cell's letter and its colour before and after.
    struct EntryStep {
        SingleCell* cell = nullptr;
        std::string before;
        std::string after;
        platform::Color colourBefore;
        platform::Color colourAfter;
    };
    void RecordStep(SingleCell& cell, std::string before, platform::Color colourBefore);
    // Writes a step's side back into its cell and the store, and puts the cursor there.
    void ApplyStepSide(const EntryStep& step, bool after);
    // Drops steps a hint or a check has overtaken; true when `steps` still has one on top.
    bool TopStepStands(std::vector<EntryStep>& steps, bool afterSide);
    void UpdateUndoButtons();
    // Keeps whether the cell's letter is in pencil, so it comes back in pencil after a restart.
    void StorePencil(SingleCell& cell, bool pencil);
    // Where the cursor goes after a letter at `position` of the selected word, by the options.
    void AdvanceAfterEntry(size_t position);
    // When this visit of the game screen began, and the coins its completion paid.
    double m_visitStart = 0;
    int32_t m_coinsEarned = 0;
    // While the board lives: a video's reward reaches its balance and prices.
    std::optional<progress::PlayerProgress::CoinWatch> m_coinWatch;
    bool m_remembering = false;
    std::string m_rememberedCell;
    std::vector<EntryStep> m_undoSteps;
    // The board opened already solved (on an earlier visit).
    bool m_openedSolved = false;
    std::vector<EntryStep> m_redoSteps;
    // The undo and redo steps and the open options menu, by cell name, across a rebuild.
    struct CarriedStep {
        std::string cell;
        std::string before;
        std::string after;
        platform::Color colourBefore;
        platform::Color colourAfter;
    };
    struct CarriedOver {
        std::string tag;
        std::vector<CarriedStep> undo;
        std::vector<CarriedStep> redo;
        bool optionsOpen = false;
    };
    static std::optional<CarriedOver> s_carriedOver;
    void TakeCarriedOver();
    // Every coin spend: the balance stored now, less price (saturating), becomes keyOpen.
    void Charge(int32_t price);
    // Letter cells only: their entry compared with the solution.
    static bool IsCorrect(const SingleCell& cell) { return cell.inputValue == cell.defaultValue; }
    struct PendingAnnouncement {
        platform::Announcement kind = platform::Announcement::Selection;
        std::string text;
        bool waiting = false;
    };
    PendingAnnouncement m_pendingAnnouncement;
    int32_t m_boardSize = 0;
    puzzle::GridShape m_shape;
    bool m_playable = false;
};

} // namespace board
