// The days made on this device, kept in the settings store: a day is made once, and a later open, or a later
// day of its week, reads it back.
#pragma once

#include "daily/daily_puzzle.h"

#include <optional>

namespace daily {

// Writes the day under the game's reserved prefix: its grid and the pattern try that made it, sealed with
// the date and the book it was made from.
void KeepDay(platform::SettingsStore& store, const platform::LocalDate& date, const DailyBook& book,
             const DailyBook::MadeDay& made);

// The day as kept, dressed again from the book; nothing when none is kept, or what is kept is damaged, was
// made from another book or by another maker, or does not hold up against the book: it is then made anew.
std::optional<DailyBook::MadeDay> KeptDay(const platform::SettingsStore& store, const platform::LocalDate& date,
                                          const DailyBook& book);

} // namespace daily
