#pragma once
// The garage's bikes and the computer riders' templates as their data file describes them.
#include <filesystem>
#include <string>
#include <vector>

struct BikeData {
    std::string name;
    int price = 0;
    float chassisMass = 150;       // kg
    float wheelMass = 20;          // kg, each wheel
    float wheelRadius = 0.45f;
    float wheelBase = 1.6f;        // distance between the wheel centres
    float suspensionHz = 6;        // wheel joint frequency
    float suspensionDamping = 0.7f;
    float boostSpeed = 1500;       // booster force factor
    float comX = -0.1f, comY = -0.2f;  // centre of mass relative to the chassis origin
    std::string frameColor = "#d03030";
    std::string accentColor = "#202020";
    int style = 0;                 // frame shape and wheel style of the art
};

struct RiderTemplateData {
    std::string name;
    int bike = 0;         // which garage bike the rider's machine is built like
    int difficulty = 0;   // easy, medium, hard, extrahard
};

struct BikeCatalog {
    std::vector<BikeData> bikes;
    std::vector<RiderTemplateData> riders;
};

/// Reads assets/bikes/bikes.json; on failure returns false with `error` naming the file and the field.
bool loadBikeCatalog(const std::filesystem::path& assetsDir, BikeCatalog& out, std::string& error);
