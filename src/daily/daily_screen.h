// The day's puzzle screen: the calendar of the last 30 days, each opening that day's puzzle on the board.
#pragma once

#include "platform/clock.h"
#include "platform/component.h"

#include <functional>
#include <string>

namespace platform {
class AssetSource;
class GameObject;
class Text;
} // namespace platform

namespace daily {

class DailyBook;

inline constexpr int CALENDAR_DAYS = 30;
inline constexpr std::string_view BOOK_FOLDER = "cluebook";

// The clue book the game ships: the "cluebook" folder among the game's files, else the one the build
// names. Read once a run, its faulty lines logged; nullptr when there is no readable book.
const daily::DailyBook* ShippedBook(platform::Application& app);
// The same book read a piece at a time, for idle frames: a file a call, then the reading of the lines,
// then the book's preparation, so that no one frame carries it all. True once ShippedBook has it ready.
bool ReadShippedBookStep(platform::Application& app);

class DailyScreen : public platform::Component {
public:
    static DailyScreen* Instance;

    // Makes the calendar entry of one date under `calendarParent` (the screen design's look) at
    // position `index` (0 = the oldest), calling back with the date when tapped.
    std::function<platform::GameObject&(int index, const platform::LocalDate& date, bool solved)> makeEntry;
    platform::Text* statusLabel = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Opens the puzzle of `date` on the game screen; says so on the status line when it cannot be made.
    void OnOpenDay(const platform::LocalDate& date);
};

// Opens today's puzzle straight from the home screen; false (and the reason in `why`) when there is
// no book to make it from.
bool OpenDailyPuzzle(platform::Application& app, const platform::LocalDate& date, std::string& why);

} // namespace daily
