/*
 * Tests music, sounds and custom sources of the audio manager with short tones written to a
 * temporary assets folder. Most tests let simulated time pass and then list the playing sources
 * with their volumes, which shows fades and reuse. The last one plays through a real OpenAL device
 * that writes a file, and examines the samples.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sndfile.hh>

#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Orvane {
namespace {

constexpr int kRate = 22'050;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // The folder is set before the restart, and Init follows it, so that the manager starts
        // with these assets.
        options.assetsFolder = assets.Path();
        Restart();
        AudioManager::Init();
    }

    AudioClip Tone(const std::string& name, double seconds) {
        std::vector<float> samples(ToInt(seconds * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(i * 0.1f);
        // The temporary handle closes the file at the end of this statement, so the tone is
        // complete before a clip names it.
        SndfileHandle(assets.Path() / (name + ".ogg"), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, kRate)
            .write(samples.data(), std::ssize(samples));
        return AudioClip(name);
    }

    static std::vector<AudioSource*> Sources() {
        return AudioManager::Instance().Object().GetAllInChildren<AudioSource>();
    }
    /// "clip volume" for each source that plays.
    static std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        for (const AudioSource* source : Sources())
            if (source->IsPlaying())
                playing.push_back(fmt::format("{} {:.1f}", source->GetClip().Name(), source->Volume()));
        return playing;
    }

    // Must stay above the clips, whose initializers write into this folder.
    TemporaryFolder assets;
    const AudioClip a = Tone("a", 0.2), b = Tone("b", 0.2), click = Tone("click", 0.5);
};

TEST_F(AudioTest, MusicIsRememberedWhileOffAndMakesWayForTheNext) {
    AudioManager::SetMusicEnabled(false);
    AudioManager::PlayMusic(a);
    EXPECT_THAT(Playing(), IsEmpty());
    AudioManager::SetMusicEnabled(true);
    // A fade lasts one second, so 0.3 seconds bring the volume to 0.3. The clip itself is 0.2
    // seconds long, so it is also looping by now.
    RunSeconds(0.3);
    EXPECT_THAT(Playing(), ElementsAre("a 0.3"));

    RunSeconds(1);
    AudioManager::PlayMusic(b, 0.8f);
    RunSeconds(0.3);
    // The old music fades from 1.0 while the new one already stands at its own volume. Later the
    // music volume multiplies that: 0.8 * 0.5 = 0.4.
    EXPECT_THAT(Playing(), ElementsAre("a 0.7", "b 0.8"));
    RunSeconds(1);
    AudioManager::SetMusicVolume(0.5f);
    EXPECT_THAT(Playing(), ElementsAre("b 0.4"));
}

TEST_F(AudioTest, AnOldFadeDoesNotStopTheSourcesNextMusic) {
    AudioManager::PlayMusic(a);
    AudioManager::PlayMusic(b);
    AudioManager::SetMusicEnabled(false);
    AudioManager::SetMusicEnabled(true);
    // Outlasts the one-second fades that the four calls above began without any time between them.
    RunSeconds(2);
    EXPECT_THAT(Playing(), ElementsAre("b 1.0"));
}

TEST_F(AudioTest, SoundsOverlapOnAGrowingPoolAndLastAsLongAsTheirClips) {
    AudioManager::PlayMusic(a);
    // At pitch 2 the half-second click lasts 0.25 seconds, so after 0.4 seconds just the one at
    // pitch 1 remains.
    for (const float pitch : {1, 2, 2, 2}) AudioManager::PlaySound(click, 1, pitch);
    RunSeconds(0.4);
    EXPECT_THAT(Playing(), ElementsAre("a 1.0", "click 1.0"));
    EXPECT_FALSE(AudioManager::PlaySound({})->IsPlaying());
    EXPECT_THAT(TakeWarnings(), ElementsAre("[AudioManager]: Audio clip is null"));
    // One source for the music and four for the overlapping clicks; the call without a clip added
    // none.
    EXPECT_THAT(Sources(), SizeIs(5));

    EXPECT_THROW(AudioManager::PlaySound(AudioClip("absent")), FatalError);
    AudioManager::SetAudioEnabled(false);
    EXPECT_EQ(AudioManager::PlaySound(click), nullptr);
}

TEST_F(AudioTest, ACustomSourceIsReusedOnlyAfterItsRelease) {
    // The flag tells whether ReleaseStreams may take the source back: it frees the second one and
    // leaves the first.
    const AudioCaseCustom kept = AudioManager::GetCustomSource(false), passing = AudioManager::GetCustomSource(true);
    AudioManager::ReleaseStreams();
    EXPECT_EQ(AudioManager::GetCustomSource(false).source, passing.source);

    // The source stays taken during its fade of 0.5 seconds and can be handed out after it.
    AudioManager::StopStream(kept, 0.5f);
    EXPECT_NE(AudioManager::GetCustomSource(false).source, kept.source);
    RunSeconds(0.6);
    EXPECT_EQ(AudioManager::GetCustomSource(false).source, kept.source);
}

using AudioDeviceLong = AudioTest;

TEST_F(AudioDeviceLong, ALoopReachesTheDeviceAtItsVolume) {
    // OpenAL's "wave" device writes what the speakers would get.
    const auto settings = assets.Path() / "openal.conf", heard = assets.Path() / "heard.wav";
    std::ofstream(settings) << "[general]\ndrivers=wave\nfrequency=" << kRate << "\n[wave]\nfile=" << heard.string();
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    // This variable would override the driver chosen in the settings file.
    unsetenv("ALSOFT_DRIVERS");
    Audio::OpenDevice();
    AudioManager::PlayMusic(a, 0.5f);
    std::error_code unwritten;
    constexpr std::uintmax_t kTwoSeconds = 2 * kRate * 2 * sizeof(float);
    // The device writes in real time, so this waits for up to 400 * 50 ms = 20 seconds. While the
    // file is absent, file_size returns the largest number, which is why the error code is checked
    // too.
    for (int tries = 0; tries < 400 && (file_size(heard, unwritten) < kTwoSeconds || unwritten); ++tries)
        std::this_thread::sleep_for(50ms);
    Restart();

    SndfileHandle file(heard);
    std::vector<float> samples(file.frames() * file.channels());
    file.read(samples.data(), std::ssize(samples));
    const auto audible = std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.01f; });
    // Half a second of sound is more than one pass of the clip can give, so this proves the loop.
    ASSERT_GT(audible, kRate * file.channels() / 2) << "a single pass lasts only 0.2 s";
    // The tone peaks at 0.5 and plays at volume 0.5, so about 0.25 is the most to expect.
    EXPECT_THAT(std::ranges::max(samples), AllOf(Gt(0.1f), Lt(0.3f)));
}

}  // namespace
}  // namespace Orvane
