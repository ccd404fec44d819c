/*
 * Turns a character's JSON description into a `CharacterAsset`. The steps run in a fixed order,
 * because later ones use what earlier ones stored: the levels look up their nodes among the bone
 * names, and the bakes are measured once levels and clips are both there. The matrices of all
 * clips lie in one file of bytes, from which each level of a clip takes its own range, still
 * compressed. Whatever is thrown while the fields are read reaches `Load`, which reports the file
 * as damaged.
 */
#include "engine/core/Resources.h"
#include "engine/render/Model.h"
#include "world/crowd/CharacterAsset.h"

namespace CrowdAnimation {
namespace {

/// Joins the nodes of a model into one mesh. Each node is named after a bone, rests where that bone does, and moves
/// with it alone.
CharacterLodData ReadLevel(const Json& level, const CharacterAsset& asset) {
    const std::string path = level.at("StaticMesh");
    const auto model = Model::Load(path);
    if (!model) throw std::runtime_error("there is no model " + path);

    CharacterLodData data{.StaticMesh = std::make_shared<Mesh>(model->name),
                          .BoneCount = static_cast<int>(asset.BoneNames.size()),
                          .MinMaxBonePosBounds = level.at("MinMaxBonePosBounds").get<Vector2>()};
    // A bone that has no node in this model keeps the identity, so the list can be indexed by
    // every bone.
    data.BindPoses.assign(data.BoneCount, Matrix(1));
    std::vector<Mesh::Part> parts;
    for (const Model& node : model->children) {
        const std::optional<int> bone = asset.FindBoneIndex(node.name);
        if (!bone) throw std::runtime_error("there is no bone " + node.name);
        // The scale is left out here but is part of the mesh's placement below: the combined
        // vertices already carry it, and the bind pose only undoes the bone's position and
        // rotation.
        data.BindPoses[*bone] = glm::inverse(Compose(node.position, node.rotation));
        // Tested only now, so that a node without a mesh still gives its bone a bind pose.
        if (!node.mesh) continue;
        parts.push_back({node.mesh.get(), Compose(node.position, node.rotation, node.scale)});
        // One entry for each vertex, appended in the order of `parts`, so that entry n belongs to
        // vertex n of the combined mesh. The other three weights stay 0.
        data.BoneWeights.insert(data.BoneWeights.end(), node.mesh->VertexCount(), {{*bone}, {1}});
    }
    data.StaticMesh->Combine(parts);
    return data;
}

LodAnimFramesData ReadFrames(const Json& entry, std::string_view allFrames) {
    std::array<BoundedRange, 3> ranges;
    for (int axis = 0; BoundedRange & range : ranges) {
        const Json& values = entry.at("boundedRange").at(axis++);
        range = {values.at(0), values.at(1), values.at(2)};
    }
    const std::string_view bytes = allFrames.substr(entry.at("offset"), entry.at("size"));
    // The bytes are copied, because `allFrames` is gone once `Read` returns.
    return {entry.at("matrices"), ranges, {bytes.begin(), bytes.end()}};
}

AnimClip ReadClip(const Json& entry, std::string_view allFrames) {
    AnimClip clip{entry.at("Name"), entry.at("Length"), entry.at("FrameRate"), entry.at("FrameCount"),
                  entry.at("IsLoop")};
    // Zero is allowed: a clip without frames adds nothing to the bake size, and its `NearestFrame`
    // gives 0.
    if (clip.Length < 0 || clip.FrameCount < 0) throw std::runtime_error(clip.Name + " has a negative length");
    for (const Json& level : entry.at("LodAnimFrames")) clip.LodAnimFrames.push_back(ReadFrames(level, allFrames));
    return clip;
}

void MeasureBakes(CharacterAsset& asset) {
    // A bake takes one pixel for each vertex in each frame, so 20 frames of 300 vertices take
    // 6000.
    for (const AnimClip& clip : asset.AnimClips)
        for (const CharacterLodData& level : asset.SkinnedMeshLodList)
            asset.BakeAnimTotalSize += clip.FrameCount * level.StaticMesh->VertexCount();
    constexpr int kWidth = AnimTexture::kWidth;
    // Rounds up to whole rows: if a row held 1000 pixels, 2500 of them would give (2500 + 999) /
    // 1000 = 3.
    asset.BakeAnimTextureIdealSize = Vector2(kWidth, (asset.BakeAnimTotalSize + kWidth - 1) / kWidth);
    BakeAnimData::Expect(asset.BakeAnimTotalSize);
}

void Read(const Json& file, CharacterAsset& asset) {
    asset.material = Material::Find(file.at("Material").get<std::string>());
    // Without the key, the default from the class stays. Keys that are read with `at` are required
    // and throw when they are absent.
    asset.MaxFPS = file.value("MaxFPS", asset.MaxFPS);
    asset.BonePosPrecision = file.value("BonePosPrecision", asset.BonePosPrecision);
    file.at("ExportBoneNames").get_to(asset.ExportBoneNames);
    for (const Json& alias : file.at("AnimAliasList"))
        asset.AnimAliasList.push_back({alias.at("Alias"), alias.at("AnimName")});
    file.at("BoneNames").get_to(asset.BoneNames);
    for (const Json& level : file.at("SkinnedMeshLodList")) asset.SkinnedMeshLodList.push_back(ReadLevel(level, asset));
    const std::string allFrames = Resources::Read(file.at("Frames").get<std::string>());
    for (const Json& clip : file.at("AnimClips")) asset.AnimClips.push_back(ReadClip(clip, allFrames));
    asset.UpdateAnimAliasMapIndex();
    MeasureBakes(asset);
}

}  // namespace

std::shared_ptr<CharacterAsset> CharacterAsset::Load(const std::string& path) {
    const std::string file = path + ".character.json";
    if (!Resources::Exists(file)) return nullptr;
    const Json json = Resources::ReadJson(file);
    auto asset = std::make_shared<CharacterAsset>();
    // Without a slash, `rfind` gives `npos`, which wraps round to 0 when 1 is added, so the whole
    // path becomes the name.
    asset->name = path.substr(path.rfind('/') + 1);
    try {
        Read(json, *asset);
    } catch (const std::exception& error) {
        Resources::FailDamaged(file, error.what());
    }
    return asset;
}

}  // namespace CrowdAnimation
