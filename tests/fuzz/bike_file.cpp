// The bike catalogue as the garage and the race read it.
#include "FuzzScratch.h"
#include "race/BikeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BikeCatalog catalog;
    std::string error;
    fuzz::writeInput("bikes/bikes.json", data, size);
    loadBikeCatalog(fuzz::scratch(), catalog, error);
    return 0;
}
