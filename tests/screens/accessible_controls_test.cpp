// The controls a screen reader is offered: what a finger could press now, named by caption, tiles
// by number and title with their lock, and pressed as a finger would press them.
#include "../board/play_fixture.h"
#include "../library/library_fixture.h"

#include "input/physical_keys.h"
#include "screens/accessible_controls.h"

#include <algorithm>

namespace {

const screens::ControlOnShow* Named(const std::vector<screens::ControlOnShow>& controls, const std::string& name) {
    auto found = std::find_if(controls.begin(), controls.end(),
                              [&](const screens::ControlOnShow& each) { return each.control.name == name; });
    return found == controls.end() ? nullptr : &*found;
}

TEST(AccessibleControls, TheGameScreenOffersItsButtonsAndAnOpenMenuOnlyItsOwn) {
    play_test::PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    auto controls = screens::ControlsOnShow(game.App());
    for (const auto& [name, role, state] : {std::tuple{"Mendatar", "switch", "aktif"},
                                            std::tuple{"Hapus", "button", ""},
                                            std::tuple{"Urung", "button", "tidak tersedia"},
                                            std::tuple{"Bantuan", "button", ""}}) {
        const screens::ControlOnShow* found = Named(controls, name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->control.role, role) << name;
        EXPECT_EQ(found->control.state, state) << name;
    }
    // Cells and letter keys are the keyboard's: none is offered.
    for (const screens::ControlOnShow& each : controls) {
        EXPECT_EQ(each.object->GetComponent<board::SingleCell>(), nullptr) << each.control.name;
        EXPECT_NE(each.control.name, "Q");
    }
    game.Run("tap HintButton");
    controls = screens::ControlsOnShow(game.App());
    // The banner stays in reach beside the menu; the game behind the menu's shade does not.
    std::vector<std::string> names;
    for (const screens::ControlOnShow& each : controls) {
        if (each.control.name != "Tutup iklan") {
            names.push_back(each.control.name);
        }
    }
    // (The banner's own action, "Buka", stays in reach too.)
    EXPECT_EQ(names, (std::vector<std::string>{"Buka Huruf (3 koin)", "Buka Kata (6 koin)", "Periksa Kata (2 koin)",
                                               "Tutup", "Buka"}));
    // Pressed through its hidden stand-in, the control acts as under a finger.
    input::PhysicalKeys keys(game.App());
    EXPECT_TRUE(keys.PressControl(*Named(controls, "Tutup")->object));
    EXPECT_FALSE(game.Shown("HintMenu"));
    EXPECT_FALSE(keys.PressControl(*Named(controls, "Buka Kata (6 koin)")->object));
}

TEST(AccessibleControls, TilesSayTheirNumberTitleAndLock) {
    library_test::LibraryFixture game;
    game.Run("tap PlayButton\ntap mag-Pertama");
    const auto controls = screens::ControlsOnShow(game.App());
    const screens::ControlOnShow* open = Named(controls, "TTS 1, Uji 1");
    const screens::ControlOnShow* locked = Named(controls, "TTS 2, Uji 2");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(open->control.state, "");
    EXPECT_EQ(locked->control.state, "terkunci");
    // A magazine the level keeps closed says so too.
    game.Run("load library");
    const auto units = screens::ControlsOnShow(game.App());
    std::string offered;
    for (const screens::ControlOnShow& each : units) {
        offered += each.control.name + " | ";
    }
    ASSERT_NE(Named(units, "Kedua"), nullptr) << offered;
    EXPECT_EQ(Named(units, "Kedua")->control.state, "terkunci");
    ASSERT_NE(Named(units, "Tambah koin"), nullptr);
}

} // namespace
