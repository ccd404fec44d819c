#pragma once

// Everything that moves: the ids and looks that the tables and the models share. Names are in the language files.

#include <cstdint>
#include <string>

#include "data/tables/Enums.h"

namespace Content {

enum class TrainShape { Steam, Diesel, Railcar, Metro, Panorama, DoubleDeck, Sleeper, HighSpeed, Maglev };

struct TrainDesign {
    /// The hundreds give the quality.
    int id;
    TrainShape shape;
    std::uint32_t body;
    std::uint32_t trim;

    Cfg::railway::QualityType Quality() const { return static_cast<Cfg::railway::QualityType>(id / 100 - 1); }
    std::string Model() const { return "Models/Trains/" + std::to_string(id); }
    /// The leading car alone, for the chest reveal.
    std::string SmallModel() const { return Model() + "_Small"; }
    std::string Picture() const { return "train_" + std::to_string(id); }
};

inline constexpr TrainDesign kTrains[] = {
    {101, TrainShape::Steam, 0x3F9B5B, 0xF2C14E},       // Little Clover
    {102, TrainShape::Railcar, 0xF5CE4A, 0xFAF3E3},     // Buttercup
    {103, TrainShape::Diesel, 0xC8643C, 0xF3DDB0},      // Old Trusty
    {104, TrainShape::Metro, 0xC9D3DE, 0x3FB58A},       // Early Bird
    {105, TrainShape::Railcar, 0xD9534F, 0xFAF3E3},     // Robin
    {106, TrainShape::Diesel, 0x4A86B8, 0xF2C14E},      // Puddle Jumper
    {107, TrainShape::Steam, 0x8A5A3C, 0xE8B877},       // Teakettle
    {108, TrainShape::Metro, 0xF4A261, 0x5B6473},       // Marmalade
    {201, TrainShape::Metro, 0x2F7FD8, 0xFAF3E3},       // Bluebell
    {202, TrainShape::Panorama, 0x2BB3A8, 0xFAF3E3},    // Lakeside
    {203, TrainShape::DoubleDeck, 0xF2B632, 0x3A4458},  // Bumblebee
    {204, TrainShape::Diesel, 0x2E6B4F, 0xE9D8A6},      // Pine Ranger
    {205, TrainShape::Steam, 0x2B4C8C, 0xD9534F},       // Harbour Belle
    {206, TrainShape::Railcar, 0x8ED8C0, 0xFFFFFF},     // Peppermint
    {207, TrainShape::Sleeper, 0x39466E, 0xF2C14E},     // Night Owl
    {208, TrainShape::HighSpeed, 0xF1F4F8, 0x3E9BF0},   // Swallow
    {301, TrainShape::HighSpeed, 0xD83A3A, 0xF1F4F8},   // Red Kite
    {302, TrainShape::Panorama, 0xF1F4F8, 0xD9534F},    // Snowdrop
    {303, TrainShape::Sleeper, 0x6B3FA0, 0xF2C14E},     // Velvet Moon
    {304, TrainShape::DoubleDeck, 0xF6A9C0, 0xFFFFFF},  // Blossom
    {305, TrainShape::Steam, 0x8C2438, 0xF2C14E},       // Grand Duchess
    {306, TrainShape::HighSpeed, 0x17A2B8, 0xFF9F2E},   // Kingfisher
    {307, TrainShape::Panorama, 0xF08A4B, 0x7A4B8F},    // Sunset Chaser
    {308, TrainShape::Maglev, 0xC3CCD9, 0x4A5BD4},      // Silver Whisper
    {401, TrainShape::HighSpeed, 0xF5C036, 0xFFFFFF},   // Daybreak
    {402, TrainShape::Maglev, 0x24344D, 0x4BE3B0},      // Northern Light
    {403, TrainShape::Steam, 0x2A2D38, 0xF5C036},       // Sovereign
    {404, TrainShape::Sleeper, 0x1D2A6B, 0xBFE3FF},     // Stargazer
    {405, TrainShape::HighSpeed, 0xF2582C, 0xFFC233},   // Firebird
    {406, TrainShape::Panorama, 0x129466, 0xF5C036},    // Emerald Crown
    {407, TrainShape::DoubleDeck, 0xFFFFFF, 0x7CC4F5},  // Cloud Palace
    {408, TrainShape::Maglev, 0xFFFFFF, 0xFF9F2E},      // Comet
};

struct VehicleDesign {
    int id;
    const char* name;
    float speed;
    /// How often it comes, against the others of its list.
    int weight;
    int passengers;

    std::string Model() const { return std::string("Models/Vehicles/") + name; }
};

// One speed for all that share a lane, so that none drives through another.
inline constexpr VehicleDesign kCars[] = {
    {1, "Taxi", 9, 30, 2},   {2, "Hatchback", 9, 25, 1}, {3, "Sedan", 9, 20, 2},
    {4, "Pickup", 9, 10, 1}, {5, "Van", 9, 10, 3},       {6, "Roadster", 9, 5, 1},
};
inline constexpr VehicleDesign kBuses[] = {
    {1, "CityBus", 8, 50, 5},
    {2, "Coach", 8, 30, 6},
    {3, "DoubleDecker", 8, 20, 8},
};

/// Passenger kinds have the ids 1 to this.
inline constexpr int kPassengerKinds = 24;

/// Strollers and hurriers, so that a crowd does not march.
inline float PassengerSpeed(int id) {
    constexpr float kSpeeds[] = {2.3f, 2.0f, 2.5f, 2.2f, 2.6f, 2.1f, 2.4f};
    return kSpeeds[id % std::size(kSpeeds)];
}

inline std::string PassengerModel(int id) {
    return "Models/Passengers/" + std::to_string(id);
}

}  // namespace Content
