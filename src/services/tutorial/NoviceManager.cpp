#include "services/tutorial/NoviceManager.h"

#include "data/record/RecordManager.h"

namespace Railway {

bool NoviceManager::IsNovice() {
    return !RecordManager::Data().IsComplete(kStartPhase);
}

}  // namespace Railway
