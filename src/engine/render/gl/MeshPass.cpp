/*
 * Draws the meshes a camera sees in two rounds: solid triangles near to far, then blended ones far
 * to near, tested against the depth of the first. `DrawGroup` changes the program only when the
 * material changes, then binds the mesh, and `FeedInstances` fills in the instance values. That
 * order matters, as the last step reads the current program and writes into the mesh's vertex
 * array.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// The indices before this one are drawn solid.
std::size_t FirstBlendedIndex(const VisibleMeshes::Group& group) {
    // With 240 solid indices of 300, an opaque material draws 0 to 240 in the first round and 240
    // to 300 in the second. Other materials draw everything in the second.
    return group.material->blend == Blend::Opaque ? group.mesh->SolidIndexCount() : 0;
}

}  // namespace

void MeshPass::Draw(const Camera& camera, const Matrix& flip) {
    visible.Collect(camera);
    worldToClip = flip * camera.WorldToClip();
    globals = ShaderGlobals();
    if (!camera.seesNight) SetDaylight(globals);
    // Forces `Use` for the first group, since the matrix and globals are new even if the material
    // is not.
    material = nullptr;
    if (visible.NearToFar().empty()) return;

    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    const bool isFlipped = flip[1][1] < 0;
    const auto drawAll = [&](auto&& groups, auto draw) {
        for (const VisibleMeshes::Group& group : groups) {
            // Mirroring and flipping each reverse the winding, and together they cancel out. With
            // neither, the front is clockwise.
            glFrontFace(group.isMirrored == isFlipped ? GL_CW : GL_CCW);
            draw(group);
        }
    };

    glDisable(GL_BLEND);
    drawAll(visible.NearToFar(), [&](const auto& group) { DrawGroup(group, 0, FirstBlendedIndex(group)); });
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    drawAll(visible.FarToNear(),
            [&](const auto& group) { DrawGroup(group, FirstBlendedIndex(group), group.mesh->Indices().size()); });
    // `glClear` obeys this mask, so the next camera's depth clear needs it on.
    glDepthMask(GL_TRUE);
}

void MeshPass::DrawGroup(const VisibleMeshes::Group& group, std::size_t firstIndex, std::size_t endIndex) {
    if (firstIndex == endIndex) return;
    if (material != group.material) {
        material = group.material;
        program = &programs.Get(material->shader);
        program->Use(*material, globals, worldToClip);
    }
    GlMesh::Bind(*group.mesh);
    FeedInstances(group);
    const std::size_t count = endIndex - firstIndex;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(group.instances.size()));
    statistics.Count(count / 3 * group.instances.size());
}

void MeshPass::FeedInstances(const VisibleMeshes::Group& group) {
    instanceValues.clear();
    for (const VisibleMeshes::Instance& instance : group.instances) {
        // Only three rows are sent; the fourth of an affine transform is always 0, 0, 0, 1.
        const Matrix rows = glm::transpose(instance.transform);
        instanceValues.insert(instanceValues.end(), {rows[0], rows[1], rows[2]});
        for (const GlProgram::Input& input : program->InstanceInputs()) {
            const Vector4* own = instance.properties->FindVector(input.property);
            instanceValues.push_back(own ? *own : material->GetVector(input.property));
        }
    }
    FillBuffer<Vector4>(GL_ARRAY_BUFFER, instanceBuffer, instanceValues, GL_STREAM_DRAW);

    // With two instance inputs this is 3 + 2 = 5 vectors, a stride of 80 bytes, which fills places
    // 5 to 9. The others are turned off because the mesh's vertex array may still have them on
    // from a material with more inputs. A group needs at least one instance.
    const std::size_t perInstance = instanceValues.size() / group.instances.size();
    for (GLuint i = 0; kModelAttribute + i < kAttributeCount; ++i) {
        if (i < perInstance)
            PointAttribute(kModelAttribute + i, 4, GL_FLOAT, perInstance * sizeof(Vector4), i * sizeof(Vector4));
        else
            glDisableVertexAttribArray(kModelAttribute + i);
    }
}

}  // namespace Engine
