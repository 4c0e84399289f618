// The desktop's input translation on the real game screen: mouse and touch taps, the physical
// keyboard pressing the same on-screen controls a finger would, and the wheel, trackpad, drag and
// keys that zoom and pan the board.
#include "board/grid_manager.h"
#include "board/opening.h"
#include "desktop/input_translator.h"
#include "diagnostics/board_cheats.h"
#include "input/keyed_board.h"
#include "input/zoom_pan_view.h"
#include "platform/case_name.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace {

// Plays SDL events against a real board and checks what they did to it. Game builds a scenario
// runner over an in-memory store, opens the mini5 puzzle, and puts an InputTranslator in front of
// the runner's application. Feed hands an event to the translator and then runs a frame, while Run
// sends a scenario line past the translator, for setup or comparison. The tests read the outcome
// from the grid, the camera and the zoom view, the grid and the view being reached through static
// Instance pointers. The screen is 540 by 960 pixels, and several expected numbers are worked out
// from that size.
class Game {
public:
    explicit Game(board_test::Opening opening = board_test::Opening::FirstCellSelected)
        : m_store(platform::MakeMemorySettingsStore()),
          m_runner(std::make_unique<scenario::ScenarioRunner>(*m_store, m_out, m_errors)),
          m_translator(m_runner->App()) {
        // The size is set before the board opens. Tests depend on these numbers: finger positions
        // are divided by 540 and 960, and the pinch distances are fractions of 540.
        Run("screen 540 960");
        const std::string magazine = std::string(TTS_FIXTURES_DIR) + "/mini5.xml";
        if (opening == board_test::Opening::FirstCellSelected) {
            Run("puzzle " + magazine + " 0");
        } else {
            board_test::OpenGameScreen(App(), magazine, 0, opening);
        }
    }

    // A failed ASSERT returns from this helper alone, so the test that called it goes on running
    // after the failure is recorded.
    void Run(const std::string& line) {
        ASSERT_TRUE(m_runner->RunLine(line, 1)) << line << ": " << m_errors.str();
    }
    platform::Application& App() { return m_runner->App(); }
    desktop::InputTranslator& Translator() { return m_translator; }
    // Looked up again on each call because the board changes with the screen. Call it while a
    // board is on show: Instance is dereferenced here without a check.
    board::GridManager& Grid() { return *board::GridManager::Instance; }
    // An empty string stands for no selection, so tests can compare it without touching a null
    // cell.
    std::string Selected() {
        return Grid().selectedCell != nullptr ? Grid().selectedCell->gameObject().name : "";
    }
    // The middle of the object's rectangle in screen pixels, measured at the time of the call. A
    // zoom or pan moves the cells, so ask again after the view has changed.
    platform::Vec2 Centre(const std::string& name) {
        platform::GameObject* object = scenario::FindShown(App(), name);
        EXPECT_NE(object, nullptr) << name;
        const auto rect = App().ScreenRectOf(*object);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // A name that isn't found counts as not shown, and so does an object that is inactive or sits
    // under an inactive parent.
    bool Shown(const std::string& name) {
        platform::GameObject* object = scenario::FindShown(App(), name);
        return object != nullptr && object->activeInHierarchy();
    }
    // Events are handled, then one frame runs (pointer samples act in it).
    void Feed(const SDL_Event& event) {
        m_translator.Handle(event);
        m_runner->RunFrames(1, 1.0f / 60);
    }
    // The modifiers travel inside the event. A nonzero repeat marks the auto-repeat that SDL sends
    // while a key stays down. As this goes through Feed, the key event gets a frame of its own.
    void Key(SDL_Keycode key, Uint32 type, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        Feed(event);
    }
    // Both halves are needed, since a letter is sent on the release. Down and up run in separate
    // frames.
    void Press(SDL_Keycode key) {
        Key(key, SDL_KEYDOWN);
        Key(key, SDL_KEYUP);
    }
    // Writes the whole board as text such as "1-1=K;1-2=;", so that one comparison covers all
    // cells. It reads the entries, not the letters drawn on screen.
    std::string Board() {
        std::ostringstream out;
        for (const board::SingleCell* cell : Grid().currentPuzzleCells) {
            out << cell->gameObject().name << "=" << cell->inputValue << ";";
        }
        return out.str();
    }

private:
    // Declaration order matters: members are built from the top down. The runner is given the
    // store and both streams, and the translator is given the runner's application, so each must
    // come after what it uses.
    std::ostringstream m_out;
    std::ostringstream m_errors;
    std::unique_ptr<platform::SettingsStore> m_store;
    std::unique_ptr<scenario::ScenarioRunner> m_runner;
    desktop::InputTranslator m_translator;
};

// SDL carries whole numbers for mouse positions, so the fraction is cut off: 270.5 becomes 270.
// The untouched "which" field stays 0, which keeps the event apart from SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, platform::Vec2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    return event;
}

