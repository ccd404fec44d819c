#pragma once

#include <vector>

#include "engine/ui/AnchoredRect.h"

namespace Engine {

/// Shows the graphics on and below its object, parents under children and earlier siblings under later ones.
/// A canvas with none above it is a root, which decides where they show; it starts as an overlay. A nested canvas
/// hides its part of the tree when disabled, and can take that part out of the order with a sorting of its own.
class Canvas final : public Control {
public:
    /// Fills the screen in front of `camera`, whose conversions then hold for the controls. Without a camera it is an
    /// overlay: it lies over every camera's picture, and its world positions are screen pixels.
    void SetScreenSpace(Camera* camera);
    /// Stands in the world like any object. Without a camera, the main one shows it.
    void SetWorldSpace(Camera* camera = nullptr);
    /// Scales a screen canvas so that this many units just fit; one side gets more when the shapes differ.
    void SetReferenceResolution(Vector2 units);

    /// Higher orders lie on top. A nested canvas uses its order only with `overrideSorting`.
    int sortingOrder = 0;
    bool overrideSorting = false;

    const Canvas& Root() const;
    bool IsWorldSpace() const { return Root().isWorldSpace; }
    /// The root's; none for an overlay.
    Camera* GetCamera() const;
    /// Screen pixels for each unit of a screen canvas.
    float ScaleFactor() const;
    Matrix WorldToScreen() const;

    /// The enabled canvases that have a place of their own in the order, from back to front.
    static std::vector<const Canvas*> Sorted();

    /// For the layout pass: follows the screen's size and the camera.
    void FitToScreen();
    static void FitAllToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
    const Canvas* Outer() const;

    Handle<Camera> camera;
    std::optional<Vector2> referenceResolution;
    bool isWorldSpace = false;
};

/// Acts on everything on and below its object, nested canvases included.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Without it pointers pass through, as if the controls were not there.
    bool blocksRaycasts = true;
    /// Without it buttons, toggles and sliders catch pointers but do nothing.
    bool interactable = true;
    /// The least grey that the graphics are drawn with.
    float grey = 0;

private:
    float alpha = 1;
};

/// Cuts what is below its object, for the eye and for pointers, to the box round its rectangle.
class RectMask final : public Control {
public:
    Padding padding;

private:
    void OnCreate() override { GetRect(); }
};

}  // namespace Engine
