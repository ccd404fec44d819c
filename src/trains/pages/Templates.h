#pragma once

namespace Railway {

/// Makes the train pages and the cells of their lists known as templates.
void RegisterTrainPageTemplates();

}  // namespace Railway