TEST(InputTranslation, AMouseClickOnACellTapsItAtAnyPixelScale) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        // A new game for each scale starts from 1-1 selected, so finding 1-3 selected must come
        // from this round's click.
        Game game;
        game.Translator().SetPixelScale(scale, scale);
        const platform::Vec2 pixel = game.Centre("1-3");
        // The event is given in window units and the translator has to scale it up. At scale 2, a
        // cell centred on pixel (200, 300) is clicked at (100, 150).
        const platform::Vec2 window{pixel.x / scale, pixel.y / scale};
        game.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, window));
        EXPECT_TRUE(game.Translator().PointerHeld());
        game.Feed(MouseButton(SDL_MOUSEBUTTONUP, window));
        EXPECT_FALSE(game.Translator().PointerHeld());
        EXPECT_EQ(game.Selected(), "1-3");
    }
}

TEST(InputTranslation, MouseEventsMadeFromTouchesAreLeftToTheFingerEvents) {
    Game game;
    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, game.Centre("1-3"));
    // SDL marks the mouse events it makes up from touches with this id. Acting on them as well as
    // on the finger events would press twice for one touch.
    down.button.which = SDL_TOUCH_MOUSEID;
    game.Feed(down);
    EXPECT_FALSE(game.Translator().PointerHeld());

    const platform::Vec2 at = game.Centre("1-5");
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window, from 0 to 1, so x 270 on the 540
    // pixel screen is sent as 0.5.
    finger.tfinger.x = at.x / 540.0f;
    finger.tfinger.y = at.y / 960.0f;
    game.Feed(finger);
    EXPECT_TRUE(game.Translator().PointerHeld());
    // The release reuses the same finger id and position, so it ends the press begun above.
    finger.type = SDL_FINGERUP;
    game.Feed(finger);
    EXPECT_EQ(game.Selected(), "1-5");
}

TEST(InputTranslation, APhysicalKeyPressesTheOnScreenKeyAndTypesOnRelease) {
    Game game;
    game.Run("tap 1-1");
    game.Key(SDLK_k, SDL_KEYDOWN);
    EXPECT_TRUE(game.Shown("prsK")) << "the key shows pressed while held";
    // The 1 marks an auto-repeat. Holding the key must neither type early nor type more than once.
    game.Key(SDLK_k, SDL_KEYDOWN, 1);
    // Index 0 is cell 1-1, the one tapped above.
    EXPECT_EQ(game.Grid().currentPuzzleCells[0]->inputValue, "") << "nothing is sent before the release";
    game.Key(SDLK_k, SDL_KEYUP);
    EXPECT_FALSE(game.Shown("prsK"));
    EXPECT_EQ(game.Grid().currentPuzzleCells[0]->inputValue, "K");
    EXPECT_EQ(game.Selected(), "1-2");
}

TEST(InputTranslation, KeyboardTypingAndBackspaceMatchTheOnScreenKeysAndClearButton) {
    Game physical;
    Game onScreen;
    physical.Run("tap 1-1");
    onScreen.Run("tap 1-1");
    for (SDL_Keycode key : {SDLK_k, SDLK_a, SDLK_p}) {
        physical.Press(key);
    }
    onScreen.Run("type KAP");
    EXPECT_EQ(physical.Board(), onScreen.Board());
    physical.Press(SDLK_BACKSPACE);
    physical.Press(SDLK_BACKSPACE);
    onScreen.Run("clear");
    onScreen.Run("clear");
    EXPECT_EQ(physical.Board(), onScreen.Board());
    EXPECT_EQ(physical.Selected(), onScreen.Selected());
}

