// The keyboard panel: each key's letter from its picture's name, one letter per release.
#include "board/grid_manager.h"
#include "input/input_keyboard.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Plays a real puzzle through the scenario runner and checks which letters the on-screen keys put
// on the board. The constructor loads the puzzle and taps 1-1, so typing starts there, and each
// accepted letter moves the selection on to the next cell. Pointer queues a single touch event and
// runs a frame for it, so press, move and release are handled in frames of their own. The store
// and both streams are declared before runner, which is built on them.
struct Game {
    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    std::ostringstream out, errors;
    scenario::ScenarioRunner runner{*store, out, errors};
    Game() { Run("puzzle " + std::string(TTS_FIXTURES_DIR) + "/rumah5.xml\ntap 1-1"); }
    // The errors stream is never cleared, so a failure message may also carry text from earlier
    // scripts.
    void Run(const std::string& script) {
        std::istringstream in(script);
        EXPECT_EQ(runner.Run(in), 0) << errors.str();
    }
    platform::Application& App() { return runner.App(); }
    // The offset is counted from the object's centre, and the finger number keeps simultaneous
    // touches apart. The object must exist, as the result of Find is dereferenced unchecked.
    void Pointer(const char* object, platform::TouchPhase phase, platform::Vec2 offset = {}, int finger = 0) {
        const auto rect = App().ScreenRectOf(*App().Find(object));
        App().GetInput().Queue(
            {finger, phase, {(rect.left + rect.right) / 2 + offset.x, (rect.top + rect.bottom) / 2 + offset.y}});
        App().Frame(1.0f / 60.0f);
    }
    const std::string& Letter(const char* cell) {
        return board::GridManager::Instance->CellNamed(cell)->inputValue;
    }
};

TEST(Keyboard, EveryLetterKeySendsTheLetterAfterItsPicturesPrefix) {
    Game game;
    std::vector<input::InputKeyboardKey*> keys;
    game.App().Find("KeyboardPanel")->GetComponentsInChildren(keys);
    std::string letters;
    for (const input::InputKeyboardKey* key : keys) {
        // Other tests find keys by names such as "KeyR", so the name has to agree with the letter
        // sent.
        EXPECT_EQ(key->gameObject().name, "Key" + key->keyValue);
        EXPECT_FLOAT_EQ(key->keyPressCoolDown(), 0.3f);
        letters += key->keyValue;
    }
    // The letters are joined in the order the panel yields its keys, so a missing, doubled or
    // misplaced key fails here.
    EXPECT_EQ(letters, "QWERTYUIOPASDFGHJKLZXCVBNM");
}

TEST(Keyboard, TwoPrefixesBeforeOneLetterSendTheSameLetter) {
    Game game;
    platform::GameObject& panel = *game.App().Find("KeyboardPanel");
    std::vector<std::string> sent;
    // The prefix is three characters, whatever they are. Each arrow takes three bytes in UTF-8, so
    // skipping three bytes instead would stop after the first arrow and not reach the K.
    for (const char* picture : {"btnK", "xyzK", "→→→K"}) {
        platform::GameObject& key = panel.CreateChild("Extra");
        auto& image = key.CreateChild(picture).AddComponent<platform::Image>();
        // The picture has to be set in the callback, before the key starts, because keyValue is
        // worked out from its name at that point.
        sent.push_back(
            key.AddConfiguredComponent<input::InputKeyboardKey>([&](auto& k) { k.keyDefault = &image; })
                .keyValue);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"K", "K", "K"}));
    // A picture name without a letter after the prefix is refused, naming the key.
    platform::GameObject& bad = panel.CreateChild("BadKey");
    // "btn" is used up by the prefix and leaves no letter.
    auto& image = bad.CreateChild("btn").AddComponent<platform::Image>();
    bad.AddConfiguredComponent<input::InputKeyboardKey>([&](auto& k) { k.keyDefault = &image; });
    EXPECT_TRUE(dynamic_cast<platform::CapturingLog&>(game.App().GetLog())
                    .Contains(platform::LogLevel::Error, "BadKey"));
}

