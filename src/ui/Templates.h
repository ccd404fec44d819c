#pragma once

namespace Railway {

/// Makes the pages of `ui/`, and the parts that they make copies of, known as templates.
void RegisterScreenTemplates();

}  // namespace Railway
