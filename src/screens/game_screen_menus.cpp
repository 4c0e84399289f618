// The game screen's toolbar and menus: direction, pen, clue and word buttons, the hint and check
// menus, options, the how-to-play panel, the info panel and the completion display.
#include "board/grid_manager.h"
#include "board/info_screen.h"
#include "progress/player_progress.h"
#include "screens/game_layout.h"
#include "screens/game_screen_parts.h"
#include "screens/panel_arrangement.h"
#include "screens/panel_fit.h"
#include "screens/prefabs.h"
#include "screens/theme.h"
#include "screens/theme_palette.h"

#include <algorithm>
#include <array>

namespace screens::game_parts {

namespace {

// A button's caption with the price the game charges for it: "Buka Huruf (3 koin)".
std::string PriceCaption(std::string_view what, int32_t price, std::string_view per = "") {
    return std::string(what) + " (" + std::to_string(price) + " koin" + std::string(per) + ")";
}

constexpr int BUTTON_FONT = theme::SMALLEST_TEXT;
constexpr int MENU_FONT = 40;
constexpr int OPTION_FONT = theme::SMALLEST_TEXT;
constexpr platform::Vec2 MENU_BUTTON{700, theme::SMALLEST_TARGET};
// A menu's buttons stand this far apart, top to top.
constexpr float MENU_PITCH = 144;
// The menus' width: at the large-text size they still fit a portrait phone, with a margin.
constexpr float MENU_WIDTH = 800;
// The options menu grows its captions, not itself: as wide as an upright phone allows, for the
// longest option at the large-text size.
constexpr float OPTIONS_WIDTH = 1000;
// Held sideways the options stand in two columns this wide (the longest option at the large-text
// size still on one line), so the panel is low enough for the screen at its own size.
constexpr float OPTIONS_SIDEWAYS_COLUMN = 900;
constexpr float MENU_EDGE = 16;

// Greys a button while it cannot be pressed.
class GreyWhenInactive : public platform::Component {
public:
    platform::Button* button = nullptr;
    platform::Image* picture = nullptr;
    void Update() override {
        if (button != nullptr && picture != nullptr) {
            picture->SetColor(button->interactable ? theme::BUTTON : theme::BUTTON_INACTIVE);
        }
    }
};

platform::Button& HistoryButton(platform::GameObject& topBar, std::string name, float left, std::string_view caption,
                                std::function<void()> onClick) {
    platform::GameObject& object =
        Place(topBar, std::move(name), {0, 0.5f}, {0, 0.5f}, {left, 0, 0}, {146, theme::SMALLEST_TARGET});
    platform::Button& button = MakeButton(object, caption, BUTTON_FONT, std::move(onClick));
    // Nothing to undo or redo yet: the buttons wake with the first letter.
    button.interactable = false;
    object.AddConfiguredComponent<GreyWhenInactive>([&](GreyWhenInactive& grey) {
        grey.button = &button;
        grey.picture = object.GetComponent<platform::Image>();
    });
    return button;
}

// A menu panel, grown by the large-text option as far as a portrait phone's width and height
// leave room for, and shrunk where the screen is lower than it.
enum class MenuGrowth { ByPanel, ByCaptions };

platform::GameObject& MenuPanel(platform::GameObject& ui, std::string name, platform::Vec2 size,
                                MenuGrowth growth = MenuGrowth::ByPanel) {
    platform::GameObject& panel = MakePanel(ui, std::move(name), size);
    constexpr float ROOM = 2 * 20;
    const float fits = std::min((platform::Application::REFERENCE_WIDTH - ROOM) / size.x,
                                (platform::Application::REFERENCE_HEIGHT - 2 * theme::TOP_BAR_HEIGHT) / size.y);
    const float scale = growth == MenuGrowth::ByPanel ? std::max(1.0f, std::min(TextScale(), fits)) : 1.0f;
    panel.localScale = {scale, scale, 1};
    // A screen held sideways is lower than the tallest menus: they are drawn smaller there, so
    // that every button of theirs stays on the screen.
    panel.AddConfiguredComponent<PanelFit>([scale](PanelFit& fit) { fit.designScale = scale; }).Fit();
    return panel;
}

platform::GameObject& MenuItem(platform::GameObject& panel, std::string name, float fromTop) {
    return Place(panel, std::move(name), {0.5f, 1}, {0.5f, 1}, {0, -fromTop, 0}, MENU_BUTTON);
}

// A row of the options menu: the panel's width, less a margin.
platform::GameObject& OptionItem(platform::GameObject& panel, std::string name, float fromTop) {
    platform::GameObject& item = MenuItem(panel, std::move(name), fromTop);
    item.size.x = OPTIONS_WIDTH - 16;
    return item;
}

platform::Text& MenuTitle(platform::GameObject& panel, std::string name, std::string_view text,
                          const platform::Color& color = theme::PANEL_TEXT) {
    platform::GameObject& title = Place(panel, std::move(name), {0.5f, 1}, {0.5f, 1}, {0, -40, 0}, {700, 90});
    platform::Text& label = AddLabel(title, text, 56, color);
    label.bold = true;
    return label;
}

void BuildHintMenu(platform::GameObject& ui, board::GridManager& grid) {
    auto close = [&grid] { grid.OnHintMenuDisplay(false); };
    platform::GameObject& shade = MakeShade(ui, "HintMenuShade", close);
    // "Tutup" stands a little apart from the three hints, and the panel ends a margin below it.
    constexpr float CLOSE_FROM_TOP = 160 + 3 * MENU_PITCH + 16;
    platform::GameObject& panel =
        MenuPanel(ui, "HintMenu", {MENU_WIDTH, CLOSE_FROM_TOP + theme::SMALLEST_TARGET + MENU_EDGE});
    MenuTitle(panel, "HintMenuTitle", "Bantuan");
    grid.buttonLetter = &MakeButton(MenuItem(panel, "HintLetterButton", 160), PriceCaption("Buka Huruf", progress::LETTER_HINT_PRICE),
                                    MENU_FONT, [&grid] { grid.OnGiveHintLetter(); });
    grid.buttonWord = &MakeButton(MenuItem(panel, "HintWordButton", 160 + MENU_PITCH),
                                  PriceCaption("Buka Kata", progress::WORD_HINT_PRICE), MENU_FONT,
                                  [&grid] { grid.OnGiveHintWord(); });
    grid.cekKesalahan = &MakeButton(MenuItem(panel, "HintCheckWordButton", 160 + 2 * MENU_PITCH),
                                    PriceCaption("Periksa Kata", progress::WORD_CHECK_PRICE),
                                    MENU_FONT, [&grid] { grid.OnChnageErrorDisplay(); });
    MakeButton(MenuItem(panel, "HintCloseButton", CLOSE_FROM_TOP), "Tutup", MENU_FONT, close);
    grid.hintPopupMenuGroup = {&shade, &panel};
}

void BuildCheckMenu(platform::GameObject& ui, board::GridManager& grid) {
    auto close = [&grid] { grid.OnHintCekTTSDisplay(false); };
    platform::GameObject& shade = MakeShade(ui, "CheckMenuShade", close);
    platform::GameObject& panel = MenuPanel(ui, "CheckMenu", {MENU_WIDTH, 640});
    MenuTitle(panel, "CheckMenuTitle", "Periksa TTS");
    platform::GameObject& result =
        Place(panel, "CheckResultLabel", {0.5f, 1}, {0.5f, 1}, {0, -150, 0}, {MENU_WIDTH - 40, 90});
    AddLabel(result, "Masih ada kotak yang kosong", MENU_FONT, theme::PANEL_TEXT);
    platform::GameObject& showWrong = MenuItem(panel, "ShowWrongLettersButton", 270);
    showWrong.size.x = MENU_WIDTH - 16;
    MakeButton(showWrong, PriceCaption("Tunjukkan Huruf Salah", progress::WRONG_LETTER_PRICE, "/huruf"),
               theme::SMALLEST_TEXT, [&grid] { grid.TampilkanKataSalah(); });
    platform::GameObject& closeButton = MenuItem(panel, "CheckCloseButton", 270 + MENU_PITCH + 16);
    MakeButton(closeButton, "Tutup", MENU_FONT, close);
    // The check shows or hides the first object by the result and writes the fifth's label.
    grid.hintPopupCekTTSGroup = {&showWrong, &shade,      &panel, panel.Find("CheckMenuTitle"),
                                 &result,    &closeButton};
}

void BuildUserGuide(platform::GameObject& ui, board::GridManager& grid) {
    auto close = [&grid] { grid.OnHideUserGuideScreen(); };
    platform::GameObject& shade = MakeShade(ui, "UserGuideShade", close);
    platform::GameObject& panel = MenuPanel(ui, "UserGuidePanel", {MENU_WIDTH, 1100});
    MenuTitle(panel, "UserGuideTitle", "Cara Bermain");
    static constexpr std::array<std::string_view, 8> LINES = {
        "Ketuk kotak untuk memilih kata.",  "Ketuk lagi tombol arah untuk",
        "berganti mendatar atau menurun.",  "Ketik huruf dengan papan ketik.",
        "Tombol hapus mundur satu kotak.",  "Bantuan membuka huruf atau kata",
        "dengan koin. Periksa TTS menilai", "seluruh jawaban Anda.",
    };
    for (size_t i = 0; i < LINES.size(); ++i) {
        platform::GameObject& line = Place(panel, "UserGuideLine" + std::to_string(i + 1), {0.5f, 1},
                                           {0.5f, 1}, {0, -160 - 85 * static_cast<float>(i), 0},
                                           {MENU_WIDTH - 60, 80});
        AddLabel(line, LINES[i], 40, theme::PANEL_TEXT, platform::TextAlignment::Left);
    }
    MakeButton(MenuItem(panel, "UserGuideCloseButton", 900), "Mengerti", MENU_FONT, close);
    grid.userGuideGroup = {&shade, &panel};
}

// A button's place held sideways, `width` wide: its caption keeps its padding inside it.
SidewaysArrangement::Placement& SidewaysButton(SidewaysArrangement& arrangement, platform::GameObject& button,
                                               float width) {
    SidewaysArrangement::Placement& place = arrangement.Sideways(button);
    place.size.x = width;
    if (platform::GameObject* caption = button.Find("Label")) {
        arrangement.Sideways(*caption).size.x = width - 2 * theme::CAPTION_PADDING;
    }
    return place;
}

// Held sideways: the eight options in two columns of four, read down the left one first, and
// "Tutup" in the title's row at the right.
void ArrangeOptionsSideways(platform::GameObject& panel) {
    static constexpr std::array<std::string_view, 8> OPTIONS = {
        "UserGuideButton",  "WatchVideoButton", "SkipFilledToggle", "NextWordToggle",
        "TapTurnsToggle",   "DarkModeToggle",   "LargeTextToggle",  "BackToLibraryButton",
    };
    constexpr size_t ROWS = OPTIONS.size() / 2;
    auto& arrangement = panel.AddComponent<SidewaysArrangement>();
    SidewaysArrangement::Placement& panelSideways = arrangement.Sideways(panel);
    panelSideways.position = {};
    panelSideways.size = {2 * OPTIONS_SIDEWAYS_COLUMN + 3 * MENU_EDGE,
                          160 + (ROWS - 1) * MENU_PITCH + theme::SMALLEST_TARGET + 12};
    for (size_t i = 0; i < OPTIONS.size(); ++i) {
        platform::GameObject* item = panel.Find(std::string(OPTIONS[i]));
        if (item == nullptr) {
            continue;
        }
        const float column = i < ROWS ? -1.0f : 1.0f;
        SidewaysButton(arrangement, *item, OPTIONS_SIDEWAYS_COLUMN).position = {
            column * (OPTIONS_SIDEWAYS_COLUMN + MENU_EDGE) / 2, -(160 + static_cast<float>(i % ROWS) * MENU_PITCH), 0};
    }
    if (platform::GameObject* closeButton = panel.Find("OptionsCloseButton")) {
        SidewaysArrangement::Placement& place = SidewaysButton(arrangement, *closeButton, 400);
        place.anchor = {1, 1};
        place.pivot = {1, 1};
        place.position = {-MENU_EDGE, -MENU_EDGE, 0};
    }
    arrangement.Arrange();
}

void BuildOptionsMenu(platform::GameObject& ui, board::GridManager& grid) {
    auto close = [&grid] { grid.OnOptionsMenuDisplay(false); };
    platform::GameObject& shade = MakeShade(ui, "OptionsMenuShade", close);
    // Nine rows a thumb can take do not leave room for the large-text option to grow the whole
    // panel on an upright phone: its captions grow instead.
    platform::GameObject& panel =
        MenuPanel(ui, "OptionsMenu", {OPTIONS_WIDTH, 160 + 9 * MENU_PITCH}, MenuGrowth::ByCaptions);
    MenuTitle(panel, "OptionsMenuTitle", "Pilihan");
    MakeButton(OptionItem(panel, "UserGuideButton", 160), "Cara Bermain", ScaledFontSize(MENU_FONT), [&grid] {
        grid.OnOptionsMenuDisplay(false);
        grid.OnDisplayUserGuideScreen();
    });
    platform::GameObject& watchVideo = OptionItem(panel, "WatchVideoButton", 160 + MENU_PITCH);
    MakeButton(watchVideo, board::GridManager::WATCH_VIDEO_CAPTION, ScaledFontSize(MENU_FONT), [&grid] { grid.RewardVideo(); });
    grid.watchVideoLabel = watchVideo.Find("Label")->GetComponent<platform::Text>();
    // The entry options start off; the board turns on those the player chose before.
    grid.skipFilledToggle = &MakeToggle(OptionItem(panel, "SkipFilledToggle", 160 + 2 * MENU_PITCH), false,
                                        "Lewati kotak terisi: Ya", "Lewati kotak terisi: Tidak", ScaledFontSize(OPTION_FONT),
                                        [&grid] { grid.OnChangeEntryOptions(); });
    grid.nextWordToggle = &MakeToggle(OptionItem(panel, "NextWordToggle", 160 + 3 * MENU_PITCH), false, "Lanjut ke kata berikut: Ya",
                                      "Lanjut ke kata berikut: Tidak", ScaledFontSize(OPTION_FONT),
                                      [&grid] { grid.OnChangeEntryOptions(); });
    grid.tapTurnsToggle = &MakeToggle(OptionItem(panel, "TapTurnsToggle", 160 + 4 * MENU_PITCH), false, "Ketuk kursor, ganti arah: Ya",
                                      "Ketuk kursor, ganti arah: Tidak", ScaledFontSize(OPTION_FONT),
                                      [&grid] { grid.OnChangeEntryOptions(); });
    MakeToggle(OptionItem(panel, "DarkModeToggle", 160 + 5 * MENU_PITCH), DarkThemeInUse(), "Mode gelap: Ya", "Mode gelap: Tidak",
               ScaledFontSize(OPTION_FONT), [] {});
    panel.Find("DarkModeToggle")->GetComponent<platform::Toggle>()->AddOnValueChanged(
        [&grid](bool on) { ChooseDarkTheme(grid.App(), on); });
    MakeToggle(OptionItem(panel, "LargeTextToggle", 160 + 6 * MENU_PITCH), LargeTextInUse(), "Teks besar: Ya", "Teks besar: Tidak",
               ScaledFontSize(OPTION_FONT), [] {});
    panel.Find("LargeTextToggle")->GetComponent<platform::Toggle>()->AddOnValueChanged(
        [&grid](bool on) { ChooseLargeText(grid.App(), on); });
    MakeButton(OptionItem(panel, "BackToLibraryButton", 160 + 7 * MENU_PITCH), "Ke Perpustakaan", ScaledFontSize(MENU_FONT),
               [&grid] { grid.OnGoBackToLibrary(); });
    MakeButton(OptionItem(panel, "OptionsCloseButton", 160 + 8 * MENU_PITCH), "Tutup", ScaledFontSize(MENU_FONT), close);
    ArrangeOptionsSideways(panel);
    grid.optionsMenuGroup = {&shade, &panel};
}

void BuildInfoPanel(platform::GameObject& ui, board::GridManager& grid) {
    auto close = [&grid] { grid.OnDisplayInfoScreen(false); };
    platform::GameObject& shade = MakeShade(ui, "InfoShade", close);
    platform::GameObject& panel = MenuPanel(ui, "InfoPanel", {1020, 1000});
    MenuTitle(panel, "InfoTitle", "Info Permainan");
    std::array<platform::Text*, 10> lines{};
    for (size_t i = 0; i < lines.size(); ++i) {
        platform::GameObject& line = Place(panel, "InfoLine" + std::to_string(i + 1), {0, 1}, {0, 1},
                                           {40, -150 - 66 * static_cast<float>(i), 0}, {560, 60});
        lines[i] = &AddLabel(line, "", 36, theme::PANEL_TEXT, platform::TextAlignment::Left);
    }
    platform::GameObject& miniature =
        Place(panel, "InfoMiniature", {1, 1}, {0.5f, 0.5f}, {-210, -330, 0}, {340, 340});
    platform::CellGrid& picture = AddMiniaturePicture(miniature, "InfoMiniatureCells", theme::CELL_RESTING);
    auto& empty = miniature.AddConfiguredComponent<board::EmptyGridRepresentation>(
        [&picture](board::EmptyGridRepresentation& e) {
            e.picture = &picture;
            e.selectedSecondary = theme::SELECTED_SECONDARY;
        });
    platform::GameObject& closeButton = MenuItem(panel, "InfoCloseButton", 840);
    MakeButton(closeButton, "Tutup", MENU_FONT, close);
    // Held sideways, "Tutup" stands under the miniature, beside the lines: the panel is then low
    // enough for the screen at its own size.
    auto& arrangement = panel.AddComponent<SidewaysArrangement>();
    SidewaysArrangement::Placement& panelSideways = arrangement.Sideways(panel);
    panelSideways.position = {};
    panelSideways.size.y = 830;
    SidewaysArrangement::Placement& closeSideways = SidewaysButton(arrangement, closeButton, 380);
    closeSideways.anchor = {1, 1};
    closeSideways.position = {-210, -560, 0};
    arrangement.Arrange();
    panel.AddConfiguredComponent<board::InfoScreen>([&](board::InfoScreen& info) {
        info.puzzleNumerDisplay = lines[0];
        info.completePercentDisplay = lines[1];
        info.timeDisplay = lines[2];
        info.altUsedDisplay = lines[3];
        info.hintUsedDisplay = lines[4];
        info.completeWordsDisplay = lines[5];
        info.correctWordsDisplay = lines[6];
        info.incorrectWordsDisplay = lines[7];
        info.correctBoxesDisplay = lines[8];
        info.inCorrectBoxesDisplay = lines[9];
        info.graphicalRepresentation = &empty;
    });
    grid.infoMenuGroup = {&shade, &panel};
}

void BuildCompletion(platform::GameObject& ui, board::GridManager& grid) {
    // Over the keyboard, which a solved board has no more use for: the top bar and every row of
    // the board stay in view and in reach. The layout lays it over the keyboard's box.
    platform::GameObject& banner =
        Place(ui, "CompletionPanel", {0.5f, 0}, {0.5f, 0}, {0, theme::KEYBOARD_BOTTOM, 0},
              {theme::CONTROLS_COLUMN_WIDTH, theme::KEYBOARD_HEIGHT});
    AddPicture(banner, theme::PANEL, "panel");
    constexpr float LINE_WIDTH = 1000;
    platform::GameObject& title =
        Place(banner, "CompletionTitle", {0.5f, 1}, {0.5f, 1}, {0, -20, 0}, {LINE_WIDTH, 80});
    AddLabel(title, "Selamat! TTS selesai", 50, theme::COMPLETION_TITLE).bold = true;
    platform::GameObject& note =
        Place(banner, "CompletionKeptNote", {0.5f, 1}, {0.5f, 1}, {0, -100, 0}, {LINE_WIDTH, 60});
    AddLabel(note, "Papan ini selesai: hurufnya tidak bisa diubah lagi", theme::SMALLEST_TEXT, theme::PANEL_TEXT);
    // This visit's summary: time, hints, checks, coins, alternate clues.
    platform::GameObject& summary =
        Place(banner, "CompletionSummary", {0.5f, 1}, {0.5f, 1}, {0, -165, 0}, {LINE_WIDTH + 40, 60});
    grid.completionSummaryDisplay = &AddLabel(summary, "", theme::SMALLEST_TEXT, theme::PANEL_TEXT);
    MakeButton(Place(banner, "BackToGameButton", {0.5f, 0}, {1, 0}, {-15, 30, 0}, {470, theme::SMALLEST_TARGET}),
               "Lihat Papan", BUTTON_FONT, [&grid] { grid.OnGoBackToGame(); });
    MakeButton(Place(banner, "CompletionLibraryButton", {0.5f, 0}, {0, 0}, {15, 30, 0}, {470, theme::SMALLEST_TARGET}),
               "Ke Perpustakaan", BUTTON_FONT, [&grid] {
                   // Leaving a solved puzzle is the moment for the interstitial (once in a few
                   // completions); it shows over the library.
                   grid.ShowCompletionInterstitial();
                   grid.OnGoBackToLibrary();
               });
    // "Bagikan" hangs under the banner's right end: a spoiler-free line to the share sheet or clipboard.
    MakeButton(Place(banner, "ShareButton", {1, 0}, {1, 1}, {-30, -10, 0}, {260, theme::SMALLEST_TARGET}), "Bagikan",
               BUTTON_FONT,
               [&grid] { grid.App().Share(grid.ShareText()); });
    banner.SetActive(false);
    grid.completionGroup = {&banner};
}

// Over everything else: a board whose puzzle cannot be played says so and leads back to the
// library. Its shade swallows every tap on the half-made board behind it.
void BuildUnplayableNotice(platform::GameObject& ui, board::GridManager& grid) {
    platform::GameObject& shade = MakeShade(ui, "UnplayableShade", [] {});
    platform::GameObject& panel = MakePanel(ui, "UnplayablePanel", {960, 560});
    platform::GameObject& title =
        Place(panel, "UnplayableTitle", {0.5f, 1}, {0.5f, 1}, {0, -50, 0}, {880, 90});
    AddLabel(title, "Teka-teki ini tidak dapat dimainkan", 44, theme::PANEL_TEXT).bold = true;
    platform::GameObject& reason =
        Place(panel, "UnplayableReason", {0.5f, 1}, {0.5f, 1}, {0, -160, 0}, {880, 80});
    AddLabel(reason, "Berkasnya rusak atau tidak lengkap.", 38, theme::PANEL_TEXT);
    MakeButton(MenuItem(panel, "UnplayableLibraryButton", 330), "Ke Perpustakaan", MENU_FONT,
               [&grid] { grid.OnGoBackToLibrary(); });
    grid.unplayableGroup = {&shade, &panel};
}

} // namespace

void BuildToolbar(platform::GameObject& ui, board::GridManager& grid) {
    // Five buttons share the bar's width, each in proportion to its longest caption; the layout
    // places the bar for the screen's shape. The word buttons stand at the clue line's ends.
    platform::GameObject& bar = Place(ui, "PlayToolbar", {0.5f, 0}, {0.5f, 0}, {0, theme::TOOLBAR_BOTTOM, 0},
                                      {theme::CONTROLS_WIDTH, theme::TOOLBAR_HEIGHT});
    auto slot = [&](std::string name) -> platform::GameObject& {
        return Place(bar, std::move(name), {0.5f, 0.5f}, {0, 0.5f}, {}, {theme::CONTROLS_WIDTH, theme::TOOLBAR_HEIGHT});
    };
    grid.acrossSelectionToggle = &MakeToggle(slot("AcrossToggle"), grid.acrossSelecion, "Mendatar", "Menurun",
                                             BUTTON_FONT, [&grid] { grid.OnChangeSelectionType(); });
    // The pen and the primary clues are the usual way to play; these two name the other way and light
    // up while it is on (the toggles' own state stays pen and primary: lit means off).
    grid.penSelectionToggle = &MakeToggle(slot("PenToggle"), grid.penFont, PENCIL_CAPTION, PENCIL_CAPTION,
                                          BUTTON_FONT, [&grid] { grid.OnChangeFontType(); });
    grid.clueTypeToggle = &MakeToggle(slot("ClueToggle"), grid.originalClue, ALTERNATE_CLUE_CAPTION,
                                      ALTERNATE_CLUE_CAPTION, BUTTON_FONT, [&grid] { grid.OnChangeClueType(); });
    MakeButton(slot("HintButton"), "Bantuan", BUTTON_FONT, [&grid] { grid.OnHintMenuDisplay(true); });
    MakeButton(slot("CheckButton"), "Periksa", BUTTON_FONT, [&grid] { grid.OnCheckTTS(); });
    ShareToolbarWidth(bar);
}

void BuildMenus(platform::GameObject& ui, platform::GameObject& topBar, board::GridManager& grid) {
    MakeButton(Place(topBar, "OptionsButton", {0, 0.5f}, {0, 0.5f}, {16, 0, 0}, {132, theme::SMALLEST_TARGET}), "Menu",
               BUTTON_FONT, [&grid] { grid.OnOptionsMenuDisplay(true); });
    MakeButton(Place(topBar, "InfoButton", {0, 0.5f}, {0, 0.5f}, {156, 0, 0}, {132, theme::SMALLEST_TARGET}), "Info",
               BUTTON_FONT, [&grid] { grid.OnDisplayInfoScreen(true); });
    grid.undoButton = &HistoryButton(topBar, "UndoButton", 296, "Urung", [&grid] { grid.OnUndo(); });
    grid.redoButton = &HistoryButton(topBar, "RedoButton", 450, "Ulang", [&grid] { grid.OnRedo(); });
    BuildHintMenu(ui, grid);
    BuildCheckMenu(ui, grid);
    BuildOptionsMenu(ui, grid);
    BuildUserGuide(ui, grid);
    BuildInfoPanel(ui, grid);
    BuildCompletion(ui, grid);
    BuildUnplayableNotice(ui, grid);
}

} // namespace screens::game_parts
