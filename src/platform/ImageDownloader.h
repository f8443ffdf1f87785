#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Node.h"
#include "engine/Singleton.h"

namespace tavolux {

struct ImageOptions {
    bool cached = true;
    // Runs from the event loop once the picture is shown or has failed, unless the node is gone or a newer
    // load took it over.
    std::function<void()> onEnd{};
};

// Puts pictures from the web into fill images and dice. A node that shows one has its address as `art`, which
// may be copied to another node.
class ImageDownloader : public Singleton<ImageDownloader> {
public:
    explicit ImageDownloader(const std::filesystem::path& cacheFolder);
    ~ImageDownloader();

    // Shows the node's placeholder until the picture arrives, and for good if it does not. A newer load into
    // the same node wins, so an empty address resets it.
    static void Load(const Node& picture, std::string_view url, ImageOptions options = {});
    static void ClearCache();
    // Nothing is being downloaded, decoded, stored or cleared.
    static bool IsIdle();

private:
    class Loader;
    std::unique_ptr<Loader> loader;
};

}  // namespace tavolux