TEST(InputTranslation, CtrlZAndCtrlYUndoAndRedoThroughTheirButtons) {
    Game game;
    game.Run("tap 1-1");
    game.Press(SDLK_k);
    game.Press(SDLK_a);
    // The state after K and A, kept as the target that both ways of redoing must return to.
    const std::string typed = game.Board();
    // The modifier is set on the release too, as it is when Ctrl is held through the whole chord.
    // Letters are sent on release, so a release without it would be a different input.
    auto chord = [&game](SDL_Keycode key, Uint16 mod) {
        game.Key(key, SDL_KEYDOWN, 0, mod);
        game.Key(key, SDL_KEYUP, 0, mod);
    };
    chord(SDLK_z, KMOD_LCTRL);
    // One undo takes back one letter: A leaves the second cell and K stays in the first.
    EXPECT_EQ(game.Grid().currentPuzzleCells[1]->inputValue, "");
    EXPECT_EQ(game.Grid().currentPuzzleCells[0]->inputValue, "K");
    chord(SDLK_y, KMOD_LCTRL);
    EXPECT_EQ(game.Board(), typed);
    // This undo gives the next line something to redo, since the Ctrl+Y above had already restored
    // A.
    chord(SDLK_z, KMOD_LCTRL);
    chord(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_EQ(game.Board(), typed);
    // Without Ctrl the Z is a letter as before.
    game.Press(SDLK_z);
    EXPECT_NE(game.Board(), typed);
}

TEST(InputTranslation, TabAndSpaceFlipTheDirectionThroughTheToggle) {
    Game game;
    game.Run("tap 1-1");
    // The starting direction is read, not assumed, so the test holds whichever way the board
    // opens.
    const bool across = game.Grid().acrossSelecion;
    game.Press(SDLK_TAB);
    EXPECT_NE(game.Grid().acrossSelecion, across);
    // The toggle widget and the grid's flag must change together, or the screen would show one
    // direction while typing followed the other.
    EXPECT_EQ(game.Grid().acrossSelectionToggle->isOn(), game.Grid().acrossSelecion);
    game.Press(SDLK_SPACE);
    EXPECT_EQ(game.Grid().acrossSelecion, across);
    EXPECT_EQ(game.Selected(), "1-1");
}

TEST(InputTranslation, ArrowsSelectTheNeighbouringLetterCellInTheirAxis) {
    {
        // A board opened without its first selection: an arrow picks the first letter cell.
        Game unselected(board_test::Opening::NothingSelected);
        ASSERT_EQ(unselected.Selected(), "");
        unselected.Press(SDLK_RIGHT);
        EXPECT_EQ(unselected.Selected(), "1-1");
    }
    Game game;
    EXPECT_EQ(game.Selected(), "1-1") << "the board opens on its first letter cell";
    game.Press(SDLK_RIGHT);
    EXPECT_EQ(game.Selected(), "1-2");
    // An arrow also sets the typing direction to its own axis: Right and Left turn it across, Up
    // and Down turn it down.
    EXPECT_TRUE(game.Grid().acrossSelecion);
    game.Press(SDLK_DOWN);
    // Down from 1-2 passes the solid cells of column 2 to the next letter cell there.
    const board::SingleCell* cell = game.Grid().selectedCell;
    ASSERT_NE(cell, nullptr);
    // The second column of this puzzle reads A, solid, E, solid, O, so Down goes from 1-2 over 2-2
    // and lands on 3-2.
    EXPECT_EQ(cell->cellAcrossOrder, 2);
    EXPECT_GT(cell->cellDownOrder, 1);
    EXPECT_FALSE(game.Grid().acrossSelecion);
    game.Press(SDLK_LEFT);
    // The pointer still refers to the cell reached by Down, so this compares the new cell's row
    // with the old one's.
    EXPECT_EQ(game.Grid().selectedCell->cellDownOrder, cell->cellDownOrder);
    EXPECT_TRUE(game.Grid().acrossSelecion);
    // Back to the top row first, so that Up has no cell above to go to.
    game.Run("tap 1-1");
    game.Press(SDLK_UP);
    EXPECT_EQ(game.Selected(), "1-1") << "the board edge stops the cursor";
}

TEST(InputTranslation, EscapeClosesTheOpenMenuAndAMenuCoversTheKeys) {
    Game game;
    game.Run("tap 1-1");
    game.Run("tap HintButton");
    ASSERT_TRUE(game.Shown("HintMenu"));
    game.Press(SDLK_k);
    EXPECT_EQ(game.Grid().currentPuzzleCells[0]->inputValue, "") << "the menu lies over the keyboard";
    game.Press(SDLK_ESCAPE);
    EXPECT_FALSE(game.Shown("HintMenu"));
    // The shade has to go along with the menu.
    EXPECT_FALSE(game.Shown("HintMenuShade"));
    // The same key that did nothing under the menu now types, which shows that the menu was what
    // held it back.
    game.Press(SDLK_k);
    EXPECT_EQ(game.Grid().currentPuzzleCells[0]->inputValue, "K");
}

// The state field lists the buttons held during the move, which tells a drag from a pointer that
// is merely passing over.
SDL_Event MouseMotion(platform::Vec2 at, bool leftHeld) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(at.x);
    event.motion.y = static_cast<Sint32>(at.y);
    event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    return event;
}

