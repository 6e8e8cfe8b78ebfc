#pragma once
/// The garage's named buttons ("NextCar", "PreviousCar", "CarBuy"), as the garage page registers them
/// with the page switcher. They reach the garage through its process-wide reference and do nothing
/// (with a log line) while it has not started in this scene.
namespace GarageButtons {
void Next();
void Previous();
/// Buys the shown vehicle; one already owned is not bought again, however often this runs.
void Buy();
}  // namespace GarageButtons
