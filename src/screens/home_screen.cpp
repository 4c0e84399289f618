// The home screen's design: the game's logo drawn as a little crossword, and the buttons to the
// library, the store page and out of the game.
#include "library/home_screen.h"
#include "screens/daily_parts.h"
#include "screens/debug_overlay.h"
#include "screens/game_screens.h"
#include "screens/library_parts.h"
#include "screens/library_theme.h"

#include <array>
#include <vector>

namespace screens {

namespace {

// Held sideways, the screen is too low for the column of logo, title and buttons: the logo and
// title go left, the buttons right. Each part has its place for either way the screen is held.
class HomeArrangement : public platform::Component {
public:
    struct Part {
        platform::GameObject* object = nullptr;
        platform::Vec3 upright;
        platform::Vec3 sideways;
        float sidewaysScale = 1;
    };
    std::vector<Part> parts;

    void Start() override { Arrange(); }
    void Update() override { Arrange(); }

    // Puts every part where it stands for the screen's shape now (at once, and after a turn).
    void Arrange() {
        const bool sideways = App().ScreenWidth() > App().ScreenHeight();
        if (m_arranged && sideways == m_sideways) {
            return;
        }
        m_arranged = true;
        m_sideways = sideways;
        for (const Part& part : parts) {
            part.object->localPosition = sideways ? part.sideways : part.upright;
            const float scale = sideways ? part.sidewaysScale : 1.0f;
            part.object->localScale = {scale, scale, 1};
        }
        App().MarkChanged();
    }

private:
    bool m_arranged = false;
    bool m_sideways = false;
};

// Where each part of the home screen stands held sideways (its root is 900 reference pixels
// tall there, above the banner): the logo, smaller, and the titles at the left, the buttons at
// the right.
void ArrangeForBothWays(platform::GameObject& ui) {
    constexpr float LEFT = -480;
    constexpr float RIGHT = 480;
    struct Spot {
        const char* name;
        platform::Vec3 sideways;
        float scale;
    };
    const bool storeAlone = ui.Find("QuitButton") == nullptr;
    const std::array<Spot, 9> places = {{{"HomeLogo", {LEFT, 120, 0}, 0.6f},
                                          {"HomeTitle", {LEFT, -160, 0}, 1},
                                          {"HomeSubtitle", {LEFT, -250, 0}, 1},
                                          {"ContinueButton", {RIGHT, 230, 0}, 1},
                                          {"PlayButton", {RIGHT, 70, 0}, 1},
                                          {"DailyButton", {RIGHT - 165, -90, 0}, 1},
                                          {"StatsButton", {RIGHT + 165, -90, 0}, 1},
                                          {"StorePageButton", {storeAlone ? RIGHT : RIGHT - 165, -240, 0}, 1},
                                          {"QuitButton", {RIGHT + 165, -240, 0}, 1}}};
    auto& arrangement = ui.AddComponent<HomeArrangement>();
    for (const Spot& place : places) {
        if (platform::GameObject* object = ui.Find(place.name)) {
            arrangement.parts.push_back({object, object->localPosition, place.sideways, place.scale});
        }
    }
    // A tap may come before the first frame.
    arrangement.Arrange();
}

namespace theme = library_theme;
using namespace library_parts;

// "TTS" across and "TEKA" down from its first T, as the logo's crossword.
void BuildLogo(platform::GameObject& ui) {
    platform::GameObject& logo = Place(ui, "HomeLogo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 430, 0}, {600, 600});
    constexpr float CELL = 150;
    struct LogoCell {
        int row;
        int column;
        const char* letter;
    };
    static constexpr std::array<LogoCell, 9> CELLS = {{{0, 0, "T"}, {0, 1, "T"}, {0, 2, "S"}, {1, 0, "E"},
                                                       {2, 0, "K"}, {3, 0, "A"}, {1, 1, ""}, {2, 2, "I"},
                                                       {1, 2, "L"}}};
    for (const LogoCell& cell : CELLS) {
        platform::GameObject& square =
            Place(logo, std::string("LogoCell") + std::to_string(cell.row) + std::to_string(cell.column), {0, 1},
                  {0, 1}, {CELL * static_cast<float>(cell.column) + 75, -CELL * static_cast<float>(cell.row), 0},
                  {CELL, CELL});
        const bool solid = *cell.letter == '\0';
        AddPicture(square, solid ? platform::Color::Black() : platform::Color::White(), "cell").raycastTarget = false;
        if (!solid) {
            AddLabel(square, cell.letter, 96, theme::TOP_BAR, true);
        }
    }
}

} // namespace

void BuildHomeScreen(platform::Application& app) {
    app.MainCamera().SetPosition({0, 0, -10});
    platform::GameObject& ui = app.CreateRoot("HomeUI", platform::RenderSpace::Overlay);
    ui.size = app.OverlaySize();
    platform::GameObject& backdrop = Place(ui, "HomeBackground", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {8000, 8000});
    AddPicture(backdrop, theme::HOME_BACKGROUND, "").raycastTarget = false;
    auto& home = ui.AddComponent<library::HomeScreen>();
    BuildLogo(ui);
    AddLabel(Place(ui, "HomeTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30, 0}, {1000, 120}), "Teka-Teki Silang", 88,
             theme::HOME_TITLE, true);
    AddLabel(Place(ui, "HomeSubtitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -130, 0}, {1000, 80}),
             "Asah otak dengan TTS Indonesia", 44, theme::HOME_SUBTITLE);
    // A returning player's first button goes straight back into the puzzle played last.
    platform::GameObject& continueButton =
        Place(ui, "ContinueButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -290, 0}, {640, 150});
    MakeButton(continueButton, "Lanjutkan", 64, theme::BUTTON_GOLD, [&home] { home.OnContinue(); });
    home.continueButton = &continueButton;
    MakeButton(Place(ui, "PlayButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -460, 0}, {640, 140}), "Main", 56,
               theme::BUTTON_GOLD, [&home] { home.OnLoadLibrary(); });
    // Where the game cannot end itself (a browser tab), there is no button that would not: the
    // store's button takes the whole row.
    if (app.CanQuit()) {
        MakeButton(Place(ui, "StorePageButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {-165, -770, 0}, {310, 136}), "Beri Nilai",
                   46, theme::BUTTON, [&home] { home.LikeUpdate(); });
        MakeButton(Place(ui, "QuitButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {165, -770, 0}, {310, 136}), "Keluar", 46,
                   theme::BUTTON_QUIET, [&home] { home.Quit(); });
    } else {
        MakeButton(Place(ui, "StorePageButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -770, 0}, {640, 136}), "Beri Nilai", 46,
                   theme::BUTTON, [&home] { home.LikeUpdate(); });
    }
    // After the other buttons, so the statistics panel's shade lies over them all.
    BuildDailyAndStatistics(app, ui);
    ArrangeForBothWays(ui);
    // In debug mode only: the bottom-left corner is free on the home screen.
    PlaceDebugOverlay(app);
}

} // namespace screens
