#pragma once

// How the configuration assets are spelled: keys are the fields' own names, and what is left out keeps its default.

#include "data/JsonFields.h"
#include "data/tables/Enums.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace Cfg {

struct ConfigFormat {
    static constexpr bool kEveryKeyRequired = false;
    static std::string KeyOf(std::string_view field) { return std::string(field); }
};

using ConfigJson = JsonFields<ConfigFormat>;

/// [red, green, blue, alpha]
template <>
struct JsonForm<Engine::Color> {
    static Engine::Color Read(const Json& json) {
        const auto channels = ConfigJson::Get<std::vector<float>>(json);
        Expect(channels.size() == 4, "four numbers", json);
        return {channels[0], channels[1], channels[2], channels[3]};
    }
};

template <>
struct JsonForm<Engine::TemplateRef> {
    static Engine::TemplateRef Read(const Json& json) { return {ConfigJson::Get<std::string>(json)}; }
};

template <>
struct JsonForm<Engine::AudioClip> {
    static Engine::AudioClip Read(const Json& json) { return Engine::AudioClip(ConfigJson::Get<std::string>(json)); }
};

template <NamedEnum E>
struct JsonForm<E> {
    static E ReadKey(const std::string& name) {
        const std::optional<E> member = EnumNamed<E>(name);
        Expect(member.has_value(), "the name of a member", name);
        return *member;
    }
};

}  // namespace Cfg
