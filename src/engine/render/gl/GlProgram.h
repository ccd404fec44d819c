#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/GlObjects.h"

namespace Engine {

/// A shader file, compiled once with VERTEX and once with FRAGMENT defined. It may `#include` other shader files.
class GlProgram {
public:
    struct Input {
        ShaderProperty property;
        GLint location;
        GLenum type;
    };

    /// `defines` are lines put in front of the file.
    GlProgram(const std::string& shader, std::string_view defines);
    ~GlProgram() { glDeleteProgram(program); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Makes this the current program, with the material's values and blending and the globals behind them.
    /// Texture unit 0 is left to the caller, for the uniform `picture`.
    void Use(const Material& material, const PropertyBlock& globals, const Matrix& worldToClip) const;
    /// The vertex inputs that are named like properties, and so take a value for each instance.
    const std::vector<Input>& InstanceInputs() const { return instanceInputs; }

private:
    void FindInputs();

    GLuint program = 0;
    GLint worldToClipLocation = -1;
    std::vector<Input> uniforms, instanceInputs;
    Texture unset{1, 1};
};

/// Compiles each program when it is first needed.
class GlPrograms {
public:
    const GlProgram& Get(const std::string& shader, std::string_view defines = {});
    bool Has(const std::string& shader, std::string_view defines) const;

private:
    std::map<std::string, std::map<std::string, GlProgram, std::less<>>> byShader;
};

}  // namespace Engine
