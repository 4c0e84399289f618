// The calendar's days, the book read once per run, and the hand-over of a made puzzle to the board.
#include "daily/daily_screen.h"

#include "daily/daily_puzzle.h"
#include "family_filter.h"
#include "platform/application.h"
#include "platform/asset_source.h"
#include "platform/widgets.h"
#include "progress/daily_tag.h"
#include "progress/player_progress.h"
#include "progress/statistics.h"
#include "puzzle/open_magazine.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/settings_keys.h"

#include <memory>

namespace daily {

namespace {

constexpr std::string_view GAME_SCREEN = "InGame1";

// The build's own copy of the book (the desktop and the runner play from the source tree).
const platform::AssetSource* BuildBookSource() {
#ifdef TTS_CLUE_BOOK_PARENT
    static const std::unique_ptr<platform::AssetSource> source = platform::MakeFolderAssetSource(TTS_CLUE_BOOK_PARENT);
    return source.get();
#else
    return nullptr;
#endif
}

} // namespace

namespace {

// Where the reading of the book stands: the files of one source read in the order it lists them, then
// the lines read, then the book prepared; the build's copy is read in the same way when the game's files
// have no book.
struct BookReading {
    enum class Stage { List, ReadFiles, ReadLines, Prepare, Done };
    Stage stage = Stage::List;
    const platform::AssetSource* source = nullptr;
    bool fromBuild = false;
    std::vector<std::string> names;
    size_t nextName = 0;
    std::vector<forge::BookText> texts;
    std::vector<BookEntry> entries;
    std::unique_ptr<daily::DailyBook> book;
};

BookReading& Reading() {
    static BookReading reading;
    return reading;
}

} // namespace

bool ReadShippedBookStep(platform::Application& app) {
    BookReading& reading = Reading();
    switch (reading.stage) {
    case BookReading::Stage::List:
        if (reading.source == nullptr) {
            reading.source = &app.Assets();
        }
        for (const std::string& name : reading.source->List(BOOK_FOLDER)) {
            if (name.ends_with(".tsv")) {
                reading.names.push_back(name);
            }
        }
        reading.stage = BookReading::Stage::ReadFiles;
        return false;
    case BookReading::Stage::ReadFiles:
        if (reading.nextName < reading.names.size()) {
            const std::string& name = reading.names[reading.nextName++];
            std::string why;
            if (std::optional<platform::TextAsset> file = reading.source->Read(name, &why)) {
                reading.texts.push_back({name, std::move(file->text)});
            } else {
                app.GetLog().Warning("clue book file " + why);
            }
        }
        if (reading.nextName >= reading.names.size()) {
            reading.stage = BookReading::Stage::ReadLines;
        }
        return false;
    case BookReading::Stage::ReadLines: {
        std::vector<std::string> problems;
        reading.entries = ReadBookTexts(reading.texts, problems);
        reading.texts.clear();
        for (const std::string& problem : problems) {
            app.GetLog().Warning("clue book " + problem + "; the line is left out");
        }
        if (reading.entries.empty() && !reading.fromBuild && BuildBookSource() != nullptr) {
            reading.fromBuild = true;
            reading.source = BuildBookSource();
            reading.names.clear();
            reading.nextName = 0;
            reading.stage = BookReading::Stage::List;
            return false;
        }
        reading.stage = BookReading::Stage::Prepare;
        return false;
    }
    case BookReading::Stage::Prepare:
        if (!reading.entries.empty()) {
            // Held to the puzzle tool's family filter, as its check holds every magazine.
            reading.book = std::make_unique<daily::DailyBook>(std::move(reading.entries), [](std::string_view clue) {
                return forge::BlockList::Bundled().BlockedIn(clue).has_value();
            });
        }
        reading.entries.clear();
        reading.stage = BookReading::Stage::Done;
        return true;
    case BookReading::Stage::Done:
        return true;
    }
    return true;
}

const daily::DailyBook* ShippedBook(platform::Application& app) {
    while (!ReadShippedBookStep(app)) {
    }
    return Reading().book.get();
}

bool OpenDailyPuzzle(platform::Application& app, const platform::LocalDate& date, std::string& why) {
    const daily::DailyBook* book = ShippedBook(app);
    if (book == nullptr || book->Empty()) {
        why = "TTS Harian belum tersedia";
        return false;
    }
    const puzzle::aPuzzle record = daily::MakeDailyPuzzle(date, *book, &app.Store());
    // Through the loader, as every magazine goes: the board sees exactly what a file would give it.
    platform::TextAsset magazine{"", puzzle::MagazineText(progress::DAILY_MAGAZINE, {record})};
    if (!puzzle::OpenMagazine(app, std::move(magazine), 0)) {
        why = "TTS Harian " + platform::DateText(date) + " tidak dapat dibuka";
        return false;
    }
    app.LoadScreen(GAME_SCREEN);
    return true;
}

DailyScreen* DailyScreen::Instance = nullptr;

void DailyScreen::Awake() { Instance = this; }

void DailyScreen::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void DailyScreen::Start() {
    const int64_t today = platform::DayNumber(App().GetClock().Today());
    for (int index = 0; index < CALENDAR_DAYS; ++index) {
        const platform::LocalDate date = platform::DateOfDay(today - (CALENDAR_DAYS - 1) + index);
        const bool solved = progress::HasCompletionMark(App().Store(), progress::DailyTag(date));
        if (makeEntry) {
            makeEntry(index, date, solved);
        }
    }
    if (statusLabel != nullptr && ShippedBook(App()) == nullptr) {
        statusLabel->SetText("TTS Harian belum tersedia");
    }
}

void DailyScreen::OnOpenDay(const platform::LocalDate& date) {
    std::string why;
    if (!OpenDailyPuzzle(App(), date, why) && statusLabel != nullptr) {
        statusLabel->SetText(why);
    }
}

} // namespace daily
