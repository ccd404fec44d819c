/*
 * Keeps the registered scenes, the load under way and a mailbox that other threads may fill. Load
 * only records what is wanted. BeginFrame first delivers the messages and then takes one step of
 * the load, either a preload or the check that leads to activation. Activation destroys the old
 * scene's objects and builds the new ones through Lifecycle.
 */
#include "engine/scene/Scene.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifecycle.h"

namespace Engine::Scene {
namespace {

struct Scenes {
    std::map<std::string, SceneDefinition> definitions;
    std::string current;
    std::string incoming;
    std::shared_ptr<SceneLoad> load;
    std::size_t preloadsDone = 0;
};

struct Message {
    std::string objectName, name, payload;
};

// Not per-run state, because other threads post here.
std::mutex mailboxMutex;
std::vector<Message> mailbox;

// The lock is held only for the exchange, so OnMessage may itself call PostMessage without a
// deadlock; that message waits for the next call.
std::vector<Message> TakeMessages() {
    const std::lock_guard lock(mailboxMutex);
    return std::exchange(mailbox, {});
}

void Activate(Scenes& scenes) {
    // Both are taken out of the shared state before any hook runs. A Load from a destroy hook or
    // from the new scene's build then starts its own load, which this activation does not
    // overwrite.
    const std::shared_ptr<SceneLoad> load = std::move(scenes.load);
    const std::string name = scenes.incoming;
    // Destroy only notes the object, so the list of children does not change under the loop. The
    // removal follows in DestroyDoomed, before the new scene is built.
    for (const auto& object : Root().Children())
        if (!object->IsKeptAcrossScenes()) object->Destroy();
    PerRun<Lifecycle>().DestroyDoomed();

    scenes.current = name;
    load->progress = 1;
    load->isDone = true;
    Build(scenes.definitions.at(name).build);
}

void AdvanceLoad(Scenes& scenes) {
    const std::vector<Action>& preloads = scenes.definitions.at(scenes.incoming).preloads;
    if (scenes.preloadsDone < preloads.size()) {
        // The counter moves on before the call, so a preload that throws is not tried again in the
        // next frame.
        preloads[scenes.preloadsDone++]();
        // The extra 1 keeps the value below kPrepared until a later frame finds no preload left:
        // with two preloads it goes 0.3, 0.6 and then 0.9.
        scenes.load->progress = SceneLoad::kPrepared * scenes.preloadsDone / (preloads.size() + 1);
        return;
    }
    scenes.load->progress = SceneLoad::kPrepared;
    if (scenes.load->allowActivation) Activate(scenes);
}

}  // namespace

SceneObject& Create(std::string name, SceneObject* parent) {
    return (parent ? *parent : Root()).AddChild(std::move(name));
}

void Build(const Action& build) {
    PerRun<Lifecycle>().Build(build);
}

SceneObject& Root() {
    return PerRun<Lifecycle>().Root();
}

int ObjectCount() {
    int count = -1;  // The root is not one of them.
    Root().Visit(Search::InactiveToo, [&count](SceneObject&) { ++count; });
    return count;
}

void Register(const std::string& name, SceneDefinition definition) {
    PerRun<Scenes>().definitions[name] = std::move(definition);
}

std::shared_ptr<SceneLoad> Load(const std::string& name) {
    Scenes& scenes = PerRun<Scenes>();
    if (!scenes.definitions.contains(name)) throw std::out_of_range("There is no scene \"" + name + "\"");
    scenes.incoming = name;
    scenes.preloadsDone = 0;
    // Whoever holds the replaced load keeps a valid object, but its progress stands still and
    // isDone stays false.
    return scenes.load = std::make_shared<SceneLoad>();
}

const std::string& CurrentName() {
    return PerRun<Scenes>().current;
}

void PostMessage(std::string objectName, std::string message, std::string payload) {
    const std::lock_guard lock(mailboxMutex);
    mailbox.push_back({std::move(objectName), std::move(message), std::move(payload)});
}

void BeginFrame() {
    for (const Message& message : TakeMessages()) {
        if (SceneObject* receiver = Root().FindDescendant(message.objectName))
            Lifecycle::Deliver(*receiver, message.name, message.payload);
        else
            Log::Warning("There is no object {} to take the message {}", message.objectName, message.name);
    }
    if (Scenes& scenes = PerRun<Scenes>(); scenes.load) Protected([&] { AdvanceLoad(scenes); });
}

void DropMessages() {
    TakeMessages();
}

}  // namespace Engine::Scene
