#pragma once

namespace scenes::start {
/// Builds the start scene "StartScene" (build index 0), the first scene a player meets.
void buildStartScene();
}  // namespace scenes::start
