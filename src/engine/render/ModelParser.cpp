/*
 * Turns a binary glTF file into a tree of Model nodes. Root picks the scene and Node walks down
 * from there, placing each node and reading its mesh through ReadMesh, ReadVertices and finally
 * Read, which fetches the numbers out of the buffers. Handedness is changed on the way by
 * mirroring x in node placings, vertex positions and normals alike; all of these must agree. Bad
 * input ends the parse with an exception.
 */
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace Engine {
namespace {

// glTF is right-handed.
const Vector3 kMirror{-1, 1, 1};

template <class T>
double ReadNumber(const unsigned char* bytes, bool isNormalized) {
    // The bytes may not be aligned for T, so they are copied and not read through a cast pointer.
    // A normalized value is divided by its type's maximum: the byte 51 gives 51 / 255 = 0.2.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return isNormalized ? double(value) / std::numeric_limits<T>::max() : double(value);
}

class Parser {
public:
    explicit Parser(std::string_view bytes) {
        std::string error, warning;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size()))
            throw std::runtime_error(error.substr(0, error.find('\n')));
    }

    Model Root() {
        // The default scene is -1 when the file names none, and the first is taken then. A file
        // without scenes throws here.
        const std::vector<int>& roots = file.scenes.at(std::max(file.defaultScene, 0)).nodes;
        // A single root becomes the model itself; several are put under a nameless node.
        if (roots.size() == 1) return Node(roots[0], 0);
        Model group;
        for (const int root : roots) group.children.push_back(Node(root, 0));
        return group;
    }

private:
    Model Node(int index, std::size_t depth) {
        // Stops endless recursion. In a proper tree of 3 nodes the depth never exceeds 2, so a
        // depth above the node count proves a loop.
        if (depth > file.nodes.size()) throw std::runtime_error("a node is its own ancestor");
        const tinygltf::Node& node = file.nodes.at(index);
        Model model{node.name};
        if (node.extras.Has("layer")) model.layer = node.extras.Get("layer").Get<std::string>();
        Place(model, node);
        if (node.mesh >= 0) {
            const tinygltf::Mesh& source = file.meshes.at(node.mesh);
            // Nodes that use the same glTF mesh share one Mesh, which is read only once.
            auto& mesh = meshes[node.mesh];
            if (!mesh) mesh = ReadMesh(source);
            model.mesh = mesh;
            // The whole mesh takes the material name of its first primitive. The base colours of
            // the others still count, since ReadVertices puts them into the vertices.
            const int material = source.primitives.at(0).material;
            if (material >= 0) model.material = file.materials.at(material).name;
        }
        for (const int child : node.children) model.children.push_back(Node(child, depth + 1));
        return model;
    }

    // A node has either a matrix or separate parts, and what is absent keeps the model's default.
    // Mirroring x negates the position's x and the rotation's y and z: a turn about x stays, one
    // about y or z runs the other way. Scale is the same in both spaces.
    static void Place(Model& model, const tinygltf::Node& node) {
        if (node.matrix.size() == 16) {
            Vector3 skew;
            Vector4 perspective;
            glm::decompose(Matrix(glm::make_mat4(node.matrix.data())), model.scale, model.rotation, model.position,
                           skew, perspective);
        }
        if (node.translation.size() == 3) model.position = glm::make_vec3(node.translation.data());
        if (node.scale.size() == 3) model.scale = glm::make_vec3(node.scale.data());
        // glTF stores x, y, z, w, while this constructor takes w first.
        if (const auto& r = node.rotation; r.size() == 4) model.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
        model.position *= kMirror;
        model.rotation.y *= -1;
        model.rotation.z *= -1;
    }

    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source) const {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            // Indices count from the start of their own primitive, so they are shifted by the
            // vertices already gathered: after 24 vertices, index 2 becomes 26.
            const auto first = static_cast<std::uint32_t>(vertices.size());
            const std::vector<MeshVertex> added = ReadVertices(primitive);
            vertices.insert(vertices.end(), added.begin(), added.end());
            if (primitive.indices >= 0)
                Read(primitive.indices,
                     [&](std::size_t, glm::dvec4 index) { indices.push_back(first + ToInt<std::uint32_t>(index.x)); });
            else
                for (auto index = first; index < vertices.size(); ++index) indices.push_back(index);
        }
        // In glTF the front runs counterclockwise, in Mesh clockwise, so 0, 1, 2 becomes 0, 2, 1.
        // A leftover corner or two is not touched here and makes Mesh::Set throw.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        auto mesh = std::make_shared<Mesh>(source.name);
        mesh->Set(vertices, indices);
        return mesh;
    }

    std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive) const {
        Vector4 tint(1);
        if (primitive.material >= 0)
            tint = glm::make_vec4(file.materials.at(primitive.material).pbrMetallicRoughness.baseColorFactor.data());
        const auto tinted = [&](Vector4 c) {
            return Color{c.r, c.g, c.b, c.a} * Color{tint.r, tint.g, tint.b, tint.a};
        };

        std::vector<MeshVertex> vertices;
        // Positions come first because they create the vertices that the other attributes fill in.
        // A primitive without them throws.
        Read(primitive.attributes.at("POSITION"), [&](std::size_t, Vector4 position) {
            vertices.push_back({.position = Vector3(position) * kMirror, .color = tinted(Vector4(1))});
        });
        const auto fill = [&](const char* attribute, auto set) {
            // An absent attribute leaves the defaults. One with more elements than there are
            // positions throws at `vertices.at`.
            if (const auto found = primitive.attributes.find(attribute); found != primitive.attributes.end())
                Read(found->second, [&](std::size_t i, Vector4 value) { set(vertices.at(i), value); });
        };
        fill("NORMAL", [](MeshVertex& vertex, Vector3 normal) { vertex.normal = normal * kMirror; });
        // Replaces the colour set with the position, so the tint is applied once. A colour of
        // three components gets alpha 1 from Read and stays solid if the tint is solid too.
        fill("COLOR_0", [&](MeshVertex& vertex, Vector4 color) { vertex.color = tinted(color); });
        fill("TEXCOORD_0", [](MeshVertex& vertex, Vector2 uv) { vertex.uv = uv; });
        fill("_GLOW", [](MeshVertex& vertex, Vector4 glow) { vertex.glow = glow.x; });
        return vertices;
    }

    /// Calls `take(index, element)` for each element of an accessor; components that it lacks are 1.
    template <class Take>
    void Read(int index, Take take) const {
        const tinygltf::Accessor& accessor = file.accessors.at(index);
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // An element holds four numbers, so only the first four of a matrix would be read.
        const int components = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
        // Worked out in doubles, so that huge offsets or counts cannot wrap round and a count of 0
        // gives -1 strides. For 100 positions of three packed floats from offset 0 the end is 99 *
        // 12 + 12 = 1200.
        const double end = double(view.byteOffset) + double(accessor.byteOffset) +
                           (double(accessor.count) - 1) * stride + components * width;
        if (stride <= 0 || end > double(buffer.size())) throw std::runtime_error("an accessor leaves its buffer");

        const auto read = ReaderFor(accessor.componentType);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            const unsigned char* bytes = &buffer[view.byteOffset + accessor.byteOffset + i * stride];
            // Doubles hold every 32-bit index exactly; floats would lose some above 16777216.
            glm::dvec4 element(1);
            for (int c = 0; c < components; ++c) element[c] = read(bytes + c * width, accessor.normalized);
            take(i, element);
        }
    }

    static double (*ReaderFor(int componentType))(const unsigned char*, bool) {
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
            default: throw std::runtime_error("an accessor has signed components");
        }
    }

    tinygltf::Model file;
    std::map<int, std::shared_ptr<Mesh>> meshes;
};

}  // namespace

Model Model::Parse(std::string_view bytes) {
    return Parser(bytes).Root();
}

}  // namespace Engine
