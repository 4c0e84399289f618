// The game screen's design: the board in world space and the overlay around it.
#include "board/grid_manager.h"
#include "platform/widgets.h"
#include "screens/debug_overlay.h"
#include "screens/game_layout.h"
#include "screens/game_screen_parts.h"
#include "screens/game_screens.h"
#include "screens/prefabs.h"
#include "screens/theme.h"
#include "screens/theme_palette.h"

namespace screens {

namespace {

int CellFontSize(float pitch) { return static_cast<int>(pitch * 100.0f * 0.62f); }

void BuildBoard(platform::Application& app) {
    platform::Camera& camera = app.MainCamera();
    // The screen's layout fits the camera to the board once it is built.
    camera.SetPosition({0, 0, -10});

    platform::GameObject& boardRoot = app.CreateRoot("Board");
    boardRoot.localPosition = {0, theme::BOARD_CENTRE_Y, 0};
    // A squat screen shrinks the board and holds it by a point near its left edge (the board
    // build does that): that point goes left of the middle so the board stays centred.
    if (static_cast<float>(app.ScreenHeight()) / static_cast<float>(app.ScreenWidth()) < 1.5f) {
        boardRoot.localPosition.x =
            -(0.5f - theme::SQUAT_BOARD_PIVOT_X) * theme::BOARD_SIZE * theme::SQUAT_BOARD_SCALE;
    }
    boardRoot.size = {theme::BOARD_SIZE, theme::BOARD_SIZE};
    boardRoot.pivot = {0.5f, 0.5f};

    boardRoot.AddConfiguredComponent<board::GridManager>([&](board::GridManager& grid) {
        for (int size = theme::SMALLEST_GRID; size <= theme::LARGEST_GRID; ++size) {
            const float pitch = theme::BOARD_SIZE / static_cast<float>(size);
            grid.GridCoreInfo.push_back({size, pitch, MakeCellPrefab(pitch, CellFontSize(pitch))});
        }
        // Sizes outside the table play on the 15-cell template (the table's own).
        const board::GridCellSizes& fifteen = grid.GridCoreInfo[static_cast<size_t>(15 - theme::SMALLEST_GRID)];
        grid.usedGridCell = fifteen.cellPrefab;
        grid.usedGridCellSize = fifteen.cellSize;
        // The board opens on its first letter cell: the first word is lit, its clue shows and the
        // keys type at once.
        grid.isAutoSelectFirstPuzzle = true;
        // On grids with unchecked cells it opens down when the first letter stands alone across.
        grid.opensDownOnALoneFirstLetter = true;
        // Letters go down in ink; the pencil is the choice the player makes.
        grid.penFont = true;
        grid.selectedPrimary = theme::SELECTED_PRIMARY;
        grid.selectedSecondary = theme::SELECTED_SECONDARY;
        grid.selectedSecondaryAutoLoad = theme::SELECTED_SECONDARY_AUTOLOAD;
        grid.penColor = theme::PEN;
        grid.pencilColor = theme::PENCIL;
        grid.errorsColor = theme::ERRORS;
        grid.board = &boardRoot;
    });
}

void BuildOverlay(platform::Application& app, board::GridManager& grid) {
    platform::GameObject& ui = app.CreateRoot("GameUI", platform::RenderSpace::Overlay);
    ui.size = app.OverlaySize();

    platform::GameObject& topBar = ui.CreateChild("TopBar");
    topBar.anchor = {0.5f, 1};
    topBar.pivot = {0.5f, 1};
    topBar.size = {app.OverlaySize().x, theme::TOP_BAR_HEIGHT};
    auto& barImage = topBar.AddComponent<platform::Image>();
    barImage.SetColor(theme::TOP_BAR);
    barImage.SetSprite("bar");

    platform::GameObject& coin = topBar.CreateChild("CoinIcon");
    coin.anchor = {1, 0.5f};
    coin.pivot = {1, 0.5f};
    coin.localPosition = {-200, 0, 0};
    coin.size = {64, 64};
    auto& coinImage = coin.AddComponent<platform::Image>();
    coinImage.SetColor(theme::COIN);
    coinImage.SetSprite("coin");
    coinImage.raycastTarget = false;

    platform::GameObject& coinLabel = topBar.CreateChild("CoinLabel");
    coinLabel.anchor = {1, 0.5f};
    coinLabel.pivot = {1, 0.5f};
    coinLabel.localPosition = {-16, 0, 0};
    coinLabel.size = {180, 80};
    auto& coinText = coinLabel.AddComponent<platform::Text>();
    coinText.SetColor(theme::TOP_BAR_TEXT);
    coinText.SetFontSize(56);
    coinText.bold = true;
    coinText.alignment = platform::TextAlignment::Left;
    grid.keyOpenText = &coinText;

    // Later children draw over earlier ones: the menus come last so they cover the play area.
    game_parts::BuildToolbar(ui, grid);
    game_parts::BuildKeyboardPanel(ui, grid);
    game_parts::BuildClueLists(ui, topBar, grid);
    game_parts::BuildMenus(ui, topBar, grid);

    platform::GameObject* miniature = ui.Find("InfoMiniature");
    ui.AddConfiguredComponent<GameScreenLayout>([&](GameScreenLayout& layout) {
        layout.boardNode = grid.board;
        layout.topBar = &topBar;
        layout.toolbar = ui.Find("PlayToolbar");
        layout.clueLine = ui.Find("ClueLine");
        layout.wordStrip = ui.Find("WordStrip");
        layout.keyboard = ui.Find("KeyboardPanel");
        layout.acrossList = ui.Find("AcrossClueList");
        layout.downList = ui.Find("DownClueList");
        layout.clueListButton = topBar.Find("ClueListButton");
        layout.clueListShade = ui.Find("ClueListShade");
        layout.clueListPanel = ui.Find("ClueListPanel");
        layout.clueListClose = ui.Find("ClueListCloseButton");
        layout.miniature = miniature;
        layout.completionPanel = ui.Find("CompletionPanel");
        layout.textScale = TextScale();
        if (miniature != nullptr) {
            layout.miniatureCentre = {miniature->localPosition.x, miniature->localPosition.y};
        }
    });
    // Laid out at once, so a tap before the first frame lands where the player sees things.
    GameScreenLayout::Instance->Apply();
}

} // namespace

void BuildGameScreen(platform::Application& app) {
    BuildBoard(app);
    auto* grid = board::GridManager::Instance;
    BuildOverlay(app, *grid);
    game_parts::PlaceTouchBehaviours(app, *grid);
    PlaceDebugOverlay(app);
}

} // namespace screens
