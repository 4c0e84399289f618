// The frame loop: starts, input dispatch, updates, timed sequences, deferred destroys and screen loads.
#include "platform/application.h"

#include "platform/widgets.h"

#include <algorithm>
#include <functional>
#include <cxxabi.h>
#include <typeinfo>
#include <unordered_set>

namespace platform {

// Owns the root objects and runs the frame over them: the clock, overlay layout, starts, pointer
// events, updates and sequences, and after those the freeing of marked objects. A screen load is
// only noted when asked for and is carried out near the frame's end, because it destroys the
// objects whose code may have asked for it. Presses hold plain pointers to their targets, and
// pending starts to their components, so ForgetObjects must clear both before the objects are
// freed. Start, Update, OnDestroy and pointer calls go through Guard or GuardNamed.
Application::Application(Services services) : m_services(std::move(services)) {
    m_camera.SetScreenSize(m_screenWidth, m_screenHeight);
    m_input.SetScreenSize(m_screenWidth, m_screenHeight);
}

Application::~Application() {
    // Components' OnDestroy may still reach the app; tear the scene down while it is whole.
    for (auto& root : m_roots) {
        CallOnDestroy(*root);
    }
    m_roots.clear();
}

// The camera and the input hold the size too, so it has to reach all three together or hit tests
// and drawing would disagree.
void Application::SetScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
    m_camera.SetScreenSize(width, height);
    m_input.SetScreenSize(width, height);
    // Overlay layout follows at once, so hit tests before the next frame see the new size.
    LayOutOverlayRoots();
    MarkChanged();
}

void Application::SetBottomInset(float referencePixels) {
    // A negative inset counts as none, and an unchanged one returns below without marking a
    // change.
    const float inset = std::max(0.0f, referencePixels);
    if (inset == m_bottomInset) {
        return;
    }
    m_bottomInset = inset;
    LayOutOverlayRoots();
    MarkChanged();
}

void Application::LayOutOverlayRoots() {
    const Vec2 full = OverlaySize();
    // An inset taller than the screen leaves nothing: keep at least the screen's upper half.
    const float inset = std::min(m_bottomInset, full.y / 2.0f);
    for (const auto& root : m_roots) {
        if (root->Space() != RenderSpace::Overlay) {
            continue;
        }
        if (root->ignoresBottomInset) {
            root->size = full;
            root->localPosition = {};
        } else {
            // The overlay's origin is the middle of the screen, so a root shortened by the inset
            // rises by half of it and keeps its top edge. At height 1000 and inset 100 it is 900
            // high around y 50, from -400 to 500, and the lowest 100 stay free.
            root->size = {full.x, full.y - inset};
            root->localPosition = {0, inset / 2.0f, 0};
        }
    }
}

// Gives screen pixels per overlay unit. A landscape screen swaps the reference sides, and the
// smaller ratio wins so that the whole reference area fits. With ratios of 2 across and 3 down the
// scale is 2, and OverlaySize then gives a height 1.5 times the reference.
float Application::OverlayScale() const {
    const auto width = static_cast<float>(m_screenWidth);
    const auto height = static_cast<float>(m_screenHeight);
    if (width > height) {
        return std::min(width / REFERENCE_HEIGHT, height / REFERENCE_WIDTH);
    }
    return std::min(width / REFERENCE_WIDTH, height / REFERENCE_HEIGHT);
}

Vec2 Application::OverlaySize() const {
    const float scale = OverlayScale();
    return {static_cast<float>(m_screenWidth) / scale, static_cast<float>(m_screenHeight) / scale};
}

Vec2 Application::OverlayToScreen(const Vec3& overlay) const {
    const float scale = OverlayScale();
    // Overlay y grows upwards from the middle and screen y downwards from the top, hence the
    // minus; ScreenToOverlay undoes exactly this and must change with it.
    return {static_cast<float>(m_screenWidth) / 2.0f + overlay.x * scale,
            static_cast<float>(m_screenHeight) / 2.0f - overlay.y * scale};
}

