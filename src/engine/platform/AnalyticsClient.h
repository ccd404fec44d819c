#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A service that collects events. The one that comes with the game writes them to the log and sends nothing anywhere;
/// a host may install another.
class AnalyticsClient {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;
    static constexpr std::string_view kAvailable = "Available";

    virtual ~AnalyticsClient() = default;

    static AnalyticsClient& Current();
    /// For the rest of the run, before anything uses the client.
    static void Install(std::unique_ptr<AnalyticsClient> client);

    /// `kAvailable`, or the name of what is in the way. It may take long, and is called on a worker thread.
    virtual std::string CheckDependencies() { return std::string(kAvailable); }
    virtual void LogEvent(const std::string& name, const Parameters& parameters);
};

}  // namespace Engine