// Half a notch is cut to 0 in the whole-number field, so a smooth wheel can be read from preciseY
// alone. Both are filled, as SDL does for a real wheel.
SDL_Event Wheel(float notches, Uint32 which = 0, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = direction;
    return event;
}

// A smaller size shows less of the board, so zooming in lowers it. The value 5 is the whole board.
float ViewSize() { return input::ZoomPanView::Instance->orthographicSize(); }

TEST(InputTranslation, TheWheelZoomsAboutThePointer) {
    Game game;
    // Mouse events carry whole pixels. A cell near the board's middle: by an edge the board
    // keeps filling its area, so it moves under the pointer.
    const platform::Vec2 centre = game.Centre("3-2");
    const platform::Vec2 pointer{std::floor(centre.x), std::floor(centre.y)};
    // The wheel events built here carry no position, so this move tells the translator where the
    // pointer is.
    game.Feed(MouseMotion(pointer, false));
    const platform::Vec3 under = game.App().MainCamera().ScreenToWorld(pointer);
    game.Feed(Wheel(2));
    // Each notch multiplies the size by 0.9, so two notches take 5 to 4.05.
    EXPECT_NEAR(ViewSize(), 5 * 0.9f * 0.9f, 1e-4f);
    const platform::Vec3 still = game.App().MainCamera().ScreenToWorld(pointer);
    // Zooming about the pointer means that the world point beneath it is the same before and
    // after.
    EXPECT_NEAR(still.x, under.x, 1e-4f);
    EXPECT_NEAR(still.y, under.y, 1e-4f);
    // A smooth wheel's half notch, and a wheel that scrolls the other way round.
    game.Feed(Wheel(0.5f));
    // Steps multiply, so half a notch is the square root of 0.9, about 0.949, and 4.05 becomes
    // about 3.84.
    EXPECT_NEAR(ViewSize(), 5 * 0.9f * 0.9f * std::pow(0.9f, 0.5f), 1e-4f);
    // The same positive amount with the direction flipped zooms out, which undoes the half notch
    // exactly.
    game.Feed(Wheel(0.5f, 0, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_NEAR(ViewSize(), 5 * 0.9f * 0.9f, 1e-4f);
    // Wheel events a touch screen makes from a finger are not the wheel.
    game.Feed(Wheel(5, SDL_TOUCH_MOUSEID));
    EXPECT_NEAR(ViewSize(), 5 * 0.9f * 0.9f, 1e-4f);
    EXPECT_EQ(game.Selected(), "1-1");
}

TEST(InputTranslation, ATrackpadPinchZoomsAndATouchScreensGestureIsLeftToItsFingers) {
    Game game;
    // Over the board: a trackpad's pinch over the keyboard or a menu is not the board's.
    game.Feed(MouseMotion(game.Centre("3-3"), false));
    SDL_Event pinch{};
    pinch.type = SDL_MULTIGESTURE;
    pinch.mgesture.touchId = 5; // not a touch screen SDL knows of
    pinch.mgesture.numFingers = 2;
    pinch.mgesture.dDist = 0.05f; // fingers apart by a twentieth of the pad: one step in
    // One step in takes the size from 5 to 4.5.
    game.Feed(pinch);
    EXPECT_NEAR(ViewSize(), 5 * 0.9f, 1e-4f);
    // Two fingers make a pinch. With three, the same spread must leave the size at 4.5.
    pinch.mgesture.numFingers = 3;
    game.Feed(pinch);
    EXPECT_NEAR(ViewSize(), 5 * 0.9f, 1e-4f);
}

// One key press starting from size 2 and the size it should leave. The name labels the case in the
// test output.
struct ZoomKeyCase {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    float expectedSize;
};

// From 2, a step in gives 1.8 and a step out about 2.22. Starting at 5 would hide the zero keys'
// work, as the whole board would already be in view.
const ZoomKeyCase ZOOM_KEY_CASES[] = {
    {"plus", SDLK_PLUS, KMOD_NONE, 2 * 0.9f},
    {"equals is plus without shift", SDLK_EQUALS, KMOD_NONE, 2 * 0.9f},
    {"keypad plus", SDLK_KP_PLUS, KMOD_NONE, 2 * 0.9f},
    {"ctrl plus", SDLK_PLUS, KMOD_LCTRL, 2 * 0.9f},
    {"minus", SDLK_MINUS, KMOD_NONE, 2 / 0.9f},
    {"keypad minus", SDLK_KP_MINUS, KMOD_NONE, 2 / 0.9f},
    {"zero is the whole board", SDLK_0, KMOD_NONE, 5},
    {"keypad zero", SDLK_KP_0, KMOD_NONE, 5},
    {"alt plus is not a zoom", SDLK_PLUS, KMOD_LALT, 2},
};

class ZoomKeys : public ::testing::TestWithParam<ZoomKeyCase> {};

TEST_P(ZoomKeys, ZoomFromSizeTwo) {
    const ZoomKeyCase& c = GetParam();
    Game game;
    input::ZoomPanView::Instance->SetOrthographicSize(2);
    // Asks the view to pan away from the middle, so that the zero keys have a position to restore
    // as well as a size.
    input::ZoomPanView::Instance->OnAutoPanTo({1, 1, 0});
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = c.key;
    event.key.keysym.mod = c.mod;
    game.Feed(event);
    event.type = SDL_KEYUP;
    game.Feed(event);
    EXPECT_NEAR(ViewSize(), c.expectedSize, 1e-4f);
    // Size alone doesn't prove that the whole board is in view: the camera must also be back at
    // the fitted position.
    if (c.expectedSize == 5) {
        EXPECT_EQ(game.App().MainCamera().position(), input::ZoomPanView::Instance->fittedCameraPosition());
    }
    // The release was fed as well, because that is when a key types. None of these keys may leave
    // an entry in the first cell.
    EXPECT_EQ(game.Grid().currentPuzzleCells[0]->inputValue, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomKeys, ::testing::ValuesIn(ZOOM_KEY_CASES), CaseName<ZoomKeyCase>);

TEST(InputTranslation, ALeftDragPansWhenZoomedInAndASmallWobbleStaysATap) {
    Game game;
    input::ZoomPanView::Instance->SetOrthographicSize(2);
    // A frame runs at the new size before the cell's place on screen is measured.
    game.App().Frame(1.0f / 60);
    // A press that moves 3 pixels is a click on the cell.
    const platform::Vec2 cell = game.Centre("3-3");
    game.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, cell));
    game.Feed(MouseMotion({cell.x + 3, cell.y + 1}, true));
    game.Feed(MouseButton(SDL_MOUSEBUTTONUP, {cell.x + 3, cell.y + 1}));
    EXPECT_EQ(game.Selected(), "3-3");
    // Zoomed in, the selection brings the cell to the middle of the board's area.
    const platform::Vec3 onCell = game.App().MainCamera().position();
    const platform::Vec2 middle = game.App().MainCamera().ViewArea().Centre();
    EXPECT_NEAR(game.Centre("3-3").x, middle.x, 0.5f);
    EXPECT_NEAR(game.Centre("3-3").y, middle.y, 0.5f);
    // A drag moves the board with the pointer and selects nothing.
    const platform::Vec2 from = game.Centre("3-3");
    game.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, from));
    // Ten moves of 10 pixels, a frame for each, carry the pointer 100 pixels to the left.
    for (int i = 1; i <= 10; ++i) {
        game.Feed(MouseMotion({from.x - 10.0f * static_cast<float>(i), from.y}, true));
    }
    game.Feed(MouseButton(SDL_MOUSEBUTTONUP, {from.x - 100, from.y}));
    // The board follows the pointer to the left, which means the camera itself travels to the
    // right.
    EXPECT_GT(game.App().MainCamera().position().x, onCell.x);
    EXPECT_EQ(game.Selected(), "3-3");
}

