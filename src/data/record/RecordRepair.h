#pragma once

#include <string>
#include <vector>

namespace Orvane {

class RecordData;

/// Brings a record that was read back within what the tables and the rules allow, and names each thing that was not.
/// Throws for one that owns a train that the tables lack, since that could only be mended by taking it away.
std::vector<std::string> RepairRecord(RecordData& record);

}  // namespace Orvane
