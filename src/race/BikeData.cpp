/*
 * Fills a BikeCatalog from the bike data file and checks each number against its allowed range.
 * The DataFile remembers the first error and its readers then return stand-by values, so an entry
 * is read straight through without a test after each field. The loops test ok() before each new
 * entry, and the end of the function turns any recorded error into the result. The catalog is to
 * be used only when that result is true.
 */
#include "race/BikeData.h"

#include "race/DataFile.h"

bool loadBikeCatalog(const std::filesystem::path& assetsDir, BikeCatalog& out, std::string& error) {
    DataFile f;
    if (!f.load(assetsDir / "bikes" / "bikes.json")) {
        error = f.error();
        return false;
    }
    // Emptied only after the file has parsed, so an unreadable file leaves the caller's catalog
    // untouched. An error in a field further down leaves it partly filled.
    out = BikeCatalog{};
    const auto& j = f.root();
    if (const auto* bikes = f.array(j, "bikes", "bikes")) {
        // The riders' bike index below is limited to 0 to 9 on the strength of this count; change
        // the two together.
        if (bikes->size() != 10)
            f.fail("bikes", "the garage holds exactly 10 bikes, got " + std::to_string(bikes->size()));
        for (size_t i = 0; i < bikes->size() && f.ok(); ++i) {
            const auto& b = (*bikes)[i];
            std::string w = "bikes[" + std::to_string(i) + "]";
            BikeData d;
            d.name = f.text(b, "name", w + ".name");
            d.price = f.integer(b, "price", w + ".price", 0, 10000000);
            d.chassisMass = float(f.number(b, "chassisMass", w + ".chassisMass", 20, 2000));
            d.wheelMass = float(f.number(b, "wheelMass", w + ".wheelMass", 1, 500));
            d.suspensionHz = float(f.number(b, "suspensionHz", w + ".suspensionHz", 0.5, 30));
            d.suspensionDamping = float(f.number(b, "suspensionDamping", w + ".suspensionDamping", 0, 2));
            d.boostSpeed = float(f.number(b, "boostSpeed", w + ".boostSpeed", 0, 20000));
            d.comX = float(f.number(b, "comX", w + ".comX", -1.5, 1.5));
            d.comY = float(f.number(b, "comY", w + ".comY", -1.5, 1.5));
            // From here on the fields are optional: the last argument is the default from
            // BikeData, returned when the key is absent. The default itself is not range-checked,
            // so a missing wheelDamping stays -1 although the file may only give 0 to 100.
            d.engineBraking = float(f.number(b, "engineBraking", w + ".engineBraking", 0, 100, d.engineBraking));
            d.airDamping = float(f.number(b, "airDamping", w + ".airDamping", 0, 100, d.airDamping));
            d.wheelDamping = float(f.number(b, "wheelDamping", w + ".wheelDamping", 0, 100, d.wheelDamping));
            d.power = f.integer(b, "power", w + ".power", 1, 1000, d.power);
            out.bikes.push_back(d);
        }
        // The first bike has to be free because a new player owns bike 0 without paying.
        if (f.ok() && !out.bikes.empty() && out.bikes[0].price != 0)
            f.fail("bikes[0].price", "the starter bike is owned from the start and costs 0");
    }
    if (const auto* riders = f.array(j, "riders", "riders"); riders && f.ok()) {
        if (riders->size() < 5) f.fail("riders", "at least 5 computer rider templates are needed");
        for (size_t i = 0; i < riders->size() && f.ok(); ++i) {
            const auto& r = (*riders)[i];
            std::string w = "riders[" + std::to_string(i) + "]";
            RiderTemplateData d;
            d.name = f.text(r, "name", w + ".name");
            d.bike = f.integer(r, "bike", w + ".bike", 0, 9);
            std::string diff = f.text(r, "difficulty", w + ".difficulty");
            d.pitchDamping = float(f.number(r, "pitchDamping", w + ".pitchDamping", 0, 100, d.pitchDamping));
            d.wheelDamping = float(f.number(r, "wheelDamping", w + ".wheelDamping", 0, 100, d.wheelDamping));
            d.pace = float(f.number(r, "pace", w + ".pace", 0.2, 5, d.pace));
            d.massScale = float(f.number(r, "massScale", w + ".massScale", 0.5, 3, d.massScale));
            static const char* names[] = {"easy", "medium", "hard", "extrahard"};
            // Stays -1 when no word matches. Otherwise it becomes the word's position in the list,
            // so "hard" gives 2; reordering the list would change what the stored numbers mean.
            d.difficulty = -1;
            for (int k = 0; k < 4; ++k)
                if (diff == names[k]) d.difficulty = k;
            if (f.ok() && d.difficulty < 0)
                f.fail(w + ".difficulty", "must be easy, medium, hard or extrahard, got \"" + diff + "\"");
            out.riders.push_back(d);
        }
    }
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    return true;
}