TEST(InputTranslation, RealTouchesPinchThroughTheirFingers) {
    Game game;
    auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = 0.3f;
        // Goes straight to the translator without running a frame, so that both fingers' events
        // are taken in by the same frame. Feeding an empty event afterwards runs that frame.
        game.Translator().Handle(event);
    };
    // On a 540 pixel width the fingers land at 243 and 297, which is 54 apart. They share one
    // height, so the distance is purely horizontal.
    finger(SDL_FINGERDOWN, 11, 0.45f);
    finger(SDL_FINGERDOWN, 12, 0.55f);
    game.Feed(SDL_Event{});
    // The fingers are now at 135 and 405, 270 apart.
    finger(SDL_FINGERMOTION, 11, 0.25f);
    finger(SDL_FINGERMOTION, 12, 0.75f);
    game.Feed(SDL_Event{});
    // 54 pixels apart became 270: 2.16 off the size, from the whole board.
    EXPECT_NEAR(ViewSize(), 5 - (270 - 54) * 0.01f, 1e-3f);
    finger(SDL_FINGERUP, 11, 0.25f);
    finger(SDL_FINGERUP, 12, 0.75f);
    game.Feed(SDL_Event{});
    EXPECT_FALSE(game.Translator().PointerHeld());
}

} // namespace

