// The scenario runner's commands: screen, puzzle, load, tap, frames, wait, dump, screenshot.
#include "scenario/scenario_runner.h"

#include "board/grid_manager.h"
#include "platform/host/resources_folder.h"
#include "platform/numbers.h"
#include "platform/text_asset.h"
#include "platform/widgets.h"
#include "puzzle/xml_parser.h"
#include "scenario/ad_commands.h"
#include "scenario/daily_commands.h"
#include "scenario/debug_commands.h"
#include "scenario/library_commands.h"
#include "scenario/play_commands.h"
#include "scenario/show_commands.h"
#include "scenario/touch_commands.h"
#include "screens/game_screens.h"
#include "screens/store_notice.h"
#include "screens/game_start.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace scenario {

namespace {

// Any run of blanks and tabs separates words, and there are no quotes: "frames 10 0.5" gives three
// words. A blank line gives an empty list, which RunCommand takes as nothing to do. For three
// commands the second word is the whole rest of the line, so their handlers get two words at most.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        if (at >= line.size()) {
            break;
        }
        // The rest of a "type", "tap" or "store" line is one word: names and keys hold blanks.
        if (words.size() == 1 && (words[0] == "type" || words[0] == "tap" || words[0] == "store")) {
            size_t end = line.size();
            while (end > at && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) {
                --end;
            }
            words.push_back(line.substr(at, end - at));
            break;
        }
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
            ++end;
        }
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string StripComment(const std::string& line) {
    // A # starts a comment wherever it stands, so no name, key or value in a script can hold one.
    // Without a # find returns npos and substr keeps the whole line. The carriage return of a
    // Windows line end is dropped so that it does not stick to the last word.
    std::string kept = line.substr(0, line.find('#'));
    if (!kept.empty() && kept.back() == '\r') {
        kept.pop_back();
    }
    return kept;
}

std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string Vec(const platform::Vec3& v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }

// Zero is a valid count; "screen" refuses it for itself. A negative number is left in out even
// though the result is false, so callers use out after true only.
bool ParseCount(const std::string& text, int& out) {
    try {
        out = platform::ParseDecimalInt(std::string_view(text), "count");
        return out >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool ParseSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // Refuses empty text, leftovers as in "0.5s", infinities, NaN and negative times. Zero passes,
    // so "frames 1 0" plays one frame with a delta of 0.
    return end != text.c_str() && *end == '\0' && std::isfinite(out) && out >= 0;
}

// The mark \N stands for a text that is not there, which keeps it apart from one that is there but
// empty. The pointer belongs to the optional and is good only while that stays unchanged.
const char* Unset(const std::optional<std::string>& text) { return text ? text->c_str() : "\\N"; }

// One cell stays one line of one field each: tabs, line breaks and backslashes are written as
// \t, \n, \r and \\.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        // Doubling the backslash keeps the two cases apart: a tab becomes \t, while a backslash
        // followed by t becomes \\t.
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string ColorHex(const platform::Color& color) {
    auto channel = [](float value) {
        // Clamping holds each channel to 0..255 and so to two hex digits. Half strength is 127.5,
        // which lround takes to 128, so red 1, green 0.5, blue 0 and alpha 1 give "#FF8000FF".
        const float clamped = std::clamp(value, 0.0f, 1.0f);
        return static_cast<int>(std::lround(clamped * 255.0f));
    };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return buffer;
}

platform::GameObject* FindShown(platform::Application& app, const std::string& name) {
    return app.FindShown(name);
}

// The store and both streams must outlive the runner, which keeps references to them. The order
// inside matters: the echo is set before the game can log, and the assets exist before the
// application gets a bare pointer to them.
ScenarioRunner::ScenarioRunner(platform::SettingsStore& store, std::ostream& out, std::ostream& errors,
                               platform::Log* echo)
    : m_store(store), m_out(out), m_errors(errors) {
    m_log.SetEcho(echo);
    m_assets = platform::MakeFolderAssetSource(platform::FindResourcesFolder());
    m_app = std::make_unique<platform::Application>(
        platform::Services{store, m_log, platform::QueryHostDevice(), m_assets.get()});
    // Scripts play with the house ads under their control (every format fills until told not to).
    // Loads finish in the script's first frame, so a script's taps and pixels meet the layout with
    // the banner from its first command on; a first line "ads fill off" still comes in time.
    screens::StartGame(*m_app, {.houseAds = true, .houseAdLoadFrames = 2});
    AddPlayCommands(*this);
    AddShowCommands(*this);
    AddTouchCommands(*this);
    AddDebugCommands(*this);
    AddLibraryCommands(*this);
    AddAdCommands(*this);
    AddDailyCommands(*this);
}

ScenarioRunner::~ScenarioRunner() = default;

// Names are not checked for repeats, and the searches take the first match, so a later command of
// the same name is never reached. Nor is one called like a command built into RunCommand, such as
// "tap", since those are tested first.
void ScenarioRunner::AddCommand(std::string name, Command command) {
    m_commands.emplace_back(std::move(name), std::move(command));
}

// Plays the script line by line and stops at the first line that fails. Line numbers count from 1
// and include blank and comment lines, to match an editor. A quit is looked for only after a line
// has succeeded, so a failing line gives an error code even if the game quit during it.
int ScenarioRunner::Run(std::istream& script) {
    std::string line;
    int lineNumber = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        if (!RunLine(line, lineNumber)) {
            return EXIT_SCRIPT_ERROR;
        }
        if (m_app->QuitRequested()) {
            m_log.Info("the game quit at line " + std::to_string(lineNumber) + ": the run ends");
            return EXIT_OK;
        }
    }
    return EXIT_OK;
}

