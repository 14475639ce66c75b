/*
 * Keeps one active and one persistent scene in a single shared state and swaps the active one by
 * build index. Register stores a builder, LoadScene notes an index, and ProcessPendingLoad later
 * hands that index to LoadSceneNow, which empties the old scene, makes a new one, runs the builder
 * on it and raises the loaded event. Each scene owns its roots through unique_ptr, so moving an
 * object to the persistent scene means moving that pointer from one list to the other.
 */
#include "platform/engine/scene.h"

#include <map>
#include <optional>

#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace ly {
namespace {

struct Registration {
    std::string name;
    SceneManager::Builder builder;
};

struct SceneState {
    std::map<int, Registration> registrations;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled", -1);
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -2);
    // Holds a single index, so a later request replaces an earlier one: LoadScene(1) then
    // LoadScene(2) in the same frame loads 2.
    std::optional<int> pending;
    Event<int> onLoaded;
};

// Never destroyed: a process that exits without the engine's shutdown (the window system gone, a
// library calling exit) must not tear scenes down after the state they use is already gone.
SceneState& State() {
    static SceneState* state = new SceneState;
    return *state;
}

GameObject* FindIn(const GameObject& object, const std::string& name) {
    // The object is tested before its children, so a parent wins over a child of the same name.
    if (object.Name() == name) return const_cast<GameObject*>(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* found = FindIn(*object.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() { Unload(); }

GameObject* Scene::CreateRoot(std::string name) { return AddRoot(GameObject::Create(std::move(name))); }

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    // Scene, parent and list entry are all set before activation, so code run by
    // Lifecycle::Activate finds the object in place.
    raw->SetSceneRecursive(this);
    raw->_parent = nullptr;
    _roots.push_back(std::move(object));
    if (raw->ActiveInHierarchy()) Lifecycle::Activate(*raw);
    return raw;
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& root : _roots)
        if (auto* found = FindIn(*root, name)) return found;
    return nullptr;
}

void Scene::Unload() {
    // Last root first, as a stack unwinds; each destroy removes the root from the list.
    while (!_roots.empty()) {
        GameObject* last = _roots.back().get();
        Lifecycle::DestroyNow(*last);
        // DestroyNow may already have unlisted and freed the root, so its address is compared but
        // not followed. Popping a root that is still listed keeps the loop moving towards empty.
        if (!_roots.empty() && _roots.back().get() == last) _roots.pop_back();
    }
    _loaded = false;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    State().registrations[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) { State().pending = buildIndex; }

void SceneManager::LoadSceneNow(int buildIndex) {
    auto& s = State();
    auto it = s.registrations.find(buildIndex);
    if (it == s.registrations.end()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    // Emptied before the swap, so teardown code that asks for ActiveScene() still gets the old
    // scene.
    s.active->Unload();
    s.active = std::make_unique<Scene>(it->second.name, buildIndex);
    // Marked before the builder runs, so TimeSinceLevelLoad() reads 0 while the scene is being
    // built.
    Time::MarkLevelLoaded();
    it->second.builder(*s.active);
    s.onLoaded.Raise(buildIndex);
}

Scene& SceneManager::ActiveScene() { return *State().active; }
Scene& SceneManager::PersistentScene() { return *State().persistent; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();  // only roots can move
    Scene& persistent = PersistentScene();
    if (object->GetScene() == &persistent) return;
    Scene* from = object->GetScene();
    if (!from) return;
    auto& roots = from->_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() != object) continue;
        // The pointer is moved out first, because erasing a slot that still owned the object would
        // destroy it.
        auto owned = std::move(*it);
        roots.erase(it);
        owned->SetSceneRecursive(&persistent);
        persistent._roots.push_back(std::move(owned));
        return;
    }
}

Event<int>& SceneManager::OnSceneLoaded() { return State().onLoaded; }

void SceneManager::ProcessPendingLoad() {
    auto& s = State();
    if (!s.pending) return;
    int index = *s.pending;
    // Cleared before the load, so a LoadScene call made by the builder or by an onLoaded listener
    // stays pending for the next pass.
    s.pending.reset();
    LoadSceneNow(index);
}

void SceneManager::Reset() {
    auto& s = State();
    s.pending.reset();
    s.active->Unload();
    s.persistent->Unload();
    // Unload marks a scene as not loaded, while a new Scene starts out loaded, so both are
    // replaced rather than reused.
    s.active = std::make_unique<Scene>("Untitled", -1);
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -2);
    s.registrations.clear();
    s.onLoaded.Clear();
}

}  // namespace ly
