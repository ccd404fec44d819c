/*
 * Builds GL programs from shader files and feeds them the values of materials. `GlPrograms`
 * compiles a variant at its first `Get` and keeps it by shader and defines. The constructor puts
 * the source together, compiles both stages and links them, and `FindInputs` then lists the inputs
 * whose names start with an underscore. `Use` looks each listed uniform up in the material first
 * and in the globals second.
 */
#include "engine/render/gl/GlProgram.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/core/Resources.h"

namespace Engine {
namespace {

// GLSL wants `#version` before everything else, so this goes in front of the defines and the file.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
constexpr std::pair<const char*, GLuint> kAttributes[] = {
    {"position", kPositionAttribute}, {"color", kColorAttribute}, {"uv", kUvAttribute},
    {"normal", kNormalAttribute},     {"glow", kGlowAttribute},   {"model", kModelAttribute},
    {"effect", kEffectAttribute},
};
// The model matrix takes places 5, 6 and 7, so instance inputs start at 8 and have eight places up
// to 15.
constexpr GLuint kFirstInstanceAttribute = kModelAttribute + 3;

// Pastes included files in place of their lines. An include counts only at the very start of a
// line, and a file included twice is pasted twice.
std::string ReadSource(const std::string& file, int depth = 0) {
    constexpr std::string_view kInclude = "#include \"";
    constexpr int kDeepestInclude = 8;
    if (depth > kDeepestInclude) Resources::FailDamaged("Shaders/" + file, "it includes itself");
    std::istringstream lines(Resources::Read("Shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);)
        source += line.starts_with(kInclude)
                      ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), depth + 1)
                      : line + '\n';
    return source;
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // A failure is not checked here: it makes the link fail, and the constructor then reports the
    // log.
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes away with the program.
    glDeleteShader(shader);
    return log;
}

bool Link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked;
}

/// Calls `visit(name, type)` for each uniform or attribute whose name starts with "_".
void ForEachProperty(GLuint program, GLenum countQuery, decltype(glGetActiveUniform) describe, auto visit) {
    GLint count = 0;
    glGetProgramiv(program, countQuery, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64] = "";
        GLint size = 0;
        GLenum type = 0;
        describe(program, i, sizeof name, nullptr, &size, &type, name);
        if (name[0] == '_') visit(name, type);
    }
}

}  // namespace

GlProgram::GlProgram(const std::string& shader, std::string_view defines) {
    const std::string source = ReadSource(shader + ".glsl");
    program = glCreateProgram();
    std::string log;
    for (const auto& [stage, name] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}})
        log += Attach(program, stage, fmt::format("{}#define {}\n{}{}", kPreamble, name, defines, source));
    // Places take effect at the next link, so they are set before it. `glow` and `effect` share a
    // place, so a shader can have only one of them.
    for (const auto& [name, location] : kAttributes) glBindAttribLocation(program, location, name);
    if (!Link(program)) {
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(program);
        Resources::FailDamaged("Shaders/" + shader + ".glsl", log.substr(0, log.find('\n')));
    }
    FindInputs();
}

void GlProgram::FindInputs() {
    // The names of the instance inputs are known only once the program is linked; placing them takes a second link.
    ForEachProperty(program, GL_ACTIVE_ATTRIBUTES, glGetActiveAttrib, [&](const char* name, GLenum type) {
        // Each input takes one place, in the order found: two inputs get 8 and 9. `FeedInstances`
        // writes the values in this same order.
        const auto location = static_cast<GLint>(kFirstInstanceAttribute + instanceInputs.size());
        glBindAttribLocation(program, location, name);
        instanceInputs.push_back({name, location, type});
    });
    if (!instanceInputs.empty()) Link(program);
    // Uniforms are looked up after the second link, because linking may move them.
    ForEachProperty(program, GL_ACTIVE_UNIFORMS, glGetActiveUniform, [&](const char* name, GLenum type) {
        uniforms.push_back({name, glGetUniformLocation(program, name), type});
    });
    worldToClipLocation = glGetUniformLocation(program, "worldToClip");
}

void GlProgram::Use(const Material& material, const PropertyBlock& globals, const Matrix& worldToClip) const {
    glUseProgram(program);
    glUniformMatrix4fv(worldToClipLocation, 1, GL_FALSE, &worldToClip[0][0]);
    // Additive light leaves the target's alpha alone. The other case expects colour already
    // multiplied by its alpha: 0.5 at alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1. Either matters
    // only while the pass has blending enabled.
    if (material.blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int unit = 0;
    for (const auto& [property, location, type] : uniforms) {
        if (type == GL_SAMPLER_2D) {
            const Texture* texture = material.GetTexture(property);
            if (!texture) texture = globals.GetTexture(property);
            // Counting up first makes the first texture use unit 1, which keeps unit 0 free.
            GlTexture::Bind(texture ? *texture : unset, ++unit);
            glUniform1i(location, unit);
            continue;
        }
        const Vector4* own = material.FindVector(property);
        const Vector4 value = own ? *own : globals.GetVector(property);
        // A property that is no sampler has to be a float or a vec4, since GL refuses four floats
        // for a smaller vector.
        if (type == GL_FLOAT)
            glUniform1f(location, value.x);
        else
            glUniform4fv(location, 1, &value.x);
    }
}

// Unlike `Get`, this neither compiles nor adds an entry.
bool GlPrograms::Has(const std::string& shader, std::string_view defines) const {
    const auto variants = byShader.find(shader);
    return variants != byShader.end() && variants->second.contains(defines);
}

// The program is built inside the map, as it cannot be copied. Map entries do not move, so the
// reference stays good when other variants are added.
const GlProgram& GlPrograms::Get(const std::string& shader, std::string_view defines) {
    auto& variants = byShader[shader];
    const auto found = variants.find(defines);
    return (found != variants.end() ? found : variants.try_emplace(std::string(defines), shader, defines).first)
        ->second;
}

}  // namespace Engine
