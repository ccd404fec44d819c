#pragma once

namespace Content {

class Bake;

/// Writes the design tables to `Data/`, unless they or the shop break a rule of the game or name a missing term.
void BakeTables(Bake& bake);

/// Refuses tables that name a missing sprite or model. Runs after the steps that make those.
void CheckTableArt(Bake& bake);

}  // namespace Content
