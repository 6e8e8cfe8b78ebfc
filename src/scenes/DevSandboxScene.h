#pragma once

namespace scenes {
/// A small scene of development aids (frame-rate read-out, random-draw tester) that scripts and
/// engine checks run against.
void buildDevSandbox();
}  // namespace scenes
