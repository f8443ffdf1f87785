#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"
#include "engine/Singleton.h"

namespace tavolux {

struct ImageOptions {
    bool cached = true;
    // Runs once the picture is shown or has failed, unless the node is gone or a newer load took it over.
    std::function<void()> onEnd{};
};

// Puts pictures from the web into nodes.
class ImageDownloader : public Singleton<ImageDownloader> {
public:
    // Shows the node's placeholder until the picture arrives. A newer load into the same node wins, so an
    // empty address resets it.
    static void Load(const Node& picture, std::string_view url, ImageOptions options = {});
    static void ClearCache();
};

}  // namespace tavolux
