/*
 * Drives the world camera with the player's own commands and checks where it ends up. The fixture
 * starts the game and sets the view on kMiddle at size 15, and the expected numbers follow from
 * that start. A test then drags, pinches, turns the wheel or calls the controller, waits for the
 * motion to settle, and reads the OrthoCamera's offset and size. Within a test the steps build on
 * one another, so a changed size or place shifts the values after it.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "tests/support/PlayTest.h"
#include "world/camera/CameraAnchorProvider.h"
#include "world/camera/CameraController.h"

namespace Railway {
namespace {

class WorldCamera : public Playtest::PlayTest {
protected:
    void SetUp() override {
        Do("start");
        Do("wait 1");
        Controller().DirectSet(kMiddle, 15);
    }

    static CameraController& Controller() { return CameraController::Instance(); }
    static OrthoCamera& Ortho() { return Controller().GetOrthoCamera(); }
    static float DistanceTo(Vector3 point) { return glm::distance(Ortho().FinalOffset(), point); }
    /// In pixels from the top left, as the commands count.
    static Vector2 OnScreen(Vector3 point) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(point);
        // The camera counts y from the bottom edge, so it is turned over here.
        return {screen.x, ScreenSize().y - screen.y};
    }

    const Vector3 kMiddle{30, 0, 36};
    const Vector3 kAside{33, 0, 41};
};

TEST_F(WorldCamera, TheGroundFollowsAFingerAndStaysUnderAPinch) {
    // With inertia the ground would glide on after the release and leave the finger's last place.
    Ortho().enableTranslationInertia = false;
    Do("drag 360 640 460 500 0.3");
    Do("wait 0.5");
    EXPECT_LT(glm::distance(OnScreen(kMiddle), Vector2(460, 500)), 1);

    // A pinch by 2 halves the size from 15 to 7.5 and keeps the ground under its own centre, not
    // the middle of the screen.
    Do("pinch 460 500 2");
    Do("wait 0.5");
    EXPECT_NEAR(Ortho().Size(), 7.5f, 0.01f);
    EXPECT_LT(glm::distance(OnScreen(kMiddle), Vector2(460, 500)), 1);

    const Vector3 center = Ortho().FinalOffset();
    // Five notches out add a tenth of the size each, 7.5 * 1.5 = 11.25. Unlike the pinch, the
    // wheel zooms about the middle of the view, wherever the pointer is.
    Do("wheel 200 700 -5");
    EXPECT_NEAR(Ortho().Size(), 11.25f, 0.01f);
    EXPECT_LT(DistanceTo(center), 0.01f);
    // Fifty notches would give 11.25 * 6 = 67.5, so the upper limit of 35 takes hold.
    Do("wheel 200 700 -50");
    EXPECT_EQ(Ortho().Size(), 35);

    // The screen is now twice as wide as the widest aspect allowed, so the size is halved from 35
    // to 17.5.
    Ortho().widestAspect = Camera::Main()->Aspect() / 2;
    Do("wait 0.1");
    EXPECT_FLOAT_EQ(Ortho().Size(), 17.5f);
}

TEST_F(WorldCamera, AFlickGlidesOnAndComesToRest) {
    Do("drag 360 640 260 640 0.1");
    const Vector3 released = Ortho().FinalOffset();
    Do("wait 3");
    EXPECT_GT(DistanceTo(released), 3);
    // Being farther from the start than at the release shows that the glide went on the way of the
    // drag and not back.
    EXPECT_GT(DistanceTo(kMiddle), glm::distance(released, kMiddle));
    const Vector3 resting = Ortho().FinalOffset();
    Do("wait 0.5");
    EXPECT_EQ(Ortho().FinalOffset(), resting);
}

TEST_F(WorldCamera, TheBoundaryHoldsTheMiddleOrTheCorners) {
    CameraBoundary& boundary = *Ortho().Object().Get<CameraBoundary>();
    boundary.area = {{10, 10}, {60, 60}};
    // Six long drags push the view well past the area, so its middle has to stop at the corner
    // with x 10 and z 60.
    for (int i = 0; i < 6; ++i) Do("drag 360 500 360 800 0.1");
    Do("wait 0.5");
    EXPECT_LT(DistanceTo({10, 0, 60}), 0.01f);

    boundary.mode = CameraBoundary::Mode::CameraEdges;
    // The middle is put on the very corner, which leaves part of the view outside, so the boundary
    // has to push it inwards by more than 5.
    Controller().DirectSet({10, 0, 60}, 5);
    Do("wait 2");
    bool isOutside = false;
    // A correction of about nought means that the corners have come to rest inside.
    EXPECT_LT(glm::length(Ortho().ClampCameraCorners({}, isOutside, true, true)), 0.01f);
    EXPECT_GT(DistanceTo({10, 0, 60}), 5);
}

TEST_F(WorldCamera, ADragWhileTimeStandsStillLeavesItFinite) {
    // At scale 0 no game time passes during the drag, so a speed worked out from it would be a
    // division by nought. The ground must still follow the finger, and no glide may be added once
    // time runs again.
    Time::SetScale(0);
    Do("drag 360 640 260 640 0.1");
    Time::SetScale(1);
    Do("wait 1");
    EXPECT_LT(glm::distance(OnScreen(kMiddle), Vector2(260, 640)), 1);
}

TEST_F(WorldCamera, OnlyTheLastFocusIsAnnouncedAndOnlyOnce) {
    int arrivals = 0;
    OnCameraFocusComplete().AddUnowned([&](SceneObject*) { ++arrivals; });
    Controller().FocusOnPosition(kMiddle, 15);
    Do("wait 1");
    EXPECT_EQ(arrivals, 0) << "it was there already";

    Controller().FocusOnPosition({0, 0, 0}, 10, 0.2f);
    Do("wait 0.1");
    // This replaces the first focus halfway through its 0.2 seconds. By the check 0.3 seconds
    // later the first would have arrived, so a count of 0 shows that it was dropped. The size of
    // 100 is cut to 35.
    Controller().FocusOnPosition(kAside, 100);
    Do("wait 0.3");
    EXPECT_EQ(arrivals, 0) << "the default duration is not the last one";
    Do("wait 1");
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Ortho().FinalOffset(), kAside);
    EXPECT_EQ(Ortho().Size(), 35);

    // This focus does move the view, yet the handler added above is not called again.
    Controller().FocusOnPosition(kMiddle, 15);
    Do("wait 1");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(WorldCamera, APageHoldsTheViewAndGivesItBack) {
    Controller().BackUpCamera();
    Do("wheel 360 640 3");
    EXPECT_EQ(Ortho().Size(), 15);

    // A focus still works while the view is held. After it a drag changes nothing, but one notch
    // of the wheel takes a tenth off the size, 10 to 9.
    Controller().FocusOnPosition(kAside, 10);
    Do("wait 1");
    Do("drag 360 640 260 640 0.1");
    Do("wheel 360 640 1");
    EXPECT_LT(DistanceTo(kAside), 0.01f);
    EXPECT_NEAR(Ortho().Size(), 9, 0.01f);

    // The view goes back to what it was at the backup, not to the focus made since, and drags work
    // again.
    Controller().ResetCamera();
    Do("wait 1");
    EXPECT_EQ(Ortho().FinalOffset(), kMiddle);
    EXPECT_EQ(Ortho().Size(), 15);
    Do("drag 360 640 260 640 0.1");
    EXPECT_GT(DistanceTo(kMiddle), 1);

    EXPECT_NEAR(CameraAnchorProvider::Instance().ScreenOffsetPercentNormal(), 0.2f, 0.1f);
}

TEST_F(WorldCamera, FollowsAndFramesAMovingObject) {
    SceneObject& chest = Template::Get("Models/Props/ChestCommon").Instantiate();
    Controller().Follow(chest);
    chest.SetPosition(kAside);
    // The drag is there to be overruled: the view stays with the chest.
    Do("drag 360 640 260 640 0.1");
    EXPECT_LT(DistanceTo(kAside), 0.5f);
    EXPECT_EQ(Ortho().Size(), 15);

    SceneObject* announced = nullptr;
    OnCameraFocusComplete().AddUnowned([&](SceneObject* object) { announced = object; });
    Ortho().FocusCameraOnGameObject(chest, false);
    // The chest moves after the focus has begun, so the view must head for where it is now and not
    // for where it was.
    chest.SetPosition(kMiddle);
    Do("wait 1");
    EXPECT_EQ(announced, &chest);
    EXPECT_LT(DistanceTo(kMiddle), 0.5f);
    EXPECT_LT(Ortho().Size(), 8);
}

TEST_F(WorldCamera, DetailsGoWhileTheFrameRateIsLow) {
    const auto showsDetails = [] { return Layer::Named("Details").IsIn(Camera::Main()->cullingMask); };
    // A limit of 100 makes the test's own frame rate count as low. The details outlast the first
    // 2.5 seconds, so a short dip does not hide them, and are gone by 4.5.
    Controller().LowFPS = 100;
    Do("wait 2.5");
    EXPECT_TRUE(showsDetails());
    Do("wait 2");
    EXPECT_FALSE(showsDetails());

    Controller().LowFPS = 40;
    Controller().OnlyRenderUI();
    // Five seconds above the new limit must not put a layer back while the mask is 0.
    // RenderDefault restores the mask without the details, and they follow within 1.1 seconds.
    Do("wait 5");
    EXPECT_EQ(Camera::Main()->cullingMask, 0u);
    Controller().RenderDefault();
    EXPECT_FALSE(showsDetails());
    Do("wait 1.1");
    EXPECT_TRUE(showsDetails());
}

}  // namespace
}  // namespace Railway
