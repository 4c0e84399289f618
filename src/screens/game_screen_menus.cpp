// The game screen's toolbar and menus: direction, pen, clue and word buttons, the hint and check
// menus, options, the how-to-play panel, the info panel and the completion display.
#include "board/grid_manager.h"
#include "board/info_screen.h"
#include "progress/player_progress.h"
#include "screens/game_screen_parts.h"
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

constexpr int BUTTON_FONT = 28;
constexpr int MENU_FONT = 40;
constexpr int OPTION_FONT = 34;
constexpr platform::Vec2 MENU_BUTTON{700, 110};
// The menus' width: at the large-text size they still fit a portrait phone, with a margin.
constexpr float MENU_WIDTH = 800;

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
    platform::GameObject& object = Place(topBar, std::move(name), {0, 0.5f}, {0, 0.5f}, {left, 0, 0}, {130, 100});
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
// (the smallest overlay there is) leave room for.
platform::GameObject& MenuPanel(platform::GameObject& ui, std::string name, platform::Vec2 size) {
    platform::GameObject& panel = MakePanel(ui, std::move(name), size);
    constexpr float ROOM = 2 * 20;
    const float fits = std::min((platform::Application::REFERENCE_WIDTH - ROOM) / size.x,
                                (platform::Application::REFERENCE_HEIGHT - 2 * theme::TOP_BAR_HEIGHT) / size.y);
    const float scale = std::max(1.0f, std::min(TextScale(), fits));
    panel.localScale = {scale, scale, 1};
    return panel;
}

