/*
 * Takes finished models through their last steps: occlusion, thinning for coarse models, then
 * encoding as glTF or rendering as PNG. Each result comes from Cached under a text that Key
 * builds, so whatever affects the bytes must be in that text or be covered by raising kVersion.
 */
#include "content/kit/Export.h"

#include "content/common/Bake.h"
#include "content/kit/Daylight.h"
#include "content/kit/Gltf.h"
#include "content/kit/Thinning.h"

namespace Content {
namespace {

// Raise this after a change to the occlusion, thinning, encoding or rendering.
constexpr int kVersion = 5;

// Each caller's job starts with its own words, such as "model" or "picture", so different results
// from one model never share an entry.
std::string Key(const std::string& job, const Model& model, const Occlusion& occlusion) {
    return fmt::format("{} {} {} {} {}\n", kVersion, job, occlusion.reach, occlusion.strength, occlusion.ground) +
           model.Fingerprint();
}

std::string Text(Vector3 vector) {
    return fmt::format("({} {} {})", vector.x, vector.y, vector.z);
}

std::string NameIn(const std::string& path) {
    // Without a slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void WriteModel(Bake& bake, const std::string& path, const Model& model, int budget, const Occlusion& occlusion) {
    // Checked outside the cached work, so that a cached result cannot hide a model over its
    // budget.
    if (model.Triangles() > budget)
        throw BakeError(fmt::format("{} has {} triangles, over its budget of {}", path, model.Triangles(), budget));
    bake.Write(path + ".glb", Cached(Key("model " + path, model, occlusion),
                                     [&] { return EncodeGlb(Occluded(model, occlusion), NameIn(path)); }));
}

void WriteCoarseModel(Bake& bake, const std::string& path, const Drawing& drawing, int budget,
                      const std::vector<float>& yaws, const Occlusion& occlusion) {
    const Model medium = Draw(drawing, Detail::Medium), coarse = Draw(drawing, Detail::Coarse);
    const std::string job = fmt::format("coarse model {} {} {}", path, budget, fmt::join(yaws, " "));
    // Either drawing may be chosen, so the key holds the fingerprints of both.
    bake.Write(path + "_Lod.glb", Cached(Key(job, coarse, occlusion) + medium.Fingerprint(), [&] {
                   // Thinning by more than this leaves gaps in rows of like things.
                   constexpr float kMostExcess = 1.12f;
                   // With a budget of 80 the limit is 89.6: a medium drawing with 89 seen
                   // triangles is thinned, while one with 90 gives way to the coarse drawing.
                   const bool mediumFits = SeenTriangles(medium, yaws) <= budget * kMostExcess;
                   return EncodeGlb(Thinned(Occluded(mediumFits ? medium : coarse, occlusion), budget, yaws),
                                    NameIn(path) + "_Lod");
               }));
}

std::string PictureOf(const Model& model, RenderOptions options, const Occlusion& occlusion) {
    // Fixed here for every picture, so it is not part of the key. The other options are, and so is
    // the daylight.
    options.polished = true;
    const View& view = options.view;
    const std::string job =
        fmt::format("picture {} {} {} {} {} {} {} {} {} {} {}", options.width, options.height, options.samples,
                    options.night, view.pitch, view.yaw, view.centre ? Text(*view.centre) : "fitted", view.size,
                    Text(Daylight::kTowardSun), Text(Daylight::kSun), Text(Daylight::kSky));
    return Cached(Key(job, model, occlusion), [&] { return Render(Occluded(model, occlusion), options).ToPng(); });
}

}  // namespace Content