Vec2 Application::ScreenToOverlay(const Vec2& screen) const {
    const float scale = OverlayScale();
    return {(screen.x - static_cast<float>(m_screenWidth) / 2.0f) / scale,
            -(screen.y - static_cast<float>(m_screenHeight) / 2.0f) / scale};
}

Vec2 Application::ToScreen(const GameObject& object, const Vec3& point) const {
    return object.Space() == RenderSpace::Overlay ? OverlayToScreen(point) : m_camera.WorldToScreen(point);
}

Application::ScreenRect Application::ScreenRectOf(const GameObject& object) const {
    Vec2 lowerLeft;
    Vec2 upperRight;
    object.WorldRect(lowerLeft, upperRight);
    const Vec2 a = ToScreen(object, {lowerLeft.x, lowerLeft.y, 0});
    const Vec2 b = ToScreen(object, {upperRight.x, upperRight.y, 0});
    // The y axis flips on the way to the screen, so the lower left corner has the larger screen y;
    // the minima and maxima put the edges back in order.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

GameObject& Application::CreateRoot(std::string name, RenderSpace space) {
    auto root = std::make_unique<GameObject>(*this, std::move(name));
    root->SetSpace(space);
    // Taken before the move: the unique_ptr changes hands but the object keeps its address, so the
    // reference stays good.
    GameObject& ref = *root;
    m_roots.push_back(std::move(root));
    if (space == RenderSpace::Overlay) {
        // Gives the new root its size at once, so code that builds under it need not wait for the
        // next frame.
        LayOutOverlayRoots();
    }
    MarkChanged();
    return ref;
}

GameObject* Application::Find(std::string_view name) const {
    for (const auto& root : m_roots) {
        if (root->IsDestroyPending()) {
            continue;
        }
        if (const GameObject* found = root->Find(name)) {
            return const_cast<GameObject*>(found);
        }
    }
    return nullptr;
}

// Searches depth first, a parent before its children, with the roots in draw order, so a world
// object is found before an overlay one of the same name. A hidden or dying object cuts off its
// whole branch.
GameObject* Application::FindShown(std::string_view name) const {
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& object) -> GameObject* {
        if (object.IsDestroyPending() || !object.activeSelf()) {
            return nullptr;
        }
        if (object.name == name) {
            return &object;
        }
        for (const auto& child : object.Children()) {
            if (GameObject* found = walk(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    for (GameObject* root : RootsInDrawOrder()) {
        if (GameObject* found = walk(*root)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Application::RootsInDrawOrder() const {
    std::vector<GameObject*> order;
    for (RenderSpace space : {RenderSpace::World, RenderSpace::Overlay}) {
        const size_t first = order.size();
        for (const auto& root : m_roots) {
            if (root->Space() == space && !root->IsDestroyPending()) {
                order.push_back(root.get());
            }
        }
        // Only the part added for this space is sorted, so an overlay root cannot sink below the
        // world whatever its sortOrder: world roots 5 and 1 with an overlay root 0 come out as 1,
        // 5, 0. The stable sort leaves equal roots in the order of m_roots.
        std::stable_sort(
            order.begin() + static_cast<std::ptrdiff_t>(first), order.end(),
            [](const GameObject* a, const GameObject* b) { return a->sortOrder < b->sortOrder; });
    }
    return order;
}

GameObject& Application::Instantiate(const Prefab& prefab, const Vec3& position, const Vec3& rotation) {
    GameObject& clone = prefab(*this);
    // The position is in world space, while the rotation is relative to the parent.
    clone.SetWorldPosition(position);
    clone.localRotation = rotation;
    return clone;
}

void Application::RegisterScreen(std::string name, ScreenBuilder builder) {
    m_screens[std::move(name)] = std::move(builder);
}

bool Application::HasScreen(std::string_view name) const { return m_screens.find(name) != m_screens.end(); }

// Only notes the name. A second call before the load is carried out replaces the first.
void Application::LoadScreen(std::string_view name) {
    m_pendingScreen.assign(name);
    m_screenLoadPending = true;
}

void Application::ApplyPendingScreenLoad() {
    if (!m_screenLoadPending) {
        return;
    }
    // Cleared before the builder runs, and the name copied, so a builder may itself call
    // LoadScreen; that request then waits for the next frame.
    m_screenLoadPending = false;
    const std::string name = m_pendingScreen;
    auto it = m_screens.find(name);
    if (it == m_screens.end()) {
        // An unknown name is found out before anything is destroyed, so the present screen stays
        // whole.
        GetLog().Error("no screen named \"" + name + "\"; staying on \"" + m_currentScreen + "\"");
        return;
    }
    for (auto& root : m_roots) {
        if (!root->SurvivesScreenChanges()) {
            root->Destroy();
        }
    }
    // A finger still down from the old screen loses its entry, so its later moves and release are
    // ignored and cannot reach the new screen.
    m_presses.clear();
    // The old objects are freed before the builder runs; marking them alone would leave them in
    // m_roots beside the new ones.
    DestroyPending();
    // Each screen says for itself where its world is seen.
    m_camera.ClearViewArea();
    m_currentScreen = name;
    Guard("screen " + name, [&] { it->second(*this); });
    // A builder sizes its roots to the whole screen; the banner's strip stays free from the start.
    LayOutOverlayRoots();
    MarkChanged();
}

void Application::RegisterComponent(Component& component) { m_pendingStart.push_back(&component); }

void Application::StartPendingComponents() {
    // Starting may create more components; those start in the same pass.
    for (size_t i = 0; i < m_pendingStart.size(); ++i) {
        // Read by index and copied out, because a component created during Start is pushed onto
        // this vector and may move its storage.
        Component* component = m_pendingStart[i];
        if (component == nullptr || component->m_started) {
            continue;
        }
        GameObject& object = component->gameObject();
        // A component on a hidden object stays in the list and starts in a later pass, once its
        // object is active.
        if (!object.activeInHierarchy() || object.IsDestroyPending()) {
            continue;
        }
        // Set before the call, so a Start that throws is not tried again.
        component->m_started = true;
        GuardNamed([component] { return component->TypeName() + ".Start"; }, [component] { component->Start(); });
    }
    std::erase_if(m_pendingStart, [](Component* component) { return component == nullptr || component->m_started; });
}

// Appends an object's own components before those of its children. With activeOnly a hidden object
// leaves out its whole branch.
void Application::CollectComponents(GameObject& object, std::vector<Component*>& out, bool activeOnly) const {
    if (activeOnly && !object.activeSelf()) {
        return;
    }
    for (const auto& component : object.Components()) {
        out.push_back(component.get());
    }
    for (const auto& child : object.Children()) {
        CollectComponents(*child, out, activeOnly);
    }
}

void Application::ProcessInput() {
    const std::vector<PointerSample> samples = m_input.BeginFrame(
        {static_cast<float>(m_screenWidth) / 2.0f, static_cast<float>(m_screenHeight) / 2.0f});
    for (const PointerSample& sample : samples) {
        // The input takes in the sample before it is dispatched, so a handler that asks the input
        // sees the state with this sample in it.
        m_input.Apply(sample);
        DispatchPointer(sample);
    }
}

std::vector<Graphic*> Application::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    for (GameObject* root : RootsInDrawOrder()) {
        root->GetComponentsInChildren<Graphic>(graphics);
    }
    return graphics;
}

GameObject* Application::HitTest(const Vec2& screenPoint) const {
    return TopHitAmong(GraphicsInDrawOrder(), screenPoint);
}

GameObject* Application::TopHitAmong(const std::vector<Graphic*>& graphics, const Vec2& screenPoint) const {
    // Last drawn is on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* graphic = *it;
        // A graphic passed over here lets the search go on to what was drawn beneath it.
        if (!graphic->raycastTarget || !graphic->enabled()) {
            continue;
        }
        GameObject& object = graphic->gameObject();
        if (object.IsDestroyPending() || !ScreenRectOf(object).Contains(screenPoint)) {
            continue;
        }
        // The world is seen only through the camera's area: outside it nothing of it is there.
        if (object.Space() == RenderSpace::World && !m_camera.ViewArea().Contains(screenPoint)) {
            continue;
        }
        // The filter has the last word on the point; it gets the camera for world objects and null
        // for overlay ones.
        if (const auto* filter = object.GetComponent<RaycastFilter>();
            filter != nullptr &&
            !filter->IsRaycastLocationValid(screenPoint, object.Space() == RenderSpace::World ? &m_camera : nullptr)) {
            continue;
        }
        return &object;
    }
    return nullptr;
}

namespace {

// The hit object itself or the nearest of its parents that takes pointer events.
GameObject* ReceiverAbove(GameObject* hit) {
    for (GameObject* at = hit; at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (auto* receiver = dynamic_cast<PointerReceiver*>(component.get()); receiver != nullptr) {
                return at;
            }
        }
    }
    return nullptr;
}

} // namespace

GameObject* Application::PointerTargetAt(const Vec2& screenPoint) const {
    // The topmost graphic decides alone: if neither it nor a parent takes pointer events the
    // result is null, and what lies under it is not tried.
    return ReceiverAbove(HitTest(screenPoint));
}

std::vector<GameObject*> Application::PointerTargetsAt(const std::vector<Vec2>& screenPoints) const {
    // Built once for the whole batch, since walking the scene for each point would repeat the same
    // work. The targets match the points by index, with null where nothing was hit.
    const std::vector<Graphic*> graphics = GraphicsInDrawOrder();
    std::vector<GameObject*> targets;
    targets.reserve(screenPoints.size());
    for (const Vec2& point : screenPoints) {
        targets.push_back(ReceiverAbove(TopHitAmong(graphics, point)));
    }
    return targets;
}

void Application::DispatchPointer(const PointerSample& sample) {
    auto forEachReceiver = [this](GameObject* target, const char* what, auto&& call) {
        if (target == nullptr || target->IsDestroyPending()) {
            return;
        }
        // Collected before the first call, so a handler that adds a component to the target does
        // not disturb the walk.
        std::vector<PointerReceiver*> receivers;
        for (const auto& component : target->Components()) {
            if (auto* receiver = dynamic_cast<PointerReceiver*>(component.get())) {
                receivers.push_back(receiver);
            }
        }
        for (PointerReceiver* receiver : receivers) {
            Guard(target->name + " " + what, [&] { call(*receiver); });
        }
    };
    PointerEvent event;
    event.fingerId = sample.fingerId;
    event.position = sample.position;
    switch (sample.phase) {
    case TouchPhase::Began: {
        GameObject* target = PointerTargetAt(sample.position);
        // Stored even when the target is null, so later samples of this finger still belong to a
        // known press.
        m_presses[sample.fingerId] = {target, sample.position, sample.position};
        if (sample.fingerId == 0) {
            // Finger 0 is the primary one. The input applied this sample before its target was
            // looked up, so the target is filled in here.
            m_input.m_primaryDownTarget = target;
            if (!m_input.m_primaryPresses.empty()) {
                m_input.m_primaryPresses.back().target = target;
            }
        }
        event.pressPosition = sample.position;
        event.pressed = target;
        forEachReceiver(target, "press", [&](PointerReceiver& r) { r.OnPointerDown(event); });
        break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
        // There is no entry when the finger never pressed, or when CancelPress or a screen load
        // dropped its press.
        auto it = m_presses.find(sample.fingerId);
        if (it == m_presses.end()) {
            return;
        }
        event.pressPosition = it->second.pressPosition;
        // The delta runs from the last sample and not from the press: pressed at x 100, then at
        // 110 and 125, it gives 10 and 15 while pressPosition stays 100.
        event.delta = {sample.position.x - it->second.lastPosition.x, sample.position.y - it->second.lastPosition.y};
        event.pressed = it->second.target;
        it->second.lastPosition = sample.position;
        if (sample.phase == TouchPhase::Moved) {
            // Drags go to the object that was pressed, even after the finger has left it.
            forEachReceiver(it->second.target, "drag", [&](PointerReceiver& r) { r.OnDrag(event); });
        }
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
        auto it = m_presses.find(sample.fingerId);
        if (it == m_presses.end()) {
            return;
        }
        // Copied and erased before the handlers run, so a handler that cancels this finger's press
        // finds nothing and no second release is sent.
        const Press press = it->second;
        m_presses.erase(it);
        event.pressPosition = press.pressPosition;
        event.pressed = press.target;
        event.cancelled = sample.phase == TouchPhase::Canceled;
        forEachReceiver(press.target, "release", [&](PointerReceiver& r) { r.OnPointerUp(event); });
        // A click needs a true end, a target that the release handlers did not destroy, and the
        // finger still over it. The hit test comes after the release, so it sees whatever those
        // handlers changed.
        if (sample.phase == TouchPhase::Ended && press.target != nullptr && !press.target->IsDestroyPending()) {
            GameObject* over = PointerTargetAt(sample.position);
            if (over == press.target) {
                forEachReceiver(press.target, "click", [&](PointerReceiver& r) { r.OnPointerClick(event); });
            }
        }
        break;
    }
    }
    MarkChanged();
}

// Ends a press without a click: the target gets a release marked cancelled, at the finger's last
// known position. The finger's later samples are ignored until it presses again.
void Application::CancelPress(int fingerId) {
    auto it = m_presses.find(fingerId);
    if (it == m_presses.end()) {
        return;
    }
    const Press press = it->second;
    m_presses.erase(it);
    if (press.target == nullptr || press.target->IsDestroyPending()) {
        return;
    }
    PointerEvent event;
    event.fingerId = fingerId;
    event.position = press.lastPosition;
    event.pressPosition = press.pressPosition;
    event.pressed = press.target;
    event.cancelled = true;
    std::vector<PointerReceiver*> receivers;
    for (const auto& component : press.target->Components()) {
        if (auto* receiver = dynamic_cast<PointerReceiver*>(component.get())) {
            receivers.push_back(receiver);
        }
    }
    for (PointerReceiver* receiver : receivers) {
        Guard(press.target->name + " release", [&] { receiver->OnPointerUp(event); });
    }
    MarkChanged();
}

void Application::RunUpdates() {
    // Gathered before the first Update, so a component created by one is not updated until a later
    // frame.
    std::vector<Component*> components;
    for (const auto& root : m_roots) {
        CollectComponents(*root, components, true);
    }
    for (Component* component : components) {
        // An earlier Update may have hidden or destroyed this one's object in this frame.
        GameObject& object = component->gameObject();
        // m_started holds back a component made after this frame's start pass, so its Update
        // cannot come before its Start.
        if (!component->m_started || object.IsDestroyPending() || !object.activeInHierarchy()) {
            continue;
        }
        GuardNamed([component] { return component->TypeName() + ".Update"; }, [component] { component->Update(); });
    }
}

void Application::RunSequences() {
    std::vector<Component*> components;
    for (const auto& root : m_roots) {
        CollectComponents(*root, components, false);
    }
    for (Component* component : components) {
        if (component->m_sequences.empty() || component->gameObject().IsDestroyPending()) {
            continue;
        }
        // Sequences of hidden objects wait, as the engine's do.
        if (!component->gameObject().activeInHierarchy()) {
            continue;
        }
        // The count is fixed first, so a sequence started by another one waits for the next frame.
        const size_t count = component->m_sequences.size();
        for (size_t i = 0; i < count; ++i) {
            // The first m_cancelledCount entries are stopped ones. The count is read afresh each
            // turn, because a sequence just resumed may have stopped others.
            if (i < component->m_cancelledCount) {
                continue;
            }
            // The handle is copied out, since resuming may add a sequence and move the vector's
            // storage.
            Sequence::Handle handle = component->m_sequences[i].handle();
            if (!handle || handle.done()) {
                continue;
            }
            const Sequence::promise_type& promise = handle.promise();
            if (promise.waitsForTime && static_cast<float>(m_time.time) < promise.resumeAt) {
                continue;
            }
            GuardNamed([component] { return component->TypeName() + " sequence"; }, [handle]() mutable {
                handle.resume();
                if (handle.promise().failure) {
                    // The coroutine keeps its exception in the promise; it is taken out and thrown
                    // here, inside the guard, under the name of the component.
                    std::rethrow_exception(std::exchange(handle.promise().failure, nullptr));
                }
            });
            MarkChanged();
        }
        // Drop finished and stopped sequences now that none of them is running.
        auto& sequences = component->m_sequences;
        // With three sequences and a count of 2 the first two are erased and the third stays. The
        // minimum keeps the erase within the list.
        const size_t cancelled = std::min(component->m_cancelledCount, sequences.size());
        sequences.erase(sequences.begin(), sequences.begin() + static_cast<std::ptrdiff_t>(cancelled));
        component->m_cancelledCount = 0;
        std::erase_if(sequences, [](const Sequence& s) { return s.Done(); });
    }
}

bool Application::HasTimedWork() const {
    std::vector<Component*> components;
    for (const auto& root : m_roots) {
        // Hidden objects are left out because their sequences do not advance.
        CollectComponents(*root, components, true);
    }
    return std::any_of(components.begin(), components.end(),
                       [](const Component* c) { return c->HasRunningCoroutines(); });
}

// Children go before their parent, so a parent's OnDestroy runs after those of everything beneath
// it.
void Application::CallOnDestroy(GameObject& object) {
    for (const auto& child : object.Children()) {
        CallOnDestroy(*child);
    }
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        GuardNamed([c] { return c->TypeName() + ".OnDestroy"; }, [c] { c->OnDestroy(); });
    }
}

void Application::ForgetObjects(const std::vector<GameObject*>& objects) {
    // One pass over the pending starts for all of them: a screen holds thousands of cells.
    std::unordered_set<const Component*> gone;
    std::unordered_set<const GameObject*> goneObjects;
    std::vector<GameObject*> stack(objects.begin(), objects.end());
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        goneObjects.insert(at);
        for (const auto& component : at->Components()) {
            gone.insert(component.get());
        }
        for (const auto& child : at->Children()) {
            stack.push_back(child.get());
        }
    }
    for (auto& [finger, press] : m_presses) {
        if (goneObjects.count(press.target) > 0) {
            // The entry itself stays, so the finger's later samples are still matched to a press
            // but reach no object.
            press.target = nullptr;
        }
    }
    if (!gone.empty()) {
        std::erase_if(m_pendingStart, [&gone](const Component* c) { return c != nullptr && gone.count(c) > 0; });
    }
}

void Application::ForgetComponent(Component& component) {
    // Leaves a null in its place instead of erasing: StartPendingComponents may be walking the
    // list by index, and a shift would make it skip an entry.
    std::replace(m_pendingStart.begin(), m_pendingStart.end(), &component, static_cast<Component*>(nullptr));
}

void Application::DestroyObjects(const std::vector<GameObject*>& doomed) {
    for (GameObject* object : doomed) {
        // Runs for all the doomed before anything is unlinked, so the handlers still find the tree
        // with its parents and children in place.
        CallOnDestroy(*object);
    }
    ForgetObjects(doomed);
    // Each sibling list is compacted once, however many of its objects go.
    const std::unordered_set<const GameObject*> going(doomed.begin(), doomed.end());
    std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
    for (GameObject* object : doomed) {
        auto* siblings = object->m_parent != nullptr ? &object->m_parent->m_children : &m_roots;
        if (std::find(lists.begin(), lists.end(), siblings) == lists.end()) {
            lists.push_back(siblings);
        }
    }
    std::vector<std::unique_ptr<GameObject>> taken;
    taken.reserve(doomed.size());
    for (auto* siblings : lists) {
        std::erase_if(*siblings, [&](std::unique_ptr<GameObject>& child) {
            if (going.count(child.get()) == 0) {
                return false;
            }
            child->m_parent = nullptr;
            // Ownership moves out of the sibling list first; destroying here would run destructors
            // while the list is half compacted. The objects are freed together by the clear at the
            // end.
            taken.push_back(std::move(child));
            return true;
        });
    }
    taken.clear();
}

void Application::DestroyPending() {
    // Collect first: OnDestroy handlers may mark more objects.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<GameObject*> doomed;
        std::function<void(GameObject&)> collect = [&](GameObject& object) {
            if (object.m_destroyPending) {
                doomed.push_back(&object);
                // The branch beneath goes with its marked parent. Listing a child as well would
                // have DestroyObjects call its OnDestroy twice.
                return;
            }
            for (const auto& child : object.Children()) {
                collect(*child);
            }
        };
        for (const auto& root : m_roots) {
            collect(*root);
        }
        if (doomed.empty()) {
            return;
        }
        DestroyObjects(doomed);
    }
}

void Application::Frame(float deltaSeconds) {
    m_time.unscaledDeltaTime = deltaSeconds;
    // Game time follows timeScale and realtimeSinceStartup does not: a step of 0.02 at scale 0.5
    // adds 0.01 to time and 0.02 to the real clock. At scale 0 sequences waiting for a later time
    // stay waiting.
    m_time.deltaTime = deltaSeconds * m_time.timeScale;
    m_time.time += static_cast<double>(m_time.deltaTime);
    m_time.realtimeSinceStartup += static_cast<double>(deltaSeconds);
    ++m_time.frameCount;
    LayOutOverlayRoots();
    // Settings that met another program's lock or a full disk land as soon as they can.
    m_services.store.RetryPendingWrites();
    // Comes before input and updates, so components queued since the last frame have started when
    // events reach them.
    StartPendingComponents();
    ProcessInput();
    RunUpdates();
    RunSequences();
    // Freed only now, because the updates and sequences above walk lists of plain component
    // pointers.
    DestroyPending();
    if (m_screenLoadPending) {
        ApplyPendingScreenLoad();
        // The second pass starts the new screen's components in the frame that loads it; their
        // first Update comes in the next one.
        StartPendingComponents();
    }
    // Last, so a write that failed during this frame shows in this frame's picture.
    if (m_storeWatcher) {
        m_storeWatcher();
    }
}

void Application::LogFailure(std::string_view where, std::exception_ptr failure) {
    std::string type = "unknown exception";
    std::string message;
    try {
        // An exception_ptr can be looked into only by throwing it again.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        const char* mangled = typeid(error).name();
        int status = 0;
        char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        // Falls back to the raw type name when demangling fails. The demangled text is allocated
        // with malloc, so it is copied into the string and then freed; freeing null does nothing.
        type = status == 0 && demangled != nullptr ? demangled : mangled;
        std::free(demangled);
        message = error.what();
    } catch (...) {
    }
    // A standard exception logs as "Name.Start: std::runtime_error: text"; anything else thrown
    // keeps "unknown exception" and has no message part.
    GetLog().Error(std::string(where) + ": " + type + (message.empty() ? "" : ": " + message));
}

} // namespace platform
