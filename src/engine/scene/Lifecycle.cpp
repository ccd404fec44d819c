/*
 * Takes components through their hooks, with the flags isCreated, isAwake, isStarted and isEnded
 * as their state. Changes of activity enter through Refresh, which puts components to sleep at
 * once and leaves the rest to Wake, either directly or when the outermost Build returns. Newly
 * woken components queue in unstarted; RunStarts empties that queue before a step list runs and
 * enlists them for their steps. Destruction is only noted at first, and DestroyDoomed carries it
 * out.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/FrameLoop.h"

namespace Engine {

Lifecycle::Components Lifecycle::ComponentsOf(SceneObject& tree) {
    const std::vector<Component*> all = tree.GetAllInChildren<Component>(Search::InactiveToo);
    return {all.begin(), all.end()};
}

bool Lifecycle::ShouldBeAwake(const Component& component) {
    return component.isEnabled && !component.isEnded && component.object->isActiveInHierarchy;
}

// Any hook may switch anything on or off, so each step looks at the state as it is by then.
void Lifecycle::Refresh(const Components& components) {
    for (const auto& component : components) {
        if (component->isAwake && !ShouldBeAwake(*component)) {
            // The flag changes before the hook runs, so a Refresh from inside OnDisable does not
            // call it a second time.
            component->isAwake = false;
            Protected([&] { component->OnDisable(); });
        }
        // This looks at the object alone, so switching off just the component leaves its routines
        // running.
        if (!component->object->isActiveInHierarchy) component->StopAllRoutines();
    }
    // The same component may be added here several times during a build. The flags that Wake
    // checks let it through once.
    if (buildDepth > 0)
        built.insert(built.end(), components.begin(), components.end());
    else
        Wake(components);
}

// OnCreate goes through the whole batch before the OnEnable pass begins, so OnEnable can count on
// neighbours from the same batch being set up. OnCreate asks only for an active object: a disabled
// component on one is created and then stays asleep.
void Lifecycle::Wake(const Components& components) {
    for (const auto& component : components) {
        if (!component || component->isCreated || component->isEnded || !component->object->isActiveInHierarchy)
            continue;
        component->isCreated = true;
        Protected([&] { component->OnCreate(); });
    }
    for (const auto& component : components) {
        if (!component || component->isAwake || !component->isCreated || !ShouldBeAwake(*component)) continue;
        component->isAwake = true;
        // A component that wakes again has had its OnStart and goes straight back to its step
        // lists; a new one must pass through RunStarts first.
        if (component->isStarted)
            Enlist(*component);
        else
            unstarted.push_back(component);
        Protected([&] { component->OnEnable(); });
    }
}

void Lifecycle::Build(const Action& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        if (--buildDepth == 0) built.clear();  // What is half built never wakes.
        throw;
    }
    // The batch is moved out before Wake runs, so a hook that calls Build again fills a fresh
    // list.
    if (--buildDepth == 0) Wake(std::exchange(built, {}));
}

void Lifecycle::Enlist(Component& component) {
    // Joins the lists whose step is wanted but not yet listed. With wantedSteps 7 and listedSteps
    // 2, 7 & ~2 leaves 5, which adds it to the fixed (1) and late (4) lists but not twice to the
    // updates.
    for (StepList* list : {&fixedUpdates, &updates, &lateUpdates})
        if (component.wantedSteps & ~component.listedSteps & list->step) {
            component.listedSteps |= list->step;
            list->components.emplace_back(component);
        }
}

void Lifecycle::RunStarts() {
    // An OnStart may wake further components, which land in the emptied queue and are started in
    // the next round. An entry that has gone back to sleep is dropped, and Wake queues it again
    // later.
    while (!unstarted.empty())
        for (const auto& component : std::exchange(unstarted, {})) {
            if (!component || !component->isAwake || component->isStarted) continue;
            component->isStarted = true;
            Enlist(*component);
            Protected([&] { component->OnStart(); });
        }
}

void Lifecycle::Run(StepList& list) {
    RunStarts();
    // The count is fixed beforehand, so components enlisted by a hook wait for the next run.
    // Indexing stays valid when the list grows under the loop.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i].Get(); component && component->isAwake)
            Protected([&] { (component->*list.hook)(); });

    // Leavers are removed only after the loop, so indices do not shift during it. Clearing the
    // listed bit lets Enlist add a sleeper again when it wakes.
    std::erase_if(list.components, [&](const Handle<Component>& component) {
        if (!component) return true;
        if (component->isAwake && (component->wantedSteps & list.step)) return false;
        component->listedSteps &= ~list.step;
        return true;
    });
}

void Lifecycle::FixedUpdate() {
    Run(fixedUpdates);
}
void Lifecycle::Update() {
    Run(updates);
}
void Lifecycle::LateUpdate() {
    Run(lateUpdates);
}

void Lifecycle::Pause(bool isPaused) {
    for (const auto& component : ComponentsOf(root))
        if (component->isAwake) Protected([&] { component->OnPause(isPaused); });
}

void Lifecycle::Quit() {
    for (const auto& component : ComponentsOf(root))
        if (component->isAwake) Protected([&] { component->OnQuit(); });
}

void Lifecycle::DestroyEverything() {
    // Ending one object may bring a service back into being.
    while (!root.children.empty()) {
        for (auto object = root.children.rbegin(); object != root.children.rend(); ++object) DestroyLater(**object);
        DestroyDoomed();
    }
}

void Lifecycle::Deliver(SceneObject& object, const std::string& name, const std::string& payload) {
    for (std::size_t i = 0; i < object.components.size(); ++i)
        Protected([&] { object.components[i]->OnMessage(name, payload); });
}

// The whole batch gets OnDisable before any of it gets OnDestroy. A component may be listed twice,
// by itself and through its object; the exchanged flags make the second visit do nothing. Once
// isEnded is set, ShouldBeAwake stays false.
void Lifecycle::End(const Components& components) {
    for (const auto& component : components)
        if (component && std::exchange(component->isAwake, false)) Protected([&] { component->OnDisable(); });
    for (const auto& component : components) {
        if (!component || std::exchange(component->isEnded, true)) continue;
        if (component->isCreated) Protected([&] { component->OnDestroy(); });
        component->StopAllRoutines();
    }
}

// All that is doomed gets its hooks before any of it goes, so that the hooks may still use one another.
void Lifecycle::DestroyDoomed() {
    // Hooks may doom more objects or components. Those collect in the emptied lists and form the
    // next round.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const Components components = std::exchange(doomedComponents, {});

        Components ending = components;
        for (const auto& object : objects)
            if (object) std::ranges::copy(ComponentsOf(*object), std::back_inserter(ending));
        End(ending);

        for (const auto& component : components) {
            if (!component) continue;
            auto& siblings = component->object->components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // The component is taken out of its slot first, so its destructor runs after the list
            // has closed the gap.
            const auto removed = std::move(*place);
            siblings.erase(place);
        }
        for (const auto& object : objects) {
            // The check covers an object that already went with a doomed ancestor earlier in this
            // loop.
            if (!object) continue;
            SceneObject& parent = *object->parent;
            object->Detach().reset();
            parent.Notify(&Component::OnChildrenChanged);
        }
    }
}

}  // namespace Engine
