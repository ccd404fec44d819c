/*
 * Converts models to binary glTF and back. EncodeGlb passes the nodes in order to an Encoder,
 * which moves each node's corners into that node's own space, merges equal corners into indexed
 * vertices and appends every array to one buffer. DecodeGlb walks the node tree from the scene's
 * roots and unrolls the indices into plain corners again. Both directions mirror x, so a decoded
 * model faces as the encoded one did. Decoding brings back only geometry, colour and glow, in the
 * space of the whole model; names, layers and parents are not read.
 */
#include "content/kit/Gltf.h"

#include <cstring>
#include <sstream>

#include <glm/gtc/type_ptr.hpp>
#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include "content/common/Bake.h"

using namespace Engine;

namespace Content {
namespace {

// A mirror is its own inverse, so the same matrix serves for encoding and decoding.
const Matrix kMirrorX = glm::scale(Matrix(1), {-1, 1, 1});

// Vertices are compared byte by byte when they are merged, so the fields must leave no padding
// between them: 12 + 12 + 4 + 4 = 32 bytes.
struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    glm::u8vec4 color;
    float glow;
};

// Positions snap to steps of 1/4096, so 0.1 becomes 410 / 4096, about 0.1001. Colours are clamped
// before scaling because a byte holds no more than 255; 0.2 becomes 51.
PackedVertex Pack(const Vertex& vertex) {
    const Vector4 color(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a);
    // Rounding, and adding zero to lose a negative one, lets corners that differ by an error share a vertex.
    return {glm::round(vertex.position * 4096.0f) / 4096.0f + 0.0f,
            glm::normalize(glm::round(vertex.normal * 256.0f)) + 0.0f,
            glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f)), vertex.glow};
}

// Builds one glTF file. Nodes must be added in the order of their indices, with a parent before
// its children, because an index in the model is used directly as an index in the file.
class Encoder {
public:
    Encoder() {
        file.asset.version = "2.0";
        // AddAccessor appends to this buffer, and AddMesh refers to the material below by its
        // index 0.
        file.buffers.emplace_back();
        tinygltf::Material& material = file.materials.emplace_back();
        material.name = "Railway";
        material.pbrMetallicRoughness.metallicFactor = 0;
        // Node 0 is the only root of the scene, so every other node has to descend from it.
        file.scenes.emplace_back().nodes = {0};
        file.defaultScene = 0;
    }

    void AddNode(const Model& model, int index, const std::string& name) {
        const Node& source = model.nodes[index];
        tinygltf::Node node;
        node.name = name;
        if (!source.layer.empty())
            node.extras = tinygltf::Value(tinygltf::Value::Object{{"layer", tinygltf::Value(source.layer)}});
        if (source.parent >= 0) {
            // Frames are relative to the whole model, so the parent's is undone first. Mirroring
            // on both sides leaves a proper rotation, which a quaternion can hold, and turns an
            // offset of 0.12 along x into -0.12. Only a shift and a turn are stored, so a frame
            // must not be scaled against its parent's. The root gets no transform at all, so the
            // model is written relative to its root's frame.
            const Matrix local = kMirrorX * glm::inverse(model.nodes[source.parent].frame) * source.frame * kMirrorX;
            const Quaternion turn = glm::normalize(glm::quat_cast(local));
            node.translation = {local[3].x, local[3].y, local[3].z};
            node.rotation = {turn.x, turn.y, turn.z, turn.w};
            file.nodes[source.parent].children.push_back(index);
        }

        std::vector<Vertex> corners;
        // All pieces of a node become a single mesh. A node without pieces gets none but is still
        // written, as its children and later indices count on it.
        for (const Piece& piece : model.pieces)
            if (piece.node == index) corners.insert(corners.end(), piece.corners.begin(), piece.corners.end());
        Transform(corners, kMirrorX * glm::inverse(source.frame));
        if (!corners.empty()) node.mesh = AddMesh(corners);
        file.nodes.push_back(std::move(node));
    }

    std::string Bytes() {
        // glTF does not allow a buffer of zero length, so a model without corners has none.
        if (file.meshes.empty()) file.buffers.clear();
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true))
            throw BakeError("cannot encode glTF");
        return std::move(stream).str();
    }

