// The game screen on every phone and tablet shape: the whole board, the clue line, the word strip,
// the toolbar and the keyboard on screen and apart, and every caption inside its button.
#include "render_fixture.h"

#include "input/input_keyboard.h"
#include "platform/widgets.h"
#include "screens/game_layout.h"

#include <algorithm>
#include <vector>

namespace {

using render_test::DrawnGame;
using Rect = platform::Application::ScreenRect;

struct ScreenSize {
    int width;
    int height;
};
// 21:9, 19.5:9, 18:9, 16:9 and 3:2 phones, a 4:3 tablet, a landscape 16:9 screen and a phone
// held sideways (19.5:9).
constexpr ScreenSize SIZES[] = {{1080, 2520}, {1080, 2340}, {1080, 2160}, {1080, 1920}, {1080, 1620},
                                {1536, 2048}, {1920, 1080}, {2532, 1170}};
constexpr DrawnGame::Text TEXT_SIZES[] = {DrawnGame::Text::Design, DrawnGame::Text::Large};

std::string TextName(DrawnGame::Text text) { return text == DrawnGame::Text::Large ? " large text" : ""; }

std::string SizeName(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float SLACK = 0.5f;
    return inner.left >= outer.left - SLACK && inner.top >= outer.top - SLACK &&
           inner.right <= outer.right + SLACK && inner.bottom <= outer.bottom + SLACK;
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float SLACK = 0.5f;
    return a.left < b.right - SLACK && b.left < a.right - SLACK && a.top < b.bottom - SLACK &&
           b.top < a.bottom - SLACK;
}

std::string Show(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.left)) + "," + std::to_string(static_cast<int>(r.top)) +
           ")-(" + std::to_string(static_cast<int>(r.right)) + "," +
           std::to_string(static_cast<int>(r.bottom)) + ")";
}

// The rect of every board cell together.
Rect BoardCells(DrawnGame& game) {
    const auto& cells = game.Grid().currentPuzzleCells;
    const Rect first = game.App().ScreenRectOf(cells.front()->gameObject());
    const Rect last = game.App().ScreenRectOf(cells.back()->gameObject());
    return {first.left, first.top, last.right, last.bottom};
}

