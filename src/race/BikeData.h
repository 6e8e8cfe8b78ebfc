#pragma once
// The garage's bikes and the computer riders' templates as their data file describes them: how they
// ride and what they cost (their look and wheel geometry belong to the art).
#include <filesystem>
#include <string>
#include <vector>

struct BikeData {
    std::string name;
    int price = 0;
    float chassisMass = 150;  // kg
    float wheelMass = 20;  // kg, each wheel
    float suspensionHz = 6;  // wheel joint frequency
    float suspensionDamping = 0.7f;
    float boostSpeed = 1500;  // booster force factor
    float comX = -0.1f, comY = -0.2f;  // centre of mass relative to the chassis origin
    // The player's bike. Engine braking damps the rear wheel's spin while the throttle is closed (with
    // the rolling resistance), so letting go slows the bike down and full throttle pulls as hard as
    // ever. Air damping damps the chassis's turn while the rear wheel is off the ground and the
    // player does not lean: the rider holding the bike steady keeps the spin a kicker's lip gives it
    // from turning it over. Both are angular damping added to the body's own.
    float engineBraking = 0;
    float airDamping = 0;
    /// Angular damping of each wheel: the rolling resistance that, against the drive force, sets the
    /// speed the bike holds on the flat and up a climb (below 0: the physics default).
    float wheelDamping = -1;
    /// The garage's power figure (HP); 0 leaves the garage's own text.
    int power = 0;
};

struct RiderTemplateData {
    std::string name;
    int bike = 0;  // which garage bike the rider's machine is built like
    int difficulty = 0;  // easy, medium, hard, extrahard
    // A computer rider cannot lean; its pitch in the air comes from fixed torques, which this damping
    // keeps from spinning the bike over. Damping of its wheels' spin is the rolling resistance that
    // lets the skills' drive forces show as different cruising speeds.
    float pitchDamping = 10;
    float wheelDamping = 5.5f;
    /// Its pace in the four- and six-rider fields (a factor on the speed its skill and wheels give it;
    /// the lone rival of a two-rider race rides at its skill alone).
    float pace = 1;
    /// Its machine weighs this many times the garage bike it is built like. A skill's drive force
    /// grows with it (1500 N for easy to 2550 N for extrahard); a rig weighed in the same proportion
    /// climbs and accelerates as the others do, so the skills differ in pace and start, not in how
    /// much a climb costs them.
    float massScale = 1;
};

struct BikeCatalog {
    std::vector<BikeData> bikes;
    std::vector<RiderTemplateData> riders;
};

/// Reads assets/bikes/bikes.json; on failure returns false with `error` naming the file and the field.
bool loadBikeCatalog(const std::filesystem::path& assetsDir, BikeCatalog& out, std::string& error);
