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

std::vector<BookEntry> ReadBook(const platform::AssetSource& source, platform::Log& log) {
    std::vector<forge::BookText> texts;
    for (const std::string& name : source.List(BOOK_FOLDER)) {
        if (!name.ends_with(".tsv")) {
            continue;
        }
        std::string why;
        if (std::optional<platform::TextAsset> file = source.Read(name, &why)) {
            texts.push_back({name, std::move(file->text)});
        } else {
            log.Warning("clue book file " + why);
        }
    }
    std::vector<std::string> problems;
    std::vector<BookEntry> entries = ReadBookTexts(texts, problems);
    for (const std::string& problem : problems) {
        log.Warning("clue book " + problem + "; the line is left out");
    }
    return entries;
}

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

const daily::DailyBook* ShippedBook(platform::Application& app) {
    static std::unique_ptr<daily::DailyBook> book;
    static bool read = false;
    if (!read) {
        read = true;
        std::vector<daily::BookEntry> entries = ReadBook(app.Assets(), app.GetLog());
        if (entries.empty() && BuildBookSource() != nullptr) {
            entries = ReadBook(*BuildBookSource(), app.GetLog());
        }
        if (!entries.empty()) {
            // Held to the puzzle tool's family filter, as its check holds every magazine.
            book = std::make_unique<daily::DailyBook>(std::move(entries), [](std::string_view clue) {
                return forge::BlockList::Bundled().BlockedIn(clue).has_value();
            });
        }
    }
    return book.get();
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
