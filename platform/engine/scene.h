#pragma once
// Scenes own their root objects. Scenes are registered by build index and loaded by index; the
// load happens at the end of the frame that asks for it. Objects marked DontDestroyOnLoad move to
// a persistent scene that survives every load.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"

namespace ly {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }

    GameObject* CreateRoot(std::string name);
    // Takes a detached object; its lifecycle starts here.
    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // First object with this name, searching roots and their children depth first.
    GameObject* Find(const std::string& name) const;

    // Destroys every root (OnDisable, OnDestroy), leaving the scene empty and unloaded.
    void Unload();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int buildIndex, std::string name, Builder builder);
    // Asks for a load at the end of this frame.
    static void LoadScene(int buildIndex);
    // Unloads the active scene and builds `buildIndex` right away.
    static void LoadSceneNow(int buildIndex);
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    static void DontDestroyOnLoad(GameObject* object);

    // Raised after a scene was built, with its build index.
    static Event<int>& OnSceneLoaded();

    // Engine loop side.
    static void ProcessPendingLoad();
    // Unloads everything and forgets registrations (host shutdown).
    static void Reset();
};

}  // namespace ly
