#pragma once

namespace Orvane {

class RecordData;

/// Brings a record that was read back within what the tables and the rules allow, with a warning for each change.
/// Throws for one that owns a train that the tables lack, since that could only be mended by taking it away.
void RepairRecord(RecordData& record);

}  // namespace Orvane
