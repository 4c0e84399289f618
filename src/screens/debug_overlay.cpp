// The debug overlay's design: a small button in a corner and, over the lower part of the screen,
// a menu with the device lines on the left and the cheats on the right, leaving the board in view.
#include "screens/debug_overlay.h"

#include "diagnostics/debug_manager.h"
#include "diagnostics/debug_mode.h"
#include "platform/widgets.h"
#include "screens/game_screen_parts.h"
#include "screens/theme.h"

#include <array>

namespace screens {

namespace {

using game_parts::AddLabel;
using game_parts::AddPicture;
using game_parts::MakeButton;
using game_parts::MakeToggle;
using game_parts::Place;

constexpr platform::Color MENU_BACKGROUND{0.08f, 0.09f, 0.12f, 0.94f};
constexpr platform::Color MENU_TEXT{0.86f, 0.90f, 0.96f, 1.0f};
constexpr platform::Color BUTTON_BACKGROUND{0.30f, 0.32f, 0.38f, 0.85f};
constexpr platform::Vec2 BUTTON_SIZE{80, 80};
constexpr float BUTTON_MARGIN = 8;
constexpr float BUTTON_RAISE = 30; // clear of the keyboard panel's bottom edge
// The width just holds both columns: the info lines span 24 to 644, and the 400-wide buttons, set
// 20 in from the right edge, span 660 to 1060. Widening either column by more than 16 makes them
// overlap.
constexpr platform::Vec2 MENU_SIZE{1080, 780};
// Lines are 40 high, so this leaves 4 between them. The eleventh starts 516 below the menu's top
// and ends at 556, well within its 780.
constexpr float LINE_PITCH = 44;
constexpr int LINE_FONT = 24;
constexpr platform::Vec2 ACTION_SIZE{400, 80};
// The 80-high buttons stand 12 apart. The seventh slot starts 24 + 6 * 92 = 576 down and ends at
// 656, so one more still fits.
constexpr float ACTION_PITCH = 92;
constexpr int ACTION_FONT = 26;

constexpr const char* DELETE_SAVES_CAPTION = "Hapus Semua Simpanan";
constexpr const char* DELETE_SAVES_PROMPT = "Tekan lagi untuk menghapus semua simpanan";

// Returns the line's text, empty at first, so that the caller can hand it to the manager. `index`
// counts down from the menu's top, from 0.
platform::Text& InfoLine(platform::GameObject& menu, std::string name, int index) {
    platform::GameObject& line = Place(menu, std::move(name), {0, 1}, {0, 1},
                                       {24, -76 - LINE_PITCH * static_cast<float>(index), 0}, {620, 40});
    return AddLabel(line, "", LINE_FONT, MENU_TEXT, platform::TextAlignment::Left);
}

platform::GameObject& ActionSlot(platform::GameObject& menu, std::string name, int index) {
    return Place(menu, std::move(name), {1, 1}, {1, 1}, {-20, -24 - ACTION_PITCH * static_cast<float>(index), 0},
                 ACTION_SIZE);
}

// Builds the menu's objects and gives the manager plain pointers to those it works with.
// `debug.isAutoSolveGridOnGeneration` must already be set, because the toggle takes its first
// state from it.
void BuildMenu(platform::GameObject& overlay, diagnostics::DebugManager& debug) {
    platform::GameObject& menu = Place(overlay, "DebugMenu", {0.5f, 0}, {0.5f, 0}, {}, MENU_SIZE);
    AddPicture(menu, MENU_BACKGROUND, "panel");
    platform::GameObject& title = Place(menu, "DebugTitle", {0, 1}, {0, 1}, {24, -20, 0}, {400, 50});
    AddLabel(title, "Debug", 34, MENU_TEXT, platform::TextAlignment::Left).bold = true;

    // The order matters: the assignments below pick each text by its position here, so a name
    // inserted in the middle shifts every later field to the wrong line unless the indices change
    // too.
    static constexpr std::array<const char*, 11> LINES = {
        "VersionLine",  "ScreenLine",      "PlatformLine",     "OSLine",
        "ProcessorLine", "MemoryLine",     "GFXMemoryLine",    "GFXDeviceIDLine",
        "GFXDeviceNameLine", "GFXVendorLine", "FPSLine"};
    std::array<platform::Text*, LINES.size()> lines{};
    for (size_t i = 0; i < LINES.size(); ++i) {
        lines[i] = &InfoLine(menu, LINES[i], static_cast<int>(i));
    }
    debug.versionObject = lines[0];
    debug.screenResolution = lines[1];
    debug.displayVeltraVersion = lines[2];
    debug.displayOS = lines[3];
    debug.displayProcessor = lines[4];
    debug.displayMemory = lines[5];
    debug.displayGFXMemory = lines[6];
    debug.displayGFXDeviceID = lines[7];
    debug.displayGFXDeviceName = lines[8];
    debug.displayGFXVendor = lines[9];
    debug.displayFPS = lines[10];
    lines[10]->bold = true;

    // The handlers run after this function has returned, so each keeps its own copy of this
    // pointer. The manager must live as long as the buttons do.
    diagnostics::DebugManager* manager = &debug;
    MakeButton(ActionSlot(menu, "ShowAllWordsButton", 0), "Tampilkan Jawaban", ACTION_FONT,
               [manager] { manager->OnShowAllWords(); });
    MakeButton(ActionSlot(menu, "HideAllWordsButton", 1), "Sembunyikan Jawaban", ACTION_FONT,
               [manager] { manager->OnHideAllWords(); });
    MakeButton(ActionSlot(menu, "FillAllWordsButton", 2), "Isi Semua Jawaban", ACTION_FONT,
               [manager] { manager->OnFillAllWords(); });
    MakeButton(ActionSlot(menu, "ClearAllCellsButton", 3), "Kosongkan Kotak", ACTION_FONT,
               [manager] { manager->OnClearAllCells(); });
    // The slot is kept in a variable because its label is looked up after the button is made.
    // `MakeButton` must leave a child named "Label" with a text on it, since the lookup is used
    // without a null check.
    platform::GameObject& deleteSaves = ActionSlot(menu, "DeleteSavesButton", 4);
    MakeButton(deleteSaves, DELETE_SAVES_CAPTION, 22, [manager] { manager->OnDeleteSaves(); });
    debug.deleteSavesLabel = deleteSaves.Find("Label")->GetComponent<platform::Text>();
    debug.deleteSavesCaption = DELETE_SAVES_CAPTION;
    debug.deleteSavesPrompt = DELETE_SAVES_PROMPT;
    platform::Toggle& autoSolve =
        MakeToggle(ActionSlot(menu, "AutoSolveToggle", 5), debug.isAutoSolveGridOnGeneration,
                   "Papan Terisi: Nyala", "Papan Terisi: Mati", ACTION_FONT, [] {});
    // Added after the toggle is built with its first state, so building it cannot call the
    // manager; only later changes do.
    autoSolve.AddOnValueChanged([manager](bool on) { manager->OnChangeAutoSolve(on); });
    MakeButton(ActionSlot(menu, "DebugCloseButton", 6), "Tutup", ACTION_FONT,
               [manager] { manager->OnClickDebugButton(); });
    menu.SetActive(false);
    debug.debugMenu = &menu;
}

} // namespace

diagnostics::DebugManager* PlaceDebugOverlay(platform::Application& app, platform::Vec2 corner) {
    // Tested before anything is created, so a normal run gains no root object.
    if (!diagnostics::IsDebugModeOn(app.Store())) {
        return nullptr;
    }
    platform::GameObject& overlay = app.CreateRoot("DebugOverlay", platform::RenderSpace::Overlay);
    // The children's anchors are fractions of this size, so the root spans the whole overlay for
    // `corner` to mean a corner of the screen.
    overlay.size = app.OverlaySize();
    return &overlay.AddConfiguredComponent<diagnostics::DebugManager>([&](diagnostics::DebugManager& debug) {
        debug.versionNumber = APP_VERSION;
        // Must come before `BuildMenu`, which reads it.
        debug.isAutoSolveGridOnGeneration = diagnostics::ProgramDebugSwitches().autoSolve;
        BuildMenu(overlay, debug);
        // Last child: drawn over the open menu, so the same button closes it.
        const platform::Vec2 outward{corner.x < 0.5f ? 1.0f : -1.0f, corner.y < 0.5f ? 1.0f : -1.0f};
        // With `corner` as both anchor and pivot, the button lies inside the screen and `outward`
        // pushes it away from the edges: {0, 0} gives an offset of (8, 30), {1, 1} gives (-8, -8).
        // A coordinate of exactly 0.5 counts as right or top.
        platform::GameObject& button =
            Place(overlay, "DebugButton", corner, corner,
                  {outward.x * BUTTON_MARGIN, outward.y * (corner.y < 0.5f ? BUTTON_RAISE : BUTTON_MARGIN), 0},
                  BUTTON_SIZE);
        diagnostics::DebugManager* manager = &debug;
        MakeButton(button, "DBG", 24, [manager] { manager->OnClickDebugButton(); });
        button.GetComponent<platform::Image>()->SetColor(BUTTON_BACKGROUND);
        // The start-up shows it.
        button.SetActive(false);
        debug.debugButton = &button;
    });
}

} // namespace screens
