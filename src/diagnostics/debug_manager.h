// The developer's debug overlay: a button that opens a menu with the device's properties, the
// screen's aspect class, the app's version, a frame-rate reading, and cheats on the board and the
// saved data. Placed on a screen only when the game runs in debug mode.
#pragma once

#include "platform/component.h"
#include "platform/vec.h"

#include <cstdint>
#include <string>

namespace platform {
class Text;
}

namespace diagnostics {

class BoardCheats;

class DebugManager : public platform::Component {
public:
    static DebugManager* Instance;

    std::string versionNumber;
    platform::Text* versionObject = nullptr;
    // While set, every board that is built shows its solution.
    bool isAutoSolveGridOnGeneration = false;
    platform::GameObject* debugButton = nullptr;
    // The developer's overlay; a solved board hides it so the celebration is seen.
    platform::GameObject* debugMenu = nullptr;
    platform::Text* screenResolution = nullptr;
    std::string aspectRatio;
    platform::Text* displayVeltraVersion = nullptr;
    platform::Text* displayOS = nullptr;
    platform::Text* displayProcessor = nullptr;
    platform::Text* displayMemory = nullptr;
    platform::Text* displayGFXMemory = nullptr;
    platform::Text* displayGFXDeviceID = nullptr;
    platform::Text* displayGFXDeviceName = nullptr;
    platform::Text* displayGFXVendor = nullptr;
    platform::Text* displayFPS = nullptr;
    float frequency = 0.5f;
    int32_t nbDecimal = 1;
    float accum = 0;
    int32_t frames = 0;
    platform::Color fpsColor = platform::Color::White();
    std::string sFPS;

    // Deleting every save asks first: the first press turns the button's caption into the prompt,
    // a second press while the menu stays open deletes.
    platform::Text* deleteSavesLabel = nullptr;
    std::string deleteSavesCaption;
    std::string deleteSavesPrompt;

    static constexpr platform::Color FPS_GREEN{0, 1, 0, 1};
    static constexpr platform::Color FPS_RED{1, 0, 0, 1};
    static constexpr platform::Color FPS_YELLOW{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    static constexpr int32_t MOST_DECIMALS = 10;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateDeviceInfo();

    void OnClickDebugButton();
    void OnShowAllWords();
    void OnHideAllWords();
    void OnFillAllWords();
    void OnClearAllCells();
    void OnDeleteSaves();
    // The menu's auto-solve toggle: applies to the next board that is built.
    void OnChangeAutoSolve(bool status);

    bool DeleteSavesAsked() const { return m_deleteSavesAsked; }

    // The aspect class of a screen of that many pixels: "16:9", "3:2" or "4:3".
    static std::string AspectRatioOf(int width, int height);
    // A reading in fixed-point notation, `decimals` clamped to 0..10; not a number reads "NaN".
    static std::string FormatReading(float fps, int32_t decimals);
    static platform::Color ReadingColor(float fps);
    // One step of the frame-rate sequence: the mean rate since the last reading, shown and reset.
    void TakeReading();

private:
    platform::Sequence FrameRateSequence();
    void ForgetDeleteSavesQuestion();
    // A cheat on the board on show (none between boards), after forgetting the delete question.
    void CheatOnTheBoard(void (BoardCheats::*cheat)());

    bool m_deleteSavesAsked = false;
};

} // namespace diagnostics
