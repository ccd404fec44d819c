#pragma once

#include <gmock/gmock.h>

#include "framework/analytics/AnalyticsManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/store/AppManager.h"
#include "services/analytics/Attribution.h"
#include "tests/support/RecordTest.h"

namespace Railway {

/// A new player's record with the simulating store and analytics, and no station. What is reported is kept.
class ServicesTest : public RecordTest {
protected:
    using Texts = std::vector<std::string>;

    ServicesTest() {
        LanguageManager::Init();
        AppManager::Init();
        AnalyticsManager::Init();

        auto& reports = AnalyticsManager::Observe();
        reports.onEvent.AddUnowned(
            [this](const std::string& name, const TextMap& params) { events.push_back(name + Describe(params)); });
        reports.onUserProperties.AddUnowned(
            [this](const std::string& kind, const TextMap& params) { properties.push_back(kind + Describe(params)); });
        reports.onAttribution.AddUnowned([this](const std::string& token) {
            for (const auto& [milestone, its] : AttributionConfig::Instance().Tokens)
                if (its == token) milestones.push_back(milestone);
        });
    }

    /// Each is "name key=value key=value", without the parameters that every event has.
    Texts TakeEvents() { return std::exchange(events, {}); }
    Texts TakeProperties() { return std::exchange(properties, {}); }
    /// The attribution events, by their names in the configuration.
    Texts TakeMilestones() { return std::exchange(milestones, {}); }

    static void SetLevel(int districtId, int facilityId, int level) {
        Record().GetDistrictRecordDataByID(districtId).SetFacilityLevel(facilityId, level);
    }

private:
    static std::string Describe(const TextMap& params) {
        std::string text;
        for (const auto& [key, value] : params) {
            if (key == "map_id") break;
            text += " " + key + "=" + value;
        }
        return text;
    }

    Texts events, properties, milestones;
};

}  // namespace Railway
