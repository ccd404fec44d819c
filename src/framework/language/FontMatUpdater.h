#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class Label;
class Material;
}  // namespace Engine

namespace Railway {

/// Gives its object's label a material of its own once the language is English.
class FontMatUpdater final : public Component {
public:
    void OnLocalizeChanged();

    std::shared_ptr<Material> mat;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Label> text;
};

}  // namespace Railway
