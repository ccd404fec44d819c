/*
 * Wires up a notice that asks nothing: both buttons close it, and the confirm button plays the
 * close sound first.
 */
#include "ui/common/AttPop.h"

#include "theme/PageKit.h"

namespace Railway {

void AttPop::OnCreate() {
    btnClose->onClick.Add(*this, &AttPop::OnClose);
    btnOk->onClick.Add(*this, [this] {
        PlayCloseSound();
        OnClose();
    });
}

}  // namespace Railway