TEST(Keyboard, AHeldKeySendsNothingUntilReleaseThenExactlyOneLetter) {
    Game game;
    game.Pointer("KeyR", platform::TouchPhase::Began);
    EXPECT_TRUE(game.App().Find("prsR")->activeSelf());
    game.Pointer("KeyR", platform::TouchPhase::Moved, {5, 3});
    // Thirty frames make half a second of holding, longer than the key's 0.3 cool-down, so a key
    // that repeated while held would show up in 1-1.
    for (int i = 0; i < 30; ++i) {
        game.App().Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(game.Letter("1-1"), "");
    game.Pointer("KeyR", platform::TouchPhase::Ended, {5, 3});
    EXPECT_EQ(game.Letter("1-1"), "R");
    // An empty 1-2 proves that the release sent one letter and not two.
    EXPECT_EQ(game.Letter("1-2"), "");
    EXPECT_FALSE(game.App().Find("prsR")->activeSelf());
    EXPECT_TRUE(game.App().Find("btnR")->GetComponent<platform::Image>()->enabled());
    EXPECT_FALSE(input::InputKeyboard::Instance->isInput);
}

TEST(Keyboard, TwoFingersOnOneKeyTypeOneLetter) {
    // Each round should type a single R, the first into 1-1 and the second into 1-2. An extra
    // letter in either round would push an R into 1-3.
    Game game;
    // The second finger lands while the first still holds the key; either may lift first.
    for (const bool firstLiftsFirst : {true, false}) {
        game.Pointer("KeyR", platform::TouchPhase::Began, {}, 0);
        game.Pointer("KeyR", platform::TouchPhase::Began, {4, 4}, 1);
        // Each finger lifts where it landed, finger 0 at the centre and finger 1 at {4, 4}, so
        // only the order of lifting differs between the rounds.
        game.Pointer("KeyR", platform::TouchPhase::Ended, firstLiftsFirst ? platform::Vec2{} : platform::Vec2{4, 4},
                     firstLiftsFirst ? 0 : 1);
        game.Pointer("KeyR", platform::TouchPhase::Ended, firstLiftsFirst ? platform::Vec2{4, 4} : platform::Vec2{},
                     firstLiftsFirst ? 1 : 0);
    }
    EXPECT_EQ(game.Letter("1-1"), "R");
    EXPECT_EQ(game.Letter("1-2"), "R");
    EXPECT_EQ(game.Letter("1-3"), "");
    EXPECT_FALSE(game.App().Find("prsR")->activeSelf());
}

TEST(Keyboard, TwoQuickTapsSendTwoLetters) {
    Game game;
    // No wait separates the taps, so the cool-down must not swallow the second letter, even when
    // it repeats the first.
    game.Run("key U\nkey U");
    EXPECT_EQ(game.Letter("1-1"), "U");
    EXPECT_EQ(game.Letter("1-2"), "U");
}

TEST(Keyboard, ClearButtonStatusSwitchesPictureAndAction) {
    Game game;
    input::InputKeyboard& keyboard = *input::InputKeyboard::Instance;
    keyboard.OnUpdateTheClearButtonStatus(true);
    EXPECT_TRUE(keyboard.canPressClearButton);
    EXPECT_EQ(keyboard.clearButton->sprite(), keyboard.clearButtonActive);
    keyboard.OnUpdateTheClearButtonStatus(false);
    EXPECT_FALSE(keyboard.canPressClearButton);
    EXPECT_EQ(keyboard.clearButton->sprite(), keyboard.clearButtonInactive);
}

TEST(Keyboard, SystemKeyboardCheckKeepsItsLabelWithoutAnOpenKeyboard) {
    input::keyboard check;
    // With no keyboard1 set, the press must neither fail nor change the starting text. Once one is
    // set, the press takes over its text.
    check.OnButtonPressed();
    EXPECT_EQ(check.inputText, "text");
    input::keyboard::SystemKeyboard opened{true, "halo"};
    check.keyboard1 = &opened;
    check.OnButtonPressed();
    EXPECT_EQ(check.inputText, "halo");
}

} // namespace