void ScenarioRunner::RunFrames(int count, float deltaSeconds) {
    for (int i = 0; i < count; ++i) {
        m_app->Frame(deltaSeconds);
    }
}

bool ScenarioRunner::RunLine(const std::string& rawLine, int lineNumber) {
    // The runner's own steps (hit tests, dumps) meet the game's failures too, out of memory
    // included: logged like any game failure, and the run goes on.
    bool ok = true;
    // The variable ok changes only when RunCommand returns. A failure that Guard catches on the
    // way therefore leaves it true and the script continues, whereas a false from RunCommand ends
    // it.
    m_app->Guard("scenario line " + std::to_string(lineNumber), [&] { ok = RunCommand(rawLine, lineNumber); });
    return ok;
}

bool ScenarioRunner::RunCommand(const std::string& rawLine, int lineNumber) {
    const std::vector<std::string> words = SplitWords(StripComment(rawLine));
    if (words.empty()) {
        return true;
    }
    std::string why;
    const std::string& command = words[0];
    const size_t arguments = words.size() - 1;
    // A script that does not open a puzzle or a screen first starts where the game starts.
    if (!m_startDecided && command != "screen") {
        m_startDecided = true;
        if (command != "puzzle" && command != "load" && m_app->CurrentScreen().empty()) {
            // Built at once: the command's own frames start it, as they would have played.
            m_app->LoadScreen(screens::HOME_SCREEN);
            m_app->ApplyPendingScreenLoad();
        }
    }
    bool ok = true;
    auto bad = [&](const std::string& message) {
        why = message;
        ok = false;
    };
    constexpr float FRAME = 1.0f / 60.0f;
    if (command == "screen") {
        int width = 0;
        int height = 0;
        if (arguments != 2 || !ParseCount(words[1], width) || !ParseCount(words[2], height) || width == 0 ||
            height == 0) {
            bad("usage: screen WIDTH HEIGHT (positive pixels)");
        } else {
            m_app->SetScreenSize(width, height);
            RunFrames(1, FRAME);
        }
    } else if (command == "puzzle") {
        int index = 0;
        if (arguments < 1 || arguments > 2 || (arguments == 2 && !ParseCount(words[2], index))) {
            bad("usage: puzzle FILE [INDEX]");
        } else {
            LoadPuzzle(words[1], index);
            RunFrames(1, FRAME);
        }
    } else if (command == "load") {
        if (arguments != 1) {
            bad("usage: load NAME");
        } else if (!m_app->HasScreen(words[1])) {
            bad("no screen named \"" + words[1] + "\"");
        } else {
            m_app->LoadScreen(words[1]);
            RunFrames(1, FRAME);
        }
    } else if (command == "tap") {
        if (arguments != 1 || words[1].empty()) {
            bad("usage: tap NAME");
        } else if (!Tap(words[1], why)) {
            ok = false;
        }
    } else if (command == "frames") {
        int count = 0;
        float delta = FRAME;
        if (arguments < 1 || arguments > 2 || !ParseCount(words[1], count) ||
            (arguments == 2 && !ParseSeconds(words[2], delta))) {
            bad("usage: frames N [DT]");
        } else {
            RunFrames(count, delta);
        }
    } else if (command == "wait") {
        float seconds = 0;
        if (arguments != 1 || !ParseSeconds(words[1], seconds)) {
            bad("usage: wait SECONDS");
        } else {
            const double until = m_app->GetTime().realtimeSinceStartup + static_cast<double>(seconds);
            // The small margin keeps rounding in the clock's sum from costing one frame more. If
            // the clock moves on by the frame time, "wait 0.5" plays 30 frames, and "wait 0" plays
            // none.
            while (m_app->GetTime().realtimeSinceStartup + 1e-9 < until) {
                RunFrames(1, FRAME);
            }
        }
    } else if (command == "dump") {
        ok = Dump(words, why);
    } else if (command == "screenshot") {
        if (arguments != 1) {
            bad("usage: screenshot FILE");
        } else if (!m_screenshotWriter) {
            bad("screenshots need the renderer, which this build lacks");
        } else if (!m_screenshotWriter(*m_app, words[1], why)) {
            ok = false;
        }
    } else {
        auto it = std::find_if(m_commands.begin(), m_commands.end(),
                               [&](const auto& entry) { return entry.first == command; });
        if (it == m_commands.end()) {
            bad("unknown command \"" + command + "\"");
        } else {
            ok = it->second(*this, words, why);
        }
    }
    if (!ok) {
        // Flushing first puts the output of earlier lines ahead of the message when both streams
        // go to one terminal.
        m_out.flush();
        m_errors << "line " << lineNumber << ": " << why << "\n";
    }
    return ok;
}