private:
    int AddMesh(const std::vector<Vertex>& corners) {
        std::vector<PackedVertex> packed;
        for (const Vertex& corner : corners) packed.push_back(Pack(corner));
        std::vector<unsigned> indices(packed.size());
        // Without an index list as input, the remap table that this call writes to `indices`
        // already is the index list of the merged mesh. A square of two triangles has 6 corners,
        // of which 4 differ, so it yields 4 vertices and 6 indices.
        std::vector<PackedVertex> vertices(meshopt_generateVertexRemap(
            indices.data(), nullptr, packed.size(), packed.data(), packed.size(), sizeof(PackedVertex)));
        meshopt_remapVertexBuffer(vertices.data(), packed.data(), packed.size(), sizeof(PackedVertex), indices.data());

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = 0;
        primitive.attributes["POSITION"] = AddAttribute(vertices, &PackedVertex::position, TINYGLTF_TYPE_VEC3);
        Bounds bounds;
        for (const PackedVertex& vertex : vertices) bounds.Include(vertex.position);
        // glTF requires the limits of positions. They must be set before the next attribute is
        // added, while back() is still the accessor of the positions.
        file.accessors.back().minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
        file.accessors.back().maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
        primitive.attributes["NORMAL"] = AddAttribute(vertices, &PackedVertex::normal, TINYGLTF_TYPE_VEC3);
        primitive.attributes["_GLOW"] = AddAttribute(vertices, &PackedVertex::glow, TINYGLTF_TYPE_SCALAR);
        primitive.attributes["COLOR_0"] = AddAttribute(vertices, &PackedVertex::color, TINYGLTF_TYPE_VEC4);
        // AddAttribute marks everything as float, so the type is corrected here; the byte length
        // is already right, as it comes from the size of the field. Normalized means that 255
        // reads as 1.
        file.accessors.back().componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        file.accessors.back().normalized = true;
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        file.meshes.emplace_back().primitives = {primitive};
        return std::ssize(file.meshes) - 1;
    }

    template <class T>
    int AddAttribute(const std::vector<PackedVertex>& vertices, T PackedVertex::*field, int type) {
        // Each field gets an array of its own, so no buffer view needs a stride.
        std::vector<T> values;
        for (const PackedVertex& vertex : vertices) values.push_back(vertex.*field);
        return AddAccessor(values, type, TINYGLTF_COMPONENT_TYPE_FLOAT);
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        // glTF wants offsets aligned to the component size. Every element stored here is a
        // multiple of 4 bytes long, so no padding is needed: for 4 vertices the arrays start at 0,
        // 48, 96 and 112, and the indices at 128. A smaller element type would need padding.
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        data.resize(data.size() + view.byteLength);
        std::memcpy(&data[view.byteOffset], values.data(), view.byteLength);

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = std::ssize(file.bufferViews) - 1;
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return std::ssize(file.accessors) - 1;
    }

    tinygltf::Model file;
};

template <class T>
float Component(const unsigned char* element, int index, bool normalized) {
    T value;
    // Copied rather than cast, since the bytes need not be aligned for T.
    std::memcpy(&value, element + index * sizeof(T), sizeof(T));
    // A byte of 51 reads as 51 / 255 = 0.2 if normalized and as 51 if not.
    return normalized ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
}

/// Components that the accessor lacks read as 1.
Vector4 Element(const tinygltf::Model& file, int accessorIndex, std::size_t index) {
    const tinygltf::Accessor& accessor = file.accessors.at(accessorIndex);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    // ByteStride gives the distance between elements for both packed and interleaved views.
    const unsigned char* element =
        &file.buffers.at(view.buffer)
             .data.at(view.byteOffset + accessor.byteOffset + index * accessor.ByteStride(view));
    const auto read = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT            ? Component<float>
                      : accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE  ? Component<std::uint8_t>
                      : accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? Component<std::uint16_t>
                                                                                         : Component<std::uint32_t>;
    Vector4 value(1);
    for (int i = 0; i < tinygltf::GetNumComponentsInType(accessor.type); ++i)
        value[i] = read(element, i, accessor.normalized);
    return value;
}

Piece DecodePrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Piece piece;
    // Yields one corner per index, three to a triangle, so shared vertices are repeated. The index
    // passes through a float, which is exact up to 16777216.
    for (std::size_t i = 0; i < file.accessors.at(primitive.indices).count; ++i) {
        const auto attribute = [&, index = ToInt(Element(file, primitive.indices, i).x)](const char* name,
                                                                                         float absent) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? Vector4(absent) : Element(file, found->second, index);
        };
        // Without colours a primitive is opaque white, and without _GLOW it does not glow.
        const Vector4 color = attribute("COLOR_0", 1);
        piece.corners.push_back({attribute("POSITION", 0),
                                 attribute("NORMAL", 1),
                                 {color.r, color.g, color.b, color.a},
                                 attribute("_GLOW", 0).x});
    }
    return piece;
}

// The frame is passed by value, so what a node adds reaches its children but not its siblings.
// Shift, turn and scale multiply in this order because glTF applies the scale to a point first and
// the shift last.
void DecodeNode(const tinygltf::Model& file, const tinygltf::Node& node, Matrix frame, Model& model) {
    if (!node.translation.empty()) frame = glm::translate(frame, Vector3(glm::make_vec3(node.translation.data())));
    // glTF stores x, y, z, w, but this constructor takes w first.
    if (const auto& r = node.rotation; !r.empty())
        frame *= glm::mat4_cast(Quaternion(glm::dquat(r[3], r[0], r[1], r[2])));
    if (!node.scale.empty()) frame = glm::scale(frame, Vector3(glm::make_vec3(node.scale.data())));
    if (node.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives) {
            model.pieces.push_back(DecodePrimitive(file, primitive));
            Transform(model.pieces.back().corners, frame);
        }
    }
    for (int child : node.children) DecodeNode(file, file.nodes.at(child), frame, model);
}

}  // namespace

std::string EncodeGlb(const Model& model, const std::string& name) {
    Encoder encoder;
    // The root takes the name of the asset, and the other nodes keep their own.
    for (int i = 0; i < std::ssize(model.nodes); ++i) encoder.AddNode(model, i, i == 0 ? name : model.nodes[i].name);
    return encoder.Bytes();
}

Model DecodeGlb(std::string_view bytes) {
    tinygltf::Model file;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        throw BakeError("cannot decode glTF: " + error);
    Model model;
    // Starting from the mirror undoes the one that AddNode left in the corners and transforms.
    for (int root : file.scenes.at(0).nodes) DecodeNode(file, file.nodes.at(root), kMirrorX, model);
    return model;
}

}  // namespace Content