TEST(GameLayout, EveryPartIsOnScreenAndNoneOverlapsAnother) {
    // A small board, and the largest the game draws with a word strip as wide as the board.
    for (const ScreenSize& size : SIZES) {
        for (const char* fixture : {"mini5.xml", "large25.xml"}) {
          for (const DrawnGame::Text text : TEXT_SIZES) {
            SCOPED_TRACE(SizeName(size) + " " + fixture + TextName(text));
            DrawnGame game(size.width, size.height, fixture, text);
            const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
            std::vector<std::pair<std::string, Rect>> parts = {
                {"board", BoardCells(game)},
                {"TopBar", game.RectOf("TopBar")},
                {"PlayToolbar", game.RectOf("PlayToolbar")},
                {"ClueLine", game.RectOf("ClueLine")},
                {"WordStrip", game.RectOf("WordStrip")},
                {"KeyboardPanel", game.RectOf("KeyboardPanel")},
            };
            // The banner's strip, while an ad fills it, is the banner's alone.
            EXPECT_NE(scenario::FindShown(game.App(), "AdBanner"), nullptr);
            if (scenario::FindShown(game.App(), "AdBanner") != nullptr) {
                parts.emplace_back("AdBanner", game.RectOf("AdBanner"));
            }
            // Held sideways, the toolbar may stand in the top bar: inside it, clear of its buttons.
            const bool toolbarInTopBar = Inside(parts[2].second, parts[1].second);
            if (toolbarInTopBar) {
                for (const char* button : {"OptionsButton", "InfoButton", "UndoButton", "RedoButton", "CoinLabel",
                                           "CoinIcon", "ClueListButton"}) {
                    if (scenario::FindShown(game.App(), button) != nullptr) {
                        EXPECT_FALSE(Overlap(game.RectOf(button), parts[2].second)) << button;
                    }
                }
            }
            // Where the toolbar needs the list button's room (16:9 held sideways), the button
            // stands beside the board, clear of every part and of the zoomed board's area.
            if (scenario::FindShown(game.App(), "ClueListButton") != nullptr &&
                !Inside(game.RectOf("ClueListButton"), parts[1].second)) {
                const Rect button = game.RectOf("ClueListButton");
                const auto area = game.App().MainCamera().ViewArea();
                EXPECT_FALSE(Overlap(button, {area.left, area.top, area.right, area.bottom})) << Show(button);
                parts.emplace_back("ClueListButton", button);
            }
            for (size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(Inside(parts[i].second, screen))
                    << parts[i].first << " " << Show(parts[i].second);
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    if (toolbarInTopBar && i == 1 && j == 2) {
                        continue;
                    }
                    EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                        << parts[i].first << " " << Show(parts[i].second) << " overlaps " << parts[j].first
                        << " " << Show(parts[j].second);
                }
            }
            // The board keeps a fair share of the screen.
            const Rect board = BoardCells(game);
            EXPECT_GE(board.right - board.left, 0.4f * static_cast<float>(std::min(size.width, size.height)));

            std::vector<input::InputKeyboardKey*> keys;
            game.Object("KeyboardPanel").GetComponentsInChildren<input::InputKeyboardKey>(keys);
            ASSERT_EQ(keys.size(), 26u);
            for (const input::InputKeyboardKey* key : keys) {
                EXPECT_TRUE(Inside(game.App().ScreenRectOf(key->gameObject()), parts[5].second))
                    << key->gameObject().name;
            }
            EXPECT_TRUE(Inside(game.RectOf("ClearButton"), parts[5].second));
            for (const char* child : {"AcrossToggle", "PenToggle", "ClueToggle", "HintButton", "CheckButton"}) {
                EXPECT_TRUE(Inside(game.RectOf(child), parts[2].second)) << child;
            }
            // The word buttons stand at the clue line's ends.
            for (const char* child : {"PrevWordButton", "NextWordButton"}) {
                EXPECT_TRUE(Inside(game.RectOf(child), parts[3].second)) << child;
            }
            for (const char* child : {"OptionsButton", "InfoButton", "CoinLabel", "CoinIcon"}) {
                EXPECT_TRUE(Inside(game.RectOf(child), parts[1].second)) << child;
            }
            // The strip's cells stay in the strip and apart.
            Rect previous{};
            for (const board::SingleCell* cell : input::InputKeyboard::Instance->keyboardInputCells) {
                if (!cell->gameObject().activeSelf()) {
                    continue;
                }
                const Rect rect = game.App().ScreenRectOf(cell->gameObject());
                EXPECT_TRUE(Inside(rect, parts[4].second)) << cell->gameObject().name << " " << Show(rect);
                EXPECT_FALSE(Overlap(rect, previous)) << cell->gameObject().name;
                previous = rect;
            }

            // The info panel's miniature stays inside its panel whatever the screen's shape.
            game.Run("tap InfoButton");
            EXPECT_TRUE(Inside(game.RectOf("InfoMiniature"), game.RectOf("InfoPanel")))
                << Show(game.RectOf("InfoMiniature")) << " in " << Show(game.RectOf("InfoPanel"));
            EXPECT_TRUE(Inside(game.RectOf("InfoPanel"), screen));
          }
        }
    }
}

// Each menu at every size, with the design's text and with large text: every button of it stands
// inside its panel, none hanging over the panel's edge.
TEST(GameLayout, EveryMenuHoldsItsButtonsInsideItsPanel) {
    struct Menu {
        const char* open;
        const char* panel;
        const char* close;
    };
    constexpr Menu MENUS[] = {{"HintButton", "HintMenu", "HintCloseButton"},
                              {"CheckButton", "CheckMenu", "CheckCloseButton"},
                              {"OptionsButton", "OptionsMenu", "OptionsCloseButton"},
                              {"InfoButton", "InfoPanel", "InfoCloseButton"}};
    for (const ScreenSize& size : SIZES) {
        for (const DrawnGame::Text text : TEXT_SIZES) {
            SCOPED_TRACE(SizeName(size) + TextName(text));
            DrawnGame game(size.width, size.height, "mini5.xml", text);
            for (const Menu& menu : MENUS) {
                game.Run(std::string("tap ") + menu.open);
                const Rect panel = game.RectOf(menu.panel);
                int buttons = 0;
                std::vector<const platform::GameObject*> parts{&game.Object(menu.panel)};
                while (!parts.empty()) {
                    const platform::GameObject* part = parts.back();
                    parts.pop_back();
                    for (const auto& child : part->Children()) {
                        if (!child->activeSelf()) {
                            continue;
                        }
                        parts.push_back(child.get());
                        if (child->GetComponent<platform::Button>() != nullptr ||
                            child->GetComponent<platform::Toggle>() != nullptr) {
                            ++buttons;
                            const Rect button = game.App().ScreenRectOf(*child);
                            EXPECT_TRUE(Inside(button, panel))
                                << menu.panel << " " << child->name << " " << Show(button) << " in " << Show(panel);
                        }
                    }
                }
                EXPECT_GT(buttons, 0) << menu.panel;
                game.Run(std::string("tap ") + menu.close);
            }
        }
    }
}

