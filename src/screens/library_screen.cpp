// The library screen's design: the catalogue, the lists in world space (entries, stack members,
// tiles, the deluxe grid and its gifts), and the overlay (coins, header, menus, messages).
#include "library/catalogue_reader.h"
#include "library/coins.h"
#include "library/deluxe_button.h"
#include "library/puzzle_library.h"
#include "library/scroll_list.h"
#include "platform/asset_source.h"
#include "platform/settings_store.h"
#include "puzzle/settings_keys.h"
#include "screens/debug_overlay.h"
#include "screens/game_screens.h"
#include "screens/library_parts.h"
#include "screens/library_theme.h"
#include "screens/theme.h"

#include <algorithm>
#include <filesystem>

namespace screens {

namespace {

namespace theme = library_theme;
using namespace library_parts;
using library::PuzzleLibrary;
using library::ScrollList;

// Panels, list windows and their contents all hang from this corner, so rest positions are offsets
// from a window's top-left and negative y goes down.
constexpr platform::Vec2 TOP_LEFT{0, 1};
// The game screen's minimums hold here too.
constexpr float SMALLEST_TARGET = screens::theme::SMALLEST_TARGET;
constexpr int SMALLEST_TEXT = screens::theme::SMALLEST_TEXT;

// The world objects the screen fits to the window.
struct Lists {
    // The window object of the entries list. It is kept out of `grids` because it has its own
    // fitting, in FitEntries.
    platform::GameObject* entries = nullptr;
    platform::GameObject* entriesContent = nullptr;
    std::vector<std::pair<ScrollList*, float>> grids; // a vertical list and its items' width (layout)
    // Overlay bars that span the window's width.
    std::vector<platform::GameObject*> bars;
    // Also listed in `grids`, which is what fits it. This pointer only tells FitLists that the
    // gifts have a grid to line up with.
    ScrollList* deluxe = nullptr;
    // Lies inside the deluxe grid's content, so its position and size are in that content's layout
    // units, not in world units.
    ScrollList* gifts = nullptr;
    platform::GameObject* giftsTitle = nullptr;
    // Taken once from the loaded catalogue. An empty catalogue counts as one entry when fitting,
    // which keeps the widths positive.
    size_t entryCount = 0;
    // Told how many entries go in a row whenever the fitting changes it. None of the pointers here
    // own anything.
    PuzzleLibrary* library = nullptr;
};

// The bottom edge of what the lists may use, in screen pixels: the one place a strip kept
// free at the bottom (the ad banner's) is taken off.
float ListsBottom(const platform::Application& app) {
    // Counted downwards from the window's top. Both insets are in reference pixels, hence the
    // scale: 200 of them at a scale of 1.5 take 300 pixels off the height.
    return static_cast<float>(app.ScreenHeight()) - (theme::BOTTOM_INSET + app.BottomInset()) * app.OverlayScale();
}

// The entries: one row when it fits the window; else (a portrait phone) two columns filling the
// width, going down, so every entry shows at once.
void FitEntries(const Lists& lists, const platform::Vec2& window) {
    // Works out row or columns first, then the scale, then where the content rests. The window is
    // in world units while the unit sizes and gaps are in layout units, so every width or height
    // is multiplied by the scale before the two are compared.
    auto* list = lists.entries->GetComponent<ScrollList>();
    if (list == nullptr || list->content == nullptr) {
        return;
    }
    const float gapX = PuzzleLibrary::SPACE_BETWEEN_MAGAZINES_X;
    const float gapY = PuzzleLibrary::SPACE_BETWEEN_MAGAZINES_Y;
    const int count = std::max(1, static_cast<int>(lists.entryCount));
    // There is one gap fewer than there are items: three of 100 with gaps of 20 take 340.
    auto span = [](float item, float gap, int items) { return (item + gap) * static_cast<float>(items) - gap; };
    int perRow = 0;
    float scale = theme::ENTRY_SCALE;
    // One or two entries stay in a row even when it is too wide, and are then scrolled sideways.
    if (count > 2 && span(theme::UNIT_SIZE.x, gapX, count) * scale > window.x - 0.4f) {
        perRow = 2;
        // Two columns fill the window less 0.3 on either side, but grow to at most 1.6 times the
        // usual scale, so a wide window does not blow the covers up.
        scale = std::min((window.x - 0.6f) / span(theme::UNIT_SIZE.x, gapX, 2), theme::ENTRY_SCALE * 1.6f);
    }
    list->content->localScale = {scale, scale, 1};
    // The scrolling direction has to change with the layout, or the rows below the window could
    // not be reached.
    list->axis = perRow > 0 ? ScrollList::Axis::Vertical : ScrollList::Axis::Horizontal;
    if (lists.library != nullptr) {
        // The count goes in before PlaceEntries so the entries are laid out by the new one. Zero
        // stands for a single row.
        lists.library->entriesPerRow = perRow;
        lists.library->PlaceEntries();
    }
    const int columns = perRow > 0 ? perRow : count;
    // Rounded up so an odd last entry gets its own row: five entries in twos make (5 + 1) / 2 = 3
    // rows.
    const int rows = perRow > 0 ? (count + perRow - 1) / perRow : 1;
    const float width = span(theme::UNIT_SIZE.x, gapX, columns) * scale;
    const float height = span(theme::UNIT_SIZE.y, gapY, rows) * scale;
    // Centred when it fits, otherwise starting 0.3 from the left edge, with the rest reached by
    // scrolling.
    const float startX = width < window.x - 0.4f ? (window.x - width) / 2.0f : 0.3f;
    // Dividing by 2.5 puts two fifths of the spare height above the entries: a window of 10 and
    // entries of 5 give an offset of -2. Entries taller than the window start at its top.
    const float startY = -std::max(0.0f, (window.y - height) / 2.5f);
    list->SetRestPosition({startX, startY, 0});
}

// Works in screen pixels first, to find the strip between the header and the bottom inset, then
// picks how many pixels a world unit takes, and from there on places everything in world units. It
// can be run again at any time, since each value is computed afresh from the window and not from
// the last fit.
void FitLists(platform::Application& app, const Lists& lists) {
    const float width = static_cast<float>(app.ScreenWidth());
    const float height = static_cast<float>(app.ScreenHeight());
    const float scale = app.OverlayScale();
    const float margin = theme::LIST_MARGIN * scale;
    const float topPixels = (theme::TOP_BAR_HEIGHT + theme::HEADER_HEIGHT) * scale + margin;
    const float bottomPixels = ListsBottom(app) - margin;
    // The shelves fill the window's width, or its height where that is shorter; but never smaller
    // than on a phone held upright (a reference pixel's size), so a phone held sideways shows
    // fewer of them, as large, and scrolls.
    const float uprightSize = scale * platform::Application::REFERENCE_WIDTH / theme::VISIBLE_WIDTH;
    // With a width fit of 200, a height fit of 60 and an upright size of 90, the shelves alone
    // would give 60 and the second limit raises it to 90. The floor of 1 keeps the divisions below
    // valid when a window is so low that the strip between the bars has no height.
    const float pixelsPerUnit = std::max(
        {1.0f, std::min(width / theme::VISIBLE_WIDTH, (bottomPixels - topPixels) / theme::VISIBLE_HEIGHT),
         std::min(uprightSize, width / theme::VISIBLE_WIDTH)});
    platform::Camera& camera = app.MainCamera();
    // The orthographic size is half the visible height in world units: 2000 pixels at 100 to the
    // unit give 10.
    camera.SetOrthographicSize(height / (2.0f * pixelsPerUnit));
    camera.SetPosition({0, 0, -10});
    // The camera looks at the origin, so pixels counted down from the top become units counted up
    // from the middle. In a window 2000 high at 100 pixels to the unit, a top at 300 becomes 7 and
    // a bottom at 1800 becomes -8, a strip 15 units high.
    const float left = -width / 2.0f / pixelsPerUnit;
    const float top = (height / 2.0f - topPixels) / pixelsPerUnit;
    const float bottom = (height / 2.0f - bottomPixels) / pixelsPerUnit;
    const platform::Vec2 window{-2.0f * left, top - bottom};
    // Empty on the first fit, which runs before the overlay exists; the bars are then built at the
    // right width anyway.
    for (platform::GameObject* bar : lists.bars) {
        bar->size.x = app.OverlaySize().x;
    }
    auto fit = [&](platform::GameObject& list) {
        // Set as a local position but computed in world units, so the panels and the world root
        // must stay unmoved and unscaled.
        list.localPosition = {left, top, 0};
        list.size = window;
    };
    // A tile's card rises above the tile's own top edge, so the content rests that much lower and
    // the first row is not cut off by the window.
    const float cardTop = theme::CARD_TOP * theme::TILE_SCALE + 0.05f;
    for (const auto& [list, itemWidth] : lists.grids) {
        fit(list->gameObject());
        // Three columns, centred.
        const float gridLeft = -(PuzzleLibrary::SPACE_BETWEEN_PUZZLES_X + itemWidth * theme::TILE_SCALE / 2.0f);
        // The middle column is centred on x = 0, so the first starts one column step and half an
        // item to the left. With a step of 2 and an item 1.6 wide that is -2.8; in a window
        // starting at -3.2 the content rests at 0.4.
        list->SetRestPosition({gridLeft - left, -cardTop, 0});
    }
    if (lists.entries != nullptr) {
        fit(*lists.entries);
        FitEntries(lists, window);
    }
    // Everything set on the strip is divided by TILE_SCALE, because the strip is a child of the
    // scaled deluxe content. Only x and the width are touched: the vertical place and height come
    // from BuildLibrary.
    if (lists.gifts != nullptr && lists.deluxe != nullptr) {
        // The gifts' strip spans the window; its first tile stands under the grid's first column.
        const float gridLeft = -(PuzzleLibrary::SPACE_BETWEEN_PUZZLES_X + theme::TILE_SIZE.x * theme::TILE_SCALE / 2.0f);
        platform::GameObject& strip = lists.gifts->gameObject();
        // The content's origin rests at gridLeft, so this is the window's left edge plus 0.1, seen
        // from there. It is negative when the grid starts further right than that.
        const float stripLeft = (left + 0.1f - gridLeft) / theme::TILE_SCALE;
        strip.localPosition.x = stripLeft;
        strip.size.x = (window.x - 0.2f) / theme::TILE_SCALE;
        // One column step between neighbouring gifts and a whole tile for the last, in world
        // units.
        const float giftsRow = PuzzleLibrary::SPACE_BETWEEN_PUZZLES_X * static_cast<float>(PuzzleLibrary::DELUXE_UNLOCKABLE - 1) +
                               theme::TILE_SIZE.x * theme::TILE_SCALE;
        // A row that fits is centred in the strip. A longer one starts at -stripLeft, which
        // cancels the strip's shift and puts the first gift under the grid's first column.
        const float startX = giftsRow < window.x - 0.2f ? (strip.size.x - giftsRow / theme::TILE_SCALE) / 2.0f
                                                        : -stripLeft;
        // Lowered by the height the cards rise above their tiles, and 6 more, so the strip does
        // not clip them.
        lists.gifts->SetRestPosition({startX, -theme::CARD_TOP - 6, 0});
        if (lists.giftsTitle != nullptr) {
            lists.giftsTitle->localPosition.x = stripLeft;
            lists.giftsTitle->size.x = strip.size.x;
        }
    }
}

// Refits the lists when the window changes size or the banner's strip comes or goes.
class ListsFitter : public platform::Component {
public:
    Lists lists;
    void Start() override { Fit(); }
    void Update() override {
        // Checked in every frame but fitted only on a real change, since a fit moves the camera,
        // lays the entries out again and resets each list's rest position.
        if (App().ScreenWidth() != m_width || App().ScreenHeight() != m_height || App().BottomInset() != m_inset) {
            Fit();
        }
    }

private:
    void Fit() {
        // The values compared in Update are stored with the fit they belong to, so one change
        // causes one fit.
        m_width = App().ScreenWidth();
        m_height = App().ScreenHeight();
        m_inset = App().BottomInset();
        FitLists(App(), lists);
    }
    int m_width = 0;
    int m_height = 0;
    float m_inset = 0;
};

// One panel per view of the library. It gets no position or scale, because FitLists places the
// lists as if they stood directly in the world.
platform::GameObject& Panel(platform::GameObject& world, const std::string& name, bool shown) {
    platform::GameObject& panel = world.CreateChild(name);
    panel.pivot = TOP_LEFT;
    panel.anchor = TOP_LEFT;
    panel.SetActive(shown);
    return panel;
}

// A scrolling window in world space and the content it moves (in layout units of `scale`).
ScrollList& List(platform::GameObject& panel, const std::string& name, const std::string& contentName, float scale,
                 ScrollList::Axis axis) {
    // The size of 1 by 1 only holds until the lists are fitted.
    platform::GameObject& window = Place(panel, name, TOP_LEFT, TOP_LEFT, {}, {1, 1});
    // Unlike the purely decorative pictures, this one keeps its raycast target, so a touch in the
    // gaps between tiles still lands on the window.
    AddPicture(window, theme::INVISIBLE, "");
    platform::GameObject& content = Place(window, contentName, TOP_LEFT, TOP_LEFT, {}, {0, 0});
    // The scale is on the content and not on the window: items are laid out in layout units while
    // the window keeps the units of its parent.
    content.localScale = {scale, scale, 1};
    auto& list = window.AddConfiguredComponent<ScrollList>([&](ScrollList& l) {
        l.axis = axis;
        l.content = &content;
    });
    return list;
}

// The header's parts that change with the view. They are copied into the onViewChanged callback,
// which outlives the building of the screen.
struct Header {
    platform::GameObject* entriesBack = nullptr;
    platform::GameObject* stackBack = nullptr;
    platform::Text* title = nullptr;
};

// The level on the header and the look of the coins button follow the library.
class HeaderStatus : public platform::Component {
public:
    // Filled in two steps: the level by BuildHeader, the coins button by BuildMenus. Each is
    // tested for null before use, so frames in between would do no harm.
    platform::Text* levelText = nullptr;
    platform::Image* coinsButtonImage = nullptr;
    platform::Text* coinsButtonLabel = nullptr;
    // The caption with the price, kept so it can be put back once the button opens again after
    // showing that the coins fall short.
    std::string coinsButtonCaption;
    void Update() override {
        // Looked up afresh each frame rather than kept, so the header does nothing while there is
        // no library.
        PuzzleLibrary* library = PuzzleLibrary::Instance;
        if (library == nullptr) {
            return;
        }
        // A change that waited for the file may land with another balance: the label follows it.
        const progress::PlayerProgress player(App().Store());
        // With no balance stored, the one on show is left alone. Otherwise a stored 120 against a
        // shown 100 updates the label and has the library check the coins again.
        if (player.CoinsStored() && player.Coins() != PuzzleLibrary::coinsGame) {
            library->ShowCoins(player.Coins());
            library->CheckCoin();
        }
        if (levelText != nullptr) {
            levelText->SetText("Level " + std::to_string(library->levelReached));
        }
        if (coinsButtonImage != nullptr && library->buttonCoin != nullptr) {
            // A shut coins button looks shut, unlike "Tutup" beside it, and says why.
            const bool open = library->buttonCoin->interactable;
            coinsButtonImage->SetColor(open ? theme::BUTTON : theme::BUTTON_DISABLED);
            if (coinsButtonLabel != nullptr) {
                coinsButtonLabel->SetText(open ? coinsButtonCaption : "Koin belum cukup");
                coinsButtonLabel->SetColor(open ? theme::TEXT_LIGHT : theme::TEXT_MUTED);
            }
        }
    }
};

// The buttons keep a reference to the library, which hangs under a different root than this
// overlay, so the two roots have to be taken down together.
void BuildTopBar(platform::GameObject& ui, PuzzleLibrary& library) {
    platform::GameObject& bar =
        Place(ui, "TopBar", {0.5f, 1}, {0.5f, 1}, {}, {ui.size.x, theme::TOP_BAR_HEIGHT});
    AddPicture(bar, theme::TOP_BAR, "bar");
    MakeButton(Place(bar, "HomeButton", {0, 0.5f}, {0, 0.5f}, {24, 0, 0}, {210, SMALLEST_TARGET}), "Beranda",
               SMALLEST_TEXT,
               theme::BUTTON, [&library] { library.OnLoadHome(); });
    platform::GameObject& title = Place(bar, "LibraryTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {-70, 0, 0}, {380, 100});
    AddLabel(title, "Perpustakaan", 50, theme::TEXT_LIGHT, true);
    // Measured from the bar's right end, the icon spans 398 to 334 and the balance 320 to 170,
    // leaving 14 between them.
    platform::GameObject& coin = Place(bar, "CoinIcon", {1, 0.5f}, {1, 0.5f}, {-334, 0, 0}, {64, 64});
    AddPicture(coin, theme::COIN, "coin").raycastTarget = false;
    // Clear of the "+" even at five digits: a longer balance shrinks inside the box.
    platform::GameObject& coinLabel = Place(bar, "CoinLabel", {1, 0.5f}, {1, 0.5f}, {-170, 0, 0}, {150, 80});
    // Empty when built; the library writes the balance through this pointer.
    library.coinsText = &AddLabel(coinLabel, "", 52, theme::TEXT_LIGHT, true, platform::TextAlignment::Left);
    MakeButton(Place(bar, "AddCoinsButton", {1, 0.5f}, {1, 0.5f}, {-24, 0, 0},
                     {SMALLEST_TARGET, SMALLEST_TARGET}),
               "+", 56,
               theme::BUTTON_GOLD, [&library] { library.OnOptionMenuDisplay(true); });
}

// Both back buttons stand in the same place, so at most one may be shown at a time; the
// onViewChanged callback in BuildLibrary keeps to that. The title stays empty until its first
// call.
Header BuildHeader(platform::GameObject& ui, PuzzleLibrary& library) {
    platform::GameObject& header = Place(ui, "Header", {0.5f, 1}, {0.5f, 1}, {0, -theme::TOP_BAR_HEIGHT, 0},
                                         {ui.size.x, theme::HEADER_HEIGHT});
    AddPicture(header, theme::HEADER, "bar");
    Header parts;
    platform::GameObject& entriesBack = Place(header, "EntriesBackButton", {0, 0.5f}, {0, 0.5f}, {24, 0, 0},
                                        {290, SMALLEST_TARGET});
    MakeButton(entriesBack, "< Semua", SMALLEST_TEXT, theme::BUTTON, [&library] { library.OnLoadLibraryMagazinesList(); });
    platform::GameObject& stackBack = Place(header, "StackBackButton", {0, 0.5f}, {0, 0.5f}, {24, 0, 0},
                                      {290, SMALLEST_TARGET});
    MakeButton(stackBack, "< Tumpukan", SMALLEST_TEXT, theme::BUTTON, [&library] { library.OnLoadStackMagazinesList(); });
    platform::GameObject& title = Place(header, "ViewTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0, 0}, {520, 140});
    parts.title = &AddLabel(title, "", 38, theme::TEXT_DARK, true);
    platform::GameObject& level = Place(header, "LevelLabel", {1, 0.5f}, {1, 0.5f}, {-30, 0, 0}, {170, 80});
    // Sits on the object named "Header", where BuildLibrary finds it again to hand it to
    // BuildMenus.
    auto& status = header.AddComponent<HeaderStatus>();
    status.levelText = &AddLabel(level, "", SMALLEST_TEXT, theme::TEXT_MUTED, true, platform::TextAlignment::Right);
    parts.entriesBack = &entriesBack;
    parts.stackBack = &stackBack;
    entriesBack.SetActive(false);
    stackBack.SetActive(false);
    return parts;
}

// Both menus are built hidden and call back into the library, which opens and closes them through
// the pointers set here. The coins button is shared: the library opens or shuts it, and
// HeaderStatus draws the result.
void BuildMenus(platform::GameObject& ui, PuzzleLibrary& library, HeaderStatus& status) {
    platform::GameObject& unlock = MakeMenu(ui, "UnlockMenu", {860, 740 + 40}, [&library] { library.OnLockMenuDisplay(false); });
    // MakeMenu returns the panel, but the library is given the container around it, so that the
    // shade appears and goes with the menu.
    library.unlockLevel = unlock.Parent();
    AddLabel(Place(unlock, "UnlockMenuTitle", {0.5f, 1}, {0.5f, 1}, {0, -40, 0}, {760, 90}), "Buka TTS", 56,
             theme::TEXT_DARK, true);
    library.unlockMenuText = &AddLabel(Place(unlock, "UnlockMenuText", {0.5f, 1}, {0.5f, 1}, {0, -140, 0}, {760, 90}),
                                       "TTS ini masih terkunci. Buka sekarang?", 38, theme::TEXT_DARK);
    const std::string price = "Buka dengan " + std::to_string(PuzzleLibrary::UNLOCK_PRICE) + " koin";
    platform::GameObject& coinsButton = Place(unlock, "UnlockWithCoinsButton", {0.5f, 1}, {0.5f, 1}, {0, -260, 0}, {700, SMALLEST_TARGET});
    // The argument says how the player pays: false for coins, true for an ad.
    library.buttonCoin = &MakeButton(coinsButton, price, 42, theme::BUTTON, [&library] { library.MenuUnlockLevel(false); });
    status.coinsButtonImage = coinsButton.GetComponent<platform::Image>();
    // Relies on MakeButton naming its caption child "Label". The result is used without a test, so
    // the name must stay the same in both places.
    status.coinsButtonLabel = coinsButton.Find("Label")->GetComponent<platform::Text>();
    status.coinsButtonCaption = price;
    MakeButton(Place(unlock, "UnlockWithAdsButton", {0.5f, 1}, {0.5f, 1}, {0, -406, 0}, {700, SMALLEST_TARGET}),
               "Buka dengan iklan", 42, theme::BUTTON_GOLD, [&library] { library.MenuUnlockLevel(true); });
    MakeButton(Place(unlock, "UnlockCloseButton", {0.5f, 1}, {0.5f, 1}, {0, -570, 0}, {700, SMALLEST_TARGET}), "Tutup", 42,
               theme::BUTTON_QUIET, [&library] { library.OnLockMenuDisplay(false); });

    platform::GameObject& coins = MakeMenu(ui, "AddCoinsMenu", {860, 620}, [&library] { library.OnOptionMenuDisplay(false); });
    library.menuTambahCoin = coins.Parent();
    AddLabel(Place(coins, "AddCoinsTitle", {0.5f, 1}, {0.5f, 1}, {0, -40, 0}, {760, 90}), "Tambah Koin", 56,
             theme::TEXT_DARK, true);
    AddLabel(Place(coins, "AddCoinsText", {0.5f, 1}, {0.5f, 1}, {0, -140, 0}, {760, 90}),
             "Tonton video untuk mendapat " + std::to_string(PuzzleLibrary::REWARDED_VIDEO_COINS) + " koin.", 38,
             theme::TEXT_DARK);
    MakeButton(Place(coins, "WatchVideoButton", {0.5f, 1}, {0.5f, 1}, {0, -260, 0}, {700, SMALLEST_TARGET}),
               "Tonton Video (+" + std::to_string(PuzzleLibrary::REWARDED_VIDEO_COINS) + " koin)", 42,
               theme::BUTTON_GOLD, [&library] { library.OnWatchVideoForCoins(); });
    MakeButton(Place(coins, "AddCoinsCloseButton", {0.5f, 1}, {0.5f, 1}, {0, -420, 0}, {700, SMALLEST_TARGET}), "Tutup", 42,
               theme::BUTTON_QUIET, [&library] { library.OnOptionMenuDisplay(false); });
}

// Built before the menus, so that their shades lie over it. It takes no taps of its own picture,
// since it hangs over lists that must stay usable, and it is hidden until the library has
// something to say.
void BuildMessage(platform::GameObject& ui, PuzzleLibrary& library) {
    platform::GameObject& message =
        Place(ui, "LockMessage", {0.5f, 0}, {0.5f, 0}, {0, theme::BOTTOM_INSET + 120, 0}, {960, 150});
    AddPicture(message, theme::MESSAGE, "panel", 0.25f).raycastTarget = false;
    platform::GameObject& text = Place(message, "LockMessageText", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 130});
    library.lockMessageText = &AddLabel(text, "", 36, theme::TEXT_LIGHT, true);
    library.lockMessage = &message;
    message.SetActive(false);
}

// The catalogue the library reads: the game's own, or one a test or tool put in its place with
// its magazines beside it.
struct CatalogueChoice {
    // Empty means the application's own assets; when set, it is owned here.
    std::unique_ptr<platform::AssetSource> source;
    std::string name{CATALOGUE_ASSET};
};

// Lives until the program ends, so a source chosen once serves every library screen built later,
// and the pointer the library keeps to it stays valid between them.
CatalogueChoice& Catalogue() {
    static CatalogueChoice choice;
    return choice;
}

// The world side comes first, because the overlay's builders write into the library and their
// buttons call it. The catalogue and the two templates go in while the library is being
// configured; the panels, lists and texts are handed over as they are made. From then on taps go
// to the library's methods, and the library answers through onViewChanged, which sets the header.
void BuildLibrary(platform::Application& app, bool returning) {
    const platform::AssetSource& assets = Catalogue().source ? *Catalogue().source : app.Assets();
    const std::string catalogue = Catalogue().name;

    platform::GameObject& world = app.CreateRoot("LibraryWorld");
    platform::GameObject& controller = world.CreateChild("Library");
    controller.AddComponent<library::Coins>();
    auto& library = controller.AddConfiguredComponent<PuzzleLibrary>([&](PuzzleLibrary& l) {
        // The catalogue is read here, on every building of the screen, so a changed choice takes
        // effect the next time the library opens.
        l.gameMagazinesLibrary = library::LoadCatalogue(assets, catalogue, app.GetLog());
        // The library keeps a pointer, so the source has to outlive it.
        l.assets = &assets;
        l.magazineSample = MakeMagazineUnitPrefab();
        l.puzzleSample = MakePuzzleTilePrefab();
        l.opensOnReturnList = returning;
    });

    Lists lists;
    // Only known once the catalogue has been loaded above.
    lists.entryCount = library.gameMagazinesLibrary.size();
    lists.library = &library;
    library.magazinesPanel = &Panel(world, "MagazinesPanel", true);
    ScrollList& entries = List(*library.magazinesPanel, "EntriesList", "EntriesContent", theme::ENTRY_SCALE,
                               ScrollList::Axis::Horizontal);
    library.entriesList = &entries;
    library.magazinesParent = entries.content;
    library.magazinesParent->pivot = TOP_LEFT;
    lists.entries = &entries.gameObject();

    library.stackPanel = &Panel(world, "StackPanel", false);
    ScrollList& stack = List(*library.stackPanel, "StackList", "StackContent", theme::TILE_SCALE, ScrollList::Axis::Vertical);
    library.stackList = &stack;
    library.stacksParent = stack.content;
    // A stack holds magazine units, not puzzle tiles, so it is centred by the unit's width.
    lists.grids.emplace_back(&stack, theme::UNIT_SIZE.x);

    library.stackContentPanel = &Panel(world, "StackContentPanel", false);
    ScrollList& memberTiles = List(*library.stackContentPanel, "TilesList", "MemberTilesContent", theme::TILE_SCALE,
                                   ScrollList::Axis::Vertical);
    library.memberTilesList = &memberTiles;
    library.stacksContentParent = memberTiles.content;
    lists.grids.emplace_back(&memberTiles, theme::TILE_SIZE.x);

    library.puzzlesPanel = &Panel(world, "PuzzlesPanel", false);
    // The window has the same name as the one in the stack member's panel, so a search by name has
    // to start from the right panel.
    ScrollList& tiles =
        List(*library.puzzlesPanel, "TilesList", "TilesContent", theme::TILE_SCALE, ScrollList::Axis::Vertical);
    library.magazineTilesList = &tiles;
    library.puzzlesParent = tiles.content;
    lists.grids.emplace_back(&tiles, theme::TILE_SIZE.x);

    library.deluxePanel = &Panel(world, "DeluxePanel", false);
    ScrollList& deluxe =
        List(*library.deluxePanel, "DeluxeList", "DeluxeContent", theme::TILE_SCALE, ScrollList::Axis::Vertical);
    library.deluxeList = &deluxe;
    library.deluxeContentParent = deluxe.content;
    lists.grids.emplace_back(&deluxe, theme::TILE_SIZE.x);
    // Under the ten rows of the grid: the gifts, one opened by every six completed puzzles.
    const float giftsTop = -PuzzleLibrary::SPACE_BETWEEN_PUZZLES_X / theme::TILE_SCALE *
                           static_cast<float>(PuzzleLibrary::DELUXE_PUZZLES / PuzzleLibrary::PUZZLES_PER_ROW);
    // The column step is divided by TILE_SCALE to give layout units, and then taken once per row
    // of the grid. The rows come from a whole-number division, so a partly filled last row would
    // not be counted and the title would lie over it. The title ends at giftsTop - 50, leaving 10
    // before the strip.
    platform::GameObject& giftsTitle = Place(*deluxe.content, "DeluxeGiftsTitle", TOP_LEFT, TOP_LEFT,
                                             {0, giftsTop + 10, 0}, {900, 60});
    AddLabel(giftsTitle,
             "Hadiah: satu TTS terbuka setiap " + std::to_string(PuzzleLibrary::DELUXE_UNLOCK_AFTER) +
                 " TTS Deluxe selesai",
             WorldFont(24), theme::TEXT_DARK, true, platform::TextAlignment::Left);
    // A scale of 1, because the strip already lies inside content scaled by TILE_SCALE and would
    // otherwise be shrunk twice.
    ScrollList& gifts = List(*deluxe.content, "DeluxeUnlockablesList", "DeluxeUnlockables", 1.0f,
                             ScrollList::Axis::Horizontal);
    gifts.gameObject().localPosition = {0, giftsTop - 60, 0};
    // The width is a placeholder that FitLists replaces, but the height stays. Of the 20 spare
    // units, 6 go above the cards, which leaves 14 below the tiles.
    gifts.gameObject().size = {1000, theme::TILE_SIZE.y + theme::CARD_TOP + 20};
    library.deluxeUnlockablesList = &gifts;
    library.deluxeUnlockablesParent = gifts.content;
    library.deluxeButton = &library.deluxePanel->AddComponent<library::DeluxeButton>();
    lists.deluxe = &deluxe;
    lists.gifts = &gifts;
    lists.giftsTitle = &giftsTitle;
    // Gives the lists their sizes while the screen is still being built; the fitter repeats it
    // when it starts, by then with the bars.
    FitLists(app, lists);

    platform::GameObject& ui = app.CreateRoot("LibraryUI", platform::RenderSpace::Overlay);
    ui.size = app.OverlaySize();
    BuildTopBar(ui, library);
    Header header = BuildHeader(ui, library);
    BuildMessage(ui, library);
    // Needs BuildHeader to have run, since the status component is found through the header's name
    // and used without a test.
    BuildMenus(ui, library, *ui.Find("Header")->GetComponent<HeaderStatus>());
    lists.bars = {ui.Find("TopBar"), ui.Find("Header")};
    // The fitter takes a copy, so everything in `lists`, the bars included, must be filled in
    // before this line. It sits on the world root because the panels are switched off and on.
    world.AddComponent<ListsFitter>().lists = lists;
    // The header's pointers are captured by value, as the local struct is gone by the time a view
    // changes.
    library.onViewChanged = [header](PuzzleLibrary::View view, const std::string& title) {
        // The entries are the top level and show no way back. A magazine inside a stack goes back
        // to its stack, the other views to the entries.
        header.entriesBack->SetActive(view == PuzzleLibrary::View::Stack || view == PuzzleLibrary::View::Magazine ||
                                      view == PuzzleLibrary::View::Deluxe);
        header.stackBack->SetActive(view == PuzzleLibrary::View::Member);
        header.title->SetText(view == PuzzleLibrary::View::Entries ? "Pilih majalah TTS" : title);
    };
    // In debug mode only: bottom-left, over lists that scroll out from under it.
    PlaceDebugOverlay(app);
}

} // namespace

// Affects the next library screen built. Setting a new choice destroys the old source, so it must
// not be called while a library that reads from it is open. An empty name goes back to the game's
// own catalogue.
void SetCatalogueFile(const std::string& file) {
    if (file.empty()) {
        Catalogue() = CatalogueChoice{};
        return;
    }
    // Split in two, as the folder becomes the source and the file a name inside it:
    // "data/list.txt" gives the folder "data" and the name "list.txt". The magazines are then
    // looked up in that same folder.
    const std::filesystem::path path(file);
    Catalogue().source = platform::MakeFolderAssetSource(path.parent_path());
    Catalogue().name = path.filename().string();
}

void BuildLibraryScreen(platform::Application& app) { BuildLibrary(app, false); }

// The same screen as above; the flag only tells the library to open on the list the player is
// returning to.
void BuildLibraryReturnScreen(platform::Application& app) { BuildLibrary(app, true); }

} // namespace screens
