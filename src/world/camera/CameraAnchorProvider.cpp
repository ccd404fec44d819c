/*
 * Measures the free part from its two edge controls, and keeps the result for later calls.
 */
#include "world/camera/CameraAnchorProvider.h"

#include "engine/render/Camera.h"
#include "framework/pages/UIManager.h"

namespace Railway {

void CameraAnchorProvider::Init() {
    const Camera& uiCamera = UIManager::UICamera();
    const float height = UIManager::ScreenSize().y;
    const float yTop = uiCamera.WorldToScreenPoint(top->Position()).y;
    const float yBottom = uiCamera.WorldToScreenPoint(bottom->Position()).y;
    // On a screen 2000 high with edges at 1000 and 1800, the middle is 1400 and the share (1400 -
    // 1000) / 2000 = 0.2.
    screenOffsetPercentNormal = (yBottom + (yTop - yBottom) * 0.5f - height * 0.5f) / height;
}

float CameraAnchorProvider::ScreenOffsetPercentNormal() {
    if (screenOffsetPercentNormal <= 0) Init();
    return screenOffsetPercentNormal;
}

}  // namespace Railway