// Fills the parser's list from the file, if there is a parser, and then opens the game screen in
// either case. A file that cannot be loaded or parsed is logged and does not fail the script line,
// so the screen may open with an empty list.
void ScenarioRunner::LoadPuzzle(const std::string& file, int index) {
    puzzle::XMLParser* loader = puzzle::XMLParser::Instance;
    if (loader != nullptr) {
        // As the library does when it opens a magazine: the list starts empty.
        loader->puzzles.clear();
        std::string why;
        loader->xmlFile = platform::LoadTextAsset(file, &why);
        if (!loader->xmlFile) {
            m_log.Error("puzzle file " + why);
        } else {
            m_app->Guard("puzzle file", [loader] { loader->BreakdownXML(); });
        }
        // Set after the parsing, so the script's index is what stands when the screen load is
        // asked for. It is not checked against the number of puzzles here.
        loader->puzzleToLoad = index;
    }
    m_app->LoadScreen(screens::GAME_SCREEN);
}

// Plays a tap at the centre of the named object, after checking that the object is shown, that the
// centre is on screen and that the touch would reach it. A refusal sets why and plays no frame.
bool ScenarioRunner::Tap(const std::string& name, std::string& why) {
    platform::GameObject* target = FindShown(*m_app, name);
    if (target == nullptr || !target->activeInHierarchy()) {
        why = "no shown object named \"" + name + "\" on screen \"" + m_app->CurrentScreen() + "\"";
        return false;
    }
    const platform::Application::ScreenRect rect = m_app->ScreenRectOf(*target);
    const platform::Vec2 point{(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f};
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(m_app->ScreenWidth()) ||
        point.y >= static_cast<float>(m_app->ScreenHeight())) {
        why = "\"" + name + "\" is off screen (at " + Number(point.x) + "," + Number(point.y) + ")";
        return false;
    }
    platform::GameObject* receiver = m_app->PointerTargetAt(point);
    platform::GameObject* hit = m_app->HitTest(point);
    // A touch may be taken by the object, by one that contains it, as with a label inside a
    // button, or by one inside it. Only the receiver decides; hit is there to name the blocker in
    // the message.
    const bool reaches = receiver != nullptr && (receiver == target || target->IsDescendantOf(*receiver) ||
                                                 receiver->IsDescendantOf(*target));
    if (!reaches) {
        why = "\"" + name + "\" is under another element there (" + (hit != nullptr ? "\"" + hit->name + "\"" : "nothing takes the tap") + ")";
        return false;
    }
    platform::Input& input = m_app->GetInput();
    input.Queue({0, platform::TouchPhase::Began, point});
    input.Queue({0, platform::TouchPhase::Ended, point});
    RunFrames(1, 1.0f / 60.0f);
    return true;
}

// The built-in kinds ask for an exact word count, so "dump board x" falls through to the added
// commands and, finding none, to the usage text. Added ones get all the words and check them on
// their own, as "dump stats all" needs.
bool ScenarioRunner::Dump(const std::vector<std::string>& words, std::string& why) {
    const std::string what = words.size() > 1 ? words[1] : "";
    if (what == "board" && words.size() == 2) {
        DumpBoard();
    } else if (what == "found" && words.size() == 2) {
        DumpFound();
    } else if (what == "store" && words.size() == 2) {
        DumpStore();
    } else if (what == "log" && words.size() == 2) {
        DumpLog();
    } else if (what == "tree" && words.size() == 2) {
        DumpTree();
    } else if (what == "object" && words.size() == 3) {
        return DumpObject(words[2], why);
    } else {
        auto it = std::find_if(m_commands.begin(), m_commands.end(),
                               [&](const auto& entry) { return entry.first == "dump " + what; });
        if (it != m_commands.end()) {
            return it->second(*this, words, why);
        }
        why = "usage: dump board|found|store|log|tree|object NAME (got \"" + what + "\")";
        return false;
    }
    return true;
}

