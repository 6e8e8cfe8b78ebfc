/*
 * Looks resources up by name; for text and sprites, a registered source wins over files under the
 * assets folder. Templates and sprite lists are made on first request and kept until their name is
 * registered again, while text from disk is read anew on each call.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

void Resources::registerTemplate(const std::string& name, TemplateBuilder builder) {
    builders_[name] = std::move(builder);
    // Drops the built tree so that the next load runs the new builder. Pointers from earlier loads
    // must not be used after this unless something else owns the tree.
    built_.erase(name);
}

SceneObject* Resources::loadTemplate(const std::string& name) {
    if (auto it = built_.find(name); it != built_.end()) return it->second.get();
    auto b = builders_.find(name);
    if (b == builders_.end()) {
        log().error("no template named '{}'", name);
        return nullptr;
    }
    auto root = World::createDetached(name);
    b->second(*root);
    // The map owns the tree and callers get a bare pointer. The entry appears only after the
    // builder returns, so a builder must not load its own name: it would recurse.
    built_[name] = root;
    return root.get();
}

std::optional<std::string> Resources::loadText(const std::string& path) const {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    // Paths stay inside the assets folder.
    std::filesystem::path rel(path);
    if (rel.is_absolute() || path.find("..") != std::string::npos) {
        log().error("text path '{}' leaves the assets folder", path);
        return std::nullopt;
    }
    std::ifstream in(assets_ / rel, std::ios::binary);
    if (!in) {
        // Resource paths are given without their extension, as asset loaders take them.
        in.open(assets_ / (path + ".txt"), std::ios::binary);
        if (!in) return std::nullopt;
    }
    std::stringstream ss;
    // An empty file yields an empty string, which callers can tell from the nullopt of a missing
    // one.
    ss << in.rdbuf();
    return ss.str();
}

void Resources::registerSpriteFolder(const std::string& folder, SpriteFolderProvider p) {
    folders_[folder] = std::move(p);
    spriteCache_.erase(folder);
}

std::vector<SpriteRef> Resources::loadSprites(const std::string& folder) {
    if (auto it = spriteCache_.find(folder); it != spriteCache_.end()) return it->second;
    std::vector<SpriteRef> out;
    if (auto p = folders_.find(folder); p != folders_.end()) {
        out = p->second();
    } else if (folder.find("..") == std::string::npos) {
        // With an error_code, a missing folder gives an empty loop instead of an exception.
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(assets_ / folder, ec))
            if (e.path().extension() == ".png") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        if (!fileLoader_ && !files.empty()) log().warn("no PNG loader installed; folder '{}' loads no sprites", folder);
        for (auto& f : files)
            if (fileLoader_)
                if (auto s = fileLoader_(f)) out.push_back(std::move(s));
    }
    // Empty results are kept as well, so the PNG loader has to be installed before a disk folder
    // is first asked for.
    spriteCache_[folder] = out;
    return out;
}

}  // namespace eng
