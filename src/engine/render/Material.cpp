/*
 * Keeps shader values in short lists that are searched from the front, and builds the run's shared
 * materials from a JSON file. Setters go through Put and getters through ValueIn, so a property
 * has at most one entry in a list. Find hands out the library's own materials, so a change to one
 * shows for all its users.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"

namespace Engine {
namespace {

// The pointer leads into the list itself, so it is good only until an entry is added or the list
// is cleared.
template <class Entries>
auto* ValueIn(Entries& entries, ShaderProperty property) {
    const auto found = std::ranges::find(entries, property, &Entries::value_type::first);
    return found == entries.end() ? nullptr : &found->second;
}

template <class Value>
void Put(std::vector<std::pair<ShaderProperty, Value>>& entries, ShaderProperty property, Value value) {
    if (Value* slot = ValueIn(entries, property))
        *slot = std::move(value);
    else
        entries.emplace_back(property, std::move(value));
}

struct Globals : PropertyBlock {
    Globals() { SetDaylight(*this); }
};

struct Library {
    Library() try {
        const Json blends{{"Opaque", Blend::Opaque}, {"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}};
        const Json file = Resources::ReadJson(kFile);
        for (const auto& [name, entry] : file.items()) {
            // A missing shader or an unknown blend name throws and counts as a damaged file; a
            // missing blend means Opaque.
            auto material =
                std::make_shared<Material>(name, entry.at("shader"), blends.at(entry.value("blend", "Opaque")));
            material->renderQueue = entry.value("queue", material->renderQueue);
            const Json values = entry.value("values", Json::object());
            for (const auto& [property, value] : values.items())
                material->SetVector(property.c_str(), value.get<Vector4>());
            materials[name] = std::move(material);
        }
    } catch (const Json::exception& error) {
        // The members are already gone here, but kFile is static and can still be used. A
        // constructor's handler rethrows at its end, so no half-read library is left behind.
        Resources::FailDamaged(kFile, error.what());
    }

    static constexpr auto kFile = "Shaders/Materials.json";
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

}  // namespace

void PropertyBlock::SetVector(ShaderProperty property, Vector4 value) {
    Put(values, property, value);
}

void PropertyBlock::SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture) {
    Put(textures, property, std::move(texture));
}

// On a material this drops the tint too, which then reads as zero and not as white.
void PropertyBlock::Clear() {
    values.clear();
    textures.clear();
}

Color PropertyBlock::GetColor(ShaderProperty property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

Vector4 PropertyBlock::GetVector(ShaderProperty property) const {
    const Vector4* value = FindVector(property);
    return value ? *value : Vector4(0);
}

const Texture* PropertyBlock::GetTexture(ShaderProperty property) const {
    const auto* texture = ValueIn(textures, property);
    return texture ? texture->get() : nullptr;
}

const Vector4* PropertyBlock::FindVector(ShaderProperty property) const {
    return ValueIn(values, property);
}

PropertyBlock& ShaderGlobals() {
    return PerRun<Globals>();
}

void SetDaylight(PropertyBlock& globals) {
    globals.SetColor("_NightColor", kWhite);
    globals.SetFloat("_NightRatio", 0);
}

Material::Material(std::string name, std::string shader, Blend blend)
    : name(std::move(name)), shader(std::move(shader)), blend(blend) {
    // A value that was never set reads as zero, which would make the tint transparent black. The
    // library sets its own values later, so a "_Color" there wins.
    SetTint(kWhite);
}

std::shared_ptr<Material> Material::Find(std::string_view name) {
    const auto& materials = PerRun<Library>().materials;
    const auto found = materials.find(name);
    return found == materials.end() ? nullptr : found->second;
}

}  // namespace Engine
