#pragma once

namespace eng {
class App;
}

namespace scenes {
/// Registers every scene in build order (the first is build index 0) and the game's templates.
void registerAll(eng::App& app);
}  // namespace scenes
