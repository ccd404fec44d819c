#include "trains/pages/Templates.h"

#include "theme/View.h"

namespace Railway {
using namespace Theme;

void RegisterTrainPageTemplates() {
    // The timetable.

    // Road assignment.

    // The line list.

    // The roster.

    // Appointments.
}

}  // namespace Railway