namespace {

TEST(InputTranslation, UnderAFullScreenAdNoKeyReachesTheGame) {
    Game game;
    game.Run("tap 1-1");
    game.Run("frames 10");
    game.Run("tap OptionsButton");
    game.Run("tap WatchVideoButton");
    // The run stops here if no video is up, because the checks below would then say nothing about
    // keys under an ad.
    ASSERT_EQ(game.App().Ads()->Shown(), platform::ShownAd::RewardedVideo);
    const std::string board = game.Board();
    // Covers the different kinds of key: a letter, erasing, moving, changing direction and closing
    // a menu.
    for (SDL_Keycode key : {SDLK_k, SDLK_BACKSPACE, SDLK_RIGHT, SDLK_DOWN, SDLK_TAB, SDLK_ESCAPE}) {
        game.Press(key);
    }
    EXPECT_EQ(game.Board(), board);
    EXPECT_EQ(game.Selected(), "1-1");
    EXPECT_TRUE(game.Shown("OptionsMenu")) << "Escape leaves the menu under the video alone";
    game.Run("ads close");
    // With the ad gone, the Escape that was ignored a moment ago closes the menu.
    game.Press(SDLK_ESCAPE);
    EXPECT_FALSE(game.Shown("OptionsMenu"));
}

} // namespace

namespace {

TEST(InputTranslation, TheKeysAndTheDebugMenuReachOnlyTheBoardOnShow) {
    Game game;
    EXPECT_EQ(input::KeyedBoard::onShow, &game.Grid());
    EXPECT_EQ(diagnostics::BoardCheats::onShow, &game.Grid());
    // Off the game screen there is no board to type into or cheat on: the keys find nothing.
    game.Run("load library");
    // Frames run before the pointers are read, so that the change of screen has taken effect.
    game.Run("frames 2");
    EXPECT_EQ(input::KeyedBoard::onShow, nullptr);
    EXPECT_EQ(diagnostics::BoardCheats::onShow, nullptr);
    // With onShow null these presses have no board to act on, and must pass without moving the
    // game off the library.
    for (SDL_Keycode key : {SDLK_RIGHT, SDLK_DOWN, SDLK_TAB, SDLK_k}) {
        game.Press(key);
    }
    // The undo chord takes another route than plain letters, so it is tried without a board too.
    game.Key(SDLK_z, SDL_KEYDOWN, 0, KMOD_CTRL);
    game.Key(SDLK_z, SDL_KEYUP, 0, KMOD_CTRL);
    EXPECT_EQ(game.App().CurrentScreen(), "library");
    // A board on show again is the one they reach.
    game.Run("puzzle " + std::string(TTS_FIXTURES_DIR) + "/mini5.xml 0");
    EXPECT_EQ(input::KeyedBoard::onShow, &game.Grid());
    // The new board opens on 1-1, so reaching 1-2 shows that the same translator now drives the
    // new board.
    game.Press(SDLK_RIGHT);
    EXPECT_EQ(game.Selected(), "1-2");
}

} // namespace
