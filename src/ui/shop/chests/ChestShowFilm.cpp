/*
 * Writes the film onto the timeline, act by act, as clips for movement and cues for sound, light
 * and particles. The acts are written once; their cues look up the quality when they fire, so one
 * film serves whatever train is set. Key times within a clip are shares of its length, while the
 * timeline counts in seconds. Where one clip takes over from another, the end and start values are
 * mostly matched by hand, so change them in pairs.
 */
#include "engine/animation/Timeline.h"
#include "engine/render/ParticleSystem.h"
#include "theme/ModelView.h"
#include "theme/PageKit.h"
#include "ui/shop/chests/ChestShow.h"

namespace Railway {
namespace {

using enum Easing;

constexpr int kShakes = 3;
// The shakes start at 0.8, 1.1 and 1.4 and end at 1.7 seconds. That must stay before
// kTimeSoundOpen, as the rest, 0.15 seconds, is the length of the clip that follows them.
constexpr float kFirstShake = 0.8f, kShakeSeconds = 0.3f;

// Indexed by quality, so the order matters; at() throws if a quality has no sound here.
constexpr std::array kSoundOpen{&AudioConfig::TrainNormal, &AudioConfig::TrainRare, &AudioConfig::TrainEpic,
                                &AudioConfig::TrainLegend};

/// The scale of something that is pressed down to this share of its height, or pulled up, and keeps its volume.
Vector3 Squashed(float height) {
    // Width counts twice in the volume: a height of 0.64 gives a width of 1.25, and 1.25 * 1.25 *
    // 0.64 is 1. The height must be above 0.
    const float width = 1 / std::sqrt(height);
    return {width, height, width};
}

Clip& OpenLids(Clip& clip, const std::vector<Handle<SceneObject>>& lids, const Curve& degrees) {
    for (const auto& lid : lids) clip.Turn(*lid, degrees, -kRight);
    return clip;
}

/// Shakes the picture up and down.
Clip Jolt(AnchoredRect& rect, float distance) {
    // A negative distance kicks the other way, as the burst does. The pose keeps a reference to
    // the rect, which must outlive the clip.
    return Clip(0.35f).Pose(rect, [&rect, distance](float time) { rect.SetAnchoredY(-distance * Wobble(time, 5)); });
}

}  // namespace

void ChestShow::ScriptDrop() {
    Clip fall(kTimeBoxDrop);
    fall.SlideY(modelView->GetRect(), {{0, 1450}, {1, 0, InQuad}})
        .Stretch(*animBox, {{0, Squashed(1)}, {1, Squashed(1.2f)}})
        .Turn(*animBox, {{0, -70}, {1, 0}}, kUp)
        .Fade(*floorLight, {{0, 0}, {1, 0.7f}})
        .Scale(halo->Object(), {{0, 0.3f}, {1, 0.5f}})
        .Fade(*halo, {{0, 0}, {1, 0.4f}});
    // Fills the 0.3 seconds between the impact and the first shake, and ends at the natural shape
    // from which the hop starts.
    const Clip landing = Clip(kFirstShake - kTimeBoxDrop)
                             .Stretch(*animBox, {{0, Squashed(1)},
                                                 {0.2f, Squashed(0.68f), OutQuad},
                                                 {0.65f, Squashed(1.1f), InOutQuad},
                                                 {1, Squashed(1), InOutQuad}});
    playableDirector->Add(0, fall).Add(kTimeBoxDrop, landing).Add(kTimeBoxDrop, Jolt(*scene, 36));
    playableDirector->Cue(kTimeBoxDrop, [this] {
        PlaySound(&AudioConfig::BoxDrop);
        particlesBoxDown[qualityIndex]->Play();
    });
}

void ChestShow::ScriptShakes() {
    for (int shake = 1; shake <= kShakes; ++shake) {
        const auto force = static_cast<float>(shake);
        // The tilts are 6, -9 and 12 degrees: stronger with each shake, and to the other side.
        const float at = kFirstShake + kShakeSeconds * (force - 1), tilt = (shake % 2 ? 1 : -1) * (3 + 3 * force);
        // Each shake starts where the last left off. The halo's scale starts at 0.5, 0.6 and 0.7
        // and ends 0.1 higher; its alpha starts at 0.4, 0.55 and 0.7 and ends 0.15 higher. The
        // first pair is also where the fall ends.
        const float haloScale = 0.4f + 0.1f * force, haloAlpha = 0.25f + 0.15f * force;

        Clip hop(kShakeSeconds);
        hop.Move(*animBox, {{0, {}}, {0.4f, kUp * 0.28f * force, OutQuad}, {0.85f, {}, InQuad}})
            .Turn(*animBox, {{0, 0}, {0.2f, tilt, OutSine}, {0.55f, -tilt, InOutSine}, {0.9f, 0, InOutSine}})
            .Stretch(*animBox, {{0, Squashed(1)}, {0.3f, Squashed(1.1f)}, {0.9f, Squashed(0.93f)}, {1, Squashed(1)}})
            .Scale(halo->Object(), {{0, haloScale}, {0.3f, haloScale + 0.2f, OutQuad}, {1, haloScale + 0.1f}})
            .Fade(*halo, {{0, haloAlpha}, {0.3f, 1}, {1, haloAlpha + 0.15f}});
        OpenLids(hop, lids, {{0, 0}, {0.45f, 6 * force, OutQuad}, {0.9f, 0, InQuad}});
        playableDirector->Add(at, hop).Cue(at, [this, shake] {
            // The light stops rising at the train's quality: for quality 2 the shakes show 1, 2,
            // 2, and for quality 0 they stay at 0.
            const int quality = std::min(shake, qualityIndex);
            SetLight(quality);
            particlesShake[quality]->Play();
        });
    }

    // It holds its breath.
    const float at = kFirstShake + kShakes * kShakeSeconds;
    // The halo shrinks from 0.8, where the third shake left it. The chest ends at 0.7 of its
    // height, where the burst picks it up.
    playableDirector->Add(at, Clip(kTimeSoundOpen - at)
                                  .Stretch(*animBox, {{0, Squashed(1)}, {1, Squashed(0.7f), OutQuad}})
                                  .Scale(halo->Object(), {{0, 0.8f}, {1, 0.45f, OutQuad}}));
}

void ChestShow::ScriptBurst() {
    Clip burst(0.6f);
    // The halo and the floor light are shown for just the first hundredth of the clip, which puts
    // them out as the rays, the flash and the shockwave take over.
    burst.Stretch(*animBox, {{0, Squashed(0.7f)}, {0.15f, Squashed(1.18f), OutQuad}, {0.6f, Squashed(1), OutBack}})
        .Show(halo->Object(), 0, 0.01f)
        .Show(floorLight->Object(), 0, 0.01f)
        .Show(rays->Object(), 0.01f)
        .Scale(rays->Object(), {{0, 0.45f}, {0.6f, 1, OutCubic}})
        .Show(flash->Object(), 0.01f, 0.6f)
        .Fade(*flash, {{0.1f, 1}, {0.6f, 0, OutQuad}})
        .Show(shockwave->Object(), 0.01f, 0.8f)
        .Scale(shockwave->Object(), {{0, 0.2f}, {0.8f, 1, OutCubic}})
        .Fade(*shockwave, {{0, 1}, {0.8f, 0, InQuad}});
    // The lids fly past their resting place to 122 degrees and bounce back to 104.
    OpenLids(burst, lids, {{0, 0}, {0.2f, 122, OutQuad}, {0.7f, 104, OutBounce}});
    playableDirector->Add(kTimeSoundOpen, burst).Add(kTimeSoundOpen, Jolt(*scene, -42));
    playableDirector->Cue(kTimeSoundOpen, [this] {
        PlaySound(kSoundOpen.at(qualityIndex));
        particlesOpen[qualityIndex]->Play();
        particlesFog[qualityIndex]->Play();
    });
}

void ChestShow::ScriptTrain() {
    // The leap starts at 1.95 seconds and lasts 1.25. The chest starts to leave at 2.35, and that
    // clip is over at 3.05, so the turntable has its full size before the train lands at 3.2.
    constexpr float kLeaps = kTimeSoundOpen + 0.1f, kChestLeaves = kTimeTrainLands - 0.85f;
    constexpr float kRiseForCard = 366;

    // So that it lands side on, and its nose comes round toward the player first.
    playableDirector->Cue(kLeaps, [this] { spinner->SetLocalRotation(Euler({0, 90, 0})); });
    playableDirector->Add(
        kLeaps,
        Clip(kTimeTrainLands - kLeaps)
            .Show(*animTrain, 0.01f)
            .Move(*animTrain,
                  {{0, kUp * 1.4f}, {0.4f, kUp * 4.4f, OutCubic}, {0.75f, kUp * 3.6f, InOutSine}, {1, {}, InCubic}})
            .Scale(*animTrain, {{0, 0.2f}, {0.4f, 0.6f, OutCubic}, {0.75f, 0.85f, InOutSine}, {1, 1, InQuad}})
            .Turn(*animTrain, {{0, -720}, {0.85f, 0, OutCubic}}, kUp));
    playableDirector->Add(kChestLeaves, Clip(0.7f)
                                            .Show(*animBox, 0, 0.5f)
                                            .Scale(*animBox, {{0, 1}, {0.5f, 0.05f, InQuad}})
                                            .Show(*turntable, 0.35f)
                                            .Scale(*turntable, {{0.35f, 0.2f}, {1, 1, OutBack}}));

    playableDirector->Cue(kTimeTrainLands, [this] { particlesLand[qualityIndex]->Play(); });
    playableDirector->Add(kTimeTrainLands, Jolt(*scene, 30));
    playableDirector->Add(
        kTimeTrainLands,
        Clip(0.4f)
            .Stretch(*animTrain, {{0, Squashed(1)}, {0.2f, Squashed(0.85f)}, {1, Squashed(1), OutBack}})
            .Show(banner->Object(), 0.01f)
            .Scale(banner->Object(), {{0, 0.3f}, {1, 1, OutBack}}));
    // Runs from 3.6 to 4.15 seconds. It moves the same rect as the jolts, the last of which ends
    // at 3.55; if they overlapped, both would set its height at once.
    playableDirector->Add(kTimeAnimUIIn - 0.4f, Clip(0.55f).SlideY(*scene, {{0, 0}, {1, kRiseForCard, InOutCubic}}));
}

}  // namespace Railway
