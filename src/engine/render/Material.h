#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// The name of a shader's value, reduced to a number: `constexpr ShaderProperty kCenter = "_Center";`.
struct ShaderProperty {
    constexpr ShaderProperty(const char* name) {
        for (; *name; ++name) id = (id ^ static_cast<unsigned char>(*name)) * 16777619u;
    }
    constexpr bool operator==(const ShaderProperty&) const = default;

    std::uint32_t id = 2166136261u;
};

/// Values for a shader. One that was never set reads as zero.
class PropertyBlock {
public:
    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetColor(ShaderProperty property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetVector(ShaderProperty property, Vector4 value);
    void SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture);
    void Clear();

    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Color GetColor(ShaderProperty property) const;
    Vector4 GetVector(ShaderProperty property) const;
    const Texture* GetTexture(ShaderProperty property) const;
    /// None when it was never set.
    const Vector4* FindVector(ShaderProperty property) const;

private:
    std::vector<std::pair<ShaderProperty, Vector4>> values;
    std::vector<std::pair<ShaderProperty, std::shared_ptr<Texture>>> textures;
};

/// What every shader sees where its material has no value of that name.
PropertyBlock& ShaderGlobals();
/// Sets "_NightColor" and "_NightRatio" to full daylight, which is how the globals start.
void SetDaylight(PropertyBlock& globals);

enum class Blend {
    Opaque,  ///< Triangles with a vertex alpha below 1 are still blended, after everything solid.
    Alpha,
    Additive,
};

/// A shader (`Shaders/<shader>.glsl`) with its values. Copy one to change it for a single user.
class Material : public PropertyBlock {
public:
    Material(std::string name, std::string shader, Blend blend = Blend::Opaque);
    /// A material of `Shaders/Materials.json`, shared for the run; none when there is none of that name.
    static std::shared_ptr<Material> Find(std::string_view name);

    /// The value "_Color", white at first.
    Color Tint() const { return GetColor(kColor); }
    void SetTint(Color color) { SetColor(kColor, color); }

    std::string name;
    std::string shader;
    Blend blend;
    /// Among the solid meshes, and among the blended ones, lower numbers are drawn first.
    int renderQueue = 2000;

private:
    static constexpr ShaderProperty kColor = "_Color";
};

}  // namespace Engine
