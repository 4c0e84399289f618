// The game screen's layout: a column of controls (toolbar, clue line, word strip, keyboard) below
// the board on portrait shapes and beside it on landscape ones, and the camera fitted to the board.
#include "screens/game_layout.h"

#include "board/clue_list.h"
#include "input/zoom_pan_view.h"
#include "platform/application.h"
#include "screens/store_notice.h"
#include "screens/theme.h"

#include <algorithm>
#include <utility>

namespace screens {

namespace {

// Large text makes the strip and the clue line taller; what stands above them moves up.
float StripHeight(float textScale) { return theme::STRIP_HEIGHT * textScale; }
float ClueHeight(float textScale) { return theme::CLUE_HEIGHT * textScale; }
float StackHeight(float textScale) {
    return theme::TOOLBAR_BOTTOM + theme::TOOLBAR_HEIGHT + StripHeight(textScale) - theme::STRIP_HEIGHT +
           ClueHeight(textScale) - theme::CLUE_HEIGHT;
}

// Stacks the controls column from `bottom` up, `scale` times the design's size, and returns its top.
float StackControls(GameLayout& layout, float left, float bottom, float panelWidth, float scale) {
    layout.controlsScale = scale;
    layout.toolbarScale = scale;
    const float grownStrip = StripHeight(layout.textScale) - theme::STRIP_HEIGHT;
    const float grownClue = ClueHeight(layout.textScale) - theme::CLUE_HEIGHT;
    const float inner = left + (panelWidth - theme::CONTROLS_WIDTH * scale) / 2;
    const float width = theme::CONTROLS_WIDTH * scale;
    layout.keyboard = {left, bottom + theme::KEYBOARD_BOTTOM * scale, panelWidth,
                       theme::KEYBOARD_HEIGHT * scale};
    layout.wordStrip = {inner, bottom + theme::STRIP_BOTTOM * scale, width, StripHeight(layout.textScale) * scale};
    layout.clueLine = {inner, bottom + (theme::CLUE_BOTTOM + grownStrip) * scale, width,
                       ClueHeight(layout.textScale) * scale};
    layout.toolbar = {inner, bottom + (theme::TOOLBAR_BOTTOM + grownStrip + grownClue) * scale, width,
                      theme::TOOLBAR_HEIGHT * scale};
    return layout.toolbar.Top();
}

OverlayBox CentredSquare(float left, float bottom, float width, float height) {
    const float side = std::max(0.0f, std::min(width, height));
    return {left + (width - side) / 2, bottom + (height - side) / 2, side, side};
}

// The object's rect becomes `box`, drawn `scale` times its own size. `rootBottom` is where its
// overlay root's lower edge stands above the screen's (the root keeps clear of the banner's strip).
void PlaceBox(platform::GameObject* object, const OverlayBox& box, float rootBottom, float scale = 1) {
    if (object == nullptr) {
        return;
    }
    object->anchor = {0, 0};
    object->pivot = {0, 0};
    object->localPosition = {box.left, box.bottom - rootBottom, 0};
    object->localScale = {scale, scale, 1};
    object->size = {box.width / scale, box.height / scale};
}

} // namespace

GameLayout ComputeGameLayout(int screenWidth, int screenHeight, float bottomInset, float underTopBarReserve,
                             float textScale) {
    GameLayout layout;
    layout.textScale = textScale;
    const float width = static_cast<float>(std::max(1, screenWidth));
    const float height = static_cast<float>(std::max(1, screenHeight));
    // As the application scales its overlay: the reference turns with the screen.
    const bool sideways = width > height;
    layout.overlayScale = std::min(width / (sideways ? platform::Application::REFERENCE_HEIGHT
                                                     : platform::Application::REFERENCE_WIDTH),
                                   height / (sideways ? platform::Application::REFERENCE_WIDTH
                                                      : platform::Application::REFERENCE_HEIGHT));
    layout.overlay = {width / layout.overlayScale, height / layout.overlayScale};
    const float overlayWidth = layout.overlay.x;
    const float overlayHeight = layout.overlay.y;
    // As the overlay's roots are laid out: a strip taller than half the screen leaves that half.
    const float inset = std::clamp(bottomInset, 0.0f, overlayHeight / 2);
    layout.topBar = {0, overlayHeight - theme::TOP_BAR_HEIGHT, overlayWidth, theme::TOP_BAR_HEIGHT};
    layout.clueListButton = {theme::TOP_BAR_LIST_BUTTON_RIGHT - theme::CLUE_LIST_BUTTON_WIDTH,
                             layout.topBar.CentreY() - theme::SMALLEST_TARGET / 2, theme::CLUE_LIST_BUTTON_WIDTH,
                             theme::SMALLEST_TARGET};
    const float underTopBar =
        overlayHeight - theme::TOP_BAR_HEIGHT - std::clamp(underTopBarReserve, 0.0f, overlayHeight / 4);
    const float margin = theme::BOARD_MARGIN;

    // Stacked: the board between the top bar and the controls, as wide as the screen allows.
    GameLayout stacked = layout;
    const float stackTop = StackControls(stacked, 0, inset, overlayWidth, 1);
    stacked.board = CentredSquare(margin, stackTop + margin, overlayWidth - 2 * margin,
                                  underTopBar - margin - (stackTop + margin));
    stacked.boardArea = {0, stackTop, overlayWidth, std::max(0.0f, underTopBar - stackTop)};
    // A wide screen (a tablet) uses its width: the board at the left, the lists at its right,
    // across above down.
    const float besideBoard = overlayWidth - stacked.board.width - 3 * margin;
    if (besideBoard >= theme::CLUE_LIST_LEAST_WIDTH) {
        const float listsWidth = std::min(besideBoard, theme::CLUE_LIST_MOST_WIDTH);
        stacked.board.left = margin;
        const float listsLeft = stacked.board.Right() + margin;
        const float bottom = stackTop + margin;
        const float half = (underTopBar - margin - bottom - margin) / 2;
        stacked.clueListsBeside = true;
        stacked.acrossList = {listsLeft, bottom + half + margin, listsWidth, half};
        stacked.downList = {listsLeft, bottom, listsWidth, half};
        stacked.boardArea.width = listsLeft;
    }

    // Side by side: the board as tall as the screen allows at the left, the controls in a column
    // at the right, grown into the width the board leaves (up to half as big again).
    GameLayout beside = layout;
    beside.sideBySide = true;
    // The bottom-left corner stays free for a small corner control (the debug button).
    const float boardHeight = underTopBar - inset - 4 * margin - theme::CORNER_CONTROL_ROOM;
    const float boardSide = std::min(boardHeight, overlayWidth - theme::CONTROLS_COLUMN_WIDTH - 5 * margin);
    // A screen held sideways is low: when the column cannot hold the toolbar too, the toolbar
    // goes up into the top bar, right of its buttons, and the column keeps the clue line, the
    // strip and the keyboard.
    const float columnRoom = underTopBar - inset - margin;
    const bool toolbarInTopBar = columnRoom < StackHeight(textScale);
    const float stackHeight =
        toolbarInTopBar ? StackHeight(textScale) - theme::TOOLBAR_HEIGHT - (theme::TOOLBAR_BOTTOM - theme::CLUE_BOTTOM -
                                                                            theme::CLUE_HEIGHT)
                        : StackHeight(textScale);
    // Smaller than designed only where the column cannot stand at its size (large text on a
    // low screen).
    const float smallestScale = std::min(1.0f, columnRoom / stackHeight);
    const float scale =
        std::clamp(std::min((overlayWidth - boardSide - 5 * margin) / theme::CONTROLS_COLUMN_WIDTH,
                            (underTopBar - inset - margin) / stackHeight),
                   smallestScale, theme::LARGEST_CONTROLS_SCALE);
    // A column for the clue lists between the board and the controls, when the width allows.
    const float listsRoom = overlayWidth - boardSide - 6 * margin - theme::CONTROLS_COLUMN_WIDTH;
    const bool listsColumn = listsRoom >= theme::CLUE_LIST_LEAST_WIDTH;
    const float listsWidth = listsColumn ? std::min(listsRoom, theme::CLUE_LIST_MOST_WIDTH) : 0;
    const float controlsScale =
        listsColumn ? std::clamp(std::min((overlayWidth - boardSide - 6 * margin - listsWidth) /
                                              theme::CONTROLS_COLUMN_WIDTH,
                                          (underTopBar - inset - margin) / stackHeight),
                                 smallestScale, theme::LARGEST_CONTROLS_SCALE)
                    : scale;
    const float columnWidth = theme::CONTROLS_COLUMN_WIDTH * controlsScale;
    const float columnLeft = overlayWidth - columnWidth - margin;
    float controlsTop = StackControls(beside, columnLeft, inset, columnWidth, controlsScale);
    if (toolbarInTopBar) {
        controlsTop = beside.clueLine.Top();
    }
    const float listsTop = underTopBar - margin;
    const float listsBottom = inset + margin;
    float boardRight = columnLeft - margin;
    if (listsColumn) {
        // The column stands right of the board, across above down.
        const float listsLeft = columnLeft - margin - listsWidth;
        const float half = (listsTop - listsBottom - margin) / 2;
        beside.clueListsBeside = true;
        beside.acrossList = {listsLeft, listsBottom + half + margin, listsWidth, half};
        beside.downList = {listsLeft, listsBottom, listsWidth, half};
        boardRight = listsLeft - margin;
    } else if (listsTop - (controlsTop + margin) >= theme::CLUE_LIST_LEAST_HEIGHT) {
        // A band above the controls, across beside down.
        const float half = (columnWidth - margin) / 2;
        const float bottom = controlsTop + margin;
        beside.clueListsBeside = true;
        beside.acrossList = {columnLeft, bottom, half, listsTop - bottom};
        beside.downList = {columnLeft + half + margin, bottom, half, listsTop - bottom};
    }
    if (toolbarInTopBar) {
        // The list button shows only while the lists find no room beside the board. Where the
        // toolbar would not have its size right of it (16:9), it stands beside the board's top
        // right corner instead, and the board's area ends before it.
        const float right = overlayWidth - theme::TOP_BAR_COIN_ROOM;
        const float roomAfterButtons = right - theme::TOP_BAR_BUTTONS_RIGHT - margin;
        const float roomAfterListButton = right - theme::TOP_BAR_LIST_BUTTON_RIGHT - margin;
        const bool listButtonBesideBoard = !beside.clueListsBeside && roomAfterListButton < theme::TOOLBAR_LEAST_WIDTH &&
                                           roomAfterButtons >= theme::TOOLBAR_LEAST_WIDTH;
        if (listButtonBesideBoard) {
            beside.clueListButton = {columnLeft - margin - theme::CLUE_LIST_BUTTON_WIDTH,
                                     listsTop - theme::SMALLEST_TARGET, theme::CLUE_LIST_BUTTON_WIDTH,
                                     theme::SMALLEST_TARGET};
            boardRight = beside.clueListButton.left - margin;
        }
        const bool listButtonInTopBar = !beside.clueListsBeside && !listButtonBesideBoard;
        const float left = listButtonInTopBar ? theme::TOP_BAR_LIST_BUTTON_RIGHT : theme::TOP_BAR_BUTTONS_RIGHT;
        const float room = right - left - margin;
        // At its size, as wide as the room allows up to the controls' width; a screen too narrow
        // even for that draws it smaller.
        beside.toolbarScale = std::clamp(room / theme::TOOLBAR_LEAST_WIDTH, 0.5f, 1.0f);
        const float width = beside.toolbarScale < 1 ? theme::TOOLBAR_LEAST_WIDTH * beside.toolbarScale
                                                    : std::min(room, theme::CONTROLS_WIDTH);
        const float height = theme::TOOLBAR_HEIGHT * beside.toolbarScale;
        beside.toolbar = {left + margin + (right - left - margin - width) / 2,
                          layout.topBar.bottom + (theme::TOP_BAR_HEIGHT - height) / 2, width, height};
    }
    beside.board = CentredSquare(2 * margin, inset + 2 * margin + theme::CORNER_CONTROL_ROOM,
                                 boardRight - 3 * margin, boardHeight);
    beside.boardArea = {0, inset, std::max(0.0f, boardRight), std::max(0.0f, underTopBar - inset)};

    GameLayout& chosen = beside.board.width > stacked.board.width ? beside : stacked;
    // The panel under the top bar, across above down, its close button at the foot (laid out on
    // every shape; used where the lists find no room beside the board).
    chosen.clueListPanel = {margin, inset + margin, overlayWidth - 2 * margin, underTopBar - inset - 2 * margin};
    const OverlayBox& panel = chosen.clueListPanel;
    chosen.clueListClose = {panel.CentreX() - 300, panel.bottom + margin, 600, theme::CLUE_PANEL_CLOSE_HEIGHT};
    if (!chosen.clueListsBeside) {
        const float bottom = chosen.clueListClose.Top() + margin;
        const float half = (panel.Top() - margin - bottom - margin) / 2;
        chosen.acrossList = {panel.left + margin, bottom + half + margin, panel.width - 2 * margin, half};
        chosen.downList = {panel.left + margin, bottom, panel.width - 2 * margin, half};
    }
    return chosen;
}

void ShareToolbarWidth(platform::GameObject& bar) {
    const float width = bar.size.x;
    float total = 0;
    for (const float share : theme::TOOLBAR_SHARES) {
        total += share;
    }
    const float unit = (width - theme::TOOLBAR_GAP * static_cast<float>(theme::TOOLBAR_SHARES.size() - 1)) / total;
    float left = -width / 2;
    const size_t count = std::min(bar.Children().size(), theme::TOOLBAR_SHARES.size());
    for (size_t i = 0; i < count; ++i) {
        platform::GameObject& button = *bar.Children()[i];
        button.localPosition = {left, 0, 0};
        button.size = {theme::TOOLBAR_SHARES[i] * unit, theme::TOOLBAR_HEIGHT};
        if (platform::GameObject* caption = button.Find("Label")) {
            caption->size = {button.size.x - 2 * theme::CAPTION_PADDING, button.size.y};
        }
        left += button.size.x + theme::TOOLBAR_GAP;
    }
}

platform::Camera::ScreenArea BoardAreaOnScreen(const GameLayout& layout, int screenHeight) {
    const float scale = layout.overlayScale;
    const float height = static_cast<float>(screenHeight);
    const OverlayBox& area = layout.boardArea;
    return {area.left * scale, height - area.Top() * scale, area.Right() * scale, height - area.bottom * scale};
}

bool FitBoardCamera(BoardFit& fit, const platform::Camera& camera, const platform::GameObject& boardNode,
                    const GameLayout& layout, int screenWidth, int screenHeight) {
    platform::Vec2 lowerLeft;
    platform::Vec2 upperRight;
    boardNode.WorldRect(lowerLeft, upperRight);
    const float boardWidth = upperRight.x - lowerLeft.x;
    const float boardHeight = upperRight.y - lowerLeft.y;
    const float squarePixels = layout.board.width * layout.overlayScale;
    if (boardWidth <= 0 || boardHeight <= 0 || squarePixels <= 0 || screenHeight <= 0) {
        return false;
    }
    const float pixelsPerUnit = squarePixels / std::max(boardWidth, boardHeight);
    fit.size = static_cast<float>(screenHeight) / (2 * pixelsPerUnit);
    // The board's centre goes to the square's centre (overlay y grows upwards, screen y downwards).
    const float centreX = layout.board.CentreX() * layout.overlayScale;
    const float centreY = static_cast<float>(screenHeight) - layout.board.CentreY() * layout.overlayScale;
    const float worldX = (lowerLeft.x + upperRight.x) / 2;
    const float worldY = (lowerLeft.y + upperRight.y) / 2;
    fit.position = {worldX - (centreX - static_cast<float>(screenWidth) / 2) / pixelsPerUnit,
                    worldY + (centreY - static_cast<float>(screenHeight) / 2) / pixelsPerUnit, camera.position().z};
    return true;
}

GameScreenLayout* GameScreenLayout::Instance = nullptr;

void GameScreenLayout::Awake() {
    Instance = this;
}

void GameScreenLayout::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// The board is built in its controller's start, just before this one: the fit sees its scale.
void GameScreenLayout::Start() {
    Apply();
}

void GameScreenLayout::Update() {
    platform::Application& app = App();
    if (app.ScreenWidth() != m_appliedWidth || app.ScreenHeight() != m_appliedHeight ||
        app.BottomInset() != m_appliedInset || NoticeShown() != m_appliedNotice) {
        Apply();
    } else {
        KeepMiniatureCentred();
    }
}

void GameScreenLayout::Apply() {
    platform::Application& app = App();
    m_appliedWidth = app.ScreenWidth();
    m_appliedHeight = app.ScreenHeight();
    m_appliedInset = app.BottomInset();
    m_appliedNotice = NoticeShown();
    m_layout = ComputeGameLayout(m_appliedWidth, m_appliedHeight, m_appliedInset,
                                 m_appliedNotice ? theme::STORE_NOTICE_HEIGHT : 0, textScale);
    // The boxes are measured from the screen's bottom edge; the parts from their root's.
    const platform::GameObject& root = gameObject();
    const float rootBottom = root.localPosition.y + m_layout.overlay.y / 2 - root.size.y / 2;
    PlaceBox(topBar, m_layout.topBar, rootBottom);
    PlaceBox(toolbar, m_layout.toolbar, rootBottom, m_layout.toolbarScale);
    if (toolbar != nullptr) {
        ShareToolbarWidth(*toolbar);
    }
    // A child of the top bar, wherever it stands.
    PlaceBox(clueListButton, m_layout.clueListButton, m_layout.topBar.bottom);
    PlaceBox(clueLine, m_layout.clueLine, rootBottom, m_layout.controlsScale);
    PlaceBox(wordStrip, m_layout.wordStrip, rootBottom, m_layout.controlsScale);
    PlaceBox(keyboard, m_layout.keyboard, rootBottom, m_layout.controlsScale);
    PlaceBox(completionPanel, m_layout.keyboard, rootBottom, m_layout.controlsScale);
    PlaceClueLists(rootBottom);
    if (boardNode != nullptr) {
        platform::Camera& camera = app.MainCamera();
        camera.SetViewArea(BoardAreaOnScreen(m_layout, m_appliedHeight));
        BoardFit fit;
        if (FitBoardCamera(fit, camera, *boardNode, m_layout, m_appliedWidth, m_appliedHeight)) {
            // A zoomed view keeps its zoom and its middle across the new layout.
            if (input::ZoomPanView* view = input::ZoomPanView::Instance) {
                view->TakeLayout(fit.size, fit.position);
            } else {
                camera.SetOrthographicSize(fit.size);
                camera.SetPosition(fit.position);
            }
        }
    }
    KeepMiniatureCentred();
    app.MarkChanged();
}

bool GameScreenLayout::NoticeShown() const {
    // The notice's root is made the first time saving fails, perhaps while this screen shows.
    const platform::GameObject* notice = storeNotice != nullptr ? storeNotice : screens::StoreNoticeStrip(App());
    return notice != nullptr && notice->activeInHierarchy() && !notice->IsDestroyPending();
}

void GameScreenLayout::ShowClueListPanel(bool shown) {
    m_clueListOpen = shown && !m_layout.clueListsBeside;
    Apply();
}

void GameScreenLayout::PlaceClueLists(float rootBottom) {
    const bool beside = m_layout.clueListsBeside;
    if (beside) {
        m_clueListOpen = false;
    }
    for (platform::GameObject* part : {clueListShade, clueListPanel, clueListClose}) {
        if (part != nullptr) {
            part->SetActive(m_clueListOpen);
        }
    }
    PlaceBox(clueListPanel, m_layout.clueListPanel, rootBottom);
    PlaceBox(clueListClose, m_layout.clueListClose, rootBottom);
    if (clueListButton != nullptr) {
        clueListButton->SetActive(!beside);
    }
    for (auto [list, box] : {std::pair{acrossList, m_layout.acrossList}, std::pair{downList, m_layout.downList}}) {
        if (list == nullptr) {
            continue;
        }
        list->SetActive(beside || m_clueListOpen);
        PlaceBox(list, box, rootBottom);
        auto* view = list->GetComponent<board::ClueListView>();
        if (view == nullptr) {
            continue;
        }
        // The rows fill the list's width under its title, as many as its height holds.
        const float titleHeight = theme::CLUE_LIST_TITLE_HEIGHT * textScale;
        const float rowHeight = theme::CLUE_LIST_ROW_HEIGHT * textScale;
        for (size_t i = 0; i < view->rows.size(); ++i) {
            platform::GameObject& row = *view->rows[i];
            row.anchor = {0, 1};
            row.pivot = {0, 1};
            const float below = titleHeight + rowHeight * static_cast<float>(i);
            row.localPosition = {0, -below, 0};
            row.size = {box.width, rowHeight - 4};
            for (const auto& child : row.Children()) {
                child->size = {box.width - 24, rowHeight - 4};
            }
        }
        const float rowsHeight = box.height - titleHeight;
        view->SetVisibleRows(rowsHeight > 0 ? static_cast<size_t>(rowsHeight / rowHeight) : 0);
    }
}

void GameScreenLayout::KeepMiniatureCentred() {
    if (miniature == nullptr) {
        return;
    }
    // Its rect's centre stays put whatever pivot and scale the screen-shape rule gives it.
    const platform::Vec3 position{
        miniatureCentre.x - (0.5f - miniature->pivot.x) * miniature->size.x * miniature->localScale.x,
        miniatureCentre.y - (0.5f - miniature->pivot.y) * miniature->size.y * miniature->localScale.y, 0};
    if (!(position == miniature->localPosition)) {
        miniature->localPosition = position;
        App().MarkChanged();
    }
}

} // namespace screens
