#pragma once

#include <functional>
#include <string>

namespace Engine {

class SceneObject;

/// A named function that builds an object tree and wires its components' fields.
class Template {
public:
    /// Fills the new, empty top object. No component is woken before it returns.
    using Builder = std::function<void(SceneObject&)>;
    /// Answers a builder for a path that is not registered (a model file, say), or an empty one.
    using Source = std::function<Builder(const std::string& path)>;

    Template(std::string path, Builder builder);

    /// Makes a template known for the rest of the run, in place of any other of that path.
    static const Template& Register(const std::string& path, Builder builder);
    static void AddSource(Source source);
    /// Null when there is none. The pointer is good for the rest of the run.
    static const Template* Find(const std::string& path);
    /// For a template that must be there: throws when it is not.
    static const Template& Get(const std::string& path);

    const std::string& Path() const { return path; }
    /// The last part of the path, which is also what the built objects are called.
    const std::string& Name() const { return name; }

    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The result gets no `OnCreate` until it is switched on.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;
    /// Builds into an object that exists, for a template that extends another.
    void BuildInto(SceneObject& object) const { builder(object); }

private:
    std::string path;
    std::string name;
    Builder builder;
};

/// How configuration names a template: by its path, looked up when it is used.
struct TemplateRef {
    std::string path;

    const Template* Find() const { return Template::Find(path); }
    operator const Template&() const { return Template::Get(path); }
    const Template* operator->() const { return &Template::Get(path); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace Engine