// Writes nine tab-separated fields for each cell, and nothing when there is no grid. A missing
// widget leaves its fields empty instead of dropping them, so the later columns keep their places.
void ScenarioRunner::DumpBoard() {
    const board::GridManager* grid = board::GridManager::Instance;
    if (grid == nullptr) {
        return;
    }
    for (const board::SingleCell* cell : grid->currentPuzzleCells) {
        const platform::Text* value = cell->theValueObject;
        const platform::Image* background = cell->theBackgroundObject;
        const platform::Image* marker = cell->theCornerTriangleObject;
        m_out << Escaped(cell->gameObject().name) << '\t' << Escaped(cell->defaultValue) << '\t'
              << Escaped(cell->inputValue) << '\t' << cell->cellNumeredWith << '\t'
              << (background != nullptr ? ColorHex(background->color()) : "") << '\t'
              << (value != nullptr ? Escaped(value->text()) : "") << '\t'
              << (value != nullptr ? ColorHex(value->color()) : "") << '\t'
              << (marker != nullptr && marker->gameObject().activeInHierarchy() ? 1 : 0) << '\t'
              << (cell->isHint ? 1 : 0) << '\n';
    }
}

void ScenarioRunner::DumpFound() {
    const board::GridManager* grid = board::GridManager::Instance;
    if (grid == nullptr) {
        return;
    }
    for (const board::FoundPuzzle& record : grid->FoundPuzzles) {
        m_out << record.puzzleIndex << '\t' << Unset(record.acrossPrimaryClue) << '\t'
              << Unset(record.acrossAlternateClue) << '\t' << Unset(record.downPrimaryClue) << '\t'
              << Unset(record.downAlternateClue) << '\n';
    }
}

void ScenarioRunner::DumpStore() {
    for (const platform::SettingEntry& entry : m_store.Entries()) {
        if (entry.type == platform::SettingType::Integer) {
            m_out << entry.key << "\tint\t" << entry.integer << '\n';
        } else {
            m_out << entry.key << "\ttext\t" << entry.text << '\n';
        }
    }
}

void ScenarioRunner::DumpLog() {
    for (const platform::CapturingLog::Line& line : m_log.TakeLines()) {
        m_out << platform::LogLevelName(line.level) << '\t' << line.text << '\n';
    }
}

bool ScenarioRunner::DumpObject(const std::string& name, std::string& why) {
    // Find is used here, not FindShown as in Tap, so the object need not be active; the active
    // line of the output tells which it is.
    platform::GameObject* object = m_app->Find(name);
    if (object == nullptr) {
        why = "no object named \"" + name + "\"";
        return false;
    }
    m_out << "name=" << object->name << '\n'
          << "active=" << (object->activeInHierarchy() ? 1 : 0) << '\n'
          << "localPosition=" << Vec(object->localPosition) << '\n'
          << "worldPosition=" << Vec(object->WorldPosition()) << '\n'
          << "localScale=" << Vec(object->localScale) << '\n'
          << "size=" << Number(object->size.x) << "," << Number(object->size.y) << '\n'
          << "pivot=" << Number(object->pivot.x) << "," << Number(object->pivot.y) << '\n';
    return true;
}

void ScenarioRunner::DumpTree() {
    // A named std::function lets the walk call itself for the children, parents first. Each level
    // indents by two blanks, so depth 2 starts after four.
    std::function<void(const platform::GameObject&, int)> walk = [&](const platform::GameObject& object, int depth) {
        // Returning here leaves out the whole branch below the object as well.
        if (object.IsDestroyPending()) {
            return;
        }
        // The flag is the object's own: a child can show 1 under a parent that shows 0.
        m_out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.name << '\t'
              << (object.activeSelf() ? 1 : 0) << '\t';
        bool first = true;
        for (const auto& component : object.Components()) {
            m_out << (first ? "" : ",") << component->TypeName();
            first = false;
        }
        m_out << '\n';
        for (const auto& child : object.Children()) {
            walk(*child, depth + 1);
        }
    };
    for (const auto& root : m_app->Roots()) {
        walk(*root, 0);
    }
}

} // namespace scenario
