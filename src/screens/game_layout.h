// Where the game screen's parts go on a screen of any shape, and the camera that fits the board.
// One place computes it all from the screen size and a bottom inset (a strip kept free at the
// bottom edge, e.g. for a banner), so every part moves together when either changes.
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/vec.h"

namespace platform {
class Application;
class GameObject;
} // namespace platform

namespace screens {

// A rectangle of the overlay, in reference pixels, measured from the overlay's bottom-left corner.
struct OverlayBox {
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
    float Right() const { return left + width; }
    float Top() const { return bottom + height; }
    float CentreX() const { return left + width / 2; }
    float CentreY() const { return bottom + height / 2; }
};

struct GameLayout {
    platform::Vec2 overlay; // the overlay's size in reference pixels
    float overlayScale = 1; // screen pixels per reference pixel
    // Landscape shapes put the controls in a column beside the board; others stack them below it.
    bool sideBySide = false;
    // The controls are drawn this many times their design size (more room beside a board).
    float controlsScale = 1;
    // The toolbar's own: the controls' scale, or at most 1 where it stands in the top bar.
    float toolbarScale = 1;
    // The large-text option's factor: the word strip, the clue line and the clue lists' rows grow
    // by it (the controls column with them).
    float textScale = 1;
    OverlayBox topBar;
    OverlayBox toolbar;
    // The clue list's button: the last in the top bar, or beside the board's top right corner
    // where the toolbar in the top bar needs its room (a 16:9 phone held sideways).
    OverlayBox clueListButton;
    OverlayBox clueLine;
    OverlayBox wordStrip;
    OverlayBox keyboard;
    // The square the board is fitted into, and the area it has on the screen (the square and the
    // room around it up to the controls, the lists and the top bar): zoomed in, the board fills
    // its area and is drawn and touched nowhere else.
    OverlayBox board;
    OverlayBox boardArea;
    // The clue lists stand beside the board; otherwise they live in a panel a button opens,
    // which fills the screen under the top bar.
    bool clueListsBeside = false;
    OverlayBox acrossList;
    OverlayBox downList;
    OverlayBox clueListPanel;
    OverlayBox clueListClose;
};

// The layout of a screen `screenWidth` × `screenHeight` pixels with `bottomInset` reference pixels
// kept free along the bottom edge and `underTopBar` under the top bar (a notice's strip), its
// texts `textScale` times their design size.
GameLayout ComputeGameLayout(int screenWidth, int screenHeight, float bottomInset = 0, float underTopBar = 0,
                             float textScale = 1);

// The camera's size and position that show `boardNode`'s rect (as its scale and pivot make it) as
// large as fits in the layout's board square, centred in it; false when there is nothing to fit.
struct BoardFit {
    float size = 0;
    platform::Vec3 position;
};
bool FitBoardCamera(BoardFit& fit, const platform::Camera& camera, const platform::GameObject& boardNode,
                    const GameLayout& layout, int screenWidth, int screenHeight);

// Spreads the toolbar's five buttons over `bar`'s width, each its share of it (and its caption
// inside it with its padding), in the order they were made.
void ShareToolbarWidth(platform::GameObject& bar);

// The layout's board area on the screen, in pixels.
platform::Camera::ScreenArea BoardAreaOnScreen(const GameLayout& layout, int screenHeight);

// Places the game screen's overlay parts and fits the board camera; re-applies it whenever the
// screen size or the app's bottom inset (the banner's strip) changes. It sits on the overlay root
// the parts belong to.
class GameScreenLayout : public platform::Component {
public:
    static GameScreenLayout* Instance;

    platform::GameObject* boardNode = nullptr;
    platform::GameObject* topBar = nullptr;
    platform::GameObject* toolbar = nullptr;
    platform::GameObject* clueLine = nullptr;
    platform::GameObject* wordStrip = nullptr;
    platform::GameObject* keyboard = nullptr;
    // The clue lists (each with a ClueListView), the button that opens them on a screen with no
    // room beside the board, and the panel they then show in (its shade, body, close button).
    platform::GameObject* acrossList = nullptr;
    platform::GameObject* downList = nullptr;
    platform::GameObject* clueListButton = nullptr;
    platform::GameObject* clueListShade = nullptr;
    platform::GameObject* clueListPanel = nullptr;
    platform::GameObject* clueListClose = nullptr;
    // The completion display, laid over the keyboard; the store's notice strip under the top
    // bar, which the board keeps clear of while it shows.
    platform::GameObject* completionPanel = nullptr;
    platform::GameObject* storeNotice = nullptr;
    // The info panel's miniature: kept centred where the screen-shape rule moves its pivot.
    platform::GameObject* miniature = nullptr;
    platform::Vec2 miniatureCentre;
    float textScale = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Lays the screen out now for its current size and inset.
    void Apply();
    const GameLayout& Current() const { return m_layout; }
    // Opens or closes the clue panel (no effect while the lists stand beside the board).
    void ShowClueListPanel(bool shown);
    bool ClueListPanelShown() const { return m_clueListOpen; }

private:
    void KeepMiniatureCentred();
    void PlaceClueLists(float rootBottom);
    bool m_clueListOpen = false;

    GameLayout m_layout;
    int m_appliedWidth = 0;
    int m_appliedHeight = 0;
    float m_appliedInset = -1;
    bool m_appliedNotice = false;
    bool NoticeShown() const;
};

} // namespace screens
