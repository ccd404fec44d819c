/*
 * Holds one client per run, made on first use unless a host has installed its own, and writes
 * events as single log lines.
 */
#include "engine/platform/AnalyticsClient.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {

AnalyticsClient& AnalyticsClient::Current() {
    auto& client = PerRun<std::unique_ptr<AnalyticsClient>>();
    if (!client) client = std::make_unique<AnalyticsClient>();
    return *client;
}

void AnalyticsClient::Install(std::unique_ptr<AnalyticsClient> client) {
    // Destroys the client that was there, so references from Current do not outlive this call.
    PerRun<std::unique_ptr<AnalyticsClient>>() = std::move(client);
}

void AnalyticsClient::LogEvent(const std::string& name, const Parameters& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters)
        line += " " + key + "=" + std::visit([](const auto& each) { return fmt::to_string(each); }, value);
    Log::Info("Analytics event {}", line);
}

}  // namespace Engine
