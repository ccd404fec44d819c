#include "trains/pages/Templates.h"

#include "theme/View.h"
#include "trains/pages/lines/TrainLineContent.h"
#include "trains/pages/lines/TrainLinePage.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"
#include "trains/pages/roads/TrainRoadDestinationController.h"
#include "trains/pages/roads/TrainSetDestinationCellView.h"
#include "trains/pages/roads/TrainSetDestinationPage.h"
#include "trains/pages/timetable/TrainTimeCellView.h"
#include "trains/pages/timetable/TrainTimeTableAvailableController.h"
#include "trains/pages/timetable/TrainTimeTablePage.h"

namespace Railway {
using namespace Theme;

void RegisterTrainPageTemplates() {
    // The timetable.
    RegisterWidget<TrainTimeTablePage>();
    RegisterWidget<TrainTimeCellView>();
    RegisterWidget<TrainTimeTableAvailableContent>();

    // Road assignment.
    RegisterWidget<TrainSetDestinationPage>();
    RegisterWidget<TrainSetDestinationCellView>();
    RegisterWidget<TrainRoadDestinationContent>();
    RegisterWidget<TrainAvailableHorzontalContent>();

    // The line list.
    RegisterWidget<TrainLinePage>();
    RegisterWidget<TrainLineContent>();
    RegisterWidget<TrainLineNode>();

    // The roster.

    // Appointments.
}

}  // namespace Railway
