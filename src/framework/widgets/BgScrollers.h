#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "framework/Namespaces.h"

namespace Talvine::UI {

/// Slides the texture of its image's material, and so of every image that shares it.
class BgScrollerImage final : public Component {
public:
    /// What a material such as "Scrolling" adds to its texture coordinates.
    static constexpr ShaderProperty kOffset = "_MainTexOffset";

    /// Textures a second.
    Vector2 velocity{0.5f, 0.5f};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    std::shared_ptr<Material> material;
};

/// Tiles its raw image's texture and slides it.
class BgScrollerRawImage final : public Control {
public:
    /// Textures a second.
    float speedX = 1, speedY = 0;
    /// Units for each pixel of the texture.
    float scaleX = 1, scaleY = 1;
    /// Where in the texture it starts whenever it is enabled.
    float UVXInit = 0, UVYInit = 0;

private:
    void OnEnable() override { origin = {UVXInit, UVYInit}; }
    void OnUpdate() override;

    Handle<RawImage> rawImage;
    Vector2 origin;
};

}  // namespace Talvine::UI