TEST(GameLayout, StripCellsOfAShortWordAreBigEnoughToRead) {
    for (const ScreenSize& size : SIZES) {
        SCOPED_TRACE(SizeName(size));
        DrawnGame game(size.width, size.height);
        // The key as drawn (its touch area is taller).
        const float keyHeight = game.RectOf("btnQ").bottom - game.RectOf("btnQ").top;
        game.Run("tap 1-1");
        const board::SingleCell& first = *input::InputKeyboard::Instance->keyboardInputCells.front();
        const Rect shortWord = game.App().ScreenRectOf(first.gameObject());
        // A five-letter word: cells of well over half a key's height.
        EXPECT_GE(shortWord.bottom - shortWord.top, 0.6f * keyHeight);
    }
}

TEST(GameLayout, ABottomInsetLiftsTheControlsAndKeepsTheBoardClear) {
    for (const ScreenSize& size : SIZES) {
        SCOPED_TRACE(SizeName(size));
        const screens::GameLayout plain = screens::ComputeGameLayout(size.width, size.height, 0);
        const screens::GameLayout banner = screens::ComputeGameLayout(size.width, size.height, 150);
        EXPECT_GE(banner.keyboard.bottom, 150.0f);
        EXPECT_GT(banner.keyboard.bottom, plain.keyboard.bottom);
        EXPECT_GE(banner.board.bottom, 150.0f);
        EXPECT_LE(banner.board.Top(), banner.topBar.bottom);
        EXPECT_EQ(banner.sideBySide, size.width > size.height);
        if (!banner.sideBySide) {
            EXPECT_GE(banner.board.bottom, banner.toolbar.Top());
        } else {
            EXPECT_LE(banner.board.Right(), banner.toolbar.left);
        }
    }
}

// Every caption of every button and toggle, menus included, at its own size inside its button,
// with the design's text and with large text.
TEST(GameLayout, CaptionsFitTheirButtonsAtEverySize) {
    for (const ScreenSize& size : SIZES) {
      for (const DrawnGame::Text textSize : TEXT_SIZES) {
        SCOPED_TRACE(SizeName(size) + TextName(textSize));
        DrawnGame game(size.width, size.height, "mini5.xml", textSize);
        render::Canvas& canvas = game.Draw().GetCanvas();
        std::vector<platform::Text*> texts;
        for (platform::GameObject* root : game.App().RootsInDrawOrder()) {
            root->GetComponentsInChildren<platform::Text>(texts, true);
        }
        int captions = 0;
        for (platform::Text* text : texts) {
            platform::GameObject& label = text->gameObject();
            platform::GameObject* button = label.Parent();
            // A board cell's number is no caption: it is sized by its cell (measured by the
            // readable-sizes test).
            if (text->text().empty() || button == nullptr || button->GetComponent<board::SingleCell>() != nullptr ||
                (button->GetComponent<platform::Button>() == nullptr &&
                 button->GetComponent<platform::Toggle>() == nullptr)) {
                continue;
            }
            ++captions;
            render::TextStyle style;
            style.pixelSize =
                static_cast<float>(text->fontSize()) * game.App().OverlayScale() * label.WorldScale().y;
            style.weight = text->bold ? render::Weight::Bold : render::Weight::Regular;
            const Rect labelRect = game.App().ScreenRectOf(label);
            const Rect buttonRect = game.App().ScreenRectOf(*button);
            EXPECT_TRUE(Inside(labelRect, buttonRect)) << button->name;
            EXPECT_LE(static_cast<float>(canvas.NaturalTextWidth(text->text(), style)),
                      labelRect.right - labelRect.left + 0.5f)
                << button->name << " \"" << text->text() << "\"";
        }
        EXPECT_GT(captions, 20);
      }
    }
}

} // namespace
