#pragma once

#include <array>
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/Namespaces.h"

namespace Railway {

/// Cuts a hole into the guide mask, on the same object, through the values of the mask's material.
class GuideBase : public Control {
public:
    /// Opens the hole over `target`. With a scale and its duration it starts at so many times its size, and with a
    /// move duration it glides from where the last hole was.
    virtual void Guide(const AnchoredRect& target, float scale, float scaleDuration, float moveDuration);
    /// In the mask's own space.
    Vector2 Center() const { return center; }
    Vector2 WorldToLocalPoint(Vector3 point) const;

protected:
    static constexpr ShaderProperty AnimCenter = "_Center", AnimSlider = "_Slider";
    static constexpr ShaderProperty AnimSliderX = "_SliderX", AnimSliderY = "_SliderY";

    /// Writes the hole's size, times `factor`.
    virtual void ShowSize(float factor) = 0;
    /// Once the shape has its new size.
    void StartScaling(float scale, float duration);
    Vector2 TargetSize() const;

    std::shared_ptr<Material> material;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void ShowCenter(Vector2 point);

    std::array<Vector2, 4> targetCorners;
    Vector2 center, startCenter;
    float startScale = 1;
    // The elapsed times are shares of their durations.
    float scaleAnimTimeElapsed = 0, scaleAnimDuration = 0;
    float moveAnimTimeElapsed = 0, moveAnimDuration = 0;
    bool isScaling = false, isMoving = false;
};

/// The circle through the target's corners.
class CircleGuide : public GuideBase {
public:
    void Guide(const AnchoredRect& target, float scale, float scaleDuration, float moveDuration) override;

private:
    void ShowSize(float factor) override { material->SetFloat(AnimSlider, radius * factor); }

    float radius = 0;
};

class RectGuide : public GuideBase {
public:
    void Guide(const AnchoredRect& target, float scale, float scaleDuration, float moveDuration) override;
    /// The width and height that the padding of the control's image keeps from pointers; none without a left padding.
    static Vector2 PaddingOf(const AnchoredRect& control);

private:
    void ShowSize(float factor) override;

    float width = 0, height = 0;  // Half extents.
};

}  // namespace Railway
