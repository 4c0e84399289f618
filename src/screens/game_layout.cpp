// The game screen's layout: a column of controls (toolbar, clue line, word strip, keyboard) below
// the board on portrait shapes and beside it on landscape ones, and the camera fitted to the board.
#include "screens/game_layout.h"

#include "platform/application.h"
#include "screens/theme.h"

#include <algorithm>

namespace screens {

namespace {

// Stacks the controls column from `bottom` up, `scale` times the design's size, and returns its top.
float StackControls(GameLayout& layout, float left, float bottom, float panelWidth, float scale) {
    layout.controlsScale = scale;
    const float inner = left + (panelWidth - theme::CONTROLS_WIDTH * scale) / 2;
    const float width = theme::CONTROLS_WIDTH * scale;
    layout.keyboard = {left, bottom + theme::KEYBOARD_BOTTOM * scale, panelWidth,
                       theme::KEYBOARD_HEIGHT * scale};
    layout.wordStrip = {inner, bottom + theme::STRIP_BOTTOM * scale, width, theme::STRIP_HEIGHT * scale};
    layout.clueLine = {inner, bottom + theme::CLUE_BOTTOM * scale, width, theme::CLUE_HEIGHT * scale};
    layout.toolbar = {inner, bottom + theme::TOOLBAR_BOTTOM * scale, width, theme::TOOLBAR_HEIGHT * scale};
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

GameLayout ComputeGameLayout(int screenWidth, int screenHeight, float bottomInset) {
    GameLayout layout;
    const float width = static_cast<float>(std::max(1, screenWidth));
    const float height = static_cast<float>(std::max(1, screenHeight));
    layout.overlayScale = std::min(width / platform::Application::REFERENCE_WIDTH,
                                   height / platform::Application::REFERENCE_HEIGHT);
    layout.overlay = {width / layout.overlayScale, height / layout.overlayScale};
    const float overlayWidth = layout.overlay.x;
    const float overlayHeight = layout.overlay.y;
    // As the overlay's roots are laid out: a strip taller than half the screen leaves that half.
    const float inset = std::clamp(bottomInset, 0.0f, overlayHeight / 2);
    layout.topBar = {0, overlayHeight - theme::TOP_BAR_HEIGHT, overlayWidth, theme::TOP_BAR_HEIGHT};
    const float underTopBar = overlayHeight - theme::TOP_BAR_HEIGHT;
    const float margin = theme::BOARD_MARGIN;

    // Stacked: the board between the top bar and the controls, as wide as the screen allows.
    GameLayout stacked = layout;
    const float stackTop = StackControls(stacked, 0, inset, overlayWidth, 1);
    stacked.board = CentredSquare(margin, stackTop + margin, overlayWidth - 2 * margin,
                                  underTopBar - margin - (stackTop + margin));

    // Side by side: the board as tall as the screen allows at the left, the controls in a column
    // at the right, grown into the width the board leaves (up to half as big again).
    GameLayout beside = layout;
    beside.sideBySide = true;
    // The bottom-left corner stays free for a small corner control (the debug button).
    const float boardHeight = underTopBar - inset - 4 * margin - theme::CORNER_CONTROL_ROOM;
    const float boardSide = std::min(boardHeight, overlayWidth - theme::CONTROLS_COLUMN_WIDTH - 5 * margin);
    const float stackHeight = theme::TOOLBAR_BOTTOM + theme::TOOLBAR_HEIGHT;
    const float scale =
        std::clamp(std::min((overlayWidth - boardSide - 5 * margin) / theme::CONTROLS_COLUMN_WIDTH,
                            (underTopBar - inset - margin) / stackHeight),
                   1.0f, theme::LARGEST_CONTROLS_SCALE);
    const float columnWidth = theme::CONTROLS_COLUMN_WIDTH * scale;
    const float columnLeft = overlayWidth - columnWidth - margin;
    StackControls(beside, columnLeft, inset, columnWidth, scale);
    beside.board = CentredSquare(2 * margin, inset + 2 * margin + theme::CORNER_CONTROL_ROOM,
                                 columnLeft - 4 * margin, boardHeight);

    return beside.board.width > stacked.board.width ? beside : stacked;
}

void FitBoardCamera(platform::Camera& camera, const platform::GameObject& boardNode, const GameLayout& layout,
                    int screenWidth, int screenHeight) {
    platform::Vec2 lowerLeft;
    platform::Vec2 upperRight;
    boardNode.WorldRect(lowerLeft, upperRight);
    const float boardWidth = upperRight.x - lowerLeft.x;
    const float boardHeight = upperRight.y - lowerLeft.y;
    const float squarePixels = layout.board.width * layout.overlayScale;
    if (boardWidth <= 0 || boardHeight <= 0 || squarePixels <= 0 || screenHeight <= 0) {
        return;
    }
    const float pixelsPerUnit = squarePixels / std::max(boardWidth, boardHeight);
    camera.SetOrthographicSize(static_cast<float>(screenHeight) / (2 * pixelsPerUnit));
    // The board's centre goes to the square's centre (overlay y grows upwards, screen y downwards).
    const float centreX = layout.board.CentreX() * layout.overlayScale;
    const float centreY = static_cast<float>(screenHeight) - layout.board.CentreY() * layout.overlayScale;
    const float worldX = (lowerLeft.x + upperRight.x) / 2;
    const float worldY = (lowerLeft.y + upperRight.y) / 2;
    camera.SetPosition({worldX - (centreX - static_cast<float>(screenWidth) / 2) / pixelsPerUnit,
                        worldY + (centreY - static_cast<float>(screenHeight) / 2) / pixelsPerUnit,
                        camera.position().z});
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
        app.BottomInset() != m_appliedInset) {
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
    m_layout = ComputeGameLayout(m_appliedWidth, m_appliedHeight, m_appliedInset);
    // The boxes are measured from the screen's bottom edge; the parts from their root's.
    const platform::GameObject& root = gameObject();
    const float rootBottom = root.localPosition.y + m_layout.overlay.y / 2 - root.size.y / 2;
    PlaceBox(topBar, m_layout.topBar, rootBottom);
    PlaceBox(toolbar, m_layout.toolbar, rootBottom, m_layout.controlsScale);
    PlaceBox(clueLine, m_layout.clueLine, rootBottom, m_layout.controlsScale);
    PlaceBox(wordStrip, m_layout.wordStrip, rootBottom, m_layout.controlsScale);
    PlaceBox(keyboard, m_layout.keyboard, rootBottom, m_layout.controlsScale);
    if (boardNode != nullptr) {
        FitBoardCamera(app.MainCamera(), *boardNode, m_layout, m_appliedWidth, m_appliedHeight);
    }
    KeepMiniatureCentred();
    app.MarkChanged();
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
