/*
 * Keeps a catalogue of builder functions by path and turns them into object trees. A lookup tries
 * the registered templates first, then asks the sources in the order they were added and registers
 * the first builder it gets. Building makes the top object and then runs the builder inside
 * `Scene::Build`.
 */
#include "engine/scene/Template.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

struct Catalogue {
    std::unordered_map<std::string, Template> templates;
    std::vector<Template::Source> sources;
};

SceneObject& BuildObject(const Template& source, SceneObject* parent, bool switchOff) {
    SceneObject& object = Scene::Create(source.Name(), parent);
    try {
        Scene::Build([&] {
            source.BuildInto(object);
            // Switched off while still inside `Scene::Build`, before any component is woken.
            if (switchOff) object.SetActive(false);
        });
    } catch (...) {
        // `Destroy` takes effect only at the end of the frame, so the half-built tree is switched
        // off until then.
        object.SetActive(false);
        object.Destroy();
        throw;
    }
    return object;
}

}  // namespace

// `name` must read the member, as the parameter has been moved from. "enemies/boss" gives "boss";
// without a slash, `npos + 1` wraps to 0 and the whole path is the name.
Template::Template(std::string path, Builder builder)
    : path(std::move(path)), name(this->path.substr(this->path.rfind('/') + 1)), builder(std::move(builder)) {}

const Template& Template::Register(const std::string& path, Builder builder) {
    // Map elements do not move when the map grows, and a replacement is assigned in place, so
    // pointers handed out earlier stay valid and see the new builder.
    return PerRun<Catalogue>().templates.insert_or_assign(path, Template(path, std::move(builder))).first->second;
}

void Template::AddSource(Source source) {
    PerRun<Catalogue>().sources.push_back(std::move(source));
}

const Template* Template::Find(const std::string& path) {
    Catalogue& catalogue = PerRun<Catalogue>();
    if (const auto found = catalogue.templates.find(path); found != catalogue.templates.end()) return &found->second;
    for (const Source& source : catalogue.sources)
        if (Builder builder = source(path)) return &Register(path, std::move(builder));
    return nullptr;
}

const Template& Template::Get(const std::string& path) {
    if (const Template* found = Find(path)) return *found;
    throw std::out_of_range("There is no template \"" + path + "\"");
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return BuildObject(*this, parent, false);
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    return BuildObject(*this, parent, true);
}

}  // namespace Engine