platform::GameObject& MenuItem(platform::GameObject& panel, std::string name, float fromTop) {
    return Place(panel, std::move(name), {0.5f, 1}, {0.5f, 1}, {0, -fromTop, 0}, MENU_BUTTON);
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
    platform::GameObject& panel = MenuPanel(ui, "HintMenu", {MENU_WIDTH, 720});
    MenuTitle(panel, "HintMenuTitle", "Bantuan");
    grid.buttonLetter = &MakeButton(MenuItem(panel, "HintLetterButton", 160), PriceCaption("Buka Huruf", progress::LETTER_HINT_PRICE),
                                    MENU_FONT, [&grid] { grid.OnGiveHintLetter(); });
    grid.buttonWord = &MakeButton(MenuItem(panel, "HintWordButton", 290), PriceCaption("Buka Kata", progress::WORD_HINT_PRICE), MENU_FONT,
                                  [&grid] { grid.OnGiveHintWord(); });
    grid.cekKesalahan = &MakeButton(MenuItem(panel, "HintCheckWordButton", 420), PriceCaption("Periksa Kata", progress::WORD_CHECK_PRICE),
                                    MENU_FONT, [&grid] { grid.OnChnageErrorDisplay(); });
    MakeButton(MenuItem(panel, "HintCloseButton", 570), "Tutup", MENU_FONT, close);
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
    showWrong.size.x = MENU_WIDTH - 40;
    MakeButton(showWrong, PriceCaption("Tunjukkan Huruf Salah", progress::WRONG_LETTER_PRICE, "/huruf"), 34, [&grid] { grid.TampilkanKataSalah(); });
    platform::GameObject& closeButton = MenuItem(panel, "CheckCloseButton", 440);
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

void BuildOptionsMenu(platform::GameObject& ui, board::GridManager& grid) {
    auto close = [&grid] { grid.OnOptionsMenuDisplay(false); };
    platform::GameObject& shade = MakeShade(ui, "OptionsMenuShade", close);
    platform::GameObject& panel = MenuPanel(ui, "OptionsMenu", {MENU_WIDTH, 1260});
    MenuTitle(panel, "OptionsMenuTitle", "Pilihan");
    MakeButton(MenuItem(panel, "UserGuideButton", 160), "Cara Bermain", MENU_FONT, [&grid] {
        grid.OnOptionsMenuDisplay(false);
        grid.OnDisplayUserGuideScreen();
    });
    platform::GameObject& watchVideo = MenuItem(panel, "WatchVideoButton", 280);
    MakeButton(watchVideo, board::GridManager::WATCH_VIDEO_CAPTION, MENU_FONT, [&grid] { grid.RewardVideo(); });
    grid.watchVideoLabel = watchVideo.Find("Label")->GetComponent<platform::Text>();
    // The entry options start off; the board turns on those the player chose before.
    grid.skipFilledToggle = &MakeToggle(MenuItem(panel, "SkipFilledToggle", 400), false,
                                        "Lewati kotak terisi: Ya", "Lewati kotak terisi: Tidak", OPTION_FONT,
                                        [&grid] { grid.OnChangeEntryOptions(); });
    grid.nextWordToggle = &MakeToggle(MenuItem(panel, "NextWordToggle", 520), false, "Lanjut ke kata berikut: Ya",
                                      "Lanjut ke kata berikut: Tidak", OPTION_FONT,
                                      [&grid] { grid.OnChangeEntryOptions(); });
    grid.tapTurnsToggle = &MakeToggle(MenuItem(panel, "TapTurnsToggle", 640), false, "Ketuk kursor, ganti arah: Ya",
                                      "Ketuk kursor, ganti arah: Tidak", OPTION_FONT,
                                      [&grid] { grid.OnChangeEntryOptions(); });
    MakeToggle(MenuItem(panel, "DarkModeToggle", 760), DarkThemeInUse(), "Mode gelap: Ya", "Mode gelap: Tidak",
               OPTION_FONT, [] {});
    panel.Find("DarkModeToggle")->GetComponent<platform::Toggle>()->AddOnValueChanged(
        [&grid](bool on) { ChooseDarkTheme(grid.App(), on); });
    MakeToggle(MenuItem(panel, "LargeTextToggle", 880), LargeTextInUse(), "Teks besar: Ya", "Teks besar: Tidak",
               OPTION_FONT, [] {});
    panel.Find("LargeTextToggle")->GetComponent<platform::Toggle>()->AddOnValueChanged(
        [&grid](bool on) { ChooseLargeText(grid.App(), on); });
    MakeButton(MenuItem(panel, "BackToLibraryButton", 1000), "Ke Perpustakaan", MENU_FONT,
               [&grid] { grid.OnGoBackToLibrary(); });
    MakeButton(MenuItem(panel, "OptionsCloseButton", 1130), "Tutup", MENU_FONT, close);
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
    MakeButton(MenuItem(panel, "InfoCloseButton", 860), "Tutup", MENU_FONT, close);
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
    MakeButton(Place(banner, "BackToGameButton", {0.5f, 0}, {1, 0}, {-15, 30, 0}, {400, 120}), "Lihat Papan",
               BUTTON_FONT + 4, [&grid] { grid.OnGoBackToGame(); });
    MakeButton(Place(banner, "CompletionLibraryButton", {0.5f, 0}, {0, 0}, {15, 30, 0}, {400, 120}),
               "Ke Perpustakaan", BUTTON_FONT + 4, [&grid] {
                   // Leaving a solved puzzle is the moment for the interstitial (once in a few
                   // completions); it shows over the library.
                   grid.ShowCompletionInterstitial();
                   grid.OnGoBackToLibrary();
               });
    // "Bagikan" hangs under the banner's right end: a spoiler-free line to the share sheet or clipboard.
    MakeButton(Place(banner, "ShareButton", {1, 0}, {1, 1}, {-30, -10, 0}, {260, 90}), "Bagikan", BUTTON_FONT + 4,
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
    // Seven buttons share the controls' width, each in proportion to its longest caption; the
    // layout places the bar for the screen's shape.
    platform::GameObject& bar = Place(ui, "PlayToolbar", {0.5f, 0}, {0.5f, 0}, {0, theme::TOOLBAR_BOTTOM, 0},
                                      {theme::CONTROLS_WIDTH, theme::TOOLBAR_HEIGHT});
    constexpr float GAP = 8;
    constexpr std::array<float, 7> SHARES = {168, 112, 120, 112, 112, 148, 134};
    float total = 0;
    for (const float share : SHARES) {
        total += share;
    }
    const float unit = (theme::CONTROLS_WIDTH - GAP * static_cast<float>(SHARES.size() - 1)) / total;
    float left = -theme::CONTROLS_WIDTH / 2;
    int next = 0;
    auto slot = [&](std::string name) -> platform::GameObject& {
        const float width = SHARES[static_cast<size_t>(next++)] * unit;
        platform::GameObject& object = Place(bar, std::move(name), {0.5f, 0.5f}, {0, 0.5f}, {left, 0, 0},
                                             {width, theme::TOOLBAR_HEIGHT});
        left += width + GAP;
        return object;
    };
    grid.acrossSelectionToggle = &MakeToggle(slot("AcrossToggle"), grid.acrossSelecion, "Mendatar", "Menurun",
                                             BUTTON_FONT, [&grid] { grid.OnChangeSelectionType(); });
    grid.penSelectionToggle = &MakeToggle(slot("PenToggle"), grid.penFont, "Pena", "Pensil", BUTTON_FONT,
                                          [&grid] { grid.OnChangeFontType(); });
    grid.clueTypeToggle = &MakeToggle(slot("ClueToggle"), grid.originalClue, "Utama", "Lain", BUTTON_FONT,
                                      [&grid] { grid.OnChangeClueType(); });
    MakeButton(slot("PrevWordButton"), "< Kata", BUTTON_FONT, [&grid] { grid.OnMoveToThePreviousWord(); });
    MakeButton(slot("NextWordButton"), "Kata >", BUTTON_FONT, [&grid] { grid.OnMoveToTheNextWord(); });
    MakeButton(slot("HintButton"), "Bantuan", BUTTON_FONT, [&grid] { grid.OnHintMenuDisplay(true); });
    MakeButton(slot("CheckButton"), "Periksa", BUTTON_FONT, [&grid] { grid.OnCheckTTS(); });
}

void BuildMenus(platform::GameObject& ui, platform::GameObject& topBar, board::GridManager& grid) {
    MakeButton(Place(topBar, "OptionsButton", {0, 0.5f}, {0, 0.5f}, {30, 0, 0}, {140, 100}), "Menu",
               BUTTON_FONT, [&grid] { grid.OnOptionsMenuDisplay(true); });
    MakeButton(Place(topBar, "InfoButton", {0, 0.5f}, {0, 0.5f}, {180, 0, 0}, {130, 100}), "Info",
               BUTTON_FONT, [&grid] { grid.OnDisplayInfoScreen(true); });
    grid.undoButton = &HistoryButton(topBar, "UndoButton", 320, "Urung", [&grid] { grid.OnUndo(); });
    grid.redoButton = &HistoryButton(topBar, "RedoButton", 460, "Ulang", [&grid] { grid.OnRedo(); });
    BuildHintMenu(ui, grid);
    BuildCheckMenu(ui, grid);
    BuildOptionsMenu(ui, grid);
    BuildUserGuide(ui, grid);
    BuildInfoPanel(ui, grid);
    BuildCompletion(ui, grid);
    BuildUnplayableNotice(ui, grid);
}

} // namespace screens::game_parts
