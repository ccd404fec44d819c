/*
 * Adds up frame time until the duration is reached, then zeroes it and calls back.
 */
#include "framework/pages/UIRefresh.h"

#include "engine/core/Time.h"

namespace Orvane {

void UIRefresh::OnUpdate() {
    if (!refreshing || !callback) return;
    timer += Time::Delta();
    if (timer < duration) return;
    timer = 0;
    callback();
}

}  // namespace Orvane
