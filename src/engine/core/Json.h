#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {

/// Members keep the order in which they were read or added.
using Json = nlohmann::ordered_json;

}  // namespace Engine

// Vectors in our own files are arrays: [x, y, z].
template <glm::length_t N>
struct nlohmann::adl_serializer<glm::vec<N, float>> {
    static void from_json(const Engine::Json& json, glm::vec<N, float>& vector) {
        for (glm::length_t i = 0; i < N; ++i) vector[i] = json.at(i).get<float>();
    }
    static void to_json(Engine::Json& json, const glm::vec<N, float>& vector) {
        json = Engine::Json::array();
        for (glm::length_t i = 0; i < N; ++i) json.push_back(vector[i]);
    }
};
