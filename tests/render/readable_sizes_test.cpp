// Every screen at phone and tablet sizes, measured as drawn: texts of at least 12 device-independent
// pixels (a board cell's number at least a third of its cell), every control at least 44 in its
// smaller side (the letter keys 44 tall and meeting edge to edge), every caption on one line.
#include "render_fixture.h"

#include "render/scene_measure.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <vector>

namespace {

struct DeviceSize {
    int width;
    int height;
    float density; // screen pixels per device-independent pixel
};
// Phones of 16:9 and 19.5:9, each held upright and sideways, and a 4:3 tablet.
constexpr DeviceSize SIZES[] = {{1080, 1920, 3}, {1920, 1080, 3}, {1080, 2340, 3}, {2532, 1170, 3}, {1536, 2048, 2}};
constexpr float SMALLEST_TEXT = 12;
constexpr float SMALLEST_TARGET = 44;

std::string SizeName(const DeviceSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Ten QWERTY keys cannot each be 44 wide on a narrow phone: they are as wide as the row allows.
bool IsLetterKey(const std::string& name) {
    static const std::regex letterKey("Key[A-Z]");
    return std::regex_match(name, letterKey);
}

// A board cell (row-column) and the word strip's mirror of the word's cells are sized by the
// board, not by a thumb: zoom makes them large; a text in them is measured against its cell.
bool IsBoardCell(const std::string& name) {
    static const std::regex cell("[0-9]+-[0-9]+|StripCell[0-9]+");
    return std::regex_match(name, cell);
}

// Every shortfall of the screen on show, one line each, naming the object.
std::vector<std::string> Shortfalls(render::Canvas& canvas, platform::Application& app, float density) {
    const render::SceneMeasure measure = render::MeasureScene(canvas, app);
    std::vector<std::string> found;
    std::vector<std::string> presses;
    for (const render::MeasuredTarget& target : measure.targets) {
        presses.push_back(target.object);
        if (IsBoardCell(target.object)) {
            continue;
        }
        const float width = target.rect.w / density;
        const float height = target.rect.h / density;
        const float side = IsLetterKey(target.object) ? height : std::min(width, height);
        if (side < SMALLEST_TARGET - 0.5f) {
            found.push_back("control " + target.object + " is " + std::to_string(width) + " x " +
                            std::to_string(height));
        }
    }
    for (const render::MeasuredText& text : measure.texts) {
        const std::string what = text.object + " \"" + text.text + "\"";
        if (IsBoardCell(text.parent)) {
            if (text.fit.pixelSize < text.parentSide / 3 - 0.5f) {
                found.push_back("cell text " + what + " is " + std::to_string(text.fit.pixelSize) +
                                " px in a cell of " + std::to_string(text.parentSide));
            }
            continue;
        }
        if (text.fit.pixelSize / density < SMALLEST_TEXT - 0.01f) {
            found.push_back("text " + what + " is " + std::to_string(text.fit.pixelSize / density));
        }
        const std::string owner = text.object.substr(0, text.object.find('/'));
        if (text.fit.lines > 1 && std::find(presses.begin(), presses.end(), owner) != presses.end()) {
            found.push_back("caption " + what + " takes " + std::to_string(text.fit.lines) + " lines");
        }
    }
    // The letter keys' touch areas meet edge to edge along each row.
    std::vector<render::Rect> keys;
    for (const render::MeasuredTarget& target : measure.targets) {
        if (IsLetterKey(target.object)) {
            keys.push_back(target.rect);
        }
    }
    std::sort(keys.begin(), keys.end(), [](const render::Rect& a, const render::Rect& b) {
        return std::lround(a.y) != std::lround(b.y) ? a.y < b.y : a.x < b.x;
    });
    for (size_t i = 1; i < keys.size(); ++i) {
        if (std::lround(keys[i].y) == std::lround(keys[i - 1].y) && keys[i].x - keys[i - 1].Right() > 1) {
            found.push_back("a gap of " + std::to_string((keys[i].x - keys[i - 1].Right()) / density) +
                            " between two letter keys");
        }
    }
    return found;
}

class Screens : public ::testing::TestWithParam<DeviceSize> {};

// The home screen with its statistics and the day's puzzles, the library's entries, the deluxe view and a
// magazine's tiles with their menus, and a 15 × 15 board with its keyboard, toolbar, lists and
// menus, each measured at every size.
TEST_P(Screens, EveryTextReadsAndEveryControlTakesAThumb) {
    const DeviceSize size = GetParam();
    std::ostringstream out;
    std::ostringstream errors;
    auto store = platform::MakeMemorySettingsStore();
    scenario::ScenarioRunner runner(*store, out, errors);
    render::SoftwareFrame frame(size.width, size.height, render_test::TestFonts());
    const auto run = [&](const std::string& line) {
        ASSERT_TRUE(runner.RunLine(line, 1)) << line << ": " << errors.str();
    };
    run("screen " + std::to_string(size.width) + " " + std::to_string(size.height));
    std::vector<std::string> report;
    const auto measure = [&](const std::string& screen) {
        run("frames 3");
        frame.Draw(runner.App());
        for (const std::string& line : Shortfalls(frame.GetCanvas(), runner.App(), size.density)) {
            report.push_back(SizeName(size) + " " + screen + ": " + line);
        }
    };
    // A menu opened by `open`, measured, and closed by `close`.
    const auto menu = [&](const std::string& open, const std::string& screen, const std::string& close) {
        run("tap " + open);
        measure(screen);
        run("tap " + close);
    };
    run("load home");
    measure("home");
    menu("StatsButton", "statistics", "StatsCloseButton");
    run("tap DailyButton");
    measure("day's puzzles");
    run("load home");
    run("tap PlayButton");
    measure("library");
    menu("AddCoinsButton", "add coins menu", "AddCoinsCloseButton");
    run("tap mag-Majalah TTS Santai 1");
    measure("tiles");
    menu("TTS-2", "unlock menu", "UnlockCloseButton");
    run("load home");
    run("tap PlayButton");
    run("tap mag-TTS Deluxe Istimewa");
    measure("deluxe");
    run("puzzle " + std::string(TTS_RESOURCES_DIR) + "/puzzles/deluxe.xml 24");
    measure("board");
    if (scenario::FindShown(runner.App(), "ClueListButton") != nullptr) {
        menu("ClueListButton", "clue lists", "ClueListCloseButton");
    }
    menu("HintButton", "hint menu", "HintCloseButton");
    menu("OptionsButton", "options menu", "OptionsCloseButton");
    menu("InfoButton", "info panel", "InfoCloseButton");
    // The full-screen ads: the rewarded video the options menu offers, and the interstitial.
    run("tap OptionsButton");
    run("tap WatchVideoButton");
    measure("rewarded video");
    run("ads close");
    run("tap OptionsCloseButton");
    board::GridManager::Instance->ShowInterstitialAdmob();
    measure("interstitial");
    run("ads close");
    run("tap CheckButton");
    measure("check result");
    std::string all;
    for (const std::string& line : report) {
        all += line + "\n";
    }
    EXPECT_TRUE(report.empty()) << all;
}

// The tall menus, open while the phone turns sideways and back: each takes the arrangement of the
// new shape at once and stays readable in it.
TEST(TallMenus, StayReadableWhileThePhoneTurns) {
    std::ostringstream out;
    std::ostringstream errors;
    auto store = platform::MakeMemorySettingsStore();
    scenario::ScenarioRunner runner(*store, out, errors);
    const auto run = [&](const std::string& line) {
        ASSERT_TRUE(runner.RunLine(line, 1)) << line << ": " << errors.str();
    };
    std::vector<std::string> report;
    const auto measureAt = [&](const DeviceSize& size, const std::string& menu) {
        run("screen " + std::to_string(size.width) + " " + std::to_string(size.height));
        run("frames 3");
        render::SoftwareFrame frame(size.width, size.height, render_test::TestFonts());
        frame.Draw(runner.App());
        for (const std::string& line : Shortfalls(frame.GetCanvas(), runner.App(), size.density)) {
            report.push_back(SizeName(size) + " " + menu + ": " + line);
        }
    };
    constexpr DeviceSize UPRIGHT{1080, 2340, 3};
    constexpr DeviceSize SIDEWAYS{2532, 1170, 3};
    const auto turn = [&](const std::string& open, const std::string& menu, const std::string& close) {
        run("screen 1080 2340");
        run("tap " + open);
        run("frames 3");
        measureAt(SIDEWAYS, menu);
        measureAt(UPRIGHT, menu);
        run("tap " + close);
    };
    run("load home");
    turn("StatsButton", "statistics", "StatsCloseButton");
    run("puzzle " + std::string(TTS_RESOURCES_DIR) + "/puzzles/deluxe.xml 24");
    turn("OptionsButton", "options menu", "OptionsCloseButton");
    turn("InfoButton", "info panel", "InfoCloseButton");
    std::string all;
    for (const std::string& line : report) {
        all += line + "\n";
    }
    EXPECT_TRUE(report.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, Screens, ::testing::ValuesIn(SIZES),
                         [](const auto& info) { return SizeName(info.param); });

} // namespace
