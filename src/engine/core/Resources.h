#pragma once
// Resources by path: templates (registered builders, built once, copied by instantiate), text files
// under the assets folder, and the sprites of a folder.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"

namespace eng {

class SceneObject;

class Resources {
public:
    using TemplateBuilder = std::function<void(SceneObject& root)>;
    using SpriteFolderProvider = std::function<std::vector<SpriteRef>()>;
    using SpriteFileLoader = std::function<SpriteRef(const std::filesystem::path&)>;

    void setAssetsDir(std::filesystem::path dir) { assets_ = std::move(dir); }
    const std::filesystem::path& assetsDir() const { return assets_; }

    /// Registers a template; the builder fills a detached root named after the template.
    void registerTemplate(const std::string& name, TemplateBuilder builder);
    /// The template's root (detached, inactive lifecycle), built on first use; nullptr if unknown.
    SceneObject* loadTemplate(const std::string& name);
    bool hasTemplate(const std::string& name) const { return builders_.count(name) != 0; }

    /// A text file under the assets folder (or one registered in memory); nullopt when missing.
    std::optional<std::string> loadText(const std::string& path) const;
    void registerText(const std::string& path, std::string text) { texts_[path] = std::move(text); }

    /// All sprites of a folder: a registered provider's, else every PNG file under assets/<folder>,
    /// sorted by file name. Loaded once and kept.
    std::vector<SpriteRef> loadSprites(const std::string& folder);
    void registerSpriteFolder(const std::string& folder, SpriteFolderProvider p);
    /// The render module installs the PNG loader; without one, folders on disk load no sprites.
    void setSpriteFileLoader(SpriteFileLoader l) { fileLoader_ = std::move(l); }

private:
    std::filesystem::path assets_;
    std::map<std::string, TemplateBuilder> builders_;
    std::map<std::string, std::shared_ptr<SceneObject>> built_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, SpriteFolderProvider> folders_;
    std::map<std::string, std::vector<SpriteRef>> spriteCache_;
    SpriteFileLoader fileLoader_;
};

}  // namespace eng
